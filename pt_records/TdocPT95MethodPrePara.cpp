#include "TdocPT95MethodPrePara.h"

namespace {
constexpr const char* kClassName = "CTdocPT95MethodPrePara";
}  // namespace

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT95MethodPrePara)

CTdocPT95MethodPrePara& CTdocPT95MethodPrePara::operator=(const CTdocPT95MethodPrePara& src) {
  IMPDPUPT83_MANAGE_STATE();
  for (int i = 0; i < kStepCount; ++i) m_PreParaOne[i] = src.m_PreParaOne[i];
  return *this;
}

void CTdocPT95MethodPrePara::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  for (CTdocPT95MethodPreParaOne& step : m_PreParaOne) step.InitParameter();
}

// The five steps follow the header, each with its own header.
void CTdocPT95MethodPrePara::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  if (ar.IsStoring()) {
    orv::tdoc::StoreHeader(ar, kClassName, "1.00");
    for (CTdocPT95MethodPreParaOne& step : m_PreParaOne) step.Serialize(ar);
    return;
  }
  orv::tdoc::LoadObject(ar, *this, kClassName, {"1.00"},
                        [&](CTdocPT95MethodPrePara& loaded, const CString&) {
                          for (CTdocPT95MethodPreParaOne& step : loaded.m_PreParaOne)
                            step.Serialize(ar);
                        });
}
