#include "CairoBackend.h"

#include <cairo-pdf.h>
#include <cairo.h>
#include <hb-ot.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "AtomicFile.h"
#include "CodePage.h"

namespace orv {

namespace {

constexpr double kPi = 3.14159265358979323846;

void SetColor(cairo_t* cr, COLORREF color) {
  cairo_set_source_rgb(cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

int PenWidth(const LOGPEN& pen) { return pen.lopnWidth.x < 1 ? 1 : pen.lopnWidth.x; }

// Odd widths are centred on pixel centres so one-pixel lines stay sharp.
double PixelOffset(int width) { return (width % 2) ? 0.5 : 0.0; }

// The mix mode for a colour; false when nothing is to be drawn.
bool SetMix(cairo_t* cr, int rop2, COLORREF color) {
  switch (rop2) {
    case R2_NOP: return false;
    case R2_BLACK: color = RGB(0, 0, 0); break;
    case R2_WHITE: color = RGB(255, 255, 255); break;
    case R2_NOT:
      // The difference from white is the exact inverse of an opaque pixel.
      cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE);
      color = RGB(255, 255, 255);
      break;
    case R2_XORPEN: cairo_set_operator(cr, CAIRO_OPERATOR_DIFFERENCE); break;
    default: break;
  }
  SetColor(cr, color);
  return true;
}

// Text that must stay on one line: line breaks become blanks.
std::string OneLine(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c == '\r' || c == '\n') c = ' ';
  return out;
}

std::string UnixBreaks(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      out += '\n';
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

cairo_pattern_t* HatchPattern(int hatch, COLORREF color, int scale, bool opaque, COLORREF background) {
  const int size = 8 * scale;
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(tile);
  if (opaque) {
    SetColor(cr, background);
    cairo_paint(cr);
  }
  SetColor(cr, color);
  cairo_set_line_width(cr, scale);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  const double middle = size / 2.0;
  const bool horizontal = hatch == HS_HORIZONTAL || hatch == HS_CROSS;
  const bool vertical = hatch == HS_VERTICAL || hatch == HS_CROSS;
  const bool forward = hatch == HS_FDIAGONAL || hatch == HS_DIAGCROSS;
  const bool backward = hatch == HS_BDIAGONAL || hatch == HS_DIAGCROSS;
  if (horizontal) {
    cairo_move_to(cr, 0, middle);
    cairo_line_to(cr, size, middle);
  }
  if (vertical) {
    cairo_move_to(cr, middle, 0);
    cairo_line_to(cr, middle, size);
  }
  // Diagonals are drawn over three tiles' width so they join across tiles.
  for (int k = -size; k <= size; k += size) {
    if (forward) {
      cairo_move_to(cr, k, 0);
      cairo_line_to(cr, k + size, size);
    }
    if (backward) {
      cairo_move_to(cr, k, size);
      cairo_line_to(cr, k + size, 0);
    }
  }
  cairo_stroke(cr);
  cairo_destroy(cr);
  cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
  cairo_surface_destroy(tile);
  cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
  cairo_pattern_set_filter(pattern, CAIRO_FILTER_NEAREST);
  return pattern;
}

// The on and off lengths of a styled one-pixel pen, in pixels; answers how
// many. They grow with the resolution so a printed dash shows.
int DashPattern(UINT style, int dpi, double (&lengths)[6]) {
  static const double kDash[] = {18, 6};
  static const double kDot[] = {3, 3};
  static const double kDashDot[] = {9, 6, 3, 6};
  static const double kDashDotDot[] = {9, 3, 3, 3, 3, 3};
  const double* pattern = kDash;
  int count = 2;
  switch (style) {
    case PS_DOT: pattern = kDot; break;
    case PS_DASHDOT: pattern = kDashDot, count = 4; break;
    case PS_DASHDOTDOT: pattern = kDashDotDot, count = 6; break;
    default: break;
  }
  const double unit = std::max(1, dpi / 96);
  for (int i = 0; i < count; ++i) lengths[i] = pattern[i] * unit;
  return count;
}

// cairo's blend of an opaque colour through coverage a (0 < a < 255) over
// a pixel, as its span fill of an RGB24 picture computes it: each pair of
// channels multiplied with rounding, then added.
std::uint32_t MultiplyPair(std::uint32_t pair, std::uint8_t b) {
  const std::uint32_t t = (pair & 0x00FF00FFu) * b + 0x007F007Fu;
  return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

std::uint32_t AddPairs(std::uint32_t a, std::uint32_t b) {
  std::uint32_t t = a + b;
  t |= 0x01000100u - ((t >> 8) & 0x00FF00FFu);
  return t & 0x00FF00FFu;
}

std::uint32_t Lerp(std::uint32_t src, std::uint8_t a, std::uint32_t dst) {
  const std::uint8_t rest = static_cast<std::uint8_t>(~a);
  return AddPairs(MultiplyPair(src, a), MultiplyPair(dst, rest)) |
         (AddPairs(MultiplyPair(src >> 8, a), MultiplyPair(dst >> 8, rest)) << 8);
}

// The same for a glyph: pixman's OVER of an opaque colour through coverage a
// (its IN, then the rest of the pixel added, saturating), rounding as it does.
std::uint32_t MultiplyPairHalfUp(std::uint32_t pair, std::uint8_t b) {
  const std::uint32_t t = (pair & 0x00FF00FFu) * b + 0x00800080u;
  return ((t + ((t >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

std::uint32_t GlyphOver(std::uint32_t src, std::uint8_t a, std::uint32_t dst) {
  const std::uint32_t in = MultiplyPairHalfUp(src, a) | (MultiplyPairHalfUp(src >> 8, a) << 8);
  const std::uint8_t rest = static_cast<std::uint8_t>(~(in >> 24));
  return AddPairs(MultiplyPairHalfUp(dst, rest), in & 0x00FF00FFu) |
         (AddPairs(MultiplyPairHalfUp(dst >> 8, rest), (in >> 8) & 0x00FF00FFu) << 8);
}

// An opaque colour as cairo writes it into an RGB24 picture.
std::uint32_t OpaquePixel(COLORREF color) {
  return 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(color)) << 16) |
         (static_cast<std::uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
}

// A pixel under a text with cell coverage c (background colour bk) and
// glyph coverage g (colour ink), as cairo fills the cell and then shows
// the glyphs.
std::uint32_t TextOver(std::uint32_t pixel, std::uint8_t c, std::uint32_t bk, std::uint8_t g, std::uint32_t ink) {
  if (c == 0xFF) pixel = bk;
  else if (c) pixel = Lerp(bk, c, pixel);
  if (g == 0xFF) return ink;
  if (g) return GlyphOver(ink, g, pixel);
  return pixel;
}

// The width, caps and joins of a pen width pixels wide.
void SetPenShape(cairo_t* cr, int width) {
  cairo_set_line_width(cr, width);
  // A one-pixel line covers whole pixels from end to end, so drawing it twice
  // with R2_NOT gives the picture back exactly.
  cairo_set_line_cap(cr, width > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_SQUARE);
  cairo_set_line_join(cr, width > 1 ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
}

// The ellipse inside box, centred on pixel centres like the lines.
struct EllipseBox {
  explicit EllipseBox(const RECT& box)
      // Converted before they are added: corners anywhere in the int range
      // must not overflow.
      : cx((static_cast<double>(box.left) + box.right) / 2.0),
        cy((static_cast<double>(box.top) + box.bottom) / 2.0),
        rx((static_cast<double>(box.right) - box.left - 1) / 2.0),
        ry((static_cast<double>(box.bottom) - box.top - 1) / 2.0) {}
  EllipseBox(double x, double y, double radiusX, double radiusY) : cx(x), cy(y), rx(radiusX), ry(radiusY) {}
  // Too small a box would make a singular transformation, which spoils the
  // cairo context for good.
  bool Drawable() const { return rx > 0 && ry > 0; }
  double Angle(const POINT& p) const { return std::atan2((p.y - cy) / ry, (p.x - cx) / rx); }
  // The arc from angle a1 down to a2 as a new path.
  void Path(cairo_t* cr, double a1, double a2) const {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_arc_negative(cr, 0, 0, 1, a1, a2);
    cairo_restore(cr);
  }

  double cx, cy, rx, ry;
};

// A laid-out text whose first line's cell (ascent above the baseline,
// height in all) has its top-left corner at (x, top); every line stands on
// its own baseline. In OPAQUE mode each line's cell is filled with the
// background colour first.
// cell, ink: which of the two is drawn.
void PaintLayout(cairo_t* cr, PangoLayout* layout, double x, double top, double ascent, double height,
                 const DrawState& state, bool cell = true, bool ink = true) {
  const double y = top + ascent - pango_layout_get_baseline(layout) / double(PANGO_SCALE);
  if (cell && state.bkMode == OPAQUE) {
    SetColor(cr, state.bkColor);
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
      PangoRectangle line;
      pango_layout_iter_get_line_extents(iter, nullptr, &line);
      const double baseline = y + pango_layout_iter_get_baseline(iter) / double(PANGO_SCALE);
      cairo_rectangle(cr, x + line.x / double(PANGO_SCALE), baseline - ascent, line.width / double(PANGO_SCALE),
                      height);
    } while (pango_layout_iter_next_line(iter));
    pango_layout_iter_free(iter);
    cairo_fill(cr);
  }
  if (!ink) return;
  SetColor(cr, state.textColor);
  cairo_move_to(cr, x, y);
  pango_cairo_show_layout(cr, layout);
}

// From the first line's baseline to the last one's (pixels).
double BaselineSpan(PangoLayout* layout) {
  PangoLayoutIter* iter = pango_layout_get_iter(layout);
  const int first = pango_layout_iter_get_baseline(iter);
  int last = first;
  while (pango_layout_iter_next_line(iter)) last = pango_layout_iter_get_baseline(iter);
  pango_layout_iter_free(iter);
  return (last - first) / double(PANGO_SCALE);
}

cairo_status_t WriteToFile(void* closure, const unsigned char* data, unsigned int length) {
  return static_cast<AtomicFileWriter*>(closure)->Write(data, length) ? CAIRO_STATUS_SUCCESS
                                                                      : CAIRO_STATUS_WRITE_ERROR;
}

}  // namespace

CairoBackend::CairoBackend(Kind kind, const DeviceCaps& caps) : kind_(kind), caps_(caps) {
  pango_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
  // Unhinted metrics: a text measures the same at every resolution and on
  // every surface, so a picture and its PDF lay out alike.
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(pango_, options);
  cairo_font_options_destroy(options);
  pango_context_set_round_glyph_positions(pango_, FALSE);
}

CairoBackend::~CairoBackend() {
  if (docOpen_) AbortDoc();
  DropTarget();
  for (ArcMask& entry : arcMasks_) cairo_surface_destroy(entry.mask);
  for (LayoutEntry& entry : layouts_) g_object_unref(entry.layout);
  for (FontEntry& entry : fonts_) pango_font_description_free(entry.description);
  if (pango_) g_object_unref(pango_);
}

std::unique_ptr<CairoBackend> CairoBackend::CreateImage(int width, int height, int dpi) {
  if (width < 1 || height < 1 || dpi < 1) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  DeviceCaps caps;
  caps.logPixelsX = caps.logPixelsY = dpi;
  caps.horzRes = caps.physicalWidth = width;
  caps.vertRes = caps.physicalHeight = height;
  std::unique_ptr<CairoBackend> backend(new CairoBackend(Kind::Image, caps));
  backend->Target(surface, 1.0, 1.0);
  cairo_set_source_rgb(backend->cr_, 1, 1, 1);
  cairo_paint(backend->cr_);
  return backend;
}

std::unique_ptr<CairoBackend> CairoBackend::CreatePreviewPage(const DeviceCaps& printerCaps, int width,
                                                              int height) {
  if (width < 1 || height < 1 || printerCaps.physicalWidth < 1 || printerCaps.physicalHeight < 1) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  std::unique_ptr<CairoBackend> backend(new CairoBackend(Kind::Image, printerCaps));
  backend->Target(surface, static_cast<double>(width) / printerCaps.physicalWidth,
                  static_cast<double>(height) / printerCaps.physicalHeight);
  cairo_set_source_rgb(backend->cr_, 1, 1, 1);
  cairo_paint(backend->cr_);
  return backend;
}

std::unique_ptr<CairoBackend> CairoBackend::CreateMemory(int dpi) {
  if (dpi < 1) return nullptr;
  DeviceCaps caps;
  caps.logPixelsX = caps.logPixelsY = dpi;
  return std::unique_ptr<CairoBackend>(new CairoBackend(Kind::Memory, caps));
}

std::unique_ptr<CairoBackend> CairoBackend::CreatePdf(const DeviceCaps& caps, double pageWidthPt,
                                                      double pageHeightPt, std::unique_ptr<PdfSink> sink) {
  if (!sink || caps.logPixelsX < 1 || caps.logPixelsY < 1 || !(pageWidthPt > 0) || !(pageHeightPt > 0))
    return nullptr;
  std::unique_ptr<CairoBackend> backend(new CairoBackend(Kind::Pdf, caps));
  backend->sink_ = std::move(sink);
  backend->pageWidthPt_ = pageWidthPt;
  backend->pageHeightPt_ = pageHeightPt;
  return backend;
}

void CairoBackend::Target(cairo_surface_t* surface, double scaleX, double scaleY) {
  surface_ = surface;
  unscaled_ = kind_ != Kind::Pdf && scaleX == 1.0 && scaleY == 1.0;
  cr_ = cairo_create(surface);
  if (scaleX != 1.0 || scaleY != 1.0) cairo_scale(cr_, scaleX, scaleY);
  ApplyClip();
}

int CairoBackend::DropTarget(bool finish) {
  FlushLines();
  if (cr_) cairo_destroy(cr_);
  cr_ = nullptr;
  cairo_status_t status = CAIRO_STATUS_SUCCESS;
  if (surface_) {
    if (finish) cairo_surface_finish(surface_);
    else cairo_surface_flush(surface_);
    status = cairo_surface_status(surface_);
    cairo_surface_destroy(surface_);
  }
  surface_ = nullptr;
  return static_cast<int>(status);
}

void CairoBackend::SetClip(const RECT* clip) {
  FlushLines();
  hasClip_ = clip != nullptr;
  if (clip) clip_ = *clip;
  ApplyClip();
}

void CairoBackend::ApplyClip() {
  if (!cr_) return;
  cairo_reset_clip(cr_);
  if (hasClip_) {
    const CRect clip(clip_);
    cairo_rectangle(cr_, clip.left, clip.top, std::max(0, clip.Width()), std::max(0, clip.Height()));
    cairo_clip(cr_);
  }
}

bool CairoBackend::StrokeWith(const DrawState& state) {
  if (state.pen.lopnStyle == static_cast<UINT>(PS_NULL)) return false;
  if (!SetMix(cr_, state.rop2, state.pen.lopnColor)) return false;
  const int width = PenWidth(state.pen);
  SetPenShape(cr_, width);
  // Styled pens are one pixel wide; wider ones draw solid, as on the system.
  // The pattern lengths grow with the resolution so a printed dash shows.
  if (width == 1 && state.pen.lopnStyle >= PS_DASH && state.pen.lopnStyle <= PS_DASHDOTDOT) {
    double scaled[6];
    const int count = DashPattern(state.pen.lopnStyle, caps_.logPixelsX, scaled);
    cairo_set_dash(cr_, scaled, count, 0);
  }
  return true;
}

bool CairoBackend::FillWith(const DrawState& state) {
  if (state.brush.lbStyle == BS_NULL) return false;
  if (state.brush.lbStyle == BS_HATCHED) {
    if (state.rop2 == R2_NOP) return false;
    cairo_pattern_t* pattern = HatchPattern(static_cast<int>(state.brush.lbHatch), state.brush.lbColor,
                                            std::max(1, caps_.logPixelsX / 96), state.bkMode == OPAQUE,
                                            state.bkColor);
    cairo_set_source(cr_, pattern);
    cairo_pattern_destroy(pattern);
    return true;
  }
  return SetMix(cr_, state.rop2, state.brush.lbColor);
}

void CairoBackend::StrokePath(const POINT* points, int count, const DrawState& state) {
  cairo_save(cr_);
  if (StrokeWith(state)) {
    const double offset = PixelOffset(PenWidth(state.pen));
    cairo_move_to(cr_, points[0].x + offset, points[0].y + offset);
    for (int i = 1; i < count; ++i) cairo_line_to(cr_, points[i].x + offset, points[i].y + offset);
    cairo_stroke(cr_);
  }
  cairo_restore(cr_);
}

bool CairoBackend::GatherDashes(const POINT* points, int count, const DrawState& state) {
  if (count != 2 || !unscaled_ || state.rop2 != R2_COPYPEN || PenWidth(state.pen) != 1 ||
      state.pen.lopnStyle < static_cast<UINT>(PS_DASH) || state.pen.lopnStyle > static_cast<UINT>(PS_DASHDOTDOT))
    return false;
  const POINT& from = points[0];
  const POINT& to = points[1];
  const bool across = from.y == to.y;
  if (across == (from.x == to.x)) return false;  // slanting, or no length
  // A line far longer than any picture (coordinates from a damaged file)
  // is left to the stroke, which draws only what can be seen.
  const long long start = across ? from.x : from.y;
  const long long end = across ? to.x : to.y;
  const long long length = std::llabs(end - start);
  constexpr long long kMaxLength = 1 << 16;
  if (length > kMaxLength || !OpenPixels()) return false;
  double lengths[6];
  const int phases = DashPattern(state.pen.lopnStyle, caps_.logPixelsX, lengths);
  // A pattern scaled for an absurd resolution is left to the stroke.
  if (lengths[0] > 1024) return false;
  // An opaque colour over whole pixels: the pixel is the colour, with the
  // full alpha byte cairo writes into such a picture.
  const COLORREF color = state.pen.lopnColor;
  const std::uint32_t pixel = 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(color)) << 16) |
                              (static_cast<std::uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
  // Along the line from its start, pixel k (0 .. length) is inked when it
  // lies in a dash or its caps: a dash [on, off) in whole pixels with a
  // half-pixel square cap on either side covers its start pixel through
  // its end pixel, the stroke running through pixel centres. No pattern's
  // dash with its caps reaches into the next period, so whether pixel k is
  // inked is the same for every period: the pattern's inked runs, k
  // modulo the period. (A line ends within a dash, which is cut there, or
  // exactly where one begins, which the stroke still caps.)
  const DashRuns& runs = DashRunsOf(state.pen.lopnStyle, lengths, phases);
  const long long period = runs.period;
  const long long direction = end > start ? 1 : -1;
  const long long side = across ? from.y : from.x;
  // What may be written of the line: its pixel across it within the open
  // bounds, and along it the pixels lo .. hi - 1.
  WriteRuns();  // the lines written before lie under these pixels
  Pixels& p = pixels_;
  if (side < (across ? p.top : p.left) || side >= (across ? p.bottom : p.right)) return true;
  const long long lo = across ? p.left : p.top;
  const long long hi = across ? p.right : p.bottom;
  // The steps k along the line whose pixels lie in lo .. hi - 1.
  const long long kFirst = std::max(0LL, direction > 0 ? lo - start : start - (hi - 1));
  const long long kLast = std::min(length, direction > 0 ? hi - 1 - start : start - lo);
  if (kFirst > kLast) return true;
  const long long pitch = (across ? 1 : p.stride / 4) * direction;
  std::uint32_t* at = reinterpret_cast<std::uint32_t*>(p.data + (across ? side * p.stride + (start + direction * kFirst) * 4
                                                                       : (start + direction * kFirst) * p.stride + side * 4));
  for (long long base = kFirst - kFirst % period; base <= kLast; base += period) {
    for (const auto& [first, last] : runs.inked) {
      const long long a = std::max(base + first, kFirst), b = std::min(base + last, kLast);
      std::uint32_t* to = at + (a - kFirst) * pitch;
      for (long long k = a; k <= b; ++k, to += pitch) *to = pixel;
    }
  }
  // Cairo is told of the whole stretch (a few unwritten pixels among them
  // change nothing).
  const long long a = std::min(start + direction * kFirst, start + direction * kLast);
  const long long b = std::max(start + direction * kFirst, start + direction * kLast) + 1;
  const long long x0 = across ? a : side, x1 = across ? b : side + 1;
  const long long y0 = across ? side : a, y1 = across ? side + 1 : b;
  p.dirtyLeft = std::min(p.dirtyLeft, x0);
  p.dirtyTop = std::min(p.dirtyTop, y0);
  p.dirtyRight = std::max(p.dirtyRight, x1);
  p.dirtyBottom = std::max(p.dirtyBottom, y1);
  return true;
}

const CairoBackend::DashRuns& CairoBackend::DashRunsOf(UINT style, const double (&lengths)[6], int phases) {
  if (dashRuns_.style != style || dashRuns_.unit != lengths[0] || dashRuns_.inked.empty()) {
    dashRuns_.inked.clear();
    long long at = 0;
    for (int i = 0; i < phases; ++i) {
      const long long step = static_cast<long long>(lengths[i]);
      if (i % 2 == 0) dashRuns_.inked.emplace_back(at, at + step);
      at += step;
    }
    dashRuns_.period = at;
    dashRuns_.style = style;
    dashRuns_.unit = lengths[0];
  }
  return dashRuns_;
}

bool CairoBackend::OpenPixels() {
  if (pixels_.data) return true;
  if (!surface_ || cairo_surface_get_type(surface_) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(surface_) != CAIRO_FORMAT_RGB24)
    return false;
  // What cairo has drawn is in the pixels before they are written.
  cairo_surface_flush(surface_);
  unsigned char* data = cairo_image_surface_get_data(surface_);
  if (!data) return false;
  Pixels open;
  open.stride = cairo_image_surface_get_stride(surface_);
  // What may be drawn: the picture, within the clip as ApplyClip sets it.
  open.right = cairo_image_surface_get_width(surface_);
  open.bottom = cairo_image_surface_get_height(surface_);
  if (hasClip_) {
    open.left = std::max<long long>(0, clip_.left);
    open.top = std::max<long long>(0, clip_.top);
    open.right = std::min<long long>(
        open.right, clip_.left + std::max<long long>(0, static_cast<long long>(clip_.right) - clip_.left));
    open.bottom = std::min<long long>(
        open.bottom, clip_.top + std::max<long long>(0, static_cast<long long>(clip_.bottom) - clip_.top));
  }
  open.dirtyLeft = open.right;
  open.dirtyTop = open.bottom;
  open.dirtyRight = open.left;
  open.dirtyBottom = open.top;
  open.data = data;
  pixels_ = open;
  return true;
}

bool CairoBackend::FillRectilinear(const POINT* points, int count, const LOGPEN& pen) {
  if (count < 2 || !unscaled_ || PenWidth(pen) != 1 || pen.lopnStyle != static_cast<UINT>(PS_SOLID)) return false;
  // Far-off corners (coordinates from a damaged file) are left to the
  // stroke, which draws only what can be seen.
  constexpr long long kMaxCoordinate = 1 << 20;
  int previous = 0;  // 1 across, 2 down, sign in the high bit
  for (int i = 0; i < count; ++i) {
    if (std::llabs(points[i].x) > kMaxCoordinate || std::llabs(points[i].y) > kMaxCoordinate) return false;
    if (i == 0) continue;
    const long long dx = static_cast<long long>(points[i].x) - points[i - 1].x;
    const long long dy = static_cast<long long>(points[i].y) - points[i - 1].y;
    if ((dx == 0) == (dy == 0)) return false;  // slanting, or no length
    const int direction = dx != 0 ? (dx > 0 ? 1 : 5) : (dy > 0 ? 2 : 6);
    // A line that turns back on itself ends short of its corner pixel in
    // the stroke; straight on and right angles ink it whole.
    if (previous != 0 && (direction & 3) == (previous & 3) && direction != previous) return false;
    previous = direction;
  }
  if (!OpenPixels()) return false;
  const COLORREF color = pen.lopnColor;
  const std::uint32_t pixel = 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(color)) << 16) |
                              (static_cast<std::uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
  for (int i = 1; i < count; ++i) {
    const POINT& a = points[i - 1];
    const POINT& b = points[i];
    WritePixels(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), pixel);
  }
  return true;
}

void CairoBackend::WritePixels(long long x0, long long y0, long long x1, long long y1, std::uint32_t pixel) {
  Pixels& p = pixels_;
  x0 = std::max(x0, p.left);
  y0 = std::max(y0, p.top);
  x1 = std::min(x1, p.right - 1);
  y1 = std::min(y1, p.bottom - 1);
  if (x0 > x1 || y0 > y1) return;
  runs_.push_back(Run{x0, y0, x1, y1, pixel});
  if (runs_.size() == kMaxRuns) WriteRuns();
  p.dirtyLeft = std::min(p.dirtyLeft, x0);
  p.dirtyTop = std::min(p.dirtyTop, y0);
  p.dirtyRight = std::max(p.dirtyRight, x1 + 1);
  p.dirtyBottom = std::max(p.dirtyBottom, y1 + 1);
}

void CairoBackend::WriteRuns() {
  const std::size_t count = runs_.size();
  if (count == 0) return;
  static_assert(kMaxRuns <= 64, "a run is a bit of the active set");
  // A sweep down the rows: the runs that cover a row are written into it in
  // the order they came, so each pixel ends as the last of them left it.
  std::uint8_t starts[kMaxRuns], ends[kMaxRuns];
  for (std::size_t i = 0; i < count; ++i) starts[i] = ends[i] = static_cast<std::uint8_t>(i);
  std::sort(starts, starts + count, [&](std::uint8_t a, std::uint8_t b) { return runs_[a].y0 < runs_[b].y0; });
  std::sort(ends, ends + count, [&](std::uint8_t a, std::uint8_t b) { return runs_[a].y1 < runs_[b].y1; });
  const Pixels& p = pixels_;
  std::uint64_t active = 0;
  std::size_t started = 0, ended = 0;
  long long y = runs_[starts[0]].y0;
  while (started < count || active) {
    if (!active) y = std::max(y, runs_[starts[started]].y0);  // no run between: on to the next
    while (started < count && runs_[starts[started]].y0 <= y) active |= std::uint64_t{1} << starts[started++];
    std::uint32_t* row = reinterpret_cast<std::uint32_t*>(p.data + y * p.stride);
    for (std::uint64_t left = active; left; left &= left - 1) {
      const Run& run = runs_[static_cast<std::size_t>(std::countr_zero(left))];
      if (run.x0 == run.x1) row[run.x0] = run.pixel;
      else std::fill(row + run.x0, row + run.x1 + 1, run.pixel);
    }
    while (ended < count && runs_[ends[ended]].y1 <= y) active &= ~(std::uint64_t{1} << ends[ended++]);
    ++y;
  }
  runs_.clear();
}

void CairoBackend::ReturnPixels() {
  if (!pixels_.data) return;
  WriteRuns();
  // Tells cairo which pixels were written behind its back.
  const Pixels p = pixels_;
  pixels_ = Pixels{};
  if (p.dirtyLeft < p.dirtyRight && p.dirtyTop < p.dirtyBottom)
    cairo_surface_mark_dirty_rectangle(surface_, static_cast<int>(p.dirtyLeft), static_cast<int>(p.dirtyTop),
                                       static_cast<int>(p.dirtyRight - p.dirtyLeft),
                                       static_cast<int>(p.dirtyBottom - p.dirtyTop));
}

void CairoBackend::FlushPending() {
  if (pending_.empty()) return;
  DrawState state;
  state.pen = pendingPen_;
  // Taken out first: stroking must not see the list it is emptying. Both
  // lists keep their room, so a curve drawn again gathers without growing.
  stroking_.swap(pending_);
  pending_.clear();
  if (Ready() && !FillRectilinear(stroking_.data(), static_cast<int>(stroking_.size()), state.pen)) {
    ReturnPixels();
    StrokePath(stroking_.data(), static_cast<int>(stroking_.size()), state);
  }
  stroking_.clear();
}

void CairoBackend::FlushLines() {
  FlushPending();
  ReturnPixels();
}

bool CairoBackend::ContinueLines(const POINT* points, int count, const LOGPEN& pen, int rop2) {
  if (count < 2 || pending_.empty() || !JoinsPending(points[0], pen, rop2)) return false;
  // A line that ends where it starts adds nothing: cairo drops such a
  // point from any path past its first line, so the stroke is the same
  // (a dense curve has many points on one pixel).
  POINT last = points[0];
  for (int i = 1; i < count; ++i) {
    const POINT& point = points[i];
    if (point.x == last.x && point.y == last.y) continue;
    pending_.push_back(point);
    last = point;
  }
  return true;
}

void CairoBackend::Polyline(const POINT* points, int count, const DrawState& state) {
  if (!Ready() || !points || count < 2) return;
  if (count == 2 && ContinueLines(points, 2, state.pen, state.rop2)) return;
  // Pixels written for lines stay open for the next lines (a grid's lines
  // come one after another); cairo gets them back before it draws.
  FlushPending();
  if (GatherDashes(points, count, state)) return;
  // Only solid pens drawn over the picture gather: a dash pattern would
  // start again at each segment, and a mix mode depends on the overlaps.
  if (count == 2 && state.pen.lopnStyle == static_cast<UINT>(PS_SOLID) && state.rop2 == R2_COPYPEN) {
    pending_.assign(points, points + 2);
    pendingPen_ = state.pen;
    return;
  }
  ReturnPixels();
  StrokePath(points, count, state);
}

void CairoBackend::Rectangle(const RECT& rect, const DrawState& state) {
  FlushLines();
  const CRect r(rect);
  if (!Ready() || r.Width() <= 0 || r.Height() <= 0) return;
  cairo_save(cr_);
  if (FillWith(state)) {
    cairo_rectangle(cr_, r.left, r.top, r.Width(), r.Height());
    cairo_fill(cr_);
  }
  if (StrokeWith(state)) {
    const int width = PenWidth(state.pen);
    if (state.pen.lopnStyle == static_cast<UINT>(PS_INSIDEFRAME)) {
      cairo_rectangle(cr_, r.left + width / 2.0, r.top + width / 2.0, r.Width() - width, r.Height() - width);
    } else {
      const double offset = PixelOffset(width);
      cairo_rectangle(cr_, r.left + offset, r.top + offset, r.Width() - 1, r.Height() - 1);
    }
    cairo_stroke(cr_);
  }
  cairo_restore(cr_);
}

void CairoBackend::Ellipse(const RECT& box, const DrawState& state) {
  FlushLines();
  const EllipseBox ellipse(box);
  if (!Ready() || !ellipse.Drawable()) return;
  cairo_save(cr_);
  ellipse.Path(cr_, 0, -2 * kPi);
  if (FillWith(state)) cairo_fill_preserve(cr_);
  if (StrokeWith(state)) cairo_stroke(cr_);
  cairo_new_path(cr_);
  cairo_restore(cr_);
}

void CairoBackend::Arc(const RECT& box, const POINT& start, const POINT& end, const DrawState& state) {
  FlushLines();
  const EllipseBox ellipse(box);
  if (!Ready() || !ellipse.Drawable()) return;
  // y grows downward, so counter-clockwise on the page is decreasing angle.
  const double a1 = ellipse.Angle(start);
  double a2 = ellipse.Angle(end);
  if (std::fabs(a1 - a2) < 1e-12) a2 = a1 - 2 * kPi;
  if (MaskedArc(ellipse.cx, ellipse.cy, ellipse.rx, ellipse.ry, a1, a2, state)) return;
  FlushLines();  // the picture's pixels, if the mask opened them, go back to cairo
  cairo_save(cr_);
  ellipse.Path(cr_, a1, a2);
  if (StrokeWith(state)) cairo_stroke(cr_);
  cairo_new_path(cr_);
  cairo_restore(cr_);
}

bool CairoBackend::MaskedArc(double cx, double cy, double rx, double ry, double a1, double a2,
                             const DrawState& state) {
  if (!unscaled_ || state.rop2 != R2_COPYPEN || state.pen.lopnStyle != static_cast<UINT>(PS_SOLID) || !surface_ ||
      cairo_surface_get_type(surface_) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(surface_) != CAIRO_FORMAT_RGB24)
    return false;
  const int width = PenWidth(state.pen);
  // How far the stroke can reach from the centre's pixel, with room for the
  // caps and the antialiased edge: only small marks are kept.
  const double reachF = std::max(rx, ry) + width + 2;
  if (!(reachF <= 64)) return false;
  const long long reach = static_cast<long long>(std::ceil(reachF));
  const double fx = std::floor(cx), fy = std::floor(cy);
  // The mask is drawn with the picture's coordinates, less a whole-pixel
  // offset taken after them. That difference is exact (both positive and
  // within a factor of two of one another) once the offset is at least
  // twice the reach from the picture's corner; a mark nearer the corner, or
  // far outside the picture, is stroked as it is.
  const double minimum = static_cast<double>(3 * reach + 2);
  if (!(fx >= minimum && fy >= minimum && fx < 1e6 && fy < 1e6)) return false;
  const double ox = fx - static_cast<double>(reach), oy = fy - static_cast<double>(reach);
  // The mask is laid only where the clip takes it whole: where the clip
  // cuts the shape, cairo's coverage along the cut can differ.
  const long long size = 2 * reach + 1;
  if (!OpenPixels()) return false;
  const long long boxLeft = static_cast<long long>(ox), boxTop = static_cast<long long>(oy);
  if (boxLeft < pixels_.left || boxTop < pixels_.top || boxLeft + size > pixels_.right ||
      boxTop + size > pixels_.bottom)
    return false;
  const ArcKey key{cx - fx, cy - fy, rx, ry, a1, a2, width};
  cairo_surface_t* mask = nullptr;
  for (auto entry = arcMasks_.begin(); entry != arcMasks_.end(); ++entry) {
    if (std::memcmp(&entry->key, &key, sizeof key) == 0) {
      mask = entry->mask;
      break;
    }
  }
  if (!mask) {
    mask = cairo_image_surface_create(CAIRO_FORMAT_A8, static_cast<int>(size), static_cast<int>(size));
    if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) {
      cairo_surface_destroy(mask);
      return false;
    }
    cairo_surface_set_device_offset(mask, -ox, -oy);
    cairo_t* cr = cairo_create(mask);
    SetPenShape(cr, width);
    EllipseBox(cx, cy, rx, ry).Path(cr, a1, a2);
    cairo_stroke(cr);
    const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_flush(mask);
    cairo_surface_set_device_offset(mask, 0, 0);
    if (!drawn) {
      cairo_surface_destroy(mask);
      return false;
    }
    constexpr std::size_t kMaxArcMasks = 16;
    if (arcMasks_.size() >= kMaxArcMasks) {
      cairo_surface_destroy(arcMasks_.front().mask);
      arcMasks_.erase(arcMasks_.begin());
    }
    arcMasks_.push_back(ArcMask{key, mask});
  }
  // Each pixel as cairo's span fill writes an opaque colour through a
  // coverage: the colour where covered whole, else its blend with the pixel.
  const COLORREF color = state.pen.lopnColor;
  const std::uint32_t pixel = 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(color)) << 16) |
                              (static_cast<std::uint32_t>(GetGValue(color)) << 8) | GetBValue(color);
  const long long left = boxLeft, top = boxTop;
  const unsigned char* coverage = cairo_image_surface_get_data(mask);
  const long long maskStride = cairo_image_surface_get_stride(mask);
  WriteRuns();  // the lines written before lie under these pixels
  Pixels& p = pixels_;
  for (long long y = 0; y < size; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(p.data + (top + y) * p.stride) + left;
    const unsigned char* cover = coverage + y * maskStride;
    for (long long x = 0; x < size; ++x) {
      const std::uint8_t a = cover[x];
      if (a == 0xFF) row[x] = pixel;
      else if (a) row[x] = Lerp(pixel, a, row[x]);
    }
  }
  p.dirtyLeft = std::min(p.dirtyLeft, left);
  p.dirtyTop = std::min(p.dirtyTop, top);
  p.dirtyRight = std::max(p.dirtyRight, left + size);
  p.dirtyBottom = std::max(p.dirtyBottom, top + size);
  return true;
}

void CairoBackend::FillSolidRect(const RECT& rect, COLORREF color) {
  FlushLines();
  const CRect r(rect);
  if (!Ready() || r.Width() <= 0 || r.Height() <= 0) return;
  cairo_save(cr_);
  SetColor(cr_, color);
  cairo_rectangle(cr_, r.left, r.top, r.Width(), r.Height());
  cairo_fill(cr_);
  cairo_restore(cr_);
}

void CairoBackend::InvertRect(const RECT& rect) {
  FlushLines();
  const CRect r(rect);
  if (!Ready() || r.Width() <= 0 || r.Height() <= 0) return;
  cairo_save(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_DIFFERENCE);
  cairo_set_source_rgb(cr_, 1, 1, 1);
  cairo_rectangle(cr_, r.left, r.top, r.Width(), r.Height());
  cairo_fill(cr_);
  cairo_restore(cr_);
}

double CairoBackend::EmSize(const LOGFONT& font) {
  if (font.lfHeight < 0) return -static_cast<double>(font.lfHeight);
  if (font.lfHeight == 0) return caps_.logPixelsY * 12.0 / 72.0;  // a 12-point default
  // A positive height is the cell: scale by the face's own proportion of
  // character height to cell height.
  LOGFONT reference = font;
  reference.lfHeight = -1000;
  PangoFontDescription* description = Describe(reference);
  const double cell = CellOf(description).Height();
  pango_font_description_free(description);
  return cell > 0 ? font.lfHeight * 1000.0 / cell : font.lfHeight;
}

PangoFontDescription* CairoBackend::Describe(const LOGFONT& font) {
  std::string families;
  for (const std::string& family : FontFaceToFamilies(font.lfFaceName)) {
    if (!families.empty()) families += ',';
    families += family;
  }
  PangoFontDescription* description = pango_font_description_new();
  pango_font_description_set_family(description, families.c_str());
  const int weight = font.lfWeight <= 0 ? FW_NORMAL : std::clamp(static_cast<int>(font.lfWeight), 100, 1000);
  pango_font_description_set_weight(description, static_cast<PangoWeight>(weight));
  pango_font_description_set_style(description, font.lfItalic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
  const double em = font.lfHeight < 0 ? -static_cast<double>(font.lfHeight) : EmSize(font);
  // Bounded: a damaged size would make the font engine fail (a 2-inch
  // character at 9600 dpi is within the bound).
  const double size = std::clamp(em, 1.0, 20000.0);
  pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
  return description;
}

namespace {

// Whether two fonts are the same to the text engine.
bool SameFont(const LOGFONT& a, const LOGFONT& b) {
  return a.lfHeight == b.lfHeight && a.lfWeight == b.lfWeight && a.lfItalic == b.lfItalic &&
         a.lfUnderline == b.lfUnderline && a.lfStrikeOut == b.lfStrikeOut &&
         std::strncmp(a.lfFaceName, b.lfFaceName, LF_FACESIZE) == 0;
}

}  // namespace

CairoBackend::FontEntry& CairoBackend::Font(const LOGFONT& font) {
  // Face names are read in the active code page: it is part of the key.
  const UINT codePage = GetACP();
  for (FontEntry& entry : fonts_)
    if (entry.codePage == codePage && SameFont(entry.font, font)) return entry;
  constexpr std::size_t kMaxFonts = 16;
  if (fonts_.size() >= kMaxFonts) {
    pango_font_description_free(fonts_.front().description);
    fonts_.erase(fonts_.begin());
  }
  fonts_.push_back(FontEntry{font, codePage, Describe(font), false, FontMetrics{}, false, TextCell{}});
  return fonts_.back();
}

const PangoFontDescription* CairoBackend::Description(const LOGFONT& font) { return Font(font).description; }

CairoBackend::TextCell CairoBackend::Cell(const LOGFONT& font) {
  FontEntry& entry = Font(font);
  if (!entry.hasCell) {
    entry.cell = CellOf(entry.description);
    entry.hasCell = true;
  }
  return entry.cell;
}

// A face with an ideographic em box (the Japanese faces) stands in its em
// box, as the Japanese faces the suite names do: their substitutes' line
// box is far taller (room for accents and vertical setting), and text placed
// by it would sink below the rows and rules it was laid out for. Any other
// face keeps its own line box.
CairoBackend::TextCell CairoBackend::CellOf(const PangoFontDescription* description) {
  TextCell cell;
  PangoFont* loaded = pango_context_load_font(pango_, description);
  PangoFontMetrics* metrics =
      loaded ? pango_font_get_metrics(loaded, nullptr) : pango_context_get_metrics(pango_, description, nullptr);
  cell.ascent = pango_font_metrics_get_ascent(metrics) / double(PANGO_SCALE);
  cell.descent = pango_font_metrics_get_descent(metrics) / double(PANGO_SCALE);
  pango_font_metrics_unref(metrics);
  if (!loaded) return cell;
  hb_font_t* shaper = pango_font_get_hb_font(loaded);
  int scaleX = 0, scaleY = 0;
  if (shaper) hb_font_get_scale(shaper, &scaleX, &scaleY);
  hb_position_t bottom = 0;
  if (scaleY > 0 && hb_ot_layout_get_baseline(shaper, HB_OT_LAYOUT_BASELINE_TAG_IDEO_EMBOX_BOTTOM_OR_LEFT,
                                              HB_DIRECTION_LTR, HB_OT_TAG_DEFAULT_SCRIPT,
                                              HB_OT_TAG_DEFAULT_LANGUAGE, &bottom)) {
    const double em = pango_font_description_get_size(description) / double(PANGO_SCALE);
    const double below = -static_cast<double>(bottom) / scaleY * em;
    if (below >= 0 && below < em && em < cell.Height()) {
      cell.ascent = em - below;
      cell.descent = below;
    }
  }
  g_object_unref(loaded);
  return cell;
}

PangoLayout* CairoBackend::Layout(std::string_view utf8, const LOGFONT& font) {
  const UINT codePage = GetACP();
  PangoLayout* layout = nullptr;
  for (auto entry = layouts_.begin(); entry != layouts_.end(); ++entry) {
    if (entry->codePage == codePage && entry->text == utf8 && SameFont(entry->font, font)) {
      // Moved to the end: the latest stay longest.
      LayoutEntry hit = std::move(*entry);
      layouts_.erase(entry);
      layouts_.push_back(std::move(hit));
      layout = layouts_.back().layout;
      break;
    }
  }
  if (!layout) {
    constexpr std::size_t kMaxLayouts = 64;
    if (layouts_.size() >= kMaxLayouts) {
      g_object_unref(layouts_.front().layout);
      layouts_.erase(layouts_.begin());
    }
    layout = pango_layout_new(pango_);
    pango_layout_set_font_description(layout, Description(font));
    PangoAttrList* attributes = pango_attr_list_new();
    if (font.lfUnderline) pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
    if (font.lfStrikeOut) pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
    // Lines one cell apart, whatever faces a line falls back to.
    const double cell = Cell(font).Height() * PANGO_SCALE;
    pango_attr_list_insert(attributes, pango_attr_line_height_new_absolute(static_cast<int>(std::lround(cell))));
    pango_layout_set_attributes(layout, attributes);
    pango_attr_list_unref(attributes);
    pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.size()));
    layouts_.push_back(LayoutEntry{font, codePage, std::string(utf8), layout});
  }
  // A fresh layout's settings (unchanged ones cost nothing).
  pango_layout_set_width(layout, -1);
  pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
  pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
  return layout;
}

