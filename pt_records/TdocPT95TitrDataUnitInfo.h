// PT-95 result part: the identification texts of one unit (titrator, sample
// changer or burette unit): model, serial number and version.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocSharedParts.h"

class CTdocPT95TitrDataUnitInfo : public CObject {
  ORV_TDOC_DECLARE_UNIT_INFO(CTdocPT95TitrDataUnitInfo)
};
