#include <gtest/gtest.h>

#include <vector>

#include "DPUDate.h"

namespace {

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
