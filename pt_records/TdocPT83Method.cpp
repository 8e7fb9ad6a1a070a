#include "TdocPT83Method.h"

namespace {
constexpr const char* kClassName = "CTdocPT83Method";

const orv::tdoc::ClassHeader& Header() {
  static const orv::tdoc::ClassHeader header(kClassName, "1.00");
  return header;
}

// The members as the load reads them (the version written now).
std::size_t MembersSpan(CArchive& spanned, std::size_t at) {
  at = orv::tdoc::SpanText(spanned, at);
#define ORV_PT83_METHOD_SPAN_BLOCK(Class, name) at = Class::StoredSpan(spanned, at);
  ORV_PT83_METHOD_BLOCKS(ORV_PT83_METHOD_SPAN_BLOCK)
#undef ORV_PT83_METHOD_SPAN_BLOCK
  return at;
}
}  // namespace

std::size_t CTdocPT83Method::StoredSpan(CArchive& ar, std::size_t at) {
  return orv::tdoc::SpanIn<CTdocPT83Method>(ar, at);
}

#define ORV_PT83_METHOD_BLOCK_IN(Class, name) \
  p = orv::tdoc::BlockIn(p, end, orv::tdoc::PartIn(e, &Self::m_##name));
// Every block only in the version written now: any other goes through the
// copy, where each block judges its own header.
const BYTE* CTdocPT83Method::StoredIn(const BYTE* p, const BYTE* end, CTdocPT83Method* element) {
  using Self = CTdocPT83Method;
  return orv::tdoc::HeaderThenChecked<ORV_TDOC_HEADER_BYTES(CTdocPT83Method, "1.00")>(
      Header(), p, end, element, [](const BYTE* p, const BYTE* end, auto e) {
        p = orv::tdoc::ValueIn(p, end, orv::tdoc::PartIn(e, &Self::m_MethodName));
        ORV_PT83_METHOD_BLOCKS(ORV_PT83_METHOD_BLOCK_IN)
        return p;
      });
}
#undef ORV_PT83_METHOD_BLOCK_IN

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT83Method)

#define ORV_PT83_METHOD_COPY_BLOCK(Class, name) m_##name = src.m_##name;
#define ORV_PT83_METHOD_INIT_BLOCK(Class, name) m_##name.InitParameter();
#define ORV_PT83_METHOD_SERIALIZE_BLOCK(Class, name) m_##name.Serialize(ar);

CTdocPT83Method& CTdocPT83Method::operator=(const CTdocPT83Method& src) {
  IMPDPUPT83_MANAGE_STATE();
  m_MethodName = src.m_MethodName;
  ORV_PT83_METHOD_BLOCKS(ORV_PT83_METHOD_COPY_BLOCK)
  return *this;
}

void CTdocPT83Method::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  m_MethodName.Empty();
  ORV_PT83_METHOD_BLOCKS(ORV_PT83_METHOD_INIT_BLOCK)
}

// Each block carries its own header and version and judges them itself: one
// it does not read keeps its values and the next block reads on.
void CTdocPT83Method::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  if (ar.IsStoring()) {
    Header().Store(ar);
    ar << m_MethodName;
    ORV_PT83_METHOD_BLOCKS(ORV_PT83_METHOD_SERIALIZE_BLOCK)
    return;
  }
  if (orv::tdoc::LoadIn(ar, *this)) return;
  orv::tdoc::LoadObject(
      ar, *this, Header(), [&](CTdocPT83Method& loaded, const CString&) { loaded.LoadFields(ar); },
      [](CArchive& a) { return orv::tdoc::SpanEnd(a, MembersSpan(a, 0)); });
}

void CTdocPT83Method::LoadFields(CArchive& ar) {
  ar >> m_MethodName;
  ORV_PT83_METHOD_BLOCKS(ORV_PT83_METHOD_SERIALIZE_BLOCK)
}
