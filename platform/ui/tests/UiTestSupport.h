// A pretend program for the window-layer tests: its string table and dialog
// templates, put in force for each test.
#pragma once

#include <gtest/gtest.h>

#include "CodePage.h"
#include "DialogTemplate.h"
#include "GuiTest.h"
#include "MessageBox.h"
#include "ModuleState.h"

extern const orv::StringEntry UiTestProgramStrings[];
extern const std::size_t UiTestProgramStringsCount;

namespace uitest {

// Control ids of the test dialog. 5100 is the toolkit's own id of OK
// buttons: the dialog must still tell the two apart.
constexpr int kDialog = 100;
constexpr int kIntEdit = 5100;
constexpr int kDoubleEdit = 1001;
constexpr int kTextEdit = 1002;
constexpr int kCheck = 1003;
constexpr int kRadio1 = 1004;
constexpr int kRadio2 = 1005;
constexpr int kCombo = 1006;
constexpr int kApply = 1007;
constexpr int kLabel = 1008;

inline orv::ModuleState& Program() {
  static orv::ModuleState program("ui test program", UiTestProgramStrings, UiTestProgramStringsCount);
  return program;
}

inline orv::DialogTemplate TestDialogTemplate() {
  using orv::ControlKind;
  orv::DialogTemplate t;
  t.caption = orv::ByLanguage("Test dialog", "テストダイアログ");
  t.cx = 200;
  t.cy = 150;
  t.style = WS_VISIBLE;
  t.items = {
      {ControlKind::Static, kLabel, orv::ByLanguage("Number:", "数値："), 7, 7, 60, 10, WS_VISIBLE},
      {ControlKind::Edit, kIntEdit, "", 70, 7, 60, 14, WS_VISIBLE | WS_TABSTOP},
      {ControlKind::Edit, kDoubleEdit, "", 70, 25, 60, 14, WS_VISIBLE | WS_TABSTOP},
      {ControlKind::Edit, kTextEdit, "", 70, 43, 60, 14, WS_VISIBLE | WS_TABSTOP},
      {ControlKind::Button, kCheck, "Check", 7, 61, 60, 12, WS_VISIBLE | BS_AUTOCHECKBOX},
      {ControlKind::Button, kRadio1, "One", 7, 75, 60, 12, WS_VISIBLE | WS_GROUP | BS_AUTORADIOBUTTON},
      {ControlKind::Button, kRadio2, "Two", 70, 75, 60, 12, WS_VISIBLE | BS_AUTORADIOBUTTON},
      {ControlKind::ComboBox, kCombo, "", 7, 90, 100, 60, WS_VISIBLE | CBS_DROPDOWNLIST},
      {ControlKind::Button, kApply, "Apply", 7, 125, 50, 14, WS_VISIBLE},
      {ControlKind::Button, IDOK, "OK", 80, 125, 50, 14, WS_VISIBLE | BS_DEFPUSHBUTTON},
      {ControlKind::Button, IDCANCEL, "Cancel", 140, 125, 50, 14, WS_VISIBLE},
  };
  return t;
}

// The program's module in force, English texts, code page 1252.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override { orv::RegisterDialogTemplate(Program(), kDialog, TestDialogTemplate); }
  orv::test::ProgramScope program_{Program()};
};

}  // namespace uitest
