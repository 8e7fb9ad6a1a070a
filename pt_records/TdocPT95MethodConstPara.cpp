#include "TdocPT95MethodConstPara.h"

namespace {
constexpr const char* kClassName = "CTdocPT95MethodConstPara";

const orv::tdoc::ClassHeader& Header() {
  static const orv::tdoc::ClassHeader header(kClassName, "1.00");
  return header;
}

// The members as LoadFields reads them.
std::size_t MembersSpan(CArchive& spanned, std::size_t at) {
  for (int i = 0; i < CTdocPT95MethodConstPara::kCoeffCount; ++i) {
    ORV_PT95_CONST_ARRAYS(ORV_TDOC_SPAN_ELEMENT)
  }
  ORV_PT95_CONST_FIELDS(ORV_TDOC_SPAN)
  return at;
}
}  // namespace

std::size_t CTdocPT95MethodConstPara::StoredSpan(CArchive& ar, std::size_t at) {
  return orv::tdoc::SpanIn<CTdocPT95MethodConstPara>(ar, at);
}

// Every member checked whole before any is assigned.
const BYTE* CTdocPT95MethodConstPara::StoredIn(const BYTE* p, const BYTE* end, CTdocPT95MethodConstPara* element) {
  const BYTE* const start = p;
  return orv::tdoc::HeaderThen<ORV_TDOC_HEADER_BYTES(CTdocPT95MethodConstPara, "1.00")>(
      Header(), p, end, element, [start](const BYTE* p, const BYTE* end, CTdocPT95MethodConstPara* e) -> const BYTE* {
        for (int i = 0; i < kCoeffCount; ++i) {
          ORV_PT95_CONST_ARRAYS(ORV_TDOC_MEMBER_IN_ELEMENT)
        }
        ORV_PT95_CONST_FIELDS(ORV_TDOC_MEMBER_IN)
        if (p == nullptr || e == nullptr) return p;
        return StoredIn(start, end, orv::tdoc::Checked<CTdocPT95MethodConstPara>{e});
      });
}

// Checked whole just before (above, or by the method's first pass).
const BYTE* CTdocPT95MethodConstPara::StoredIn(const BYTE* p, const BYTE* end,
                                               orv::tdoc::Checked<CTdocPT95MethodConstPara> element) {
  const BYTE* q = p + Header().Size();
  CTdocPT95MethodConstPara* e = element.element;
  for (int i = 0; i < kCoeffCount; ++i) {
    ORV_PT95_CONST_ARRAYS(ORV_TDOC_ASSIGN_IN_ELEMENT)
  }
  ORV_PT95_CONST_FIELDS(ORV_TDOC_ASSIGN_IN)
  return q;
}

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT95MethodConstPara)

CTdocPT95MethodConstPara& CTdocPT95MethodConstPara::operator=(const CTdocPT95MethodConstPara& src) {
  IMPDPUPT83_MANAGE_STATE();
  ORV_PT95_CONST_ARRAYS(ORV_TDOC_ARRAY_COPY)
  ORV_PT95_CONST_FIELDS(ORV_TDOC_COPY)
  return *this;
}

void CTdocPT95MethodConstPara::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  for (int i = 0; i < kCoeffCount; ++i) {
    m_ConcCoeff[i] = "1.00000";
    m_UnitCoeff[i] = "1.00000";
  }
  ORV_PT95_CONST_FIELDS(ORV_TDOC_INIT)
}

void CTdocPT95MethodConstPara::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  if (ar.IsStoring()) {
    Header().Store(ar);
    for (int i = 0; i < kCoeffCount; ++i) {
      ORV_PT95_CONST_ARRAYS(ORV_TDOC_STORE_ELEMENT)
    }
    ORV_PT95_CONST_FIELDS(ORV_TDOC_STORE)
    return;
  }
  if (orv::tdoc::LoadIn(ar, *this)) return;
  orv::tdoc::LoadObject(
      ar, *this, Header(), [&](auto& loaded, const CString&) { loaded.LoadFields(ar); },
      [](CArchive& a) { return orv::tdoc::SpanEnd(a, MembersSpan(a, 0)); });
}

void CTdocPT95MethodConstPara::LoadFields(CArchive& ar) {
  for (int i = 0; i < kCoeffCount; ++i) {
    ORV_PT95_CONST_ARRAYS(ORV_TDOC_LOAD_ELEMENT)
  }
  ORV_PT95_CONST_FIELDS(ORV_TDOC_LOAD)
}
