#include "GdiObjects.h"

#include <atomic>
#include <cstring>
#include <limits>
#include <new>

#include "DC.h"

namespace {

std::atomic<long> g_liveObjects{0};
std::atomic<long> g_refusedDeletes{0};

template <typename T>
T* Counted(T* object) {
  ++g_liveObjects;
  return object;
}

LOGFONT MakeFont(LONG height, LONG weight, BYTE charSet, const char* face) {
  LOGFONT font{};
  font.lfHeight = height;
  font.lfWeight = weight;
  font.lfCharSet = charSet;
  orv::MbsNCopy(font.lfFaceName, face, LF_FACESIZE - 1);
  return font;
}

// Stock objects live for the whole process and are never freed.
HGDIOBJ StockObject(int index) {
  static orv::BrushData white(LOGBRUSH{BS_SOLID, RGB(255, 255, 255), 0}, true);
  static orv::BrushData ltgray(LOGBRUSH{BS_SOLID, RGB(192, 192, 192), 0}, true);
  static orv::BrushData gray(LOGBRUSH{BS_SOLID, RGB(128, 128, 128), 0}, true);
  static orv::BrushData dkgray(LOGBRUSH{BS_SOLID, RGB(64, 64, 64), 0}, true);
  static orv::BrushData black(LOGBRUSH{BS_SOLID, RGB(0, 0, 0), 0}, true);
  static orv::BrushData hollow(LOGBRUSH{BS_NULL, 0, 0}, true);
  static orv::PenData whitePen(LOGPEN{PS_SOLID, {1, 0}, RGB(255, 255, 255)}, true);
  static orv::PenData blackPen(LOGPEN{PS_SOLID, {1, 0}, RGB(0, 0, 0)}, true);
  static orv::PenData nullPen(LOGPEN{PS_NULL, {1, 0}, 0}, true);
  // Stock fonts are sized for the screen, whatever the context.
  static orv::FontData systemFont(MakeFont(16, FW_BOLD, DEFAULT_CHARSET, "System"), true);
  static orv::FontData fixedFont(MakeFont(16, FW_NORMAL, DEFAULT_CHARSET, "Courier New"), true);
  static orv::FontData varFont(MakeFont(16, FW_NORMAL, DEFAULT_CHARSET, "MS Sans Serif"), true);
  static orv::FontData guiFont(MakeFont(-11, FW_NORMAL, DEFAULT_CHARSET, "MS Shell Dlg"), true);
  switch (index) {
    case WHITE_BRUSH: return &white;
    case LTGRAY_BRUSH: return &ltgray;
    case GRAY_BRUSH: return &gray;
    case DKGRAY_BRUSH: return &dkgray;
    case BLACK_BRUSH: return &black;
    case NULL_BRUSH: return &hollow;
    case WHITE_PEN: return &whitePen;
    case BLACK_PEN: return &blackPen;
    case NULL_PEN: return &nullPen;
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT: return &systemFont;
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT: return &fixedFont;
    case ANSI_VAR_FONT: return &varFont;
    case DEFAULT_GUI_FONT: return &guiFont;
    default: return nullptr;
  }
}

}  // namespace

namespace orv {

GdiObjectData::~GdiObjectData() {
  if (temporary_) temporary_->m_hObject = nullptr;
  if (owner_) owner_->m_hObject = nullptr;
}

void GdiObjectData::ReleaseSelection() {
  if (selections_ > 0) --selections_;
  FreeIfUnused();
}

bool GdiObjectData::Delete() {
  if (stock_) return true;
  if (deleted_) return false;
  deleted_ = true;
  if (selections_ > 0) {
    ++g_refusedDeletes;
    FreeIfUnused();
    return false;
  }
  FreeIfUnused();
  return true;
}

void GdiObjectData::FreeIfUnused() {
  if (!stock_ && deleted_ && selections_ == 0) {
    --g_liveObjects;
    delete this;
  }
}

CGdiObject* GdiObjectData::Wrapper() {
  if (owner_) return owner_;
  if (!temporary_) {
    switch (kind_) {
      case GdiKind::Pen: temporary_ = std::make_unique<CPen>(); break;
      case GdiKind::Brush: temporary_ = std::make_unique<CBrush>(); break;
      case GdiKind::Font: temporary_ = std::make_unique<CFont>(); break;
      case GdiKind::Region: temporary_ = std::make_unique<CRgn>(); break;
      case GdiKind::Bitmap: temporary_ = std::make_unique<CBitmap>(); break;
    }
    temporary_->m_hObject = this;
    temporary_->temporary_ = true;
  }
  return temporary_.get();
}

BitmapData::BitmapData(int width, int height, bool stock)
    : GdiObjectData(GdiKind::Bitmap, stock),
      width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), 0) {}

