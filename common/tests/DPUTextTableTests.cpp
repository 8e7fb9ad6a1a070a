#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DPUTextTable.h"

namespace {

std::u16string Text(const char16_t* text) { return text ? text : u"<null>"; }

TEST(CDPUTextTable, LooksTextsUpByIdAndLanguage) {
  CDPUTextTable table(DPUInstrumentTextTable(), CDPUTextTable::kJapanese);
  EXPECT_EQ(Text(table.GetText(5593)), u"(EP%1d-BL1)*TF*K%1d*C%1d/S");
  EXPECT_EQ(Text(table.GetText(5611)), u"g");
  EXPECT_EQ(Text(table.GetText(5593, CDPUTextTable::kEnglish)), u"(EP%1d-BL1)*TF*K%1d*C%1d/S");
  EXPECT_EQ(Text(table.GetText(5611, CDPUTextTable::kEnglish)), u"g");
  // Slots 2 and 3 exist and hold empty texts; other slots hold none.
  EXPECT_EQ(Text(table.GetText(5593, 2)), u"");
  EXPECT_EQ(Text(table.GetText(5611, 3)), u"");
  EXPECT_EQ(Text(table.GetText(5593, 5)), u"<null>");
  // An id whose high byte has no block, and one whose block lacks it.
  EXPECT_EQ(Text(table.GetText(0x0102)), u"<null>");
  EXPECT_EQ(Text(table.GetText(5594)), u"<null>");
  EXPECT_EQ(table.FindEntry(0xFFFF), nullptr);
  EXPECT_NE(table.FindEntry(5593), nullptr);

  table.SetLanguage(CDPUTextTable::kEnglish);
  EXPECT_EQ(table.GetLanguage(), CDPUTextTable::kEnglish);
  EXPECT_EQ(Text(table.GetText(5611)), u"g");
}

TEST(CDPUTextTable, DecodedTextsStayValidSideBySide) {
  CDPUTextTable table(DPUInstrumentTextTable(), CDPUTextTable::kJapanese);
  const char16_t* formula = table.GetText(5593);
  const char16_t* unit = table.GetText(5611);
  const char16_t* english = table.GetText(5593, CDPUTextTable::kEnglish);
  EXPECT_EQ(Text(formula), u"(EP%1d-BL1)*TF*K%1d*C%1d/S");
  EXPECT_EQ(Text(unit), u"g");
  EXPECT_EQ(Text(english), u"(EP%1d-BL1)*TF*K%1d*C%1d/S");
  EXPECT_NE(formula, english);
}

// A table laid out by hand: one id (0x0203) with a kind-2 record before the
// kind-1 text, and an entry block that claims more records than it holds.
TEST(CDPUTextTable, WalksRecordsAndStaysInsideTheTable) {
  std::vector<unsigned char> t(2 * 1024 + 64, 0);
  auto put32 = [&](std::size_t at, unsigned v) {
    for (int i = 0; i < 4; ++i) t[at + i] = static_cast<unsigned char>(v >> (24 - 8 * i));
  };
  put32(4 * 0x02, 1024);              // high byte 2: second level at 1024
  put32(1024 + 4 * 0x03, 2048);       // id 0x0203: entry block at 2048
  put32(1024 + 4 * 0x04, 2048 + 40);  // id 0x0204: a block running off the end
  put32(2048, 2);
  // Record 1: kind 2, language 1, "X".
  t[2052] = 2, t[2053] = 1, put32(2056, 4), t[2061] = 'X';
  // Record 2: kind 1, language 1, "Hi".
  t[2064] = 1, t[2065] = 1, put32(2068, 6), t[2073] = 'H', t[2075] = 'i';
  put32(2048 + 40, 1000);  // 1,000 records claimed, none there
  put32(2048 + 44, 0x01020000), put32(2048 + 48, 0x7FFFFFFF);

  CDPUTextTable table(DPUTextTableData{t.data(), t.size()}, 1);
  EXPECT_EQ(Text(table.GetText(0x0203)), u"Hi");
  EXPECT_NE(table.FindText(0x0203, 2, 1), nullptr);
  EXPECT_EQ(Text(table.GetText(0x0204)), u"<null>");
  EXPECT_EQ(Text(table.GetText(0x0203, 4)), u"<null>");

  CDPUTextTable empty(DPUTextTableData{}, 1);
  EXPECT_EQ(Text(empty.GetText(5593)), u"<null>");
}

}  // namespace
