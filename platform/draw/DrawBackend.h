// The backend interface behind a device context (CDC). CDC keeps the state
// (selected objects, colours, modes, origins, clipping, saved states, the
// current position) and turns logical into device coordinates; a backend only
// draws finished primitives in device pixels and answers text measurements.
//
// Backends of the suite: RecordingBackend (tests: keeps every call, draws
// nothing), CairoBackend (PNG images, PDF files, memory bitmaps, printers),
// and a screen backend of the GUI layer. To write one:
//   - answer Caps() (resolution, size, colour depth, printer facts);
//   - draw Polyline, Rectangle, Ellipse, Arc, FillSolidRect, InvertRect,
//     TextOut and DrawText with the DrawState given, inside the clip last set
//     by SetClip (device pixels, right and bottom edges outside);
//   - measure text (MeasureText, Metrics) in the same fonts it draws with;
//   - optionally show pixels of another context (DrawImage, BitBlt) and give
//     its own (ReadPixels), and run documents (StartDoc ... EndDoc).
// Texts reach a backend in UTF-8; fonts as LOGFONT with lfHeight in device
// pixels and the face in the active code page (see FontFaceToFamilies).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "GdiObjects.h"
#include "Geometry.h"
#include "OrvString.h"
#include "OrvTypes.h"

// GetDeviceCaps indexes.
constexpr int HORZSIZE = 4;
constexpr int VERTSIZE = 6;
constexpr int HORZRES = 8;
constexpr int VERTRES = 10;
constexpr int BITSPIXEL = 12;
constexpr int PLANES = 14;
constexpr int TECHNOLOGY = 2;
constexpr int LOGPIXELSX = 88;
constexpr int LOGPIXELSY = 90;
constexpr int PHYSICALWIDTH = 110;
constexpr int PHYSICALHEIGHT = 111;
constexpr int PHYSICALOFFSETX = 112;
constexpr int PHYSICALOFFSETY = 113;
// TECHNOLOGY answers.
constexpr int DT_PLOTTER = 0;
constexpr int DT_RASDISPLAY = 1;
constexpr int DT_RASPRINTER = 2;

// Background modes.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Mix modes of SetROP2.
constexpr int R2_BLACK = 1;
constexpr int R2_NOT = 6;
constexpr int R2_XORPEN = 7;
constexpr int R2_NOP = 11;
constexpr int R2_COPYPEN = 13;
constexpr int R2_WHITE = 16;

// DrawText formats.
constexpr UINT DT_TOP = 0x0000;
constexpr UINT DT_LEFT = 0x0000;
constexpr UINT DT_CENTER = 0x0001;
constexpr UINT DT_RIGHT = 0x0002;
constexpr UINT DT_VCENTER = 0x0004;
constexpr UINT DT_BOTTOM = 0x0008;
constexpr UINT DT_WORDBREAK = 0x0010;
constexpr UINT DT_SINGLELINE = 0x0020;
constexpr UINT DT_EXPANDTABS = 0x0040;
constexpr UINT DT_NOCLIP = 0x0100;
constexpr UINT DT_CALCRECT = 0x0400;
constexpr UINT DT_NOPREFIX = 0x0800;
constexpr UINT DT_EDITCONTROL = 0x2000;
constexpr UINT DT_END_ELLIPSIS = 0x8000;
namespace orv {
// A DrawText format of our own: the text is a file-system name, drawn by
// the file-name rule (FileNameText.h) instead of as code-page text.
constexpr UINT kDrawTextFileName = 0x10000000;
}  // namespace orv

// Raster operation of BitBlt.
constexpr DWORD SRCCOPY = 0x00CC0020;

// The answer for a colour that cannot be had.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Print spooler results.
constexpr int SP_ERROR = -1;

namespace orv {

// What a device is; GetDeviceCaps answers from it.
struct DeviceCaps {
  int logPixelsX = 96;
  int logPixelsY = 96;
  int bitsPixel = 32;
  int planes = 1;
  int technology = DT_RASDISPLAY;
  int horzRes = 0;  // drawable width and height in pixels
  int vertRes = 0;
  int physicalWidth = 0;  // the whole page in pixels (printers); else = horzRes, vertRes
  int physicalHeight = 0;
  int physicalOffsetX = 0;  // printable area from the paper's corner (printers)
  int physicalOffsetY = 0;
  bool isPrinter = false;
};

// The state a drawing call needs, resolved by CDC. Pen style PS_NULL draws no
// outline; brush style BS_NULL fills nothing. Colours are 0x00BBGGRR.
struct DrawState {
  LOGPEN pen{};
  LOGBRUSH brush{};
  LOGFONT font{};  // lfHeight in device pixels
  COLORREF textColor = 0;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = OPAQUE;
  int rop2 = R2_COPYPEN;
};

struct FontMetrics {
  int height = 0;  // ascent + descent
  int ascent = 0;
  int descent = 0;
  int internalLeading = 0;
  int externalLeading = 0;
  int aveCharWidth = 0;
  int maxCharWidth = 0;
};

// Pixels 0x00RRGGBB, stride in pixels.
struct ImageView {
  const std::uint32_t* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;
};

// One call made on a device context, as the recording backend keeps it.
struct DcCall {
  std::string name;
  std::vector<long long> args;
  std::string text;  // a text argument, font face or document name (code-page bytes)
  // e.g. "LineTo(10,20)", "TextOut(5,5,\"abc\")".
  std::string ToString() const;
};

class DrawBackend {
 public:
  virtual ~DrawBackend() = default;

