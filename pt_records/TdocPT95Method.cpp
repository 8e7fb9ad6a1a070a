#include "TdocPT95Method.h"

namespace {
constexpr const char* kClassName = "CTdocPT95Method";
}  // namespace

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
    orv::tdoc::StoreHeader(ar, kClassName, "1.00");
    orv::tdoc::StoreShort(ar, m_MethodNo);
    ar << m_MethodName;
    ORV_PT95_METHOD_BLOCKS(ORV_PT95_METHOD_SERIALIZE_BLOCK)
    return;
  }
  orv::tdoc::LoadObject(ar, *this, kClassName, {"1.00"},
                        [&](CTdocPT95Method& loaded, const CString&) { loaded.LoadFields(ar); });
}

void CTdocPT95Method::LoadFields(CArchive& ar) {
  m_MethodNo = orv::tdoc::LoadShort(ar);
  ar >> m_MethodName;
  ORV_PT95_METHOD_BLOCKS(ORV_PT95_METHOD_SERIALIZE_BLOCK)
}
