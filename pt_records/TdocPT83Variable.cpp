#include "TdocPT83Variable.h"

namespace {
constexpr const char* kClassName = "CTdocPT83Variable";

const orv::tdoc::ClassHeader& Header() {
  static const orv::tdoc::ClassHeader header(kClassName, "1.00");
  return header;
}

// Name, Value, Mode (4 bytes), the two flags (a byte each).
std::size_t MembersSpan(CArchive& ar, std::size_t at) {
  return orv::tdoc::SpanBytes(orv::tdoc::SpanText(ar, at), 8 + 4 + 1 + 1);
}
}  // namespace

std::size_t CTdocPT83Variable::StoredSpan(CArchive& ar, std::size_t at) {
  return orv::tdoc::SpanEnd(ar, MembersSpan(ar, Header().SpanAt(ar, at)));
}

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT83Variable)

CTdocPT83Variable& CTdocPT83Variable::operator=(const CTdocPT83Variable& src) {
  IMPDPUPT83_MANAGE_STATE();
  ORV_PT83_VARIABLE_FIELDS(ORV_TDOC_COPY)
  return *this;
}

void CTdocPT83Variable::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  ORV_PT83_VARIABLE_FIELDS(ORV_TDOC_INIT)
}

// Mode travels as 4 bytes but only its low 16 bits come back; the two flags
// travel as one byte each.
void CTdocPT83Variable::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  const orv::tdoc::ClassHeader& header = Header();
  if (ar.IsStoring()) {
    header.Store(ar);
    ar << m_Name << m_Value << m_Mode;
    orv::tdoc::StoreFlagByte(ar, m_UseFlag);
    orv::tdoc::StoreFlagByte(ar, m_42Flag);
    return;
  }
  orv::tdoc::LoadObject(
      ar, *this, header, [&](CTdocPT83Variable& loaded, const CString&) { loaded.LoadFields(ar); },
      [](CArchive& a) { return orv::tdoc::SpanEnd(a, MembersSpan(a, 0)); });
}

void CTdocPT83Variable::LoadSpanned(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  Header().Pass(ar);
  LoadFields(ar);
}

void CTdocPT83Variable::LoadFields(CArchive& ar) {
  ar >> m_Name >> m_Value;
  m_Mode = orv::tdoc::LoadShort(ar);
  m_UseFlag = orv::tdoc::LoadFlagByte(ar);
  m_42Flag = orv::tdoc::LoadFlagByte(ar);
}
