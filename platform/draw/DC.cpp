#include "DC.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>

#include "CairoBackend.h"
#include "CodePage.h"
#include "FileNameText.h"
#include "Printer.h"

namespace orv {

// Holds one selection of a drawing object: the object cannot be freed while
// a context or one of its saved states holds it.
class Selection {
 public:
  Selection() = default;
  explicit Selection(GdiObjectData* object) : object_(object) {
    if (object_) object_->AddSelection();
  }
  Selection(const Selection& other) : Selection(other.object_) {}
  Selection& operator=(const Selection& other) {
    if (this != &other) Reset(other.object_);
    return *this;
  }
  ~Selection() { Reset(nullptr); }
  void Reset(GdiObjectData* object) {
    if (object) object->AddSelection();
    GdiObjectData* old = std::exchange(object_, object);
    if (old) old->ReleaseSelection();
  }
  GdiObjectData* Get() const { return object_; }

 private:
  GdiObjectData* object_ = nullptr;
};

class DeviceContext {
 public:
  struct State {
    Selection pen;
    Selection brush;
    Selection font;
    Selection bitmap;  // memory contexts only
    COLORREF textColor = RGB(0, 0, 0);
    COLORREF bkColor = RGB(255, 255, 255);
    int bkMode = OPAQUE;
    int rop2 = R2_COPYPEN;
    CPoint windowOrg;
    CPoint viewportOrg;
    CPoint position;
    bool hasClip = false;
    CRect clip;  // device coordinates
  };

  DeviceContext(std::unique_ptr<DrawBackend> b, bool isMemory)
      : backend(std::move(b)), memory(isMemory) {
    state.pen.Reset(GetStockObject(BLACK_PEN));
    state.brush.Reset(GetStockObject(WHITE_BRUSH));
    state.font.Reset(GetStockObject(SYSTEM_FONT));
    if (memory) {
      state.bitmap.Reset(DefaultBitmap());
      backend->SelectBitmap(DefaultBitmap());
    }
  }
  ~DeviceContext() {
    // The backend may still draw into the selected bitmap: it goes first.
    backend.reset();
  }

  static BitmapData* DefaultBitmap() {
    static BitmapData bitmap(1, 1, true);
    return &bitmap;
  }

  // Nothing is built unless the backend records the calls.
  void Trace(const char* name, std::initializer_list<long long> args, std::string_view text = {}) {
    if (!backend->Traces()) return;
    DcCall call;
    call.name = name;
    call.args.assign(args);
    call.text = std::string(text);
    backend->Trace(call);
  }

  CPoint ToDevice(int x, int y) const {
    using orv::ClampDeviceCoordinate;
    return CPoint(ClampDeviceCoordinate(static_cast<long long>(x) - state.windowOrg.x + state.viewportOrg.x),
                  ClampDeviceCoordinate(static_cast<long long>(y) - state.windowOrg.y + state.viewportOrg.y));
  }
  CRect ToDevice(const RECT& r) const {
    const CPoint a = ToDevice(r.left, r.top);
    const CPoint b = ToDevice(r.right, r.bottom);
    return CRect(a.x, a.y, b.x, b.y);
  }
  // A rectangle in device coordinates with its corners in order.
  CRect ToDeviceBox(const RECT& r) const {
    CRect box = ToDevice(r);
    box.NormalizeRect();
    return box;
  }
  CPoint ToLogical(int x, int y) const {
    return CPoint(orv::ClampToInt(static_cast<long long>(x) + state.windowOrg.x - state.viewportOrg.x),
                  orv::ClampToInt(static_cast<long long>(y) + state.windowOrg.y - state.viewportOrg.y));
  }

  DrawState Resolve() const {
    DrawState s;
    s.pen = static_cast<PenData*>(state.pen.Get())->pen;
    s.brush = static_cast<BrushData*>(state.brush.Get())->brush;
    s.font = static_cast<FontData*>(state.font.Get())->font;
    s.textColor = state.textColor;
    s.bkColor = state.bkColor;
    s.bkMode = state.bkMode;
    s.rop2 = state.rop2;
    return s;
  }

