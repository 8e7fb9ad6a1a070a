#include "OrvTime.h"

#include <locale.h>

#include <vector>

namespace {

locale_t CLocale() {
  static locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return locale;
}

}  // namespace

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = dst;
  m_time = std::mktime(&tm);
}

CTime CTime::GetCurrentTime() { return CTime(std::time(nullptr)); }

std::tm CTime::GetLocalTm() const {
  std::tm tm{};
  if (!localtime_r(&m_time, &tm)) tm = std::tm{};
  return tm;
}

int CTime::GetYear() const { return GetLocalTm().tm_year + 1900; }
int CTime::GetMonth() const { return GetLocalTm().tm_mon + 1; }
int CTime::GetDay() const { return GetLocalTm().tm_mday; }
int CTime::GetHour() const { return GetLocalTm().tm_hour; }
int CTime::GetMinute() const { return GetLocalTm().tm_min; }
int CTime::GetSecond() const { return GetLocalTm().tm_sec; }
int CTime::GetDayOfWeek() const { return GetLocalTm().tm_wday + 1; }

CString CTime::Format(const char* format) const {
  if (!format || !*format) return CString();
  const std::tm tm = GetLocalTm();
  // strftime gives 0 both for an empty result and for a short buffer.
  for (size_t size = 256; size <= (size_t{1} << 20); size *= 4) {
    std::vector<char> buffer(size);
    const size_t n = strftime_l(buffer.data(), size, format, &tm, CLocale());
    if (n > 0) return CString(buffer.data(), static_cast<int>(n));
  }
  return CString();
}
