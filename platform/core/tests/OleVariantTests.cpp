#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "OleVariant.h"

namespace {

constexpr long kNoFailure = 0;

// The status code a conversion throws, or kNoFailure.
long FailureOf(COleVariant v, VARTYPE type) {
  try {
    v.ChangeType(type);
  } catch (const COleException& e) {
    return e.m_sc;
  }
  return kNoFailure;
}

COleVariant Converted(COleVariant v, VARTYPE type) {
  v.ChangeType(type);
  EXPECT_EQ(v.vt, type);
  return v;
}

std::string TextOf(const COleVariant& v) { return Converted(v, VT_BSTR).strVal.GetString(); }

TEST(OleVariant, ConstructorsSetTypeAndValue) {
  EXPECT_EQ(COleVariant().vt, VT_EMPTY);
  EXPECT_EQ(COleVariant::Null().vt, VT_NULL);
  EXPECT_TRUE(COleVariant::Null().IsNull());

  const COleVariant i2(static_cast<short>(-7));
  EXPECT_EQ(i2.vt, VT_I2);
  EXPECT_EQ(i2.intVal, -7);
  const COleVariant boolean(static_cast<short>(5), VT_BOOL);
  EXPECT_EQ(boolean.vt, VT_BOOL);
  EXPECT_EQ(boolean.intVal, -1);
  EXPECT_EQ(COleVariant(0L, VT_BOOL).intVal, 0);
  EXPECT_EQ(COleVariant(42).vt, VT_I4);
  EXPECT_EQ(COleVariant(static_cast<BYTE>(200)).vt, VT_UI1);
  EXPECT_EQ(COleVariant(1.5f).vt, VT_R4);
  EXPECT_EQ(COleVariant(1.5).vt, VT_R8);
  EXPECT_EQ(COleVariant("text").vt, VT_BSTR);
  EXPECT_EQ(COleVariant(CString("text")).strVal, "text");

  const std::int64_t big = INT64_C(9007199254740993);  // not exact as a double
  const COleVariant i8(big, VT_I8);
  EXPECT_EQ(i8.vt, VT_I8);
  EXPECT_EQ(i8.intVal, big);
  EXPECT_EQ(COleVariant(static_cast<long long>(big), VT_I8).intVal, big);

  const COleVariant date(COleDateTime(2001, 1, 1, 0, 0, 0));
  EXPECT_EQ(date.vt, VT_DATE);
  EXPECT_EQ(date.dblVal, 36892.0);

  const COleVariant currency(2.71828, VT_CY);
  EXPECT_EQ(currency.vt, VT_CY);
  EXPECT_DOUBLE_EQ(currency.dblVal, 2.7183);
}

TEST(OleVariant, LongBeyond32BitsIsRefused) {
  try {
    COleVariant v(5000000000L);
    ADD_FAILURE() << "no exception";
  } catch (const COleException& e) {
    EXPECT_EQ(e.m_sc, DISP_E_OVERFLOW);
  }
}

TEST(OleVariant, TextToNumbers) {
  struct Case {
    const char* text;
    VARTYPE type;
    double expected;
  } cases[] = {
      {"42", VT_I4, 42},           {" 42 ", VT_I4, 42},       {"\t-17\n", VT_I2, -17},
      {"+8", VT_I4, 8},            {"1e3", VT_I4, 1000},      {"2.5", VT_I4, 2},
      {"3.5", VT_I4, 4},           {"-2.5", VT_I4, -2},       {".5", VT_I2, 0},
      {"255", VT_UI1, 255},        {"32767", VT_I2, 32767},   {"-32768", VT_I2, -32768},
      {"1.25", VT_R8, 1.25},       {" -0.001 ", VT_R8, -0.001}, {"1E-2", VT_R8, 0.01},
      {"7.", VT_R8, 7.0},          {"0.1", VT_R4, static_cast<double>(0.1f)},
      {"12.34567", VT_CY, 12.3457}, {"2147483647", VT_I4, 2147483647.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const COleVariant v = Converted(COleVariant(c.text), c.type);
    if (c.type == VT_R4 || c.type == VT_R8 || c.type == VT_CY)
      EXPECT_DOUBLE_EQ(v.dblVal, c.expected);
    else
      EXPECT_EQ(static_cast<double>(v.intVal), c.expected);
  }
  // Exact beyond the 53 bits of a double.
  EXPECT_EQ(Converted(COleVariant("9223372036854775807"), VT_I8).intVal, INT64_MAX);
  EXPECT_EQ(Converted(COleVariant("-9223372036854775808"), VT_I8).intVal, INT64_MIN);
}

TEST(OleVariant, TextThatIsNoNumber) {
  struct Case {
    const char* text;
    VARTYPE type;
    long sc;
  } cases[] = {
      {"abc", VT_I4, DISP_E_TYPEMISMATCH},   {"", VT_I4, DISP_E_TYPEMISMATCH},
      {"   ", VT_R8, DISP_E_TYPEMISMATCH},   {"1 2", VT_I4, DISP_E_TYPEMISMATCH},
      {"12abc", VT_I4, DISP_E_TYPEMISMATCH}, {"0x10", VT_I4, DISP_E_TYPEMISMATCH},
      {"inf", VT_R8, DISP_E_TYPEMISMATCH},   {"nan", VT_R8, DISP_E_TYPEMISMATCH},
      {"1,5", VT_R8, DISP_E_TYPEMISMATCH},   {"1e", VT_R8, DISP_E_TYPEMISMATCH},
      {".", VT_R8, DISP_E_TYPEMISMATCH},     {"--1", VT_I4, DISP_E_TYPEMISMATCH},
      {"1.2.3", VT_R8, DISP_E_TYPEMISMATCH}, {"True", VT_I4, DISP_E_TYPEMISMATCH},
      {"70000", VT_I2, DISP_E_OVERFLOW},     {"-32769", VT_I2, DISP_E_OVERFLOW},
      {"256", VT_UI1, DISP_E_OVERFLOW},      {"-1", VT_UI1, DISP_E_OVERFLOW},
      {"2147483648", VT_I4, DISP_E_OVERFLOW}, {"9223372036854775808", VT_I8, DISP_E_OVERFLOW},
      {"1e400", VT_R8, DISP_E_OVERFLOW},     {"1e39", VT_R4, DISP_E_OVERFLOW},
      {"1e300", VT_I4, DISP_E_OVERFLOW},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FailureOf(COleVariant(c.text), c.type), c.sc);
  }
}

TEST(OleVariant, FailedConversionLeavesTheValue) {
  COleVariant v("abc");
  EXPECT_THROW(v.ChangeType(VT_I4), COleException);
  EXPECT_EQ(v.vt, VT_BSTR);
  EXPECT_EQ(v.strVal, "abc");
}

TEST(OleVariant, DoubleToIntegerRoundsHalfToEven) {
  struct Case {
    double value;
    VARTYPE type;
    long long expected;
  } cases[] = {
      {0.5, VT_I4, 0},         {1.5, VT_I4, 2},          {2.5, VT_I4, 2},
      {-0.5, VT_I4, 0},        {-1.5, VT_I4, -2},        {-2.5, VT_I4, -2},
      {2.4999, VT_I4, 2},      {2.5001, VT_I4, 3},       {32766.5, VT_I2, 32766},
      {-32768.5, VT_I2, -32768}, {254.5, VT_UI1, 254},   {-0.4, VT_UI1, 0},
      {2147483646.5, VT_I4, 2147483646}, {1e15 + 0.5, VT_I8, 1000000000000000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(Converted(COleVariant(c.value), c.type).intVal, c.expected);
  }
  EXPECT_EQ(Converted(COleVariant(2.5f), VT_I2).intVal, 2);
  EXPECT_EQ(Converted(COleVariant(36892.5, VT_DATE), VT_I4).intVal, 36892);
}

TEST(OleVariant, NumericOverflow) {
  EXPECT_EQ(FailureOf(COleVariant(70000), VT_I2), DISP_E_OVERFLOW);
  EXPECT_EQ(FailureOf(COleVariant(-1), VT_UI1), DISP_E_OVERFLOW);
  EXPECT_EQ(FailureOf(COleVariant(300), VT_UI1), DISP_E_OVERFLOW);
  EXPECT_EQ(FailureOf(COleVariant(32767.5), VT_I2), DISP_E_OVERFLOW);  // rounds to 32768
  EXPECT_EQ(FailureOf(COleVariant(255.5), VT_UI1), DISP_E_OVERFLOW);
  EXPECT_EQ(FailureOf(COleVariant(2147483647.5), VT_I4), DISP_E_OVERFLOW);
  EXPECT_EQ(FailureOf(COleVariant(9.3e18), VT_I8), DISP_E_OVERFLOW);
  EXPECT_EQ(FailureOf(COleVariant(std::nan("")), VT_I4), DISP_E_OVERFLOW);
  EXPECT_EQ(FailureOf(COleVariant(1e39), VT_R4), DISP_E_OVERFLOW);
  EXPECT_EQ(FailureOf(COleVariant(INT64_C(1) << 40, VT_I8), VT_I4), DISP_E_OVERFLOW);
  EXPECT_EQ(FailureOf(COleVariant(1e16), VT_CY), DISP_E_OVERFLOW);
  EXPECT_EQ(Converted(COleVariant(-32768), VT_I2).intVal, -32768);
  EXPECT_EQ(Converted(COleVariant(INT64_C(-9223372036854775807) - 1, VT_I8), VT_R8).dblVal,
            -9223372036854775808.0);
}

TEST(OleVariant, NumbersToText) {
  EXPECT_EQ(TextOf(COleVariant(-123)), "-123");
  EXPECT_EQ(TextOf(COleVariant(static_cast<short>(7))), "7");
  EXPECT_EQ(TextOf(COleVariant(static_cast<BYTE>(255))), "255");
  EXPECT_EQ(TextOf(COleVariant(INT64_C(-9223372036854775807) - 1, VT_I8)),
            "-9223372036854775808");
  EXPECT_EQ(TextOf(COleVariant(0.1)), "0.1");
  EXPECT_EQ(TextOf(COleVariant(1.0 / 3.0)), "0.333333333333333");
  EXPECT_EQ(TextOf(COleVariant(123456.789)), "123456.789");
  EXPECT_EQ(TextOf(COleVariant(-2.0)), "-2");
  EXPECT_EQ(TextOf(COleVariant(-0.0)), "0");
  EXPECT_EQ(TextOf(COleVariant(1e20)), "1E+20");
  EXPECT_EQ(TextOf(COleVariant(1.5e-7)), "1.5E-07");
  EXPECT_EQ(TextOf(COleVariant(0.1f)), "0.1");
  EXPECT_EQ(TextOf(COleVariant(3.14159274f)), "3.141593");
  EXPECT_EQ(TextOf(COleVariant(12.5, VT_CY)), "12.5");
}

TEST(OleVariant, NumberTextRoundTrip) {
  const double values[] = {123.456, -0.001, 1e-10, 98765.4321, 299792458.0};
  for (double value : values) {
    SCOPED_TRACE(value);
    const COleVariant text = Converted(COleVariant(value), VT_BSTR);
    EXPECT_EQ(Converted(text, VT_R8).dblVal, value);
  }
}

TEST(OleVariant, NumberTextIgnoresTheProcessLocale) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "de_DE.utf8")) GTEST_SKIP() << "no German locale installed";
  const std::string text = TextOf(COleVariant(1.5));
  const double value = Converted(COleVariant("2.25"), VT_R8).dblVal;
  const long comma = FailureOf(COleVariant("2,25"), VT_R8);
  std::setlocale(LC_ALL, previous.c_str());
  EXPECT_EQ(text, "1.5");
  EXPECT_EQ(value, 2.25);
  EXPECT_EQ(comma, DISP_E_TYPEMISMATCH);
}

