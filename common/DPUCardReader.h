// The card file layer of a control unit's memory card, as the PT-83 and the
// KF (HV-83, HC-83) importers read it: the card tree
// <root>/<unit folder>/{METHOD,MEASDATA[,SAMPLE]}, its folder listing
// (DIRINFO), the result listing of a measurement folder (FILEINFO) and the
// result files (<nnn>.OMD) read into the members registered in the engine's
// field table. A reader differs by its unit folder, the model text its
// result files carry and the layout of its FILEINFO. The card is only read,
// never written.
#pragma once

#include <string>
#include <vector>

#include "DPUCardFile.h"
#include "DPUFieldTable.h"
#include "DPUFileInfo.h"
#include "DPUWString.h"

class CDPUDirInfo;

class CDPUCardReader {
 public:
  // File kinds of the card tree (the sample folder only where the layout
  // has one).
  enum { kMethod = 1, kMeasData = 2, kSample = 3 };

  struct Layout {
    const char* unitFolder;  // "PT83", "HV83" ...
    char model[8];           // model text of a result file header, blank-padded
    short fileEntries;       // entries of a FILEINFO
    std::size_t fileEntrySize;
    bool longText2;       // FILEINFO entries carry a second 20-character text
    bool sampleFolder;    // kind 3 is the SAMPLE folder
    std::size_t bufferSize;
  };

  // Builds the read lists from the table; the records must have registered.
  CDPUCardReader(const CDPUFieldTable& table, const Layout& layout);
  virtual ~CDPUCardReader();
  CDPUCardReader(const CDPUCardReader&) = delete;
  CDPUCardReader& operator=(const CDPUCardReader&) = delete;

  // Keeps the card's root folder (any length); returns its length + 1.
  int SetDataRoot(const char* root);
  const std::string& GetDataRoot() const { return m_root; }
  const Layout& GetLayout() const { return m_layout; }
  // Bytes of a FILEINFO file.
  std::size_t FileInfoSize() const {
    return orv::dpu::kHeaderSize + m_layout.fileEntries * m_layout.fileEntrySize;
  }

  // <root>/<unit>/<folder of kind>: 0 for the kinds of the layout; nonzero
  // for any other kind, whose path then ends after "<unit>/".
  int BuildFolderPath(short kind, std::string& out) const;
  // <nnn>.<extension of kind>, nnn the number in three digits (999 for
  // larger numbers): 0 for kinds 1 to 3, nonzero otherwise (the name then
  // ends with the dot).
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
  // Reads <root>/<unit>/MEASDATA/<folder>/<nnn>.OMD into the registered
  // members. A checksum mismatch answers -3 with the fields read all the same.
  int ReadResultFile(CDPUWString folder, short number);

 private:
  // <root>/<unit>/MEASDATA/<folder>; false when the folder name is refused.
  bool BuildMeasFolder(const CDPUWString& folder, std::string& out) const;

  Layout m_layout;
  orv::dpu::FieldLists m_lists;
  std::vector<unsigned char> m_buffer;
  std::string m_root;
};

// The KF card file reader: the HV-83 library reads HV83 with the model text
// "HV-83   ", the HC-83 library HC83 with "HC-83   ".
class CDPUKFFileReader : public CDPUCardReader {
 public:
  static constexpr std::size_t kBufferSize = 65540;

  CDPUKFFileReader(const CDPUFieldTable& table, const char* unitFolder, const char* model);

  void SetRootPath(const char* root) { SetDataRoot(root); }

  static Layout KFLayout(const char* unitFolder, const char* model);
};
