#include "StdLabel.h"

#include "DC.h"
#include "ORVLIB10.h"

namespace {
constexpr UINT_PTR kFlashTimer = 1;
constexpr UINT kFlashMilliseconds = 500;
}  // namespace

CStdLabel::CStdLabel()
    : m_crText(::GetSysColor(COLOR_WINDOWTEXT)),
      m_hBrush(::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE))),
      m_hwndBrush(::CreateSolidBrush(::GetSysColor(COLOR_BTNFACE))) {
  ORVLIB10_MANAGE_STATE();
  ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(LOGFONT), &m_lf);
  m_font.CreateFontIndirect(&m_lf);
}

CStdLabel::~CStdLabel() {
  ORVLIB10_MANAGE_STATE();
  StopTimer();
  if (m_hWnd) DestroyWindow();
  ::DeleteObject(m_hBrush);
  ::DeleteObject(m_hwndBrush);
}

void CStdLabel::Redraw() { RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

void CStdLabel::StopTimer() {
  if (m_bTimer) KillTimer(kFlashTimer);
  m_bTimer = FALSE;
}

void CStdLabel::ReconstructFont() {
  ORVLIB10_MANAGE_STATE();
  m_font.DeleteObject();
  m_font.CreateFontIndirect(&m_lf);
}

CStdLabel& CStdLabel::SetText(const CString& text) {
  ORVLIB10_MANAGE_STATE();
  SetWindowText(text);
  return *this;
}

CStdLabel& CStdLabel::SetTextColor(COLORREF color) {
  ORVLIB10_MANAGE_STATE();
  m_crText = color;
  Redraw();
  return *this;
}

CStdLabel& CStdLabel::SetBkColor(COLORREF color) {
  ORVLIB10_MANAGE_STATE();
  ::DeleteObject(m_hBrush);
  m_hBrush = ::CreateSolidBrush(color);
  return *this;
}

CStdLabel& CStdLabel::SetFontBold(BOOL bold) {
  ORVLIB10_MANAGE_STATE();
  m_lf.lfWeight = bold ? FW_BOLD : FW_NORMAL;
  ReconstructFont();
  Redraw();
  return *this;
}

CStdLabel& CStdLabel::SetFontUnderline(BOOL underline) {
  ORVLIB10_MANAGE_STATE();
  m_lf.lfUnderline = underline ? 1 : 0;
  ReconstructFont();
  Redraw();
  return *this;
}

CStdLabel& CStdLabel::SetFontItalic(BOOL italic) {
  ORVLIB10_MANAGE_STATE();
  m_lf.lfItalic = italic ? 1 : 0;
  ReconstructFont();
  Redraw();
  return *this;
}

CStdLabel& CStdLabel::SetFontSize(int size) {
  ORVLIB10_MANAGE_STATE();
  m_lf.lfHeight = -size;
  ReconstructFont();
  Redraw();
  return *this;
}

CStdLabel& CStdLabel::SetFontName(const CString& name) {
  ORVLIB10_MANAGE_STATE();
  orv::MbsNCopy(m_lf.lfFaceName, name, LF_FACESIZE - 1);
  m_lf.lfFaceName[LF_FACESIZE - 1] = '\0';
  ReconstructFont();
  Redraw();
  return *this;
}

CStdLabel& CStdLabel::SetSunken(BOOL sunken) {
  ORVLIB10_MANAGE_STATE();
  ModifyStyleEx(sunken ? 0 : WS_EX_STATICEDGE, sunken ? WS_EX_STATICEDGE : 0, SWP_FRAMECHANGED);
  return *this;
}

CStdLabel& CStdLabel::SetBorder(BOOL border) {
  ORVLIB10_MANAGE_STATE();
  ModifyStyle(border ? 0 : WS_BORDER, border ? WS_BORDER : 0, SWP_FRAMECHANGED);
  return *this;
}

CStdLabel& CStdLabel::FlashText(BOOL on) {
  ORVLIB10_MANAGE_STATE();
  StopTimer();
  if (on) {
    GetWindowText(m_strText);
    m_bState = FALSE;
    m_bTimer = SetTimer(kFlashTimer, kFlashMilliseconds) != 0;
    m_Type = 1;
  }
  return *this;
}

CStdLabel& CStdLabel::FlashBackground(BOOL on) {
  ORVLIB10_MANAGE_STATE();
  StopTimer();
  if (on) {
    m_bState = FALSE;
    m_bTimer = SetTimer(kFlashTimer, kFlashMilliseconds) != 0;
    m_Type = 2;
  }
  return *this;
}

HBRUSH CStdLabel::CtlColor(CDC* dc, UINT ctlColor) {
  ORVLIB10_MANAGE_STATE();
  if (ctlColor == CTLCOLOR_STATIC) {
    dc->SelectObject(&m_font);
    dc->SetTextColor(m_crText);
    dc->SetBkMode(TRANSPARENT);
  }
  return (m_Type == 2 && !m_bState) ? m_hwndBrush : m_hBrush;
}

void CStdLabel::OnTimer(UINT_PTR id) {
  ORVLIB10_MANAGE_STATE();
  (void)id;
  const BOOL before = m_bState;
  m_bState = !m_bState;
  if (m_Type == 1) {
    SetWindowText(before ? m_strText.GetString() : "");
  } else if (m_Type == 2) {
    InvalidateRect(nullptr, FALSE);
    UpdateWindow();
  }
}
