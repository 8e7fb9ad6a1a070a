#include "TdocPT83EPData.h"

#include "QVariant.h"
#include "TdocBlock.h"
#include "TdocPT83Common.h"

ORV_TDOC_IMPLEMENT_BLOCK(CTdocPT83EPData, ORV_PT83_EPDATA_FIELDS, "1.00")
ORV_TDOC_IMPLEMENT_ELEMENTS_IN(IMPDPUPT83_MANAGE_STATE, CTdocPT83EPData, ORV_PT83_EPDATA_FIELDS, "1.00")

CString CTdocPT83EPData::GetFormattedVolume() const {
  IMPDPUPT83_MANAGE_STATE();
  if (m_Enable != 1) return CQVariant::NoNumericStr(4, 4);
  return CQVariant::DoubleToStr(m_Volume, 4, 0);
}

CString CTdocPT83EPData::GetFormattedLevel(int detectMode) const {
  IMPDPUPT83_MANAGE_STATE();
  if (m_Enable != 1) return CQVariant::NoNumericStr(5, 0);
  const int decimals = CTdocPT83Common::GetDecimalFromDetectMode(static_cast<short>(detectMode));
  return CQVariant::DoubleToStr(m_Level, decimals, 0);
}
