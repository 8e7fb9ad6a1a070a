// What every reader of a control unit's memory card shares: whole-file reads
// into a bounded buffer, the 64-byte file header with its checksum, model and
// version, big-endian fields decoded through the field-descriptor table, the
// folder listing (DIRINFO), and the checks that keep card data from steering
// a path. The card is outside input: every length is checked before a byte
// is decoded, and a damaged file gets a failure answer, never a crash.
//
// File header (numbers big-endian): bytes 12-19 model text (blank-padded),
// 20-33 version text ("1.00", "2.00"), 34/36/38 three 16-bit words (the third
// is the entry count of a listing), 40 a 32-bit checksum: the sum of bytes
// 0-39, each a signed 8-bit value; 0 means "not checked".
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DPUFieldTable.h"
#include "DPUNumber.h"
#include "DPUWString.h"

class CDPUDirInfo;

// Answers of the card readers.
enum : int {
  DPU_READ_OK = 0,
  DPU_READ_NOT_OPENED = 1,   // the file does not open, or its folder name was refused
  DPU_READ_BAD_HEADER = -3,  // model text or checksum
  DPU_READ_BAD_LENGTH = -4,  // longer than the read buffer, or shorter than its kind needs
  DPU_READ_TOO_NEW = -5,     // a file version above 2
};

// Big-endian number of 2, 4, 6 or 8 bytes to host order, in place; any other
// size is left as stored.
void DPUSwapNumber(void* bytes, int size);
// The count UTF-16BE characters at bytes to host order, in place; returns the
// position after the last character.
unsigned char* DPUSwapUTF16(void* bytes, int count);
// The scramble of 8-bit card texts: every byte XORed with one constant.
void DPUDescrambleText(void* bytes, int count);
constexpr unsigned char DPU_SCRAMBLE_KEY = 0xA5;

namespace orv::dpu {

constexpr std::size_t kHeaderSize = 64;
constexpr int kListingEntries = 100;
constexpr std::size_t kDirEntrySize = 72;
constexpr std::size_t kDirInfoSize = kHeaderSize + kListingEntries * kDirEntrySize;  // 7,264
// ReadWholeFile's answer for a file larger than the buffer.
constexpr long kFileTooLarge = -2;

// The characters of a UTF-16BE field up to its first NUL, at most chars.
std::u16string ReadUtf16BE(const unsigned char* p, int chars);

// Path to an existing file or folder whose components match those of path
// without regard to ASCII case (card file systems differ in the case they
// show); path itself when it exists or nothing matches.
std::string ResolvePathNoCase(const std::string& path);

// The names of the files in a card folder (found without regard to case)
// whose names end with extension (".pdf"; letter case ignored), in the order
// the folder gives them, at most limit names. Names that begin with "." and
// anything that is not a regular file (folders, devices, pipes) are left
// out. A folder that cannot be read gives none.
std::vector<std::string> ListCardFiles(const std::string& folder, const std::string& extension,
                                       std::size_t limit);

// Reads a whole file into buffer in blocks of 512 bytes: the number of bytes,
// -1 when the file does not open, kFileTooLarge when it holds more than
// capacity bytes. Names are matched case-insensitively when the exact path
// does not exist.
long ReadWholeFile(const std::string& path, const char* mode, unsigned char* buffer,
                   std::size_t capacity);

struct CardHeader {
  char model[8] = {};
  char version[14] = {};
  std::int16_t word1 = 0;
  std::int16_t word2 = 0;
  std::int16_t count = 0;
  std::uint32_t checksum = 0;
  std::uint32_t sum = 0;  // bytes 0-39 added as signed 8-bit values

  bool ChecksumPasses() const { return checksum == 0 || checksum == sum; }
  // The first four characters of the version text as a decimal number (0.0
  // when they do not start with one).
  double VersionNumber() const;
  // The first character of the version text as a digit (0 for any other).
  int VersionDigit() const;
};
// The header of a file of at least kHeaderSize bytes.
CardHeader ReadHeader(const unsigned char* file);

// Folder name of a listing entry narrowed to 8 bits (low byte of each
// character) for a path. False when the name is empty, ".", or holds "..",
// "/", "\", ":" or a control character: card data must not lead a path out of
// the card's tree.
bool CardFolderName(const CDPUWString& folder, std::string& narrowed);

// The descriptors of a field table sorted into read lists: list 0 holds the
// level-0 fields of record set 1, list k (1 to 9) those of level k, in table
// order; lists are built up to the first level that no field has.
class FieldLists {
 public:
  static constexpr int kMaxLevels = 9;

  explicit FieldLists(const CDPUFieldTable& table);

  // Lists after list 0.
  int GetLevelCount() const { return m_levelCount; }
  const std::vector<DPUFieldDesc>& GetList(int level) const { return m_lists[level]; }
  // Bytes of the fields of list level.
  std::size_t ByteSize(int level) const;
  // Bytes of a file body of a version whose text begins with digit: list 0,
  // then list k while digit >= k + 1.
  std::size_t BodySize(int versionDigit) const;

 private:
  std::vector<DPUFieldDesc> m_lists[kMaxLevels + 1];
  int m_levelCount = 0;
};

// Stores one field from source (numbers and UTF-16 already in host order)
// into its member by kind; fields of unknown kinds are skipped.
void StoreField(const DPUFieldDesc& field, unsigned char* source);
// Brings one big-endian field to host order in place and stores it.
void DecodeField(const DPUFieldDesc& field, unsigned char* source);

// Reads a record file into the members of lists: checks the model text
// (8 bytes), refuses versions above 2.0 and files shorter than header and
// fields of their version, then decodes the fields even when the checksum
// does not match (the answer is then DPU_READ_BAD_HEADER).
int ReadRecordFile(const std::string& path, const char* model, const FieldLists& lists,
                   unsigned char* buffer, std::size_t capacity);

// Reads a DIRINFO file into info. The entry count is held to 0 to 100; all
// 100 entries are read whatever it says. On any failure info keeps what it
// held.
int ReadDirInfoFile(const std::string& path, CDPUDirInfo& info, unsigned char* buffer,
                    std::size_t capacity);

}  // namespace orv::dpu
