// PT-95 method block: the calculation: up to five result formulas with their
// units, end points, decimals, rounding and result checks, and the settings
// of the temperature correction of end-point volumes.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"

// Fields before the formulas, in class and stored order: X(type, Name, default).
#define ORV_PT95_CALC_HEAD_FIELDS(X) \
  X(short, CalcType, 0)              \
  X(short, CalcFormula, 0)

// Per-formula arrays, in class order; stored interleaved per formula in this
// same order: X(type, Name, count). EpPositionSet 1 puts formula i in use;
// Fraction -1 cuts off, 1 rounds up, any other value rounds half up.
#define ORV_PT95_CALC_ARRAYS(X) \
  X(short, EpPositionSet, 5)    \
  X(CString, Formula, 5)        \
  X(CString, Unit, 5)           \
  X(short, EPPosition, 5)       \
  X(short, Digit, 5)            \
  X(short, Fraction, 5)         \
  X(short, CalcCheck, 5)        \
  X(CString, StdValue, 5)       \
  X(CString, Permit, 5)

// Fields after the formulas, in class and stored order.
#define ORV_PT95_CALC_TAIL_FIELDS(X) \
  X(short, CalcTempComp, 0)          \
  X(CString, CorrTemp, "20.00")      \
  X(CString, LiquTemp, "20.00")      \
  X(CString, CompTemp, "20.00")      \
  X(CString, ParameterA, "0.00000")  \
  X(CString, ParameterB, "0.00000")  \
  X(short, BlankReplace, 0)          \
  X(short, FactorReplace, 0)

#define ORV_PT95_CALC_FIELDS(X) ORV_PT95_CALC_HEAD_FIELDS(X) ORV_PT95_CALC_TAIL_FIELDS(X)

class CTdocPT95MethodCalcPara : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocPT95MethodCalcPara)

  static constexpr int kFormulaCount = 5;

  ORV_PT95_CALC_FIELDS(ORV_TDOC_ACCESSORS)
  // Formula index 0..4; outside it getters answer formula 0, setters do nothing.
  ORV_PT95_CALC_ARRAYS(ORV_TDOC_ARRAY_ACCESSORS)

  // The offset past the block (header included) stored at offset at past
  // the read position, or kNoSpan (TdocFields.h).
  static std::size_t StoredSpan(CArchive& ar, std::size_t at);
  // The block at p where it lies whole in the buffer (TdocFields.h, StoredIn).
  static const BYTE* StoredIn(const BYTE* p, const BYTE* end, CTdocPT95MethodCalcPara* element);
  // The same block, checked whole just before: assigned without a check.
  static const BYTE* StoredIn(const BYTE* p, const BYTE* end, orv::tdoc::Checked<CTdocPT95MethodCalcPara> element);

 private:
  void LoadFields(CArchive& ar);

  ORV_PT95_CALC_HEAD_FIELDS(ORV_TDOC_MEMBER)
  ORV_PT95_CALC_ARRAYS(ORV_TDOC_ARRAY_MEMBER)
  ORV_PT95_CALC_TAIL_FIELDS(ORV_TDOC_MEMBER)
};
