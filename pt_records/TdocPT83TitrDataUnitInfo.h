// The identification texts of one instrument unit: model, serial number and
// version.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocSharedParts.h"

#define ORV_PT83_UNIT_INFO_FIELDS(X) ORV_TDOC_UNIT_INFO_FIELDS(X)

class CTdocPT83TitrDataUnitInfo : public CObject {
  ORV_TDOC_DECLARE_UNIT_INFO(CTdocPT83TitrDataUnitInfo)
};
