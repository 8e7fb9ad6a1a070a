// PT-95 method block: the titration proper (mode, form, burette, detection,
// direction, dosing). Numbers the instrument reports as text stay text.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"

// Fields in class and stored order: X(type, Name, default).
#define ORV_PT95_TITR_FIELDS(X)    \
  X(short, TitrMode, 1)            \
  X(short, TitrForm, 0)            \
  X(short, BlankMode, 0)           \
  X(short, BuretteNo, 1)           \
  X(short, DetectMain, 1)          \
  X(short, DetectSub, 1)           \
  X(short, PhPola, 0)              \
  X(short, Direction, 0)           \
  X(CString, MaxVolume, "20.0000") \
  X(short, DoseMode, 0)            \
  X(int, WaitTime, 0)

class CTdocPT95MethodTitrPara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT95MethodTitrPara, ORV_PT95_TITR_FIELDS)

  CString GetStrPhPola() const;
  CString GetStrDirection() const;
  // The titration cannot dose by pump: code 4 has no text here.
  CString GetStrDoseMode() const;
  // "No." and the burette number.
  CString GetFormattedBuretteNo() const;
};
