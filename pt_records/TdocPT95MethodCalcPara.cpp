#include "TdocPT95MethodCalcPara.h"

namespace {
constexpr const char* kClassName = "CTdocPT95MethodCalcPara";

const orv::tdoc::ClassHeader& Header() {
  static const orv::tdoc::ClassHeader header(kClassName, "1.00");
  return header;
}

// The members as LoadFields reads them.
std::size_t MembersSpan(CArchive& spanned, std::size_t at) {
  ORV_PT95_CALC_HEAD_FIELDS(ORV_TDOC_SPAN)
  for (int i = 0; i < CTdocPT95MethodCalcPara::kFormulaCount; ++i) {
    ORV_PT95_CALC_ARRAYS(ORV_TDOC_SPAN_ELEMENT)
  }
  ORV_PT95_CALC_TAIL_FIELDS(ORV_TDOC_SPAN)
  return at;
}
}  // namespace

std::size_t CTdocPT95MethodCalcPara::StoredSpan(CArchive& ar, std::size_t at) {
  return orv::tdoc::SpanIn<CTdocPT95MethodCalcPara>(ar, at);
}

// Every member checked whole before any is assigned.
const BYTE* CTdocPT95MethodCalcPara::StoredIn(const BYTE* p, const BYTE* end, CTdocPT95MethodCalcPara* element) {
  const BYTE* const start = p;
  return orv::tdoc::HeaderThen<ORV_TDOC_HEADER_BYTES(CTdocPT95MethodCalcPara, "1.00")>(
      Header(), p, end, element, [start](const BYTE* p, const BYTE* end, CTdocPT95MethodCalcPara* e) -> const BYTE* {
        ORV_PT95_CALC_HEAD_FIELDS(ORV_TDOC_MEMBER_IN)
        for (int i = 0; i < kFormulaCount; ++i) {
          ORV_PT95_CALC_ARRAYS(ORV_TDOC_MEMBER_IN_ELEMENT)
        }
        ORV_PT95_CALC_TAIL_FIELDS(ORV_TDOC_MEMBER_IN)
        if (p == nullptr || e == nullptr) return p;
        return StoredIn(start, end, orv::tdoc::Checked<CTdocPT95MethodCalcPara>{e});
      });
}

// Checked whole just before (above, or by the method's first pass).
const BYTE* CTdocPT95MethodCalcPara::StoredIn(const BYTE* p, const BYTE* end,
                                              orv::tdoc::Checked<CTdocPT95MethodCalcPara> element) {
  const BYTE* q = p + Header().Size();
  CTdocPT95MethodCalcPara* e = element.element;
  ORV_PT95_CALC_HEAD_FIELDS(ORV_TDOC_ASSIGN_IN)
  for (int i = 0; i < kFormulaCount; ++i) {
    ORV_PT95_CALC_ARRAYS(ORV_TDOC_ASSIGN_IN_ELEMENT)
  }
  ORV_PT95_CALC_TAIL_FIELDS(ORV_TDOC_ASSIGN_IN)
  return q;
}

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT95MethodCalcPara)

CTdocPT95MethodCalcPara& CTdocPT95MethodCalcPara::operator=(const CTdocPT95MethodCalcPara& src) {
  IMPDPUPT83_MANAGE_STATE();
  ORV_PT95_CALC_HEAD_FIELDS(ORV_TDOC_COPY)
  ORV_PT95_CALC_ARRAYS(ORV_TDOC_ARRAY_COPY)
  ORV_PT95_CALC_TAIL_FIELDS(ORV_TDOC_COPY)
  return *this;
}

void CTdocPT95MethodCalcPara::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  ORV_PT95_CALC_FIELDS(ORV_TDOC_INIT)
  for (int i = 0; i < kFormulaCount; ++i) {
    // Only result 1 is in use by default; result i evaluates end point i
    // with its own constants.
    m_EpPositionSet[i] = (i == 0) ? 1 : 0;
    m_Formula[i].Format("(EP%1d-BL1)*TF1*C%1d*K%1d/S", i + 1, i + 1, i + 1);
    m_Unit[i] = "       ";
    m_EPPosition[i] = static_cast<short>(i);
    m_Digit[i] = 0;
    m_Fraction[i] = 0;
    m_CalcCheck[i] = 0;
    m_StdValue[i] = "0";
    m_Permit[i] = "0.0000";
  }
}

void CTdocPT95MethodCalcPara::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  if (ar.IsStoring()) {
    Header().Store(ar);
    ORV_PT95_CALC_HEAD_FIELDS(ORV_TDOC_STORE)
    for (int i = 0; i < kFormulaCount; ++i) {
      ORV_PT95_CALC_ARRAYS(ORV_TDOC_STORE_ELEMENT)
    }
    ORV_PT95_CALC_TAIL_FIELDS(ORV_TDOC_STORE)
    return;
  }
  if (orv::tdoc::LoadIn(ar, *this)) return;
  orv::tdoc::LoadObject(
      ar, *this, Header(), [&](auto& loaded, const CString&) { loaded.LoadFields(ar); },
      [](CArchive& a) { return orv::tdoc::SpanEnd(a, MembersSpan(a, 0)); });
}

void CTdocPT95MethodCalcPara::LoadFields(CArchive& ar) {
  ORV_PT95_CALC_HEAD_FIELDS(ORV_TDOC_LOAD)
  for (int i = 0; i < kFormulaCount; ++i) {
    ORV_PT95_CALC_ARRAYS(ORV_TDOC_LOAD_ELEMENT)
  }
  ORV_PT95_CALC_TAIL_FIELDS(ORV_TDOC_LOAD)
}
