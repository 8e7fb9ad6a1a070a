// The cairo + pango backend: draws into an image (PNG), a memory bitmap
// (memory contexts) or a multi-page PDF (printer contexts). Device units are
// pixels at the backend's resolution; a PDF page is sized so that those
// pixels fill the paper. Fonts resolve through fontconfig
// (FontFaceToFamilies); metric hinting is off so a text measures the same on
// an image and in a PDF.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DC.h"
#include "DrawBackend.h"

struct _cairo;
struct _cairo_surface;
struct _PangoContext;
struct _PangoLayout;
struct _PangoFontDescription;

namespace orv {

// Where a finished PDF goes: a file, a printer. Open is called at StartDoc,
// Write with the PDF's bytes as cairo produces them, Close at EndDoc, Abort
// at AbortDoc or when the document is dropped unfinished.
class PdfSink {
 public:
  virtual ~PdfSink() = default;
  // output: DOCINFO's output file or null. False with error set.
  virtual bool Open(const char* docName, const char* output, CString& error) = 0;
  virtual bool Write(const unsigned char* data, std::size_t size) = 0;
  virtual bool Close(CString& error) = 0;
  virtual void Abort() = 0;
};

class CairoBackend : public DrawBackend {
 public:
  // An image of width x height pixels, white.
  static std::unique_ptr<CairoBackend> CreateImage(int width, int height, int dpi);
  // A print preview page: a white image of width x height pixels that
  // answers the printer's caps, its device pixels scaled down onto the
  // image, so a page drawn for the printer shows whole.
  static std::unique_ptr<CairoBackend> CreatePreviewPage(const DeviceCaps& printerCaps, int width, int height);
  // A memory device: draws into the bitmap selected (1 x 1 before).
  static std::unique_ptr<CairoBackend> CreateMemory(int dpi);
  // A printer: PDF pages of pageWidthPt x pageHeightPt points (the paper),
  // drawn in pixels at caps.logPixelsX/Y from the paper's corner, written
  // into sink.
  static std::unique_ptr<CairoBackend> CreatePdf(const DeviceCaps& caps, double pageWidthPt,
                                                 double pageHeightPt,
                                                 std::unique_ptr<PdfSink> sink);

  ~CairoBackend() override;
  CairoBackend(const CairoBackend&) = delete;
  CairoBackend& operator=(const CairoBackend&) = delete;

  // Image devices: writes the picture as PNG, crash-safely. False on failure.
  bool SavePng(const std::string& path);
  // Image and memory devices: the pixel at (x, y), 0x00BBGGRR; CLR_INVALID
  // outside.
  COLORREF GetPixel(int x, int y);
  // false: every text is drawn by the text engine, never from kept masks
  // (the pixels the masks are held to, for comparisons).
  void UseTextMasks(bool use) { useTextMasks_ = use; }
  // How many texts are kept as masks that are laid over the picture.
  std::size_t UsableTextMasks() const;

  // DrawBackend
  DeviceCaps Caps() const override { return caps_; }
  void SetClip(const RECT* clip) override;
  void Polyline(const POINT* points, int count, const DrawState& state) override;
  bool ContinueLines(const POINT* points, int count, const LOGPEN& pen, int rop2) override;
  void Rectangle(const RECT& rect, const DrawState& state) override;
  void Ellipse(const RECT& box, const DrawState& state) override;
  void Arc(const RECT& box, const POINT& start, const POINT& end, const DrawState& state) override;
  void FillSolidRect(const RECT& rect, COLORREF color) override;
  void InvertRect(const RECT& rect) override;
  void TextOut(int x, int y, std::string_view utf8, const DrawState& state) override;
  int DrawText(std::string_view utf8, RECT& rect, UINT format, const DrawState& state) override;
  SIZE MeasureText(std::string_view utf8, const LOGFONT& font) override;
  FontMetrics Metrics(const LOGFONT& font) override;
  bool ReadPixels(ImageView& view) override;
  void DrawImage(const RECT& dest, const ImageView& src, const POINT& srcOrigin) override;
  bool SelectBitmap(BitmapData* bitmap) override;
  int StartDoc(const char* docName, const char* output) override;
  int StartPage() override;
  int EndPage() override;
  int EndDoc() override;
  int AbortDoc() override;
  CString LastError() const override { return error_; }

 private:
  enum class Kind { Image, Memory, Pdf };
  CairoBackend(Kind kind, const DeviceCaps& caps);

