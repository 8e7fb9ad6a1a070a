#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "CodePage.h"
#include "OrvString.h"

namespace {

// Code page 932 text: "ア" (0x83 0x41) has a trail byte that is the letter A,
// "ソ" (0x83 0x5C) one that is a backslash.
const char kKatakanaA[] = "\x83\x41";
const char kKatakanaSo[] = "\x83\x5C";

class CodePage932 : public ::testing::Test {
 protected:
  void SetUp() override { orv::SetACP(932); }
  void TearDown() override { orv::ResetLocaleSettings(); }
};

TEST(CStringTest, ExtractionClampsToTheText) {
  CString s("abcdef");
  EXPECT_EQ(s.Mid(2), "cdef");
  EXPECT_EQ(s.Mid(2, 2), "cd");
  EXPECT_EQ(s.Mid(10), "");
  EXPECT_EQ(s.Mid(-3, 2), "ab");
  EXPECT_EQ(s.Left(10), "abcdef");
  EXPECT_EQ(s.Left(-1), "");
  EXPECT_EQ(s.Right(2), "ef");
  EXPECT_EQ(s.Right(99), "abcdef");
  EXPECT_EQ(s.SpanIncluding("abc"), "abc");
  EXPECT_EQ(s.SpanExcluding("d"), "abc");
}

TEST(CStringTest, ComparisonIsUnsignedBytewise) {
  EXPECT_LT(CString("a").Compare("b"), 0);
  EXPECT_GT(CString("\xE9").Compare("z"), 0);  // a high byte sorts after ASCII
  EXPECT_EQ(CString("Abc").CompareNoCase("aBC"), 0);
  EXPECT_LT(CString("ab").Compare("abc"), 0);
  EXPECT_TRUE(CString("x") == "x");
  EXPECT_TRUE("y" != CString("x"));
}

TEST(CStringTest, EmbeddedZeroBytesAreKept) {
  CString s(std::string("a\0b", 3));
  EXPECT_EQ(s.GetLength(), 3);
  CString one('\0');
  EXPECT_EQ(one.GetLength(), 1);
}

TEST(CStringTest, ChangesAndSearches) {
  CString s("a,b,,c");
  EXPECT_EQ(s.Replace(",", ";;"), 3);
  EXPECT_EQ(s, "a;;b;;;;c");
  EXPECT_EQ(s.Remove(';'), 6);
  EXPECT_EQ(s, "abc");
  s.Insert(1, "XY");
  EXPECT_EQ(s, "aXYbc");
  s.Delete(1, 2);
  EXPECT_EQ(s, "abc");
  s.MakeUpper();
  EXPECT_EQ(s, "ABC");
  s.MakeReverse();
  EXPECT_EQ(s, "CBA");
  EXPECT_EQ(s.Find('B'), 1);
  EXPECT_EQ(s.Find("A"), 2);
  EXPECT_EQ(s.Find('B', 2), -1);
  EXPECT_EQ(s.Find("", 1), 1);
  EXPECT_EQ(CString("a.b.c").ReverseFind('.'), 3);
  EXPECT_EQ(CString("hello").FindOneOf("lo"), 2);
}

TEST(CStringTest, TrimUsesCLocaleWhiteSpace) {
  CString s(" \t\r\n x y \n");
  s.Trim();
  EXPECT_EQ(s, "x y");
  CString q("\"quoted\"");
  q.Trim('"');
  EXPECT_EQ(q, "quoted");
  CString high("\xA0x\xA0");  // a no-break space of code page 1252 is not white space
  high.Trim();
  EXPECT_EQ(high.GetLength(), 3);
}

TEST(CStringTest, TokenizeWalksAllTokens) {
  CString s("a, b,,c");
  int pos = 0;
  std::vector<std::string> tokens;
  for (CString t = s.Tokenize(", ", pos); pos != -1; t = s.Tokenize(", ", pos))
    tokens.push_back(t.str());
  EXPECT_EQ(tokens, (std::vector<std::string>{"a", "b", "c"}));
}

TEST(CStringTest, BufferAccess) {
  CString s;
  char* p = s.GetBuffer(10);
  std::strcpy(p, "abc");
  s.ReleaseBuffer();
  EXPECT_EQ(s, "abc");
  p = s.GetBufferSetLength(2);
  EXPECT_EQ(s.GetLength(), 2);
  p[1] = 'z';
  s.ReleaseBuffer(2);
  EXPECT_EQ(s, "az");
}

TEST(CStringTest, FormatIsLocaleFree) {
  CString s;
  s.Format("%.2f|%d|%s", 2.5, -3, "x");
  EXPECT_EQ(s, "2.50|-3|x");
  s.AppendFormat("%05.1f", 3.25);
  EXPECT_EQ(s, "2.50|-3|x003.2");
  CString big;
  big.Format("%0300d", 1);
  EXPECT_EQ(big.GetLength(), 300);
}

TEST_F(CodePage932, SearchesNeverMatchInsideADoubleByteCharacter) {
  CString s = CString(kKatakanaA) + "A";
  EXPECT_EQ(s.Find('A'), 2);
  EXPECT_EQ(s.Find("A"), 2);
  EXPECT_EQ(s.FindOneOf("A"), 2);
  CString path = CString("dir\\") + kKatakanaSo;
  EXPECT_EQ(path.ReverseFind('\\'), 3);
  EXPECT_EQ(path.Replace('\\', '/'), 1);
  EXPECT_EQ(path, CString("dir/") + kKatakanaSo);
}

TEST_F(CodePage932, CaseChangesLeaveTrailBytesAlone) {
  CString s = CString(kKatakanaA) + "a";
  s.MakeLower();
  EXPECT_EQ(s, CString(kKatakanaA) + "a");
  s.MakeUpper();
  EXPECT_EQ(s, CString(kKatakanaA) + "A");
  CString reversed = CString("x") + kKatakanaA;
  reversed.MakeReverse();
  EXPECT_EQ(reversed, CString(kKatakanaA) + "x");
  // 0x83 0x61 and 0x83 0x41 are different characters: no folding of trail bytes.
  EXPECT_NE(CString("\x83\x61").CompareNoCase("\x83\x41"), 0);
}

TEST_F(CodePage932, CopyNeverSplitsACharacter) {
  char out[5];
  std::memset(out, 'X', sizeof out);
  std::string src = std::string("ab") + kKatakanaA;
  orv::MbsNCopy(out, src.c_str(), 3);
  EXPECT_EQ(std::string(out, 3), std::string("ab\0", 3));
  EXPECT_EQ(out[3], 'X');
  orv::MbsNCopy(out, src.c_str(), 4);
  EXPECT_EQ(std::string(out, 4), src);
}

}  // namespace