void CairoBackend::TextOut(int x, int y, std::string_view utf8, const DrawState& state) {
  FlushLines();
  if (!Ready()) return;
  const std::string text = OneLine(utf8);
  if (MaskedText(x, y, text, state)) return;
  FlushLines();  // the picture's pixels, if the masks opened them, go back to cairo
  PangoLayout* layout = Layout(text, state.font);
  const TextCell cell = Cell(state.font);
  cairo_save(cr_);
  PaintLayout(cr_, layout, x, y, cell.ascent, cell.Height(), state);
  cairo_restore(cr_);
}

bool CairoBackend::MaskedText(int x, int y, const std::string& text, const DrawState& state) {
  if (!useTextMasks_ || !unscaled_ || !surface_ || cairo_surface_get_type(surface_) != CAIRO_SURFACE_TYPE_IMAGE ||
      cairo_image_surface_get_format(surface_) != CAIRO_FORMAT_RGB24)
    return false;
  const UINT codePage = GetACP();
  const bool opaque = state.bkMode == OPAQUE;
  TextMask* mask = nullptr;
  for (auto entry = textMasks_.begin(); entry != textMasks_.end(); ++entry) {
    if (entry->codePage == codePage && entry->textColor == state.textColor && entry->opaque == opaque &&
        (!opaque || entry->bkColor == state.bkColor) && entry->text == text && SameFont(entry->font, state.font)) {
      if (entry + 1 != textMasks_.end()) std::rotate(entry, entry + 1, textMasks_.end());  // the latest stay longest
      mask = &textMasks_.back();
      break;
    }
  }
  if (!mask) {
    constexpr std::size_t kMaxTextMasks = 64;
    if (textMasks_.size() >= kMaxTextMasks) textMasks_.erase(textMasks_.begin());
    textMasks_.emplace_back();
    mask = &textMasks_.back();
    mask->font = state.font;
    mask->codePage = codePage;
    mask->text = text;
    mask->textColor = state.textColor;
    mask->opaque = opaque;
    mask->bkColor = state.bkColor;
    MakeTextMask(*mask, state);
  }
  if (!mask->usable) return false;
  // Laid only where the picture and the clip take the text whole.
  const long long left = static_cast<long long>(x) + mask->left, top = static_cast<long long>(y) + mask->top;
  if (!OpenPixels()) return false;
  Pixels& p = pixels_;
  if (left < p.left || top < p.top || left + mask->width > p.right || top + mask->height > p.bottom) return false;
  WriteRuns();  // the lines written before lie under the text
  mask->Apply(reinterpret_cast<std::uint32_t*>(p.data + top * p.stride) + left, p.stride / 4);
  p.dirtyLeft = std::min(p.dirtyLeft, left);
  p.dirtyTop = std::min(p.dirtyTop, top);
  p.dirtyRight = std::max(p.dirtyRight, left + mask->width);
  p.dirtyBottom = std::max(p.dirtyBottom, top + mask->height);
  return true;
}

