// The reagent block of a PT-83 method: the numbers of its ten reagents.
#pragma once

#include "Object.h"
#include "TdocBlock.h"

class CTdocPT83MethodReagentPara : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocPT83MethodReagentPara)

  static constexpr int kReagentCount = 10;

  // Index 0..9; outside it the getter answers reagent 0 and the setter does nothing.
  ORV_TDOC_ARRAY_ACCESSORS(short, ReagentNo, kReagentCount)

  // The offset past the block (header included) stored at offset at past
  // the read position, or kNoSpan (TdocFields.h).
  static std::size_t StoredSpan(CArchive& ar, std::size_t at);
  // The block at p where it lies whole in the buffer (TdocFields.h, StoredIn).
  static const BYTE* StoredIn(const BYTE* p, const BYTE* end, CTdocPT83MethodReagentPara* element);

 private:
  short m_ReagentNo[kReagentCount];
};
