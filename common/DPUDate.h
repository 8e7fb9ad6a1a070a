// The instruments' clock: seconds since 2001-01-01 00:00:00.
#pragma once

// Gregorian rule: divisible by 4 and not by 100, or divisible by 400.
bool DPUIsLeapYear(short year);

// Seconds since 2001-01-01 00:00:00; -1.0 when the year is not 2001 to 2099
// or any other part is out of its range (February 29 only in leap years).
double DPUSecondsFromDate(short year, int month, int day, int hour = 0, int minute = 0,
                          int second = 0);

// Splits a count of seconds into the calendar date and time. The seconds are
// cut to a whole number; values below 0 count as 0.
void DPUDateFromSeconds(double seconds, int& year, int& month, int& day, int& hour, int& minute,
                        int& second);
