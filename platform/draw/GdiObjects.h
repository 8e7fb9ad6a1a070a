// Drawing objects: pens, brushes, fonts, rectangular regions and bitmaps, as
// handles (HPEN, HBRUSH ...) and as the framework's wrapper classes (CPen,
// CBrush ...), with the constants the suite's drawing code uses.
//
// An object lives until it is deleted and no device context has it selected
// any more (a saved state counts as selected). Deleting a selected object is
// refused, as the system refuses it, but the object is then freed as soon as
// the last context lets go of it, so it neither dangles nor leaks.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Geometry.h"
#include "OrvString.h"
#include "OrvTypes.h"

class CDC;
class CGdiObject;

// Pen styles. A pen wider than one pixel draws PS_DASH to PS_DASHDOTDOT solid.
constexpr int PS_SOLID = 0;
constexpr int PS_DASH = 1;
constexpr int PS_DOT = 2;
constexpr int PS_DASHDOT = 3;
constexpr int PS_DASHDOTDOT = 4;
constexpr int PS_NULL = 5;
constexpr int PS_INSIDEFRAME = 6;

// Brush styles and hatches.
constexpr UINT BS_SOLID = 0;
constexpr UINT BS_NULL = 1;
constexpr UINT BS_HOLLOW = BS_NULL;
constexpr UINT BS_HATCHED = 2;
constexpr int HS_HORIZONTAL = 0;
constexpr int HS_VERTICAL = 1;
constexpr int HS_FDIAGONAL = 2;
constexpr int HS_BDIAGONAL = 3;
constexpr int HS_CROSS = 4;
constexpr int HS_DIAGCROSS = 5;

// Font constants.
constexpr int LF_FACESIZE = 32;
constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;
constexpr BYTE ANSI_CHARSET = 0;
constexpr BYTE DEFAULT_CHARSET = 1;
constexpr BYTE SHIFTJIS_CHARSET = 128;
constexpr BYTE DEFAULT_QUALITY = 0;
constexpr BYTE PROOF_QUALITY = 2;

// Stock objects (GetStockObject, CDC::SelectStockObject).
constexpr int WHITE_BRUSH = 0;
constexpr int LTGRAY_BRUSH = 1;
constexpr int GRAY_BRUSH = 2;
constexpr int DKGRAY_BRUSH = 3;
constexpr int BLACK_BRUSH = 4;
constexpr int NULL_BRUSH = 5;
constexpr int HOLLOW_BRUSH = NULL_BRUSH;
constexpr int WHITE_PEN = 6;
constexpr int BLACK_PEN = 7;
constexpr int NULL_PEN = 8;
constexpr int ANSI_FIXED_FONT = 11;
constexpr int ANSI_VAR_FONT = 12;
constexpr int SYSTEM_FONT = 13;
constexpr int DEVICE_DEFAULT_FONT = 14;
constexpr int SYSTEM_FIXED_FONT = 16;
constexpr int DEFAULT_GUI_FONT = 17;

// Object types (CGdiObject::GetObjectType).
constexpr UINT OBJ_PEN = 1;
constexpr UINT OBJ_BRUSH = 2;
constexpr UINT OBJ_FONT = 6;
constexpr UINT OBJ_BITMAP = 7;
constexpr UINT OBJ_REGION = 8;

// Region results.
constexpr int RGN_ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;

// A font description. lfHeight < 0: character height in logical units;
// > 0: cell height (character height plus internal leading); 0: a default
// size. The face is code-page text, at most 31 bytes plus the terminator.
struct LOGFONTA {
  LONG lfHeight;
  LONG lfWidth;
  LONG lfEscapement;
  LONG lfOrientation;
  LONG lfWeight;
  BYTE lfItalic;
  BYTE lfUnderline;
  BYTE lfStrikeOut;
  BYTE lfCharSet;
  BYTE lfOutPrecision;
  BYTE lfClipPrecision;
  BYTE lfQuality;
  BYTE lfPitchAndFamily;
  char lfFaceName[LF_FACESIZE];
};
typedef LOGFONTA LOGFONT;

struct LOGPEN {
  UINT lopnStyle;
  POINT lopnWidth;  // x is the width; y is unused
  COLORREF lopnColor;
};

struct LOGBRUSH {
  UINT lbStyle;
  COLORREF lbColor;
  LONG lbHatch;
};

struct BITMAP {
  LONG bmType;
  LONG bmWidth;
  LONG bmHeight;
  LONG bmWidthBytes;
  WORD bmPlanes;
  WORD bmBitsPixel;
  void* bmBits;
};