GdiCounters GetGdiCounters() { return GdiCounters{g_liveObjects.load(), g_refusedDeletes.load()}; }

LONG PointSizeToHeight(int tenthsOfPoint, int pixelsPerInchY) {
  const long long product = static_cast<long long>(tenthsOfPoint) * pixelsPerInchY;
  return static_cast<LONG>(-(product / 720));
}

}  // namespace orv

HPEN CreatePen(int style, int width, COLORREF color) {
  const LOGPEN pen{static_cast<UINT>(style), {width, 0}, color};
  return CreatePenIndirect(&pen);
}

HPEN CreatePenIndirect(const LOGPEN* pen) {
  if (!pen || pen->lopnStyle > static_cast<UINT>(PS_INSIDEFRAME)) return nullptr;
  return Counted(new orv::PenData(*pen));
}

HBRUSH CreateSolidBrush(COLORREF color) {
  const LOGBRUSH brush{BS_SOLID, color, 0};
  return CreateBrushIndirect(&brush);
}

HBRUSH CreateHatchBrush(int hatch, COLORREF color) {
  const LOGBRUSH brush{BS_HATCHED, color, hatch};
  return CreateBrushIndirect(&brush);
}

HBRUSH CreateBrushIndirect(const LOGBRUSH* brush) {
  if (!brush) return nullptr;
  if (brush->lbStyle != BS_SOLID && brush->lbStyle != BS_NULL && brush->lbStyle != BS_HATCHED)
    return nullptr;
  if (brush->lbStyle == BS_HATCHED && (brush->lbHatch < HS_HORIZONTAL || brush->lbHatch > HS_DIAGCROSS))
    return nullptr;
  return Counted(new orv::BrushData(*brush));
}

HFONT CreateFontIndirect(const LOGFONT* font) {
  if (!font) return nullptr;
  LOGFONT copy = *font;
  copy.lfFaceName[LF_FACESIZE - 1] = '\0';  // a face from outside may lack its terminator
  return Counted(new orv::FontData(copy));
}

HRGN CreateRectRgn(int left, int top, int right, int bottom) {
  CRect rect(left, top, right, bottom);
  rect.NormalizeRect();
  return Counted(new orv::RegionData(rect));
}

