#include "TdocEditInformation.h"

#include "ORVLIB10.h"

namespace {
constexpr const char* kClassName = "CTdocEditInformation";
// Day number of a date not yet set (29 December 1899); it stays valid.
constexpr double kUnsetDate = -1.0;

const orv::tdoc::ClassHeader& Header() {
  static const orv::tdoc::ClassHeader header(kClassName, "1.00");
  return header;
}

// The two dates (status and day number) with their operators, the count.
std::size_t MembersSpan(CArchive& ar, std::size_t at) {
  using orv::tdoc::SpanBytes;
  using orv::tdoc::SpanText;
  return SpanBytes(SpanText(ar, SpanBytes(SpanText(ar, SpanBytes(at, 12)), 12)), 4);
}
}  // namespace

std::size_t CTdocEditInformation::StoredSpan(CArchive& ar, std::size_t at) {
  return orv::tdoc::SpanIn<CTdocEditInformation>(ar, at);
}

const BYTE* CTdocEditInformation::StoredIn(const BYTE* p, const BYTE* end,
                                           CTdocEditInformation* element) {
  using Self = CTdocEditInformation;
  return orv::tdoc::HeaderThenChecked<ORV_TDOC_HEADER_BYTES(CTdocEditInformation, "1.00")>(
      Header(), p, end, element, [](const BYTE* p, const BYTE* end, auto e) {
        using orv::tdoc::PartIn;
        using orv::tdoc::ValueIn;
        p = ValueIn(p, end, PartIn(e, &Self::m_CreateDate));
        p = ValueIn(p, end, PartIn(e, &Self::m_CreateOprator));
        p = ValueIn(p, end, PartIn(e, &Self::m_EditDate));
        p = ValueIn(p, end, PartIn(e, &Self::m_EditOprator));
        return ValueIn(p, end, PartIn(e, &Self::m_EditCount));
      });
}

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocEditInformation)

CTdocEditInformation& CTdocEditInformation::operator=(const CTdocEditInformation& src) {
  ORVLIB10_MANAGE_STATE();
  m_CreateDate = src.m_CreateDate;
  m_CreateOprator = src.m_CreateOprator;
  m_EditDate = src.m_EditDate;
  m_EditOprator = src.m_EditOprator;
  m_EditCount = src.m_EditCount;
  return *this;
}

void CTdocEditInformation::InitParameter() {
  ORVLIB10_MANAGE_STATE();
  m_CreateDate = COleDateTime(kUnsetDate);
  m_CreateOprator.Empty();
  m_EditDate = COleDateTime(kUnsetDate);
  m_EditOprator.Empty();
  m_EditCount = -1;
}

void CTdocEditInformation::Serialize(CArchive& ar) {
  ORVLIB10_MANAGE_STATE();
  if (ar.IsStoring()) {
    Header().Store(ar);
    ar << m_CreateDate << m_CreateOprator << m_EditDate << m_EditOprator << m_EditCount;
    return;
  }
  if (orv::tdoc::LoadIn(ar, *this)) return;
  orv::tdoc::LoadObject(
      ar, *this, Header(),
      [&](CTdocEditInformation& loaded, const CString&) {
        ar >> loaded.m_CreateDate >> loaded.m_CreateOprator >> loaded.m_EditDate >>
            loaded.m_EditOprator >> loaded.m_EditCount;
      },
      [](CArchive& a) { return orv::tdoc::SpanEnd(a, MembersSpan(a, 0)); });
}
