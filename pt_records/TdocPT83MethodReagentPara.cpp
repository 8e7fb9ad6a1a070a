#include "TdocPT83MethodReagentPara.h"

namespace {
constexpr const char* kClassName = "CTdocPT83MethodReagentPara";
}  // namespace

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT83MethodReagentPara)

CTdocPT83MethodReagentPara& CTdocPT83MethodReagentPara::operator=(
    const CTdocPT83MethodReagentPara& src) {
  IMPDPUPT83_MANAGE_STATE();
  ORV_TDOC_ARRAY_COPY(short, ReagentNo, kReagentCount)
  return *this;
}

void CTdocPT83MethodReagentPara::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  for (short& number : m_ReagentNo) number = 0;
}

void CTdocPT83MethodReagentPara::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  if (ar.IsStoring()) {
    orv::tdoc::StoreHeader(ar, kClassName, "1.00");
    orv::tdoc::StoreArray(ar, m_ReagentNo);
    return;
  }
  orv::tdoc::LoadObject(ar, *this, kClassName, {"1.00"}, [&](auto& loaded, const CString&) {
    orv::tdoc::LoadArray(ar, loaded.m_ReagentNo);
  });
}
