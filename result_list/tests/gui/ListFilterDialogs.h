// A user in the result list's dialogs: its controls clicked and read, and
// a dialog the open one starts.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>

#include <functional>
#include <string>

#include "Controls.h"
#include "DialogUser.h"
#include "GuiTest.h"
#include "ModalDialogTest.h"
#include "Wnd.h"

namespace orv::test {

// Runs script on the next modal dialog other than the one open now (a
// browser or message the open dialog starts).
inline void WhenNextModalShows(wxWindow* open, std::function<void(wxDialog*)> script) {
  wxTheApp->CallAfter([open, script] {
    wxDialog* shown = nullptr;
    WaitFor([&] {
      for (wxWindow* window : wxTopLevelWindows) {
        auto* dialog = dynamic_cast<wxDialog*>(window);
        if (dialog && dialog != open && dialog->IsModal() && dialog->IsShown()) shown = dialog;
      }
      return shown != nullptr;
    }, 5000);
    if (!shown) {
      ADD_FAILURE() << "no dialog showed";
      return;
    }
    Pump(50);
    script(shown);
  });
}

// A click with the mouse in the middle of a control.
inline void ClickOn(CWnd& dialog, int id) {
  wxWindow* control = dialog.GetDlgItem(id)->GetWx();
  const wxSize size = control->GetSize();
  ClickAt(control, size.x / 2, size.y / 2);
  Pump(30);
}
inline bool Checked(CWnd& dialog, int id) { return dynamic_cast<CButton*>(dialog.GetDlgItem(id))->GetCheck() != 0; }
inline CComboBox& Combo(CWnd& dialog, int id) { return *dynamic_cast<CComboBox*>(dialog.GetDlgItem(id)); }
inline CListBox& ListBoxOf(CWnd& dialog, int id) { return *dynamic_cast<CListBox*>(dialog.GetDlgItem(id)); }
inline std::vector<std::string> ComboTexts(CWnd& dialog, int id) {
  std::vector<std::string> texts;
  CComboBox& combo = Combo(dialog, id);
  for (int k = 0; k < combo.GetCount(); ++k) {
    CString text;
    combo.GetLBText(k, text);
    texts.push_back(text.str());
  }
  return texts;
}
inline std::vector<std::string> ListBoxTexts(CWnd& dialog, int id) {
  std::vector<std::string> texts;
  CListBox& box = ListBoxOf(dialog, id);
  for (int k = 0; k < box.GetCount(); ++k) {
    CString text;
    box.GetText(k, text);
    texts.push_back(text.str());
  }
  return texts;
}
// The dialog in front, drawn, and the screen saved as name.png.
inline void ScreenshotOf(CWnd& dialog, const std::string& name) {
  dialog.GetWx()->Raise();
  dialog.GetWx()->Update();
  Pump(300);
  SaveScreenshot(ScreenshotPath(name));
}

}  // namespace orv::test
