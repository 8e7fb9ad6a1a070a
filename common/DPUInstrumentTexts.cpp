// The instrument text table: the texts of the instruments' firmware that the
// suite reads, laid out once, at first use, in the firmware's table form
// (see DPUTextTable.h). Every id gets one text record per language slot 1 to
// 4; slots 2 and 3 hold empty texts, as in the firmware.
#include <cstdint>
#include <string>
#include <vector>

#include "DPUTextTable.h"

namespace {

struct InstrumentText {
  unsigned short id;
  const char16_t* english;
  const char16_t* japanese;
};

// Ids in ascending order.
constexpr InstrumentText kTexts[] = {
    // Default formula of a calculation; %1d is the result number.
    {5593, u"(EP%1d-BL1)*TF*K%1d*C%1d/S", u"(EP%1d-BL1)*TF*K%1d*C%1d/S"},
    // Default unit of the sample size.
    {5611, u"g", u"g"},
};

class TableWriter {
 public:
  std::size_t Size() const { return bytes_.size(); }
  void Grow(std::size_t n) { bytes_.resize(bytes_.size() + n, 0); }
  void Put32(std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
  }
  void Append32(std::uint32_t v) {
    Grow(4);
    Put32(bytes_.size() - 4, v);
  }
  void AppendByte(unsigned char v) { bytes_.push_back(v); }
  // One text record: kind 1, the language slot, two unused bytes, the
  // length and the UTF-16BE text with its NUL.
  void AppendText(unsigned char language, const std::u16string& text) {
    AppendByte(1);
    AppendByte(language);
    AppendByte(0);
    AppendByte(0);
    Append32(static_cast<std::uint32_t>(2 * (text.size() + 1)));
    for (char16_t ch : text) {
      AppendByte(static_cast<unsigned char>(ch >> 8));
      AppendByte(static_cast<unsigned char>(ch & 0xFF));
    }
    AppendByte(0);
    AppendByte(0);
  }
  std::vector<unsigned char> Take() { return std::move(bytes_); }

 private:
  std::vector<unsigned char> bytes_;
};

constexpr std::size_t kIndexSize = 256 * 4;

std::vector<unsigned char> BuildTable() {
  TableWriter w;
  w.Grow(kIndexSize);
  std::size_t secondLevel[256] = {};
  for (const InstrumentText& t : kTexts) {
    const unsigned high = t.id >> 8;
    if (!secondLevel[high]) {
      secondLevel[high] = w.Size();
      w.Put32(4 * high, static_cast<std::uint32_t>(w.Size()));
      w.Grow(kIndexSize);
    }
  }
  for (const InstrumentText& t : kTexts) {
    w.Put32(secondLevel[t.id >> 8] + 4 * (t.id & 0xFF), static_cast<std::uint32_t>(w.Size()));
    w.Append32(4);
    w.AppendText(CDPUTextTable::kEnglish, t.english);
    w.AppendText(2, u"");
    w.AppendText(3, u"");
    w.AppendText(CDPUTextTable::kJapanese, t.japanese);
  }
  return w.Take();
}

}  // namespace

const DPUTextTableData& DPUInstrumentTextTable() {
  static const std::vector<unsigned char> bytes = BuildTable();
  static const DPUTextTableData table{bytes.data(), bytes.size()};
  return table;
}
