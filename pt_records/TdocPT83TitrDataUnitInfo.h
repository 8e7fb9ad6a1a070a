// The identification texts of one instrument unit: model, serial number and
// version.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"

// Fields in class and stored order: X(type, Name, default).
#define ORV_PT83_UNIT_INFO_FIELDS(X) \
  X(CString, Model, CString())       \
  X(CString, Serial, CString())      \
  X(CString, Version, CString())

class CTdocPT83TitrDataUnitInfo : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT83TitrDataUnitInfo, ORV_PT83_UNIT_INFO_FIELDS)

  // 1 when the three texts are equal byte for byte (case counts), else 0.
  int operator==(const CTdocPT83TitrDataUnitInfo& other) const;
  int operator!=(const CTdocPT83TitrDataUnitInfo& other) const;
};
