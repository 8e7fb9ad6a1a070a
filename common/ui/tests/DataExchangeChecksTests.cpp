#include <functional>
#include <string>

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "CommonUiTestSupport.h"
#include "Controls.h"
#include "DataExchangeChecks.h"
#include "GuiTest.h"
#include "WxText.h"

using namespace commonuitest;

namespace {

// A dialog whose exchange the test sets.
class CheckedDialog : public Host {
 public:
  std::function<void(CDataExchange*)> exchange;

 protected:
  void DoDataExchange(CDataExchange* dx) override {
    if (exchange) exchange(dx);
  }
};

class DataExchangeChecksTest : public CommonUiTest {
 protected:
  void SetUp() override {
    CommonUiTest::SetUp();
    ASSERT_TRUE(dialog.Create(kHostTemplate));
  }
  CWnd* Item(int id) { return dialog.GetDlgItem(id); }
  CComboBox* Combo() { return dynamic_cast<CComboBox*>(Item(kListCombo)); }

  CheckedDialog dialog;
};

}  // namespace

TEST_F(DataExchangeChecksTest, ARefusedConstantNameIsReportedAndKeepsTheFocus) {
  CString name;
  dialog.exchange = [&](CDataExchange* dx) {
    DDX_Text(dx, kEdit, name);
    DDV_CheckConstName(dx, name, nullptr, nullptr);
  };
  Item(kEdit)->SetWindowText("1X");
  Item(kOtherEdit)->SetFocus();
  orv::test::Pump(50);
  orv::ScriptedPrompt prompt;
  EXPECT_FALSE(dialog.UpdateData(TRUE));
  ASSERT_EQ(prompt.Requests().size(), 1u);
  EXPECT_EQ(prompt.Requests()[0].text, "The constant name is invalid.");
  EXPECT_EQ(prompt.Requests()[0].caption, "Test Program");
  EXPECT_EQ(prompt.Requests()[0].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
  orv::test::WaitFor([&] { return wxWindow::FindFocus() == Item(kEdit)->GetWx(); }, 1000);
  EXPECT_EQ(wxWindow::FindFocus(), Item(kEdit)->GetWx());

  Item(kEdit)->SetWindowText("pH.2");
  EXPECT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(name, "pH.2");
  // Loading checks nothing.
  name = "1X";
  EXPECT_TRUE(dialog.UpdateData(FALSE));
  EXPECT_EQ(prompt.Requests().size(), 1u);
}

TEST_F(DataExchangeChecksTest, TheTextRulesTakeTheCallersMessageAndCaption) {
  CString value;
  int rule = 0;
  dialog.exchange = [&](CDataExchange* dx) {
    DDX_Text(dx, kEdit, value);
    if (rule == 0) DDV_Required(dx, value, "Fill it in.", "Titr");
    if (rule == 1) DDV_Required(dx, value, nullptr, nullptr);
    if (rule == 2) DDV_Check2Byte1(dx, value, nullptr, "Titr");
  };
  orv::ScriptedPrompt prompt;
  Item(kEdit)->SetWindowText(" \t ");
  EXPECT_FALSE(dialog.UpdateData(TRUE));
  rule = 1;
  EXPECT_FALSE(dialog.UpdateData(TRUE));
  Item(kEdit)->SetWindowText("x");
  EXPECT_TRUE(dialog.UpdateData(TRUE));
  rule = 2;
  EXPECT_TRUE(dialog.UpdateData(TRUE));
  ASSERT_EQ(prompt.Requests().size(), 2u);
  EXPECT_EQ(prompt.Requests()[0].text, "Fill it in.");
  EXPECT_EQ(prompt.Requests()[0].caption, "Titr");
  EXPECT_EQ(prompt.Requests()[1].text, "There items must be filled in.");
  EXPECT_EQ(prompt.Requests()[1].caption, "Test Program");

  // The library's own Japanese text; the program's texts stay in force.
  UseJapanese();
  Item(kEdit)->SetWindowText("\x82\x60");  // a full-width A
  EXPECT_FALSE(dialog.UpdateData(TRUE));
  ASSERT_EQ(prompt.Requests().size(), 3u);
  EXPECT_EQ(prompt.Requests()[2].text, CString(orv::FromUtf8("全角文字は使用できません。")));
  EXPECT_EQ(&orv::CurrentModuleState(), &Program());
}

TEST_F(DataExchangeChecksTest, EnabledTextLeavesTheVariableOfAControlTheUserCannotEdit) {
  int number = 5;
  double real = 1.5;
  CString text = "old";
  dialog.exchange = [&](CDataExchange* dx) {
    DDX_EnabledText(dx, kEdit, number);
    DDX_EnabledText(dx, kOtherEdit, real);
    DDX_EnabledText(dx, kNumeric, text);
  };
  ASSERT_TRUE(dialog.UpdateData(FALSE));
  EXPECT_EQ(CString(orv::FromWx(static_cast<wxTextCtrl*>(Item(kEdit)->GetWx())->GetValue())), "5");

  Item(kEdit)->SetWindowText("9");
  Item(kOtherEdit)->SetWindowText("2.5");
  Item(kNumeric)->SetWindowText("new");
  Item(kEdit)->EnableWindow(FALSE);
  Item(kOtherEdit)->ShowWindow(SW_HIDE);
  static_cast<CEdit*>(Item(kNumeric))->SetReadOnly(TRUE);
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(number, 5);
  EXPECT_EQ(real, 1.5);
  EXPECT_EQ(text, "old");

  // Loading fills them all the same.
  number = 7;
  ASSERT_TRUE(dialog.UpdateData(FALSE));
  CString shown;
  Item(kEdit)->GetWindowText(shown);
  EXPECT_EQ(shown, "7");

  Item(kEdit)->EnableWindow(TRUE);
  Item(kOtherEdit)->ShowWindow(SW_SHOW);
  static_cast<CEdit*>(Item(kNumeric))->SetReadOnly(FALSE);
  Item(kEdit)->SetWindowText("9");
  Item(kOtherEdit)->SetWindowText("2.5");
  Item(kNumeric)->SetWindowText("new");
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(number, 9);
  EXPECT_EQ(real, 2.5);
  EXPECT_EQ(text, "new");
}

TEST_F(DataExchangeChecksTest, EnabledRangesAreCheckedOnlyForEditableControls) {
  int number = 0;
  dialog.exchange = [&](CDataExchange* dx) {
    DDX_Text(dx, kEdit, number);
    DDV_EnabledMinMaxInt(dx, number, 0, 8);
  };
  Item(kEdit)->SetWindowText("12");
  static_cast<CEdit*>(Item(kEdit))->SetReadOnly(TRUE);
  orv::ScriptedPrompt prompt;
  EXPECT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(number, 12);
  EXPECT_TRUE(prompt.Requests().empty());
  static_cast<CEdit*>(Item(kEdit))->SetReadOnly(FALSE);
  EXPECT_FALSE(dialog.UpdateData(TRUE));
  EXPECT_EQ(prompt.Requests().size(), 1u);

  double real = 0;
  dialog.exchange = [&](CDataExchange* dx) {
    DDX_Text(dx, kOtherEdit, real);
    DDV_EnabledMinMaxDouble(dx, real, -1.0, 1.0);
  };
  Item(kOtherEdit)->SetWindowText("2");
  Item(kOtherEdit)->EnableWindow(FALSE);
  EXPECT_TRUE(dialog.UpdateData(TRUE));
  Item(kOtherEdit)->EnableWindow(TRUE);
  EXPECT_FALSE(dialog.UpdateData(TRUE));
  EXPECT_EQ(prompt.Requests().size(), 2u);
}

TEST_F(DataExchangeChecksTest, ComboBoxesAreExchangedByItemData) {
  CComboBox* combo = Combo();
  for (DWORD data : {10u, 20u, 30u}) combo->SetItemData(combo->AddString(CString(std::to_string(data))), data);
  DWORD value = 0;
  dialog.exchange = [&](CDataExchange* dx) { DDX_CBItemData(dx, kListCombo, value); };

  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(value, 0xFFFFFFFFu);
  value = 20;
  ASSERT_TRUE(dialog.UpdateData(FALSE));
  EXPECT_EQ(combo->GetCurSel(), 1);
  value = 99;
  ASSERT_TRUE(dialog.UpdateData(FALSE));
  EXPECT_EQ(combo->GetCurSel(), 1);
  combo->SetCurSel(2);
  ASSERT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(value, 30u);
}
