// Method block: the pre-dose steps. All ten steps always exist; Count says
// how many of them the method uses.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"
#include "TdocPT83MethodBefoParaOne.h"

// Field Name of step index, as GetBefoParaOne<Name>(index) and
// SetBefoParaOne<Name>(index, value). An index outside 0..9 reads step 0's
// field and writes nothing, so a bad index never reaches outside the steps.
#define ORV_PT83_BEFOPARA_STEP_ACCESSORS(type, name, def) \
  ORV_TDOC_ELEMENT_ACCESSORS(BefoParaOne, m_BefoParaOne, type, name)

class CTdocPT83MethodBefoPara : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocPT83MethodBefoPara)

  static constexpr int kStepCount = 10;

  short GetCount() const { return m_Count; }
  void SetCount(const short& value) { m_Count = value; }

  // Whole steps: an index outside 0..9 reads step 0 and writes nothing.
  CTdocPT83MethodBefoParaOne GetBefoParaOne(short index) const {
    return ::orv::tdoc::ElementAt(m_BefoParaOne, index);
  }
  void SetBefoParaOne(short index, const CTdocPT83MethodBefoParaOne& step) {
    ::orv::tdoc::SetElementAt(m_BefoParaOne, index, step);
  }

  ORV_PT83_BEFOPARAONE_FIELDS(ORV_PT83_BEFOPARA_STEP_ACCESSORS)

  CString GetStrBefoParaOneDoseMode(short index) const;
  CString GetFormattedBefoParaOneBuretteNo(short index) const;

  // The offset past the block (header included) stored at offset at past
  // the read position, or kNoSpan (TdocFields.h).
  static std::size_t StoredSpan(CArchive& ar, std::size_t at);
  // The block at p where it lies whole in the buffer (TdocFields.h, StoredIn).
  static const BYTE* StoredIn(const BYTE* p, const BYTE* end, CTdocPT83MethodBefoPara* element);

 private:
  short m_Count;
  CTdocPT83MethodBefoParaOne m_BefoParaOne[kStepCount];
};
