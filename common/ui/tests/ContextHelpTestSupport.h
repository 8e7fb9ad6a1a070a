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
#include "GuiTest.h"
#include "PrivateProfile.h"
#include "SheetTestSupport.h"
#include "TestSupport.h"

namespace commonuitest {

using sheettest::Control;
using sheettest::CountingPage;
using sheettest::kPageA;
using sheettest::kPageB;
using sheettest::kPageEdit;

constexpr UINT kHelpDialog = 9103;
constexpr int kInTable = 1201;
constexpr int kNotInTable = 1202;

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
    sheettest::RegisterPageTemplates(Program());
    orv::RegisterDialogTemplate(Program(), kHelpDialog, HelpDialogTemplate);
  }

  template <typename Modal>
  INT_PTR RunModal(Modal& modal, std::function<void()> script) {
    return sheettest::RunModal(modal, std::move(script));
  }

  orv::test::TempFolder temp_{"orv-help"};
  orv::test::ScopedEnv env_;
  std::string folder_;
  sheettest::HelpRecorder help_;
  std::vector<sheettest::HelpCall>& calls_ = help_.calls;
};

}  // namespace commonuitest
