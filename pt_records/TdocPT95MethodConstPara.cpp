#include "TdocPT95MethodConstPara.h"

namespace {
constexpr const char* kClassName = "CTdocPT95MethodConstPara";
}  // namespace

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT95MethodConstPara)

CTdocPT95MethodConstPara& CTdocPT95MethodConstPara::operator=(const CTdocPT95MethodConstPara& src) {
  IMPDPUPT83_MANAGE_STATE();
  ORV_PT95_CONST_ARRAYS(ORV_TDOC_ARRAY_COPY)
  ORV_PT95_CONST_FIELDS(ORV_TDOC_COPY)
  return *this;
}

void CTdocPT95MethodConstPara::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  for (int i = 0; i < kCoeffCount; ++i) {
    m_ConcCoeff[i] = "1.00000";
    m_UnitCoeff[i] = "1.00000";
  }
  ORV_PT95_CONST_FIELDS(ORV_TDOC_INIT)
}

void CTdocPT95MethodConstPara::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  if (ar.IsStoring()) {
    orv::tdoc::StoreHeader(ar, kClassName, "1.00");
    for (int i = 0; i < kCoeffCount; ++i) {
      ORV_PT95_CONST_ARRAYS(ORV_TDOC_STORE_ELEMENT)
    }
    ORV_PT95_CONST_FIELDS(ORV_TDOC_STORE)
    return;
  }
  orv::tdoc::LoadObject(ar, *this, kClassName, {"1.00"},
                        [&](auto& loaded, const CString&) { loaded.LoadFields(ar); });
}

void CTdocPT95MethodConstPara::LoadFields(CArchive& ar) {
  for (int i = 0; i < kCoeffCount; ++i) {
    ORV_PT95_CONST_ARRAYS(ORV_TDOC_LOAD_ELEMENT)
  }
  ORV_PT95_CONST_FIELDS(ORV_TDOC_LOAD)
}
