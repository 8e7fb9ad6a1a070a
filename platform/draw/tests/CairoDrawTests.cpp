// The cairo + pango backend: shapes, texts and fonts land where the calls put
// them, in pictures a person can open afterwards.
#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <climits>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "CairoBackend.h"
#include "DC.h"
#include "DrawTestSupport.h"
#include "Printer.h"

namespace {

using drawtest::CodePageScope;
using drawtest::CountInk;

// Ink in the square of half-size r around (x, y).
int InkAround(orv::ImageDC& dc, int x, int y, int r = 2) {
  return CountInk([&](int px, int py) { return dc.GetPixel(px, py); }, CRect(x - r, y - r, x + r + 1, y + r + 1));
}

int InkIn(orv::ImageDC& dc, const CRect& area) {
  return CountInk([&](int px, int py) { return dc.GetPixel(px, py); }, area);
}

// The inked columns or rows of an area: first and last, -1 when blank.
std::pair<int, int> InkSpan(orv::ImageDC& dc, const CRect& area, bool columns) {
  int first = -1, last = -1;
  const int from = columns ? area.left : area.top, to = columns ? area.right : area.bottom;
  for (int i = from; i < to; ++i) {
    const CRect line = columns ? CRect(i, area.top, i + 1, area.bottom) : CRect(area.left, i, area.right, i + 1);
    if (InkIn(dc, line) > 0) {
      if (first < 0) first = i;
      last = i;
    }
  }
  return {first, last};
}

std::string Cp932(const char* utf8) { return orv::FromUtf8(utf8, 932); }

TEST(CairoDraw, RendersShapesAndWesternAndJapaneseTextOntoAPicture) {
  CodePageScope japanese(932);
  orv::ImageDC dc(600, 400, 96);
  ASSERT_NE(dc.m_hDC, nullptr);

  CPen frame(PS_SOLID, 2, RGB(0, 0, 0));
  CPen* oldPen = dc.SelectObject(&frame);
  CGdiObject* oldBrush = dc.SelectStockObject(HOLLOW_BRUSH);
  dc.Rectangle(10, 10, 590, 390);

  CPen red(PS_SOLID, 1, RGB(255, 0, 0));
  dc.SelectObject(&red);
  dc.MoveTo(40, 100);
  dc.LineTo(280, 100);
  CPen dashed(PS_DASH, 1, RGB(0, 128, 0));
  dc.SelectObject(&dashed);
  dc.MoveTo(40, 120);
  dc.LineTo(280, 120);

  CPen blue(PS_SOLID, 1, RGB(0, 0, 255));
  dc.SelectObject(&blue);
  dc.Arc(300, 60, 400, 160, 0, 0, 0, 0);            // a mark: the whole ellipse
  dc.Arc(420, 60, 520, 160, 520, 110, 470, 60);     // the upper right quarter

  CBrush hatch(HS_BDIAGONAL, RGB(0, 0, 0));
  dc.SelectObject(&hatch);
  dc.SetBkMode(TRANSPARENT);
  dc.Rectangle(40, 200, 200, 300);

  CFont western;
  western.CreatePointFont(120, "Times New Roman", &dc);
  CFont* oldFont = dc.SelectObject(&western);
  dc.TextOut(230, 200, "Titration report: Sample 1 & 2");
  CFont mincho;
  mincho.CreatePointFont(120, Cp932("ＭＳ 明朝").c_str(), &dc);
  dc.SelectObject(&mincho);
  dc.TextOut(230, 240, Cp932("滴定結果 日本語テキスト").c_str());
  CRect box(230, 280, 560, 370);
  dc.DrawText(Cp932("Word break: 終点電位 and volume, in a box of the report").c_str(), -1, &box,
              DT_LEFT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX);

  dc.SelectObject(oldFont);
  dc.SelectObject(static_cast<CBrush*>(oldBrush));
  dc.SelectObject(oldPen);
  ASSERT_TRUE(dc.SavePng(drawtest::ArtefactPath("draw_sample_page.png")));

  EXPECT_GT(InkAround(dc, 10, 200, 1), 0);                 // frame
  EXPECT_GT(InkAround(dc, 300, 10, 1), 0);
  EXPECT_EQ(dc.GetPixel(150, 100), RGB(255, 0, 0));       // a one-pixel line stays sharp
  EXPECT_EQ(dc.GetPixel(150, 99), RGB(255, 255, 255));
  const int dashInk = InkIn(dc, CRect(40, 120, 280, 121));
  EXPECT_GT(dashInk, 240 * 4 / 10);
  EXPECT_LT(dashInk, 240 * 9 / 10);
  for (const CPoint& p : {CPoint(350, 60), CPoint(350, 159), CPoint(300, 110), CPoint(399, 110)})
    EXPECT_GT(InkAround(dc, p.x, p.y, 1), 0) << p.x << "," << p.y;
  EXPECT_EQ(InkAround(dc, 350, 110, 5), 0);
  EXPECT_GT(InkAround(dc, 505, 75), 0);                    // on the quarter drawn
  EXPECT_EQ(InkAround(dc, 435, 145), 0);                   // the opposite quarter stays empty
  const int hatchInk = InkIn(dc, CRect(42, 202, 198, 298));
  EXPECT_GT(hatchInk, 156 * 96 / 20);
  EXPECT_LT(hatchInk, 156 * 96 / 2);
  EXPECT_GT(InkIn(dc, CRect(230, 200, 560, 235)), 100);    // Western text
  EXPECT_GT(InkIn(dc, CRect(230, 240, 560, 275)), 100);    // Japanese text
  EXPECT_GT(InkIn(dc, CRect(230, 300, 560, 370)), 100);    // the wrapped lines below the first
  EXPECT_EQ(InkIn(dc, CRect(20, 320, 200, 380)), 0);       // empty part of the page
}

TEST(CairoDraw, ClippingLimitsDrawingUntilItIsRemoved) {
  orv::ImageDC dc(200, 200);
  CRgn region;
  region.CreateRectRgn(50, 50, 100, 100);
  EXPECT_EQ(dc.SelectClipRgn(&region), SIMPLEREGION);
  dc.FillSolidRect(0, 0, 200, 200, RGB(0, 0, 0));
  EXPECT_EQ(InkIn(dc, CRect(0, 0, 200, 200)), 50 * 50);
  dc.SelectClipRgn(nullptr);
  dc.FillSolidRect(150, 150, 10, 10, RGB(0, 0, 0));
  EXPECT_EQ(InkIn(dc, CRect(0, 0, 200, 200)), 50 * 50 + 100);
}

TEST(CairoDraw, ExtTextOutFillsItsRectangleWithTheBackgroundColour) {
  orv::ImageDC dc(100, 100);
  const COLORREF before = dc.SetBkColor(RGB(10, 20, 30));
  const CRect rect(10, 10, 40, 30);
  ASSERT_TRUE(dc.ExtTextOut(0, 0, ETO_OPAQUE, &rect, nullptr, 0));
  dc.SetBkColor(before);
  EXPECT_EQ(dc.GetPixel(10, 10), RGB(10, 20, 30));
  EXPECT_EQ(dc.GetPixel(39, 29), RGB(10, 20, 30));
  EXPECT_EQ(dc.GetPixel(40, 30), RGB(255, 255, 255));

  const CRect clip(50, 50, 60, 60);  // a long text cut at the rectangle
  dc.SetBkMode(TRANSPARENT);
  dc.ExtTextOut(50, 50, ETO_CLIPPED, &clip, "MMMMMMMM", 8);
  EXPECT_GT(InkIn(dc, clip), 0);
  EXPECT_EQ(InkIn(dc, CRect(60, 40, 100, 100)), 0);
}

TEST(CairoDraw, InvertingTwiceRestoresThePictureExactly) {
  orv::ImageDC dc(120, 80);
  CFont font;
  font.CreatePointFont(100, "Arial", &dc);
  dc.SelectObject(&font);
  dc.TextOut(5, 5, "Cursor");
  dc.FillSolidRect(60, 40, 30, 20, RGB(12, 200, 77));
  std::vector<COLORREF> before;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 120; ++x) before.push_back(dc.GetPixel(x, y));

