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

namespace orv::shell {

// The area filled with one colour, its edge included.
void FillArea(CDC& dc, const CRect& area, COLORREF color);

// A sample page of A4 proportions in the middle of a box, drawn white with
// a grey edge; places on it are given in thousandths of its width and
// height.
class PageSketch {
 public:
  PageSketch(CDC& dc, const CRect& box);
  int X(int permille) const { return m_left + m_width * permille / 1000; }
  int Y(int permille) const { return m_top + m_height * permille / 1000; }

 private:
  int m_left;
  int m_top;
  int m_width;
  int m_height;
};

}  // namespace orv::shell
