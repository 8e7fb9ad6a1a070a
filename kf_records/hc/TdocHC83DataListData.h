// One measured point of an HC-83 result: time since the start, moisture of
// the point, accumulated moisture, level and temperature.
#pragma once

#include "ImpDPUHC83.h"
#include "Object.h"
#include "OrvString.h"
#include "TdocKFParts.h"
#include "TdocKFPointTexts.h"
#include "TdocRecordMacros.h"

class CTdocHC83DataListData;
// Moistures and the level with 1 decimal. Instantiated once, in this
// library.
extern template class orv::kf::PointTexts<CTdocHC83DataListData, orv::ImpDpuHc83ModuleState, 1, 1>;

class CTdocHC83DataListData
    : public CObject,
      public orv::kf::PointTexts<CTdocHC83DataListData, orv::ImpDpuHc83ModuleState, 1, 1> {
  ORV_TDOC_DECLARE_BLOCK(CTdocHC83DataListData, ORV_KF_DATALIST_FIELDS)
  ORV_TDOC_DECLARE_ELEMENTS(CTdocHC83DataListData)
};
