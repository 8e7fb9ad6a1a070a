// PT-95 method block: the dosing of the titrant.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"

// The dosing fields a pre-titration step shares with this block, with the
// same defaults: X(type, Name, default).
#define ORV_PT95_DOSING_FIELDS(X)  \
  X(CString, MaxVolume, "20.0000") \
  X(CString, StopLev, "0.00")      \
  X(CString, DiffStopLev, "0.00")  \
  X(int, CutOffTime, 0)            \
  X(CString, DispVolume, "0.1000")

// Fields in class and stored order.
#define ORV_PT95_DOSE_FIELDS(X) \
  ORV_PT95_DOSING_FIELDS(X)     \
  X(short, DispSpeed, 0)        \
  X(int, WaitTime, 50)

class CTdocPT95MethodDosePara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT95MethodDosePara, ORV_PT95_DOSE_FIELDS)
};
