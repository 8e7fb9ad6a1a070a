// PT-95 method block: one pre-titration step, a dosing done before the
// titration proper. Dose mode 0 means the step doses nothing.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"
#include "TdocPT95MethodDosePara.h"

// Fields in class and stored order: X(type, Name, default).
#define ORV_PT95_PREPARAONE_FIELDS(X) \
  X(short, DoseMode, 0)               \
  X(short, BuretteNo, 1)              \
  X(short, DetectMode, 1)             \
  ORV_PT95_DOSING_FIELDS(X)           \
  X(short, DispDirec, 0)              \
  X(int, WaitTime, 0)                 \
  X(short, DispSpeed, 50)             \
  X(short, StirSpeed, 4)

class CTdocPT95MethodPreParaOne : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT95MethodPreParaOne, ORV_PT95_PREPARAONE_FIELDS)

  CString GetStrDoseMode() const;
  // "-" while the step doses nothing (dose mode 0), else the burette number.
  CString GetFormattedBuretteNo() const;
};
