#include "TdocPT83MethodBefoPara.h"


namespace {
constexpr const char* kClassName = "CTdocPT83MethodBefoPara";
}  // namespace

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT83MethodBefoPara)

CTdocPT83MethodBefoPara& CTdocPT83MethodBefoPara::operator=(const CTdocPT83MethodBefoPara& src) {
  IMPDPUPT83_MANAGE_STATE();
  m_Count = src.m_Count;
  for (int i = 0; i < kStepCount; ++i) m_BefoParaOne[i] = src.m_BefoParaOne[i];
  return *this;
}

void CTdocPT83MethodBefoPara::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  m_Count = 0;
  for (CTdocPT83MethodBefoParaOne& step : m_BefoParaOne) step.InitParameter();
}

CString CTdocPT83MethodBefoPara::GetStrBefoParaOneDoseMode(short index) const {
  return orv::tdoc::ElementAt(m_BefoParaOne, index).GetStrDoseMode();
}

CString CTdocPT83MethodBefoPara::GetFormattedBefoParaOneBuretteNo(short index) const {
  return orv::tdoc::ElementAt(m_BefoParaOne, index).GetFormattedBuretteNo();
}

// All ten steps are written whatever Count holds, each with its own header.
void CTdocPT83MethodBefoPara::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  if (ar.IsStoring()) {
    orv::tdoc::StoreHeader(ar, kClassName, "1.00");
    orv::tdoc::StoreShort(ar, m_Count);
    for (CTdocPT83MethodBefoParaOne& step : m_BefoParaOne) step.Serialize(ar);
    return;
  }
  orv::tdoc::LoadObject(ar, *this, kClassName, {"1.00"},
                        [&](CTdocPT83MethodBefoPara& loaded, const CString&) {
                          loaded.m_Count = orv::tdoc::LoadShort(ar);
                          for (CTdocPT83MethodBefoParaOne& step : loaded.m_BefoParaOne)
                            step.Serialize(ar);
                        });
}