namespace orv {

enum class GdiKind { Pen, Brush, Font, Region, Bitmap };

// The object behind a handle. Reference counts keep it alive while a device
// context (or a saved state of one) holds it; see the header comment.
class GdiObjectData {
 public:
  explicit GdiObjectData(GdiKind kind, bool stock = false) : kind_(kind), stock_(stock) {}
  virtual ~GdiObjectData();
  GdiObjectData(const GdiObjectData&) = delete;
  GdiObjectData& operator=(const GdiObjectData&) = delete;

  GdiKind Kind() const { return kind_; }
  bool IsStock() const { return stock_; }
  bool IsDeleted() const { return deleted_; }
  int SelectionCount() const { return selections_; }

  // Used by device contexts.
  void AddSelection() { ++selections_; }
  void ReleaseSelection();
  // Handle deletion: false (refused) while selected; see the header comment.
  bool Delete();

  // The wrapper object that answers FromHandle: the CGdiObject that owns the
  // handle, else a non-owning wrapper made on first use.
  CGdiObject* Wrapper();
  void SetOwner(CGdiObject* owner) { owner_ = owner; }
  CGdiObject* Owner() const { return owner_; }

 private:
  void FreeIfUnused();

  GdiKind kind_;
  bool stock_;
  bool deleted_ = false;
  int selections_ = 0;
  CGdiObject* owner_ = nullptr;
  std::unique_ptr<CGdiObject> temporary_;
};

class PenData final : public GdiObjectData {
 public:
  explicit PenData(const LOGPEN& pen, bool stock = false)
      : GdiObjectData(GdiKind::Pen, stock), pen(pen) {}
  LOGPEN pen;
};

class BrushData final : public GdiObjectData {
 public:
  explicit BrushData(const LOGBRUSH& brush, bool stock = false)
      : GdiObjectData(GdiKind::Brush, stock), brush(brush) {}
  LOGBRUSH brush;
};

class FontData final : public GdiObjectData {
 public:
  explicit FontData(const LOGFONT& font, bool stock = false)
      : GdiObjectData(GdiKind::Font, stock), font(font) {}
  LOGFONT font;
};

class RegionData final : public GdiObjectData {
 public:
  explicit RegionData(const RECT& rect) : GdiObjectData(GdiKind::Region), rect(rect) {}
  RECT rect;  // device coordinates; only rectangular regions exist
};

// A bitmap of 32-bit pixels 0x00RRGGBB (native byte order), rows top to
// bottom with no padding, the form a cairo RGB24 image surface draws into.
class BitmapData final : public GdiObjectData {
 public:
  BitmapData(int width, int height, bool stock = false);
  int Width() const { return width_; }
  int Height() const { return height_; }
  std::uint32_t* Pixels() { return pixels_.data(); }
  const std::uint32_t* Pixels() const { return pixels_.data(); }

 private:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
};

// Counts for leak and misuse checks in tests.
struct GdiCounters {
  long liveObjects;     // objects created and not yet freed (stock objects excluded)
  long refusedDeletes;  // deletions of objects that were still selected
};
GdiCounters GetGdiCounters();

// The font height of the point-size rule: -(tenths x pixelsPerInchY / 720),
// truncated toward zero.
LONG PointSizeToHeight(int tenthsOfPoint, int pixelsPerInchY);

}  // namespace orv

typedef orv::GdiObjectData* HGDIOBJ;
typedef orv::PenData* HPEN;
typedef orv::BrushData* HBRUSH;
typedef orv::FontData* HFONT;
typedef orv::RegionData* HRGN;
typedef orv::BitmapData* HBITMAP;

// Handle functions, for code that keeps raw handles.
HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateHatchBrush(int hatch, COLORREF color);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
HFONT CreateFontIndirect(const LOGFONT* font);
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HBITMAP CreateBitmap(int width, int height);
// TRUE when deleted; FALSE for a null handle or an object still selected.
// Stock objects are never deleted (TRUE).
BOOL DeleteObject(HGDIOBJ object);
HGDIOBJ GetStockObject(int index);
// Copies the object's description (LOGPEN, LOGBRUSH, LOGFONT, BITMAP) and
// answers the bytes copied; with a null buffer the size needed; 0 on error.
int GetObject(HGDIOBJ object, int size, void* buffer);

// The framework's wrappers. A wrapper owns the object it created or attached
// and deletes it when destroyed; wrappers are not copied.
class CGdiObject {
 public:
  CGdiObject() = default;
  virtual ~CGdiObject();
  CGdiObject(const CGdiObject&) = delete;
  CGdiObject& operator=(const CGdiObject&) = delete;