std::size_t CairoBackend::UsableTextMasks() const {
  return static_cast<std::size_t>(
      std::count_if(textMasks_.begin(), textMasks_.end(), [](const TextMask& mask) { return mask.usable; }));
}

void CairoBackend::TextMask::Apply(std::uint32_t* corner, long long stride) const {
  for (const Stretch& stretch : stretches)
    std::memcpy(corner + stretch.row * stride + stretch.column, values.data() + stretch.first,
                static_cast<std::size_t>(stretch.count) * sizeof(std::uint32_t));
  const std::uint32_t bk = OpaquePixel(bkColor), ink = OpaquePixel(textColor);
  for (const Blend& blend : blends) {
    std::uint32_t& pixel = corner[blend.row * stride + blend.column];
    pixel = TextOver(pixel, blend.cell, bk, blend.ink, ink);
  }
}

void CairoBackend::MakeTextMask(TextMask& mask, const DrawState& state) {
  mask.usable = false;
  PangoLayout* layout = Layout(mask.text, state.font);
  const TextCell cell = Cell(state.font);
  PangoRectangle ink, logical;
  pango_layout_get_pixel_extents(layout, &ink, &logical);
  // Where the text can reach from its (x, y), with room to spare: its ink,
  // its logical box and its cell, as the layout stands from its baseline.
  const double shift = cell.ascent - pango_layout_get_baseline(layout) / double(PANGO_SCALE);
  constexpr int kRoom = 4;
  const long long reachLeft = std::min({0, ink.x, logical.x}) - kRoom;
  const long long reachRight = std::max<long long>(static_cast<long long>(ink.x) + ink.width,
                                                   static_cast<long long>(logical.x) + logical.width) + kRoom;
  const long long reachTop =
      static_cast<long long>(std::floor(std::min({0.0, shift + ink.y, shift + logical.y}))) - kRoom;
  const long long reachBottom = static_cast<long long>(std::ceil(std::max(
                                    {cell.Height(), shift + ink.y + ink.height, shift + logical.y + logical.height}))) +
                                kRoom;
  const long long width = reachRight - reachLeft, height = reachBottom - reachTop;
  // Only labels are kept: at most 64 of at most 32768 pixels each.
  if (width * height > 32768) return;
  // Drawn as if at a place well inside a picture: whole-pixel moves give
  // the very same pixels there (the coordinates stay positive and exact).
  constexpr int kAt = 4096;
  cairo_surface_t* scratch =
      cairo_image_surface_create(CAIRO_FORMAT_RGB24, static_cast<int>(width), static_cast<int>(height));
  if (cairo_surface_status(scratch) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(scratch);
    return;
  }
  cairo_surface_set_device_offset(scratch, -static_cast<double>(kAt + reachLeft), -static_cast<double>(kAt + reachTop));
  const int stride = cairo_image_surface_get_stride(scratch) / 4;
  // Draws the text over the pixels `under` gives (x, y from the reach's
  // corner), cell and ink as asked, and answers the pixels.
  const auto drawOver = [&](auto under, bool withCell, bool withInk, const DrawState& look) {
    cairo_surface_flush(scratch);
    auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(scratch));
    for (long long y = 0; y < height; ++y)
      for (long long x = 0; x < width; ++x) pixels[y * stride + x] = under(x, y);
    cairo_surface_mark_dirty(scratch);
    cairo_t* cr = cairo_create(scratch);
    PaintLayout(cr, layout, kAt, kAt, cell.ascent, cell.Height(), look, withCell, withInk);
    const bool drawn = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    cairo_destroy(cr);
    cairo_surface_flush(scratch);
    std::vector<std::uint32_t> out;
    if (!drawn) return out;
    out.reserve(static_cast<std::size_t>(width * height));
    for (long long y = 0; y < height; ++y)
      for (long long x = 0; x < width; ++x) out.push_back(pixels[y * stride + x]);
    return out;
  };
  const auto black = [](long long, long long) { return 0xFF000000u; };
  // The coverages: the cell filled white and the glyphs shown white, each
  // over black.
  DrawState white = state;
  white.textColor = white.bkColor = RGB(255, 255, 255);
  const std::vector<std::uint32_t> cells = drawOver(black, true, false, white);
  const std::vector<std::uint32_t> glyphs = drawOver(black, false, true, white);
  // The pixels the text changes, from the reach's corner; it must not touch
  // the reach's edge.
  long long x0 = width, y0 = height, x1 = -1, y1 = -1;
  bool fits = !cells.empty() && !glyphs.empty();
  for (long long y = 0; fits && y < height; ++y) {
    for (long long x = 0; x < width; ++x) {
      const std::size_t at = static_cast<std::size_t>(y * width + x);
      if (((cells[at] | glyphs[at]) & 0x00FFFFFFu) == 0) continue;
      if (x == 0 || y == 0 || x == width - 1 || y == height - 1) fits = false;
      x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    }
  }
  if (!fits) {
    cairo_surface_destroy(scratch);
    return;
  }
  if (x1 < x0) x0 = y0 = x1 = y1 = 0;  // nothing to draw: an empty box
  else ++x1, ++y1;
  mask.left = static_cast<int>(reachLeft + x0);
  mask.top = static_cast<int>(reachTop + y0);
  mask.width = static_cast<int>(x1 - x0);
  mask.height = static_cast<int>(y1 - y0);
  // Pixels set whatever lay under them (the cell's inside, the glyphs'
  // solid middles) are kept as they come out; the rest is blended.
  const std::uint32_t bk = OpaquePixel(state.bkColor), inkPixel = OpaquePixel(state.textColor);
  bool grey = true;  // a coverage is the same in every channel
  for (long long y = y0; y < y1; ++y) {
    TextMask::Stretch stretch{static_cast<int>(y - y0), 0, 0, 0};
    for (long long x = x0; x <= x1; ++x) {
      std::uint8_t c = 0, g = 0;
      if (x < x1) {
        const std::size_t at = static_cast<std::size_t>(y * width + x);
        const std::uint32_t cellRgb = cells[at] & 0x00FFFFFFu, inkRgb = glyphs[at] & 0x00FFFFFFu;
        grey = grey && cellRgb == (cellRgb & 0xFF) * 0x010101u && inkRgb == (inkRgb & 0xFF) * 0x010101u;
        c = static_cast<std::uint8_t>(cellRgb & 0xFF);
        g = static_cast<std::uint8_t>(inkRgb & 0xFF);
      }
      const bool set = c == 0xFF || g == 0xFF;
      if (set) {
        if (stretch.count == 0) {
          stretch.column = static_cast<int>(x - x0);
          stretch.first = mask.values.size();
        }
        ++stretch.count;
        mask.values.push_back(TextOver(0, c, bk, g, inkPixel));
        continue;
      }
      if (stretch.count) mask.stretches.push_back(stretch);
      stretch.count = 0;
      if (c | g) mask.blends.push_back(TextMask::Blend{static_cast<int>(y - y0), static_cast<int>(x - x0), c, g});
    }
  }
  // The masks are used only when they give the engine's own pixels, over a
  // plain picture and over noise, the whole reach compared.
  std::uint32_t seed = 0x2545F491u;
  std::vector<std::uint32_t> noise(static_cast<std::size_t>(width * height));
  for (std::uint32_t& pixel : noise) {
    seed = seed * 1664525u + 1013904223u;
    pixel = 0xFF000000u | (seed >> 8);
  }
  bool same = grey;
  for (int pass = 0; same && pass < 2; ++pass) {
    const auto under = [&](long long x, long long y) {
      return pass == 0 ? 0xFFFFFFFFu : noise[static_cast<std::size_t>(y * width + x)];
    };
    std::vector<std::uint32_t> expected(static_cast<std::size_t>(width * height));
    for (long long y = 0; y < height; ++y)
      for (long long x = 0; x < width; ++x) expected[static_cast<std::size_t>(y * width + x)] = under(x, y);
    mask.Apply(expected.data() + y0 * width + x0, width);
    same = drawOver(under, true, true, state) == expected;
  }
  cairo_surface_destroy(scratch);
  mask.usable = same;
  if (!same) {
    mask.stretches = {};
    mask.values = {};
    mask.blends = {};
  }
}

