#include "QVariant.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include "CodePage.h"
#include "ModuleState.h"

namespace {

std::string S(const CString& text) { return text.str(); }

// --- Rounding ------------------------------------------------------------

struct RoundCase {
  double value;
  int n;
  int mode;
  double expected;
};

TEST(QVariantFround, RoundsByTheResultRule) {
  const RoundCase cases[] = {
      {2.345, 2, 0, 2.35},
      // Both lie just below the half as doubles; the 0.01 lifts them.
      {1.005, 2, 0, 1.01},
      {2.675, 2, 0, 2.68},
      // Only the one digit behind the last decimal decides.
      {2.3449, 2, 0, 2.34},
      {2.3449, 2, 1, 2.35},
      {2.3401, 2, 1, 2.34},
      {2.341, 2, 1, 2.35},
      {2.349, 2, -1, 2.34},
      {-2.345, 2, 0, -2.35},
      {-2.341, 2, 1, -2.35},
      {-2.349, 2, -1, -2.34},
      {2.5, 0, 0, 3.0},
      {2.4, 0, 1, 3.0},
      {-2.5, 0, 0, -3.0},
      {0.0, 3, 0, 0.0},
      // Tens and hundreds in all three modes.
      {12345.6, -2, 0, 12300.0},
      {12350.0, -2, 0, 12400.0},
      {12301.0, -2, 1, 12400.0},
      {12300.0, -2, 1, 12300.0},
      {12399.0, -2, -1, 12300.0},
      {-12350.0, -2, 0, -12400.0},
      {-12301.0, -2, 1, -12400.0},
      {-12399.0, -2, -1, -12300.0},
      {45.0, -1, 0, 50.0},
  };
  for (const RoundCase& c : cases) {
    EXPECT_DOUBLE_EQ(CQVariant::fround(c.value, c.n, c.mode), c.expected)
        << "fround(" << c.value << ", " << c.n << ", " << c.mode << ")";
  }
}

TEST(QVariantFround, SmallNegativeGivesNegativeZero) {
  const double r = CQVariant::fround(-0.004, 2, 0);
  EXPECT_EQ(r, 0.0);
  EXPECT_TRUE(std::signbit(r));
  EXPECT_FALSE(std::signbit(CQVariant::fround(0.004, 2, 0)));
}

TEST(QVariantFround, ValuesBeyondTheWholeNumberRangePassThrough) {
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_TRUE(std::isnan(CQVariant::fround(std::nan(""), 2, 0)));
  EXPECT_EQ(CQVariant::fround(inf, 2, 0), inf);
  EXPECT_EQ(CQVariant::fround(-inf, 0, 1), -inf);
  EXPECT_EQ(CQVariant::fround(1e300, 2, 0), 1e300);
  EXPECT_EQ(CQVariant::fround(-1e18, 2, 1), -1e18);
  EXPECT_EQ(CQVariant::fround(5.0, 400, 0), 5.0);
  EXPECT_EQ(CQVariant::fround(5.0, -400, 0), 0.0);
}

// --- Number text -----------------------------------------------------------

TEST(QVariantNumberText, DoubleToStrAppliesTheRuleThenPrints) {
  struct Case {
    double value;
    int n;
    int mode;
    const char* expected;
  } cases[] = {
      {2.345, 2, 0, "2.35"},
      {1.005, 2, 0, "1.01"},
      {2.675, 2, 0, "2.68"},
      {2.3401, 2, 1, "2.34"},
      {12349.9, -2, 0, "12300"},
      {2.5, 0, 0, "3"},
      {-2.5, 0, 0, "-3"},
      {7.0, 3, 0, "7.000"},
      {-2.345, 2, 0, "-2.35"},
      // A zero has no sign, whichever way a negative value came to it.
      {-0.004, 2, 0, "0.00"},
      {-0.009, 2, -1, "0.00"},
      {-0.0, 3, 1, "0.000"},
      {-0.005, 2, 0, "-0.01"},
      {-0.001, 2, 1, "-0.01"},
      {-0.4, 0, 0, "0"},
      // Beyond 32 bits the whole number prints in full instead of wrapping.
      {1e12, 0, 0, "1000000000000"},
      {-5e9, -3, 0, "-5000000000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(S(CQVariant::DoubleToStr(c.value, c.n, c.mode)), c.expected)
        << c.value << " n=" << c.n << " mode=" << c.mode;
  }
}

TEST(QVariantNumberText, DoubleToStrBufferFormUsesTheLibraryRounding) {
  char buffer[16];
  // 2.675 is stored as 2.67499999...; without the result rule it stays below.
  CQVariant::DoubleToStr(2.675, buffer, 15, 2);
  EXPECT_STREQ(buffer, " 2.67");
  CQVariant::DoubleToStr(-1.25, buffer, 15, 1);
  EXPECT_STREQ(buffer, "-1.2");
  CQVariant::DoubleToStr(3.0, buffer, 15, 0);
  EXPECT_STREQ(buffer, " 3");

  // Cut to length and terminated at buffer[length]; the rest stays untouched.
  std::memset(buffer, 'X', sizeof buffer);
  CQVariant::DoubleToStr(12.345, buffer, 3, 3);
  EXPECT_STREQ(buffer, " 12");
  EXPECT_EQ(buffer[4], 'X');
}

TEST(QVariantNumberText, IntToStr) {
  EXPECT_EQ(S(CQVariant::IntToStr(-42)), "-42");
  struct Case {
    int value;
    int width;
    const char* expected;
  } cases[] = {
      {123456, 3, "456"}, {-123, 3, "123"}, {42, 5, "   42"},
      {-5, 3, " -5"},     {7, 1, "7"},      {7, 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(S(CQVariant::IntToStr(c.value, c.width)), c.expected)
        << c.value << " width " << c.width;
  }
  EXPECT_EQ(CQVariant::IntToStr(1, 100000).GetLength(), 99);
}

TEST(QVariantNumberText, StrToInt) {
  struct Case {
    const char* text;
    int expected;
  } cases[] = {
      {"", 0},      {"123", 123},  {"  42abc", 42}, {"-17", -17},
      {"abc", 0},   {"+8", 8},     {"1,5", 1},      {"-", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CQVariant::StrToInt(CString(c.text)), c.expected) << '"' << c.text << '"';
  }
  EXPECT_EQ(CQVariant::StrToInt("12345", 3), 123);
  EXPECT_EQ(CQVariant::StrToInt("12", 50), 12);
  EXPECT_EQ(CQVariant::StrToInt(nullptr, 5), 0);
}

TEST(QVariantNumberText, StrToDouble) {
  struct Case {
    const char* text;
    double expected;
  } cases[] = {
      {"", 0.0},      {"2.5", 2.5}, {"-2.5", -2.5}, {"1,5", 1.0}, {"12", 12.0},
      {"1e3", 1000.0}, {"abc", 0.0}, {" 0.125", 0.125},
      // The appended zeros never reach an exponent; only decimal numbers count.
      {"1.5e3", 1500.0}, {"-2.5E+2", -250.0}, {"1.5e", 1.5}, {"nan", 0.0}, {"inf", 0.0},
      {"0x10", 0.0}, {"-infinity", 0.0},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(CQVariant::StrToDouble(CString(c.text)), c.expected)
        << '"' << c.text << '"';
  }
  const double minusAlone = CQVariant::StrToDouble(CString("-"));
  EXPECT_EQ(minusAlone, 0.0);
  EXPECT_TRUE(std::signbit(minusAlone));
  EXPECT_DOUBLE_EQ(CQVariant::StrToDouble("3.14159", 4), 3.14);
}

TEST(QVariantNumberText, LongTextsAreReadUpToTheWorkBufferOnly) {
  // 1 followed by 150 zeros: only the first 95 (double) and 99 (int) bytes count.
  const CString longNumber(std::string("1") + std::string(150, '0'));
  EXPECT_DOUBLE_EQ(CQVariant::StrToDouble(longNumber), 1e94);
  const CString longInt(std::string(120, '0') + "7");
  EXPECT_EQ(CQVariant::StrToInt(longInt), 0);
}

TEST(QVariantNumberText, ExponentialDigit3to2) {
  struct Case {
    double value;
    const char* expected;
  } cases[] = {
      {123456.0, "  1.235E+05"},
      {-0.0012346, " -1.235E-03"},
      {0.0, "  0.000E+00"},
      {1.0, "  1.000E+00"},
      // Three significant exponent digits stay as printed.
      {1e100, "  1.000E+100"},
      {-2.5e-123, " -2.500E-123"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(S(CQVariant::ExponentialDigit3to2(c.value)), c.expected) << c.value;
  }
}

TEST(QVariantNumberText, SameTextUnderADecimalCommaLocale) {
  if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
    GTEST_SKIP() << "locale de_DE.UTF-8 is not installed on this machine";
  }
  // Make sure the locale really uses a decimal comma before relying on it.
  const std::string localeSample = [] {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    return std::string(text);
  }();
  EXPECT_EQ(localeSample, "1,5");

  EXPECT_EQ(S(CQVariant::DoubleToStr(2.345, 2, 0)), "2.35");
  EXPECT_DOUBLE_EQ(CQVariant::StrToDouble(CString("1.5")), 1.5);
  EXPECT_DOUBLE_EQ(CQVariant::StrToDouble(CString("1,5")), 1.0);
  EXPECT_EQ(S(CQVariant::ExponentialDigit3to2(123456.0)), "  1.235E+05");
  char buffer[16];
  CQVariant::DoubleToStr(-1.25, buffer, 15, 2);
  EXPECT_STREQ(buffer, "-1.25");
  std::setlocale(LC_ALL, "C");
}

TEST(QVariantNumberText, FloatHexText) {
  char out[9] = {};
  CQVariant::float2asc(1.0f, out);
  EXPECT_STREQ(out, "0000803F");
  CQVariant::float2asc(-2.5f, out);  // 0xC0200000
  EXPECT_STREQ(out, "000020C0");

  // No terminator is written.
  char raw[10];
  std::memset(raw, 'Z', sizeof raw);
  CQVariant::float2asc(1.0f, raw);
  EXPECT_EQ(raw[8], 'Z');

  EXPECT_EQ(CQVariant::asc2float("0000803F"), 1.0f);
  EXPECT_EQ(CQVariant::asc2float("000020C0"), -2.5f);
  for (float v : {0.1f, -123.456f, 3.4e38f, 1e-40f}) {
    CQVariant::float2asc(v, out);
    EXPECT_EQ(CQVariant::asc2float(out), v) << out;
  }
  // A short text ends the reading instead of running past the terminator.
  EXPECT_EQ(CQVariant::asc2float("0000"), 0.0f);
}

TEST(QVariantNumberText, HexDigits) {
  EXPECT_EQ(CQVariant::hex2int("3F"), 63);
  EXPECT_EQ(CQVariant::hex2int("FF"), 255);
  EXPECT_EQ(CQVariant::hex2int("00"), 0);
  EXPECT_EQ(CQVariant::hex2int("A0"), 160);
  EXPECT_EQ(CQVariant::hex2int("0a"), 0);
  struct Case {
    char c;
    int expected;
  } cases[] = {{'0', 0}, {'9', 9}, {'A', 10}, {'F', 15}, {'a', 0}, {'f', 0}, {'G', 0}, {' ', 0}};
  for (const auto& c : cases) EXPECT_EQ(CQVariant::hex1int(c.c), c.expected) << c.c;
}

TEST(QVariantNumberText, TimeTexts) {
  EXPECT_EQ(S(CQVariant::DoubleToTimeStr(3725.0)), "1:02:05");
  EXPECT_EQ(S(CQVariant::DoubleToTimeStr(3725.9)), "1:02:05");
  EXPECT_EQ(S(CQVariant::DoubleToTimeStr(0.0)), "0:00:00");
  EXPECT_EQ(S(CQVariant::DoubleToTimeStr(360000.0)), "100:00:00");
  EXPECT_EQ(S(CQVariant::DoubleToTimeH2Str(3725.0)), "01:02:05");
  EXPECT_EQ(S(CQVariant::DoubleToTimeH2Str(59.0)), "00:00:59");
  EXPECT_EQ(S(CQVariant::DoubleToDatetimeStr(86400.0 + 3600.0 + 60.0 + 1.0)), "1 1:01:01");
  EXPECT_EQ(S(CQVariant::DoubleToDatetimeStr(3725.0)), "1:02:05");
  EXPECT_EQ(S(CQVariant::DoubleToDatetimeStr(2 * 86400.0)), "2 0:00:00");
  // A value out of the 32-bit range is clamped, not undefined.
  EXPECT_FALSE(CQVariant::DoubleToTimeStr(1e20).IsEmpty());
  EXPECT_EQ(S(CQVariant::DoubleToTimeStr(std::nan(""))), "0:00:00");
}

TEST(QVariantNumberText, NoNumericStr) {
  EXPECT_EQ(S(CQVariant::NoNumericStr(3, 2)), "---.--");
  EXPECT_EQ(S(CQVariant::NoNumericStr(3, 0)), "---");
  EXPECT_EQ(S(CQVariant::NoNumericStr(1, -1)), "-");
}

// --- Double-byte texts -------------------------------------------------------

class QVariantCodePage : public ::testing::Test {
 protected:
  void TearDown() override { orv::ResetLocaleSettings(); }
};

// Two double-byte characters of code page 932 followed by "A".
const char kTwoKanaA[] = "\x82\xA0\x82\xA2" "A";

TEST_F(QVariantCodePage, Check2Byte1FollowsTheActiveCodePage) {
  const unsigned char leads[] = {0x81, 0x9F, 0xE0, 0xFC};
  const unsigned char others[] = {0x80, 0xA0, 0xDF, 0xFD, 'A', 0x00};
  orv::SetACP(932);
  for (unsigned char b : leads) EXPECT_NE(CQVariant::Check2Byte1(static_cast<char>(b)), 0) << +b;
  for (unsigned char b : others) EXPECT_EQ(CQVariant::Check2Byte1(static_cast<char>(b)), 0) << +b;
  orv::SetACP(1252);
  for (unsigned char b : leads) EXPECT_EQ(CQVariant::Check2Byte1(static_cast<char>(b)), 0) << +b;
}

TEST_F(QVariantCodePage, MBLeftNeverCutsACharacter) {
  orv::SetACP(932);
  EXPECT_EQ(S(CQVariant::MBLeft(kTwoKanaA, 1)), "");
  EXPECT_EQ(S(CQVariant::MBLeft(kTwoKanaA, 3)), "\x82\xA0");
  EXPECT_EQ(S(CQVariant::MBLeft(kTwoKanaA, 4)), "\x82\xA0\x82\xA2");
  EXPECT_EQ(S(CQVariant::MBLeft(kTwoKanaA, 5)), kTwoKanaA);
  EXPECT_EQ(S(CQVariant::MBLeft(kTwoKanaA, 50)), kTwoKanaA);
  EXPECT_EQ(S(CQVariant::MBLeft("A\x82\xA0", 2)), "A");
  EXPECT_EQ(S(CQVariant::MBLeft(kTwoKanaA, 0)), "");
  EXPECT_EQ(S(CQVariant::MBLeft(kTwoKanaA, -3)), "");

  orv::SetACP(1252);
  EXPECT_EQ(S(CQVariant::MBLeft(kTwoKanaA, 3)), "\x82\xA0\x82");
  EXPECT_EQ(S(CQVariant::MBLeft("A\x82\xA0", 2)), "A\x82");
}

TEST_F(QVariantCodePage, StrncopyNeverCopiesHalfACharacter) {
  char dest[8];
  orv::SetACP(932);
  std::memset(dest, 'X', sizeof dest);
  CQVariant::strncopy(dest, "A\x82\xA0", 2);
  EXPECT_STREQ(dest, "A");
  EXPECT_EQ(dest[1], '\0');
  EXPECT_EQ(dest[2], '\0');
  EXPECT_EQ(dest[3], 'X');

  // Zero-filled up to n, terminated at n.
  std::memset(dest, 'X', sizeof dest);
  CQVariant::strncopy(dest, "AB", 5);
  EXPECT_STREQ(dest, "AB");
  for (int k = 2; k <= 5; ++k) EXPECT_EQ(dest[k], '\0') << k;
  EXPECT_EQ(dest[6], 'X');

  orv::SetACP(1252);
  std::memset(dest, 'X', sizeof dest);
  CQVariant::strncopy(dest, "A\x82\xA0", 2);
  EXPECT_STREQ(dest, "A\x82");
}

// --- Comparisons -------------------------------------------------------------

TEST(QVariantCompare, TrailingNumbersCompareAsNumbers) {
  struct Case {
    const char* a;
    const char* b;
    int cs;  // StrCmp
    int ci;  // StrCmpi
  } cases[] = {
      {"A9", "A10", -1, -1},     {"A10", "A9", 1, 1},    {"A01", "A1", 0, 0},
      {"abc", "abc", 0, 0},      {"B1", "A2", 1, 1},     {"a1", "A1", 1, 0},
      {"abc2", "ABC10", 1, -1},  {"A", "B", -1, -1},     {"Sample", "Sample2", -1, -1},
      {"", "", 0, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CQVariant::StrCmp(c.a, c.b), c.cs) << c.a << " vs " << c.b;
    EXPECT_EQ(CQVariant::StrCmpi(c.a, c.b), c.ci) << c.a << " vs " << c.b;
  }
}

TEST(QVariantCompare, CutLastValue) {
  EXPECT_EQ(S(CQVariant::CutLastValue("Sample012")), "Sample");
  EXPECT_EQ(S(CQVariant::CutLastValue("123")), "");
  EXPECT_EQ(S(CQVariant::CutLastValue("abc")), "abc");
  EXPECT_EQ(S(CQVariant::CutLastValue("a1b2")), "a1b");
}

TEST(QVariantCompare, VersionCmp) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  } cases[] = {
      {"1.2", "1.2.1", -1}, {"1.2.1", "1.2", 1}, {"2", "10", -1},  {"1.2", "1,2,0", 0},
      {"1.10", "1.9", 1},   {" 1 . 2 ", "1.2", 0}, {"", "0", 0},   {"3.0", "2.99", 1},
      {"1..2", "1.0.2", 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CQVariant::VersionCmp(c.a, c.b), c.expected) << c.a << " vs " << c.b;
  }
}

TEST(QVariantCompare, MaxCTimeTakesEachFieldsMaximum) {
  const CTime a(2020, 3, 15, 10, 5, 59);
  const CTime b(2019, 11, 2, 23, 0, 1);
  const CTime m = CQVariant::MaxCTime(a, b);
  EXPECT_EQ(m.GetYear(), 2020);
  EXPECT_EQ(m.GetMonth(), 11);
  EXPECT_EQ(m.GetDay(), 15);
  EXPECT_EQ(m.GetHour(), 23);
  EXPECT_EQ(m.GetMinute(), 5);
  EXPECT_EQ(m.GetSecond(), 59);
  EXPECT_EQ(CQVariant::MaxCTime(a, a), a);
}

// --- Text helpers -------------------------------------------------------------

TEST(QVariantText, STRtoCSV) {
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"a;b", "a;b"},
      {"a b", "a b"},
      {"", ""},
      {"2/3", "\"2/3\""},
      {"x*y", "\"x*y\""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"line1\nline2", "\"line1\nline2\""},
      {"a\rb", "\"a\rb\""},
  };
  for (const auto& c : cases) EXPECT_EQ(S(CQVariant::STRtoCSV(c.text)), c.expected) << c.text;
}

