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

// Clicks the middle of a control of the dialog with the mouse.
inline void ClickControl(CWnd& dialog, int id) {
  wxWindow* control = dialog.GetDlgItem(id)->GetWx();
  const wxSize size = control->GetClientSize();
  ClickAt(control, size.x / 2, size.y / 2);
}

}  // namespace orv::test