int CairoBackend::DrawText(std::string_view utf8, RECT& rect, UINT format, const DrawState& state) {
  FlushLines();
  const bool single = (format & DT_SINGLELINE) != 0;
  const bool wrap = (format & DT_WORDBREAK) && !single;
  const int boxWidth = ClampToInt(static_cast<long long>(rect.right) - rect.left);
  const int boxHeight = ClampToInt(static_cast<long long>(rect.bottom) - rect.top);
  PangoLayout* layout = Layout(single ? OneLine(utf8) : UnixBreaks(utf8), state.font);
  if (wrap) {
    pango_layout_set_width(layout, std::clamp(boxWidth, 1, INT_MAX / PANGO_SCALE) * PANGO_SCALE);
    pango_layout_set_wrap(layout, (format & DT_EDITCONTROL) ? PANGO_WRAP_WORD_CHAR : PANGO_WRAP_WORD);
  }
  const PangoAlignment alignment = (format & DT_CENTER)  ? PANGO_ALIGN_CENTER
                                   : (format & DT_RIGHT) ? PANGO_ALIGN_RIGHT
                                                         : PANGO_ALIGN_LEFT;
  pango_layout_set_alignment(layout, alignment);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  const TextCell cell = Cell(state.font);
  const double textWidth = logical.width / double(PANGO_SCALE);
  const double textHeight = cell.Height() + BaselineSpan(layout);
  const int height = static_cast<int>(std::lround(textHeight));

  if (format & DT_CALCRECT) {
    const int width = static_cast<int>(std::ceil(textWidth));
    if (!wrap || width > boxWidth) rect.right = ClampToInt(static_cast<long long>(rect.left) + width);
    rect.bottom = ClampToInt(static_cast<long long>(rect.top) + height);
    return height;
  }

  double x = rect.left;
  if (!wrap) {
    const double inset = logical.x / double(PANGO_SCALE);
    if (alignment == PANGO_ALIGN_CENTER) x = rect.left + (boxWidth - textWidth) / 2.0 - inset;
    else if (alignment == PANGO_ALIGN_RIGHT) x = rect.right - textWidth - inset;
  }
  double y = rect.top;
  if (single && (format & DT_VCENTER)) y = rect.top + (boxHeight - textHeight) / 2.0;
  else if (single && (format & DT_BOTTOM)) y = rect.bottom - textHeight;

  if (Ready()) {
    cairo_save(cr_);
    if (!(format & DT_NOCLIP)) {
      double clipBottom = rect.bottom;
      // An edit control shows no line that would be cut at the bottom.
      if ((format & DT_EDITCONTROL) && !single) {
        clipBottom = y;
        PangoLayoutIter* iter = pango_layout_get_iter(layout);
        const int first = pango_layout_iter_get_baseline(iter);
        do {
          const double bottom = y + (pango_layout_iter_get_baseline(iter) - first) / double(PANGO_SCALE) + cell.Height();
          if (bottom > rect.bottom + 0.5) break;
          clipBottom = bottom;
        } while (pango_layout_iter_next_line(iter));
        pango_layout_iter_free(iter);
      }
      cairo_rectangle(cr_, rect.left, rect.top, std::max(0, boxWidth), std::max(0.0, clipBottom - rect.top));
      cairo_clip(cr_);
    }
    PaintLayout(cr_, layout, x, y, cell.ascent, cell.Height(), state);
    cairo_restore(cr_);
  }
  if (single && (format & (DT_VCENTER | DT_BOTTOM)))
    return static_cast<int>(std::lround(y - rect.top + textHeight));
  return height;
}

