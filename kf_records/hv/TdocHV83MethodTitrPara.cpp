#include "TdocHV83MethodTitrPara.h"

#include "ImpDPUHV83.h"
#include "QVariant.h"

ORV_HV83_IMPLEMENT_BLOCK(CTdocHV83MethodTitrPara, ORV_HV83_TITR_FIELDS)

CString CTdocHV83MethodTitrPara::GetFormattedMaxVolume(short decimals, short mode) const {
  IMPDPUHV83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_MaxVolume, decimals, mode);
}

CString CTdocHV83MethodTitrPara::GetFormattedDoseVolume() const {
  IMPDPUHV83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_DoseVolume, 2, 0);
}

int CTdocHV83MethodTitrPara::IsDoseEnable() const { return m_DoseMode != 0 ? 1 : 0; }

int CTdocHV83MethodTitrPara::IsUsedDRU1() const {
  return (m_TitrBuretNo == 1 || (IsDoseEnable() && m_DoseBuretNo == 1)) ? 1 : 0;
}

int CTdocHV83MethodTitrPara::IsUsedDRU2() const {
  return (m_TitrBuretNo == 2 || (IsDoseEnable() && m_DoseBuretNo == 2)) ? 1 : 0;
}
