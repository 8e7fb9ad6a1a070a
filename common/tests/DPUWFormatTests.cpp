#include <gtest/gtest.h>

#include <cstdarg>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "DPUNumber.h"
#include "DPUWFormat.h"

namespace {

std::u16string F(const char16_t* format, ...) {
  char16_t buffer[256];
  va_list args;
  va_start(args, format);
  DPUWVSPrintf(buffer, 256, format, args);
  va_end(args);
  return buffer;
}

std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

struct Case {
  std::u16string result;
  std::u16string expected;
};

void Check(const std::vector<Case>& cases) {
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(Narrow(cases[i].result), Narrow(cases[i].expected)) << "case " << i;
  }
}

TEST(DPUWFormat, ConversionTable) {
  Check({
      {F(u"%1d", 3), u"3"},
      {F(u"%1d", 12), u"*"},
      {F(u"%5.3d", -7), u" -007"},
      {F(u"%#x", 255), u"0xff"},
      {F(u"%#x", 0), u"0"},
      {F(u"%p", reinterpret_cast<void*>(1193131)), u"1234AB"},
      {F(u"%.0f", 1.5), u"2"},
      {F(u"%.3f", 2.0005), u"2.001"},
      {F(u"%g", 1234567.0), u"1.23457e+06"},
      {F(u"%g", 0.0001), u"0.0001"},
      {F(u"%10.3f", -1.5), u"    -1.500"},
      {F(u"%c", 65), u"???"},
  });
}

TEST(DPUWFormat, FloatDigitsRoundFromTheRemainingValue) {
  Check({
      {F(u"%.2f", 2.675), u"2.67"},  // 2.675 is held just below itself
      {F(u"%.0f", 0.5), u"1"},       // carry out of no digit at all
      {F(u"%.0f", 0.4), u"0"},
      {F(u"%.2f", 0.001), u"0.00"},  // every wanted digit lies before the first one
      {F(u"%.2f", 9.999), u"10.00"},
      {F(u"%f", 0.0), u"0.000000"},
      {F(u"%e", 12345.678), u"1.234568e+04"},
      {F(u"%.2E", 9.999), u"1.00E+01"},
      {F(u"%e", 0.0), u"0.000000e+00"},
      {F(u"%.0e", 5e-300), u"5e-300"},
      {F(u"%g", 100000.0), u"100000"},
      {F(u"%g", 999999.5), u"1e+06"},
      {F(u"%g", 0.00001234), u"1.234e-05"},
      {F(u"%G", 1e-10), u"1E-10"},
      {F(u"%.0g", 25.0), u"3e+01"},
      {F(u"%#g", 1.5), u"1.50000"},
      {F(u"%#.0f", 3.0), u"3."},
      {F(u"%+.1f", 2.25), u"+2.3"},
      {F(u"% .1f", 2.0), u" 2.0"},
      {F(u"%08.2f", -3.14159), u"-0003.14"},
      {F(u"%-8.1f|", 1.0), u"1.0     |"},
      {F(u"%3.1f", 12.5), u"***"},      // f-style is cut to stars
      {F(u"%3.1e", 12.5), u"1.3e+01"},  // e-style is not
      {F(u"%f", 1.0 / 0.0), u"inf"},
      {F(u"%E", -1.0 / 0.0), u"-INF"},
  });
}

TEST(DPUWFormat, IntegersTextsAndFlags) {
  Check({
      {F(u"%d|%i|%u", -12, 34, 4294967295u), u"-12|34|4294967295"},
      {F(u"%hd %hu", 70000, 70000), u"4464 4464"},
      {F(u"%hd", 40000), u"-25536"},
      {F(u"%ld %Ld", 5, 6), u"5 6"},
      {F(u"%o %#o %#o", 8, 8, 0), u"10 010 0"},
      {F(u"%X %#X %x", 0xBEEF, 0xBEEF, 0xBEEF), u"BEEF 0XBEEF beef"},
      {F(u"%.4x", 0x1F), u"001f"},
      {F(u"%+d % d %+ d", 5, 5, 5), u"+5  5 +5"},
      {F(u"%05d|%-5d|%5d", -42, -42, -42), u"-0042|-42  |  -42"},
      {F(u"%s|%.2s|%5s|%-5s|", u"abc", u"abc", u"abc", u"abc"), u"abc|ab|  abc|abc  |"},
      {F(u"%2s", u"abc"), u"**"},
      {F(u"%s", static_cast<const char16_t*>(nullptr)), u"(null pointer)"},
      {F(u"100%% %d", 1), u"100% 1"},
      {F(u"%*d", 5), u"???d"},  // "*" is not supported: it is the conversion
      {F(u"end %"), u"end ???"},
  });
}

TEST(DPUWFormat, OutputStaysInsideTheBuffer) {
  char16_t buffer[6];
  const auto format = [&](const char16_t* f, ...) {
    va_list args;
    va_start(args, f);
    const int n = DPUWVSPrintf(buffer, 6, f, args);
    va_end(args);
    return n;
  };
  EXPECT_EQ(format(u"%d", 1234567), 5);
  EXPECT_EQ(std::u16string(buffer), u"12345");
  EXPECT_EQ(format(u"ab"), 2);
  EXPECT_EQ(std::u16string(buffer), u"ab");
}

TEST(DPUNumber, FormatFixedAndDigits) {
  const struct {
    unsigned value;
    int width;
    std::string expected;
  } cases[] = {
      {7, 3, "007"},
      {1234, 3, "999"},
      {999, 3, "999"},
      {5, 12, "000000000005"},
      {1234, 0, "1234"},
      {0, -1, "0"},
      {4294967295u, 10, "4294967295"},
      {4294967295u, 9, "999999999"},
      {42, 1, "9"},
  };
  for (const auto& c : cases) {
    char out[32];
    char* end = DPUFormatFixed(out, c.value, c.width);
    EXPECT_EQ(std::string(out), c.expected) << c.value << " width " << c.width;
    EXPECT_EQ(end, out + c.expected.size());
  }
  EXPECT_EQ(DPUDigitCount(0), 1);
  EXPECT_EQ(DPUDigitCount(9), 1);
  EXPECT_EQ(DPUDigitCount(10), 2);
  EXPECT_EQ(DPUDigitCount(4294967295u), 10);

  const unsigned char bytes[4] = {0x12, 0x34, 0x56, 0x78};
  unsigned stored = 0;
  std::memcpy(&stored, bytes, 4);
  EXPECT_EQ(DPUSwap32(stored), 0x12345678u);
}

}  // namespace