SIZE CairoBackend::MeasureText(std::string_view utf8, const LOGFONT& font) {
  PangoLayout* layout = Layout(OneLine(utf8), font);
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  return SIZE{static_cast<LONG>(std::lround(logical.width / double(PANGO_SCALE))),
              static_cast<LONG>(std::lround(Cell(font).Height()))};
}

FontMetrics CairoBackend::Metrics(const LOGFONT& font) {
  const TextCell cell = Cell(font);
  FontEntry& entry = Font(font);
  if (entry.hasMetrics) return entry.metrics;
  PangoFontMetrics* metrics = pango_context_get_metrics(pango_, entry.description, nullptr);
  FontMetrics out;
  out.ascent = static_cast<int>(std::lround(cell.ascent));
  out.descent = static_cast<int>(std::lround(cell.descent));
  out.height = out.ascent + out.descent;
  out.internalLeading = std::max(0, out.height - static_cast<int>(std::lround(EmSize(font))));
  out.aveCharWidth =
      static_cast<int>(std::lround(pango_font_metrics_get_approximate_char_width(metrics) / double(PANGO_SCALE)));
  out.maxCharWidth = 2 * out.aveCharWidth;
  pango_font_metrics_unref(metrics);
  entry.metrics = out;
  entry.hasMetrics = true;
  return out;
}

