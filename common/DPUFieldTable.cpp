#include "DPUFieldTable.h"

CDPUFieldTable::CDPUFieldTable() : m_entries(1) {}

CDPUFieldTable::~CDPUFieldTable() = default;

void CDPUFieldTable::Add(unsigned short size, short kind, short level, short recordSet,
                         void* member) {
  m_entries.push_back(DPUFieldDesc{size, kind, level, recordSet, member});
}

void CDPUFieldTable::Add(short& member, short level, short recordSet) {
  Add(sizeof member, DPU_FIELD_RAW, level, recordSet, &member);
}

void CDPUFieldTable::Add(std::int32_t& member, short level, short recordSet) {
  Add(sizeof member, DPU_FIELD_RAW, level, recordSet, &member);
}

void CDPUFieldTable::Add(double& member, short level, short recordSet) {
  Add(sizeof member, DPU_FIELD_RAW, level, recordSet, &member);
}

void CDPUFieldTable::AddText(CDPUWString& member, int chars, short level, short recordSet) {
  Add(static_cast<unsigned short>(2 * chars), DPU_FIELD_UTF16, level, recordSet, &member);
}

const DPUFieldDesc& CDPUFieldTable::GetEntry(int index) const {
  return index > 0 && index < GetCount() ? m_entries[static_cast<std::size_t>(index)]
                                         : m_entries[0];
}
