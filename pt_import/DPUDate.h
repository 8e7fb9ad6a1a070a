// The instruments' clock: seconds since 2001-01-01 00:00:00.
#pragma once

// Splits a count of seconds into the calendar date and time. The seconds are
// cut to a whole number; values below 0 count as 0.
void DPUDateFromSeconds(double seconds, int& year, int& month, int& day, int& hour, int& minute,
                        int& second);
