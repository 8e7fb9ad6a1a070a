#include "TdocPT83TitrDataUnitInfo.h"

#include "TdocBlock.h"

ORV_TDOC_IMPLEMENT_BLOCK(CTdocPT83TitrDataUnitInfo, ORV_PT83_UNIT_INFO_FIELDS, "1.00")

int CTdocPT83TitrDataUnitInfo::operator==(const CTdocPT83TitrDataUnitInfo& other) const {
  IMPDPUPT83_MANAGE_STATE();
  return (m_Model.str() == other.m_Model.str() && m_Serial.str() == other.m_Serial.str() &&
          m_Version.str() == other.m_Version.str())
             ? 1
             : 0;
}

int CTdocPT83TitrDataUnitInfo::operator!=(const CTdocPT83TitrDataUnitInfo& other) const {
  return (*this == other) ? 0 : 1;
}
