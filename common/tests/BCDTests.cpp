#include "BCD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <string>

// Only the layout of decNumber is used here, never its functions: the test
// builds and reads values by the header's unit layout (3 digits a unit).
#define DECNUMDIGITS 15
#include <decNumber.h>

namespace {

std::string Text(CBCD value, int decimals, int rounding = orv::kRoundHalfUp) {
  return value.GetString(decimals, rounding).str();
}

std::string Field(CBCD value, int width, int decimals, int rounding = orv::kRoundHalfUp) {
  std::string out(static_cast<size_t>(std::max(width, 0)) + 1, 'x');
  value.GetString(out.data(), width, decimals, rounding);
  return std::string(out.c_str());
}

// --- Arithmetic ------------------------------------------------------------

TEST(BCDArithmetic, FifteenSignificantDigits) {
  EXPECT_EQ(Text(CBCD(1) / CBCD(3), 15), "0.333333333333333");
  // Rounded at the 15th digit: later places are zeros.
  EXPECT_EQ(Text(CBCD(1) / 3, 18), "0.333333333333333000");
  EXPECT_EQ(Text(CBCD(2) / 3, 18), "0.666666666666667000");
  EXPECT_EQ(Text(CBCD(2) / 3, 3), "0.667");
  EXPECT_EQ(Text(CBCD::SquareRoot(2), 14), "1.41421356237310");
  EXPECT_EQ(Text(CBCD::SquareRoot(CBCD("2")), 16), "1.4142135623731000");
  EXPECT_EQ(Text(CBCD("100") * 3, 2), "300.00");
  EXPECT_EQ(Text(CBCD("1.23456789012345678"), 17), "1.23456789012346000");
  // Decimal, not binary: 0.1 + 0.2 is 0.3 exactly.
  EXPECT_TRUE(CBCD("0.1") + "0.2" == CBCD("0.3"));
  EXPECT_EQ(Text(CBCD("10") - "0.01", 2), "9.99");
  EXPECT_EQ(Text(CBCD(-42), 0), "-42");
  EXPECT_EQ(Text(CBCD(INT_MIN), 0), "-2147483648");
}

TEST(BCDArithmetic, PowerMultipliesFromOne) {
  EXPECT_TRUE((CBCD("7.5") ^ 0) == 1);
  EXPECT_EQ(Text(CBCD("7.5") ^ 0, 1), "1.0");
  EXPECT_TRUE((CBCD("1.5") ^ 2) == CBCD("2.25"));
  EXPECT_TRUE((CBCD(-2) ^ 3) == -8);
}

TEST(BCDArithmetic, CompoundOperatorsWithEveryOperandKind) {
  CBCD x("1.5");
  x += 2;
  x *= "2";
  x -= CBCD("0.5");
  x /= 2;
  EXPECT_EQ(Text(x, 2), "3.25");
}

TEST(BCDArithmetic, NothingRaisesASignal) {
  EXPECT_EQ(Text(CBCD(1) / 0, 2), "Infinity");
  EXPECT_EQ(Text(CBCD(-1) / 0, 2), "-Infinity");
  EXPECT_EQ(Text(CBCD(0) / 0, 2), "NaN");
  EXPECT_EQ(Text(CBCD("abc"), 2), "NaN");
  EXPECT_EQ(Text(CBCD(" 1"), 2), "NaN");
  EXPECT_EQ(Text(CBCD(""), 2), "NaN");
  EXPECT_EQ(Text(CBCD(static_cast<const char*>(nullptr)), 2), "NaN");
  EXPECT_EQ(Text(CBCD::SquareRoot(-1), 2), "NaN");
  EXPECT_EQ(Text(CBCD("9E+384") * 10, 0), "Infinity");
  EXPECT_EQ(Text(CBCD("1E+999"), 0), "Infinity");
  // Underflow goes to zero quietly.
  EXPECT_TRUE(CBCD("1E-383") / CBCD("1E+100") == 0);
  // Operations on the special values stay quiet as well.
  CBCD nan("x");
  EXPECT_EQ(Text(nan + 1, 2), "NaN");
  nan.Round(2, orv::kRoundHalfUp);
  EXPECT_TRUE(std::isnan(nan.GetDouble(2, orv::kRoundHalfUp)));
  EXPECT_TRUE(std::isinf(CBCD("1E+999").GetDouble(0, orv::kRoundHalfUp)));
}

TEST(BCDArithmetic, Comparisons) {
  EXPECT_TRUE(CBCD(0) == "0.00");
  EXPECT_TRUE(CBCD("0.0") == CBCD("-0"));
  EXPECT_TRUE(CBCD(1) < "1.01");
  EXPECT_TRUE(CBCD(1) <= 1);
  EXPECT_TRUE(CBCD("1.01") > 1);
  EXPECT_TRUE(CBCD(-3) >= "-3.000");
  EXPECT_FALSE(CBCD(2) != "2.0");
  // NaN is unordered: every comparison but != is false.
  const CBCD nan("NaN");
  EXPECT_FALSE(nan == nan);
  EXPECT_TRUE(nan != nan);
  EXPECT_FALSE(nan < 1);
  EXPECT_FALSE(nan <= 1);
  EXPECT_FALSE(nan > 1);
  EXPECT_FALSE(nan >= 1);
}

// --- Rounding mode held by the number --------------------------------------

TEST(BCDRounding, ModeStaysWithTheNumberUntilAssigned) {
  CBCD x(2);
  EXPECT_EQ(x.GetString(0, orv::kRoundDown), CString("2"));
  // x's next division rounds toward zero.
  EXPECT_EQ(Text(x / 3, 18), "0.666666666666666000");
  EXPECT_EQ(Text(x / 3, 18), "0.666666666666666000");
  // A result carries half up, whatever its left operand held.
  const CBCD y = x * 1;
  EXPECT_EQ(Text(y / 3, 18), "0.666666666666667000");
  x += 0;
  EXPECT_EQ(Text(x / 3, 18), "0.666666666666667000");
  // Round stores its mode as well.
  CBCD z(1);
  z.Round(0, orv::kRoundUp);
  EXPECT_EQ(Text(z / 3, 15), "0.333333333333334");
  EXPECT_EQ(Text(z / -3, 15), "-0.333333333333334");
}

// --- Fixed-point text ------------------------------------------------------

struct FieldCase {
  const char* value;
  int width;
  int decimals;
  int rounding;
  const char* expected;
};

TEST(BCDText, FieldExamples) {
  const FieldCase cases[] = {
      {"1.2345", 10, 2, orv::kRoundHalfUp, "      1.23"},
      {"1.235", 10, 2, orv::kRoundHalfUp, "      1.24"},
      {"100", 10, 2, orv::kRoundHalfUp, "    100.00"},
      {"100", 8, 2, orv::kRoundHalfUp, "  100.00"},
      {"100", 10, 0, orv::kRoundHalfUp, "       100"},
      {"12", 10, 0, orv::kRoundHalfUp, "        12"},
      {"1.5", 10, 3, orv::kRoundHalfUp, "     1.500"},
      {"0.001", 10, 2, orv::kRoundHalfUp, "      0.00"},
      {"-2.5", 10, 0, orv::kRoundHalfUp, "        -3"},
      {"1.2345", 0, 2, orv::kRoundHalfUp, ""},
      {"1234.5", 3, 1, orv::kRoundHalfUp, "123"},
      // Exactly filled, not cut.
      {"-12.5", 5, 1, orv::kRoundHalfUp, "-12.5"},
      {"123", 3, 0, orv::kRoundHalfUp, "123"},
      // The digits kept leave room for the point: a positive value whose
      // digits reach the width, and a negative one whose digits reach the
      // width less its sign, lose one digit before the cut.
      {"99.95", 4, 2, orv::kRoundHalfUp, "100."},
      {"99.95", 5, 2, orv::kRoundHalfUp, "99.95"},
      {"-99.95", 5, 2, orv::kRoundHalfUp, "-100."},
      {"-99.95", 6, 2, orv::kRoundHalfUp, "-99.95"},
      // Three digits kept for a negative value in 4, one less for the point.
      {"-1234.5", 4, 1, orv::kRoundHalfUp, "-120"},
      {"NaN", 6, 2, orv::kRoundHalfUp, "   NaN"},
      {"-Infinity", 4, 2, orv::kRoundHalfUp, "-Inf"},
  };
  for (const FieldCase& c : cases) {
    EXPECT_EQ(Field(CBCD(c.value), c.width, c.decimals, c.rounding), c.expected)
        << c.value << " width " << c.width << " decimals " << c.decimals;
  }
}

struct TextCase {
  const char* value;
  int decimals;
  int rounding;
  const char* expected;
};

TEST(BCDText, RoundsAtTheLastPlace) {
  const TextCase cases[] = {
      {"0.005", 2, orv::kRoundHalfUp, "0.01"},
      {"0.0049", 2, orv::kRoundHalfUp, "0.00"},
      {"0.001", 2, orv::kRoundHalfUp, "0.00"},
      {"0.0005", 3, orv::kRoundHalfUp, "0.001"},
      // Far below the last place: only the mode decides.
      {"0.0001", 2, orv::kRoundUp, "0.01"},
      {"0.0001", 2, orv::kRoundCeiling, "0.01"},
      {"-0.0001", 2, orv::kRoundFloor, "-0.01"},
      {"-0.0001", 2, orv::kRoundHalfUp, "0.00"},
      {"0.0000", 2, orv::kRoundHalfUp, "0.00"},
      {"9.995", 2, orv::kRoundHalfUp, "10.00"},
      {"9.995", 2, orv::kRoundDown, "9.99"},
      {"2.50", 1, orv::kRoundHalfUp, "2.5"},
      {"1E+3", 1, orv::kRoundHalfUp, "1000.0"},
      {"1.5E-7", 8, orv::kRoundHalfUp, "0.00000015"},
      // Places below 0 round to tens, hundreds ...
      {"1250", -2, orv::kRoundHalfUp, "1300"},
      {"1249", -2, orv::kRoundHalfUp, "1200"},
      {"12", -3, orv::kRoundUp, "1000"},
      {"12", -3, orv::kRoundHalfUp, "0"},
      // Every mode on a tie and its mirror.
      {"2.345", 2, orv::kRoundCeiling, "2.35"},
      {"2.345", 2, orv::kRoundUp, "2.35"},
      {"2.345", 2, orv::kRoundHalfUp, "2.35"},
      {"2.345", 2, orv::kRoundHalfEven, "2.34"},
      {"2.345", 2, orv::kRoundHalfDown, "2.34"},
      {"2.345", 2, orv::kRoundDown, "2.34"},
      {"2.345", 2, orv::kRoundFloor, "2.34"},
      {"-2.345", 2, orv::kRoundCeiling, "-2.34"},
      {"-2.345", 2, orv::kRoundUp, "-2.35"},
      {"-2.345", 2, orv::kRoundHalfUp, "-2.35"},
      {"-2.345", 2, orv::kRoundHalfEven, "-2.34"},
      {"-2.345", 2, orv::kRoundHalfDown, "-2.34"},
      {"-2.345", 2, orv::kRoundDown, "-2.34"},
      {"-2.345", 2, orv::kRoundFloor, "-2.35"},
      // A mode outside decNumber's rounds half up.
      {"2.345", 2, 99, "2.35"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(Text(CBCD(c.value), c.decimals, c.rounding), c.expected)
        << c.value << " decimals " << c.decimals << " mode " << c.rounding;
  }
}

// The arithmetic keeps the sign of a zero; no text shows it, in any form.
TEST(BCDText, AZeroHasNoSign) {
  CBCD product = CBCD("-1.5") * 0;
  const decNumber bits = product.GetBCDValue();
  ASSERT_TRUE(decNumberIsNegative(&bits) && decNumberIsZero(&bits));
  EXPECT_EQ(Text(product, 5), "0.00000");
  EXPECT_EQ(Text(product, 0), "0");
  EXPECT_EQ(Field(product, 8, 2), "    0.00");
  EXPECT_EQ(Text(CBCD("-0"), 2), "0.00");
  EXPECT_EQ(Text(CBCD::SquareRoot(CBCD("-0")), 5), "0.00000");
  // A negative value that rounds to zero, in every mode that gets there.
  for (int mode : {orv::kRoundHalfUp, orv::kRoundDown, orv::kRoundCeiling, orv::kRoundHalfEven}) {
    EXPECT_EQ(Text(CBCD("-0.004"), 2, mode), "0.00") << mode;
    EXPECT_EQ(Field(CBCD("-0.004"), 5, 2, mode), " 0.00") << mode;
  }
  EXPECT_EQ(Text(CBCD("-0.4"), 0), "0");
  EXPECT_EQ(Text(CBCD("-4"), -1), "0");
  CBCD rounded("-0.001");
  rounded.Round(2, orv::kRoundHalfUp);
  EXPECT_EQ(Text(rounded, 2), "0.00");
  // Values that do not reach zero keep their sign.
  EXPECT_EQ(Text(CBCD("-0.005"), 2), "-0.01");
  EXPECT_EQ(Text(CBCD("-0.004"), 2, orv::kRoundFloor), "-0.01");
  EXPECT_EQ(Field(CBCD("-0.004"), 5, 2, orv::kRoundUp), "-0.01");
}

TEST(BCDText, NeverExponentNotation) {
  EXPECT_EQ(Text(CBCD("1.5E+20"), 1), "150000000000000000000.0");
  EXPECT_EQ(Text(CBCD("-1E-10"), 10), "-0.0000000001");
  EXPECT_EQ(Text(CBCD("123E-20"), 20), "0.00000000000000000123");
  // Subnormal values keep their digits.
  EXPECT_EQ(Field(CBCD("1E-390"), 392, 390), std::string("0.") + std::string(389, '0') + "1");
}

TEST(BCDText, LargeValuesKeepTheirWholePart) {
  // The 64-character field would cut 1E+70 into a number a million times
  // smaller; the text keeps every digit of the whole part instead.
  const std::string ones = "1" + std::string(70, '0');
  EXPECT_EQ(Text(CBCD("1E+70"), 2), ones + ".00");
  EXPECT_EQ(Text(CBCD("-1E+70"), 0), "-" + ones);
  EXPECT_EQ(Text(CBCD("9.99999999999999E+384"), 0).size(), 385u);
  // The character field itself still cuts to its width.
  EXPECT_EQ(Field(CBCD("1E+70"), 64, 0), ones.substr(0, 64));
  // Up to 64 characters the text is the field's, trimmed.
  EXPECT_EQ(Text(CBCD("1E+60"), 2), "1" + std::string(60, '0') + ".00");
}

TEST(BCDText, AbsurdCountsStayBounded) {
  const CString many = CBCD("1.5").GetString(INT_MAX, orv::kRoundHalfUp);
  EXPECT_EQ(many.GetLength(), 64);
  EXPECT_EQ(many.Left(5), CString("1.500"));
  EXPECT_EQ(Text(CBCD("1.5"), INT_MIN), "0");
  EXPECT_EQ(Text(CBCD("1.5"), INT_MIN, orv::kRoundUp), "Infinity");
  EXPECT_EQ(Field(CBCD("1.5"), -5, 2), "");
}

// --- Double ----------------------------------------------------------------

TEST(BCDDouble, AgreesWithTheResultRoundingRule) {
  EXPECT_EQ(CBCD("2.345").GetDouble(2, orv::kRoundHalfUp), 2.35);
  EXPECT_EQ(CBCD("2.349").GetDouble(2, orv::kRoundDown), 2.34);
  EXPECT_EQ(CBCD("2.341").GetDouble(2, orv::kRoundUp), 2.35);
  EXPECT_EQ(CBCD("-1.005").GetDouble(2, orv::kRoundHalfUp), -1.01);
  EXPECT_EQ(CBCD("2.5").GetDouble(0, orv::kRoundHalfUp), 3.0);
  EXPECT_EQ(CBCD("0.1").GetDouble(1, orv::kRoundHalfUp), 0.1);
  // Places below 0 give tens and hundreds, without a long loop.
  EXPECT_EQ(CBCD("1250").GetDouble(-2, orv::kRoundHalfUp), 1300.0);
  EXPECT_EQ(CBCD("1.5").GetDouble(INT_MAX, orv::kRoundHalfUp), 1.5);
}

TEST(BCDDouble, GetDoubleTakesTheRoundingAsGetStringDoes) {
  CBCD x(2);
  x.GetDouble(0, orv::kRoundDown);
  EXPECT_EQ(Text(x / 3, 15), "0.666666666666666");
}

// --- Round -----------------------------------------------------------------

TEST(BCDRound, RoundsInPlace) {
  const TextCase cases[] = {
      {"2.345", 2, orv::kRoundHalfUp, "2.35"},
      {"2.345", 2, orv::kRoundDown, "2.34"},
      {"0.004", 2, orv::kRoundHalfUp, "0"},
      {"0.004", 2, orv::kRoundUp, "0.01"},
      {"-0.006", 2, orv::kRoundHalfUp, "-0.01"},
      // Places below 0 count as 0.
      {"2.5", -1, orv::kRoundHalfUp, "3"},
      {"1250.4", -2, orv::kRoundHalfUp, "1250"},
      {"99.999", 2, orv::kRoundHalfUp, "100"},
      {"9.99999999999999E+384", 0, orv::kRoundHalfUp, "9.99999999999999E+384"},
  };
  for (const TextCase& c : cases) {
    CBCD x(c.value);
    x.Round(c.decimals, c.rounding);
    EXPECT_TRUE(x == CBCD(c.expected)) << c.value << " decimals " << c.decimals;
  }
  // The rounded value is exact: more places show zeros.
  CBCD x("2.345678");
  x.Round(3, orv::kRoundHalfUp);
  EXPECT_EQ(Text(x, 6), "2.346000");
}

// --- decNumber interchange -------------------------------------------------

TEST(BCDDecNumber, ReadsAndHandsOverTheLibraryLayout) {
  // 123.45: coefficient 12345 in units of three digits, least significant first.
  decNumber number{};
  number.digits = 5;
  number.exponent = -2;
  number.bits = DECNEG;
  number.lsu[0] = 345;
  number.lsu[1] = 12;
  const CBCD value(number);
  EXPECT_EQ(Text(value, 3), "-123.450");
  EXPECT_TRUE(value + number == CBCD("-246.9"));

  const decNumber back = CBCD("9876543.21").GetBCDValue();
  EXPECT_EQ(back.digits, 9);
  EXPECT_EQ(back.exponent, -2);
  EXPECT_EQ(back.bits, 0);
  EXPECT_EQ(back.lsu[0], 321);
  EXPECT_EQ(back.lsu[1], 654);
  EXPECT_EQ(back.lsu[2], 987);
}

}  // namespace
