// The option block of a PT-83 method: the sequence mode and the
// sample-changer sequence it runs.
#pragma once

#include "Object.h"
#include "TdocBlock.h"
#include "TdocPT83ChangerSequenceStep.h"

class CTdocPT83MethodOptionPara : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocPT83MethodOptionPara)

  short GetA2Sequence() const { return m_A2Sequence; }
  void SetA2Sequence(const short& value) { m_A2Sequence = value; }
  CTdocPT83ChangerSequenceStep GetA2SeqStep() const { return m_A2SeqStep; }
  void SetA2SeqStep(const CTdocPT83ChangerSequenceStep& value) { m_A2SeqStep = value; }
  // One step of the held sequence, index 0..19 (guarded as the sequence's own).
  short GetSeqStep(short index) const { return m_A2SeqStep.GetSeqStep(index); }
  void SetSeqStep(short index, const short& value) { m_A2SeqStep.SetSeqStep(index, value); }

  // The offset past the block (header included) stored at offset at past
  // the read position, or kNoSpan (TdocFields.h).
  static std::size_t StoredSpan(CArchive& ar, std::size_t at);
  // The block at p where it lies whole in the buffer (TdocFields.h, StoredIn).
  static const BYTE* StoredIn(const BYTE* p, const BYTE* end, CTdocPT83MethodOptionPara* element);

 private:
  short m_A2Sequence;
  CTdocPT83ChangerSequenceStep m_A2SeqStep;
};
