// The framework's list of recently used documents, kept in the application's
// profile (section "Recent File List", values "File1" ...), newest first.
#pragma once

#include <vector>

#include "OrvString.h"

class CDocWinApp;

class CRecentFileList {
 public:
  CRecentFileList(UINT start, LPCTSTR section, LPCTSTR entryFormat, int size);

  // The path moves to the front; the oldest falls off a full list. Paths
  // compare exactly (file names are case-sensitive here).
  void Add(LPCTSTR path);
  void Remove(int index);
  int GetSize() const { return m_size; }
  int GetCount() const { return static_cast<int>(m_names.size()); }
  CString operator[](int index) const;

  void ReadList(CDocWinApp& app);
  void WriteList(CDocWinApp& app);

 private:
  CString Entry(int index) const;

  UINT m_start;
  CString m_section;
  CString m_entryFormat;
  int m_size;
  std::vector<CString> m_names;
};
