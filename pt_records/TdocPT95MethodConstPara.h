// PT-95 method block: the constants of the result formulas, as the
// instrument reported them: concentration coefficients C1-C5, unit
// coefficients K1-K5, the constant R and the local factor FA.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"

// Arrays stored interleaved per index: X(type, Name, count).
#define ORV_PT95_CONST_ARRAYS(X) \
  X(CString, ConcCoeff, 5)       \
  X(CString, UnitCoeff, 5)

// Fields after the arrays, in class and stored order: X(type, Name, default).
#define ORV_PT95_CONST_FIELDS(X)  \
  X(CString, Constant, "1.00000") \
  X(CString, LocalFactor, "1.00000")

class CTdocPT95MethodConstPara : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocPT95MethodConstPara)

  static constexpr int kCoeffCount = 5;

  // Index 0..4; outside it getters answer element 0, setters do nothing.
  ORV_PT95_CONST_ARRAYS(ORV_TDOC_ARRAY_ACCESSORS)
  ORV_PT95_CONST_FIELDS(ORV_TDOC_ACCESSORS)

  // The offset past the block (header included) stored at offset at past
  // the read position, or kNoSpan (TdocFields.h).
  static std::size_t StoredSpan(CArchive& ar, std::size_t at);
  // The block at p where it lies whole in the buffer (TdocFields.h, StoredIn).
  static const BYTE* StoredIn(const BYTE* p, const BYTE* end, CTdocPT95MethodConstPara* element);
  // The same block, checked whole just before: assigned without a check.
  static const BYTE* StoredIn(const BYTE* p, const BYTE* end, orv::tdoc::Checked<CTdocPT95MethodConstPara> element);

 private:
  void LoadFields(CArchive& ar);

  ORV_PT95_CONST_ARRAYS(ORV_TDOC_ARRAY_MEMBER)
  ORV_PT95_CONST_FIELDS(ORV_TDOC_MEMBER)
};
