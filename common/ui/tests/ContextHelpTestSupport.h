// Sheets, pages and help dialogs under test: their templates, help requests
// recorded instead of shown, and a system folder of the test's own.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>
#include <wx/app.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "CommonUiTestSupport.h"
#include "DataExchange.h"
#include "GuiTest.h"
#include "HtmlHelp.h"
#include "PrivateProfile.h"
#include "PropertySheet.h"
#include "TestSupport.h"

namespace commonuitest {

constexpr UINT kPageA = 9101;
constexpr UINT kPageB = 9102;
constexpr UINT kHelpDialog = 9103;
constexpr int kPageEdit = 1101;
constexpr int kInTable = 1201;
constexpr int kNotInTable = 1202;

inline orv::DialogTemplate PageTemplate(const char* caption, int cx) {
  orv::DialogTemplate t;
  t.caption = caption;
  t.cx = cx;
  t.cy = 60;
  t.items = {{orv::ControlKind::Edit, kPageEdit, "", 7, 7, 80, 14, WS_VISIBLE | WS_TABSTOP}};
  return t;
}

inline orv::DialogTemplate HelpDialogTemplate() {
  orv::DialogTemplate t;
  t.caption = "Help dialog";
  t.cx = 160;
  t.cy = 60;
  t.items = {
      {orv::ControlKind::Edit, kInTable, "", 7, 7, 80, 14, WS_VISIBLE | WS_TABSTOP},
      {orv::ControlKind::Edit, kNotInTable, "", 7, 25, 80, 14, WS_VISIBLE | WS_TABSTOP},
      {orv::ControlKind::Button, IDOK, "OK", 100, 7, 50, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
  };
  return t;
}

struct HelpCall {
  HWND caller;
  std::string file;
  UINT command;
  DWORD_PTR data;
};

// Help requests are recorded instead of shown; sysinfo.ini and the help
// books lie in a folder of the test's own.
class ContextHelpTest : public CommonUiTest {
 protected:
  void SetUp() override {
    CommonUiTest::SetUp();
    ASSERT_FALSE(temp_.Path().empty());
    folder_ = temp_.Path();
    env_.Set("ORV_REGISTRY_DIR", folder_ + "/registry");
    CPrivateProfile("HKEY_LOCAL_MACHINE\\Software\\Orvane\\Common", 1).Set(nullptr, "SystemFolder", folder_.c_str());
    orv::RegisterDialogTemplate(Program(), kPageA, [] { return PageTemplate("First", 120); });
    orv::RegisterDialogTemplate(Program(), kPageB, [] { return PageTemplate("Second", 200); });
    orv::RegisterDialogTemplate(Program(), kHelpDialog, HelpDialogTemplate);
    orv::SetHtmlHelpHook([this](HWND caller, const CString& file, UINT command, DWORD_PTR data) {
      calls_.push_back({caller, file.str(), command, data});
      return static_cast<HWND>(nullptr);
    });
  }
  void TearDown() override {
    orv::SetHtmlHelpHook(nullptr);
    CommonUiTest::TearDown();
  }

  // Runs script while the window is shown modally; answers the modal result.
  template <typename Modal>
  INT_PTR RunModal(Modal& modal, std::function<void()> script) {
    wxTheApp->CallAfter([&modal, script] {
      orv::test::WaitFor([&modal] { return modal.GetWx() && modal.GetWx()->IsShown(); });
      script();
    });
    return modal.DoModal();
  }

  static wxWindow* Control(CWnd& parent, int id) { return parent.GetDlgItem(id)->GetWx(); }

  orv::test::TempFolder temp_{"orv-help"};
  orv::test::ScopedEnv env_;
  std::string folder_;
  std::vector<HelpCall> calls_;
};

// A page that records the sheet's notifications and may refuse them.
class CountingPage : public CPropertyPage {
 public:
  explicit CountingPage(UINT templateId) : CPropertyPage(templateId) {}
  BOOL OnKillActive() override {
    ++kills;
    return acceptLeaving && CPropertyPage::OnKillActive();
  }
  BOOL OnApply() override {
    ++applies;
    return CPropertyPage::OnApply();
  }
  BOOL OnQueryCancel() override { return acceptCancel; }
  void OnCancel() override { ++cancels; }
  void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, kPageEdit, text); }

  CString text;
  bool acceptLeaving = true;
  bool acceptCancel = true;
  int kills = 0;
  int applies = 0;
  int cancels = 0;
};

}  // namespace commonuitest
