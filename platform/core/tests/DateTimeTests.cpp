#include <gtest/gtest.h>

#include <cmath>
#include <clocale>
#include <cstdlib>
#include <ctime>
#include <string>

#include "ModuleState.h"
#include "OleDateTime.h"
#include "OrvTime.h"

namespace {

// Puts a time zone in force for one test and restores the previous one.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    const char* old = std::getenv("TZ");
    hadOld_ = old != nullptr;
    if (hadOld_) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (hadOld_)
      setenv("TZ", old_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  bool hadOld_ = false;
  std::string old_;
};

// POSIX rules, so the tests need no time-zone database.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";
constexpr const char* kJapan = "JST-9";

struct Expected {
  int y, mo, d, h, mi, s;
};

void ExpectFields(const COleDateTime& dt, const Expected& e) {
  EXPECT_EQ(dt.GetYear(), e.y);
  EXPECT_EQ(dt.GetMonth(), e.mo);
  EXPECT_EQ(dt.GetDay(), e.d);
  EXPECT_EQ(dt.GetHour(), e.h);
  EXPECT_EQ(dt.GetMinute(), e.mi);
  EXPECT_EQ(dt.GetSecond(), e.s);
}

constexpr double kSecond = 1.0 / 86400.0;

TEST(OleDateTime, DayNumbersOfKnownDates) {
  // Day numbers counted independently (calendar arithmetic of another library).
  struct Case {
    Expected fields;
    double dayNumber;
  } cases[] = {
      {{2001, 1, 1, 0, 0, 0}, 36892.0},   {{1899, 12, 30, 0, 0, 0}, 0.0},
      {{1899, 12, 29, 6, 0, 0}, -1.25},   {{1900, 3, 1, 0, 0, 0}, 61.0},
      {{1900, 1, 1, 0, 0, 0}, 2.0},       {{2000, 2, 29, 0, 0, 0}, 36585.0},
      {{1970, 1, 1, 0, 0, 0}, 25569.0},   {{1800, 1, 1, 18, 0, 0}, -36522.75},
      {{1600, 2, 29, 12, 0, 0}, -109512.5}, {{100, 1, 1, 0, 0, 0}, -657434.0},
      {{9999, 12, 31, 0, 0, 0}, 2958465.0}, {{1899, 12, 30, 12, 0, 0}, 0.5},
  };
  for (const auto& c : cases) {
    const Expected& f = c.fields;
    SCOPED_TRACE(std::to_string(f.y) + "-" + std::to_string(f.mo) + "-" + std::to_string(f.d));
    COleDateTime built(f.y, f.mo, f.d, f.h, f.mi, f.s);
    EXPECT_EQ(built.GetStatus(), COleDateTime::valid);
    EXPECT_DOUBLE_EQ(built.m_dt, c.dayNumber);
    ExpectFields(COleDateTime(c.dayNumber), f);
  }
}

TEST(OleDateTime, FieldValidation) {
  struct Case {
    Expected f;
    bool valid;
  } cases[] = {
      {{2000, 2, 29, 0, 0, 0}, true},    {{2001, 2, 29, 0, 0, 0}, false},
      {{1900, 2, 29, 0, 0, 0}, false},   {{2001, 4, 31, 0, 0, 0}, false},
      {{2001, 1, 32, 0, 0, 0}, false},   {{2001, 1, 0, 0, 0, 0}, false},
      {{2001, 0, 1, 0, 0, 0}, false},    {{2001, 13, 1, 0, 0, 0}, false},
      {{0, 1, 1, 0, 0, 0}, false},       {{0, 0, 0, 0, 0, 0}, false},
      {{99, 12, 31, 0, 0, 0}, false},    {{100, 1, 1, 0, 0, 0}, true},
      {{9999, 12, 31, 23, 59, 59}, true}, {{10000, 1, 1, 0, 0, 0}, false},
      {{2001, 1, 1, 24, 0, 0}, false},   {{2001, 1, 1, 0, 60, 0}, false},
      {{2001, 1, 1, 0, 0, 60}, false},   {{2001, 1, 1, -1, 0, 0}, false},
      {{-2001, 1, 1, 0, 0, 0}, false},
  };
  for (const auto& c : cases) {
    const Expected& f = c.f;
    SCOPED_TRACE(std::to_string(f.y) + "-" + std::to_string(f.mo) + "-" + std::to_string(f.d) +
                 " " + std::to_string(f.h) + ":" + std::to_string(f.mi) + ":" +
                 std::to_string(f.s));
    COleDateTime dt(f.y, f.mo, f.d, f.h, f.mi, f.s);
    EXPECT_EQ(dt.GetStatus(), c.valid ? COleDateTime::valid : COleDateTime::invalid);
  }
}

TEST(OleDateTime, InvalidValueHasNoFields) {
  COleDateTime dt(2001, 2, 29, 0, 0, 0);
  EXPECT_EQ(dt.GetYear(), -1);
  EXPECT_EQ(dt.GetSecond(), -1);
  EXPECT_EQ(dt.GetDayOfWeek(), -1);
  std::tm tm{};
  EXPECT_FALSE(dt.GetAsTm(tm));
  // A valid status on a day number outside the years 100 to 9999.
  EXPECT_EQ(COleDateTime(3000000.0).GetYear(), -1);
  EXPECT_EQ(COleDateTime(-700000.0).GetYear(), -1);
  EXPECT_EQ(COleDateTime(std::nan("")).GetYear(), -1);
}

TEST(OleDateTime, SetDateTimeReportsStatusAndKeepsValueOnFailure) {
  COleDateTime dt(2001, 1, 1, 0, 0, 0);
  EXPECT_EQ(dt.SetDateTime(2001, 1, 32, 0, 0, 0), COleDateTime::invalid);
  EXPECT_EQ(dt.GetStatus(), COleDateTime::invalid);
  EXPECT_DOUBLE_EQ(dt.m_dt, 36892.0);
  EXPECT_EQ(dt.SetDate(2001, 1, 2), COleDateTime::valid);
  EXPECT_DOUBLE_EQ(dt.m_dt, 36893.0);
  EXPECT_EQ(dt.SetTime(6, 0, 0), COleDateTime::valid);
  EXPECT_DOUBLE_EQ(dt.m_dt, 0.25);
  dt = -1.0;
  EXPECT_EQ(dt.GetStatus(), COleDateTime::valid);
  ExpectFields(dt, {1899, 12, 29, 0, 0, 0});
}

TEST(OleDateTime, SplittingRoundsToTheNearestSecond) {
  COleDateTime built(2001, 1, 1, 10, 20, 30);
  EXPECT_EQ(built.GetHour() * 3600 + built.GetMinute() * 60 + built.GetSecond(), 37230);

  ExpectFields(COleDateTime(36892.0 + 37230 * kSecond - 0.001 * kSecond),
               {2001, 1, 1, 10, 20, 30});
  ExpectFields(COleDateTime(36892.0 + 37230 * kSecond + 0.49 * kSecond),
               {2001, 1, 1, 10, 20, 30});
  ExpectFields(COleDateTime(36892.0 + 37230 * kSecond + 0.51 * kSecond),
               {2001, 1, 1, 10, 20, 31});
  // Rounding up to midnight moves to the next day, also on negative days,
  // where the next day lies toward zero.
  ExpectFields(COleDateTime(36892.0 + 86399.7 * kSecond), {2001, 1, 2, 0, 0, 0});
  ExpectFields(COleDateTime(-1.0 - 86399.7 * kSecond), {1899, 12, 30, 0, 0, 0});
  ExpectFields(COleDateTime(-2.0 - 86399.7 * kSecond), {1899, 12, 29, 0, 0, 0});
}

TEST(OleDateTime, NegativeDaysKeepAPositiveTime) {
  ExpectFields(COleDateTime(-1.25), {1899, 12, 29, 6, 0, 0});
  ExpectFields(COleDateTime(-1.75), {1899, 12, 29, 18, 0, 0});
  // A fraction of day 0 from either side is a time on 1899-12-30.
  ExpectFields(COleDateTime(-0.25), {1899, 12, 30, 6, 0, 0});
  ExpectFields(COleDateTime(-36522.75), {1800, 1, 1, 18, 0, 0});
  EXPECT_DOUBLE_EQ(COleDateTime(1899, 12, 29, 18, 0, 0).m_dt, -1.75);
}

TEST(OleDateTime, DayOfWeekAndYear) {
  COleDateTime monday(2001, 1, 1, 0, 0, 0);
  EXPECT_EQ(monday.GetDayOfWeek(), 2);
  EXPECT_EQ(monday.GetDayOfYear(), 1);
  EXPECT_EQ(COleDateTime(0.0).GetDayOfWeek(), 7);                  // Saturday
  EXPECT_EQ(COleDateTime(-1.25).GetDayOfWeek(), 6);                // Friday
  EXPECT_EQ(COleDateTime(-36522.0).GetDayOfWeek(), 4);             // 1800-01-01 Wednesday
  EXPECT_EQ(COleDateTime(2000, 12, 31, 0, 0, 0).GetDayOfYear(), 366);
  EXPECT_EQ(COleDateTime(2001, 3, 1, 0, 0, 0).GetDayOfYear(), 60);

  std::tm tm{};
  ASSERT_TRUE(COleDateTime(2000, 2, 29, 13, 14, 15).GetAsTm(tm));
  EXPECT_EQ(tm.tm_year, 100);
  EXPECT_EQ(tm.tm_mon, 1);
  EXPECT_EQ(tm.tm_mday, 29);
  EXPECT_EQ(tm.tm_hour, 13);
  EXPECT_EQ(tm.tm_min, 14);
  EXPECT_EQ(tm.tm_sec, 15);
  EXPECT_EQ(tm.tm_wday, 2);  // Tuesday
  EXPECT_EQ(tm.tm_yday, 59);
  EXPECT_EQ(tm.tm_isdst, -1);
}

TEST(OleDateTime, FormatCodes) {
  COleDateTime dt(2001, 1, 1, 10, 20, 30);
  EXPECT_EQ(dt.Format("%Y%m%d%H%M%S"), "20010101102030");
  EXPECT_EQ(dt.Format("%Y/%m/%d %H:%M:%S"), "2001/01/01 10:20:30");
  EXPECT_EQ(dt.Format("%m/%d/%Y"), "01/01/2001");
  EXPECT_EQ(dt.Format("%y %j %a %A %b %B %p %%"), "01 001 Mon Monday Jan January AM %");
  EXPECT_EQ(COleDateTime(2001, 12, 31, 23, 5, 9).Format("%I %p %j"), "11 PM 365");
  EXPECT_EQ(COleDateTime(-1.25).Format("%Y-%m-%d %H:%M"), "1899-12-29 06:00");
  EXPECT_EQ(dt.Format(""), "");
  // Longer than a first guess of the buffer.
  const std::string many(200, 'x');
  EXPECT_EQ(dt.Format((many + "%Y" + many).c_str()), (many + "2001" + many).c_str());
}

TEST(OleDateTime, FormatOfInvalidAndNull) {
  COleDateTime invalid(2001, 2, 30, 0, 0, 0);
  EXPECT_EQ(invalid.Format("%Y"), "Invalid DateTime");
  EXPECT_EQ(invalid.Format(), "Invalid DateTime");
  EXPECT_EQ(COleDateTime(1e9).Format("%Y"), "Invalid DateTime");
  COleDateTime null;
  null.SetStatus(COleDateTime::null);
  EXPECT_EQ(null.Format("%Y"), "");
  EXPECT_EQ(null.Format(), "");
}

TEST(OleDateTime, DefaultFormatDropsAZeroPart) {
  EXPECT_EQ(COleDateTime(2001, 1, 1, 10, 20, 30).Format(), "2001/01/01 10:20:30");
  EXPECT_EQ(COleDateTime(2001, 1, 1, 0, 0, 0).Format(), "2001/01/01");
  EXPECT_EQ(COleDateTime(1899, 12, 30, 10, 20, 30).Format(), "10:20:30");
  EXPECT_EQ(COleDateTime(0.0).Format(), "00:00:00");
  EXPECT_EQ(COleDateTime(-1.25).Format(), "1899/12/29 06:00:00");
  EXPECT_EQ(COleDateTime(-1.0).Format(), "1899/12/29");
  EXPECT_EQ(COleDateTime(100, 1, 1, 9, 8, 7).Format(), "0100/01/01 09:08:07");
}

TEST(OleDateTime, FormatByIdLoadsTheTextOfTheModuleInForce) {
  static const orv::StringEntry table[] = {
      {5002, "%Y/%m/%d %H:%M:%S", "%Y/%m/%d %H:%M:%S"},
      {8533, "%H:%M:%S", "%H:%M:%S"},
  };
  static orv::ModuleState state("datetime-test", table, 2);
  orv::ModuleStateGuard guard(state);
  COleDateTime dt(2001, 1, 1, 10, 20, 30);
  EXPECT_EQ(dt.Format(5002u), "2001/01/01 10:20:30");
  EXPECT_EQ(dt.Format(8533u), "10:20:30");
  EXPECT_EQ(dt.Format(4711u), "");  // no such text
}

TEST(OleDateTime, ParseDateTimeForms) {
  struct Case {
    const char* text;
    double dayNumber;
  } cases[] = {
      {"2001/01/01", 36892.0},
      {"2001-01-01", 36892.0},
      {"2001/1/1 10:20", 36892.0 + 37200 * kSecond},
      {"2001/01/01 10:20:30", 36892.0 + 37230 * kSecond},
      {"2001-01-01 10:20:30", 36892.0 + 37230 * kSecond},
      {"  2001/01/01   10:20:30  ", 36892.0 + 37230 * kSecond},
      {"10:20:30", 37230 * kSecond},
      {"6:00", 0.25},
      {"1899/12/29 06:00", -1.25},
      {"2000/02/29", 36585.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    COleDateTime dt(2010, 5, 5, 0, 0, 0);
    EXPECT_TRUE(dt.ParseDateTime(c.text));
    EXPECT_EQ(dt.GetStatus(), COleDateTime::valid);
    EXPECT_NEAR(dt.m_dt, c.dayNumber, 1e-9);
  }
}

TEST(OleDateTime, ParseDateTimeFailures) {
  const char* texts[] = {"",           "   ",          "abc",          "2001/13/01",
                         "2001/02/29", "2001/01/32",   "2001/01-01",   "01/01/2001",
                         "2001/01/01 25:00", "2001/01/01 10", "2001/01/0110:00",
                         "10:20:30 x", "10:60",        "20011/01/01",  "2001/001/01",
                         "0099/01/01", "2001/01/01T10:00"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    COleDateTime dt(2010, 5, 5, 0, 0, 0);
    EXPECT_FALSE(dt.ParseDateTime(text));
    EXPECT_EQ(dt.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(dt.m_dt, 0.0);
  }
  COleDateTime dt;
  EXPECT_FALSE(dt.ParseDateTime(nullptr));
}

TEST(OleDateTime, ComparisonFollowsTimeAcrossNegativeDays) {
  const COleDateTime early(-1.25);  // 1899-12-29 06:00
  const COleDateTime late(-1.75);   // 1899-12-29 18:00
  EXPECT_TRUE(early < late);
  EXPECT_TRUE(late > early);
  EXPECT_TRUE(early <= late);
  EXPECT_FALSE(early >= late);
  EXPECT_TRUE(late < COleDateTime(0.0));
  EXPECT_TRUE(COleDateTime(-2.0) < early);
  EXPECT_TRUE(COleDateTime(36892.0) <= COleDateTime(36892.0));
  EXPECT_TRUE(COleDateTime(36892.5) > COleDateTime(36892.25));
}

TEST(OleDateTime, EqualityLooksAtStatusAndValue) {
  COleDateTime a(36892.0);
  COleDateTime b(36892.0);
  EXPECT_TRUE(a == b);
  b.SetStatus(COleDateTime::null);
  EXPECT_TRUE(a != b);
  EXPECT_FALSE(COleDateTime(36892.0) == COleDateTime(36892.5));
}

TEST(OleDateTime, SpanArithmetic) {
  const COleDateTime newYear(2001, 1, 1, 0, 0, 0);
  EXPECT_DOUBLE_EQ((newYear + COleDateTimeSpan(1, 0, 0, 0)).m_dt, 36893.0);
  EXPECT_DOUBLE_EQ((newYear - COleDateTimeSpan(0, 6, 0, 0)).m_dt, 36891.75);
  // Across the epoch day into negative day numbers and back.
  const COleDateTime epoch(0.0);
  EXPECT_DOUBLE_EQ((epoch - COleDateTimeSpan(0, 6, 0, 0)).m_dt, -1.75);
  EXPECT_DOUBLE_EQ((COleDateTime(-1.25) + COleDateTimeSpan(0, 12, 0, 0)).m_dt, -1.75);
  EXPECT_DOUBLE_EQ((COleDateTime(-1.75) + COleDateTimeSpan(0, 12, 0, 0)).m_dt, 0.25);
  EXPECT_DOUBLE_EQ((COleDateTime(-1.75) - COleDateTime(-1.25)).GetTotalDays(), 0.5);
  EXPECT_DOUBLE_EQ((COleDateTime(0.25) - COleDateTime(-1.75)).GetTotalHours(), 12.0);
  EXPECT_DOUBLE_EQ(COleDateTimeSpan(1, 2, 3, 4).GetTotalSeconds(), 93784.0);

  const COleDateTime after = newYear + COleDateTimeSpan(0, 10, 20, 30);
  ExpectFields(after, {2001, 1, 1, 10, 20, 30});
}

TEST(OleDateTime, SpanArithmeticStatus) {
  COleDateTime null;
  null.SetStatus(COleDateTime::null);
  COleDateTime invalid(2001, 2, 30, 0, 0, 0);
  const COleDateTime good(36892.0);
  EXPECT_EQ((null + COleDateTimeSpan(1.0)).GetStatus(), COleDateTime::null);
  EXPECT_EQ((invalid + COleDateTimeSpan(1.0)).GetStatus(), COleDateTime::invalid);
  EXPECT_EQ((good - null).GetStatus(), COleDateTimeSpan::null);
  EXPECT_EQ((good - invalid).GetStatus(), COleDateTimeSpan::invalid);
  EXPECT_EQ((good - good).GetStatus(), COleDateTimeSpan::valid);
  EXPECT_EQ((COleDateTime(9999, 12, 31, 0, 0, 0) + COleDateTimeSpan(1.0)).GetStatus(),
            COleDateTime::invalid);
  EXPECT_EQ((COleDateTime(100, 1, 1, 0, 0, 0) - COleDateTimeSpan(1.0)).GetStatus(),
            COleDateTime::invalid);
}

TEST(OleDateTime, FromTimeTUsesLocalTime) {
  const std::time_t newYearUtc = 978307200;  // 2001-01-01 00:00:00 UTC
  {
    ScopedTimeZone tz("UTC0");
    EXPECT_DOUBLE_EQ(COleDateTime(newYearUtc).m_dt, 36892.0);
  }
  {
    ScopedTimeZone tz(kJapan);
    COleDateTime dt(newYearUtc);
    EXPECT_EQ(dt.GetStatus(), COleDateTime::valid);
    EXPECT_DOUBLE_EQ(dt.m_dt, 36892.375);
  }
}

TEST(OleDateTime, CurrentTimeIsLocalNow) {
  ScopedTimeZone tz(kJapan);
  const std::time_t before = std::time(nullptr);
  const COleDateTime now = COleDateTime::GetCurrentTime();
  const std::time_t after = std::time(nullptr);
  ASSERT_EQ(now.GetStatus(), COleDateTime::valid);
  // Japan is 9 hours ahead of UTC; the day number of the UTC seconds is known.
  const double low = 25569.0 + (static_cast<double>(before) + 9 * 3600) / 86400.0;
  const double high = 25569.0 + (static_cast<double>(after) + 9 * 3600) / 86400.0;
  EXPECT_GE(now.m_dt, low - 1e-9);
  EXPECT_LE(now.m_dt, high + 1e-9);
}

TEST(CTime, FieldsAreLocal) {
  ScopedTimeZone tz(kCentralEurope);
  // 2001-07-01 10:00:00 UTC is noon in summer time.
  const CTime summer(static_cast<std::time_t>(993981600));
  EXPECT_EQ(summer.GetYear(), 2001);
  EXPECT_EQ(summer.GetMonth(), 7);
  EXPECT_EQ(summer.GetDay(), 1);
  EXPECT_EQ(summer.GetHour(), 12);
  EXPECT_EQ(summer.GetMinute(), 0);
  EXPECT_EQ(summer.GetSecond(), 0);
  EXPECT_EQ(summer.GetDayOfWeek(), 1);  // Sunday
  EXPECT_EQ(summer.Format("[%Y/%m/%d %H:%M:%S],"), "[2001/07/01 12:00:00],");
  // Winter: one hour ahead.
  EXPECT_EQ(CTime(static_cast<std::time_t>(978307200)).GetHour(), 1);
}

TEST(CTime, RoundTripThroughLocalFields) {
  ScopedTimeZone tz(kCentralEurope);
  const CTime built(2001, 7, 1, 12, 0, 0);
  EXPECT_EQ(built.GetTime(), 993981600);
  const std::time_t samples[] = {0, 978307200, 993981600, 1700000000, 2000000000};
  for (std::time_t t : samples) {
    SCOPED_TRACE(static_cast<long long>(t));
    const CTime original(t);
    const CTime again(original.GetYear(), original.GetMonth(), original.GetDay(),
                      original.GetHour(), original.GetMinute(), original.GetSecond());
    EXPECT_EQ(again, original);
  }
  // Explicit daylight-saving flag: noon marked as winter time is 13:00 summer time.
  const CTime marked(2001, 7, 1, 12, 0, 0, 0);
  EXPECT_EQ(marked.GetTime(), 993981600 + 3600);
  EXPECT_TRUE(built < marked);
}

TEST(CTime, FormatInTheCLocaleEvenUnderAnotherLocale) {
  ScopedTimeZone tz("UTC0");
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "de_DE.utf8")) GTEST_SKIP() << "no German locale installed";
  const CTime t(static_cast<std::time_t>(978307200));
  const std::string fromCTime = t.Format("%a %b %d %Y %p").GetString();
  const std::string fromOle =
      COleDateTime(2001, 3, 1, 0, 0, 0).Format("%A %B %c").GetString();
  std::setlocale(LC_ALL, previous.c_str());
  EXPECT_EQ(fromCTime, "Mon Jan 01 2001 AM");
  EXPECT_EQ(fromOle, "Thursday March Thu Mar  1 00:00:00 2001");
}

TEST(CTime, EmptyFormatAndCurrentTime) {
  EXPECT_EQ(CTime(static_cast<std::time_t>(0)).Format(""), "");
  const std::time_t before = std::time(nullptr);
  const CTime now = CTime::GetCurrentTime();
  EXPECT_GE(now.GetTime(), before);
  EXPECT_LE(now.GetTime(), std::time(nullptr));
}

}  // namespace
