#include "TdocHV83DataListData.h"

#include "ImpDPUHV83.h"
#include "QVariant.h"

ORV_HV83_IMPLEMENT_BLOCK(CTdocHV83DataListData, ORV_KF_DATALIST_FIELDS)

CString CTdocHV83DataListData::GetFormattedTime() const {
  IMPDPUHV83_MANAGE_STATE();
  return CQVariant::DoubleToTimeStr(m_Time);
}

CString CTdocHV83DataListData::GetFormattedUnitMois() const {
  IMPDPUHV83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_UnitMois, 4, 0);
}

CString CTdocHV83DataListData::GetFormattedTotalMois() const {
  IMPDPUHV83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_TotalMois, 4, 0);
}

CString CTdocHV83DataListData::GetFormattedLevel() const {
  IMPDPUHV83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_Level, 0, 0);
}

CString CTdocHV83DataListData::GetFormattedTemp() const {
  IMPDPUHV83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_Temp, 0, 0);
}
