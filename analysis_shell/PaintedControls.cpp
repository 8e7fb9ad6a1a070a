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
