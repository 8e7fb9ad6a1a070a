#include "TdocPT83MethodCalcPara.h"

#include "QVariant.h"

namespace {
constexpr const char* kClassName = "CTdocPT83MethodCalcPara";

const orv::tdoc::ClassHeader& Header() {
  static const orv::tdoc::ClassHeader header(kClassName, "1.00");
  return header;
}

// The members as the load reads them (the version written now).
std::size_t MembersSpan(CArchive& spanned, std::size_t at) {
  ORV_PT83_CALC_HEAD_FIELDS(ORV_TDOC_SPAN)
  for (int i = 0; i < CTdocPT83MethodCalcPara::kFormulaCount; ++i) {
    ORV_PT83_CALC_ARRAYS(ORV_TDOC_SPAN_ELEMENT)
  }
  ORV_PT83_CALC_TAIL_FIELDS(ORV_TDOC_SPAN)
  return at;
}
}  // namespace

std::size_t CTdocPT83MethodCalcPara::StoredSpan(CArchive& ar, std::size_t at) {
  return orv::tdoc::SpanIn<CTdocPT83MethodCalcPara>(ar, at);
}

// Every member checked whole before any is assigned.
const BYTE* CTdocPT83MethodCalcPara::StoredIn(const BYTE* p, const BYTE* end, CTdocPT83MethodCalcPara* element) {
  const BYTE* const start = p;
  using Self = CTdocPT83MethodCalcPara;
  return orv::tdoc::HeaderThen<ORV_TDOC_HEADER_BYTES(CTdocPT83MethodCalcPara, "1.00")>(
      Header(), p, end, element, [start](const BYTE* p, const BYTE* end, Self* e) -> const BYTE* {
        ORV_PT83_CALC_HEAD_FIELDS(ORV_TDOC_MEMBER_IN)
        for (int i = 0; i < kFormulaCount; ++i) {
          ORV_PT83_CALC_ARRAYS(ORV_TDOC_MEMBER_IN_ELEMENT)
        }
        ORV_PT83_CALC_TAIL_FIELDS(ORV_TDOC_MEMBER_IN)
        if (p == nullptr || e == nullptr) return p;
        return StoredIn(start, end, orv::tdoc::Checked<CTdocPT83MethodCalcPara>{e});
      });
}

// Checked whole just before (above, or by the method's first pass).
const BYTE* CTdocPT83MethodCalcPara::StoredIn(const BYTE* p, const BYTE* end,
                                              orv::tdoc::Checked<CTdocPT83MethodCalcPara> element) {
  const BYTE* q = p + Header().Size();
  CTdocPT83MethodCalcPara* e = element.element;
  ORV_PT83_CALC_HEAD_FIELDS(ORV_TDOC_ASSIGN_IN)
  for (int i = 0; i < kFormulaCount; ++i) {
    ORV_PT83_CALC_ARRAYS(ORV_TDOC_ASSIGN_IN_ELEMENT)
  }
  ORV_PT83_CALC_TAIL_FIELDS(ORV_TDOC_ASSIGN_IN)
  return q;
}

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT83MethodCalcPara)

CTdocPT83MethodCalcPara& CTdocPT83MethodCalcPara::operator=(const CTdocPT83MethodCalcPara& src) {
  IMPDPUPT83_MANAGE_STATE();
  ORV_PT83_CALC_HEAD_FIELDS(ORV_TDOC_COPY)
  ORV_PT83_CALC_ARRAYS(ORV_TDOC_ARRAY_COPY)
  ORV_PT83_CALC_TAIL_FIELDS(ORV_TDOC_COPY)
  return *this;
}

void CTdocPT83MethodCalcPara::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  ORV_PT83_CALC_FIELDS(ORV_TDOC_INIT)
  for (int i = 0; i < kFormulaCount; ++i) {
    // Only result 1 is evaluated by default, and result i uses end point i.
    m_FormulaFlag[i] = (i == 0) ? 1 : 0;
    m_Formula[i].Empty();
    m_Unit[i].Empty();
    m_EPPosition[i] = static_cast<short>(i);
    m_Digit[i] = 5;
    m_Fraction[i] = 0;
    m_BlankNo[i] = 1;
    m_CalcCheck[i] = 0;
    m_StdValue[i] = 0.0;
    m_Permit[i] = 0.0;
  }
}

CString CTdocPT83MethodCalcPara::GetFormattedCompTemp() const {
  IMPDPUPT83_MANAGE_STATE();
  if (m_LiquComp != 0) return CQVariant::DoubleToStr(m_CompTemp, 1, 0);
  return CQVariant::NoNumericStr(3, 1);
}

void CTdocPT83MethodCalcPara::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  if (ar.IsStoring()) {
    Header().Store(ar);
    ORV_PT83_CALC_HEAD_FIELDS(ORV_TDOC_STORE)
    for (int i = 0; i < kFormulaCount; ++i) {
      ORV_PT83_CALC_ARRAYS(ORV_TDOC_STORE_ELEMENT)
    }
    ORV_PT83_CALC_TAIL_FIELDS(ORV_TDOC_STORE)
    return;
  }
  if (orv::tdoc::LoadIn(ar, *this)) return;
  orv::tdoc::LoadObject(
      ar, *this, Header(), [&](auto& loaded, const CString&) { loaded.LoadFields(ar); },
      [](CArchive& a) { return orv::tdoc::SpanEnd(a, MembersSpan(a, 0)); });
}

void CTdocPT83MethodCalcPara::LoadFields(CArchive& ar) {
  ORV_PT83_CALC_HEAD_FIELDS(ORV_TDOC_LOAD)
  for (int i = 0; i < kFormulaCount; ++i) {
    ORV_PT83_CALC_ARRAYS(ORV_TDOC_LOAD_ELEMENT)
  }
  ORV_PT83_CALC_TAIL_FIELDS(ORV_TDOC_LOAD)
}
