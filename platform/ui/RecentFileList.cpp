#include "RecentFileList.h"

#include <algorithm>

#include "DocWinApp.h"

CRecentFileList::CRecentFileList(UINT start, LPCTSTR section, LPCTSTR entryFormat, int size)
    : m_start(start), m_section(section), m_entryFormat(entryFormat), m_size(std::max(size, 0)) {}

void CRecentFileList::Add(LPCTSTR path) {
  if (!path || !*path || m_size == 0) return;
  const CString name(path);
  m_names.erase(std::remove(m_names.begin(), m_names.end(), name), m_names.end());
  m_names.insert(m_names.begin(), name);
  if (static_cast<int>(m_names.size()) > m_size) m_names.resize(static_cast<size_t>(m_size));
}

void CRecentFileList::Remove(int index) {
  if (index >= 0 && index < GetCount()) m_names.erase(m_names.begin() + index);
}

CString CRecentFileList::operator[](int index) const {
  return index >= 0 && index < GetCount() ? m_names[static_cast<size_t>(index)] : CString();
}

CString CRecentFileList::Entry(int index) const {
  CString entry;
  entry.Format(m_entryFormat, index + 1);
  return entry;
}

void CRecentFileList::ReadList(CDocWinApp& app) {
  m_names.clear();
  for (int i = 0; i < m_size; ++i) {
    const CString name = app.GetProfileString(m_section, Entry(i), "");
    if (!name.IsEmpty()) m_names.push_back(name);
  }
}

void CRecentFileList::WriteList(CDocWinApp& app) {
  for (int i = 0; i < m_size; ++i) {
    // Empty places are written empty, so an entry that fell off is gone.
    app.WriteProfileString(m_section, Entry(i), i < GetCount() ? m_names[static_cast<size_t>(i)].GetString() : "");
  }
}
