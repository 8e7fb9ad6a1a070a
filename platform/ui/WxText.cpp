#include "WxText.h"

#include "CodePage.h"

namespace orv {

wxString ToWx(const CString& text) { return wxString::FromUTF8(ToUtf8(text.str())); }

wxString ToWx(const char* text) { return text ? ToWx(CString(text)) : wxString(); }

wxString Utf8ToWx(const std::string& utf8) { return wxString::FromUTF8(utf8.c_str(), utf8.size()); }

CString FromWx(const wxString& text) {
  const wxScopedCharBuffer utf8 = text.utf8_str();
  return CString(FromUtf8(std::string_view(utf8.data(), utf8.length())));
}

}  // namespace orv
