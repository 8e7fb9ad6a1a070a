#include "TdocPT83MethodCtrlPara.h"

#include "QVariant.h"
#include "TdocPT83Common.h"

// Only a block of the version written now; an older one goes through the
// copy.
ORV_TDOC_IMPLEMENT_STORED_IN(CTdocPT83MethodCtrlPara, ORV_PT83_CTRL_FIELDS, "1.10")

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT83MethodCtrlPara)

CTdocPT83MethodCtrlPara& CTdocPT83MethodCtrlPara::operator=(const CTdocPT83MethodCtrlPara& src) {
  IMPDPUPT83_MANAGE_STATE();
  ORV_PT83_CTRL_FIELDS(ORV_TDOC_COPY)
  return *this;
}

void CTdocPT83MethodCtrlPara::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  ORV_PT83_CTRL_FIELDS(ORV_TDOC_INIT)
}

#define ORV_PT83_CTRL_DEFINE_STR(name, itoa) \
  CString CTdocPT83MethodCtrlPara::GetStr##name() const { return CTdocPT83Common::itoa(m_##name); }
ORV_PT83_CTRL_CODE_TEXTS(ORV_PT83_CTRL_DEFINE_STR)
#undef ORV_PT83_CTRL_DEFINE_STR

#define ORV_PT83_CTRL_DEFINE_STR(name)                                \
  CString CTdocPT83MethodCtrlPara::GetStr##name() const {             \
    return CTdocPT83Common::ItoaMethodCtrlParaUnitVol(m_##name);      \
  }
ORV_PT83_CTRL_UNITVOL_TEXTS(ORV_PT83_CTRL_DEFINE_STR)
#undef ORV_PT83_CTRL_DEFINE_STR

#define ORV_PT83_CTRL_DEFINE_FORMATTED(name, decimals)       \
  CString CTdocPT83MethodCtrlPara::GetFormatted##name() const { \
    IMPDPUPT83_MANAGE_STATE();                                \
    return CQVariant::DoubleToStr(m_##name, (decimals), 0);   \
  }
ORV_PT83_CTRL_FORMATTED(ORV_PT83_CTRL_DEFINE_FORMATTED)
#undef ORV_PT83_CTRL_DEFINE_FORMATTED

void CTdocPT83MethodCtrlPara::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  if (ar.IsStoring()) {
    StoredHeader().Store(ar);
    ORV_PT83_CTRL_FIELDS(ORV_TDOC_STORE)
    return;
  }
  if (orv::tdoc::LoadIn(ar, *this)) return;
  // A "1.00" block is read into a copy (its span is not this one).
  orv::tdoc::LoadObject(
      ar, *this, StoredHeader(), {"1.00", "1.10"},
      [&](auto& loaded, const CString& version) { loaded.LoadFields(ar, version); },
      [](CArchive& a) { return orv::tdoc::SpanEnd(a, MembersSpan(a, 0)); });
}

void CTdocPT83MethodCtrlPara::LoadFields(CArchive& ar, const CString& version) {
  ORV_PT83_CTRL_FIELDS_100(ORV_TDOC_LOAD)
  if (version == "1.10") {
    ORV_PT83_CTRL_FIELDS_110(ORV_TDOC_LOAD)
  } else {
    // A "1.00" block predates these fields: they take their defaults whatever
    // the object held before.
    ORV_PT83_CTRL_FIELDS_110(ORV_TDOC_INIT)
  }
}
