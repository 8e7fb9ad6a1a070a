#include "TdocPT95DataListData.h"

#include "QVariant.h"

ORV_TDOC_IMPLEMENT_BLOCK(CTdocPT95DataListData, ORV_PT95_DATALIST_FIELDS, "1.00")
ORV_TDOC_IMPLEMENT_ELEMENTS_IN(IMPDPUPT83_MANAGE_STATE, CTdocPT95DataListData, ORV_PT95_DATALIST_FIELDS, "1.00")

CString CTdocPT95DataListData::GetFormattedVolume() const {
  IMPDPUPT83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_Volume, 4, 0);
}

CString CTdocPT95DataListData::GetFormattedLevel(int decimals) const {
  IMPDPUPT83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_Level, decimals, 0);
}

CString CTdocPT95DataListData::GetFormattedDiff() const {
  IMPDPUPT83_MANAGE_STATE();
  return CQVariant::ExponentialDigit3to2(m_Diff);
}

CString CTdocPT95DataListData::GetFormattedTime() const {
  IMPDPUPT83_MANAGE_STATE();
  return CQVariant::DoubleToTimeStr(static_cast<double>(m_Time));
}

CString CTdocPT95DataListData::GetFormattedStatus() const {
  IMPDPUPT83_MANAGE_STATE();
  return CQVariant::IntToStr(m_Status);
}
