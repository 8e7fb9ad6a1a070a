#include "Clipboard.h"

#include <wx/bitmap.h>
#include <wx/clipbrd.h>
#include <wx/image.h>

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

BOOL SetClipboardBitmap(HBITMAP bitmap) {
  if (!bitmap || bitmap->Width() < 1 || bitmap->Height() < 1) return FALSE;
  const int width = bitmap->Width();
  const int height = bitmap->Height();
  wxImage image(width, height, false);
  unsigned char* rgb = image.GetData();
  const std::uint32_t* pixels = bitmap->Pixels();
  for (size_t i = 0, n = static_cast<size_t>(width) * static_cast<size_t>(height); i < n; ++i) {
    *rgb++ = static_cast<unsigned char>((pixels[i] >> 16) & 0xFF);
    *rgb++ = static_cast<unsigned char>((pixels[i] >> 8) & 0xFF);
    *rgb++ = static_cast<unsigned char>(pixels[i] & 0xFF);
  }
  if (!wxTheClipboard->Open()) return FALSE;
  const bool ok = wxTheClipboard->SetData(new wxBitmapDataObject(wxBitmap(image)));
  wxTheClipboard->Close();
  return ok ? TRUE : FALSE;
}

HBITMAP GetClipboardBitmap() {
  if (!wxTheClipboard->Open()) return nullptr;
  wxBitmapDataObject data;
  const bool ok = wxTheClipboard->IsSupported(wxDF_BITMAP) && wxTheClipboard->GetData(data);
  wxTheClipboard->Close();
  if (!ok || !data.GetBitmap().IsOk()) return nullptr;
  const wxImage image = data.GetBitmap().ConvertToImage();
  HBITMAP bitmap = ::CreateBitmap(image.GetWidth(), image.GetHeight());
  if (!bitmap) return nullptr;
  const unsigned char* rgb = image.GetData();
  std::uint32_t* pixels = bitmap->Pixels();
  for (size_t i = 0, n = static_cast<size_t>(image.GetWidth()) * static_cast<size_t>(image.GetHeight()); i < n; ++i) {
    pixels[i] = (std::uint32_t{rgb[0]} << 16) | (std::uint32_t{rgb[1]} << 8) | rgb[2];
    rgb += 3;
  }
  return bitmap;
}

}  // namespace orv
