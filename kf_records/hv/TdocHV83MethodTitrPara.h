// HV-83 method block: the titration (mode, times, titration burette and the
// dosing of a second reagent).
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocRecordMacros.h"

// Fields in class and stored order: X(type, Name, default). Times are in
// seconds, volumes in mL; burettes are numbered 1 and 2.
#define ORV_HV83_TITR_FIELDS(X) \
  X(short, TitrMode, 0)         \
  X(int, Tstir, 0)              \
  X(int, Twait, 0)              \
  X(int, Tmax, 0)               \
  X(int, Tinterval, 0)          \
  X(double, MaxVolume, 10.0)    \
  X(short, TitrBuretNo, 1)      \
  X(short, DoseMode, 0)         \
  X(short, DoseBuretNo, 2)      \
  X(double, DoseVolume, 3.0)

class CTdocHV83MethodTitrPara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocHV83MethodTitrPara, ORV_HV83_TITR_FIELDS)

  // With the caller's decimals and rounding mode (the record's volume
  // decimals).
  CString GetFormattedMaxVolume(short decimals, short mode) const;
  CString GetFormattedDoseVolume() const;
  // Dosing is on in any mode but 0.
  int IsDoseEnable() const;
  // Whether burette 1 (2) delivers the titration reagent or, with dosing on,
  // the dose.
  int IsUsedDRU1() const;
  int IsUsedDRU2() const;
};
