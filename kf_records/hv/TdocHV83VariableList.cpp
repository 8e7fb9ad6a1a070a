#include "TdocHV83VariableList.h"

template class orv::tdoc::CalcVariableArray<CTdocHV83Variable, 25, orv::ImpDpuHv83ModuleState>;

ORV_TDOC_IMPLEMENT_VARIABLE_LIST_IN(IMPDPUHV83_MANAGE_STATE, CTdocHV83VariableList)