bool CairoBackend::ReadPixels(ImageView& view) {
  FlushLines();
  if (kind_ == Kind::Pdf || !surface_) return false;
  cairo_surface_flush(surface_);
  view.pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_));
  view.width = cairo_image_surface_get_width(surface_);
  view.height = cairo_image_surface_get_height(surface_);
  view.stride = cairo_image_surface_get_stride(surface_) / 4;
  return view.pixels != nullptr;
}

void CairoBackend::DrawImage(const RECT& dest, const ImageView& src, const POINT& srcOrigin) {
  FlushLines();
  const CRect target(dest);
  if (!Ready() || !src.pixels || src.width < 1 || src.height < 1 || target.IsRectEmpty()) return;
  // A copy: a PDF keeps its sources until the page is written, and the
  // source may be this very surface.
  cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, src.width, src.height);
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return;
  }
  cairo_surface_flush(image);
  unsigned char* data = cairo_image_surface_get_data(image);
  const int stride = cairo_image_surface_get_stride(image);
  for (int row = 0; row < src.height; ++row)
    std::memcpy(data + static_cast<size_t>(row) * stride, src.pixels + static_cast<size_t>(row) * src.stride,
                static_cast<size_t>(src.width) * 4);
  cairo_surface_mark_dirty(image);
  cairo_save(cr_);
  cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr_, image, target.left - srcOrigin.x, target.top - srcOrigin.y);
  cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
  cairo_rectangle(cr_, target.left, target.top, target.Width(), target.Height());
  cairo_fill(cr_);
  cairo_restore(cr_);
  cairo_surface_destroy(image);
}

