// One measured point of a titration curve.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"

// Fields in class and stored order: X(type, Name, default).
#define ORV_PT83_DATALIST_FIELDS(X) \
  X(double, Volume, -1.0)           \
  X(double, Level, -1.0)            \
  X(double, Diff, -1.0)             \
  X(double, DegVal, -1.0)           \
  X(double, Time, -1.0)             \
  X(double, SubVal, -1.0)           \
  X(short, Status, -1)

class CTdocPT83DataListData : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT83DataListData, ORV_PT83_DATALIST_FIELDS)
  ORV_TDOC_DECLARE_ELEMENTS(CTdocPT83DataListData)

  CString GetFormattedVolume() const;
  // n: the decimals of the detection mode's unit.
  CString GetFormattedLevel(int n) const;
  CString GetFormattedDiff() const;
  CString GetFormattedDegVal() const;
  CString GetFormattedTime() const;
  CString GetFormattedSubVal(int n) const;
  CString GetFormattedStatus() const;
};
