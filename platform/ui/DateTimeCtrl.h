// The date picker of the dialog templates (ControlKind::DateTime): one day
// of the calendar, chosen from a drop-down calendar or typed.
#pragma once

#include "OleDateTime.h"
#include "Wnd.h"

class CDataExchange;

// Date picker styles
constexpr DWORD DTS_SHORTDATEFORMAT = 0x0000;
constexpr DWORD DTS_UPDOWN = 0x0001;

class CDateTimeCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // The picker's day at midnight: the picker keeps no time of day. FALSE,
  // value unchanged, for a day the date type cannot hold (a year typed in
  // two digits reads as a year of the first century).
  BOOL GetTime(COleDateTime& value) const;
  // FALSE, the picker unchanged, for a value that is not a valid date
  // inside the picker's calendar.
  BOOL SetTime(const COleDateTime& value);
};

// Loading a value that is not valid leaves the picker's day as it is.
void DDX_DateTimeCtrl(CDataExchange* dx, int id, COleDateTime& value);
