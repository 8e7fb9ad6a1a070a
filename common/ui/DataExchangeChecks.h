// Data-exchange checks of the common library for the suite's dialogs: three
// text rules that report a breach in the library's words and keep the
// dialog open, range checks and exchanges that only act on controls the user
// can edit, and a combo box exchanged by item data.
#pragma once

#include "DataExchange.h"
#include "OrvString.h"

// Saving only. message / caption null: the library's text / the program's
// name. A breach is shown in an information box and fails the exchange.
void DDV_CheckConstName(CDataExchange* dx, CString value, const char* message, const char* caption);
void DDV_Check2Byte1(CDataExchange* dx, CString value, const char* message, const char* caption);
void DDV_Required(CDataExchange* dx, CString value, const char* message, const char* caption);

// When saving, skipped for a last prepared control that is disabled, hidden
// or read-only.
void DDV_EnabledMinMaxInt(CDataExchange* dx, int value, int minVal, int maxVal);
void DDV_EnabledMinMaxDouble(CDataExchange* dx, const double& value, double minVal, double maxVal);

// When saving, a disabled, hidden or read-only edit leaves the variable as
// it is; loading always fills the edit.
void DDX_EnabledText(CDataExchange* dx, int id, int& value);
void DDX_EnabledText(CDataExchange* dx, int id, double& value);
void DDX_EnabledText(CDataExchange* dx, int id, CString& value);

// Saving: the selected item's data, 0xFFFFFFFF without a selection. Loading:
// selects the first item carrying value; none leaves the selection.
void DDX_CBItemData(CDataExchange* dx, int id, DWORD& value);
