// Method block: the titration proper (burette, detection, direction, dosing).
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"

// Fields in class and stored order: X(type, Name, default).
#define ORV_PT83_TITR_FIELDS(X) \
  X(short, BuretteNo, 1)        \
  X(double, MaxVolume, 20.0)    \
  X(short, DetectMain, 1)       \
  X(short, DetectSub, 0)        \
  X(short, PhPola, 0)           \
  X(short, Direction, 0)        \
  X(int, WaitTime, 0)           \
  X(short, DoseMode, 0)

class CTdocPT83MethodTitrPara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT83MethodTitrPara, ORV_PT83_TITR_FIELDS)

  CString GetStrPhPola() const;
  CString GetStrDirection() const;
  CString GetStrDoseMode() const;
  // "No." and the burette number, whatever the dose mode.
  CString GetFormattedBuretteNo() const;
  CString GetFormattedMaxVolume() const;
};