  bool Ready() const { return cr_ != nullptr; }
  // Lines drawn one after another, each from where the last ended, with the
  // same solid pen, are gathered and stroked as one path: a curve drawn
  // point by point then costs one stroke instead of one per segment. Every
  // other operation on the target strokes the gathered lines first.
  bool JoinsPending(const POINT& from, const LOGPEN& pen, int rop2) const {
    const POINT& end = pending_.back();
    return from.x == end.x && from.y == end.y && pen.lopnStyle == pendingPen_.lopnStyle &&
           pen.lopnWidth.x == pendingPen_.lopnWidth.x && pen.lopnColor == pendingPen_.lopnColor &&
           rop2 == R2_COPYPEN;
  }
  void StrokePath(const POINT* points, int count, const DrawState& state);
  // A one-pixel styled line across or down a picture drawn unscaled: its
  // dashes, caps included, are whole-pixel boxes, written straight into the
  // picture's pixels (within the clip) with the same pixels the stroke
  // gives. False, with nothing drawn, when the line is not such a line.
  bool GatherDashes(const POINT* points, int count, const DrawState& state);
  // The pixels of one period of a style's pattern (lengths, phases of them)
  // that a dash and its caps ink, from its start pixel through its end
  // pixel; kept for the style and scale seen last.
  struct DashRuns {
    UINT style = 0;
    double unit = 0;
    long long period = 0;
    std::vector<std::pair<long long, long long>> inked;  // first, last
  };
  const DashRuns& DashRunsOf(UINT style, const double (&lengths)[6], int phases);
  // Opens the picture's pixels for writing dashes; false when the target is
  // not a picture whose pixels can be written.
  bool OpenPixels();
  // Gathered lines of a one-pixel solid pen that run only across and down,
  // turning a right angle at each corner (a frame, a step plot), are
  // written straight into the picture's pixels (within the clip): such a
  // stroke, square ends and mitred corners, inks whole pixels, the pixels
  // of each line from its first through its last. False, with nothing
  // drawn, when the lines are not such lines.
  bool FillRectilinear(const POINT* points, int count, const LOGPEN& pen);
  // Writes the whole pixels (x0 .. x1, y0 .. y1 inclusive) within the open
  // bounds in colour, and counts them in what cairo is told of. The writes
  // are gathered and made a row at a time (WriteRuns): a grid's lines down
  // the picture, written one after another, would each visit a row per
  // pixel of its length.
  void WritePixels(long long x0, long long y0, long long x1, long long y1, std::uint32_t pixel);
  // Makes the gathered writes; every other access to the open pixels comes
  // after it.
  void WriteRuns();
  // Hands pixels written behind cairo's back to it.
  void ReturnPixels();
  // Strokes the gathered lines, or writes them into the picture's pixels,
  // which then stay open.
  void FlushPending();
  // Strokes the gathered lines, and hands written pixels back to cairo.
  void FlushLines();
  void Target(_cairo_surface* surface, double scaleX, double scaleY);
  // A layout of utf8 in font, reset to one line, left-aligned. It stays the
  // backend's: the caller does not free it nor keep it past the next call.
  // A label measured and then drawn, or drawn again, is laid out once.
  _PangoLayout* Layout(std::string_view utf8, const LOGFONT& font);
  // The description of font, kept by the backend (a few fonts serve a whole
  // drawing); the caller does not free it.
  const _PangoFontDescription* Description(const LOGFONT& font);
  _PangoFontDescription* Describe(const LOGFONT& font);
  double EmSize(const LOGFONT& font);
  // Where a line of text in font stands: the ascent above and the descent
  // below its baseline (device pixels); lines follow one cell apart.
  struct TextCell {
    double ascent = 0;
    double descent = 0;
    double Height() const { return ascent + descent; }
  };
  TextCell Cell(const LOGFONT& font);
  TextCell CellOf(const _PangoFontDescription* description);
  // Lets go of the drawing target; finish: completes a PDF. Answers the
  // target's status.
  int DropTarget(bool finish = false);
  void ApplyClip();
  // A solid arc of a small ellipse on a picture drawn unscaled: cairo's
  // stroke of it is kept as a coverage mask, made once for its shape (the
  // centre's place within its pixel, the radii, angles and pen width) and
  // laid over the picture in the pen's colour wherever the shape is drawn
  // again. False, with nothing drawn, when the arc is not such an arc.
  bool MaskedArc(double cx, double cy, double rx, double ry, double a1, double a2, const DrawState& state);
  // A one-line text on a picture drawn unscaled, laid over it from kept
  // coverage masks: of its background cell and of its glyphs, made once by
  // the text engine for its font, text and colours and checked against the
  // engine's own drawing over varied pixels before they are used. False,
  // with nothing drawn, when the text has no such masks or they do not fit
  // within the picture and the clip.
  bool MaskedText(int x, int y, const std::string& text, const DrawState& state);
  struct TextMask;
  void MakeTextMask(TextMask& mask, const DrawState& state);
  bool StrokeWith(const DrawState& state);
  bool FillWith(const DrawState& state);
  void FinishPixels();
  int Fail(const char* what);
  static int WriteChunk(void* closure, const unsigned char* data, unsigned int length);