  const CRect band(0, 30, 120, 31), column(70, 0, 71, 80);
  dc.InvertRect(&band);
  dc.InvertRect(&column);
  EXPECT_EQ(dc.GetPixel(10, 30), RGB(0, 0, 0));
  EXPECT_EQ(dc.GetPixel(70, 45), RGB(255 - 12, 255 - 200, 255 - 77));
  dc.InvertRect(&band);
  dc.InvertRect(&column);
  dc.SetROP2(R2_NOT);
  dc.MoveTo(0, 70);
  dc.LineTo(120, 70);
  dc.MoveTo(0, 70);
  dc.LineTo(120, 70);
  dc.SetROP2(R2_COPYPEN);

  std::vector<COLORREF> after;
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 120; ++x) after.push_back(dc.GetPixel(x, y));
  EXPECT_EQ(before, after);
  dc.SelectStockObject(SYSTEM_FONT);
}

TEST(CairoDraw, MemoryContextsDrawIntoTheirBitmapAndCopyOut) {
  orv::ImageDC screen(200, 150);
  CDC memory;
  ASSERT_TRUE(memory.CreateCompatibleDC(&screen));
  CBitmap bitmap;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 40, 30));
  BITMAP info{};
  bitmap.GetBitmap(&info);
  EXPECT_EQ(info.bmWidth, 40);
  EXPECT_EQ(info.bmHeight, 30);
  CBitmap* previous = memory.SelectObject(&bitmap);
  ASSERT_NE(previous, nullptr);
  EXPECT_EQ(memory.GetDeviceCaps(HORZRES), 40);
  memory.FillSolidRect(0, 0, 40, 30, RGB(0, 128, 255));
  memory.FillSolidRect(0, 0, 10, 10, RGB(0, 0, 0));

  EXPECT_TRUE(screen.BitBlt(100, 100, 40, 30, &memory, 0, 0, SRCCOPY));
  EXPECT_EQ(screen.GetPixel(100, 100), RGB(0, 0, 0));
  EXPECT_EQ(screen.GetPixel(120, 120), RGB(0, 128, 255));
  EXPECT_EQ(screen.GetPixel(141, 120), RGB(255, 255, 255));
  EXPECT_EQ(screen.GetPixel(99, 99), RGB(255, 255, 255));
  EXPECT_FALSE(screen.BitBlt(0, 0, 10, 10, &memory, 0, 0, 0x00EE0086));  // only SRCCOPY
  memory.SelectObject(previous);
}

