#include "TdocPT83MethodPrintPara.h"

// Only a block of the version written now; an older one goes through the
// copy.
ORV_TDOC_IMPLEMENT_STORED_IN(CTdocPT83MethodPrintPara, ORV_PT83_PRINT_STORED_FIELDS, "2.00")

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
    StoredHeader().Store(ar);
    ORV_PT83_PRINT_STORED_FIELDS(ORV_TDOC_STORE)
    return;
  }
  if (orv::tdoc::LoadIn(ar, *this)) return;
  // A "1.00" block is read into a copy (its span is not this one).
  orv::tdoc::LoadObject(
      ar, *this, StoredHeader(), {"1.00", "2.00"},
      [&](auto& loaded, const CString& version) { loaded.LoadFields(ar, version); },
      [](CArchive& a) { return orv::tdoc::SpanEnd(a, MembersSpan(a, 0)); });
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
