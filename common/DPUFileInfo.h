// The result listing of one measurement folder of a control unit's memory
// card (its FILEINFO file): the number of result files and their entries.
// The PT-83 card lists 100 entries of 80 bytes, the KF cards 300 entries of
// 120 bytes (one more text); the importers use the count alone.
#pragma once

#include <memory>
#include <vector>

#include "DPUWString.h"

class CDPUTextTable;

// One entry of a folder's result listing.
class CDPUFileEntry {
 public:
  explicit CDPUFileEntry(CDPUTextTable* text = nullptr, int guard = 0);
  virtual ~CDPUFileEntry();
  CDPUFileEntry(const CDPUFileEntry&) = delete;
  CDPUFileEntry& operator=(const CDPUFileEntry&) = delete;

  // Word 1 0, words 2 to 4 1, texts empty, date 0.0.
  void Clear();

  short m_Word1;
  short m_Word2;
  CDPUWString m_ShortText;  // 12 characters on the card
  double m_Date;            // seconds since 2001-01-01 00:00:00
  short m_Word3;
  short m_Word4;
  CDPUWString m_LongText;   // 20 characters on the card
  CDPUWString m_LongText2;  // 20 characters; KF cards only
};

class CDPUFileInfo {
 public:
  // Entries of the PT-83 card's listing and of the KF cards' listing.
  static constexpr short kEntries = 100;
  static constexpr short kKFEntries = 300;

  explicit CDPUFileInfo(CDPUTextTable* text = nullptr, int guard = 0, short entries = kEntries);
  virtual ~CDPUFileInfo();
  CDPUFileInfo(const CDPUFileInfo&) = delete;
  CDPUFileInfo& operator=(const CDPUFileInfo&) = delete;

  // Count 0, version text "1.00" and two blanks, every entry cleared.
  void Clear();
  // Result files of the folder, 0 to GetEntryCount().
  short GetFileCount() const { return m_FileCount; }
  short GetEntryCount() const { return static_cast<short>(m_Entries.size()); }
  // Entry index; entry 0 for an index outside the listing.
  const CDPUFileEntry& GetEntry(short index) const;
  CDPUFileEntry& GetEntry(short index);

  short m_FileCount;
  CDPUWString m_Version;

 private:
  std::vector<std::unique_ptr<CDPUFileEntry>> m_Entries;
};
