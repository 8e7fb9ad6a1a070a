// Controls a dialog paints itself: a colour swatch (a static control filled
// with a colour the dialog keeps) and an area whose painting the dialog
// does (a preview, a sample picture).
#pragma once

#include <functional>

#include "Controls.h"
#include "GdiObjects.h"
#include "Wnd.h"

class CColorSwatch : public CStatic {
 public:
  // color: where the dialog keeps the colour; read at every painting.
  explicit CColorSwatch(const COLORREF* color) : m_color(color) {}
  HBRUSH CtlColor(CDC* dc, UINT ctlColor) override;

 private:
  const COLORREF* m_color;
  CBrush m_brush;
};

class CPaintedArea : public CWnd {
 public:
  using Painter = std::function<void(CDC& dc, const CRect& client)>;
  explicit CPaintedArea(Painter painter) : m_painter(std::move(painter)) {}

 protected:
  void OnPaint() override;

 private:
  Painter m_painter;
};