  Kind kind_;
  DeviceCaps caps_;
  _cairo_surface* surface_ = nullptr;
  _cairo* cr_ = nullptr;
  BitmapData* bitmap_ = nullptr;  // memory devices: the bitmap drawn into
  bool hasClip_ = false;
  RECT clip_{};
  std::unique_ptr<PdfSink> sink_;
  bool docOpen_ = false;
  bool pageOpen_ = false;
  bool sinkFailed_ = false;
  bool aborting_ = false;
  int pages_ = 0;
  double pageWidthPt_ = 0;
  double pageHeightPt_ = 0;
  _PangoContext* pango_ = nullptr;
  CString error_;
  // Fonts seen lately: the font, its code page, its description and, once
  // asked, its metrics and its cell.
  struct FontEntry {
    LOGFONT font;
    UINT codePage;
    _PangoFontDescription* description;
    bool hasMetrics;
    FontMetrics metrics;
    bool hasCell = false;
    TextCell cell;
  };
  FontEntry& Font(const LOGFONT& font);
  std::vector<FontEntry> fonts_;
  // Texts laid out lately, the latest last: a drawing shows the same labels
  // each time it is drawn again.
  struct LayoutEntry {
    LOGFONT font;
    UINT codePage;
    std::string text;
    _PangoLayout* layout;
  };
  std::vector<LayoutEntry> layouts_;
  struct ArcKey {
    double phaseX, phaseY, rx, ry, a1, a2;
    int width;
    int unused = 0;  // compared bytewise: no padding left undefined
  };
  struct ArcMask {
    ArcKey key;
    _cairo_surface* mask;
  };
  std::vector<ArcMask> arcMasks_;
  // Texts drawn lately through MaskedText, the latest last. Everything that
  // changes the pixels is the key: font and code page, text, text colour,
  // background mode and colour (the device's scale is one).
  struct TextMask {
    LOGFONT font;
    UINT codePage;
    std::string text;
    COLORREF textColor;
    bool opaque;
    COLORREF bkColor;
    bool usable = false;  // false: drawn by the text engine each time
    // The pixels the text can change, from its (x, y): left, top, size.
    int left = 0, top = 0, width = 0, height = 0;
    // What it leaves there: stretches of a row set whatever lay under them
    // (from values), and single pixels blended with what lay under them.
    struct Stretch {
      int row, column, count;
      std::size_t first;
    };
    std::vector<Stretch> stretches;
    std::vector<std::uint32_t> values;
    struct Blend {
      int row, column;
      std::uint8_t cell, ink;  // coverages
    };
    std::vector<Blend> blends;
    // Lays the text over pixels whose box corner is at `corner`.
    void Apply(std::uint32_t* corner, long long stride) const;
  };
  std::vector<TextMask> textMasks_;
  bool useTextMasks_ = true;
  std::vector<POINT> pending_;  // the gathered lines' points, in order
  std::vector<POINT> stroking_;  // the points being stroked
  LOGPEN pendingPen_{};
  bool unscaled_ = false;       // the target's units are its pixels
  // The picture's pixels while dashes are written into them: until the next
  // FlushLines, which every other operation calls first.
  struct Pixels {
    unsigned char* data = nullptr;
    long long stride = 0;
    long long left = 0, top = 0, right = 0, bottom = 0;  // the clip
    long long dirtyLeft = 0, dirtyTop = 0, dirtyRight = 0, dirtyBottom = 0;
  };
  Pixels pixels_;
  // Pixel writes gathered, in order: whole pixels x0 .. x1, y0 .. y1 within
  // the open bounds.
  struct Run {
    long long x0, y0, x1, y1;
    std::uint32_t pixel;
  };
  static constexpr std::size_t kMaxRuns = 64;
  std::vector<Run> runs_;
  DashRuns dashRuns_;
};

// A CDC over a cairo image, white, for PNG pictures and tests.
class ImageDC : public CDC {
 public:
  ImageDC(int width, int height, int dpi = 96);
  CairoBackend& Backend() { return *backend_; }
  // False (CLR_INVALID) when the image could not be made (a size below 1).
  bool SavePng(const std::string& path) { return backend_ && backend_->SavePng(path); }
  COLORREF GetPixel(int x, int y) { return backend_ ? backend_->GetPixel(x, y) : CLR_INVALID; }

 private:
  CairoBackend* backend_;
};

}  // namespace orv
