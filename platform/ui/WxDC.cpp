#include "WxDC.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include <wx/bitmap.h>
#include <wx/dcclient.h>
#include <wx/image.h>
#include <wx/settings.h>

#include "Wnd.h"
#include "WxText.h"

namespace orv {
namespace {

wxPenStyle PenStyle(UINT style) {
  switch (style) {
    case PS_DASH: return wxPENSTYLE_SHORT_DASH;
    case PS_DOT: return wxPENSTYLE_DOT;
    case PS_DASHDOT:
    case PS_DASHDOTDOT: return wxPENSTYLE_DOT_DASH;
    case PS_NULL: return wxPENSTYLE_TRANSPARENT;
    default: return wxPENSTYLE_SOLID;
  }
}

wxBrushStyle HatchStyle(LONG hatch) {
  switch (hatch) {
    case HS_HORIZONTAL: return wxBRUSHSTYLE_HORIZONTAL_HATCH;
    case HS_VERTICAL: return wxBRUSHSTYLE_VERTICAL_HATCH;
    case HS_FDIAGONAL: return wxBRUSHSTYLE_FDIAGONAL_HATCH;
    case HS_CROSS: return wxBRUSHSTYLE_CROSS_HATCH;
    case HS_DIAGCROSS: return wxBRUSHSTYLE_CROSSDIAG_HATCH;
    default: return wxBRUSHSTYLE_BDIAGONAL_HATCH;
  }
}

bool IsWide(wxUniChar c) { return c.GetValue() >= 0x2E80; }

// The lines DrawText shows: paragraphs at line breaks (one line for
// DT_SINGLELINE), and with DT_WORDBREAK each paragraph broken after blanks or
// between wide characters so that a line fits the width; a word wider than
// the width is broken between characters.
std::vector<wxString> LayoutLines(wxDC& dc, const wxString& text, UINT format, int width) {
  std::vector<wxString> paragraphs;
  if (format & DT_SINGLELINE) {
    wxString line;
    for (wxUniChar c : text) {
      if (c != '\r' && c != '\n') line += c;
    }
    paragraphs.push_back(line);
  } else {
    wxString line;
    for (wxUniChar c : text) {
      if (c == '\r') continue;
      if (c == '\n') {
        paragraphs.push_back(line);
        line.clear();
      } else {
        line += c;
      }
    }
    paragraphs.push_back(line);
  }
  if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE) || width <= 0) return paragraphs;

