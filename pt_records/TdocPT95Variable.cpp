#include "TdocPT95Variable.h"

namespace {
constexpr const char* kClassName = "CTdocPT95Variable";

const orv::tdoc::ClassHeader& Header() {
  static const orv::tdoc::ClassHeader header(kClassName, "1.00");
  return header;
}

// Name, Value, Mode (4 bytes), the two flags (a byte each).
std::size_t MembersSpan(CArchive& ar, std::size_t at) {
  return orv::tdoc::SpanBytes(orv::tdoc::SpanText(ar, orv::tdoc::SpanText(ar, at)), 4 + 1 + 1);
}
}  // namespace

std::size_t CTdocPT95Variable::StoredSpan(CArchive& ar, std::size_t at) {
  return orv::tdoc::SpanEnd(ar, MembersSpan(ar, Header().SpanAt(ar, at)));
}

namespace {
// The header's size: the tag (prefix and class name) and "1.00", each in
// the one-byte length form.
constexpr std::size_t kHeaderBytes =
    1 + orv::tdoc::kHeaderTagPrefix.size() + std::char_traits<char>::length(kClassName) + 1 + 4;
// Past the texts: Mode (4), the two flags.
constexpr std::size_t kFixedBytes = 4 + 1 + 1;
}  // namespace

// The members as LoadFields reads them: checked whole first, then assigned
// when v is given. Unchecked (checked false, v given) only over bytes the
// checked walk has just passed in this same load (AssignRun).
template <bool checked>
inline const BYTE* CTdocPT95Variable::MembersIn(const BYTE* p, const BYTE* end,
                                                CTdocPT95Variable* v) {
  std::string_view name;
  std::string_view value;
  p = orv::tdoc::TextIn<checked>(p, end, name);
  if constexpr (checked) {
    if (p != nullptr) p = orv::tdoc::TextIn(p, end, value);
    if (p == nullptr || static_cast<std::size_t>(end - p) < kFixedBytes) return nullptr;
    if (v == nullptr) return p + kFixedBytes;
  } else {
    p = orv::tdoc::TextIn<false>(p, end, value);
  }
  v->m_Name.AssignBytes(name.data(), name.size());
  v->m_Value.AssignBytes(value.data(), value.size());
  orv::tdoc::DecodeValue(p, v->m_Mode);
  v->m_UseFlag = p[0];
  v->m_42Flag = p[1];
  return p + 2;
}

std::size_t CTdocPT95Variable::SpanRun(CArchive& ar, std::size_t at, std::size_t count) {
  return orv::tdoc::SpanRun<CTdocPT95Variable, kHeaderBytes>(
      ar, at, count, Header(),
      [](const BYTE* p, const BYTE* end, auto* v) { return MembersIn<true>(p, end, v); });
}

void CTdocPT95Variable::LoadRun(CArchive& ar, CTdocPT95Variable* variables, std::size_t count) {
  IMPDPUPT83_MANAGE_STATE();
  orv::tdoc::LoadRun<kHeaderBytes>(
      ar, variables, count, Header(),
      [](const BYTE* p, const BYTE* end, auto* v) { return MembersIn<true>(p, end, v); });
}

const BYTE* CTdocPT95Variable::AssignRun(const BYTE* p, const BYTE* end,
                                         CTdocPT95Variable* variables, std::size_t count) {
  IMPDPUPT83_MANAGE_STATE();
  return orv::tdoc::AssignRun(
      p, end, variables, count, Header(),
      [](const BYTE* q, const BYTE* last, auto* v) { return MembersIn<false>(q, last, v); });
}

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT95Variable)

CTdocPT95Variable& CTdocPT95Variable::operator=(const CTdocPT95Variable& src) {
  IMPDPUPT83_MANAGE_STATE();
  ORV_PT95_VARIABLE_FIELDS(ORV_TDOC_COPY)
  return *this;
}

void CTdocPT95Variable::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  ORV_PT95_VARIABLE_FIELDS(ORV_TDOC_INIT)
}

// Mode travels as a whole 32-bit value; the two flags as one byte each.
void CTdocPT95Variable::Serialize(CArchive& ar) {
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
      ar, *this, header, [&](CTdocPT95Variable& loaded, const CString&) { loaded.LoadFields(ar); },
      [](CArchive& a) { return orv::tdoc::SpanEnd(a, MembersSpan(a, 0)); });
}

void CTdocPT95Variable::LoadFields(CArchive& ar) {
  ar >> m_Name >> m_Value >> m_Mode;
  m_UseFlag = orv::tdoc::LoadFlagByte(ar);
  m_42Flag = orv::tdoc::LoadFlagByte(ar);
}
