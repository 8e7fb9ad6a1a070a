// The calculation block of a PT-83 method: the five result formulas with
// their units, end points, digits, blanks and checks, the formula constants
// and the liquid-temperature compensation.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"

// Fields before the formulas, in class and stored order: X(type, Name, default).
#define ORV_PT83_CALC_HEAD_FIELDS(X) \
  X(short, MeasContents, 0)          \
  X(short, TargetEP, 0)

// Per-formula arrays, in class order; stored interleaved per formula in this
// same order: X(type, Name, count).
#define ORV_PT83_CALC_ARRAYS(X) \
  X(short, FormulaFlag, 5)      \
  X(CString, Formula, 5)        \
  X(CString, Unit, 5)           \
  X(short, EPPosition, 5)       \
  X(short, Digit, 5)            \
  X(short, Fraction, 5)         \
  X(short, BlankNo, 5)          \
  X(short, CalcCheck, 5)        \
  X(double, StdValue, 5)        \
  X(double, Permit, 5)

// Fields after the formulas, in class and stored order.
#define ORV_PT83_CALC_TAIL_FIELDS(X) \
  X(double, ConstC1, 1.0)            \
  X(double, ConstC2, 1.0)            \
  X(double, ConstC3, 1.0)            \
  X(double, ConstC4, 1.0)            \
  X(double, ConstC5, 1.0)            \
  X(double, ConstR, 0.0)             \
  X(double, ConstK1, 0.1)            \
  X(double, ConstK2, 0.1)            \
  X(double, ConstK3, 0.1)            \
  X(double, ConstK4, 0.1)            \
  X(double, ConstK5, 0.1)            \
  X(double, ConstFA, 1.0)            \
  X(short, LiquComp, 0)              \
  X(double, LiquTemp, 25.0)          \
  X(double, CompTemp, 20.0)

#define ORV_PT83_CALC_FIELDS(X) ORV_PT83_CALC_HEAD_FIELDS(X) ORV_PT83_CALC_TAIL_FIELDS(X)

class CTdocPT83MethodCalcPara : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocPT83MethodCalcPara)

  static constexpr int kFormulaCount = 5;

  ORV_PT83_CALC_FIELDS(ORV_TDOC_ACCESSORS)
  // Formula index 0..4; outside it getters answer formula 0, setters do nothing.
  ORV_PT83_CALC_ARRAYS(ORV_TDOC_ARRAY_ACCESSORS)

  // CompTemp with one decimal while the compensation is on, else "---.-".
  CString GetFormattedCompTemp() const;

  // The offset past the block (header included) stored at offset at past
  // the read position, or kNoSpan (TdocFields.h).
  static std::size_t StoredSpan(CArchive& ar, std::size_t at);
  // The block at p where it lies whole in the buffer (TdocFields.h, StoredIn).
  static const BYTE* StoredIn(const BYTE* p, const BYTE* end, CTdocPT83MethodCalcPara* element);
  // The same block, checked whole just before: assigned without a check.
  static const BYTE* StoredIn(const BYTE* p, const BYTE* end, orv::tdoc::Checked<CTdocPT83MethodCalcPara> element);

 private:
  void LoadFields(CArchive& ar);

  ORV_PT83_CALC_HEAD_FIELDS(ORV_TDOC_MEMBER)
  ORV_PT83_CALC_ARRAYS(ORV_TDOC_ARRAY_MEMBER)
  ORV_PT83_CALC_TAIL_FIELDS(ORV_TDOC_MEMBER)
};
