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
