#include "ScrollView.h"

#include <algorithm>

#include <wx/window.h>

const SIZE CScrollView::sizeDefault = {0, 0};

BOOL CScrollView::Create(CWnd* parent, UINT id, CCreateContext* context, const RECT& rect, DWORD style) {
  if (!CView::Create(parent, id, context, rect, style | WS_HSCROLL | WS_VSCROLL)) return FALSE;
  // The window is asked for its object at each size: the object goes before
  // the window does.
  wxWindow* window = GetWx();
  window->Bind(wxEVT_SIZE, [window](wxSizeEvent& event) {
    if (auto* view = dynamic_cast<CScrollView*>(CWnd::FromHandlePermanent(window))) view->UpdateBars();
    event.Skip();
  });
  return TRUE;
}

void CScrollView::SetScrollSizes(int mapMode, SIZE total, const SIZE& page, const SIZE& line) {
  const CSize totalDev(std::max(0, static_cast<int>(total.cx)), std::max(0, static_cast<int>(total.cy)));
  CSize pageDev(page);
  CSize lineDev(line);
  if (pageDev.cx == 0) pageDev.cx = totalDev.cx / 10;
  if (pageDev.cy == 0) pageDev.cy = totalDev.cy / 10;
  if (lineDev.cx == 0) lineDev.cx = pageDev.cx / 10;
  if (lineDev.cy == 0) lineDev.cy = pageDev.cy / 10;
  // Views set their sizes at each drawing: the bars change only when they do.
  if (mapMode == m_nMapMode && totalDev == m_totalDev && pageDev == m_pageDev && lineDev == m_lineDev) return;
  m_nMapMode = mapMode;
  m_totalDev = totalDev;
  m_pageDev = pageDev;
  m_lineDev = lineDev;
  UpdateBars();
}

void CScrollView::UpdateBars() {
  if (!m_hWnd || m_nMapMode == 0) return;
  CRect client;
  GetClientRect(&client);
  const int total[2] = {static_cast<int>(m_totalDev.cx), static_cast<int>(m_totalDev.cy)};
  const int visible[2] = {static_cast<int>(client.Width()), static_cast<int>(client.Height())};
  for (int bar : {SB_HORZ, SB_VERT}) {
    SCROLLINFO info{sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE, 0, 0, 0, 0, 0};
    // The thumb is the part in view; the position stops where the end of
    // the content reaches the window's edge.
    info.nMax = static_cast<int>(std::max(0, total[bar] - 1));
    info.nPage = static_cast<UINT>(std::max(1, visible[bar]));
    SetScrollInfo(bar, &info, TRUE);
  }
}

CPoint CScrollView::GetScrollPosition() const { return CPoint(GetScrollPos(SB_HORZ), GetScrollPos(SB_VERT)); }

void CScrollView::ScrollToPosition(POINT position) {
  SetScrollPos(SB_HORZ, std::max(0, static_cast<int>(position.x)), TRUE);
  SetScrollPos(SB_VERT, std::max(0, static_cast<int>(position.y)), TRUE);
  // The view draws its whole client area at each paint.
  Invalidate(FALSE);
}

void CScrollView::OnPrepareDC(CDC* dc, CPrintInfo* info) {
  if (dc && !dc->IsPrinting()) {
    const CPoint position = GetScrollPosition();
    dc->SetViewportOrg(-position.x, -position.y);
  }
  CView::OnPrepareDC(dc, info);
}

void CScrollView::Scroll(int bar, UINT code, UINT pos) {
  const bool horizontal = bar == SB_HORZ;
  const int line = static_cast<int>(horizontal ? m_lineDev.cx : m_lineDev.cy);
  const int page = static_cast<int>(horizontal ? m_pageDev.cx : m_pageDev.cy);
  const int total = static_cast<int>(horizontal ? m_totalDev.cx : m_totalDev.cy);
  int at = GetScrollPos(bar);
  switch (code) {
    case SB_LINEUP: at -= line; break;
    case SB_LINEDOWN: at += line; break;
    case SB_PAGEUP: at -= page; break;
    case SB_PAGEDOWN: at += page; break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: at = static_cast<int>(pos); break;
    case SB_TOP: at = 0; break;
    case SB_BOTTOM: at = total; break;
    default: return;
  }
  CPoint position = GetScrollPosition();
  (horizontal ? position.x : position.y) = std::clamp(at, 0, std::max(total, 0));
  ScrollToPosition(position);
}

void CScrollView::OnHScroll(UINT code, UINT pos, CWnd*) { Scroll(SB_HORZ, code, pos); }
void CScrollView::OnVScroll(UINT code, UINT pos, CWnd*) { Scroll(SB_VERT, code, pos); }
