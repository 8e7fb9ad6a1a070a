#include "TdocHC83VariableList.h"

template class orv::tdoc::CalcVariableArray<CTdocHC83Variable, 25, orv::ImpDpuHc83ModuleState>;

ORV_TDOC_IMPLEMENT_VARIABLE_LIST_IN(IMPDPUHC83_MANAGE_STATE, CTdocHC83VariableList)
