#include "TdocPT95Method.h"

namespace {
constexpr const char* kClassName = "CTdocPT95Method";

const orv::tdoc::ClassHeader& Header() {
  static const orv::tdoc::ClassHeader header(kClassName, "1.00");
  return header;
}

#define ORV_PT95_METHOD_SPAN_BLOCK(Class, name) at = Class::StoredSpan(ar, at);
// MethodNo, MethodName, then each block with its own header.
std::size_t MembersSpan(CArchive& ar, std::size_t at) {
  at = orv::tdoc::SpanText(ar, orv::tdoc::SpanBytes(at, 4));
  ORV_PT95_METHOD_BLOCKS(ORV_PT95_METHOD_SPAN_BLOCK)
  return at;
}
#undef ORV_PT95_METHOD_SPAN_BLOCK
}  // namespace

std::size_t CTdocPT95Method::StoredSpan(CArchive& ar, std::size_t at) {
  return orv::tdoc::SpanIn<CTdocPT95Method>(ar, at);
}

#define ORV_PT95_METHOD_BLOCK_IN(Class, name) \
  p = orv::tdoc::BlockIn(p, end, orv::tdoc::PartIn(e, &Self::m_##name));
const BYTE* CTdocPT95Method::StoredIn(const BYTE* p, const BYTE* end, CTdocPT95Method* element) {
  using Self = CTdocPT95Method;
  return orv::tdoc::HeaderThenChecked<ORV_TDOC_HEADER_BYTES(CTdocPT95Method, "1.00")>(
      Header(), p, end, element, [](const BYTE* p, const BYTE* end, auto e) {
        p = orv::tdoc::ValueIn(p, end, orv::tdoc::PartIn(e, &Self::m_MethodNo));
        p = orv::tdoc::ValueIn(p, end, orv::tdoc::PartIn(e, &Self::m_MethodName));
        ORV_PT95_METHOD_BLOCKS(ORV_PT95_METHOD_BLOCK_IN)
        return p;
      });
}
#undef ORV_PT95_METHOD_BLOCK_IN

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT95Method)

#define ORV_PT95_METHOD_COPY_BLOCK(Class, name) m_##name = src.m_##name;
#define ORV_PT95_METHOD_INIT_BLOCK(Class, name) m_##name.InitParameter();
#define ORV_PT95_METHOD_SERIALIZE_BLOCK(Class, name) m_##name.Serialize(ar);

CTdocPT95Method& CTdocPT95Method::operator=(const CTdocPT95Method& src) {
  IMPDPUPT83_MANAGE_STATE();
  m_MethodNo = src.m_MethodNo;
  m_MethodName = src.m_MethodName;
  ORV_PT95_METHOD_BLOCKS(ORV_PT95_METHOD_COPY_BLOCK)
  return *this;
}

void CTdocPT95Method::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  m_MethodNo = 0;
  m_MethodName.Empty();
  ORV_PT95_METHOD_BLOCKS(ORV_PT95_METHOD_INIT_BLOCK)
}

// Each block carries its own header and version and judges them itself: one
// it does not read keeps its values and the next block reads on.
void CTdocPT95Method::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  if (ar.IsStoring()) {
    Header().Store(ar);
    orv::tdoc::StoreShort(ar, m_MethodNo);
    ar << m_MethodName;
    ORV_PT95_METHOD_BLOCKS(ORV_PT95_METHOD_SERIALIZE_BLOCK)
    return;
  }
  if (orv::tdoc::LoadIn(ar, *this)) return;
  // In place only when every block is there with its own header (spans);
  // otherwise into a copy, kept when the whole read succeeds.
  orv::tdoc::LoadObject(
      ar, *this, Header(), [&](CTdocPT95Method& loaded, const CString&) { loaded.LoadFields(ar); },
      [](CArchive& a) { return orv::tdoc::SpanEnd(a, MembersSpan(a, 0)); });
}

void CTdocPT95Method::LoadFields(CArchive& ar) {
  m_MethodNo = orv::tdoc::LoadShort(ar);
  ar >> m_MethodName;
  ORV_PT95_METHOD_BLOCKS(ORV_PT95_METHOD_SERIALIZE_BLOCK)
}