bool CairoBackend::SelectBitmap(BitmapData* bitmap) {
  if (kind_ != Kind::Memory || !bitmap) return false;
  cairo_surface_t* surface = cairo_image_surface_create_for_data(
      reinterpret_cast<unsigned char*>(bitmap->Pixels()), CAIRO_FORMAT_RGB24, bitmap->Width(), bitmap->Height(),
      bitmap->Width() * 4);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return false;
  }
  DropTarget();
  bitmap_ = bitmap;
  caps_.horzRes = caps_.physicalWidth = bitmap->Width();
  caps_.vertRes = caps_.physicalHeight = bitmap->Height();
  Target(surface, 1.0, 1.0);
  return true;
}

int CairoBackend::Fail(const char* what) {
  error_ = what;
  return SP_ERROR;
}

int CairoBackend::WriteChunk(void* closure, const unsigned char* data, unsigned int length) {
  auto* self = static_cast<CairoBackend*>(closure);
  if (self->aborting_) return CAIRO_STATUS_SUCCESS;
  if (self->sinkFailed_ || !self->sink_->Write(data, length)) {
    self->sinkFailed_ = true;
    return CAIRO_STATUS_WRITE_ERROR;
  }
  return CAIRO_STATUS_SUCCESS;
}

int CairoBackend::StartDoc(const char* docName, const char* output) {
  if (kind_ != Kind::Pdf) return Fail("This device does not print.");
  if (docOpen_) return Fail("A document is already being printed.");
  CString error;
  if (!sink_->Open(docName, output, error)) {
    error_ = error;
    return SP_ERROR;
  }
  sinkFailed_ = false;
  aborting_ = false;
  const cairo_write_func_t write = [](void* closure, const unsigned char* data, unsigned int length) {
    return static_cast<cairo_status_t>(CairoBackend::WriteChunk(closure, data, length));
  };
  cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(write, this, pageWidthPt_, pageHeightPt_);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    sink_->Abort();
    return Fail("The PDF document could not be started.");
  }
  if (docName && *docName)
    cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, ToUtf8(docName).c_str());
  Target(surface, 72.0 / caps_.logPixelsX, 72.0 / caps_.logPixelsY);
  docOpen_ = true;
  pageOpen_ = false;
  pages_ = 0;
  error_.Empty();
  return 1;
}

