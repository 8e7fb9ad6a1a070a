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
  return orv::tdoc::BlockSpan(ar, at, Header(), MembersSpan);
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
  orv::tdoc::LoadObject(
      ar, *this, Header(),
      [&](CTdocPT83MethodBefoPara& loaded, const CString&) {
        loaded.m_Count = orv::tdoc::LoadShort(ar);
        for (CTdocPT83MethodBefoParaOne& step : loaded.m_BefoParaOne) step.Serialize(ar);
      },
      [](CArchive& a) { return orv::tdoc::SpanEnd(a, MembersSpan(a, 0)); });
}
