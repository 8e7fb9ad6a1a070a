#include "TdocPT83MethodPrintPara.h"

namespace {
constexpr const char* kClassName = "CTdocPT83MethodPrintPara";

const orv::tdoc::ClassHeader& Header() {
  static const orv::tdoc::ClassHeader header(kClassName, "2.00");
  return header;
}

// The members as the load reads them (the version written now).
std::size_t MembersSpan(CArchive& spanned, std::size_t at) {
  ORV_PT83_PRINT_HEAD_FIELDS(ORV_TDOC_SPAN)
  ORV_PT83_PRINT_TAIL_FIELDS(ORV_TDOC_SPAN)
  ORV_PT83_PRINT_ADDED_FIELDS(ORV_TDOC_SPAN)
  return at;
}
}  // namespace

std::size_t CTdocPT83MethodPrintPara::StoredSpan(CArchive& ar, std::size_t at) {
  return orv::tdoc::SpanIn<CTdocPT83MethodPrintPara>(ar, at);
}

// Only a block of the version written now, in its stored order; a "1.00"
// one goes through the copy. Every member checked whole before any is
// assigned.
const BYTE* CTdocPT83MethodPrintPara::StoredIn(const BYTE* p, const BYTE* end, CTdocPT83MethodPrintPara* element) {
  using Self = CTdocPT83MethodPrintPara;
  return orv::tdoc::HeaderThen<ORV_TDOC_HEADER_BYTES(CTdocPT83MethodPrintPara, "2.00")>(
      Header(), p, end, element, [](const BYTE* p, const BYTE* end, Self* e) -> const BYTE* {
        const BYTE* q = p;
        ORV_PT83_PRINT_HEAD_FIELDS(ORV_TDOC_MEMBER_IN)
        ORV_PT83_PRINT_TAIL_FIELDS(ORV_TDOC_MEMBER_IN)
        ORV_PT83_PRINT_ADDED_FIELDS(ORV_TDOC_MEMBER_IN)
        if (p == nullptr || e == nullptr) return p;
        ORV_PT83_PRINT_HEAD_FIELDS(ORV_TDOC_ASSIGN_IN)
        ORV_PT83_PRINT_TAIL_FIELDS(ORV_TDOC_ASSIGN_IN)
        ORV_PT83_PRINT_ADDED_FIELDS(ORV_TDOC_ASSIGN_IN)
        return q;
      });
}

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
    Header().Store(ar);
    ORV_PT83_PRINT_HEAD_FIELDS(ORV_TDOC_STORE)
    ORV_PT83_PRINT_TAIL_FIELDS(ORV_TDOC_STORE)
    ORV_PT83_PRINT_ADDED_FIELDS(ORV_TDOC_STORE)
    return;
  }
  if (orv::tdoc::LoadIn(ar, *this)) return;
  // A "1.00" block is read into a copy (its span is not this one).
  orv::tdoc::LoadObject(
      ar, *this, Header(), {"1.00", "2.00"},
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
