// One measured point of an HV-83 result: time since the start, moisture of
// the point, accumulated moisture, detector level and temperature.
#pragma once

#include "ImpDPUHV83.h"
#include "Object.h"
#include "OrvString.h"
#include "TdocKFParts.h"
#include "TdocKFPointTexts.h"
#include "TdocRecordMacros.h"

class CTdocHV83DataListData;
// Moistures with 4 decimals, the level with none. Instantiated once, in
// this library.
extern template class orv::kf::PointTexts<CTdocHV83DataListData, orv::ImpDpuHv83ModuleState, 4, 0>;

class CTdocHV83DataListData
    : public CObject,
      public orv::kf::PointTexts<CTdocHV83DataListData, orv::ImpDpuHv83ModuleState, 4, 0> {
  ORV_TDOC_DECLARE_BLOCK(CTdocHV83DataListData, ORV_KF_DATALIST_FIELDS)
  ORV_TDOC_DECLARE_ELEMENTS(CTdocHV83DataListData)
};
