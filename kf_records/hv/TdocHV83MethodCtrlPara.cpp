#include "TdocHV83MethodCtrlPara.h"

#include "ImpDPUHV83.h"
#include "QVariant.h"
#include "TdocHV83Common.h"

ORV_HV83_IMPLEMENT_BLOCK(CTdocHV83MethodCtrlPara, ORV_HV83_CTRL_FIELDS)

CString CTdocHV83MethodCtrlPara::GetFormattedFinalVolume() const {
  IMPDPUHV83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_FinalVolume, 2, 0);
}

CString CTdocHV83MethodCtrlPara::GetFormattedEndLevel() const {
  IMPDPUHV83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_EndLevel, 0, 0);
}

CString CTdocHV83MethodCtrlPara::GetStrDriftTitr() const {
  return CTdocHV83Common::ItoaMethodCtrlParaDriftTitr(m_DriftTitr);
}

CString CTdocHV83MethodCtrlPara::GetStrStart() const {
  return CTdocHV83Common::ItoaMethodCtrlParaStart(m_Start);
}
