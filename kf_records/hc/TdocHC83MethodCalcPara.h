// HC-83 method block: the calculation of the result (measured contents,
// formula and unit, decimals, drift, evaluation against a target).
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocRecordMacros.h"

// Fields in class and stored order: X(type, Name, default). The default
// formula number 2 belongs to "FA*K*(H2O/SIZE)" in "%" with K 0.0001, while
// Formula and Unit stay empty until ChangeCalcNo or ChangeUnit sets them.
// MeasContents 0 sample, 1 blank, 2 check; DriftComp 0 off, 1 manual, 2
// automatic.
#define ORV_HC83_CALC_FIELDS(X)  \
  X(short, MeasContents, 0)      \
  X(short, BlankNo, 1)           \
  X(short, CalcNo, 2)            \
  X(CString, Formula, CString()) \
  X(CString, Unit, CString())    \
  X(short, Digit, 4)             \
  X(short, Fraction, 0)          \
  X(short, DriftComp, 2)         \
  X(double, Drift, 0.0)          \
  X(short, CalcCheck, 0)         \
  X(double, StdValue, 0.0)       \
  X(double, Permit, 0.0)         \
  X(double, CoefK, 0.0001)

class CTdocHC83MethodCalcPara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocHC83MethodCalcPara, ORV_HC83_CALC_FIELDS)

  CString GetStrMeasContents() const;
  CString GetStrDriftComp() const;
  // The table's formula text of the current number, not the stored Formula.
  CString GetStrFormula() const;

  // Another formula number brings its formula text and its unit (with that
  // unit's K); the current number changes nothing.
  void ChangeCalcNo(short calcNo);
  // Another unit text brings its K (compared with the unit texts of the
  // user's language); the current unit changes nothing, so a K set by hand
  // stays.
  void ChangeUnit(CString unit);
};
