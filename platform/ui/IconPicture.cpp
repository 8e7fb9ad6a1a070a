#include "IconPicture.h"

#include <algorithm>

#include "FrameResources.h"
#include "Wnd.h"
#include "WxDC.h"

namespace orv {
namespace {

class IconStatic : public CWnd {
 public:
  explicit IconStatic(UINT icon) : m_icon(icon) {}

 protected:
  void OnPaint() override {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    PictureDrawer draw;
    if (FindIcon(m_icon, draw) && draw) draw(dc, std::min(client.Width(), client.Height()));
  }
  void PostNcDestroy() override { delete this; }

 private:
  UINT m_icon;
};

}  // namespace

bool ShowIconIn(CWnd* control, UINT iconId) {
  if (!control || !control->m_hWnd) return false;
  auto* picture = new IconStatic(iconId);
  if (picture->Attach(control->m_hWnd)) return true;
  delete picture;
  return false;
}

}  // namespace orv