  void ApplyClip() { backend->SetClip(state.hasClip ? &state.clip : nullptr); }

  // Puts next into slot and answers the wrapper of the object it replaced,
  // null when that object is freed by being let go.
  static CGdiObject* Replace(Selection& slot, GdiObjectData* next) {
    GdiObjectData* previous = slot.Get();
    CGdiObject* wrapper = nullptr;
    if (previous && !(previous->IsDeleted() && previous->SelectionCount() == 1))
      wrapper = previous->Wrapper();
    slot.Reset(next);
    return wrapper;
  }

  std::unique_ptr<DrawBackend> backend;
  State state;
  std::vector<State> saved;
  bool memory;
};

namespace {

std::atomic<int> g_screenDpi{96};

std::string Utf8(const char* text, int count) {
  if (!text) return std::string();
  const size_t length = count < 0 ? std::strlen(text) : static_cast<size_t>(count);
  return ToUtf8(std::string_view(text, length));
}

// Mnemonic marks of DrawText: "&x" draws x, "&&" draws one ampersand.
std::string StripPrefixes(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (IsLeadByte(c) && i + 1 < text.size()) {
      out += text[i];
      out += text[++i];
      continue;
    }
    if (c == '&') {
      if (i + 1 < text.size() && text[i + 1] == '&') ++i;
      else continue;
    }
    out += text[i];
  }
  return out;
}

int DocumentCall(HDC hdc, const char* name, int (DrawBackend::*call)()) {
  if (!hdc) return SP_ERROR;
  hdc->Trace(name, {});
  return (hdc->backend.get()->*call)();
}

bool Usable(const GdiObjectData* object, GdiKind kind) {
  return object && object->Kind() == kind && !object->IsDeleted();
}

}  // namespace

HDC CreateDeviceContext(std::unique_ptr<DrawBackend> backend) {
  if (!backend) return nullptr;
  return new DeviceContext(std::move(backend), false);
}

DrawBackend* GetBackend(HDC hdc) { return hdc ? hdc->backend.get() : nullptr; }

CString GetLastDocumentError(HDC hdc) { return hdc ? hdc->backend->LastError() : CString(); }

int GetScreenDpi() { return g_screenDpi.load(); }

void SetScreenDpi(int dpi) {
  if (dpi > 0) g_screenDpi.store(dpi);
}

}  // namespace orv

using orv::DeviceContext;

BOOL DeleteDC(HDC hdc) {
  if (!hdc) return FALSE;
  delete hdc;
  return TRUE;
}

HDC CreateCompatibleDC(HDC hdc) {
  const int dpi = hdc ? hdc->backend->Caps().logPixelsY : orv::GetScreenDpi();
  auto backend = orv::CairoBackend::CreateMemory(dpi);
  if (!backend) return nullptr;
  return new DeviceContext(std::move(backend), true);
}

int GetDeviceCaps(HDC hdc, int index) {
  if (!hdc) return 0;
  const orv::DeviceCaps caps = hdc->backend->Caps();
  switch (index) {
    case HORZSIZE: return caps.logPixelsX > 0 ? caps.horzRes * 254 / (caps.logPixelsX * 10) : 0;
    case VERTSIZE: return caps.logPixelsY > 0 ? caps.vertRes * 254 / (caps.logPixelsY * 10) : 0;
    case HORZRES: return caps.horzRes;
    case VERTRES: return caps.vertRes;
    case BITSPIXEL: return caps.bitsPixel;
    case PLANES: return caps.planes;
    case TECHNOLOGY: return caps.technology;
    case LOGPIXELSX: return caps.logPixelsX;
    case LOGPIXELSY: return caps.logPixelsY;
    case PHYSICALWIDTH: return caps.isPrinter ? caps.physicalWidth : 0;
    case PHYSICALHEIGHT: return caps.isPrinter ? caps.physicalHeight : 0;
    case PHYSICALOFFSETX: return caps.isPrinter ? caps.physicalOffsetX : 0;
    case PHYSICALOFFSETY: return caps.isPrinter ? caps.physicalOffsetY : 0;
    default: return 0;
  }
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object) {
  if (!hdc || !object || object->IsDeleted()) return nullptr;
  CDC dc;
  dc.Attach(hdc);
  CGdiObject* previous = nullptr;
  switch (object->Kind()) {
    case orv::GdiKind::Pen: previous = dc.SelectObject(CPen::FromHandle(static_cast<HPEN>(object))); break;
    case orv::GdiKind::Brush:
      previous = dc.SelectObject(CBrush::FromHandle(static_cast<HBRUSH>(object)));
      break;
    case orv::GdiKind::Font: previous = dc.SelectObject(CFont::FromHandle(static_cast<HFONT>(object))); break;
    case orv::GdiKind::Bitmap:
      previous = dc.SelectObject(CBitmap::FromHandle(static_cast<HBITMAP>(object)));
      break;
    case orv::GdiKind::Region: dc.SelectClipRgn(CRgn::FromHandle(static_cast<HRGN>(object))); break;
  }
  dc.Detach();
  return previous ? previous->m_hObject : nullptr;
}

