// The card file layer of the DPU-83 importer: the PT-83 card tree
// <root>/PT83/{METHOD,MEASDATA,SAMPLE}, its folder listing (DIRINFO), the
// file listing of a measurement folder (FILEINFO) and the result files
// (<nnn>.OMD) read into the members registered in the engine's field table.
// The card is only read, never written.
#pragma once

#include <string>
#include <vector>

#include "DPUCardFile.h"
#include "DPUFieldTable.h"
#include "DPUWString.h"

class CDPUDirInfo;
class CDPUTextTable;

// One entry of a folder's file listing.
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
  CDPUWString m_LongText;  // 20 characters on the card
};

// The file listing of one measurement folder: the number of result files and
// 100 entries. The importer addresses results by index and uses the count
// alone.
class CDPUFileInfo {
 public:
  static constexpr int kEntries = 100;

  explicit CDPUFileInfo(CDPUTextTable* text = nullptr, int guard = 0);
  virtual ~CDPUFileInfo();
  CDPUFileInfo(const CDPUFileInfo&) = delete;
  CDPUFileInfo& operator=(const CDPUFileInfo&) = delete;

  void Clear();
  // Result files of the folder, 0 to kEntries.
  short GetFileCount() const { return m_FileCount; }
  // Entry index; entry 0 for an index outside 0 to kEntries - 1.
  const CDPUFileEntry& GetEntry(short index) const { return m_Entries.At(index); }
  CDPUFileEntry& GetEntry(short index);

  short m_FileCount;

 private:
  CDPURecordArray<CDPUFileEntry, kEntries> m_Entries;
};

class CDPUFileReader {
 public:
  // File kinds of the card tree.
  enum { kMethod = 1, kMeasData = 2, kSample = 3 };
  static constexpr std::size_t kBufferSize = 65536;
  static constexpr std::size_t kFileInfoSize = 64 + 100 * 80;  // 8,064 bytes

  // Builds the read lists from the table; the records must have registered.
  explicit CDPUFileReader(const CDPUFieldTable& table);
  virtual ~CDPUFileReader();
  CDPUFileReader(const CDPUFileReader&) = delete;
  CDPUFileReader& operator=(const CDPUFileReader&) = delete;

  // Keeps the card's root folder (any length); returns its length + 1.
  int SetDataRoot(const char* root);
  const std::string& GetDataRoot() const { return m_root; }

  // <root>/PT83/<folder of kind>: 0 for kinds 1 to 3; nonzero for any other
  // kind, whose path then ends after "PT83/".
  int BuildFolderPath(short kind, std::string& out) const;
  // <nnn>.<extension of kind>, nnn the number in three digits (999 for
  // larger numbers): 0 for kinds 1 to 3, nonzero otherwise.
  static int BuildFileName(short kind, int number, std::string& out);

  // Reads a whole file into the reader's buffer: the number of bytes, -1 when
  // it does not open, orv::dpu::kFileTooLarge when it is larger than the
  // buffer.
  long ReadWholeFile(const char* path, const char* mode);
  const unsigned char* GetBuffer() const { return m_buffer.data(); }

  static void SwapBytes(void* field, int length) { DPUSwapNumber(field, length); }
  static unsigned char* SwapUtf16(void* text, int count) { return DPUSwapUTF16(text, count); }
  static void Descramble(void* bytes, int length) { DPUDescrambleText(bytes, length); }
  static void StoreField(const DPUFieldDesc& field, unsigned char* source) {
    orv::dpu::StoreField(field, source);
  }

  // The readers answer 0 read, 1 the file does not open (or the folder name
  // was refused), -3 a checksum mismatch or (result files) another model,
  // -4 a file longer than the buffer or shorter than its kind and version
  // need, -5 (result files) a version above 2. A listing keeps its contents
  // on any failure.
  int ReadDirInfo(short kind, CDPUDirInfo& info);
  int ReadFileInfo(CDPUWString folder, CDPUFileInfo& info);
  // Reads <root>/PT83/MEASDATA/<folder>/<nnn>.OMD into the registered
  // members. A checksum mismatch answers -3 with the fields read all the same.
  int ReadResultFile(CDPUWString folder, short number);

 private:
  // <root>/PT83/MEASDATA/<folder>; false when the folder name is refused.
  bool BuildMeasFolder(const CDPUWString& folder, std::string& out) const;

  orv::dpu::FieldLists m_lists;
  std::vector<unsigned char> m_buffer;
  std::string m_root;
};
