#include "DPUTextTable.h"

#include <cstdint>

#include "DPUNumber.h"

namespace {

constexpr std::size_t kRecordHeader = 8;
constexpr int kTextKind = 1;

}  // namespace

CDPUTextTable::CDPUTextTable(const DPUTextTableData& table, short language) : m_language(language) {
  SetTable(table);
}

CDPUTextTable::~CDPUTextTable() = default;

void CDPUTextTable::SetTable(const DPUTextTableData& table) {
  m_table = table.bytes ? table : DPUTextTableData{};
  m_buffer.assign(m_table.size / 2 + 1, 0);
}

unsigned int CDPUTextTable::ReadOffset(std::size_t offset) const {
  if (offset > m_table.size || m_table.size - offset < 4) return 0;
  return orv::dpu::ReadBE32(m_table.bytes + offset);
}

const unsigned char* CDPUTextTable::FindEntry(unsigned short id) const {
  const unsigned int first = ReadOffset(4u * (id >> 8));
  if (first == 0) return nullptr;
  const unsigned int entry = ReadOffset(std::size_t{first} + 4u * (id & 0xFF));
  if (entry == 0 || entry > m_table.size || m_table.size - entry < 4) return nullptr;
  return m_table.bytes + entry;
}

const unsigned char* CDPUTextTable::FindText(unsigned short id, int kind, short language) const {
  const unsigned char* entry = FindEntry(id);
  if (!entry) return nullptr;
  const std::size_t block = static_cast<std::size_t>(entry - m_table.bytes);
  const unsigned int count = ReadOffset(block);
  std::size_t record = block + 4;
  for (unsigned int i = 0; i < count; ++i) {
    if (record > m_table.size || m_table.size - record < kRecordHeader) return nullptr;
    const unsigned char* r = m_table.bytes + record;
    const std::size_t length = ReadOffset(record + 4);
    if (r[0] == kind && r[1] == language) return r + kRecordHeader;
    if (length > m_table.size - record - kRecordHeader) return nullptr;
    record += kRecordHeader + length;
  }
  return nullptr;
}

const char16_t* CDPUTextTable::GetText(unsigned short id, short language) {
  const unsigned char* text = FindText(id, kTextKind, language);
  if (!text) return nullptr;
  const std::size_t offset = static_cast<std::size_t>(text - m_table.bytes);
  const std::size_t length = ReadOffset(offset - 4);
  // The text ends at its NUL, at the record's end or at the table's end.
  const std::size_t available = m_table.size - offset;
  const std::size_t chars = (length < available ? length : available) / 2;
  char16_t* out = m_buffer.data() + offset / 2;
  std::size_t n = 0;
  for (; n < chars; ++n) {
    const char16_t ch = static_cast<char16_t>((text[2 * n] << 8) | text[2 * n + 1]);
    if (ch == 0) break;
    out[n] = ch;
  }
  out[n] = 0;
  return out;
}
