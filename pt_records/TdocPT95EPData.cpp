#include "TdocPT95EPData.h"

#include "QVariant.h"

ORV_TDOC_IMPLEMENT_BLOCK(CTdocPT95EPData, ORV_PT95_EPDATA_FIELDS, "1.00")
ORV_TDOC_IMPLEMENT_ELEMENTS_IN(IMPDPUPT83_MANAGE_STATE, CTdocPT95EPData, ORV_PT95_EPDATA_FIELDS, "1.00")

CString CTdocPT95EPData::GetFormattedVolume() const {
  IMPDPUPT83_MANAGE_STATE();
  return m_Enable == 1 ? m_Volume : CQVariant::NoNumericStr(4, 4);
}

CString CTdocPT95EPData::GetFormattedLevel(int) const {
  IMPDPUPT83_MANAGE_STATE();
  return m_Enable == 1 ? m_Level : CQVariant::NoNumericStr(5, 0);
}