HBITMAP CreateCompatibleBitmap(HDC, int width, int height) { return CreateBitmap(width, height); }

CDC::~CDC() {
  if (m_hDC) ::DeleteDC(Detach());
}

BOOL CDC::Attach(HDC hdc) {
  if (!hdc || m_hDC) return FALSE;
  m_hDC = hdc;
  m_hAttribDC = hdc;
  return TRUE;
}

HDC CDC::Detach() {
  HDC hdc = m_hDC;
  m_hDC = nullptr;
  m_hAttribDC = nullptr;
  return hdc;
}

BOOL CDC::DeleteDC() {
  if (!m_hDC) return FALSE;
  return ::DeleteDC(Detach());
}

BOOL CDC::CreateCompatibleDC(CDC* dc) {
  if (m_hDC) return FALSE;
  return Attach(::CreateCompatibleDC(dc ? dc->m_hDC : nullptr));
}

BOOL CDC::CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODE* settings) {
  if (m_hDC) return FALSE;
  return Attach(::CreateDC(driver, device, output, settings));
}

CPen* CDC::SelectObject(CPen* pen) {
  if (!m_hDC || !pen || !orv::Usable(pen->m_hObject, orv::GdiKind::Pen)) return nullptr;
  const LOGPEN& p = static_cast<HPEN>(pen->m_hObject)->pen;
  m_hDC->Trace("SelectPen", {p.lopnStyle, p.lopnWidth.x, p.lopnColor});
  return static_cast<CPen*>(DeviceContext::Replace(m_hDC->state.pen, pen->m_hObject));
}

CBrush* CDC::SelectObject(CBrush* brush) {
  if (!m_hDC || !brush || !orv::Usable(brush->m_hObject, orv::GdiKind::Brush)) return nullptr;
  const LOGBRUSH& b = static_cast<HBRUSH>(brush->m_hObject)->brush;
  m_hDC->Trace("SelectBrush", {b.lbStyle, b.lbColor, b.lbHatch});
  return static_cast<CBrush*>(DeviceContext::Replace(m_hDC->state.brush, brush->m_hObject));
}

CFont* CDC::SelectObject(CFont* font) {
  if (!m_hDC || !font || !orv::Usable(font->m_hObject, orv::GdiKind::Font)) return nullptr;
  const LOGFONT& f = static_cast<HFONT>(font->m_hObject)->font;
  m_hDC->Trace("SelectFont", {f.lfHeight, f.lfWeight, f.lfItalic, f.lfCharSet}, f.lfFaceName);
  return static_cast<CFont*>(DeviceContext::Replace(m_hDC->state.font, font->m_hObject));
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
  if (!m_hDC || !m_hDC->memory || !bitmap || !orv::Usable(bitmap->m_hObject, orv::GdiKind::Bitmap))
    return nullptr;
  auto* data = static_cast<HBITMAP>(bitmap->m_hObject);
  m_hDC->Trace("SelectBitmap", {data->Width(), data->Height()});
  if (!m_hDC->backend->SelectBitmap(data)) return nullptr;
  m_hDC->ApplyClip();
  return static_cast<CBitmap*>(DeviceContext::Replace(m_hDC->state.bitmap, data));
}

