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

// The HV-83's formulas of calculation numbers 0 to 8 and its method names
// (5520 formats the name of a method kind above 7).
constexpr InstrumentText kHV83Texts[] = {
    {5500, u"DATA", u"DATA"},
    {5501, u"H2O", u"H2O"},
    {5502, u"K*(H2O/SIZE)", u"K*(H2O/SIZE)"},
    {5503, u"K*((H2O/SIZE)*((B+WT0)/WT0)-((A*B*0.001)/WT0))",
     u"K*((H2O/SIZE)*((B+WT0)/WT0)-((A*B*0.001)/WT0))"},
    {5504, u"K*(H2O/(V1*DENS))", u"K*(H2O/(V1*DENS))"},
    {5505, u"K*(((H2O*22.4)/(V2*18))*(1.0+TEMP/273))", u"K*(((H2O*22.4)/(V2*18))*(1.0+TEMP/273))"},
    {5506, u"K*((B/WT0)*((H2O/SIZE)-(A*0.001))/(1.0-(H2O*0.1)/(SIZE*1000000)))",
     u"K*((B/WT0)*((H2O/SIZE)-(A*0.001))/(1.0-(H2O*0.1)/(SIZE*1000000)))"},
    {5507, u"(C1*SIZE)/DATA*10", u"(C1*SIZE)/DATA*10"},
    {5508, u"(DF*DVOL)/DATA", u"(DF*DVOL)/DATA"},
    {5520, u"Method%02d", u"Method%02d"},
    {5521, u"Normal Titration", u"Normal Titration"},
    {5522, u"Check Titration", u"Check Titration"},
    {5523, u"Back Titration", u"Back Titration"},
    {5524, u"Evaporation", u"Evaporation"},
    {5525, u"Factor Std. Material", u"Factor Std. Material"},
    {5526, u"Factor Std. MeOH", u"Factor Std. MeOH"},
    {5527, u"Factor Std. (Back)", u"Factor Std. (Back)"},
};

// The HC-83's formulas of calculation numbers 1 to 8.
constexpr InstrumentText kHC83Texts[] = {
    {5501, u"FA*K*H2O", u"FA*K*H2O"},
    {5502, u"FA*K*(H2O/SIZE)", u"FA*K*(H2O/SIZE)"},
    {5503, u"FA*K*((H2O/SIZE)*((B+WT0)/WT0)-((A*B)/WT0))",
     u"FA*K*((H2O/SIZE)*((B+WT0)/WT0)-((A*B)/WT0))"},
    {5504, u"FA*K*(H2O/(V1*DENS))", u"FA*K*(H2O/(V1*DENS))"},
    {5505, u"FA*K*(((H2O*22.4)/(V2*18))*(1.0+TEMP/273))",
     u"FA*K*(((H2O*22.4)/(V2*18))*(1.0+TEMP/273))"},
    {5506, u"FA*K*((B/WT0)*((H2O/SIZE)-A)/(1.0-H2O/(SIZE*1000000)))",
     u"FA*K*((B/WT0)*((H2O/SIZE)-A)/(1.0-H2O/(SIZE*1000000)))"},
    {5507, u"FA*K*(H2O/SIZE)*D", u"FA*K*(H2O/SIZE)*D"},
    {5508, u"FA*K*(H2O/(V1*DENS))*D", u"FA*K*(H2O/(V1*DENS))*D"},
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

template <std::size_t N>
std::vector<unsigned char> BuildTable(const InstrumentText (&texts)[N]) {
  TableWriter w;
  w.Grow(kIndexSize);
  std::size_t secondLevel[256] = {};
  for (const InstrumentText& t : texts) {
    const unsigned high = t.id >> 8;
    if (!secondLevel[high]) {
      secondLevel[high] = w.Size();
      w.Put32(4 * high, static_cast<std::uint32_t>(w.Size()));
      w.Grow(kIndexSize);
    }
  }
  for (const InstrumentText& t : texts) {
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
  static const std::vector<unsigned char> bytes = BuildTable(kTexts);
  static const DPUTextTableData table{bytes.data(), bytes.size()};
  return table;
}

const DPUTextTableData& DPUHV83InstrumentTextTable() {
  static const std::vector<unsigned char> bytes = BuildTable(kHV83Texts);
  static const DPUTextTableData table{bytes.data(), bytes.size()};
  return table;
}

const DPUTextTableData& DPUHC83InstrumentTextTable() {
  static const std::vector<unsigned char> bytes = BuildTable(kHC83Texts);
  static const DPUTextTableData table{bytes.data(), bytes.size()};
  return table;
}
