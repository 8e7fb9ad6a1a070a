// CTime: a point in time as seconds since 1970 (UTC); fields are local time.
#pragma once

#include <ctime>

#include "OrvString.h"

class CTime {
 public:
  CTime() = default;
  CTime(std::time_t time) : m_time(time) {}  // NOLINT
  // Local time through mktime, which also normalises fields out of range;
  // dst -1 lets the C library decide daylight saving. -1 when mktime fails.
  CTime(int year, int month, int day, int hour, int minute, int second, int dst = -1);

  static CTime GetCurrentTime();

  std::time_t GetTime() const { return m_time; }
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  int GetDayOfWeek() const;  // 1 Sunday .. 7 Saturday
  std::tm GetLocalTm() const;

  // strftime in the C locale, local time.
  CString Format(const char* format) const;

  bool operator==(const CTime& o) const { return m_time == o.m_time; }
  bool operator!=(const CTime& o) const { return m_time != o.m_time; }
  bool operator<(const CTime& o) const { return m_time < o.m_time; }
  bool operator>(const CTime& o) const { return m_time > o.m_time; }
  bool operator<=(const CTime& o) const { return m_time <= o.m_time; }
  bool operator>=(const CTime& o) const { return m_time >= o.m_time; }

  std::time_t m_time = 0;
};
