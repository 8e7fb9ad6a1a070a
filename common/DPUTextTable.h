// The multi-language text table that the instruments' firmware carries, and
// the holder through which the card records read it.
//
// Table form (every number big-endian): 256 32-bit offsets from the table's
// start, indexed by the high byte of a 16-bit text id; at each, 256 offsets
// indexed by the low byte (offset 0 at either level: no texts); there, an
// entry block: a 32-bit record count, then records of kind (1 byte; 1 =
// text), language slot (1 byte), 2 bytes, length (32-bit) and length bytes of
// UTF-16BE text ending with NUL. Language slots: 1 English, 4 Japanese; 2 and
// 3 hold empty texts.
#pragma once

#include <cstddef>
#include <vector>

struct DPUTextTableData {
  const unsigned char* bytes = nullptr;
  std::size_t size = 0;
};

// The instrument text table built into the library.
const DPUTextTableData& DPUInstrumentTextTable();
// The texts of the HV-83 and HC-83 measuring units that their import
// libraries read (formulas of the calculation numbers, method names).
const DPUTextTableData& DPUHV83InstrumentTextTable();
const DPUTextTableData& DPUHC83InstrumentTextTable();

class CDPUTextTable {
 public:
  enum { kEnglish = 1, kJapanese = 4 };

  CDPUTextTable(const DPUTextTableData& table, short language);
  virtual ~CDPUTextTable();

  void SetLanguage(short language) { m_language = language; }
  short GetLanguage() const { return m_language; }
  void SetTable(const DPUTextTableData& table);

  // The entry block of id (its record count), or null.
  const unsigned char* FindEntry(unsigned short id) const;
  // The UTF-16BE text of the first record of that kind and language, or null.
  const unsigned char* FindText(unsigned short id, int kind, short language) const;
  // The kind-1 text of that language in host byte order, or null. Each text
  // is decoded at its own place in the holder's buffer, so it stays valid
  // until the same id is decoded again.
  const char16_t* GetText(unsigned short id, short language);
  const char16_t* GetText(unsigned short id) { return GetText(id, m_language); }

 private:
  // The 32-bit value at offset, or 0 when it lies outside the table.
  unsigned int ReadOffset(std::size_t offset) const;

  DPUTextTableData m_table;
  short m_language;
  std::vector<char16_t> m_buffer;
};
