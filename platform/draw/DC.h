// CDC: the device context the graph engine, the print-job model and the views
// draw on, after the framework's class. The context keeps the drawing state
// and hands finished primitives to a backend (DrawBackend.h): a recording
// backend for tests, cairo for PNG, PDF and printers, a screen backend in the
// GUI layer.
//
// Coordinates are logical units of the MM_TEXT mapping: device pixels moved by
// the window and viewport origins. Texts are code-page bytes (CString).
//
// A context is a handle (HDC) that CDC objects wrap: a CDC deletes the
// context it holds when destroyed; Detach() hands it back without deleting.
#pragma once

#include <memory>
#include <vector>

#include "DrawBackend.h"
#include "GdiObjects.h"
#include "Geometry.h"
#include "OrvString.h"
#include "OrvTypes.h"

namespace orv {
class DeviceContext;
struct DevMode;
}  // namespace orv

typedef orv::DeviceContext* HDC;
typedef orv::DevMode DEVMODE;

constexpr int MM_TEXT = 1;

// Region selection modes of SelectClipRgn (only RGN_COPY is kept).
constexpr int RGN_COPY = 5;

// ExtTextOut options.
constexpr UINT ETO_OPAQUE = 0x0002;
constexpr UINT ETO_CLIPPED = 0x0004;

struct DOCINFO {
  int cbSize;
  LPCSTR lpszDocName;
  LPCSTR lpszOutput;  // a file to print to; null: the printer's own choice
  LPCSTR lpszDatatype;
  DWORD fwType;
};
typedef DOCINFO* LPDOCINFO;

struct TEXTMETRIC {
  LONG tmHeight;
  LONG tmAscent;
  LONG tmDescent;
  LONG tmInternalLeading;
  LONG tmExternalLeading;
  LONG tmAveCharWidth;
  LONG tmMaxCharWidth;
  LONG tmWeight;
};

class CDC {
 public:
  CDC() = default;
  virtual ~CDC();
  CDC(const CDC&) = delete;
  CDC& operator=(const CDC&) = delete;

  HDC m_hDC = nullptr;       // the context drawn on
  HDC m_hAttribDC = nullptr;  // the context queried; the same one here

