#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DPUDate.h"
#include "DPUWString.h"

namespace {

std::u16string Text(const CDPUWString& s) { return s.GetText(); }

TEST(DPUDashText, Placeholders) {
  struct Case {
    int count, decimals;
    std::u16string expected;
  } cases[] = {
      {1, 0, u"-"},   {3, 0, u"---"}, {2, 3, u"--.---"}, {1, -1, u"-"},
      {0, 2, u".--"}, {0, 0, u""},    {-2, 0, u""},
  };
  for (const Case& c : cases) {
    CDPUWString out(u"previous");
    DPUDashText(out, c.count, c.decimals);
    EXPECT_EQ(Text(out), c.expected) << c.count << "," << c.decimals;
  }
}

TEST(CDPUWString, AssignCopyAppend) {
  CDPUWString empty;
  EXPECT_EQ(Text(empty), u"");

  CDPUWString s(u"abc");
  CDPUWString copy(s);
  s += u'd';
  s += u"ef";
  EXPECT_EQ(Text(s), u"abcdef");
  EXPECT_EQ(Text(copy), u"abc");

  copy = s;
  EXPECT_EQ(Text(copy), u"abcdef");
  copy = nullptr;
  EXPECT_EQ(Text(copy), u"");
  copy = copy;
  EXPECT_EQ(Text(copy), u"");

  // Long texts grow the buffer; a text from the string itself stays readable.
  const std::u16string longText(500, u'x');
  s = longText.c_str();
  EXPECT_EQ(Text(s), longText);
  s += s.GetText();
  EXPECT_EQ(Text(s), longText + longText);
  s = s.GetText() + 990;
  EXPECT_EQ(Text(s), u"xxxxxxxxxx");

  EXPECT_EQ(s.Reserve(5000), 1);
  EXPECT_EQ(Text(s), u"xxxxxxxxxx");
  s.Empty();
  EXPECT_EQ(Text(s), u"");
}

TEST(CDPUWString, FormatCutsAtItsWorkBuffer) {
  CDPUWString s;
  s.Format(u"(EP%1d-BL1)*TF*K%1d*C%1d/S", 3, 3, 3);
  EXPECT_EQ(Text(s), u"(EP3-BL1)*TF*K3*C3/S");

  // A result longer than the 1,024-character work buffer keeps its first
  // 1,023 characters.
  const std::u16string longText(1500, u'y');
  s.Format(u"%s!", longText.c_str());
  EXPECT_EQ(Text(s), std::u16string(1023, u'y'));
}

TEST(CDPUWString, ReserveKeepsTextAndGrowsOnlyWhenNeeded) {
  CDPUWString s(u"abc");
  const char16_t* before = s.GetText();
  EXPECT_EQ(s.Reserve(10), 1);  // below the capacity of 3 + 31
  EXPECT_EQ(s.GetText(), before);
  EXPECT_EQ(s.Reserve(40), 1);
  EXPECT_NE(s.GetText(), before);
  EXPECT_EQ(Text(s), u"abc");
}

TEST(DPUWStr, PlainTextFunctions) {
  char16_t buffer[32];
  EXPECT_EQ(DPUWStrLen(nullptr), 0);
  EXPECT_EQ(DPUWStrLen(u"abcd"), 4);
  EXPECT_EQ(std::u16string(DPUWStrCpy(buffer, u"xy")), u"xy");
  EXPECT_EQ(std::u16string(DPUWStrCpy(buffer, nullptr)), u"");
  EXPECT_EQ(std::u16string(DPUWStrCat(DPUWStrCpy(buffer, u"ab"), u"cd")), u"abcd");
  // At most n characters, always terminated; a text that fills its field is
  // taken whole.
  EXPECT_EQ(std::u16string(DPUWStrNCpy(buffer, u"abcdef", 3)), u"abc");
  EXPECT_EQ(std::u16string(DPUWStrNCpy(buffer, u"ab", 5)), u"ab");
  EXPECT_EQ(std::u16string(DPUWStrNCpy(buffer, nullptr, 5)), u"");

  // Widening sign-extends each byte; narrowing keeps the low byte.
  EXPECT_EQ(std::u16string(DPUAsciiToWStr(buffer, "A\xb5")), std::u16string({u'A', 0xFFB5}));
  EXPECT_EQ(std::u16string(DPUAsciiToWStr(buffer, nullptr)), u"");
  char narrow[8];
  const char16_t wide[] = {u'A', 0xFFB5, 0x3042, 0};
  EXPECT_EQ(std::string(DPUWStrToAscii(narrow, wide)), "A\xb5\x42");
  EXPECT_EQ(std::string(DPUWStrToAscii(narrow, nullptr)), "");
}

}  // namespace
