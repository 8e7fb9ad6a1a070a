#include "PaintedControls.h"

#include "WxDC.h"

HBRUSH CColorSwatch::CtlColor(CDC* dc, UINT ctlColor) {
  (void)dc;
  (void)ctlColor;
  m_brush.DeleteObject();
  m_brush.CreateSolidBrush(*m_color);
  return m_brush;
}

void CPaintedArea::OnPaint() {
  CPaintDC dc(this);
  if (!dc.GetSafeHdc()) return;
  CRect client;
  GetClientRect(&client);
  m_painter(dc, client);
}

namespace orv::shell {

void FillArea(CDC& dc, const CRect& area, COLORREF color) {
  CPen border(PS_SOLID, 1, color);
  CBrush fill(color);
  CPen* oldPen = dc.SelectObject(&border);
  CBrush* oldBrush = dc.SelectObject(&fill);
  dc.Rectangle(area.left, area.top, area.right, area.bottom);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

PageSketch::PageSketch(CDC& dc, const CRect& box)
    : m_left(0), m_top(box.top + 4), m_width(0), m_height(box.Height() - 8) {
  m_width = m_height * 210 / 297;
  m_left = box.left + (box.Width() - m_width) / 2;
  CPen edge(PS_SOLID, 1, RGB(96, 96, 96));
  CBrush paper(RGB(255, 255, 255));
  CPen* oldPen = dc.SelectObject(&edge);
  CBrush* oldBrush = dc.SelectObject(&paper);
  dc.Rectangle(m_left, m_top, m_left + m_width, m_top + m_height);
  dc.SelectObject(oldPen);
  dc.SelectObject(oldBrush);
}

}  // namespace orv::shell
