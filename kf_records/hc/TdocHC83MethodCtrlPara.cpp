#include "TdocHC83MethodCtrlPara.h"

#include "ImpDPUHC83.h"
#include "QVariant.h"
#include "TdocHC83Common.h"

ORV_HC83_IMPLEMENT_BLOCK(CTdocHC83MethodCtrlPara, ORV_HC83_CTRL_FIELDS)

CString CTdocHC83MethodCtrlPara::GetStrElecMode() const {
  return CTdocHC83Common::ItoaMethodCtrlParaElecMode(m_ElecMode);
}

CString CTdocHC83MethodCtrlPara::GetStrStart() const {
  return CTdocHC83Common::ItoaMethodCtrlParaStart(m_Start);
}

CString CTdocHC83MethodCtrlPara::GetFormattedStable() const {
  IMPDPUHC83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_Stable, 1, 0);
}

CString CTdocHC83MethodCtrlPara::GetFormattedCtrlGain() const {
  IMPDPUHC83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_CtrlGain, 1, 0);
}

CString CTdocHC83MethodCtrlPara::GetFormattedEndLevel() const {
  IMPDPUHC83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_EndLevel, 0, 0);
}