int CairoBackend::StartPage() {
  if (!docOpen_) return Fail("No document has been started.");
  if (pageOpen_) return Fail("The page before has not been ended.");
  pageOpen_ = true;
  return 1;
}

int CairoBackend::EndPage() {
  FlushLines();
  if (!pageOpen_) return Fail("No page has been started.");
  cairo_show_page(cr_);
  pageOpen_ = false;
  ++pages_;
  if (sinkFailed_) return Fail("The page could not be written.");
  if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) return Fail(cairo_status_to_string(cairo_status(cr_)));
  return 1;
}

int CairoBackend::EndDoc() {
  FlushLines();
  if (!docOpen_) return Fail("No document has been started.");
  if (pageOpen_) {
    cairo_show_page(cr_);
    pageOpen_ = false;
    ++pages_;
  }
  const cairo_status_t drawing = cairo_status(cr_);
  const auto writing = static_cast<cairo_status_t>(DropTarget(true));
  docOpen_ = false;
  if (drawing != CAIRO_STATUS_SUCCESS || writing != CAIRO_STATUS_SUCCESS || sinkFailed_) {
    sink_->Abort();
    return Fail(sinkFailed_ ? "The document could not be written."
                            : cairo_status_to_string(drawing != CAIRO_STATUS_SUCCESS ? drawing : writing));
  }
  CString error;
  if (!sink_->Close(error)) {
    error_ = error;
    return SP_ERROR;
  }
  return 1;
}

int CairoBackend::AbortDoc() {
  if (!docOpen_) return Fail("No document has been started.");
  aborting_ = true;  // what cairo still writes is dropped
  DropTarget(true);
  aborting_ = false;
  docOpen_ = false;
  pageOpen_ = false;
  sink_->Abort();
  return 1;
}

bool CairoBackend::SavePng(const std::string& path) {
  FlushLines();
  if (kind_ == Kind::Pdf || !surface_) return false;
  cairo_surface_flush(surface_);
  AtomicFileWriter writer;
  if (!writer.Open(path)) return false;
  if (cairo_surface_write_to_png_stream(surface_, &WriteToFile, &writer) != CAIRO_STATUS_SUCCESS) return false;
  return writer.Commit();
}

COLORREF CairoBackend::GetPixel(int x, int y) {
  ImageView view;
  if (!ReadPixels(view) || x < 0 || y < 0 || x >= view.width || y >= view.height) return CLR_INVALID;
  const std::uint32_t pixel = view.pixels[static_cast<size_t>(y) * view.stride + x];
  return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

ImageDC::ImageDC(int width, int height, int dpi) {
  auto backend = CairoBackend::CreateImage(width, height, dpi);
  backend_ = backend.get();
  if (backend) Attach(CreateDeviceContext(std::move(backend)));
}

}  // namespace orv
