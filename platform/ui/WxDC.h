// The screen backend of the device context: CDC drawing on a toolkit device
// context (a window's paint or client area), and the window contexts
// CPaintDC and CClientDC built on it.
#pragma once

#include <memory>
#include <string>

#include <wx/dc.h>
#include <wx/font.h>

#include "DC.h"
#include "DrawBackend.h"

class CWnd;
class wxPaintDC;
class wxClientDC;

namespace orv {

// The toolkit context must outlive the backend.
class WxDrawBackend : public DrawBackend {
 public:
  explicit WxDrawBackend(wxDC& dc);

  DeviceCaps Caps() const override;
  void SetClip(const RECT* clip) override;
  void Polyline(const POINT* points, int count, const DrawState& state) override;
  void Rectangle(const RECT& rect, const DrawState& state) override;
  void Ellipse(const RECT& box, const DrawState& state) override;
  void Arc(const RECT& box, const POINT& start, const POINT& end, const DrawState& state) override;
  void FillSolidRect(const RECT& rect, COLORREF color) override;
  void InvertRect(const RECT& rect) override;
  void TextOut(int x, int y, std::string_view utf8, const DrawState& state) override;
  int DrawText(std::string_view utf8, RECT& rect, UINT format, const DrawState& state) override;
  SIZE MeasureText(std::string_view utf8, const LOGFONT& font) override;
  FontMetrics Metrics(const LOGFONT& font) override;
  void DrawImage(const RECT& dest, const ImageView& src, const POINT& srcOrigin) override;

 private:
  void UseFont(const LOGFONT& font);
  void UsePenAndBrush(const DrawState& state);
  void UseText(const DrawState& state);

  wxDC& dc_;
  LOGFONT font_{};
  bool hasFont_ = false;
};

wxColour WxColour(COLORREF color);
COLORREF ColorRefFromWx(const wxColour& color);
// lfHeight below 0 is the character height in pixels, above 0 the cell
// height; 0 the toolkit's default size. The face goes through the suite's
// font families (FontFaceToFamilies).
wxFont WxFontFromLogFont(const LOGFONT& font);
LOGFONT LogFontFromWx(const wxFont& font);

}  // namespace orv

// The context of a paint message; make it only inside OnPaint.
class CPaintDC : public CDC {
 public:
  explicit CPaintDC(CWnd* wnd);
  ~CPaintDC() override;

 private:
  std::unique_ptr<wxPaintDC> m_paint;
};

// A context of a window's client area outside paint (measuring, mostly).
class CClientDC : public CDC {
 public:
  explicit CClientDC(CWnd* wnd);
  ~CClientDC() override;

 private:
  std::unique_ptr<wxClientDC> m_client;
};
