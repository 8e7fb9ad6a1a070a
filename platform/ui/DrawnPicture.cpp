#include "DrawnPicture.h"

#include <algorithm>
#include <utility>

#include "FrameResources.h"
#include "Wnd.h"
#include "WxDC.h"

namespace orv {
namespace {

class DrawnStatic : public CWnd {
 public:
  explicit DrawnStatic(PictureDraw draw) : m_draw(std::move(draw)) {}
  void SetDraw(PictureDraw draw) {
    m_draw = std::move(draw);
    Invalidate(FALSE);
  }

 protected:
  void OnPaint() override {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    if (m_draw) m_draw(dc, client);
  }
  void PostNcDestroy() override { delete this; }

 private:
  PictureDraw m_draw;
};

}  // namespace

bool ShowPictureIn(CWnd* control, PictureDraw draw) {
  if (!control || !control->m_hWnd) return false;
  if (auto* shown = dynamic_cast<DrawnStatic*>(control)) {
    shown->SetDraw(std::move(draw));
    return true;
  }
  auto* picture = new DrawnStatic(std::move(draw));
  if (picture->Attach(control->m_hWnd)) return true;
  delete picture;
  return false;
}

bool ShowIconIn(CWnd* control, UINT iconId) {
  return ShowPictureIn(control, [iconId](CDC& dc, const CRect& client) {
    PictureDrawer draw;
    if (FindIcon(iconId, draw) && draw) draw(dc, std::min(client.Width(), client.Height()));
  });
}

}  // namespace orv
