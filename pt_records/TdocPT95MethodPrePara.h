// PT-95 method block: the five pre-titration steps, all of them always
// present.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"
#include "TdocPT95MethodPreParaOne.h"

// Field Name of step index, as GetPreParaOne<Name>(index) and
// SetPreParaOne<Name>(index, value). Callers keep the index in 0..4; one
// outside reads step 0's field and writes nothing all the same, so a bad
// index never reaches outside the steps.
#define ORV_PT95_PREPARA_STEP_ACCESSORS(type, name, def) \
  ORV_TDOC_ELEMENT_ACCESSORS(PreParaOne, m_PreParaOne, type, name)

class CTdocPT95MethodPrePara : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocPT95MethodPrePara)

  static constexpr int kStepCount = 5;

  // Whole steps: an index outside 0..4 reads step 0 and writes nothing.
  CTdocPT95MethodPreParaOne GetPreParaOne(short index) const {
    return ::orv::tdoc::ElementAt(m_PreParaOne, index);
  }
  void SetPreParaOne(short index, const CTdocPT95MethodPreParaOne& step) {
    ::orv::tdoc::SetElementAt(m_PreParaOne, index, step);
  }

  ORV_PT95_PREPARAONE_FIELDS(ORV_PT95_PREPARA_STEP_ACCESSORS)

  CString GetStrPreParaOneDoseMode(short index) const {
    return ::orv::tdoc::ElementAt(m_PreParaOne, index).GetStrDoseMode();
  }
  CString GetFormattedPreParaOneBuretteNo(short index) const {
    return ::orv::tdoc::ElementAt(m_PreParaOne, index).GetFormattedBuretteNo();
  }

  // The offset past the block (header included) stored at offset at past
  // the read position, or kNoSpan (TdocFields.h).
  static std::size_t StoredSpan(CArchive& ar, std::size_t at);
  // The block at p where it lies whole in the buffer (TdocFields.h, StoredIn).
  static const BYTE* StoredIn(const BYTE* p, const BYTE* end, CTdocPT95MethodPrePara* element);

 private:
  CTdocPT95MethodPreParaOne m_PreParaOne[kStepCount];
};
