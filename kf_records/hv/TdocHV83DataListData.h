// One measured point of an HV-83 result: time since the start, moisture of
// the point, accumulated moisture, detector level and temperature.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocKFParts.h"
#include "TdocRecordMacros.h"

class CTdocHV83DataListData : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocHV83DataListData, ORV_KF_DATALIST_FIELDS)

  // Hours, minutes and seconds of the time ("1:02:05").
  CString GetFormattedTime() const;
  CString GetFormattedUnitMois() const;
  CString GetFormattedTotalMois() const;
  CString GetFormattedLevel() const;
  CString GetFormattedTemp() const;
};
