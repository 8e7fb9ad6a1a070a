// Method block: dosing during the titration.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"

// The dosing settings, which a pre-dose step holds too, in the same order
// and with the same defaults: X(type, Name, default).
#define ORV_PT83_DOSING_FIELDS(X) \
  X(double, MaxVolume, 20.0)      \
  X(double, StopLev, 0.0)         \
  X(double, DiffStopLev, 0.0)     \
  X(int, CutOffTime, 0)           \
  X(double, DispVolume, 0.1)      \
  X(short, DispSpeed, 50)

// Fields in class and stored order.
#define ORV_PT83_DOSE_FIELDS(X) \
  ORV_PT83_DOSING_FIELDS(X)     \
  X(int, WaitTime, 0)

class CTdocPT83MethodDosePara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT83MethodDosePara, ORV_PT83_DOSE_FIELDS)

  CString GetFormattedMaxVolume() const;
  CString GetFormattedDispVolume() const;
};
