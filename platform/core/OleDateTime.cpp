#include "OleDateTime.h"

#include <locale.h>

#include <cctype>
#include <cmath>
#include <vector>

#include "NumText.h"

namespace {

// Day numbers of 0100-01-01 and 9999-12-31, the range the date type covers.
constexpr long long kMinDay = -657434;
constexpr long long kMaxDay = 2958465;
// Days from 1970-01-01 back to 1899-12-30.
constexpr long long kEpochOffset = 25569;

const char kInvalidText[] = "Invalid DateTime";

// Proleptic Gregorian calendar <-> days since 1970-01-01 (era arithmetic, exact
// for any year of the range).
long long DaysFromCivil(long long y, unsigned m, unsigned d) {
  y -= m <= 2 ? 1 : 0;
  const long long era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

void CivilFromDays(long long z, int& year, int& month, int& day) {
  z += 719468;
  const long long era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(static_cast<long long>(yoe) + era * 400 + (month <= 2 ? 1 : 0));
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

struct Fields {
  int year, month, day, hour, minute, second;
  long long dayNumber;  // since 1899-12-30, after rounding
};

// The day is the integer part (toward zero) and the time the magnitude of the
// fraction, rounded to the nearest second; a time that rounds up to midnight
// moves to the next calendar day.
bool Split(double dt, Fields& f) {
  if (!std::isfinite(dt)) return false;
  if (dt < static_cast<double>(kMinDay) - 1.0 || dt > static_cast<double>(kMaxDay) + 1.0)
    return false;
  double whole = std::trunc(dt);
  double fraction = std::fabs(dt - whole);
  long long seconds = static_cast<long long>(std::floor(fraction * 86400.0 + 0.5));
  long long dayNumber = static_cast<long long>(whole);
  if (seconds >= 86400) {
    seconds -= 86400;
    ++dayNumber;
  }
  if (dayNumber < kMinDay || dayNumber > kMaxDay) return false;
  CivilFromDays(dayNumber - kEpochOffset, f.year, f.month, f.day);
  f.hour = static_cast<int>(seconds / 3600);
  f.minute = static_cast<int>(seconds / 60 % 60);
  f.second = static_cast<int>(seconds % 60);
  f.dayNumber = dayNumber;
  return true;
}

// 0 Sunday .. 6 Saturday; day 0 (1899-12-30) was a Saturday.
int WeekDay(const Fields& f) { return static_cast<int>(((f.dayNumber % 7) + 13) % 7); }

// 0-based day of the year.
int YearDay(const Fields& f) {
  return static_cast<int>(f.dayNumber - kEpochOffset - DaysFromCivil(f.year, 1, 1));
}

bool FromFields(int year, int month, int day, int hour, int minute, int second, double& dt) {
  if (year < 100 || year > 9999 || month < 1 || month > 12) return false;
  if (day < 1 || day > DaysInMonth(year, month)) return false;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
    return false;
  const long long dayNumber =
      DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
      kEpochOffset;
  const double time = (hour * 3600 + minute * 60 + second) / 86400.0;
  dt = static_cast<double>(dayNumber) + (dayNumber >= 0 ? time : -time);
  return true;
}

// Stored day numbers below zero count the time away from the epoch day; these
// two map them to and from a line that is monotonic in time.
double ToLinear(double dt) {
  if (dt >= 0.0) return dt;
  const double whole = std::ceil(dt);
  return whole + (whole - dt);
}

double FromLinear(double value) {
  if (value >= 0.0) return value;
  const double whole = std::floor(value);
  return whole - (value - whole);
}

locale_t CLocale() {
  static locale_t locale = newlocale(LC_ALL_MASK, "C", nullptr);
  return locale;
}

CString StrFTime(const char* format, const std::tm& tm) {
  if (!format || !*format) return CString();
  // strftime gives 0 both for an empty result and for a short buffer.
  for (size_t size = 256; size <= (size_t{1} << 20); size *= 4) {
    std::vector<char> buffer(size);
    const size_t n = strftime_l(buffer.data(), size, format, &tm, CLocale());
    if (n > 0) return CString(buffer.data(), static_cast<int>(n));
  }
  return CString();
}

// Reads minDigits to maxDigits decimal digits, not followed by another digit.
bool ReadNumber(const char*& p, int minDigits, int maxDigits, int& value) {
  int count = 0;
  value = 0;
  while (count < maxDigits && std::isdigit(static_cast<unsigned char>(*p))) {
    value = value * 10 + (*p - '0');
    ++p;
    ++count;
  }
  return count >= minDigits && !std::isdigit(static_cast<unsigned char>(*p));
}

void SkipBlanks(const char*& p) {
  while (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == '\v' || *p == '\f') ++p;
}

// "HH:MM[:SS]" at p.
bool ReadTime(const char*& p, int& hour, int& minute, int& second) {
  second = 0;
  if (!ReadNumber(p, 1, 2, hour) || *p != ':') return false;
  ++p;
  if (!ReadNumber(p, 1, 2, minute)) return false;
  if (*p == ':') {
    ++p;
    if (!ReadNumber(p, 1, 2, second)) return false;
  }
  return true;
}

}  // namespace

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second) {
  SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime::COleDateTime(std::time_t time) {
  std::tm local{};
  if (!localtime_r(&time, &local)) {
    m_status = invalid;
    return;
  }
  SetDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
              local.tm_min, local.tm_sec > 59 ? 59 : local.tm_sec);
}

COleDateTime COleDateTime::GetCurrentTime() { return COleDateTime(std::time(nullptr)); }

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second) {
  double dt = 0.0;
  if (FromFields(year, month, day, hour, minute, second, dt)) {
    m_dt = dt;
    m_status = valid;
  } else {
    m_status = invalid;
  }
  return m_status;
}