  virtual DeviceCaps Caps() const = 0;

  // Every call made on the context, in order, before it is carried out
  // (queries such as GetDeviceCaps and GetTextExtent excepted).
  virtual void Trace(const DcCall& call) { (void)call; }
  // Whether Trace wants the calls: a context builds them only then.
  virtual bool Traces() const { return false; }

  // Clipping for everything drawn next; nullptr: none.
  virtual void SetClip(const RECT* clip) = 0;

  // Lines with the pen, from each point to the next; the last point is not
  // included in the stroke, as on the system.
  virtual void Polyline(const POINT* points, int count, const DrawState& state) = 0;
  // Lines from points[0] through points[1] .. points[count - 1] with pen and
  // mix rop2, taken only when they simply continue what the backend is
  // gathering (then all of them are, each starting where the last ended);
  // false, with nothing drawn, sends them through Polyline. Lets a curve
  // drawn point by point skip putting the whole state together for each
  // segment.
  virtual bool ContinueLines(const POINT* points, int count, const LOGPEN& pen, int rop2) {
    (void)points;
    (void)count;
    (void)pen;
    (void)rop2;
    return false;
  }
  // Outline with the pen, interior with the brush; right and bottom edges
  // outside, as on the system.
  virtual void Rectangle(const RECT& rect, const DrawState& state) = 0;
  virtual void Ellipse(const RECT& box, const DrawState& state) = 0;
  // The arc of the ellipse in box, counter-clockwise from the ray through
  // start to the ray through end; start == end draws the whole ellipse.
  virtual void Arc(const RECT& box, const POINT& start, const POINT& end,
                   const DrawState& state) = 0;
  virtual void FillSolidRect(const RECT& rect, COLORREF color) = 0;
  // Inverts every pixel; twice restores the picture.
  virtual void InvertRect(const RECT& rect) = 0;

  // Text with the cell's top-left corner at (x, y); in OPAQUE mode the cell
  // is filled with the background colour first.
  virtual void TextOut(int x, int y, std::string_view utf8, const DrawState& state) = 0;
  // DrawText with the format flags; prefix characters have already been
  // handled by CDC (the text holds no prefix marks). With DT_CALCRECT the
  // rectangle is widened or heightened to the text and nothing is drawn.
  // Answers the height of the text.
  virtual int DrawText(std::string_view utf8, RECT& rect, UINT format,
                       const DrawState& state) = 0;
  virtual SIZE MeasureText(std::string_view utf8, const LOGFONT& font) = 0;
  virtual FontMetrics Metrics(const LOGFONT& font) = 0;

  // Pixels of this device for BitBlt from it; false when it has none.
  virtual bool ReadPixels(ImageView& view) {
    (void)view;
    return false;
  }
  // Copies src's pixels from srcOrigin into dest (SRCCOPY).
  virtual void DrawImage(const RECT& dest, const ImageView& src, const POINT& srcOrigin) = 0;
  // Memory devices draw into the bitmap selected; false when the device
  // takes no bitmaps.
  virtual bool SelectBitmap(BitmapData* bitmap) {
    (void)bitmap;
    return false;
  }

  // Documents of printing devices. StartDoc answers a positive job number,
  // the others a positive value; SP_ERROR (or another negative value) on
  // failure, with LastError() telling why. output: a file the document is to
  // be written to (null: the device's own choice).
  virtual int StartDoc(const char* docName, const char* output) {
    (void)docName;
    (void)output;
    return SP_ERROR;
  }
  virtual int StartPage() { return SP_ERROR; }
  virtual int EndPage() { return SP_ERROR; }
  virtual int EndDoc() { return SP_ERROR; }
  virtual int AbortDoc() { return SP_ERROR; }
  virtual CString LastError() const { return CString(); }
};

// Fontconfig families that stand for a face name of the suite (code-page
// text, as in LOGFONT): the metric-compatible Liberation family for the
// Western faces, Noto CJK for the Japanese ones, the face itself otherwise,
// followed by fallbacks that hold Latin and Japanese glyphs. Never empty.
std::vector<std::string> FontFaceToFamilies(const char* face);

}  // namespace orv
