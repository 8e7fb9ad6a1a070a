// The PT-42's memory-card storage: <root>/PT-42/DIRINFO names the instrument
// and its serial number, and <root>/PT-42/MEASDATA holds one fixed-layout
// result file (*.OMD) per titration. The reader lists the result files and
// unpacks the first record of one into PT42_RESULT_IMAGE; the import engine
// maps the image onto a PT-83 record. The card is only read, never written.
//
// A result file: bytes 0-3 the version text ("1.10", "1.00"), 7-10 the number
// of records (32-bit big-endian), then the records. Offsets below are record
// offsets (file offset 11 is record offset 0) of the version-1.10 layout;
// version-1.00 records hold the 47-byte sample block one byte earlier and no
// plot-mode byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "DPUCardFile.h"
#include "OrvString.h"

// The unpacked first record of a result file. Byte, text and number-text
// fields keep their card bytes at their version-1.10 record offsets in
// `record`; the big-endian values stand in their own members in host order;
// the formulas are held as texts. Whatever the file's variant does not hold
// (the kind-dependent block beyond the kind's extent, the form-2 block in
// other forms, the plot-mode byte of version 1.00) stays zero.
struct PT42_RESULT_IMAGE {
  // Through the twenty data numbers of the form-2 layout.
  static constexpr std::size_t kRecordBytes = 9044;
  static constexpr int kDataPoints = 256;
  static constexpr int kFormulas = 5;
  static constexpr int kFormulaChars = 50;

  unsigned char record[kRecordBytes];
  double reagentRest;              // 1080
  double beforeFVolume;            // 4828
  std::int32_t titrTime;           // 4872, seconds
  double epVolume[5];              // 5120
  double epLevel[5];               // 5200
  double calcResult[5];            // 5288
  std::int16_t dataCount;          // 5328, as declared
  float columnA[kDataPoints];      // 5332
  float columnB[kDataPoints];      // 6356
  float columnC[kDataPoints];      // 7380
  std::int32_t candidateCount;     // 8660, as declared
  float lineValues[40];            // 8664: form 2 five arrays of 8, else two of 20
  std::int16_t dataNumbers[20];    // 9004, form 2 only
  char formula[kFormulas][kFormulaChars + 1];

  void Clear();
  // The byte at a record offset as a signed 8-bit value.
  int Byte(std::size_t offset) const;
  // The characters at offset up to the first zero byte, at most width of them.
  CString Text(std::size_t offset, std::size_t width) const;
  // PT42TextToDouble of Text(offset, width).
  double Number(std::size_t offset, std::size_t width) const;
};

// A number written as fixed-point text by the instrument. The last character
// never takes part; blanks and signs count as the digit 0; any "-" negates.
double PT42TextToDouble(const char* text);

class CPT42ResultFileReader {
 public:
  // Room for DIRINFO and for one result file.
  static constexpr std::size_t kBufferSize = 66340;
  static constexpr std::size_t kFileHeaderSize = 11;
  // The listing position is a 16-bit number.
  static constexpr int kMaxFiles = 32767;

  CPT42ResultFileReader();
  virtual ~CPT42ResultFileReader();
  CPT42ResultFileReader(const CPT42ResultFileReader&) = delete;
  CPT42ResultFileReader& operator=(const CPT42ResultFileReader&) = delete;

  // Keeps the card's root folder (any length); returns its length + 1.
  int SetDataRoot(const char* root);
  const std::string& GetDataRoot() const { return m_root; }
  // <root>/PT-42.
  void GetModelFolder(std::string& out) const;

  // Reads DIRINFO (model text and serial) and lists MEASDATA's result files:
  // 0 listed, 1 DIRINFO does not open (or is too short or too long to be
  // one, or no root is set), -1 DIRINFO names another model. A failed listing holds no file and
  // no serial.
  int ListResultFiles();
  int GetFileCount() const { return static_cast<int>(m_files.size()); }
  // Name of listed file index; empty outside the list.
  std::string GetFileName(int index) const;
  // The unit serial of the last listing, at most 8 characters.
  const char* GetUnitSerial() const { return m_serial; }

  // Reads listed file `position` and unpacks its first record into image,
  // which is cleared first whatever the answer. recordCount gets the number
  // of records the file declares (0 unless the header was read). Answers
  // DPU_READ_OK, DPU_READ_NOT_OPENED (no such file or listing position),
  // DPU_READ_BAD_LENGTH (longer than the buffer, or shorter than its header
  // or its record variant) or DPU_READ_TOO_NEW (a version above 1.1). A
  // formula that cannot be turned into a text is left empty with its flag
  // byte 0, and logged.
  int ReadResultFile(short position, PT42_RESULT_IMAGE& image, int& recordCount);

  // Reads a whole file into the buffer: the number of bytes, -1 when it does
  // not open, orv::dpu::kFileTooLarge when it is larger than the buffer.
  long ReadWholeFile(const char* path, const char* mode);
  const unsigned char* GetBuffer() const { return m_buffer.data(); }
  static void SwapBytes(void* field, int length) { DPUSwapNumber(field, length); }

  // Formula codes. Mode 0: dest (room for 51 characters) gets the text of
  // the zero-terminated code string source; 0 when it would exceed 50
  // characters or holds a code the token table lacks (dest then holds the
  // tokens so far). Mode 1: dest (room for 51 bytes) gets the codes of the
  // text source, at most 50; 0 for an operand longer than 7 characters or a
  // token the table lacks. Any other mode does nothing and answers 1.
  static int ConvertFormula(char* dest, const char* source, int mode);
  // The code of a token text, 0 when the table lacks it.
  static unsigned char GetTokenCode(const char* token);
  // The text of a code, null when the table lacks it.
  static const char* GetTokenText(unsigned char code);

 private:
  void Unpack(const unsigned char* file, bool version100, PT42_RESULT_IMAGE& image) const;

  std::vector<unsigned char> m_buffer;
  std::string m_root;
  char m_serial[9] = {};
  std::vector<std::string> m_files;
};
