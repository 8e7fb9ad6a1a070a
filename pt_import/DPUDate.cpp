#include "DPUDate.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr std::uint32_t kSecondsPerDay = 86400;
// Four years from 2001, the fourth (2004, 2008 ...) a leap year.
constexpr std::uint32_t kDaysPerCycle = 1461;

}  // namespace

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
  const int february = d > 1095 ? 29 : 28;
  const int lengths[12] = {31, february, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  month = 1;
  while (month < 12 && dayOfYear >= lengths[month - 1]) {
    dayOfYear -= lengths[month - 1];
    ++month;
  }
  day = dayOfYear + 1;
}
