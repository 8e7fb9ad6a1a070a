// A frame control of a dialog that the dialog paints (a graph area): the
// dialog hands it the drawing, which runs on every paint of the control.
#pragma once

#include <functional>

#include "WxDC.h"
#include "Wnd.h"

namespace orv::overlay {

class PaintedArea : public CWnd {
 public:
  // dc and the control's client rectangle.
  std::function<void(CDC& dc, const CRect& client)> paint;

 protected:
  void OnPaint() override {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    if (paint) paint(dc, client);
  }
};

}  // namespace orv::overlay
