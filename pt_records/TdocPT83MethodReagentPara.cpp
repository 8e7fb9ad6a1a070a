#include "TdocPT83MethodReagentPara.h"

namespace {
constexpr const char* kClassName = "CTdocPT83MethodReagentPara";

const orv::tdoc::ClassHeader& Header() {
  static const orv::tdoc::ClassHeader header(kClassName, "1.00");
  return header;
}

// The members as the load reads them (the version written now).
std::size_t MembersSpan(CArchive&, std::size_t at) {
  at = orv::tdoc::SpanBytes(at, 4 * CTdocPT83MethodReagentPara::kReagentCount);
  return at;
}
}  // namespace

std::size_t CTdocPT83MethodReagentPara::StoredSpan(CArchive& ar, std::size_t at) {
  return orv::tdoc::SpanIn<CTdocPT83MethodReagentPara>(ar, at);
}

const BYTE* CTdocPT83MethodReagentPara::StoredIn(const BYTE* p, const BYTE* end, CTdocPT83MethodReagentPara* element) {
  using Self = CTdocPT83MethodReagentPara;
  return orv::tdoc::HeaderThen<ORV_TDOC_HEADER_BYTES(CTdocPT83MethodReagentPara, "1.00")>(
      Header(), p, end, element, [](const BYTE* p, const BYTE* end, Self* e) {
        return orv::tdoc::ArrayIn(p, end, orv::tdoc::PartIn(e, &Self::m_ReagentNo));
      });
}

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT83MethodReagentPara)

CTdocPT83MethodReagentPara& CTdocPT83MethodReagentPara::operator=(
    const CTdocPT83MethodReagentPara& src) {
  IMPDPUPT83_MANAGE_STATE();
  ORV_TDOC_ARRAY_COPY(short, ReagentNo, kReagentCount)
  return *this;
}

void CTdocPT83MethodReagentPara::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  for (short& number : m_ReagentNo) number = 0;
}

void CTdocPT83MethodReagentPara::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  if (ar.IsStoring()) {
    Header().Store(ar);
    orv::tdoc::StoreArray(ar, m_ReagentNo);
    return;
  }
  if (orv::tdoc::LoadIn(ar, *this)) return;
  orv::tdoc::LoadObject(
      ar, *this, Header(),
      [&](auto& loaded, const CString&) { orv::tdoc::LoadArray(ar, loaded.m_ReagentNo); },
      [](CArchive& a) { return orv::tdoc::SpanEnd(a, MembersSpan(a, 0)); });
}