int COleDateTime::SetDate(int year, int month, int day) {
  return SetDateTime(year, month, day, 0, 0, 0);
}

int COleDateTime::SetTime(int hour, int minute, int second) {
  return SetDateTime(1899, 12, 30, hour, minute, second);
}

namespace {

// -1 for every field of a value that is not valid, as the framework reports.
template <typename Pick>
int FieldOf(const COleDateTime& dt, Pick pick) {
  Fields f;
  if (dt.GetStatus() != COleDateTime::valid || !Split(dt.m_dt, f)) return -1;
  return pick(f);
}

}  // namespace

int COleDateTime::GetYear() const { return FieldOf(*this, [](const Fields& f) { return f.year; }); }
int COleDateTime::GetMonth() const {
  return FieldOf(*this, [](const Fields& f) { return f.month; });
}
int COleDateTime::GetDay() const { return FieldOf(*this, [](const Fields& f) { return f.day; }); }
int COleDateTime::GetHour() const { return FieldOf(*this, [](const Fields& f) { return f.hour; }); }
int COleDateTime::GetMinute() const {
  return FieldOf(*this, [](const Fields& f) { return f.minute; });
}
int COleDateTime::GetSecond() const {
  return FieldOf(*this, [](const Fields& f) { return f.second; });
}
int COleDateTime::GetDayOfWeek() const {
  return FieldOf(*this, [](const Fields& f) { return WeekDay(f) + 1; });
}
int COleDateTime::GetDayOfYear() const {
  return FieldOf(*this, [](const Fields& f) { return YearDay(f) + 1; });
}

bool COleDateTime::GetAsTm(std::tm& out) const {
  Fields f;
  if (m_status != valid || !Split(m_dt, f)) return false;
  out = std::tm{};
  out.tm_year = f.year - 1900;
  out.tm_mon = f.month - 1;
  out.tm_mday = f.day;
  out.tm_hour = f.hour;
  out.tm_min = f.minute;
  out.tm_sec = f.second;
  out.tm_wday = WeekDay(f);
  out.tm_yday = YearDay(f);
  out.tm_isdst = -1;
  return true;
}

bool COleDateTime::operator<(const COleDateTime& other) const {
  return ToLinear(m_dt) < ToLinear(other.m_dt);
}
bool COleDateTime::operator>(const COleDateTime& other) const {
  return ToLinear(m_dt) > ToLinear(other.m_dt);
}
bool COleDateTime::operator<=(const COleDateTime& other) const {
  return ToLinear(m_dt) <= ToLinear(other.m_dt);
}
bool COleDateTime::operator>=(const COleDateTime& other) const {
  return ToLinear(m_dt) >= ToLinear(other.m_dt);
}

