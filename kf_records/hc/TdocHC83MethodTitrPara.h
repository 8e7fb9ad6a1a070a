// HC-83 method block: the titration (mode, times and the end-point rule by
// drift level).
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocRecordMacros.h"

// Fields in class and stored order: X(type, Name, default). Times are whole
// seconds; DriftStop 0 off, 1 the relative level Rel, 2 the absolute Abs.
#define ORV_HC83_TITR_FIELDS(X) \
  X(short, TitrMode, 0)         \
  X(int, Tstir, 0)              \
  X(int, Twait, 15)             \
  X(int, Tmax, 0)               \
  X(short, DriftStop, 1)        \
  X(double, Rel, 0.1)           \
  X(double, Abs, 0.1)

class CTdocHC83MethodTitrPara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocHC83MethodTitrPara, ORV_HC83_TITR_FIELDS)

  CString GetStrTitrMode() const;
  // The level with 2 decimals while its rule is in force, else "-.--".
  CString GetFormattedRel() const;
  CString GetFormattedAbs() const;
};
