#include "DPUFileInfo.h"

CDPUFileEntry::CDPUFileEntry(CDPUTextTable*, int) { Clear(); }

CDPUFileEntry::~CDPUFileEntry() = default;

void CDPUFileEntry::Clear() {
  m_Word1 = 0;
  m_Word2 = 1;
  m_ShortText.Empty();
  m_Date = 0.0;
  m_Word3 = 1;
  m_Word4 = 1;
  m_LongText.Empty();
  m_LongText2.Empty();
}

CDPUFileInfo::CDPUFileInfo(CDPUTextTable* text, int guard, short entries) {
  m_Entries.reserve(static_cast<std::size_t>(entries > 0 ? entries : 1));
  for (short i = 0; i < entries || i == 0; ++i)
    m_Entries.push_back(std::make_unique<CDPUFileEntry>(text, guard));
  Clear();
}

CDPUFileInfo::~CDPUFileInfo() = default;

void CDPUFileInfo::Clear() {
  m_FileCount = 0;
  m_Version = u"1.00  ";
  for (auto& entry : m_Entries) entry->Clear();
}

const CDPUFileEntry& CDPUFileInfo::GetEntry(short index) const {
  return index >= 0 && index < GetEntryCount() ? *m_Entries[static_cast<std::size_t>(index)]
                                               : *m_Entries[0];
}

CDPUFileEntry& CDPUFileInfo::GetEntry(short index) {
  return index >= 0 && index < GetEntryCount() ? *m_Entries[static_cast<std::size_t>(index)]
                                               : *m_Entries[0];
}
