#include "DPUDate.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr std::uint32_t kSecondsPerDay = 86400;
// Four years from 2001, the fourth (2004, 2008 ...) a leap year.
constexpr std::uint32_t kDaysPerCycle = 1461;

int MonthLength(int month, bool leap) {
  static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && leap ? 29 : lengths[month - 1];
}

}  // namespace

bool DPUIsLeapYear(short year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

double DPUSecondsFromDate(short year, int month, int day, int hour, int minute, int second) {
  if (year < 2001 || year > 2099 || month < 1 || month > 12) return -1.0;
  const bool leap = DPUIsLeapYear(year);
  if (day < 1 || day > MonthLength(month, leap) || hour < 0 || hour > 23 || minute < 0 ||
      minute > 59 || second < 0 || second > 59) {
    return -1.0;
  }
  const int u = year - 2001;
  int days = 365 * u + u / 4 + day - 1;
  for (int m = 1; m < month; ++m) days += MonthLength(m, leap);
  return 86400.0 * days + 3600.0 * hour + 60.0 * minute + second;
}

void DPUDateFromSeconds(double seconds, int& year, int& month, int& day, int& hour, int& minute,
                        int& second) {
  // The count is an unsigned 32-bit number of whole seconds; values outside
  // that range (and NaN) are held at its ends rather than converted blindly.
  std::uint32_t total = 0;
  if (seconds >= 4294967295.0) {
    total = 4294967295u;
  } else if (seconds > 0.0) {
    total = static_cast<std::uint32_t>(std::trunc(seconds));
  }

  const std::uint32_t days = total / kSecondsPerDay;
  const std::uint32_t rest = total % kSecondsPerDay;
  hour = static_cast<int>(rest / 3600);
  minute = static_cast<int>(rest % 3600 / 60);
  second = static_cast<int>(rest % 60);

  const std::uint32_t d = days % kDaysPerCycle;
  year = static_cast<int>(2001 + 4 * (days / kDaysPerCycle) + (d < 1460 ? d / 365 : 3));
  int dayOfYear = static_cast<int>(d < 1460 ? d % 365 : 365);
  const bool leap = d > 1095;
  month = 1;
  while (month < 12 && dayOfYear >= MonthLength(month, leap)) {
    dayOfYear -= MonthLength(month, leap);
    ++month;
  }
  day = dayOfYear + 1;
}
