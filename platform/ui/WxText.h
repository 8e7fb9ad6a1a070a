// Conversions between the suite's 8-bit code-page text and the toolkit's
// strings. Every text that reaches the toolkit goes through one of these, so
// each conversion names its code page (the toolkit is built without implicit
// conversions).
#pragma once

#include <string>

#include <wx/string.h>

#include "OrvString.h"

namespace orv {

// From the active code page.
wxString ToWx(const CString& text);
wxString ToWx(const char* text);
// From UTF-8: texts written in the suite's sources (dialog templates).
wxString Utf8ToWx(const std::string& utf8);
// To the active code page; characters it cannot hold become '?'.
CString FromWx(const wxString& text);

}  // namespace orv