int CDC::SelectObject(CRgn* region) { return SelectClipRgn(region); }

CGdiObject* CDC::SelectStockObject(int index) {
  HGDIOBJ object = GetStockObject(index);
  if (!m_hDC || !object) return nullptr;
  switch (object->Kind()) {
    case orv::GdiKind::Pen: return SelectObject(CPen::FromHandle(static_cast<HPEN>(object)));
    case orv::GdiKind::Brush: return SelectObject(CBrush::FromHandle(static_cast<HBRUSH>(object)));
    case orv::GdiKind::Font: return SelectObject(CFont::FromHandle(static_cast<HFONT>(object)));
    default: return nullptr;
  }
}

CPen* CDC::GetCurrentPen() const {
  return m_hDC ? static_cast<CPen*>(CGdiObject::FromHandle(m_hDC->state.pen.Get())) : nullptr;
}

CBrush* CDC::GetCurrentBrush() const {
  return m_hDC ? static_cast<CBrush*>(CGdiObject::FromHandle(m_hDC->state.brush.Get())) : nullptr;
}

CFont* CDC::GetCurrentFont() const {
  return m_hDC ? static_cast<CFont*>(CGdiObject::FromHandle(m_hDC->state.font.Get())) : nullptr;
}

CBitmap* CDC::GetCurrentBitmap() const {
  return m_hDC ? static_cast<CBitmap*>(CGdiObject::FromHandle(m_hDC->state.bitmap.Get())) : nullptr;
}

int CDC::SelectClipRgn(CRgn* region) { return SelectClipRgn(region, RGN_COPY); }

