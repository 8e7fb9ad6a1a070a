#include "TdocPT95Variable.h"

namespace {
constexpr const char* kClassName = "CTdocPT95Variable";
}  // namespace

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
  static const orv::tdoc::ClassHeader header(kClassName, "1.00");
  if (ar.IsStoring()) {
    header.Store(ar);
    ar << m_Name << m_Value << m_Mode;
    orv::tdoc::StoreFlagByte(ar, m_UseFlag);
    orv::tdoc::StoreFlagByte(ar, m_42Flag);
    return;
  }
  orv::tdoc::LoadObject(ar, *this, header,
                        [&](CTdocPT95Variable& loaded, const CString&) { loaded.LoadFields(ar); });
}

void CTdocPT95Variable::LoadFields(CArchive& ar) {
  ar >> m_Name >> m_Value >> m_Mode;
  m_UseFlag = orv::tdoc::LoadFlagByte(ar);
  m_42Flag = orv::tdoc::LoadFlagByte(ar);
}
