#include <gtest/gtest.h>

#include <clocale>
#include <cmath>

#include "NumText.h"

namespace {

TEST(NumTextTest, ExponentHasThreeDigitsAsTheOriginalRuntime) {
  struct Case {
    double value;
    int width;
    int precision;
    const char* expected;
  } cases[] = {
      {123456.0, 12, 3, "  1.235E+005"},
      {-0.0012346, 12, 3, " -1.235E-003"},
      {1e100, 12, 3, "  1.000E+100"},
      {0.0, 0, 2, "0.00E+000"},
      {1e-300, 12, 3, "  1.000E-300"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(orv::FormatExponent3(c.value, c.width, c.precision, true), c.expected) << c.value;
  EXPECT_EQ(orv::FormatExponent3(1.5, 12, 1, false, "-"), "1.5e+000    ");
  EXPECT_EQ(orv::FormatExponent3(-1.5, 12, 1, true, "0"), "-0001.5E+000");
}

TEST(NumTextTest, IntegerReadingStopsAtTheFirstOtherCharacter) {
  EXPECT_EQ(orv::AtoI("  -12x"), -12);
  EXPECT_EQ(orv::AtoI("+7"), 7);
  EXPECT_EQ(orv::AtoI("x1"), 0);
  EXPECT_EQ(orv::AtoI(""), 0);
  EXPECT_EQ(orv::AtoI(nullptr), 0);
  EXPECT_EQ(orv::AtoI("99999999999"), 2147483647);
  EXPECT_EQ(orv::AtoI("-99999999999"), -2147483647 - 1);
}

// Only a decimal number is read: the C library's words for infinity and
// not-a-number and its hexadecimal form read as 0 (or as far as their
// decimal start), so none of them can reach a result.
TEST(NumTextTest, RealReadingTakesADecimalNumberOnly) {
  struct Case {
    const char* text;
    double expected;
  } cases[] = {
      {"nan", 0.0},      {"-nan", 0.0},  {"inf", 0.0},     {"-infinity", 0.0},
      {"0x10", 0.0},     {"0x1p3", 0.0}, {"1e3", 1000.0},  {"1.5e3", 1500.0},
      {"2.5E-2", 0.025}, {"1e", 1.0},    {"1e+", 1.0},     {"1.5e+x", 1.5},
      {" \t+2.5x", 2.5}, {".5", 0.5},    {"5.", 5.0},      {".", 0.0},
      {"-.e1", 0.0},     {"12.5.3", 12.5}, {"", 0.0},
  };
  for (const auto& c : cases) {
    const double value = orv::AtoF(c.text);
    EXPECT_TRUE(std::isfinite(value)) << '"' << c.text << '"';
    EXPECT_DOUBLE_EQ(value, c.expected) << '"' << c.text << '"';
  }
  EXPECT_STREQ(orv::ScanDecimal("-1.5e3kg"), "kg");
  const char* none = "e5";
  EXPECT_EQ(orv::ScanDecimal(none), none);
}

// A decimal-comma locale must not change any number text.
TEST(NumTextTest, TextIsTheSameUnderADecimalCommaLocale) {
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "locale de_DE.UTF-8 is not installed";
  EXPECT_EQ(orv::FormatC("%.2f", 1.5), "1.50");
  EXPECT_DOUBLE_EQ(orv::AtoF("1.25"), 1.25);
  EXPECT_DOUBLE_EQ(orv::AtoF("1,25"), 1.0);
  const char* end = nullptr;
  EXPECT_DOUBLE_EQ(orv::StrToDoubleC("2.5e1z", &end), 25.0);
  EXPECT_STREQ(end, "z");
  EXPECT_EQ(orv::FormatExponent3(1234.56, 12, 3, true), "  1.235E+003");
  std::setlocale(LC_ALL, "C");
}

}  // namespace
