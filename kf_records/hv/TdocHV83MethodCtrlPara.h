// HV-83 method block: the control of the titration (end criteria, speed,
// detector, drift titration).
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocRecordMacros.h"

// Fields in class and stored order: X(type, Name, default). LagTime is shown
// as the data sampling time.
#define ORV_HV83_CTRL_FIELDS(X) \
  X(int, EndTime, 30)           \
  X(double, FinalVolume, 0.01)  \
  X(short, TitrSpeed, 3)        \
  X(short, DetectorMode, 1)     \
  X(short, DriftTitr, 0)        \
  X(short, Start, 0)            \
  X(double, EndLevel, 75.0)     \
  X(int, LagTime, 5)            \
  X(int, StirrerSpd, 4)

class CTdocHV83MethodCtrlPara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocHV83MethodCtrlPara, ORV_HV83_CTRL_FIELDS)

  CString GetFormattedFinalVolume() const;
  CString GetFormattedEndLevel() const;
  CString GetStrDriftTitr() const;
  CString GetStrStart() const;
};
