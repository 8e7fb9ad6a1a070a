#include "TdocPT83MethodTitrPara.h"

#include "QVariant.h"
#include "TdocBlock.h"
#include "TdocPT83Common.h"

ORV_TDOC_IMPLEMENT_BLOCK(CTdocPT83MethodTitrPara, ORV_PT83_TITR_FIELDS, "1.00")

CString CTdocPT83MethodTitrPara::GetStrPhPola() const {
  return CTdocPT83Common::ItoaMethodTitrParaPhPola(m_PhPola);
}

CString CTdocPT83MethodTitrPara::GetStrDirection() const {
  return CTdocPT83Common::ItoaMethodTitrParaDirection(m_Direction);
}

CString CTdocPT83MethodTitrPara::GetStrDoseMode() const {
  return CTdocPT83Common::ItoaMethodTitrParaDoseMode(m_DoseMode);
}

CString CTdocPT83MethodTitrPara::GetFormattedBuretteNo() const {
  IMPDPUPT83_MANAGE_STATE();
  CString text;
  text.Format("No.%d", m_BuretteNo);
  return text;
}

CString CTdocPT83MethodTitrPara::GetFormattedMaxVolume() const {
  IMPDPUPT83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_MaxVolume, 4, 0);
}
