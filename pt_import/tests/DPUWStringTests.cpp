#include <gtest/gtest.h>

#include <string>

#include "DPUWString.h"

namespace {

std::u16string Text(const CDPUWString& s) { return s.GetText(); }

TEST(DPUDashText, Placeholders) {
  struct Case {
    int count, decimals;
    std::u16string expected;
  } cases[] = {
      {1, 0, u"-"},      {3, 0, u"---"}, {2, 3, u"--.---"}, {1, -1, u"-"},
      {0, 2, u".--"},    {0, 0, u""},    {-2, 0, u""},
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

}  // namespace
