#include "TdocEditInformation.h"

#include "ORVLIB10.h"

namespace {
constexpr const char* kClassName = "CTdocEditInformation";
// Day number of a date not yet set (29 December 1899); it stays valid.
constexpr double kUnsetDate = -1.0;
}  // namespace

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
    orv::tdoc::StoreHeader(ar, kClassName, "1.00");
    ar << m_CreateDate << m_CreateOprator << m_EditDate << m_EditOprator << m_EditCount;
    return;
  }
  orv::tdoc::LoadObject(ar, *this, kClassName, {"1.00"},
                        [&](CTdocEditInformation& loaded, const CString&) {
                          ar >> loaded.m_CreateDate >> loaded.m_CreateOprator >>
                              loaded.m_EditDate >> loaded.m_EditOprator >> loaded.m_EditCount;
                        });
}