  HGDIOBJ m_hObject = nullptr;

  operator HGDIOBJ() const { return m_hObject; }  // NOLINT
  HGDIOBJ GetSafeHandle() const { return m_hObject; }
  BOOL Attach(HGDIOBJ object);
  HGDIOBJ Detach();
  BOOL DeleteObject();
  BOOL CreateStockObject(int index);
  UINT GetObjectType() const;
  int GetObject(int size, void* buffer) const { return ::GetObject(m_hObject, size, buffer); }

  // The wrapper of a handle (the owning wrapper if there is one); valid as
  // long as the object lives. Null for a null handle.
  static CGdiObject* FromHandle(HGDIOBJ object);

 private:
  friend class orv::GdiObjectData;
  bool temporary_ = false;  // non-owning wrapper made by FromHandle
};

class CPen : public CGdiObject {
 public:
  CPen() = default;
  CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }
  BOOL CreatePen(int style, int width, COLORREF color);
  BOOL CreatePenIndirect(const LOGPEN* pen);
  int GetLogPen(LOGPEN* pen) const { return GetObject(sizeof(LOGPEN), pen); }
  operator HPEN() const { return static_cast<HPEN>(m_hObject); }  // NOLINT
  static CPen* FromHandle(HPEN pen) { return static_cast<CPen*>(CGdiObject::FromHandle(pen)); }
};

class CBrush : public CGdiObject {
 public:
  CBrush() = default;
  explicit CBrush(COLORREF color) { CreateSolidBrush(color); }
  CBrush(int hatch, COLORREF color) { CreateHatchBrush(hatch, color); }
  BOOL CreateSolidBrush(COLORREF color);
  BOOL CreateHatchBrush(int hatch, COLORREF color);
  BOOL CreateBrushIndirect(const LOGBRUSH* brush);
  int GetLogBrush(LOGBRUSH* brush) const { return GetObject(sizeof(LOGBRUSH), brush); }
  operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }  // NOLINT
  static CBrush* FromHandle(HBRUSH brush) {
    return static_cast<CBrush*>(CGdiObject::FromHandle(brush));
  }
};

class CFont : public CGdiObject {
 public:
  // Never fails for a missing face or a zero height: the face falls back to
  // a default one when drawn, and height 0 gives a default size.
  BOOL CreateFontIndirect(const LOGFONT* font);
  BOOL CreateFont(int height, int width, int escapement, int orientation, int weight,
                  BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision,
                  BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily, LPCSTR faceName);
  // Size in tenths of a point, turned into a height for dc (the screen's
  // resolution without one) by the point-size rule.
  BOOL CreatePointFont(int tenthsOfPoint, LPCSTR faceName, CDC* dc = nullptr);
  // As CreatePointFont, lfHeight of font holding tenths of a point.
  BOOL CreatePointFontIndirect(const LOGFONT* font, CDC* dc = nullptr);
  int GetLogFont(LOGFONT* font) const { return GetObject(sizeof(LOGFONT), font); }
  operator HFONT() const { return static_cast<HFONT>(m_hObject); }  // NOLINT
  static CFont* FromHandle(HFONT font) { return static_cast<CFont*>(CGdiObject::FromHandle(font)); }
};

// A rectangular region in device coordinates.
class CRgn : public CGdiObject {
 public:
  BOOL CreateRectRgn(int left, int top, int right, int bottom);
  BOOL CreateRectRgnIndirect(LPCRECT rect);
  void SetRectRgn(int left, int top, int right, int bottom);
  int GetRgnBox(LPRECT rect) const;
  operator HRGN() const { return static_cast<HRGN>(m_hObject); }  // NOLINT
  static CRgn* FromHandle(HRGN region) { return static_cast<CRgn*>(CGdiObject::FromHandle(region)); }
};

class CBitmap : public CGdiObject {
 public:
  // A bitmap of the size for drawing through a memory context made
  // compatible with dc, black until drawn on. FALSE for a size below 1 or
  // too large to allocate.
  BOOL CreateCompatibleBitmap(CDC* dc, int width, int height);
  int GetBitmap(BITMAP* bitmap) const { return GetObject(sizeof(BITMAP), bitmap); }
  operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }  // NOLINT
  static CBitmap* FromHandle(HBITMAP bitmap) {
    return static_cast<CBitmap*>(CGdiObject::FromHandle(bitmap));
  }
};
