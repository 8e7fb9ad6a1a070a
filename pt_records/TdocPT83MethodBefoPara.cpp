#include "TdocPT83MethodBefoPara.h"


namespace {
constexpr const char* kClassName = "CTdocPT83MethodBefoPara";

const orv::tdoc::ClassHeader& Header() {
  static const orv::tdoc::ClassHeader header(kClassName, "1.00");
  return header;
}

// The members as the load reads them (the version written now).
std::size_t MembersSpan(CArchive& spanned, std::size_t at) {
  at = orv::tdoc::SpanEach<CTdocPT83MethodBefoParaOne>(spanned, orv::tdoc::SpanBytes(at, 4),
                                                       CTdocPT83MethodBefoPara::kStepCount);
  return at;
}
}  // namespace

std::size_t CTdocPT83MethodBefoPara::StoredSpan(CArchive& ar, std::size_t at) {
  return orv::tdoc::SpanIn<CTdocPT83MethodBefoPara>(ar, at);
}

const BYTE* CTdocPT83MethodBefoPara::StoredIn(const BYTE* p, const BYTE* end, CTdocPT83MethodBefoPara* element) {
  using Self = CTdocPT83MethodBefoPara;
  return orv::tdoc::HeaderThenChecked<ORV_TDOC_HEADER_BYTES(CTdocPT83MethodBefoPara, "1.00")>(
      Header(), p, end, element, [](const BYTE* p, const BYTE* end, auto e) {
        p = orv::tdoc::ValueIn(p, end, orv::tdoc::PartIn(e, &Self::m_Count));
        for (int i = 0; i < kStepCount; ++i)
          p = orv::tdoc::BlockIn(p, end, orv::tdoc::PartIn(e, &Self::m_BefoParaOne, i));
        return p;
      });
}

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT83MethodBefoPara)

CTdocPT83MethodBefoPara& CTdocPT83MethodBefoPara::operator=(const CTdocPT83MethodBefoPara& src) {
  IMPDPUPT83_MANAGE_STATE();
  m_Count = src.m_Count;
  for (int i = 0; i < kStepCount; ++i) m_BefoParaOne[i] = src.m_BefoParaOne[i];
  return *this;
}

void CTdocPT83MethodBefoPara::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  m_Count = 0;
  for (CTdocPT83MethodBefoParaOne& step : m_BefoParaOne) step.InitParameter();
}

CString CTdocPT83MethodBefoPara::GetStrBefoParaOneDoseMode(short index) const {
  return orv::tdoc::ElementAt(m_BefoParaOne, index).GetStrDoseMode();
}

CString CTdocPT83MethodBefoPara::GetFormattedBefoParaOneBuretteNo(short index) const {
  return orv::tdoc::ElementAt(m_BefoParaOne, index).GetFormattedBuretteNo();
}

// All ten steps are written whatever Count holds, each with its own header.
void CTdocPT83MethodBefoPara::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  if (ar.IsStoring()) {
    Header().Store(ar);
    orv::tdoc::StoreShort(ar, m_Count);
    for (CTdocPT83MethodBefoParaOne& step : m_BefoParaOne) step.Serialize(ar);
    return;
  }
  if (orv::tdoc::LoadIn(ar, *this)) return;
  orv::tdoc::LoadObject(
      ar, *this, Header(),
      [&](CTdocPT83MethodBefoPara& loaded, const CString&) {
        loaded.m_Count = orv::tdoc::LoadShort(ar);
        for (CTdocPT83MethodBefoParaOne& step : loaded.m_BefoParaOne) step.Serialize(ar);
      },
      [](CArchive& a) { return orv::tdoc::SpanEnd(a, MembersSpan(a, 0)); });
}
