// COleDateTime: a date and time as the day number since 1899-12-30 (the time
// is the fraction; a negative day keeps a positive time fraction, so -1.25 is
// 1899-12-29 06:00) with a status. Splitting into fields rounds to the nearest
// second. Local time comes from the C library.
#pragma once

#include <ctime>

#include "OrvString.h"

class COleDateTime {
 public:
  enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

  COleDateTime() = default;  // day 0, valid
  COleDateTime(double date) : m_dt(date), m_status(valid) {}  // NOLINT: as the framework
  COleDateTime(int year, int month, int day, int hour, int minute, int second);
  explicit COleDateTime(std::time_t time);

  static COleDateTime GetCurrentTime();

  DateTimeStatus GetStatus() const { return m_status; }
  void SetStatus(DateTimeStatus status) { m_status = status; }
  // The status a stored status number stands for; a number that is none of
  // the three reads as invalid.
  static DateTimeStatus StoredStatus(int status) {
    return status == valid || status == null ? static_cast<DateTimeStatus>(status) : invalid;
  }

  // Fields of a valid value; -1 (AM/PM-free) when the value is not valid.
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  int GetDayOfWeek() const;  // 1 Sunday .. 7 Saturday
  int GetDayOfYear() const;

  // Return the new status as the framework does: 0 (valid) on success, 1
  // (invalid) when the fields form no valid date; the day number then stays.
  // SetTime puts the time on day 0 (1899-12-30).
  int SetDateTime(int year, int month, int day, int hour, int minute, int second);
  int SetDate(int year, int month, int day);
  int SetTime(int hour, int minute, int second);

  COleDateTime& operator=(double date) {
    m_dt = date;
    m_status = valid;
    return *this;
  }
  operator double() const { return m_dt; }  // NOLINT

  // Same status and same day number.
  bool operator==(const COleDateTime& other) const {
    return m_status == other.m_status && m_dt == other.m_dt;
  }
  bool operator!=(const COleDateTime& other) const { return !(*this == other); }
  // Order in time (negative day numbers are not monotonic as stored); the
  // status is not looked at.
  bool operator<(const COleDateTime& other) const;
  bool operator>(const COleDateTime& other) const;
  bool operator<=(const COleDateTime& other) const;
  bool operator>=(const COleDateTime& other) const;

  // strftime-style codes in the C locale (%Y %m %d %H %M %S %y %j %a %b %p %%
  // and the others of strftime). An invalid value gives "Invalid DateTime",
  // a null one an empty text.
  CString Format(const char* format) const;
  CString Format(UINT formatId) const;  // format text from the module in force
  // Default form "%Y/%m/%d %H:%M:%S"; a value with no time part drops it and a
  // value of day 0 shows the time alone.
  CString Format() const;

  // Reads "YYYY/MM/DD[ HH:MM[:SS]]", "YYYY-MM-DD[ HH:MM[:SS]]", or a time alone
  // ("HH:MM[:SS]", on day 0), locale-independent. The year has four digits,
  // the other fields one or two; blanks around the text and between date and
  // time are allowed. Returns false and sets the value 0 with status invalid
  // when the text is none of these forms or no valid date.
  bool ParseDateTime(const char* text);

  // The fields as a struct tm (tm_year from 1900, tm_mon from 0, tm_isdst -1);
  // false when not valid.
  bool GetAsTm(std::tm& out) const;

  double m_dt = 0.0;
  DateTimeStatus m_status = valid;
};

// Elapsed time in days. The difference of two dates is invalid (or null)
// when either date is.
class COleDateTimeSpan {
 public:
  enum DateTimeSpanStatus { valid = 0, invalid = 1, null = 2 };

  COleDateTimeSpan() = default;
  COleDateTimeSpan(double days) : m_span(days) {}  // NOLINT
  COleDateTimeSpan(long days, int hours, int minutes, int seconds);
  DateTimeSpanStatus GetStatus() const { return m_status; }
  void SetStatus(DateTimeSpanStatus status) { m_status = status; }
  double GetTotalDays() const { return m_span; }
  double GetTotalHours() const { return m_span * 24.0; }
  double GetTotalMinutes() const { return m_span * 1440.0; }
  double GetTotalSeconds() const { return m_span * 86400.0; }
  double m_span = 0.0;
  DateTimeSpanStatus m_status = valid;
};

// Null if either operand is null, else invalid if either is invalid or the
// result lies outside the years 100 to 9999.
COleDateTime operator+(const COleDateTime& date, const COleDateTimeSpan& span);
COleDateTime operator-(const COleDateTime& date, const COleDateTimeSpan& span);
COleDateTimeSpan operator-(const COleDateTime& a, const COleDateTime& b);