  std::vector<wxString> lines;
  for (const wxString& paragraph : paragraphs) {
    wxString line;
    size_t lastBreak = wxString::npos;  // position in line after which it may break
    for (wxUniChar c : paragraph) {
      line += c;
      if (line.length() > 1 && dc.GetTextExtent(line).x > width) {
        size_t cut = lastBreak != wxString::npos ? lastBreak : line.length() - 1;
        wxString head = line.substr(0, cut);
        wxString rest = line.substr(cut);
        head.Trim(true);
        rest.Trim(false);
        lines.push_back(head);
        line = rest;
        lastBreak = wxString::npos;
      }
      if (c == ' ' || IsWide(c)) lastBreak = line.length();
    }
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

WxDrawBackend::WxDrawBackend(wxDC& dc) : dc_(dc) {}

DeviceCaps WxDrawBackend::Caps() const {
  DeviceCaps caps;
  const wxSize ppi = dc_.GetPPI();
  caps.logPixelsX = ppi.x > 0 ? ppi.x : 96;
  caps.logPixelsY = ppi.y > 0 ? ppi.y : 96;
  caps.bitsPixel = 32;
  const wxSize size = dc_.GetSize();
  caps.horzRes = caps.physicalWidth = size.x;
  caps.vertRes = caps.physicalHeight = size.y;
  return caps;
}

void WxDrawBackend::SetClip(const RECT* clip) {
  dc_.DestroyClippingRegion();
  if (clip) dc_.SetClippingRegion(wxRect(clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top));
}

void WxDrawBackend::UseFont(const LOGFONT& font) {
  if (hasFont_ && std::memcmp(&font, &font_, sizeof font) == 0) return;
  dc_.SetFont(WxFontFromLogFont(font));
  font_ = font;
  hasFont_ = true;
}

void WxDrawBackend::UsePenAndBrush(const DrawState& state) {
  const int width = std::max<LONG>(1, state.pen.lopnWidth.x);
  dc_.SetPen(wxPen(WxColour(state.pen.lopnColor), width, PenStyle(state.pen.lopnStyle)));
  switch (state.brush.lbStyle) {
    case BS_SOLID: dc_.SetBrush(wxBrush(WxColour(state.brush.lbColor))); break;
    case BS_HATCHED: dc_.SetBrush(wxBrush(WxColour(state.brush.lbColor), HatchStyle(state.brush.lbHatch))); break;
    default: dc_.SetBrush(*wxTRANSPARENT_BRUSH); break;
  }
}

void WxDrawBackend::UseText(const DrawState& state) {
  UseFont(state.font);
  dc_.SetTextForeground(WxColour(state.textColor));
  dc_.SetTextBackground(WxColour(state.bkColor));
  dc_.SetBackgroundMode(state.bkMode == OPAQUE ? wxBRUSHSTYLE_SOLID : wxBRUSHSTYLE_TRANSPARENT);
}

void WxDrawBackend::Polyline(const POINT* points, int count, const DrawState& state) {
  if (!points || count < 2 || state.pen.lopnStyle == PS_NULL) return;
  UsePenAndBrush(state);
  std::vector<wxPoint> wxPoints;
  wxPoints.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) wxPoints.emplace_back(points[i].x, points[i].y);
  dc_.DrawLines(count, wxPoints.data());
}

void WxDrawBackend::Rectangle(const RECT& rect, const DrawState& state) {
  UsePenAndBrush(state);
  dc_.DrawRectangle(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

void WxDrawBackend::Ellipse(const RECT& box, const DrawState& state) {
  UsePenAndBrush(state);
  dc_.DrawEllipse(box.left, box.top, box.right - box.left, box.bottom - box.top);
}

void WxDrawBackend::Arc(const RECT& box, const POINT& start, const POINT& end, const DrawState& state) {
  if (state.pen.lopnStyle == PS_NULL) return;
  UsePenAndBrush(state);
  dc_.SetBrush(*wxTRANSPARENT_BRUSH);
  const int w = box.right - box.left;
  const int h = box.bottom - box.top;
  if (start.x == end.x && start.y == end.y) {
    dc_.DrawEllipse(box.left, box.top, w, h);
    return;
  }
  const double cx = (box.left + box.right) / 2.0;
  const double cy = (box.top + box.bottom) / 2.0;
  const double rad = 180.0 / 3.14159265358979323846;
  const double a1 = std::atan2(cy - start.y, start.x - cx) * rad;
  const double a2 = std::atan2(cy - end.y, end.x - cx) * rad;
  dc_.DrawEllipticArc(box.left, box.top, w, h, a1, a2);
}

void WxDrawBackend::FillSolidRect(const RECT& rect, COLORREF color) {
  dc_.SetPen(*wxTRANSPARENT_PEN);
  dc_.SetBrush(wxBrush(WxColour(color)));
  dc_.DrawRectangle(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

void WxDrawBackend::InvertRect(const RECT& rect) {
  const wxRasterOperationMode previous = dc_.GetLogicalFunction();
  dc_.SetLogicalFunction(wxINVERT);
  dc_.SetPen(*wxTRANSPARENT_PEN);
  dc_.SetBrush(*wxBLACK_BRUSH);
  dc_.DrawRectangle(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
  dc_.SetLogicalFunction(previous);
}

void WxDrawBackend::TextOut(int x, int y, std::string_view utf8, const DrawState& state) {
  UseText(state);
  dc_.DrawText(wxString::FromUTF8(utf8.data(), utf8.size()), x, y);
}

int WxDrawBackend::DrawText(std::string_view utf8, RECT& rect, UINT format, const DrawState& state) {
  UseText(state);
  const wxString text = wxString::FromUTF8(utf8.data(), utf8.size());
  const int width = rect.right - rect.left;
  const std::vector<wxString> lines = LayoutLines(dc_, text, format, width);
  const int lineHeight = dc_.GetCharHeight();
  const int total = lineHeight * static_cast<int>(lines.size());
  if (format & DT_CALCRECT) {
    int widest = 0;
    for (const wxString& line : lines) widest = std::max(widest, dc_.GetTextExtent(line).x);
    if (!(format & DT_WORDBREAK) || widest > width) rect.right = rect.left + widest;
    rect.bottom = rect.top + total;
    return total;
  }
  int y = rect.top;
  if (format & DT_SINGLELINE) {
    if (format & DT_VCENTER) {
      y = rect.top + (rect.bottom - rect.top - lineHeight) / 2;
    } else if (format & DT_BOTTOM) {
      y = rect.bottom - lineHeight;
    }
  }
  const bool clip = !(format & DT_NOCLIP);
  if (clip) dc_.SetClippingRegion(wxRect(rect.left, rect.top, width, rect.bottom - rect.top));
  for (const wxString& line : lines) {
    const int lineWidth = dc_.GetTextExtent(line).x;
    int x = rect.left;
    if (format & DT_CENTER) {
      x = rect.left + (width - lineWidth) / 2;
    } else if (format & DT_RIGHT) {
      x = rect.right - lineWidth;
    }
    dc_.DrawText(line, x, y);
    y += lineHeight;
  }
  if (clip) dc_.DestroyClippingRegion();
  return (format & DT_SINGLELINE) ? y - rect.top : total;
}

SIZE WxDrawBackend::MeasureText(std::string_view utf8, const LOGFONT& font) {
  UseFont(font);
  const wxSize size = dc_.GetTextExtent(wxString::FromUTF8(utf8.data(), utf8.size()));
  return SIZE{size.x, std::max(size.y, dc_.GetCharHeight())};
}

FontMetrics WxDrawBackend::Metrics(const LOGFONT& font) {
  UseFont(font);
  const wxFontMetrics m = dc_.GetFontMetrics();
  FontMetrics metrics;
  metrics.height = m.height;
  metrics.ascent = m.ascent;
  metrics.descent = m.descent;
  metrics.internalLeading = m.internalLeading;
  metrics.externalLeading = m.externalLeading;
  metrics.aveCharWidth = m.averageWidth;
  metrics.maxCharWidth = std::max(m.averageWidth, dc_.GetTextExtent(wxString::FromUTF8("W")).x);
  return metrics;
}

void WxDrawBackend::DrawImage(const RECT& dest, const ImageView& src, const POINT& srcOrigin) {
  if (!src.pixels) return;
  const int width = std::min<int>(dest.right - dest.left, src.width - srcOrigin.x);
  const int height = std::min<int>(dest.bottom - dest.top, src.height - srcOrigin.y);
  if (width <= 0 || height <= 0 || srcOrigin.x < 0 || srcOrigin.y < 0) return;
  wxImage image(width, height, false);
  unsigned char* rgb = image.GetData();
  for (int y = 0; y < height; ++y) {
    const std::uint32_t* row = src.pixels + static_cast<size_t>(srcOrigin.y + y) * static_cast<size_t>(src.stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = row[srcOrigin.x + x];
      *rgb++ = static_cast<unsigned char>((p >> 16) & 0xFF);
      *rgb++ = static_cast<unsigned char>((p >> 8) & 0xFF);
      *rgb++ = static_cast<unsigned char>(p & 0xFF);
    }
  }
  dc_.DrawBitmap(wxBitmap(image), dest.left, dest.top, false);
}

wxColour WxColour(COLORREF color) {
  return wxColour(static_cast<unsigned char>(GetRValue(color)), static_cast<unsigned char>(GetGValue(color)),
                  static_cast<unsigned char>(GetBValue(color)));
}

COLORREF ColorRefFromWx(const wxColour& color) { return RGB(color.Red(), color.Green(), color.Blue()); }

wxFont WxFontFromLogFont(const LOGFONT& font) {
  const wxFont gui = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  wxString families;
  for (const std::string& family : FontFaceToFamilies(font.lfFaceName)) {
    if (!families.empty()) families += wxString::FromUTF8(",");
    families += Utf8ToWx(family);
  }
  // A cell height holds the internal leading too, about a fifth of it.
  const int pixels = font.lfHeight < 0 ? -font.lfHeight : std::max(1, font.lfHeight * 4 / 5);
  wxFontInfo info = font.lfHeight == 0 ? wxFontInfo(gui.GetFractionalPointSize()) : wxFontInfo(wxSize(0, pixels));
  info.FaceName(families)
      .Weight(font.lfWeight > 0 ? static_cast<int>(font.lfWeight) : wxFONTWEIGHT_NORMAL)
      .Italic(font.lfItalic != 0)
      .Underlined(font.lfUnderline != 0)
      .Strikethrough(font.lfStrikeOut != 0);
  return wxFont(info);
}

LOGFONT LogFontFromWx(const wxFont& font) {
  LOGFONT lf{};
  int pixels = font.GetPixelSize().y;
  if (pixels <= 0) pixels = std::max(1, static_cast<int>(font.GetFractionalPointSize() * GetScreenDpi() / 72.0 + 0.5));
  lf.lfHeight = -pixels;
  lf.lfWeight = font.GetNumericWeight();
  lf.lfItalic = font.GetStyle() == wxFONTSTYLE_ITALIC ? 1 : 0;
  lf.lfUnderline = font.GetUnderlined() ? 1 : 0;
  lf.lfStrikeOut = font.GetStrikethrough() ? 1 : 0;
  lf.lfCharSet = DEFAULT_CHARSET;
  const CString face = FromWx(font.GetFaceName());
  MbsNCopy(lf.lfFaceName, face, LF_FACESIZE - 1);
  lf.lfFaceName[LF_FACESIZE - 1] = '\0';
  return lf;
}

}  // namespace orv

CPaintDC::CPaintDC(CWnd* wnd) {
  if (!wnd || !wnd->GetWx()) return;
  m_paint = std::make_unique<wxPaintDC>(wnd->GetWx());
  Attach(orv::CreateDeviceContext(std::make_unique<orv::WxDrawBackend>(*m_paint)));
}

CPaintDC::~CPaintDC() { DeleteDC(); }

CClientDC::CClientDC(CWnd* wnd) {
  if (!wnd || !wnd->GetWx()) return;
  m_client = std::make_unique<wxClientDC>(wnd->GetWx());
  Attach(orv::CreateDeviceContext(std::make_unique<orv::WxDrawBackend>(*m_client)));
}

CClientDC::~CClientDC() { DeleteDC(); }
