// Driving a modal dialog in a GUI test: the steps run once the dialog shows,
// while the test waits in the dialog's modal run.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <functional>

#include "GuiTest.h"
#include "Wnd.h"

namespace orv::test {

inline void WhenModalDialogShows(std::function<void(CWnd&)> steps) {
  wxTheApp->CallAfter([steps] {
    wxWindow* window = nullptr;
    WaitFor([&] {
      window = wxWindow::FindFocus() ? wxGetTopLevelParent(wxWindow::FindFocus()) : nullptr;
      return window && window->IsShown() && dynamic_cast<wxDialog*>(window);
    });
    ASSERT_NE(window, nullptr);
    steps(*CWnd::FromHandle(window));
  });
}

// The text of a control of the dialog, and the dialog's caption.
inline CString ControlText(CWnd& dialog, int id) {
  CString text;
  dialog.GetDlgItem(id)->GetWindowText(text);
  return text;
}
inline CString Caption(CWnd& dialog) {
  CString text;
  dialog.GetWindowText(text);
  return text;
}
// Puts text into a control, as typing it would leave it.
inline void SetControlText(CWnd& dialog, int id, const char* text) { dialog.GetDlgItem(id)->SetWindowText(text); }
// A button's click as the dialog receives it (IDOK, IDCANCEL or any button).
inline void PressButton(CWnd& dialog, int id) { dialog.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

// Clicks the middle of a control of the dialog with the mouse.
inline void ClickControl(CWnd& dialog, int id) {
  wxWindow* control = dialog.GetDlgItem(id)->GetWx();
  const wxSize size = control->GetClientSize();
  ClickAt(control, size.x / 2, size.y / 2);
}

}  // namespace orv::test
