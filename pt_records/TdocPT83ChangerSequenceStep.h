// The sample-changer sequence of a PT-83 method: twenty step values, -1 for
// a step that is not set.
#pragma once

#include "Object.h"
#include "TdocBlock.h"

class CTdocPT83ChangerSequenceStep : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocPT83ChangerSequenceStep)

  static constexpr int kStepCount = 20;

  // Index 0..19; outside it the getter answers step 0 and the setter does nothing.
  ORV_TDOC_ARRAY_ACCESSORS(short, SeqStep, kStepCount)

  // The offset past the block (header included) stored at offset at past
  // the read position, or kNoSpan (TdocFields.h).
  static std::size_t StoredSpan(CArchive& ar, std::size_t at);
  // The block at p where it lies whole in the buffer (TdocFields.h, StoredIn).
  static const BYTE* StoredIn(const BYTE* p, const BYTE* end, CTdocPT83ChangerSequenceStep* element);

 private:
  short m_SeqStep[kStepCount];
};
