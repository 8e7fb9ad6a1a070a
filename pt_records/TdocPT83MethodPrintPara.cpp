#include "TdocPT83MethodPrintPara.h"

namespace {
constexpr const char* kClassName = "CTdocPT83MethodPrintPara";
}  // namespace

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT83MethodPrintPara)

CTdocPT83MethodPrintPara& CTdocPT83MethodPrintPara::operator=(const CTdocPT83MethodPrintPara& src) {
  IMPDPUPT83_MANAGE_STATE();
  ORV_PT83_PRINT_FIELDS(ORV_TDOC_COPY)
  return *this;
}

void CTdocPT83MethodPrintPara::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  ORV_PT83_PRINT_FIELDS(ORV_TDOC_INIT)
}

void CTdocPT83MethodPrintPara::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  if (ar.IsStoring()) {
    orv::tdoc::StoreHeader(ar, kClassName, "2.00");
    ORV_PT83_PRINT_HEAD_FIELDS(ORV_TDOC_STORE)
    ORV_PT83_PRINT_TAIL_FIELDS(ORV_TDOC_STORE)
    ORV_PT83_PRINT_ADDED_FIELDS(ORV_TDOC_STORE)
    return;
  }
  orv::tdoc::LoadObject(ar, *this, kClassName, {"1.00", "2.00"},
                        [&](auto& loaded, const CString& version) {
                          loaded.LoadFields(ar, version);
                        });
}

void CTdocPT83MethodPrintPara::LoadFields(CArchive& ar, const CString& version) {
  ORV_PT83_PRINT_HEAD_FIELDS(ORV_TDOC_LOAD)
  ORV_PT83_PRINT_TAIL_FIELDS(ORV_TDOC_LOAD)
  if (version == "2.00") {
    ORV_PT83_PRINT_ADDED_FIELDS(ORV_TDOC_LOAD)
  } else {
    ORV_PT83_PRINT_ADDED_FIELDS(ORV_TDOC_INIT)
  }
}