CString COleDateTime::Format(const char* format) const {
  if (m_status == null) return CString();
  std::tm tm;
  if (!GetAsTm(tm)) return CString(kInvalidText);
  return StrFTime(format, tm);
}

CString COleDateTime::Format(UINT formatId) const {
  CString format;
  format.LoadString(formatId);
  return Format(format.GetString());
}

CString COleDateTime::Format() const {
  if (m_status == null) return CString();
  Fields f;
  if (m_status != valid || !Split(m_dt, f)) return CString(kInvalidText);
  // The year always has four digits, so that ParseDateTime reads the text back.
  if (f.dayNumber == 0) return CString(orv::FormatC("%02d:%02d:%02d", f.hour, f.minute, f.second));
  if (f.hour == 0 && f.minute == 0 && f.second == 0)
    return CString(orv::FormatC("%04d/%02d/%02d", f.year, f.month, f.day));
  return CString(orv::FormatC("%04d/%02d/%02d %02d:%02d:%02d", f.year, f.month, f.day, f.hour,
                              f.minute, f.second));
}

bool COleDateTime::ParseDateTime(const char* text) {
  const char* p = text ? text : "";
  SkipBlanks(p);
  int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
  bool ok = false;
  const char* start = p;
  int first = 0;
  if (ReadNumber(p, 4, 4, first) && (*p == '/' || *p == '-')) {
    const char separator = *p++;
    year = first;
    ok = ReadNumber(p, 1, 2, month) && *p == separator;
    if (ok) {
      ++p;
      ok = ReadNumber(p, 1, 2, day);
    }
    if (ok) {
      const char* beforeBlanks = p;
      SkipBlanks(p);
      if (*p != '\0') ok = p != beforeBlanks && ReadTime(p, hour, minute, second);
    }
  } else {
    p = start;
    ok = ReadTime(p, hour, minute, second);
  }
  if (ok) {
    SkipBlanks(p);
    ok = *p == '\0';
  }
  double dt = 0.0;
  if (ok && FromFields(year, month, day, hour, minute, second, dt)) {
    m_dt = dt;
    m_status = valid;
    return true;
  }
  m_dt = 0.0;
  m_status = invalid;
  return false;
}

COleDateTimeSpan::COleDateTimeSpan(long days, int hours, int minutes, int seconds)
    : m_span(static_cast<double>(days) + hours / 24.0 + minutes / 1440.0 + seconds / 86400.0) {}

COleDateTime operator+(const COleDateTime& date, const COleDateTimeSpan& span) {
  COleDateTime result;
  if (date.GetStatus() == COleDateTime::null || span.GetStatus() == COleDateTimeSpan::null) {
    result.SetStatus(COleDateTime::null);
    return result;
  }
  if (date.GetStatus() != COleDateTime::valid || span.GetStatus() != COleDateTimeSpan::valid) {
    result.SetStatus(COleDateTime::invalid);
    return result;
  }
  result = FromLinear(ToLinear(date.m_dt) + span.m_span);
  Fields f;
  if (!Split(result.m_dt, f)) result.SetStatus(COleDateTime::invalid);
  return result;
}

COleDateTime operator-(const COleDateTime& date, const COleDateTimeSpan& span) {
  COleDateTimeSpan negated(-span.m_span);
  negated.SetStatus(span.GetStatus());
  return date + negated;
}

COleDateTimeSpan operator-(const COleDateTime& a, const COleDateTime& b) {
  COleDateTimeSpan result;
  if (a.GetStatus() == COleDateTime::null || b.GetStatus() == COleDateTime::null) {
    result.SetStatus(COleDateTimeSpan::null);
  } else if (a.GetStatus() != COleDateTime::valid || b.GetStatus() != COleDateTime::valid) {
    result.SetStatus(COleDateTimeSpan::invalid);
  } else {
    result.m_span = ToLinear(a.m_dt) - ToLinear(b.m_dt);
  }
  return result;
}
