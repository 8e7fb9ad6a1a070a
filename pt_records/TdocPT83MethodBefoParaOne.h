// Method block: one pre-dose step, a dosing done before the titration proper.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"
#include "TdocPT83MethodDosePara.h"

// Fields in class and stored order: X(type, Name, default). Dose mode 0 means
// the step is not used.
#define ORV_PT83_BEFOPARAONE_FIELDS(X) \
  X(short, DoseMode, 0)                \
  X(short, BuretteNo, 1)               \
  X(short, DetectMode, 1)              \
  ORV_PT83_DOSING_FIELDS(X)            \
  X(short, DispDirec, 0)               \
  X(int, WaitTime, 0)                  \
  X(short, StirSpeed, 4)

class CTdocPT83MethodBefoParaOne : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT83MethodBefoParaOne, ORV_PT83_BEFOPARAONE_FIELDS)

  CString GetStrDoseMode() const;
  // "-" while the step is not used (dose mode 0), else the burette number.
  CString GetFormattedBuretteNo() const;
};
