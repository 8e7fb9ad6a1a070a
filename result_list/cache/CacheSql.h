// Values of the cache's statements as text, in the encodings the INSERT and
// query statements use.
#pragma once

#include <vector>

#include "OleDateTime.h"
#include "OrvString.h"

namespace orv::cache {

// An INSERT's text: the head (up to its "VALUES (") and the values as they
// stand in the statement, separated by "," and closed by ")".
CString InsertStatement(const char* head, const std::vector<CString>& values);

// Whether the log would write a line of the level, so that a long text is
// built only for a log that takes it.
bool LogWanted(int level);

// The text between single quotes, every quote in it doubled.
CString QuotedText(const char* text);
// "#YYYY/MM/DD HH:MM:SS#", or NULL when the value is not valid.
CString StartTimeValue(const COleDateTime& value);
// "#HH:MM:SS#" (the time of day), or NULL when the value is not valid.
CString MeasTimeValue(const COleDateTime& value);
// The text cut to a column's width in bytes, never inside a double-byte
// character of the code page, so that the engine takes the row; a cut is
// logged with the column and the document.
CString CutToColumn(const CString& text, int width, const char* column, const char* path);

// A formatted number as it stands, or NULL when the text is no number
// (hyphens of a value not available, an empty or malformed text), so that
// no value can break the statement it goes into.
CString NumberOrNull(const char* text);

}  // namespace orv::cache
