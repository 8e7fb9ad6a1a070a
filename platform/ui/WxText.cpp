#include "WxText.h"

#include <wx/strconv.h>

#include "CodePage.h"
#include "FileNameText.h"

namespace orv {

wxString ToWx(const CString& text) { return wxString::FromUTF8(ToUtf8(text.str())); }

wxString ToWx(const char* text) { return text ? ToWx(CString(text)) : wxString(); }

wxString ToWx(const CString& text, const std::vector<CString>& names) {
  return Utf8ToWx(TextWithNamesToUtf8(text.str(), names));
}

wxString Utf8ToWx(const std::string& utf8) { return wxString::FromUTF8(utf8.c_str(), utf8.size()); }

CString FromWx(const wxString& text) {
  const wxScopedCharBuffer utf8 = text.utf8_str();
  return CString(FromUtf8(std::string_view(utf8.data(), utf8.length())));
}

wxString FileNameToWx(const CString& name) { return Utf8ToWx(FileNameToUtf8(name.str())); }

namespace {

// The conversion the toolkit's file widgets use on this platform: UTF-8,
// with each byte that is not UTF-8 kept as a private-use character.
const wxMBConvUTF8& ToolkitFileNames() {
  static const wxMBConvUTF8 conversion(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
  return conversion;
}

}  // namespace

wxString ToolkitFileName(const CString& name) { return wxString(name.GetString(), ToolkitFileNames()); }

CString FileNameFromWx(const wxString& name) {
  const wxScopedCharBuffer bytes = name.mb_str(ToolkitFileNames());
  return CString(std::string(bytes.data(), bytes.length()));
}

wxString ShownFileName::Show(const CString& name) {
  bytes_ = name;
  shown_ = FileNameToWx(name);
  return shown_;
}

CString ShownFileName::Take(const wxString& text) const { return text == shown_ ? bytes_ : FileNameFromWx(text); }

}  // namespace orv
