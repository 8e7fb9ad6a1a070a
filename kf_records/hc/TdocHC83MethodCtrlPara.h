// HC-83 method block: the control of the electrolysis (cell, levels, gain,
// speed, start and detector).
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocRecordMacros.h"

// Fields in class and stored order: X(type, Name, default). CellType 0 the
// two-component cell, 1 the one-component cell; ElecMode 0 standard, 1
// fast; Start 0 manual, 1 automatic.
#define ORV_HC83_CTRL_FIELDS(X) \
  X(short, CellType, 0)         \
  X(double, Stable, 0.1)        \
  X(double, CtrlGain, 5.0)      \
  X(short, ElecMode, 0)         \
  X(short, Start, 0)            \
  X(double, EndLevel, 200.0)    \
  X(int, LagTime, 5)            \
  X(int, StirrerSpd, 3)         \
  X(short, DetectorMode, 0)

class CTdocHC83MethodCtrlPara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocHC83MethodCtrlPara, ORV_HC83_CTRL_FIELDS)

  CString GetStrElecMode() const;
  CString GetStrStart() const;
  // 1, 1 and 0 decimals, rounded half up.
  CString GetFormattedStable() const;
  CString GetFormattedCtrlGain() const;
  CString GetFormattedEndLevel() const;
};