TEST(CairoDraw, DrawTextAlignsBreaksAndCentresAsTheFlagsSay) {
  orv::ImageDC dc(400, 300);
  CFont font;
  font.CreatePointFont(100, "Arial", &dc);
  dc.SelectObject(&font);
  const CRect area(50, 0, 350, 30);
  for (UINT align : {DT_LEFT, DT_CENTER, DT_RIGHT}) {
    orv::ImageDC page(400, 40);
    page.SelectObject(&font);
    CRect box = area;
    page.DrawText("Sample", -1, &box, align | DT_SINGLELINE | DT_NOPREFIX);
    const auto [first, last] = InkSpan(page, CRect(0, 0, 400, 30), true);
    ASSERT_GE(first, 0);
    if (align == DT_LEFT) {
      EXPECT_LE(first - area.left, 4);
    } else if (align == DT_RIGHT) {
      EXPECT_LE(area.right - last, 4);
    } else {
      EXPECT_NEAR((first + last) / 2.0, (area.left + area.right) / 2.0, 3);
    }
    page.SelectStockObject(SYSTEM_FONT);
  }

  CRect middle(50, 100, 350, 200);
  dc.DrawText("Centred", -1, &middle, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  const auto [top, bottom] = InkSpan(dc, CRect(0, 100, 400, 200), false);
  EXPECT_NEAR((top + bottom) / 2.0, 150, 4);

  const int line = dc.GetTextExtent("Ay").cy;
  ASSERT_GT(line, 5);
  CRect narrow(0, 0, 100, 0);
  const int height = dc.DrawText("several words that cannot fit on one line", -1, &narrow,
                                 DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  EXPECT_GE(height, 3 * line - 2);
  EXPECT_EQ(narrow.Height(), height);
  EXPECT_LE(narrow.Width(), 100);

  // An edit control leaves out a line that would be cut at the bottom.
  for (bool edit : {false, true}) {
    orv::ImageDC page(300, 100);
    page.SelectObject(&font);
    CRect box(0, 0, 300, line + line / 2);
    page.DrawText("First line\nSecond line", -1, &box, DT_LEFT | DT_NOPREFIX | (edit ? DT_EDITCONTROL : 0));
    const int cutLine = InkIn(page, CRect(0, line, 300, box.bottom));
    if (edit) {
      EXPECT_EQ(cutLine, 0);
    } else {
      EXPECT_GT(cutLine, 0);
    }
    EXPECT_EQ(InkIn(page, CRect(0, box.bottom, 300, 100)), 0);  // clipped to the box
    page.SelectStockObject(SYSTEM_FONT);
  }
  dc.SelectStockObject(SYSTEM_FONT);
}

TEST(CairoDraw, ATextMeasuresTheSameInAPictureAndInAPdf) {
  CodePageScope japanese(932);
  orv::ImageDC picture(100, 100, 600);
  orv::PrinterInfo pdfPrinter;
  ASSERT_TRUE(orv::GetPrinterInfo(orv::kPdfFilePrinterName, pdfPrinter));
  CDC printer;
  ASSERT_TRUE(printer.Attach(orv::CreatePrinterDC(pdfPrinter, nullptr)));
  ASSERT_EQ(printer.GetDeviceCaps(LOGPIXELSY), 600);
  for (const char* face : {"Times New Roman", "Courier New", "ＭＳ Ｐ明朝", ""}) {
    CFont onPicture, onPaper;
    onPicture.CreatePointFont(90, Cp932(face).c_str(), &picture);
    onPaper.CreatePointFont(90, Cp932(face).c_str(), &printer);
    picture.SelectObject(&onPicture);
    printer.SelectObject(&onPaper);
    const std::string text = Cp932("Sample 123 終点");
    const CSize a = picture.GetTextExtent(text.c_str(), -1);
    EXPECT_EQ(a, printer.GetTextExtent(text.c_str(), -1)) << face;
    EXPECT_GT(a.cx, 0);
    EXPECT_GT(a.cy, 70);  // 9 points at 600 dpi are 75 pixels
    picture.SelectStockObject(SYSTEM_FONT);
    printer.SelectStockObject(SYSTEM_FONT);
  }
}

TEST(FontFaces, WindowsFacesMapToInstalledMetricCompatibleFamilies) {
  struct Case {
    const char* face;  // UTF-8; given to the mapping in code page 932 bytes
    const char* family;
  };
  const Case cases[] = {
      {"Times New Roman", "Liberation Serif"},  {"Arial", "Liberation Sans"},
      {"MS Sans Serif", "Liberation Sans"},      {"Courier New", "Liberation Mono"},
      {"ＭＳ 明朝", "Noto Serif CJK JP"},         {"ＭＳ Ｐ明朝", "Noto Serif CJK JP"},
      {"ＭＳ ゴシック", "Noto Sans Mono CJK JP"}, {"ＭＳ Ｐゴシック", "Noto Sans CJK JP"},
      {"", "Liberation Sans"},                   {"No Such Face On Any Machine", "Liberation Sans"},
  };
  for (UINT codePage : {932u, 1252u}) {
    CodePageScope scope(codePage);
    for (const Case& c : cases) {
      const std::vector<std::string> families = orv::FontFaceToFamilies(Cp932(c.face).c_str());
      ASSERT_FALSE(families.empty());
      EXPECT_EQ(families.front(), c.family) << c.face << " in code page " << codePage;
    }
  }
  EXPECT_EQ(orv::FontFaceToFamilies("@Arial ").front(), "Liberation Sans");

  // Every family the mapping names is installed, and together they hold the
  // glyphs of a mixed Western and Japanese text.
  PangoContext* context = pango_font_map_create_context(pango_cairo_font_map_get_default());
  for (const char* face : {"Times New Roman", "Arial", "Courier New", "ＭＳ 明朝", "ＭＳ ゴシック", ""}) {
    std::string list;
    for (const std::string& family : orv::FontFaceToFamilies(Cp932(face).c_str())) {
      PangoFontDescription* one = pango_font_description_from_string(family.c_str());
      PangoFont* font = pango_context_load_font(context, one);
      ASSERT_NE(font, nullptr);
      PangoFontDescription* loaded = pango_font_describe(font);
      EXPECT_STREQ(pango_font_description_get_family(loaded), family.c_str()) << "not installed: " << family;
      pango_font_description_free(loaded);
      g_object_unref(font);
      pango_font_description_free(one);
      list += (list.empty() ? "" : ",") + family;
    }
    PangoLayout* layout = pango_layout_new(context);
    PangoFontDescription* description = pango_font_description_from_string((list + " 12").c_str());
    pango_layout_set_font_description(layout, description);
    pango_layout_set_text(layout, "Titration 滴定 ＭＳ 123", -1);
    EXPECT_EQ(pango_layout_get_unknown_glyphs_count(layout), 0) << face;
    pango_font_description_free(description);
    g_object_unref(layout);
  }
  g_object_unref(context);
}

// A Japanese face stands in its ideographic em box, as the faces the suite
// names do, not in its substitute's far taller line box: a row laid out
// for the text holds it whole. A Western face keeps its own line box
// (Liberation Serif: 0.891 em above the baseline, 0.216 em below).
TEST(CairoDraw, JapaneseFacesStandInTheirEmBox) {
  CodePageScope japanese(932);
  struct Case {
    const char* face;  // UTF-8
    int height, ascent;
  };
  for (const Case& c : {Case{"ＭＳ 明朝", 100, 88}, Case{"ＭＳ Ｐゴシック", 100, 88}, Case{"Times New Roman", 111, 89}}) {
    SCOPED_TRACE(c.face);
    orv::ImageDC dc(700, 400);
    CFont font;
    ASSERT_TRUE(font.CreateFont(-100, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, Cp932(c.face).c_str()));
    dc.SelectObject(&font);
    TEXTMETRIC metrics{};
    ASSERT_TRUE(dc.GetTextMetrics(&metrics));
    EXPECT_NEAR(metrics.tmHeight, c.height, 1);
    EXPECT_NEAR(metrics.tmAscent, c.ascent, 1);
    EXPECT_EQ(dc.GetTextExtent(Cp932("滴定 Ay").c_str(), -1).cy, metrics.tmHeight);
    // A positive height asks for that cell.
    CFont byCell;
    ASSERT_TRUE(byCell.CreateFont(metrics.tmHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, Cp932(c.face).c_str()));
    dc.SelectObject(&byCell);
    TEXTMETRIC cellMetrics{};
    ASSERT_TRUE(dc.GetTextMetrics(&cellMetrics));
    EXPECT_NEAR(cellMetrics.tmHeight, metrics.tmHeight, 1);
    dc.SelectObject(&font);

    // Ideographs and Western descenders inside a box one and a quarter
    // cells high, with room to spare at both edges.
    CRect row(10, 100, 690, 100 + metrics.tmHeight * 5 / 4);
    dc.DrawText(Cp932("滴定終点 Ay gjpq").c_str(), -1, &row, DT_LEFT | DT_NOPREFIX);
    const auto [top, bottom] = InkSpan(dc, CRect(0, 0, 700, 400), false);
    EXPECT_GT(top, row.top + 1);
    EXPECT_LT(bottom, row.bottom - 2);

    // Lines follow each other one cell apart.
    CRect two(0, 0, 700, 0);
    EXPECT_NEAR(dc.DrawText(Cp932("滴定\n終点").c_str(), -1, &two, DT_CALCRECT | DT_NOPREFIX), 2 * metrics.tmHeight, 2);
    dc.SelectStockObject(SYSTEM_FONT);
  }
}

TEST(CairoDraw, AFontWithoutFaceOrSizeStillWrites) {
  orv::ImageDC dc(200, 60);
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(0, "", &dc));
  dc.SelectObject(&font);
  const CSize size = dc.GetTextExtent("Default");
  EXPECT_GT(size.cx, 20);
  EXPECT_GT(size.cy, 8);
  dc.TextOut(2, 2, "Default");
  EXPECT_GT(InkIn(dc, CRect(0, 0, 200, 60)), 20);
  TEXTMETRIC metrics{};
  ASSERT_TRUE(dc.GetTextMetrics(&metrics));
  EXPECT_EQ(metrics.tmHeight, metrics.tmAscent + metrics.tmDescent);
  dc.SelectStockObject(SYSTEM_FONT);
}

TEST(CairoDraw, DegenerateShapesAndHugeCoordinatesDoNotSpoilTheContext) {
  orv::ImageDC dc(100, 100);
  dc.Ellipse(10, 10, 10, 40);                 // no width
  dc.Arc(5, 5, 6, 6, 0, 0, 0, 0);             // too small for an ellipse
  dc.Rectangle(50, 50, 50, 50);
  dc.MoveTo(-2000000000, -2000000000);
  dc.LineTo(2000000000, 2000000000);
  // A box across the whole coordinate range (a mark of absurd size).
  dc.Arc(-2147483647, -2147483647, 2147483647, 2147483647, 0, 0, 0, 0);
  dc.Ellipse(-2147483647, -2147483647, 2147483647, 2147483647);
  // A curve and a grid line through the ends of the range, and a mark far
  // outside the picture.
  const POINT far[] = {{INT_MAX, 5}, {INT_MIN, 5}, {5, INT_MIN}, {5, INT_MAX}, {6, 7}};
  for (const int style : {PS_SOLID, PS_DOT}) {
    CPen pen(style, 1, RGB(0, 0, 0));
    dc.SelectObject(&pen);
    dc.MoveTo(0, 0);
    EXPECT_TRUE(dc.PolylineTo(far, 5));
    dc.SelectStockObject(BLACK_PEN);
  }
  dc.Arc(2000000000, 2000000000, 2000000012, 2000000012, 0, 0, 0, 0);
  dc.Arc(-2000000012, 40, -2000000000, 52, 0, 0, 0, 0);
  CFont huge;
  huge.CreatePointFont(2000000000, "Arial", &dc);
  dc.SelectObject(&huge);
  dc.TextOut(0, 0, "x");
  dc.SelectStockObject(SYSTEM_FONT);
  dc.FillSolidRect(20, 20, 10, 10, RGB(0, 0, 0));
  EXPECT_EQ(dc.GetPixel(25, 25), RGB(0, 0, 0));  // still drawing after all of that
}

}  // namespace

