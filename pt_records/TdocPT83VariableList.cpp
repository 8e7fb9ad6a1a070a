#include "TdocPT83VariableList.h"

template class orv::tdoc::CalcVariableArray<CTdocPT83Variable, 100, orv::ImpDpuPt83ModuleState>;

ORV_TDOC_IMPLEMENT_VARIABLE_LIST_IN(IMPDPUPT83_MANAGE_STATE, CTdocPT83VariableList)
