// A pretend program for the tests of the common library's windows: its
// string table, dialog templates and application object, in force for each
// test.
#pragma once

#include <gtest/gtest.h>

#include "CodePage.h"
#include "Dialog.h"
#include "DialogTemplate.h"
#include "GuiTest.h"
#include "MessageBox.h"
#include "ModuleState.h"
#include "WinApp.h"

extern const orv::StringEntry CommonUiTestProgramStrings[];
extern const std::size_t CommonUiTestProgramStringsCount;

namespace commonuitest {

constexpr UINT kProgressTemplate = 7001;
constexpr int kProgressBar = 7002;
constexpr int kProgressStatus = 7003;
constexpr UINT kCancelQuestion = 7004;

constexpr UINT kHostTemplate = 8300;
constexpr int kEdit = 1001;
constexpr int kOtherEdit = 1002;
constexpr int kListCombo = 1003;
constexpr int kDropCombo = 1004;
constexpr int kList = 1005;
constexpr int kLabel = 1006;
constexpr int kNumeric = 1007;

constexpr UINT kEmptyTemplate = 8400;

inline orv::ModuleState& Program() {
  static orv::ModuleState program("common ui test program", CommonUiTestProgramStrings,
                                  CommonUiTestProgramStringsCount);
  return program;
}

inline orv::DialogTemplate ProgressTemplate() {
  using orv::ControlKind;
  orv::DialogTemplate t;
  t.cx = 220;
  t.cy = 70;
  t.style = WS_VISIBLE;
  t.items = {
      {ControlKind::Static, kProgressStatus, "", 7, 7, 206, 12, WS_VISIBLE},
      {ControlKind::Progress, kProgressBar, "", 7, 24, 206, 12, WS_VISIBLE},
      {ControlKind::Button, IDCANCEL, orv::ByLanguage("Cancel", "キャンセル"), 85, 45, 50, 16, WS_VISIBLE},
  };
  return t;
}

inline orv::DialogTemplate HostTemplate() {
  using orv::ControlKind;
  orv::DialogTemplate t;
  t.caption = orv::ByLanguage("Host", "ホスト");
  t.cx = 260;
  t.cy = 200;
  t.style = WS_VISIBLE;
  t.items = {
      {ControlKind::Edit, kEdit, "", 7, 7, 80, 14, WS_VISIBLE | WS_TABSTOP},
      {ControlKind::Edit, kOtherEdit, "", 7, 25, 80, 14, WS_VISIBLE | WS_TABSTOP},
      {ControlKind::ComboBox, kListCombo, "", 100, 7, 100, 60, WS_VISIBLE | CBS_DROPDOWNLIST},
      {ControlKind::ComboBox, kDropCombo, "", 100, 28, 100, 60, WS_VISIBLE | CBS_DROPDOWN | CBS_SORT},
      {ControlKind::ListView, kList, "", 7, 50, 246, 80, WS_VISIBLE | LVS_REPORT},
      {ControlKind::Static, kLabel, orv::ByLanguage("Sample name", "試料名"), 7, 135, 120, 14, WS_VISIBLE},
      {ControlKind::Edit, kNumeric, "", 140, 135, 80, 14, WS_VISIBLE | WS_TABSTOP},
  };
  return t;
}

inline orv::DialogTemplate EmptyTemplate() {
  orv::DialogTemplate t;
  t.caption = orv::ByLanguage("Grid", "グリッド");
  t.cx = 300;
  t.cy = 220;
  t.style = WS_VISIBLE;
  return t;
}

// A dialog made from a template, for hosting controls.
class Host : public CDialog {
 public:
  Host() : CDialog(kHostTemplate) {}
};

// The program's module and application in force, English, code page 1252.
class CommonUiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    orv::RegisterDialogTemplate(Program(), kProgressTemplate, ProgressTemplate);
    orv::RegisterDialogTemplate(Program(), kHostTemplate, HostTemplate);
    orv::RegisterDialogTemplate(Program(), kEmptyTemplate, EmptyTemplate);
    orv::SetProgramApp(&app_);
  }
  void TearDown() override { orv::SetProgramApp(nullptr); }
  void UseJapanese() {
    orv::SetUILanguage(orv::UILanguage::Japanese);
    orv::SetACP(932);
  }

  orv::test::ProgramScope program_{Program()};
  CWinApp app_{"Test Program"};
};

}  // namespace commonuitest
