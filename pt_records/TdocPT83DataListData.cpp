#include "TdocPT83DataListData.h"

#include "QVariant.h"
#include "TdocBlock.h"

ORV_TDOC_IMPLEMENT_BLOCK(CTdocPT83DataListData, ORV_PT83_DATALIST_FIELDS, "1.00")
ORV_TDOC_IMPLEMENT_ELEMENTS_IN(IMPDPUPT83_MANAGE_STATE, CTdocPT83DataListData, ORV_PT83_DATALIST_FIELDS, "1.00")

CString CTdocPT83DataListData::GetFormattedVolume() const {
  IMPDPUPT83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_Volume, 4, 0);
}

CString CTdocPT83DataListData::GetFormattedLevel(int n) const {
  IMPDPUPT83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_Level, n, 0);
}

CString CTdocPT83DataListData::GetFormattedDiff() const {
  IMPDPUPT83_MANAGE_STATE();
  return CQVariant::ExponentialDigit3to2(m_Diff);
}

CString CTdocPT83DataListData::GetFormattedDegVal() const {
  IMPDPUPT83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_DegVal, 1, 0);
}

CString CTdocPT83DataListData::GetFormattedTime() const {
  IMPDPUPT83_MANAGE_STATE();
  return CQVariant::DoubleToTimeStr(m_Time);
}

CString CTdocPT83DataListData::GetFormattedSubVal(int n) const {
  IMPDPUPT83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_SubVal, n, 0);
}

CString CTdocPT83DataListData::GetFormattedStatus() const {
  IMPDPUPT83_MANAGE_STATE();
  CString text;
  text.Format("%d", static_cast<int>(m_Status));
  return text;
}
