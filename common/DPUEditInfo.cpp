#include "DPUEditInfo.h"

ORV_DPU_IMPLEMENT_RECORD(CDPUEditInfo, ORV_DPU_EDIT_INFO_FIELDS)

CDPUWString CDPUEditInfo::GetLastOperator() const {
  return m_EditCount != 0 ? m_EditOprator : m_CreateOprator;
}