namespace {


// The pixels of an RGB24 picture, 0x00RRGGBB, row by row; the picture is
// let go.
std::vector<std::uint32_t> TakePixels(cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  std::vector<std::uint32_t> pixels;
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      pixels.push_back(*reinterpret_cast<const std::uint32_t*>(data + y * stride + x * 4) & 0xFFFFFF);
  cairo_surface_destroy(surface);
  return pixels;
}

// The pixels cairo's own stroke gives for a one-pixel styled line from a to b,
// set up as the backend sets up any styled pen (square caps, pixel centres,
// the pattern at unit scale).
// Each line is stroked on its own, within the clip when one is given.
// A white cairo picture, clipped when a clip is given, with the pen of a
// one-pixel line (square ends, mitred corners).
cairo_t* WhitePicture(int width, int height, const RECT* clip) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  cairo_surface_destroy(surface);  // the context holds it
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  if (clip) {
    cairo_rectangle(cr, clip->left, clip->top, clip->right - clip->left, clip->bottom - clip->top);
    cairo_clip(cr);
  }
  cairo_set_line_width(cr, 1);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
  return cr;
}

// The pixels of the picture cr draws on; cr is destroyed.
std::vector<std::uint32_t> PixelsOf(cairo_t* cr) {
  cairo_surface_t* surface = cairo_surface_reference(cairo_get_target(cr));
  cairo_destroy(cr);
  return TakePixels(surface);
}

