// Identity of one unit of an HC-83 result: model, serial number, version.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocKFParts.h"
#include "TdocRecordMacros.h"

class CTdocHC83TitrDataUnitInfo : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocHC83TitrDataUnitInfo, ORV_KF_UNITINFO_FIELDS)
  ORV_KF_DECLARE_UNITINFO_COMPARISON(CTdocHC83TitrDataUnitInfo)
};
