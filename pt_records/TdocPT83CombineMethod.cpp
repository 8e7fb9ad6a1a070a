#include "TdocPT83CombineMethod.h"

namespace {
constexpr const char* kClassName = "CTdocPT83CombineMethod";
}  // namespace

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT83CombineMethod)

#define ORV_PT83_COMBINE_INIT(type, name, count) \
  for (short& value : m_##name) value = -1;

CTdocPT83CombineMethod& CTdocPT83CombineMethod::operator=(const CTdocPT83CombineMethod& src) {
  IMPDPUPT83_MANAGE_STATE();
  m_MethodName = src.m_MethodName;
  m_ConnectCount = src.m_ConnectCount;
  ORV_PT83_COMBINE_ARRAYS(ORV_TDOC_ARRAY_COPY)
  return *this;
}

void CTdocPT83CombineMethod::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  m_MethodName.Empty();
  m_ConnectCount = -1;
  ORV_PT83_COMBINE_ARRAYS(ORV_PT83_COMBINE_INIT)
}

// The six values of a connection stand together, connection after connection.
void CTdocPT83CombineMethod::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  if (ar.IsStoring()) {
    orv::tdoc::StoreHeader(ar, kClassName, "1.00");
    ar << m_MethodName;
    orv::tdoc::StoreValue(ar, m_ConnectCount);
    for (int i = 0; i < kConnectCount; ++i) {
      ORV_PT83_COMBINE_ARRAYS(ORV_TDOC_STORE_ELEMENT)
    }
    return;
  }
  orv::tdoc::LoadObject(ar, *this, kClassName, {"1.00"},
                        [&](auto& loaded, const CString&) { loaded.LoadFields(ar); });
}

void CTdocPT83CombineMethod::LoadFields(CArchive& ar) {
  ar >> m_MethodName;
  orv::tdoc::LoadValue(ar, m_ConnectCount);
  for (int i = 0; i < kConnectCount; ++i) {
    ORV_PT83_COMBINE_ARRAYS(ORV_TDOC_LOAD_ELEMENT)
  }
}
