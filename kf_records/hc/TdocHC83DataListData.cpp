#include "TdocHC83DataListData.h"

template class orv::kf::PointTexts<CTdocHC83DataListData, orv::ImpDpuHc83ModuleState, 1, 1>;

ORV_HC83_IMPLEMENT_BLOCK(CTdocHC83DataListData, ORV_KF_DATALIST_FIELDS)
ORV_TDOC_IMPLEMENT_ELEMENTS_IN(IMPDPUHC83_MANAGE_STATE, CTdocHC83DataListData, ORV_KF_DATALIST_FIELDS, "1.00")
