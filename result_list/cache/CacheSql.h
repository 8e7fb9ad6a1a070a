// Values of the cache's statements as text, in the encodings the INSERT and
// query statements use.
#pragma once

#include "OleDateTime.h"
#include "OrvString.h"

namespace orv::cache {

// The text between single quotes, every quote in it doubled.
CString QuotedText(const char* text);
// "#YYYY/MM/DD HH:MM:SS#", or NULL when the value is not valid.
CString StartTimeValue(const COleDateTime& value);
// "#HH:MM:SS#" (the time of day), or NULL when the value is not valid.
CString MeasTimeValue(const COleDateTime& value);
// A formatted number as it stands, or NULL when the text is no number
// (hyphens of a value not available, an empty or malformed text), so that
// no value can break the statement it goes into.
CString NumberOrNull(const char* text);

}  // namespace orv::cache