int CDC::SelectClipRgn(CRgn* region, int mode) {
  if (!m_hDC || mode != RGN_COPY) return RGN_ERROR;
  auto& state = m_hDC->state;
  if (!region) {
    m_hDC->Trace("SelectClipRgn", {});
    state.hasClip = false;
    m_hDC->ApplyClip();
    return NULLREGION;
  }
  if (!orv::Usable(region->m_hObject, orv::GdiKind::Region)) return RGN_ERROR;
  const RECT& r = static_cast<HRGN>(region->m_hObject)->rect;
  m_hDC->Trace("SelectClipRgn", {r.left, r.top, r.right, r.bottom});
  state.hasClip = true;
  state.clip = r;
  m_hDC->ApplyClip();
  return state.clip.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

int CDC::GetClipBox(LPRECT rect) const {
  if (!m_hDC || !rect) return RGN_ERROR;
  const auto& state = m_hDC->state;
  CRect device = state.clip;
  if (!state.hasClip) {
    const orv::DeviceCaps caps = m_hDC->backend->Caps();
    device.SetRect(0, 0, caps.horzRes, caps.vertRes);
  }
  const CPoint a = m_hDC->ToLogical(device.left, device.top);
  const CPoint b = m_hDC->ToLogical(device.right, device.bottom);
  *rect = CRect(a.x, a.y, b.x, b.y);
  return device.IsRectEmpty() ? NULLREGION : SIMPLEREGION;
}

int CDC::SaveDC() {
  if (!m_hDC) return 0;
  m_hDC->Trace("SaveDC", {});
  m_hDC->saved.push_back(m_hDC->state);
  return static_cast<int>(m_hDC->saved.size());
}

BOOL CDC::RestoreDC(int savedDC) {
  if (!m_hDC) return FALSE;
  auto& saved = m_hDC->saved;
  const int count = static_cast<int>(saved.size());
  const int index = savedDC < 0 ? count + savedDC : savedDC - 1;
  if (savedDC == 0 || index < 0 || index >= count) return FALSE;
  m_hDC->Trace("RestoreDC", {savedDC});
  DeviceContext::State restored = saved[static_cast<size_t>(index)];
  if (m_hDC->memory && restored.bitmap.Get() != m_hDC->state.bitmap.Get())
    m_hDC->backend->SelectBitmap(static_cast<orv::BitmapData*>(restored.bitmap.Get()));
  m_hDC->state = restored;
  saved.resize(static_cast<size_t>(index));
  m_hDC->ApplyClip();
  return TRUE;
}

COLORREF CDC::SetTextColor(COLORREF color) {
  if (!m_hDC) return CLR_INVALID;
  m_hDC->Trace("SetTextColor", {color});
  return std::exchange(m_hDC->state.textColor, color);
}

COLORREF CDC::GetTextColor() const { return m_hDC ? m_hDC->state.textColor : CLR_INVALID; }

COLORREF CDC::SetBkColor(COLORREF color) {
  if (!m_hDC) return CLR_INVALID;
  m_hDC->Trace("SetBkColor", {color});
  return std::exchange(m_hDC->state.bkColor, color);
}

COLORREF CDC::GetBkColor() const { return m_hDC ? m_hDC->state.bkColor : CLR_INVALID; }

int CDC::SetBkMode(int mode) {
  if (!m_hDC || (mode != TRANSPARENT && mode != OPAQUE)) return 0;
  m_hDC->Trace("SetBkMode", {mode});
  return std::exchange(m_hDC->state.bkMode, mode);
}

int CDC::GetBkMode() const { return m_hDC ? m_hDC->state.bkMode : 0; }

int CDC::SetROP2(int mode) {
  if (!m_hDC || mode < R2_BLACK || mode > R2_WHITE) return 0;
  m_hDC->Trace("SetROP2", {mode});
  return std::exchange(m_hDC->state.rop2, mode);
}

int CDC::GetROP2() const { return m_hDC ? m_hDC->state.rop2 : 0; }

int CDC::SetMapMode(int mode) {
  if (!m_hDC || mode != MM_TEXT) return 0;
  return MM_TEXT;
}

int CDC::GetMapMode() const { return m_hDC ? MM_TEXT : 0; }

CPoint CDC::SetWindowOrg(int x, int y) {
  if (!m_hDC) return CPoint();
  m_hDC->Trace("SetWindowOrg", {x, y});
  return std::exchange(m_hDC->state.windowOrg, CPoint(x, y));
}

CPoint CDC::GetWindowOrg() const { return m_hDC ? m_hDC->state.windowOrg : CPoint(); }

CPoint CDC::SetViewportOrg(int x, int y) {
  if (!m_hDC) return CPoint();
  m_hDC->Trace("SetViewportOrg", {x, y});
  return std::exchange(m_hDC->state.viewportOrg, CPoint(x, y));
}

CPoint CDC::GetViewportOrg() const { return m_hDC ? m_hDC->state.viewportOrg : CPoint(); }

void CDC::LPtoDP(LPPOINT points, int count) const {
  if (!m_hDC || !points) return;
  for (int i = 0; i < count; ++i) points[i] = m_hDC->ToDevice(points[i].x, points[i].y);
}

void CDC::LPtoDP(LPRECT rect) const {
  if (m_hDC && rect) *rect = m_hDC->ToDevice(*rect);
}

void CDC::DPtoLP(LPPOINT points, int count) const {
  if (!m_hDC || !points) return;
  for (int i = 0; i < count; ++i) points[i] = m_hDC->ToLogical(points[i].x, points[i].y);
}

void CDC::DPtoLP(LPRECT rect) const {
  if (!m_hDC || !rect) return;
  const CPoint a = m_hDC->ToLogical(rect->left, rect->top);
  const CPoint b = m_hDC->ToLogical(rect->right, rect->bottom);
  *rect = CRect(a.x, a.y, b.x, b.y);
}

CPoint CDC::MoveTo(int x, int y) {
  if (!m_hDC) return CPoint();
  m_hDC->Trace("MoveTo", {x, y});
  return std::exchange(m_hDC->state.position, CPoint(x, y));
}

BOOL CDC::LineTo(int x, int y) {
  if (!m_hDC) return FALSE;
  m_hDC->Trace("LineTo", {x, y});
  const POINT line[2] = {m_hDC->ToDevice(m_hDC->state.position.x, m_hDC->state.position.y),
                         m_hDC->ToDevice(x, y)};
  const LOGPEN& pen = static_cast<orv::PenData*>(m_hDC->state.pen.Get())->pen;
  if (!m_hDC->backend->ContinueLines(line, 2, pen, m_hDC->state.rop2))
    m_hDC->backend->Polyline(line, 2, m_hDC->Resolve());
  m_hDC->state.position = CPoint(x, y);
  return TRUE;
}

BOOL CDC::PolylineTo(const POINT* points, int count) {
  if (!m_hDC || !points || count < 0) return FALSE;
  DeviceContext& context = *m_hDC;
  orv::DrawBackend& backend = *context.backend;
  // Nothing a line does changes the state, so the pen, the mix and the
  // tracing are read once, and each line starts where the last one ended.
  const LOGPEN& pen = static_cast<orv::PenData*>(context.state.pen.Get())->pen;
  const int rop2 = context.state.rop2;
  POINT device[257];
  device[0] = context.ToDevice(context.state.position.x, context.state.position.y);
  // A tracing backend sees each LineTo before it is drawn.
  const bool traces = backend.Traces();
  for (int done = 0; done < count;) {
    const int batch = traces ? 1 : std::min(count - done, 256);
    for (int i = 0; i < batch; ++i) {
      const POINT& point = points[done + i];
      if (traces) context.Trace("LineTo", {point.x, point.y});
      device[i + 1] = context.ToDevice(point.x, point.y);
    }
    // The lines the backend does not simply continue go one by one, as
    // LineTo sends them; the rest are offered again after each.
    for (int first = 0; first < batch && !backend.ContinueLines(device + first, batch - first + 1, pen, rop2);
         ++first)
      backend.Polyline(device + first, 2, context.Resolve());
    done += batch;
    context.state.position = CPoint(points[done - 1].x, points[done - 1].y);
    device[0] = device[batch];
  }
  return TRUE;
}

CPoint CDC::GetCurrentPosition() const { return m_hDC ? m_hDC->state.position : CPoint(); }

BOOL CDC::Polyline(const POINT* points, int count) {
  if (!m_hDC || !points || count < 2) return FALSE;
  m_hDC->Trace("Polyline", {count, points[0].x, points[0].y, points[count - 1].x, points[count - 1].y});
  std::vector<POINT> device(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) device[static_cast<size_t>(i)] = m_hDC->ToDevice(points[i].x, points[i].y);
  m_hDC->backend->Polyline(device.data(), count, m_hDC->Resolve());
  return TRUE;
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom) {
  if (!m_hDC) return FALSE;
  m_hDC->Trace("Rectangle", {left, top, right, bottom});
  m_hDC->backend->Rectangle(m_hDC->ToDeviceBox(CRect(left, top, right, bottom)), m_hDC->Resolve());
  return TRUE;
}

BOOL CDC::Rectangle(LPCRECT rect) {
  return rect ? Rectangle(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom) {
  if (!m_hDC) return FALSE;
  m_hDC->Trace("Ellipse", {left, top, right, bottom});
  m_hDC->backend->Ellipse(m_hDC->ToDeviceBox(CRect(left, top, right, bottom)), m_hDC->Resolve());
  return TRUE;
}

BOOL CDC::Ellipse(LPCRECT rect) {
  return rect ? Ellipse(rect->left, rect->top, rect->right, rect->bottom) : FALSE;
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (!m_hDC) return FALSE;
  m_hDC->Trace("Arc", {x1, y1, x2, y2, x3, y3, x4, y4});
  m_hDC->backend->Arc(m_hDC->ToDeviceBox(CRect(x1, y1, x2, y2)), m_hDC->ToDevice(x3, y3), m_hDC->ToDevice(x4, y4),
                      m_hDC->Resolve());
  return TRUE;
}

BOOL CDC::Arc(LPCRECT rect, POINT start, POINT end) {
  if (!rect) return FALSE;
  return Arc(rect->left, rect->top, rect->right, rect->bottom, start.x, start.y, end.x, end.y);
}

// The framework's FillSolidRect leaves the background colour set to the fill.
void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
  if (!m_hDC || !rect) return;
  m_hDC->Trace("FillSolidRect", {rect->left, rect->top, rect->right, rect->bottom, color});
  m_hDC->state.bkColor = color;
  m_hDC->backend->FillSolidRect(m_hDC->ToDeviceBox(*rect), color);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color) {
  const CRect rect(x, y, x + cx, y + cy);
  FillSolidRect(&rect, color);
}

void CDC::FillRect(LPCRECT rect, CBrush* brush) {
  if (!m_hDC || !rect || !brush || !orv::Usable(brush->m_hObject, orv::GdiKind::Brush)) return;
  m_hDC->Trace("FillRect", {rect->left, rect->top, rect->right, rect->bottom});
  orv::DrawState state = m_hDC->Resolve();
  state.pen.lopnStyle = PS_NULL;
  state.brush = static_cast<HBRUSH>(brush->m_hObject)->brush;
  m_hDC->backend->Rectangle(m_hDC->ToDeviceBox(*rect), state);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight) {
  if (rect) Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight) {
  if (!m_hDC) return;
  m_hDC->Trace("Draw3dRect", {x, y, cx, cy, topLeft, bottomRight});
  const CRect edges[4] = {CRect(x, y, x + cx - 1, y + 1), CRect(x, y, x + 1, y + cy - 1),
                          CRect(x + cx - 1, y, x + cx, y + cy), CRect(x, y + cy - 1, x + cx, y + cy)};
  for (int i = 0; i < 4; ++i) m_hDC->backend->FillSolidRect(m_hDC->ToDeviceBox(edges[i]), i < 2 ? topLeft : bottomRight);
  m_hDC->state.bkColor = bottomRight;
}

void CDC::InvertRect(LPCRECT rect) {
  if (!m_hDC || !rect) return;
  m_hDC->Trace("InvertRect", {rect->left, rect->top, rect->right, rect->bottom});
  m_hDC->backend->InvertRect(m_hDC->ToDeviceBox(*rect));
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop) {
  if (!m_hDC) return FALSE;
  m_hDC->Trace("BitBlt", {x, y, width, height, xSrc, ySrc, rop});
  if (!source || !source->m_hDC || rop != SRCCOPY || width <= 0 || height <= 0) return FALSE;
  orv::ImageView view;
  if (!source->m_hDC->backend->ReadPixels(view)) return FALSE;
  const CPoint origin = source->m_hDC->ToDevice(xSrc, ySrc);
  const CPoint at = m_hDC->ToDevice(x, y);
  m_hDC->backend->DrawImage(CRect(at.x, at.y, at.x + width, at.y + height), view, origin);
  return TRUE;
}

BOOL CDC::TextOut(int x, int y, LPCSTR text, int count) {
  if (!m_hDC || !text) return FALSE;
  const size_t length = count < 0 ? std::strlen(text) : static_cast<size_t>(count);
  m_hDC->Trace("TextOut", {x, y}, std::string_view(text, static_cast<size_t>(length)));
  const CPoint at = m_hDC->ToDevice(x, y);
  m_hDC->backend->TextOut(at.x, at.y, orv::Utf8(text, static_cast<int>(length)), m_hDC->Resolve());
  return TRUE;
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCSTR text, UINT count, const int*) {
  if (!m_hDC) return FALSE;
  const CRect box = rect ? CRect(*rect) : CRect();
  m_hDC->Trace("ExtTextOut", {x, y, options, box.left, box.top, box.right, box.bottom},
               text ? std::string(text, count) : std::string());
  const CRect device = m_hDC->ToDeviceBox(box);
  if ((options & ETO_OPAQUE) && rect) m_hDC->backend->FillSolidRect(device, m_hDC->state.bkColor);
  if (!text || count == 0) return TRUE;
  const bool clipped = (options & ETO_CLIPPED) && rect;
  if (clipped) {
    CRect clip = device;
    if (m_hDC->state.hasClip) clip.IntersectRect(clip, m_hDC->state.clip);
    m_hDC->backend->SetClip(&clip);
  }
  const CPoint at = m_hDC->ToDevice(x, y);
  m_hDC->backend->TextOut(at.x, at.y, orv::Utf8(text, static_cast<int>(count)), m_hDC->Resolve());
  if (clipped) m_hDC->ApplyClip();
  return TRUE;
}

BOOL CDC::TextOut(int x, int y, const CString& text) { return TextOut(x, y, text.GetString(), text.GetLength()); }

int CDC::DrawText(LPCSTR text, int count, LPRECT rect, UINT format) {
  if (!m_hDC || !text || !rect) return 0;
  std::string bytes(text, count < 0 ? std::strlen(text) : static_cast<size_t>(count));
  m_hDC->Trace("DrawText", {rect->left, rect->top, rect->right, rect->bottom, format}, bytes);
  if (!(format & DT_NOPREFIX)) bytes = orv::StripPrefixes(bytes);
  RECT device = m_hDC->ToDevice(*rect);
  const std::string utf8 = (format & orv::kDrawTextFileName) ? orv::FileNameToUtf8(bytes) : orv::ToUtf8(bytes);
  const int height = m_hDC->backend->DrawText(utf8, device, format & ~orv::kDrawTextFileName, m_hDC->Resolve());
  if (format & DT_CALCRECT) {
    const CPoint a = m_hDC->ToLogical(device.left, device.top);
    const CPoint b = m_hDC->ToLogical(device.right, device.bottom);
    *rect = CRect(a.x, a.y, b.x, b.y);
  }
  return height;
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format) {
  return DrawText(text.GetString(), text.GetLength(), rect, format);
}

CSize CDC::GetTextExtent(LPCSTR text, int count) const {
  if (!m_hDC || !text) return CSize();
  const LOGFONT& font = static_cast<HFONT>(m_hDC->state.font.Get())->font;
  return CSize(m_hDC->backend->MeasureText(orv::Utf8(text, count), font));
}

CSize CDC::GetTextExtent(const CString& text) const { return GetTextExtent(text.GetString(), text.GetLength()); }

BOOL CDC::GetTextMetrics(TEXTMETRIC* metrics) const {
  if (!m_hDC || !metrics) return FALSE;
  const LOGFONT& font = static_cast<HFONT>(m_hDC->state.font.Get())->font;
  const orv::FontMetrics m = m_hDC->backend->Metrics(font);
  *metrics = TEXTMETRIC{m.height,          m.ascent,         m.descent,      m.internalLeading,
                        m.externalLeading, m.aveCharWidth,   m.maxCharWidth, font.lfWeight ? font.lfWeight : FW_NORMAL};
  return TRUE;
}

int CDC::GetDeviceCaps(int index) const { return ::GetDeviceCaps(m_hAttribDC, index); }

BOOL CDC::IsPrinting() const { return m_hDC && m_hDC->backend->Caps().isPrinter ? TRUE : FALSE; }

int CDC::StartDoc(LPDOCINFO docInfo) {
  if (!m_hDC || !docInfo) return SP_ERROR;
  const char* name = docInfo->lpszDocName ? docInfo->lpszDocName : "";
  m_hDC->Trace("StartDoc", {}, name);
  return m_hDC->backend->StartDoc(name, docInfo->lpszOutput);
}

int CDC::StartDoc(LPCSTR docName) {
  DOCINFO info{sizeof(DOCINFO), docName, nullptr, nullptr, 0};
  return StartDoc(&info);
}

int CDC::StartPage() { return orv::DocumentCall(m_hDC, "StartPage", &orv::DrawBackend::StartPage); }

int CDC::EndPage() { return orv::DocumentCall(m_hDC, "EndPage", &orv::DrawBackend::EndPage); }

int CDC::EndDoc() { return orv::DocumentCall(m_hDC, "EndDoc", &orv::DrawBackend::EndDoc); }

int CDC::AbortDoc() { return orv::DocumentCall(m_hDC, "AbortDoc", &orv::DrawBackend::AbortDoc); }
