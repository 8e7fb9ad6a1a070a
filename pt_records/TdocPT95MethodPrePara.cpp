#include "TdocPT95MethodPrePara.h"

namespace {
constexpr const char* kClassName = "CTdocPT95MethodPrePara";

const orv::tdoc::ClassHeader& Header() {
  static const orv::tdoc::ClassHeader header(kClassName, "1.00");
  return header;
}

std::size_t MembersSpan(CArchive& ar, std::size_t at) {
  return orv::tdoc::SpanEach<CTdocPT95MethodPreParaOne>(ar, at, CTdocPT95MethodPrePara::kStepCount);
}
}  // namespace

std::size_t CTdocPT95MethodPrePara::StoredSpan(CArchive& ar, std::size_t at) {
  return orv::tdoc::SpanIn<CTdocPT95MethodPrePara>(ar, at);
}

const BYTE* CTdocPT95MethodPrePara::StoredIn(const BYTE* p, const BYTE* end,
                                             CTdocPT95MethodPrePara* element) {
  using Self = CTdocPT95MethodPrePara;
  return orv::tdoc::HeaderThenChecked<ORV_TDOC_HEADER_BYTES(CTdocPT95MethodPrePara, "1.00")>(
      Header(), p, end, element, [](const BYTE* p, const BYTE* end, auto e) {
        for (int i = 0; i < kStepCount; ++i)
          p = orv::tdoc::BlockIn(p, end, orv::tdoc::PartIn(e, &Self::m_PreParaOne, i));
        return p;
      });
}

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT95MethodPrePara)

CTdocPT95MethodPrePara& CTdocPT95MethodPrePara::operator=(const CTdocPT95MethodPrePara& src) {
  IMPDPUPT83_MANAGE_STATE();
  for (int i = 0; i < kStepCount; ++i) m_PreParaOne[i] = src.m_PreParaOne[i];
  return *this;
}

void CTdocPT95MethodPrePara::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  for (CTdocPT95MethodPreParaOne& step : m_PreParaOne) step.InitParameter();
}

// The five steps follow the header, each with its own header.
void CTdocPT95MethodPrePara::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  if (ar.IsStoring()) {
    Header().Store(ar);
    for (CTdocPT95MethodPreParaOne& step : m_PreParaOne) step.Serialize(ar);
    return;
  }
  if (orv::tdoc::LoadIn(ar, *this)) return;
  // In place only when every step is there with its own header; a step
  // with another header is read in the copy, as one that ends early.
  orv::tdoc::LoadObject(
      ar, *this, Header(),
      [&](CTdocPT95MethodPrePara& loaded, const CString&) {
        for (CTdocPT95MethodPreParaOne& step : loaded.m_PreParaOne) step.Serialize(ar);
      },
      [](CArchive& a) { return orv::tdoc::SpanEnd(a, MembersSpan(a, 0)); });
}