std::vector<std::uint32_t> StrokedByCairo(int width, int height, const std::vector<std::pair<POINT, POINT>>& lines,
                                          std::vector<double> dashes, const RECT* clip = nullptr) {
  cairo_t* cr = WhitePicture(width, height, clip);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0);
  for (const auto& [a, b] : lines) {
    cairo_move_to(cr, a.x + 0.5, a.y + 0.5);
    cairo_line_to(cr, b.x + 0.5, b.y + 0.5);
    cairo_stroke(cr);
  }
  return PixelsOf(cr);
}

// How many pixels of the picture differ from expected (0x00RRGGBB, row by row).
int Differing(orv::ImageDC& dc, const std::vector<std::uint32_t>& expected, int width, int height) {
  int differing = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = expected[static_cast<size_t>(y * width + x)];
      if (dc.GetPixel(x, y) != RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF)) ++differing;
    }
  return differing;
}

}  // namespace

// Styled lines across or down a picture are filled as boxes rather than
// stroked dash by dash: every length and direction gives the very pixels of
// cairo's stroke.
TEST(CairoDraw, StyledLinesAcrossAndDownGiveTheStrokesPixels) {
  struct Style {
    int style;
    std::vector<double> dashes;
  };
  const Style styles[] = {{PS_DOT, {3, 3}},
                          {PS_DASH, {18, 6}},
                          {PS_DASHDOT, {9, 6, 3, 6}},
                          {PS_DASHDOTDOT, {9, 3, 3, 3, 3, 3}}};
  constexpr int kSize = 48;
  for (const Style& style : styles) {
    for (int length = 1; length < 40; ++length) {
      for (int direction = 0; direction < 4; ++direction) {
        const int sign = direction % 2 ? -1 : 1;
        const POINT a = direction < 2 ? POINT{direction % 2 ? 43 : 4, 10} : POINT{10, direction % 2 ? 43 : 4};
        const POINT b = direction < 2 ? POINT{a.x + sign * length, a.y} : POINT{a.x, a.y + sign * length};
        SCOPED_TRACE(testing::Message() << "style " << style.style << " length " << length << " direction "
                                        << direction);
        orv::ImageDC dc(kSize, kSize);
        CPen pen(style.style, 1, RGB(0, 0, 0));
        CPen* old = dc.SelectObject(&pen);
        dc.MoveTo(a);
        dc.LineTo(b);
        dc.SelectObject(old);
        const std::vector<std::uint32_t> expected = StrokedByCairo(kSize, kSize, {{a, b}}, style.dashes);
        EXPECT_EQ(Differing(dc, expected, kSize, kSize), 0);
      }
    }
  }
}

// The dashes are written straight into the picture: within the clip, and
// cut at the picture's edges, they are still the stroke's pixels.
TEST(CairoDraw, StyledLinesKeepToTheClipAndThePicture) {
  constexpr int kSize = 48;
  const RECT clip{7, 5, 31, 40};
  const std::vector<std::pair<POINT, POINT>> lines = {
      {{-20, 12}, {70, 12}}, {{20, 60}, {20, -5}}, {{40, 2}, {40, 45}}, {{0, 0}, {47, 0}}, {{2, 47}, {2, 0}}};
  const std::pair<int, std::vector<double>> styles[] = {{PS_DOT, {3, 3}}, {PS_DASHDOT, {9, 6, 3, 6}}};
  for (const auto& [style, dashes] : styles) {
    for (const bool clipped : {false, true}) {
      SCOPED_TRACE(testing::Message() << "style " << style << (clipped ? " clipped" : ""));
      orv::ImageDC dc(kSize, kSize);
      CRgn region;
      region.CreateRectRgn(clip.left, clip.top, clip.right, clip.bottom);
      if (clipped) dc.SelectClipRgn(&region);
      CPen pen(style, 1, RGB(0, 0, 0));
      CPen* old = dc.SelectObject(&pen);
      for (const auto& [a, b] : lines) {
        dc.MoveTo(a);
        dc.LineTo(b);
      }
      dc.SelectObject(old);
      const std::vector<std::uint32_t> expected = StrokedByCairo(kSize, kSize, lines, dashes, clipped ? &clip : nullptr);
      EXPECT_EQ(Differing(dc, expected, kSize, kSize), 0);
    }
  }
}

