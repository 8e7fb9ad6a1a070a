#include "TdocHV83Method.h"

#include "ImpDPUHV83.h"

namespace {
constexpr const char* kClassName = "CTdocHV83Method";
}  // namespace

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocHV83Method)

#define ORV_HV83_METHOD_COPY_BLOCK(Class, name) m_##name = src.m_##name;
#define ORV_HV83_METHOD_INIT_BLOCK(Class, name) m_##name.InitParameter();

CTdocHV83Method& CTdocHV83Method::operator=(const CTdocHV83Method& src) {
  IMPDPUHV83_MANAGE_STATE();
  m_MethodName = src.m_MethodName;
  ORV_HV83_METHOD_BLOCKS(ORV_HV83_METHOD_COPY_BLOCK)
  m_EditInfo = src.m_EditInfo;
  return *this;
}

void CTdocHV83Method::InitParameter() {
  IMPDPUHV83_MANAGE_STATE();
  m_MethodName.Empty();
  ORV_HV83_METHOD_BLOCKS(ORV_HV83_METHOD_INIT_BLOCK)
  m_EditInfo.InitParameter();
}

// Version "2.00" added the constant block, written last, after the edit
// information. Each block carries its own header and version and judges
// them itself: one it does not read keeps its values and the next reads on.
void CTdocHV83Method::Serialize(CArchive& ar) {
  IMPDPUHV83_MANAGE_STATE();
  if (ar.IsStoring()) {
    orv::tdoc::StoreHeader(ar, kClassName, "2.00");
    ar << m_MethodName;
    SerializeBlocks(ar);
    m_ConstPara.Serialize(ar);
    return;
  }
  orv::tdoc::LoadObject(
      ar, *this, kClassName, {"1.00", "2.00"},
      [&](CTdocHV83Method& loaded, const CString& version) { loaded.LoadFields(ar, version); });
}

// A "1.00" method has no constants: they are the defaults.
void CTdocHV83Method::LoadFields(CArchive& ar, const CString& version) {
  ar >> m_MethodName;
  SerializeBlocks(ar);
  m_ConstPara.InitParameter();
  if (version == "2.00") m_ConstPara.Serialize(ar);
}

void CTdocHV83Method::SerializeBlocks(CArchive& ar) {
  m_TitrPara.Serialize(ar);
  m_CtrlPara.Serialize(ar);
  m_CalcPara.Serialize(ar);
  m_PrintPara.Serialize(ar);
  m_ReagentPara.Serialize(ar);
  m_OptionPara.Serialize(ar);
  m_RepeatPara.Serialize(ar);
  m_ServicePara.Serialize(ar);
  m_MakerPara.Serialize(ar);
  m_EditInfo.Serialize(ar);
}