HBITMAP CreateBitmap(int width, int height) {
  // Bounded so the pixel count and the byte stride stay within int.
  constexpr long long kMaxPixels = 1LL << 28;
  if (width < 1 || height < 1 || static_cast<long long>(width) * height > kMaxPixels) return nullptr;
  try {
    return Counted(new orv::BitmapData(width, height));
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

BOOL DeleteObject(HGDIOBJ object) {
  if (!object) return FALSE;
  return object->Delete() ? TRUE : FALSE;
}

HGDIOBJ GetStockObject(int index) { return StockObject(index); }

int GetObject(HGDIOBJ object, int size, void* buffer) {
  if (!object) return 0;
  const void* source = nullptr;
  int needed = 0;
  BITMAP bitmap{};
  switch (object->Kind()) {
    case orv::GdiKind::Pen:
      source = &static_cast<orv::PenData*>(object)->pen;
      needed = sizeof(LOGPEN);
      break;
    case orv::GdiKind::Brush:
      source = &static_cast<orv::BrushData*>(object)->brush;
      needed = sizeof(LOGBRUSH);
      break;
    case orv::GdiKind::Font:
      source = &static_cast<orv::FontData*>(object)->font;
      needed = sizeof(LOGFONT);
      break;
    case orv::GdiKind::Bitmap: {
      auto* data = static_cast<orv::BitmapData*>(object);
      bitmap.bmWidth = data->Width();
      bitmap.bmHeight = data->Height();
      bitmap.bmWidthBytes = data->Width() * 4;
      bitmap.bmPlanes = 1;
      bitmap.bmBitsPixel = 32;
      source = &bitmap;
      needed = sizeof(BITMAP);
      break;
    }
    case orv::GdiKind::Region: return 0;
  }
  if (!buffer) return needed;
  const int copied = size < needed ? size : needed;
  if (copied <= 0) return 0;
  std::memcpy(buffer, source, static_cast<size_t>(copied));
  return copied;
}

CGdiObject::~CGdiObject() {
  if (!temporary_) DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ object) {
  if (!object || m_hObject || temporary_) return FALSE;
  if (object->IsStock()) {  // shared by any number of wrappers, never deleted
    m_hObject = object;
    return TRUE;
  }
  if (object->Owner()) return FALSE;  // one owning wrapper per object
  m_hObject = object;
  object->SetOwner(this);
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ object = m_hObject;
  if (object && !temporary_ && object->Owner() == this) object->SetOwner(nullptr);
  if (!temporary_) m_hObject = nullptr;
  return temporary_ ? nullptr : object;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject || temporary_) return FALSE;
  return ::DeleteObject(Detach());
}

BOOL CGdiObject::CreateStockObject(int index) { return Attach(GetStockObject(index)); }

UINT CGdiObject::GetObjectType() const {
  if (!m_hObject) return 0;
  switch (m_hObject->Kind()) {
    case orv::GdiKind::Pen: return OBJ_PEN;
    case orv::GdiKind::Brush: return OBJ_BRUSH;
    case orv::GdiKind::Font: return OBJ_FONT;
    case orv::GdiKind::Region: return OBJ_REGION;
    case orv::GdiKind::Bitmap: return OBJ_BITMAP;
  }
  return 0;
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ object) { return object ? object->Wrapper() : nullptr; }

BOOL CPen::CreatePen(int style, int width, COLORREF color) { return Attach(::CreatePen(style, width, color)); }

BOOL CPen::CreatePenIndirect(const LOGPEN* pen) { return Attach(::CreatePenIndirect(pen)); }

BOOL CBrush::CreateSolidBrush(COLORREF color) { return Attach(::CreateSolidBrush(color)); }

BOOL CBrush::CreateHatchBrush(int hatch, COLORREF color) {
  return Attach(::CreateHatchBrush(hatch, color));
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* brush) { return Attach(::CreateBrushIndirect(brush)); }

BOOL CFont::CreateFontIndirect(const LOGFONT* font) { return Attach(::CreateFontIndirect(font)); }

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight,
                       BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet,
                       BYTE outPrecision, BYTE clipPrecision, BYTE quality, BYTE pitchAndFamily,
                       LPCSTR faceName) {
  LOGFONT font{};
  font.lfHeight = height;
  font.lfWidth = width;
  font.lfEscapement = escapement;
  font.lfOrientation = orientation;
  font.lfWeight = weight;
  font.lfItalic = italic;
  font.lfUnderline = underline;
  font.lfStrikeOut = strikeOut;
  font.lfCharSet = charSet;
  font.lfOutPrecision = outPrecision;
  font.lfClipPrecision = clipPrecision;
  font.lfQuality = quality;
  font.lfPitchAndFamily = pitchAndFamily;
  if (faceName) orv::MbsNCopy(font.lfFaceName, faceName, LF_FACESIZE - 1);
  return CreateFontIndirect(&font);
}

BOOL CFont::CreatePointFont(int tenthsOfPoint, LPCSTR faceName, CDC* dc) {
  LOGFONT font{};
  font.lfCharSet = DEFAULT_CHARSET;
  font.lfHeight = tenthsOfPoint;
  if (faceName) orv::MbsNCopy(font.lfFaceName, faceName, LF_FACESIZE - 1);
  return CreatePointFontIndirect(&font, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* font, CDC* dc) {
  if (!font) return FALSE;
  LOGFONT copy = *font;
  const int dpi = dc && dc->m_hAttribDC ? dc->GetDeviceCaps(LOGPIXELSY) : orv::GetScreenDpi();
  copy.lfHeight = orv::PointSizeToHeight(copy.lfHeight, dpi);
  return CreateFontIndirect(&copy);
}

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
  return Attach(::CreateRectRgn(left, top, right, bottom));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect) {
  if (!rect) return FALSE;
  return CreateRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

void CRgn::SetRectRgn(int left, int top, int right, int bottom) {
  if (!m_hObject) return;
  CRect rect(left, top, right, bottom);
  rect.NormalizeRect();
  static_cast<orv::RegionData*>(m_hObject)->rect = rect;
}

int CRgn::GetRgnBox(LPRECT rect) const {
  if (!m_hObject || !rect) return RGN_ERROR;
  *rect = static_cast<orv::RegionData*>(m_hObject)->rect;
  return CRect(*rect).IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height) {
  return Attach(::CreateBitmap(width, height));
}
