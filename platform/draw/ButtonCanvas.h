// Toolbar button pictures drawn in code on a 16-unit grid that scales to the
// button's pixel size: the programs carry no bitmap resources.
#pragma once

#include <algorithm>
#include <cstdio>

#include "DC.h"
#include "GdiObjects.h"

namespace orv::draw {

struct ButtonCanvas {
  CDC& dc;
  int size;
  int At(int units) const { return units * size / 16; }
  void Box(int l, int t, int r, int b, COLORREF fill, COLORREF edge) {
    CPen pen(PS_SOLID, std::max(1, size / 16), edge);
    CBrush brush(fill);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    dc.Rectangle(At(l), At(t), At(r), At(b));
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
  }
  void Round(int l, int t, int r, int b, COLORREF fill, COLORREF edge) {
    CPen pen(PS_SOLID, std::max(1, size / 16), edge);
    CBrush brush(fill);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    dc.Ellipse(At(l), At(t), At(r), At(b));
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
  }
  void Line(int x1, int y1, int x2, int y2, COLORREF color, int width = 1) {
    CPen pen(PS_SOLID, std::max(1, width * size / 16), color);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(At(x1), At(y1));
    dc.LineTo(At(x2), At(y2));
    dc.SelectObject(old);
  }
  // The pictures every program's toolbar shares.
  void OpenFolder() {
    Box(1, 4, 15, 14, RGB(240, 200, 80), RGB(150, 110, 20));
    Box(1, 3, 7, 5, RGB(240, 200, 80), RGB(150, 110, 20));
  }
  void Printer() {
    Box(4, 1, 12, 7, RGB(255, 255, 254), RGB(80, 80, 80));
    Box(1, 6, 15, 12, RGB(150, 150, 150), RGB(60, 60, 60));
    Box(4, 10, 12, 15, RGB(255, 255, 254), RGB(80, 80, 80));
  }
  // A letter or two centred on the button.
  void Label(const char* text, COLORREF color, bool bold) {
    LOGFONT lf{};
    std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", "Liberation Serif");
    lf.lfHeight = -At(11);
    lf.lfWeight = bold ? 700 : 400;
    lf.lfItalic = bold ? 0 : 1;
    CFont font;
    font.CreateFontIndirect(&lf);
    CFont* old = dc.SelectObject(&font);
    dc.SetTextColor(color);
    dc.SetBkMode(TRANSPARENT);
    CRect box(0, 0, size, size);
    dc.DrawText(text, -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    dc.SelectObject(old);
  }
};

}  // namespace orv::draw