// Solid one-pixel lines drawn one after another across and down (a frame, a
// step plot) are written as whole pixels rather than stroked: with right
// angles, straight runs, a turn back on itself, lines out of the picture and
// under a clip, the pixels are those of cairo's stroke of the whole path.
TEST(CairoDraw, SolidLinesAcrossAndDownGiveTheStrokesPixels) {
  constexpr int kSize = 48;
  const COLORREF kColor = RGB(190, 33, 7);
  struct Case {
    const char* name;
    std::vector<POINT> path;
  };
  const Case cases[] = {
      {"frame", {{4, 6}, {4, 40}, {41, 40}, {41, 6}, {4, 6}}},
      {"steps", {{2, 44}, {9, 44}, {9, 30}, {20, 30}, {20, 31}, {35, 31}, {35, 3}}},
      {"straight on", {{5, 20}, {12, 20}, {30, 20}, {30, 25}, {30, 33}}},
      {"turning back", {{5, 10}, {30, 10}, {12, 10}, {12, 30}}},
      {"out of the picture", {{-30, 12}, {60, 12}, {60, 47}, {20, 47}, {20, -9}}},
      {"a single pixel step", {{10, 10}, {11, 10}, {11, 11}, {12, 11}}},
  };
  const RECT clip{7, 5, 31, 40};
  for (const Case& c : cases) {
    for (const bool clipped : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.name << (clipped ? " clipped" : ""));
      orv::ImageDC dc(kSize, kSize);
      CRgn region;
      region.CreateRectRgn(clip.left, clip.top, clip.right, clip.bottom);
      if (clipped) dc.SelectClipRgn(&region);
      CPen pen(PS_SOLID, 1, kColor);
      CPen* old = dc.SelectObject(&pen);
      dc.MoveTo(c.path[0]);
      for (size_t i = 1; i < c.path.size(); ++i) dc.LineTo(c.path[i]);
      dc.SelectObject(old);

      cairo_t* cr = WhitePicture(kSize, kSize, clipped ? &clip : nullptr);
      cairo_set_source_rgb(cr, GetRValue(kColor) / 255.0, GetGValue(kColor) / 255.0, GetBValue(kColor) / 255.0);
      cairo_move_to(cr, c.path[0].x + 0.5, c.path[0].y + 0.5);
      for (size_t i = 1; i < c.path.size(); ++i) cairo_line_to(cr, c.path[i].x + 0.5, c.path[i].y + 0.5);
      cairo_stroke(cr);
      EXPECT_EQ(Differing(dc, PixelsOf(cr), kSize, kSize), 0);
      EXPECT_GE(InkIn(dc, CRect(0, 0, kSize, kSize)), 4);
    }
  }
}