TEST(OleVariant, Booleans) {
  EXPECT_EQ(TextOf(COleVariant(1L, VT_BOOL)), "True");
  EXPECT_EQ(TextOf(COleVariant(0L, VT_BOOL)), "False");
  struct Case {
    const char* text;
    long long expected;
  } cases[] = {{"True", -1}, {" false ", 0}, {"TRUE", -1}, {"0", 0}, {"2", -1}, {"-0.5", -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Converted(COleVariant(c.text), VT_BOOL).intVal, c.expected);
  }
  EXPECT_EQ(FailureOf(COleVariant("yes"), VT_BOOL), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(Converted(COleVariant(0.0), VT_BOOL).intVal, 0);
  EXPECT_EQ(Converted(COleVariant(0.25), VT_BOOL).intVal, -1);
  EXPECT_EQ(Converted(COleVariant(7), VT_BOOL).intVal, -1);

  const COleVariant truth(1L, VT_BOOL);
  EXPECT_EQ(Converted(truth, VT_I4).intVal, -1);
  EXPECT_EQ(Converted(truth, VT_R8).dblVal, -1.0);
  EXPECT_EQ(FailureOf(truth, VT_UI1), DISP_E_OVERFLOW);
  EXPECT_EQ(Converted(COleVariant(Converted(truth, VT_BSTR)), VT_BOOL).intVal, -1);
}

TEST(OleVariant, Dates) {
  const COleVariant full(COleDateTime(2001, 1, 1, 10, 20, 30));
  EXPECT_EQ(TextOf(full), "2001/01/01 10:20:30");
  EXPECT_EQ(TextOf(COleVariant(COleDateTime(2001, 1, 1, 0, 0, 0))), "2001/01/01");
  EXPECT_EQ(TextOf(COleVariant(COleDateTime(1899, 12, 30, 10, 20, 30))), "10:20:30");
  EXPECT_EQ(TextOf(COleVariant(-1.25, VT_DATE)), "1899/12/29 06:00:00");
  EXPECT_EQ(FailureOf(COleVariant(COleDateTime(9e6)), VT_BSTR), DISP_E_OVERFLOW);

  const COleVariant parsed = Converted(COleVariant("2001/01/01 10:20:30"), VT_DATE);
  EXPECT_NEAR(parsed.dblVal, 36892.0 + 37230.0 / 86400.0, 1e-9);
  EXPECT_EQ(Converted(COleVariant(" 1899-12-29 06:00 "), VT_DATE).dblVal, -1.25);
  EXPECT_EQ(FailureOf(COleVariant("2001/02/29"), VT_DATE), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(FailureOf(COleVariant("36892"), VT_DATE), DISP_E_TYPEMISMATCH);

  EXPECT_EQ(Converted(COleVariant(36892), VT_DATE).dblVal, 36892.0);
  EXPECT_EQ(Converted(COleVariant(-1.25), VT_DATE).dblVal, -1.25);
  EXPECT_EQ(FailureOf(COleVariant(1e7), VT_DATE), DISP_E_OVERFLOW);
  EXPECT_EQ(FailureOf(COleVariant(-700000), VT_DATE), DISP_E_OVERFLOW);
  EXPECT_EQ(Converted(full, VT_R8).dblVal, full.dblVal);
  // Text to date and back.
  EXPECT_EQ(TextOf(parsed), "2001/01/01 10:20:30");
}

TEST(OleVariant, EmptyAndNull) {
  EXPECT_EQ(Converted(COleVariant(), VT_I4).intVal, 0);
  EXPECT_EQ(Converted(COleVariant(), VT_I2).intVal, 0);
  EXPECT_EQ(Converted(COleVariant(), VT_R8).dblVal, 0.0);
  EXPECT_EQ(Converted(COleVariant(), VT_BOOL).intVal, 0);
  EXPECT_EQ(Converted(COleVariant(), VT_DATE).dblVal, 0.0);
  EXPECT_EQ(TextOf(COleVariant()), "");
  const VARTYPE targets[] = {VT_BSTR, VT_I2, VT_I4, VT_R4, VT_R8, VT_BOOL, VT_DATE, VT_I8, VT_UI1};
  for (VARTYPE type : targets) {
    SCOPED_TRACE(type);
    EXPECT_EQ(FailureOf(COleVariant::Null(), type), DISP_E_TYPEMISMATCH);
  }
  COleVariant null = COleVariant::Null();
  null.ChangeType(VT_NULL);
  EXPECT_TRUE(null.IsNull());
}

TEST(OleVariant, UnsupportedTargetType) {
  EXPECT_EQ(FailureOf(COleVariant(1), static_cast<VARTYPE>(9)), DISP_E_TYPEMISMATCH);
  EXPECT_EQ(FailureOf(COleVariant(1), VT_NULL), DISP_E_TYPEMISMATCH);
}

TEST(OleVariant, IntegerWidening) {
  EXPECT_EQ(Converted(COleVariant(static_cast<short>(-5)), VT_I8).intVal, -5);
  EXPECT_EQ(Converted(COleVariant(static_cast<BYTE>(200)), VT_I2).intVal, 200);
  EXPECT_EQ(Converted(COleVariant(16777217), VT_R4).dblVal, 16777216.0);  // float precision
  EXPECT_EQ(Converted(COleVariant(16777217), VT_R8).dblVal, 16777217.0);
  EXPECT_EQ(Converted(COleVariant(3), VT_CY).dblVal, 3.0);
}

TEST(OleVariant, Equality) {
  EXPECT_TRUE(COleVariant(1) == COleVariant(1));
  EXPECT_FALSE(COleVariant(1) == COleVariant(2));
  EXPECT_FALSE(COleVariant(1) == COleVariant(1.0));
  EXPECT_FALSE(COleVariant(static_cast<short>(1)) == COleVariant(1));
  EXPECT_TRUE(COleVariant("abc") == COleVariant(CString("abc")));
  EXPECT_FALSE(COleVariant("abc") == COleVariant("ABC"));
  EXPECT_TRUE(COleVariant::Null() == COleVariant::Null());
  EXPECT_TRUE(COleVariant() == COleVariant());
  EXPECT_FALSE(COleVariant() == COleVariant::Null());
  EXPECT_TRUE(COleVariant(2.5) != COleVariant(2.25));
  EXPECT_TRUE(COleVariant(COleDateTime(36892.0)) == COleVariant(36892.0, VT_DATE));
  EXPECT_FALSE(COleVariant(36892.0) == COleVariant(36892.0, VT_DATE));
  COleVariant v(5);
  v.Clear();
  EXPECT_TRUE(v.IsEmpty());
}

}  // namespace
