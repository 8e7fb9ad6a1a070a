// Driving a modal dialog in a GUI test: the steps run once the dialog shows,
// while the test waits in the dialog's modal run.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <functional>
#include <string>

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

// The modal dialog with the caption (UTF-8) that is shown now, or null.
inline wxDialog* ShownDialog(const std::string& caption) {
  for (wxWindow* top : wxTopLevelWindows) {
    auto* dialog = dynamic_cast<wxDialog*>(top);
    if (dialog && dialog->IsShown() && dialog->IsModal() && dialog->GetTitle() == wxString::FromUTF8(caption))
      return dialog;
  }
  return nullptr;
}

// Runs steps once the modal dialog with the caption (UTF-8) shows. A
// dialog that does not come fails the test; one the steps left open is
// cancelled, so no test waits for ever.
inline void WhenDialogShows(const std::string& caption, std::function<void(CWnd&)> steps) {
  wxTheApp->CallAfter([caption, steps] {
    wxDialog* dialog = nullptr;
    if (!WaitFor([&] { return (dialog = ShownDialog(caption)) != nullptr; }, 5000)) {
      ADD_FAILURE() << "the dialog \"" << caption << "\" did not show";
      return;
    }
    Pump(20);
    steps(*CWnd::FromHandle(dialog));
    if (ShownDialog(caption) == dialog) {
      ADD_FAILURE() << "the dialog \"" << caption << "\" was left open";
      dialog->EndModal(wxID_CANCEL);
    }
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