// Small solid arcs are laid over the picture from a kept coverage mask of
// cairo's own stroke: wherever the same shape comes again, at any centre
// and under any clip, over any colour, the pixels are the stroke's.
TEST(CairoDraw, SmallArcsGiveTheStrokesPixels) {
  constexpr int kSize = 120;
  struct Box {
    int width, height;
  };
  // Odd and even sizes put the centre on a pixel's middle or its corner.
  const Box boxes[] = {{12, 12}, {3, 3}, {6, 6}, {5, 9}, {14, 9}, {25, 25}, {40, 30}};
  // The same shape at three places (two far enough from the corner for
  // the mask, one near it) and drawn twice, the second time from the kept
  // mask.
  const POINT corners[] = {{40, 44}, {71, 69}, {3, 2}, {40, 44}};
  const COLORREF colours[] = {RGB(230, 0, 0), RGB(10, 200, 90)};
  const RECT clip{46, 30, 79, 75};
  for (const Box& box : boxes) {
    for (int width = 1; width <= 3; ++width) {
      for (const COLORREF colour : colours) {
        for (const bool clipped : {false, true}) {
          for (int arc = 0; arc < 3; ++arc) {
            SCOPED_TRACE(testing::Message() << "box " << box.width << "x" << box.height << " width " << width
                                            << " colour " << colour << (clipped ? " clipped" : "") << " arc " << arc);
            orv::ImageDC dc(kSize, kSize);
            cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSize, kSize);
            cairo_t* cr = cairo_create(surface);
            // Backgrounds of three colours under the arcs.
            const std::pair<RECT, COLORREF> fills[] = {{{0, 0, kSize, kSize}, RGB(255, 255, 255)},
                                                       {{30, 50, 90, 58}, RGB(20, 20, 160)},
                                                       {{60, 0, 66, kSize}, RGB(250, 240, 10)}};
            for (const auto& [rect, fill] : fills) {
              dc.FillSolidRect(&rect, fill);
              cairo_set_source_rgb(cr, GetRValue(fill) / 255.0, GetGValue(fill) / 255.0, GetBValue(fill) / 255.0);
              cairo_rectangle(cr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
              cairo_fill(cr);
            }
            CRgn region;
            region.CreateRectRgn(clip.left, clip.top, clip.right, clip.bottom);
            if (clipped) {
              dc.SelectClipRgn(&region);
              cairo_rectangle(cr, clip.left, clip.top, clip.right - clip.left, clip.bottom - clip.top);
              cairo_clip(cr);
            }
            CPen pen(PS_SOLID, width, colour);
            CPen* old = dc.SelectObject(&pen);
            for (const POINT& corner : corners) {
              const RECT r{corner.x, corner.y, corner.x + box.width, corner.y + box.height};
              // The marks' own call (start and end at the origin), a whole
              // ellipse and a quarter, given from the centre.
              const POINT middle{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
              const POINT start = arc == 0 ? POINT{0, 0} : POINT{middle.x + 10, middle.y + 3};
              const POINT end = arc == 0 ? POINT{0, 0} : arc == 1 ? start : POINT{middle.x - 2, middle.y - 10};
              dc.Arc(&r, start, end);
              // cairo's stroke of the same arc, as the backend sets up a pen.
              const double cx = (r.left + r.right) / 2.0, cy = (r.top + r.bottom) / 2.0;
              const double rx = (r.right - r.left - 1) / 2.0, ry = (r.bottom - r.top - 1) / 2.0;
              const double a1 = std::atan2((start.y - cy) / ry, (start.x - cx) / rx);
              double a2 = std::atan2((end.y - cy) / ry, (end.x - cx) / rx);
              if (std::fabs(a1 - a2) < 1e-12) a2 = a1 - 2 * 3.14159265358979323846;
              cairo_new_path(cr);
              cairo_save(cr);
              cairo_translate(cr, cx, cy);
              cairo_scale(cr, rx, ry);
              cairo_arc_negative(cr, 0, 0, 1, a1, a2);
              cairo_restore(cr);
              cairo_set_source_rgb(cr, GetRValue(colour) / 255.0, GetGValue(colour) / 255.0,
                                   GetBValue(colour) / 255.0);
              cairo_set_line_width(cr, width);
              cairo_set_line_cap(cr, width > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_SQUARE);
              cairo_set_line_join(cr, width > 1 ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
              cairo_stroke(cr);
            }
            dc.SelectObject(old);
            cairo_destroy(cr);
            EXPECT_EQ(Differing(dc, TakePixels(surface), kSize, kSize), 0);
          }
        }
      }
    }
  }
}

// A curve drawn with PolylineTo is the curve its LineTo calls draw: solid
// pens gathered into one stroke, a styled pen's dashes, a moved origin.
TEST(CairoDraw, PolylineToDrawsWhatItsLineToCallsDraw) {
  constexpr int kSize = 64;
  const POINT points[] = {{50, 10}, {50, 10}, {20, 40}, {20, 58}, {61, 58}, {3, 3}, {40, 5}};
  for (const auto& [style, width] : {std::pair{PS_SOLID, 2}, std::pair{PS_SOLID, 1}, std::pair{PS_DOT, 1}}) {
    SCOPED_TRACE(testing::Message() << "style " << style << " width " << width);
    orv::ImageDC one(kSize, kSize), all(kSize, kSize);
    CPen pen(style, width, RGB(0, 0, 200));
    for (orv::ImageDC* dc : {&one, &all}) {
      dc->SetViewportOrg(2, -1);
      dc->SelectObject(&pen);
      dc->MoveTo(5, 5);
    }
    for (const POINT& point : points) one.LineTo(point);
    all.PolylineTo(points, 7);
    int differing = 0;
    for (int y = 0; y < kSize; ++y)
      for (int x = 0; x < kSize; ++x) differing += one.GetPixel(x, y) != all.GetPixel(x, y);
    EXPECT_EQ(differing, 0);
    EXPECT_GT(InkIn(all, CRect(0, 0, kSize, kSize)), 100);
    for (orv::ImageDC* dc : {&one, &all}) dc->SelectStockObject(BLACK_PEN);
  }
}

// Whole-pixel lines are written a row at a time: many lines across and down
// in turn, of several colours and crossing one another, with dotted lines
// and small marks drawn between them, on the picture and under a clip, end
// as cairo's strokes of each in turn leave the picture.
TEST(CairoDraw, CrossingLinesEndAsTheirStrokesInTurnLeaveThePicture) {
  constexpr int kSize = 96;
  const COLORREF colours[] = {RGB(190, 33, 7), RGB(0, 0, 0), RGB(20, 160, 230), RGB(250, 240, 10), RGB(90, 90, 90)};
  struct Step {
    POINT a, b;
    int style;  // PS_SOLID, PS_DOT, or -1: a mark (an ellipse in the box a-b)
    COLORREF colour;
  };
  std::vector<Step> steps;
  std::uint32_t seed = 12345;
  const auto next = [&](int below) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(below));
  };
  // More lines than are gathered at once, some reaching out of the picture.
  for (int i = 0; i < 150; ++i) {
    const COLORREF colour = colours[next(5)];
    if (i % 37 == 36) {
      const int top = 20 + next(40);
      steps.push_back({{40, top}, {52, top + 12}, -1, colour});
      continue;
    }
    const int style = i % 11 == 10 ? PS_DOT : PS_SOLID;
    const int at = next(kSize + 10) - 5, from = next(kSize + 20) - 10, to = next(kSize + 20) - 10;
    if (from == to) continue;
    if (i % 2) steps.push_back({{at, from}, {at, to}, style, colour});
    else steps.push_back({{from, at}, {to, at}, style, colour});
  }
  const RECT clip{7, 5, 81, 90};
  for (const bool clipped : {false, true}) {
    SCOPED_TRACE(clipped ? "clipped" : "whole picture");
    orv::ImageDC dc(kSize, kSize);
    CRgn region;
    region.CreateRectRgn(clip.left, clip.top, clip.right, clip.bottom);
    if (clipped) dc.SelectClipRgn(&region);
    cairo_t* cr = WhitePicture(kSize, kSize, clipped ? &clip : nullptr);
    for (const Step& step : steps) {
      CPen pen(step.style < 0 ? PS_SOLID : step.style, 1, step.colour);
      CPen* old = dc.SelectObject(&pen);
      cairo_set_source_rgb(cr, GetRValue(step.colour) / 255.0, GetGValue(step.colour) / 255.0,
                           GetBValue(step.colour) / 255.0);
      if (step.style < 0) {
        dc.Arc(step.a.x, step.a.y, step.b.x, step.b.y, 0, 0, 0, 0);
        const double cx = (step.a.x + step.b.x) / 2.0, cy = (step.a.y + step.b.y) / 2.0;
        const double rx = (step.b.x - step.a.x - 1) / 2.0, ry = (step.b.y - step.a.y - 1) / 2.0;
        const double a1 = std::atan2(-cy / ry, -cx / rx);
        cairo_new_path(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        cairo_arc_negative(cr, 0, 0, 1, a1, a1 - 2 * 3.14159265358979323846);
        cairo_restore(cr);
      } else {
        dc.MoveTo(step.a);
        dc.LineTo(step.b);
        const double dots[] = {3, 3};
        cairo_set_dash(cr, dots, step.style == PS_DOT ? 2 : 0, 0);
        cairo_move_to(cr, step.a.x + 0.5, step.a.y + 0.5);
        cairo_line_to(cr, step.b.x + 0.5, step.b.y + 0.5);
      }
      cairo_stroke(cr);
      cairo_set_dash(cr, nullptr, 0, 0);
      dc.SelectObject(old);
    }
    EXPECT_EQ(Differing(dc, PixelsOf(cr), kSize, kSize), 0);
  }
}

// Texts on a picture are laid from masks kept for their font, text and
// colours. Over pixels of many colours, under a clip that cuts them, at the
// picture's edge and drawn again from the kept mask, they give the text
// engine's own pixels; a text that differs in any part of its key (face,
// size, weight, slant, text, colours, background mode) is drawn for its own
// key, and one drawn again after many others is still right.
TEST(CairoDraw, KeptTextMasksGiveTheTextEnginesPixels) {
  CodePageScope japanese(932);
  struct Look {
    std::string face;
    int points, weight;
    bool italic;
    COLORREF ink;
    int bkMode;
    COLORREF bk;
    std::string text;
  };
  const std::string gothic = Cp932("ＭＳ ゴシック");
  const Look looks[] = {
      {"Arial", 90, FW_NORMAL, false, RGB(0, 0, 0), OPAQUE, RGB(255, 255, 255), " 390.0"},
      {"Arial", 90, FW_NORMAL, false, RGB(200, 0, 0), OPAQUE, RGB(255, 255, 255), " 390.0"},
      {"Arial", 90, FW_NORMAL, false, RGB(200, 0, 0), OPAQUE, RGB(250, 240, 10), " 390.0"},
      {"Arial", 90, FW_NORMAL, false, RGB(200, 0, 0), TRANSPARENT, RGB(250, 240, 10), " 390.0"},
      {"Arial", 90, FW_NORMAL, false, RGB(200, 0, 0), TRANSPARENT, RGB(250, 240, 10), "-380.0"},
      {"Arial", 100, FW_NORMAL, false, RGB(200, 0, 0), TRANSPARENT, RGB(250, 240, 10), "-380.0"},
      {"Arial", 100, FW_BOLD, false, RGB(200, 0, 0), TRANSPARENT, RGB(250, 240, 10), "-380.0"},
      {"Arial", 100, FW_BOLD, true, RGB(200, 0, 0), TRANSPARENT, RGB(250, 240, 10), "-380.0"},
      {"Times New Roman", 100, FW_BOLD, true, RGB(200, 0, 0), TRANSPARENT, RGB(250, 240, 10), "-380.0"},
      {"Times New Roman", 240, FW_NORMAL, false, RGB(20, 60, 200), OPAQUE, RGB(230, 230, 230), "Wj(mL)"},
      {gothic, 90, FW_NORMAL, false, RGB(0, 0, 0), OPAQUE, RGB(255, 255, 255), Cp932("滴定量 mL")},
      {gothic, 60, FW_NORMAL, false, RGB(0, 0, 0), OPAQUE, RGB(255, 255, 255), "  15.0000"},
  };
  constexpr int kWidth = 560, kBand = 56;
  const int height = kBand * static_cast<int>(std::size(looks) + 1);
  orv::ImageDC kept(kWidth, height), drawn(kWidth, height);
  drawn.Backend().UseTextMasks(false);
  // Under the texts: narrow stripes of varied colours.
  const COLORREF stripes[] = {RGB(255, 255, 255), RGB(20, 20, 160), RGB(250, 240, 10), RGB(0, 0, 0),
                              RGB(128, 200, 64), RGB(255, 255, 255), RGB(201, 13, 99)};
  for (int x = 0; x < kWidth; x += 3) {
    const RECT stripe{x, 0, x + 3, height};
    for (orv::ImageDC* dc : {&kept, &drawn}) dc->FillSolidRect(&stripe, stripes[(x / 3) % std::size(stripes)]);
  }
  const auto draw = [&](const Look& look, int x, int y, const RECT* clip) {
    for (orv::ImageDC* dc : {&kept, &drawn}) {
      CFont font;
      ASSERT_TRUE(font.CreateFont(-look.points * 96 / 720, 0, 0, 0, look.weight, look.italic, 0, 0, 0, 0, 0, 0, 0,
                                  look.face.c_str()));
      CFont* old = dc->SelectObject(&font);
      dc->SetTextColor(look.ink);
      dc->SetBkMode(look.bkMode);
      dc->SetBkColor(look.bk);
      CRgn region;
      if (clip) {
        region.CreateRectRgn(clip->left, clip->top, clip->right, clip->bottom);
        dc->SelectClipRgn(&region);
      }
      dc->TextOut(x, y, look.text.c_str(), static_cast<int>(look.text.size()));
      if (clip) dc->SelectClipRgn(nullptr);
      dc->SelectObject(old);
    }
  };
  const auto band = [&](orv::ImageDC& dc, int index) {
    std::vector<COLORREF> pixels;
    for (int y = index * kBand; y < (index + 1) * kBand; ++y)
      for (int x = 0; x < kWidth; ++x) pixels.push_back(dc.GetPixel(x, y));
    return pixels;
  };
  for (size_t i = 0; i < std::size(looks); ++i) {
    SCOPED_TRACE(testing::Message() << "look " << i << " " << looks[i].text);
    const int top = static_cast<int>(i) * kBand + 6;
    const RECT cut{300, top + 5, 318, top + 40};
    draw(looks[i], 10, top, nullptr);
    draw(looks[i], 290, top, &cut);          // cut by the clip
    draw(looks[i], kWidth - 30, top, nullptr);  // cut by the picture's edge
    draw(looks[i], 150, top + 1, nullptr);   // from the kept mask
    // The change of key shows: the text differs from the one before.
    if (i > 0) {
      EXPECT_NE(band(drawn, static_cast<int>(i)), band(drawn, static_cast<int>(i) - 1));
    }
  }
  // Most texts are laid from masks (one whose masks do not give the
  // engine's pixels is drawn by the engine each time).
  EXPECT_GE(kept.Backend().UsableTextMasks(), std::size(looks) / 2);
  EXPECT_EQ(drawn.Backend().UsableTextMasks(), 0u);
  // Many other texts, then the first again.
  const int last = static_cast<int>(std::size(looks)) * kBand;
  for (int i = 0; i < 80; ++i) {
    Look other = looks[0];
    other.text = std::to_string(1000 + i);
    draw(other, 10 + (i % 10) * 50, last + 4 + (i / 10) * 4, nullptr);
  }
  draw(looks[0], 400, last + 30, nullptr);
  int differing = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < kWidth; ++x) differing += kept.GetPixel(x, y) != drawn.GetPixel(x, y);
  EXPECT_EQ(differing, 0);
  kept.SavePng(drawtest::ArtefactPath("cairo-kept-text-masks.png"));
}
