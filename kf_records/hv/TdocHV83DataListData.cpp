#include "TdocHV83DataListData.h"

template class orv::kf::PointTexts<CTdocHV83DataListData, orv::ImpDpuHv83ModuleState, 4, 0>;

ORV_HV83_IMPLEMENT_BLOCK(CTdocHV83DataListData, ORV_KF_DATALIST_FIELDS)
ORV_TDOC_IMPLEMENT_ELEMENTS_IN(IMPDPUHV83_MANAGE_STATE, CTdocHV83DataListData, ORV_KF_DATALIST_FIELDS, "1.00")
