#include "Clipboard.h"

#include <wx/clipbrd.h>

#include "WxText.h"

namespace orv {

BOOL GetClipboardText(CString& text) {
  text.Empty();
  if (!wxTheClipboard->Open()) return FALSE;
  if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT) || wxTheClipboard->IsSupported(wxDF_TEXT)) {
    wxTextDataObject data;
    if (wxTheClipboard->GetData(data)) text = FromWx(data.GetText());
  }
  wxTheClipboard->Close();
  return TRUE;
}

BOOL SetClipboardText(const CString& text) {
  if (!wxTheClipboard->Open()) return FALSE;
  const bool ok = wxTheClipboard->SetData(new wxTextDataObject(ToWx(text)));
  wxTheClipboard->Close();
  return ok ? TRUE : FALSE;
}

}  // namespace orv
