#include "ColorDialog.h"

#include <mutex>
#include <utility>

#include <wx/colordlg.h>
#include <wx/colourdata.h>

#include "MessageBox.h"
#include "Wnd.h"
#include "WxDC.h"

namespace {

std::mutex& HandlerMutex() {
  static std::mutex mutex;
  return mutex;
}

orv::ColorDialogHandler& Handler() {
  static orv::ColorDialogHandler handler;
  return handler;
}

}  // namespace

namespace orv {

ColorDialogHandler SetColorDialogHandler(ColorDialogHandler handler) {
  std::lock_guard<std::mutex> lock(HandlerMutex());
  return std::exchange(Handler(), std::move(handler));
}

}  // namespace orv

CColorDialog::CColorDialog(COLORREF color, DWORD flags, CWnd* parent)
    : m_color((flags & CC_RGBINIT) ? color : 0), m_dwFlags(flags), m_pParentWnd(parent) {}

INT_PTR CColorDialog::DoModal() {
  orv::ColorDialogHandler handler;
  {
    std::lock_guard<std::mutex> lock(HandlerMutex());
    handler = Handler();
  }
  if (handler) return handler(*this) == IDOK ? IDOK : IDCANCEL;

  CWnd* owner = CWnd::GetSafeOwner(m_pParentWnd);
  wxColourData data;
  data.SetChooseFull((m_dwFlags & CC_FULLOPEN) != 0);
  data.SetColour(orv::WxColour(m_color));
  wxColourDialog dialog(owner ? owner->GetWx() : nullptr, &data);
  if (dialog.ShowModal() != wxID_OK) return IDCANCEL;
  m_color = orv::ColorRefFromWx(dialog.GetColourData().GetColour());
  return IDOK;
}
