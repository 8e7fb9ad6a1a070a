// PT-95 result part: one measured point of the titration curve.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"

// Fields in class and stored order: X(type, Name, default). Time is the
// elapsed time in seconds.
#define ORV_PT95_DATALIST_FIELDS(X) \
  X(double, Volume, -1.0)           \
  X(double, Level, -1.0)            \
  X(double, Diff, -1.0)             \
  X(int, Time, -1)                  \
  X(short, Status, -1)

class CTdocPT95DataListData : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT95DataListData, ORV_PT95_DATALIST_FIELDS)
  ORV_TDOC_DECLARE_ELEMENTS(CTdocPT95DataListData)

  // Volume with 4 decimals, level with the caller's decimals (those of the
  // detection mode's unit), the derivative in exponent form, the time as
  // hours, minutes and seconds, the status as a number.
  CString GetFormattedVolume() const;
  CString GetFormattedLevel(int decimals) const;
  CString GetFormattedDiff() const;
  CString GetFormattedTime() const;
  CString GetFormattedStatus() const;
};
