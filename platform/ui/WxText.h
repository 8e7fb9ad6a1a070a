// Conversions between the suite's 8-bit code-page text and the toolkit's
// strings. Every text that reaches the toolkit goes through one of these, so
// each conversion names its code page (the toolkit is built without implicit
// conversions). File-system names follow the rule of FileNameText.h.
#pragma once

#include <string>
#include <vector>

#include <wx/string.h>

#include "OrvString.h"

namespace orv {

// From the active code page.
wxString ToWx(const CString& text);
wxString ToWx(const char* text);
// A code-page text that carries the bytes of file-system names (a message
// or a title naming a file): the names as names, the rest as code-page text.
wxString ToWx(const CString& text, const std::vector<CString>& names);
// From UTF-8: texts written in the suite's sources (dialog templates).
wxString Utf8ToWx(const std::string& utf8);
// To the active code page; characters it cannot hold become '?'.
CString FromWx(const wxString& text);

// A file-system name (a path, a file or a folder) to show.
wxString FileNameToWx(const CString& name);
// A name for the toolkit's own file widgets (its file dialog, its folder
// tree), which keep a byte that is not UTF-8 as a private character.
wxString ToolkitFileName(const CString& name);
// A name the toolkit hands back: what the user typed, in UTF-8, and a name
// from the toolkit's own file widgets with its bytes as the file system has
// them.
CString FileNameFromWx(const wxString& name);

// A name shown in a text field: the shown text and the bytes behind it, so
// a name the user left as it was comes back with its own bytes, also one
// that is not UTF-8 and shows through the code page.
class ShownFileName {
 public:
  wxString Show(const CString& name);
  CString Take(const wxString& text) const;

 private:
  CString bytes_;
  wxString shown_;
};

}  // namespace orv
