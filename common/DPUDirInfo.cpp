#include "DPUDirInfo.h"

CDPUDirEntry::CDPUDirEntry(CDPUTextTable*, int) { Clear(); }

CDPUDirEntry::~CDPUDirEntry() = default;

void CDPUDirEntry::Clear() {
  m_FolderName.Empty();
  m_Date = 0.0;
  m_Title.Empty();
}

CDPUDirInfo::CDPUDirInfo(CDPUTextTable* text, int guard) : m_Entries(text, guard) { Clear(); }

CDPUDirInfo::~CDPUDirInfo() = default;

void CDPUDirInfo::Clear() {
  m_HeaderWord1 = 0;
  m_HeaderWord2 = 0;
  m_FolderCount = 0;
  m_Version = u"1.00  ";
  m_Entries.Clear();
}

CDPUDirEntry& CDPUDirInfo::GetEntry(short index) {
  return index >= 0 && index < kEntries ? m_Entries[static_cast<std::size_t>(index)] : m_Entries[0];
}

CDPUWString CDPUDirInfo::GetFolderName(short index) const {
  if (index < 0 || index >= kEntries) return CDPUWString();
  return m_Entries[static_cast<std::size_t>(index)].GetFolderName();
}