TEST(QVariantText, STRtoCSVAlsoQuotesTheDelimiterInUse) {
  struct Case {
    const char* text;
    const char* delimiter;
    const char* expected;
  } cases[] = {
      {"a;b", ";", "\"a;b\""},
      {"a;b", ",", "a;b"},
      {"Date & Time", " ", "\"Date & Time\""},
      {"Date & Time", "\t", "Date & Time"},
      {"a\tb", "\t", "\"a\tb\""},
      // What the plain form quotes stays quoted whatever the delimiter.
      {"01/31/2011", "\t", "\"01/31/2011\""},
      {"a,b", ";", "\"a,b\""},
      {"x*y", " ", "\"x*y\""},
      {"say \"hi\"", "\t", "\"say \"\"hi\"\"\""},
      {"l1\nl2", ";", "\"l1\nl2\""},
      {"12:34:56", ";", "12:34:56"},
      {"", " ", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(S(CQVariant::STRtoCSV(c.text, c.delimiter)), c.expected) << c.text;
  EXPECT_EQ(S(CQVariant::STRtoCSV(nullptr, ";")), "");
  EXPECT_EQ(S(CQVariant::STRtoCSV("a b", nullptr)), "a b");
}

TEST(QVariantText, DatabaseStatementTexts) {
  EXPECT_EQ(S(CQVariant::GetDAOSQLQuate("O'Brien", 1)), "'O''Brien'");
  EXPECT_EQ(S(CQVariant::GetDAOSQLQuate("O'Brien", 0)), "O''Brien");
  EXPECT_EQ(S(CQVariant::GetDAOSQLQuate("", 1)), "''");
  EXPECT_EQ(S(CQVariant::GetDAOSQLQuate("x' OR '1'='1", 1)), "'x'' OR ''1''=''1'");

  EXPECT_EQ(S(CQVariant::EmptyToNull("")), "NULL");
  EXPECT_EQ(S(CQVariant::EmptyToNull("x")), "x");

  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"", ""},          {"123", "123"}, {"1.5", "1.5"},   {"-1.5", "-1.5"},
      {"+7", "+7"},      {"-", "NULL"},  {"+", "NULL"},    {"1e5", "NULL"},
      {"abc", "NULL"},   {"1 ", "NULL"}, {"1;DROP", "NULL"}, {"1-2", "NULL"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(S(CQVariant::NoNumericToNull(c.text)), c.expected) << '"' << c.text << '"';
  }
}

TEST(QVariantText, SplitTrimLimit) {
  CString text("Name,80,LEFT");
  EXPECT_EQ(S(CQVariant::Split(text, ',')), "Name");
  EXPECT_EQ(S(text), "80,LEFT");
  EXPECT_EQ(S(CQVariant::Split(text, ',')), "80");
  EXPECT_EQ(S(CQVariant::Split(text, ',')), "LEFT");
  EXPECT_TRUE(text.IsEmpty());
  CString leading(",x");
  EXPECT_EQ(S(CQVariant::Split(leading, ',')), "");
  EXPECT_EQ(S(leading), "x");

  CString padded("  a b \t\r\n");
  CQVariant::Trim(padded);
  EXPECT_EQ(S(padded), "a b");

  struct Case {
    int value;
    int expected;
  } cases[] = {{5, 5}, {0, 0}, {10, 10}, {-1, 3}, {11, 3}};
  for (const auto& c : cases) {
    int v = c.value;
    CQVariant::Limit(v, 0, 10, 3);
    EXPECT_EQ(v, c.expected) << c.value;
  }
}

TEST(QVariantText, LoadStringAReadsTheStateInForce) {
  static const orv::StringEntry kFirst[] = {{5, "first", "first-ja"}};
  static const orv::StringEntry kSecond[] = {{5, "second", "second-ja"}, {6, "six", "six-ja"}};
  orv::ModuleState first("first", kFirst, 1);
  orv::ModuleState second("second", kSecond, 2);
  {
    ORV_MANAGE_STATE(first);
    EXPECT_EQ(S(CQVariant::LoadStringA(5)), "first");
    EXPECT_EQ(S(CQVariant::LoadStringA(6)), "");
    {
      ORV_MANAGE_STATE(second);
      EXPECT_EQ(S(CQVariant::LoadStringA(5)), "second");
      EXPECT_EQ(S(CQVariant::LoadStringA(6)), "six");
    }
    EXPECT_EQ(S(CQVariant::LoadStringA(5)), "first");
  }
}

TEST(QVariantText, OleVariantConversions) {
  EXPECT_EQ(S(CQVariant::VarToStr(COleVariant::Null())), "");
  EXPECT_EQ(S(CQVariant::VarToBStr(COleVariant::Null())), "");
  EXPECT_EQ(S(CQVariant::VarToStr(COleVariant(CString("abc")))), "abc");
  EXPECT_EQ(S(CQVariant::VarToBStr(COleVariant(CString("abc")))), "abc");
  EXPECT_EQ(S(CQVariant::VarToStr(COleVariant(42L))), "42");
  EXPECT_EQ(CQVariant::VarToInt(COleVariant(CString("12"))), 12);
  EXPECT_EQ(CQVariant::VarToInt(COleVariant(7L)), 7);
  EXPECT_DOUBLE_EQ(CQVariant::VarToDouble(COleVariant(2.5)), 2.5);
  EXPECT_DOUBLE_EQ(CQVariant::VarToDouble(COleVariant(CString("0.25"))), 0.25);
  EXPECT_THROW(CQVariant::VarToInt(COleVariant(CString("abc"))), COleException);
  EXPECT_THROW(CQVariant::VarToDouble(COleVariant(CString("abc"))), COleException);
}

// --- The variant object ----------------------------------------------------------

TEST(QVariantObject, NewVariantHoldsNoValue) {
  CQVariant v;
  EXPECT_EQ(v.GetType(), 0);
  EXPECT_TRUE(v.m_strValue.IsEmpty());
  EXPECT_EQ(v.m_dateValue.m_dt, 0.0);
  EXPECT_EQ(v.m_dateValue.GetStatus(), COleDateTime::valid);
  // Values without a type are never equal, not even to themselves.
  EXPECT_FALSE(v == v);
}

TEST(QVariantObject, AssignmentSetsTypeAndOnlyItsField) {
  CQVariant v;
  v = CString("keep");
  EXPECT_EQ(v.GetType(), 5);
  v = 5;
  EXPECT_EQ(v.GetType(), 2);
  EXPECT_EQ(v.m_value.i, 5);
  EXPECT_EQ(S(v.m_strValue), "keep");
  v = COleDateTime(45000.5);
  EXPECT_EQ(v.GetType(), 6);
  EXPECT_EQ(S(v.m_strValue), "keep");
  v = true;
  EXPECT_EQ(v.GetType(), 1);
  v = 1.5f;
  EXPECT_EQ(v.GetType(), 3);
  v = 2.5;
  EXPECT_EQ(v.GetType(), 4);
  EXPECT_EQ(v.m_dateValue.m_dt, 45000.5);
  v = "literal";
  EXPECT_EQ(v.GetType(), 5);
  EXPECT_EQ(S(v.m_strValue), "literal");

  // Copying a variant copies the type and that type's field only.
  CQVariant target;
  target = CString("mine");
  CQVariant source;
  source = 9;
  target = source;
  EXPECT_EQ(target.GetType(), 2);
  EXPECT_EQ(target.m_value.i, 9);
  EXPECT_EQ(S(target.m_strValue), "mine");
  target = CQVariant();
  EXPECT_EQ(target.GetType(), 0);
  EXPECT_EQ(S(target.m_strValue), "mine");

  CQVariant date;
  COleDateTime invalid(3.0);
  invalid.SetStatus(COleDateTime::invalid);
  date = invalid;
  target = date;
  EXPECT_EQ(target.m_dateValue.GetStatus(), COleDateTime::invalid);
  EXPECT_EQ(target.m_dateValue.m_dt, 3.0);
}

TEST(QVariantObject, EqualityNeedsTheSameType) {
  CQVariant i;
  i = 1;
  CQVariant d;
  d = 1.0;
  EXPECT_FALSE(i == d);
  EXPECT_TRUE(i == 1);
  EXPECT_FALSE(i == 1.0);
  EXPECT_FALSE(i == 1.0f);
  EXPECT_FALSE(i == true);
  EXPECT_FALSE(i == 2);
  EXPECT_TRUE(d == 1.0);

  CQVariant f;
  f = 0.5f;
  EXPECT_TRUE(f == 0.5f);
  CQVariant b;
  b = false;
  EXPECT_TRUE(b == false);
  EXPECT_FALSE(b == true);

  CQVariant t;
  t = CString("abc");
  EXPECT_TRUE(t == CString("abc"));
  EXPECT_TRUE(t == "abc");
  EXPECT_FALSE(t == "ABC");

  CQVariant when;
  when = COleDateTime(100.25);
  EXPECT_TRUE(when == COleDateTime(100.25));
  COleDateTime sameDayInvalid(100.25);
  sameDayInvalid.SetStatus(COleDateTime::invalid);
  EXPECT_FALSE(when == sameDayInvalid);

  CQVariant copy(when);
  EXPECT_TRUE(copy == when);
}

TEST(QVariantObject, ChangeTypeChangesNothing) {
  CQVariant v;
  v = 3;
  EXPECT_EQ(v.ChangeType(4), 0);
  EXPECT_EQ(v.GetType(), 2);
  EXPECT_TRUE(v == 3);
}

}  // namespace