  // Handles
  operator HDC() const { return m_hDC; }  // NOLINT
  HDC GetSafeHdc() const { return m_hDC; }
  // FALSE when this object already holds a context or hdc is null.
  BOOL Attach(HDC hdc);
  HDC Detach();
  BOOL DeleteDC();
  // A memory context with the resolution of dc (the screen's without one);
  // it draws into the bitmap selected into it.
  BOOL CreateCompatibleDC(CDC* dc);
  // A printer context for the printer named device (Printer.h); output: the
  // file the PDF-file printer writes (null: from the settings).
  BOOL CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODE* settings);

  // Objects. Each answers the object it replaced (null without a context).
  CPen* SelectObject(CPen* pen);
  CBrush* SelectObject(CBrush* brush);
  CFont* SelectObject(CFont* font);
  CBitmap* SelectObject(CBitmap* bitmap);
  // As SelectClipRgn.
  int SelectObject(CRgn* region);
  CGdiObject* SelectStockObject(int index);
  CPen* GetCurrentPen() const;
  CBrush* GetCurrentBrush() const;
  CFont* GetCurrentFont() const;
  CBitmap* GetCurrentBitmap() const;

  // A copy of the region (device coordinates) becomes the clip; null removes
  // clipping. Answers SIMPLEREGION, NULLREGION (clipping off) or RGN_ERROR.
  int SelectClipRgn(CRgn* region);
  int SelectClipRgn(CRgn* region, int mode);
  // The clip rectangle in logical units (the whole device without a clip).
  int GetClipBox(LPRECT rect) const;

  // Saves the whole state (objects, colours, modes, origins, clip, current
  // position); answers the saved state's number (>0), 0 on failure.
  int SaveDC();
  // A positive number restores that state (dropping later ones); -1 the most
  // recent one.
  BOOL RestoreDC(int savedDC);

  // Colours and modes; each answers the previous value.
  COLORREF SetTextColor(COLORREF color);
  COLORREF GetTextColor() const;
  COLORREF SetBkColor(COLORREF color);
  COLORREF GetBkColor() const;
  int SetBkMode(int mode);
  int GetBkMode() const;
  int SetROP2(int mode);
  int GetROP2() const;

  // Coordinates (MM_TEXT only: another mapping mode is refused with 0).
  int SetMapMode(int mode);
  int GetMapMode() const;
  CPoint SetWindowOrg(int x, int y);
  CPoint SetWindowOrg(POINT point) { return SetWindowOrg(point.x, point.y); }
  CPoint GetWindowOrg() const;
  CPoint SetViewportOrg(int x, int y);
  CPoint SetViewportOrg(POINT point) { return SetViewportOrg(point.x, point.y); }
  CPoint GetViewportOrg() const;
  void LPtoDP(LPPOINT points, int count = 1) const;
  void LPtoDP(LPRECT rect) const;
  void DPtoLP(LPPOINT points, int count = 1) const;
  void DPtoLP(LPRECT rect) const;

  // Lines and shapes, in logical units.
  CPoint MoveTo(int x, int y);
  CPoint MoveTo(POINT point) { return MoveTo(point.x, point.y); }
  BOOL LineTo(int x, int y);
  BOOL LineTo(POINT point) { return LineTo(point.x, point.y); }
  // Lines from the current position through each point in turn, leaving the
  // position at the last: exactly count LineTo calls (and traced as such),
  // made in one call.
  BOOL PolylineTo(const POINT* points, int count);
  CPoint GetCurrentPosition() const;
  BOOL Polyline(const POINT* points, int count);
  BOOL Rectangle(int left, int top, int right, int bottom);
  BOOL Rectangle(LPCRECT rect);
  BOOL Ellipse(int left, int top, int right, int bottom);
  BOOL Ellipse(LPCRECT rect);
  // The arc of the ellipse in (x1, y1, x2, y2), counter-clockwise from the
  // ray through (x3, y3) to the ray through (x4, y4); equal points draw the
  // whole ellipse.
  BOOL Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  BOOL Arc(LPCRECT rect, POINT start, POINT end);
  void FillSolidRect(LPCRECT rect, COLORREF color);
  void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
  void FillRect(LPCRECT rect, CBrush* brush);
  void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
  void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
  void InvertRect(LPCRECT rect);
  // SRCCOPY only: copies the pixels of source (a memory or image context).
  BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop);

  // Texts in the selected font and text colour. count -1: up to the NUL.
  BOOL TextOut(int x, int y, LPCSTR text, int count);
  BOOL TextOut(int x, int y, const CString& text);
  // ETO_OPAQUE fills rect with the background colour first; ETO_CLIPPED
  // keeps the text inside rect. Character widths are not supported (null).
  BOOL ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCSTR text, UINT count,
                  const int* widths = nullptr);
  // Answers the height of the text; 0 on failure. Without DT_NOPREFIX an
  // ampersand marks a mnemonic and is not drawn ("&&" draws one).
  int DrawText(LPCSTR text, int count, LPRECT rect, UINT format);
  int DrawText(const CString& text, LPRECT rect, UINT format);
  CSize GetTextExtent(LPCSTR text, int count) const;
  CSize GetTextExtent(const CString& text) const;
  BOOL GetTextMetrics(TEXTMETRIC* metrics) const;

  // Device
  int GetDeviceCaps(int index) const;
  // TRUE for printer contexts.
  BOOL IsPrinting() const;

  // Documents of printer contexts; negative answers are failures.
  int StartDoc(LPDOCINFO docInfo);
  int StartDoc(LPCSTR docName);
  int StartPage();
  int EndPage();
  int EndDoc();
  int AbortDoc();
};

// Handle functions, for code that keeps raw handles.
BOOL DeleteDC(HDC hdc);
HDC CreateCompatibleDC(HDC hdc);
int GetDeviceCaps(HDC hdc, int index);
HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object);
// A bitmap for a memory context made compatible with hdc (black).
HBITMAP CreateCompatibleBitmap(HDC hdc, int width, int height);

namespace orv {

// A new context over a backend; the caller owns it (DeleteDC, or a CDC that
// attaches it). Null for a null backend.
HDC CreateDeviceContext(std::unique_ptr<DrawBackend> backend);
// The backend of a context, for tests and the backends' owners.
DrawBackend* GetBackend(HDC hdc);
// Why the last document call on a printer context failed.
CString GetLastDocumentError(HDC hdc);

// The largest coordinate, either sign, that a context draws at: cairo holds
// coordinates as 24.8 fixed-point numbers. Sums of coordinates are taken in
// 64 bits and held to this range, so that no coordinate from outside (a
// damaged job file) can overflow on its way to a backend.
constexpr int kMaxDeviceCoordinate = (1 << 23) - 1;
constexpr int ClampDeviceCoordinate(long long value) {
  return value > kMaxDeviceCoordinate    ? kMaxDeviceCoordinate
         : value < -kMaxDeviceCoordinate ? -kMaxDeviceCoordinate
                                         : static_cast<int>(value);
}

// Resolution of the screen, used by contexts made without a reference and
// by CFont::CreatePointFont without a context. 96 until the GUI layer sets it.
int GetScreenDpi();
void SetScreenDpi(int dpi);

}  // namespace orv
