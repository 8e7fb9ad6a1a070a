#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "CommonUiTestSupport.h"
#include "GuiTest.h"
#include "LogonDialog.h"

using namespace commonuitest;

namespace {

using LogonDialogTest = CommonUiTest;

TEST_F(LogonDialogTest, TheLogonDialogAsksForNameAndHiddenPassword) {
  for (bool confirm : {true, false}) {
    SCOPED_TRACE(confirm);
    CString name("preset");
    CString password;
    bool hidden = false;
    wxTheApp->CallAfter([&] {
      wxWindow* dialog = nullptr;
      const bool focused = orv::test::WaitFor([&] {
        dialog = wxWindow::FindFocus() ? wxGetTopLevelParent(wxWindow::FindFocus()) : nullptr;
        return dialog && dialog->IsShown() && dynamic_cast<wxDialog*>(dialog);
      });
      if (!focused) {
        // The dialog never took the focus: close it, or the test would wait for ever.
        ADD_FAILURE() << "the logon dialog did not get the keyboard focus";
        for (wxWindow* top : wxTopLevelWindows)
          if (auto* modal = dynamic_cast<wxDialog*>(top); modal && modal->IsModal()) modal->EndModal(wxID_CANCEL);
        return;
      }
      CWnd* wnd = CWnd::FromHandle(dialog);
      auto* nameEdit = dynamic_cast<wxTextCtrl*>(wnd->GetDlgItem(orv::LogonDialog::kNameEdit)->GetWx());
      auto* passwordEdit = dynamic_cast<wxTextCtrl*>(wnd->GetDlgItem(orv::LogonDialog::kPasswordEdit)->GetWx());
      hidden = passwordEdit->HasFlag(wxTE_PASSWORD);
      orv::test::Focus(nameEdit);
      nameEdit->SelectAll();
      orv::test::TypeText("sato");
      orv::test::Focus(passwordEdit);
      orv::test::TypeText("alpha");
      orv::test::PressKey(confirm ? WXK_RETURN : WXK_ESCAPE);
    });
    const bool answered = orv::AskLogon(name, password);
    EXPECT_EQ(answered, confirm);
    EXPECT_TRUE(hidden);
    if (confirm) {
      EXPECT_EQ(name, "sato");
      EXPECT_EQ(password, "alpha");
    } else {
      EXPECT_EQ(name, "preset");
      EXPECT_EQ(password, "");
    }
  }
}

}  // namespace
