#include "TdocHV83DataListData.h"

template class orv::kf::PointTexts<CTdocHV83DataListData, orv::ImpDpuHv83ModuleState, 4, 0>;

ORV_HV83_IMPLEMENT_BLOCK(CTdocHV83DataListData, ORV_KF_DATALIST_FIELDS)
