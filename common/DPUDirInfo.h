// The folder listing of a control unit's memory card (its DIRINFO file): up
// to 100 measurement folders with their dates and titles.
#pragma once

#include "DPUFieldTable.h"
#include "DPUWString.h"

class CDPUTextTable;

class CDPUDirEntry {
 public:
  explicit CDPUDirEntry(CDPUTextTable* text = nullptr, int guard = 0);
  virtual ~CDPUDirEntry();
  CDPUDirEntry(const CDPUDirEntry&) = delete;
  CDPUDirEntry& operator=(const CDPUDirEntry&) = delete;

  // Texts empty, date 0.0 (2001-01-01 00:00:00).
  void Clear();
  CDPUWString GetFolderName() const { return m_FolderName; }
  CDPUWString GetTitle() const { return m_Title; }
  double GetDate() const { return m_Date; }

  CDPUWString m_FolderName;  // the folder's name under MEASDATA
  double m_Date;             // seconds since 2001-01-01 00:00:00
  CDPUWString m_Title;
};

class CDPUDirInfo {
 public:
  static constexpr int kEntries = 100;

  explicit CDPUDirInfo(CDPUTextTable* text = nullptr, int guard = 0);
  virtual ~CDPUDirInfo();
  CDPUDirInfo(const CDPUDirInfo&) = delete;
  CDPUDirInfo& operator=(const CDPUDirInfo&) = delete;

  // Header words and count 0, version text "1.00" and two blanks, every
  // entry cleared.
  void Clear();

  short GetHeaderWord1() const { return m_HeaderWord1; }
  short GetHeaderWord2() const { return m_HeaderWord2; }
  // Folders in use, 0 to kEntries.
  short GetFolderCount() const { return m_FolderCount; }
  CDPUWString GetVersion() const { return m_Version; }
  // Entry index; entry 0 for an index outside 0 to kEntries - 1.
  CDPUDirEntry& GetEntry(short index);
  const CDPUDirEntry& GetEntry(short index) const { return m_Entries.At(index); }
  // The folder name of entry index; empty for an index outside the listing.
  CDPUWString GetFolderName(short index) const;

  short m_HeaderWord1;
  short m_HeaderWord2;
  short m_FolderCount;
  CDPUWString m_Version;

 private:
  CDPURecordArray<CDPUDirEntry, kEntries> m_Entries;
};
