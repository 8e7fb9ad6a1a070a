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

TEST(DPUDateFromSeconds, Calendar) {
  constexpr double kDay = 86400.0;
  struct Case {
    double seconds;
    int year, month, day, hour, minute, second;
  } cases[] = {
      {0.0, 2001, 1, 1, 0, 0, 0},
      {59.9, 2001, 1, 1, 0, 0, 59},
      {(31 + 27) * kDay + 3661, 2001, 2, 28, 1, 1, 1},
      {(31 + 28) * kDay, 2001, 3, 1, 0, 0, 0},
      {364 * kDay + 86399, 2001, 12, 31, 23, 59, 59},
      {(3 * 365 + 31 + 28) * kDay, 2004, 2, 29, 0, 0, 0},
      {(3 * 365 + 31 + 29) * kDay, 2004, 3, 1, 0, 0, 0},
      {1460 * kDay, 2004, 12, 31, 0, 0, 0},
      {1461 * kDay, 2005, 1, 1, 0, 0, 0},
      {(1461 + 365 + 31 + 28) * kDay, 2006, 3, 1, 0, 0, 0},
      {(2 * 1461 + 3 * 365 + 31 + 28) * kDay + 45296, 2012, 2, 29, 12, 34, 56},
      // Outside the unsigned 32-bit count: held at its ends.
      {-5.0, 2001, 1, 1, 0, 0, 0},
      {1e300, 2137, 2, 6, 6, 28, 15},  // 2100 counts as a leap year here
  };
  for (const Case& c : cases) {
    int y = -1, mo = -1, d = -1, h = -1, mi = -1, s = -1;
    DPUDateFromSeconds(c.seconds, y, mo, d, h, mi, s);
    EXPECT_EQ(std::vector<int>({y, mo, d, h, mi, s}),
              std::vector<int>({c.year, c.month, c.day, c.hour, c.minute, c.second}))
        << c.seconds;
  }
}

}  // namespace

namespace {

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

TEST(DPUSecondsFromDate, ClockExamples) {
  constexpr double kDay = 86400.0;
  EXPECT_EQ(DPUSecondsFromDate(2001, 1, 1), 0.0);
  EXPECT_EQ(DPUSecondsFromDate(2004, 2, 29, 0, 0, 0), (3 * 365 + 31 + 28) * kDay);
  EXPECT_EQ(DPUSecondsFromDate(2005, 1, 1), 1461 * kDay);
  EXPECT_EQ(DPUSecondsFromDate(2012, 5, 2, 7, 21, 30), 357636090.0);
  EXPECT_EQ(DPUSecondsFromDate(2099, 12, 31, 23, 59, 59), (98 * 365 + 24 + 364) * kDay + 86399);
  // Out of range: -1.0.
  const int bad[][6] = {{2005, 2, 29, 0, 0, 0}, {2100, 1, 1, 0, 0, 0},  {2000, 12, 31, 0, 0, 0},
                        {2004, 13, 1, 0, 0, 0}, {2004, 4, 31, 0, 0, 0}, {2004, 1, 0, 0, 0, 0},
                        {2004, 1, 1, 24, 0, 0}, {2004, 1, 1, 0, 60, 0}, {2004, 1, 1, 0, 0, -1}};
  for (const auto& d : bad) {
    EXPECT_EQ(DPUSecondsFromDate(static_cast<short>(d[0]), d[1], d[2], d[3], d[4], d[5]), -1.0)
        << d[0] << "-" << d[1] << "-" << d[2] << " " << d[3] << ":" << d[4] << ":" << d[5];
  }
  EXPECT_TRUE(DPUIsLeapYear(2004));
  EXPECT_TRUE(DPUIsLeapYear(2000));
  EXPECT_FALSE(DPUIsLeapYear(2100));
  EXPECT_FALSE(DPUIsLeapYear(2005));

  // The two directions agree over every day of the century.
  for (int days = 0; days < 36159; ++days) {  // 2001-01-01 to 2099-12-31
    int y, mo, d, h, mi, s;
    DPUDateFromSeconds(days * kDay + 3723, y, mo, d, h, mi, s);
    ASSERT_EQ(DPUSecondsFromDate(static_cast<short>(y), mo, d, h, mi, s), days * kDay + 3723)
        << days;
  }
}

}  // namespace
