#include <functional>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "CmdUI.h"
#include "Controls.h"
#include "DataExchange.h"
#include "Dialog.h"
#include "GuiTest.h"
#include "MessageBox.h"
#include "UiTestSupport.h"

using namespace uitest;

namespace {

class TestDialog : public CDialog {
 public:
  TestDialog() : CDialog(kDialog) {}

  int number = 0;
  double value = 0.0;
  CString text;
  int check = 0;
  int radio = 0;
  int comboIndex = -1;
  int okCalls = 0;

 protected:
  BOOL OnInitDialog() override {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kCombo));
    for (const char* item : {"red", "green", "blue"}) combo->AddString(item);
    return CDialog::OnInitDialog();
  }
  void DoDataExchange(CDataExchange* dx) override {
    DDX_Text(dx, kIntEdit, number);
    DDV_MinMaxInt(dx, number, 0, 100);
    DDX_Text(dx, kDoubleEdit, value);
    DDX_Text(dx, kTextEdit, text);
    DDV_MaxChars(dx, text, 5);
    DDX_Check(dx, kCheck, check);
    DDX_Radio(dx, kRadio1, radio);
    DDX_CBIndex(dx, kCombo, comboIndex);
  }
  void OnOK() override {
    ++okCalls;
    CDialog::OnOK();
  }
};

CString Text(CWnd* wnd) {
  CString text;
  wnd->GetWindowText(text);
  return text;
}

// Runs script while the dialog is shown modally; answers DoModal's result.
INT_PTR RunModal(CDialog& dialog, std::function<void()> script) {
  wxTheApp->CallAfter([&dialog, script] {
    orv::test::WaitFor([&dialog] { return dialog.GetWx() && dialog.GetWx()->IsShown(); });
    script();
  });
  return dialog.DoModal();
}

using DialogTest = UiTest;

}  // namespace

TEST_F(DialogTest, ControlsAreFoundByTheSuitesIdsEvenWhereTheToolkitUsesThemToo) {
  TestDialog dialog;
  ASSERT_TRUE(dialog.Create(kDialog));
  EXPECT_EQ(Text(&dialog), "Test dialog");
  EXPECT_TRUE(dialog.IsWindowVisible());

  CWnd* intEdit = dialog.GetDlgItem(kIntEdit);
  CWnd* ok = dialog.GetDlgItem(IDOK);
  ASSERT_NE(intEdit, nullptr);
  ASSERT_NE(ok, nullptr);
  EXPECT_NE(dynamic_cast<CEdit*>(intEdit), nullptr);
  EXPECT_NE(dynamic_cast<CButton*>(ok), nullptr);
  EXPECT_NE(intEdit->GetWx()->GetId(), wxID_OK);
  EXPECT_EQ(intEdit->GetDlgCtrlID(), kIntEdit);
  EXPECT_EQ(ok->GetDlgCtrlID(), IDOK);
  EXPECT_EQ(dialog.GetDlgItem(4242), nullptr);
  // The same temporary object answers each time.
  EXPECT_EQ(dialog.GetDlgItem(kIntEdit), intEdit);
}

TEST_F(DialogTest, ANegativeZeroShowsWithoutItsSign) {
  TestDialog dialog;
  dialog.value = -0.0;
  ASSERT_TRUE(dialog.Create(kDialog));
  EXPECT_EQ(Text(dialog.GetDlgItem(kDoubleEdit)), "0");
  dialog.value = -1e-300;
  dialog.UpdateData(FALSE);
  EXPECT_EQ(Text(dialog.GetDlgItem(kDoubleEdit)), "-1e-300");
}

TEST_F(DialogTest, ExchangeFillsTheControlsAndReadsThemBack) {
  TestDialog dialog;
  dialog.number = 42;
  dialog.value = 2.5;
  dialog.text = "abc";
  dialog.check = 1;
  dialog.radio = 1;
  dialog.comboIndex = 2;
  ASSERT_TRUE(dialog.Create(kDialog));
  EXPECT_EQ(Text(dialog.GetDlgItem(kIntEdit)), "42");
  EXPECT_EQ(Text(dialog.GetDlgItem(kDoubleEdit)), "2.5");
  EXPECT_EQ(Text(dialog.GetDlgItem(kTextEdit)), "abc");
  EXPECT_EQ(static_cast<CButton*>(dialog.GetDlgItem(kCheck))->GetCheck(), BST_CHECKED);
  EXPECT_EQ(static_cast<CButton*>(dialog.GetDlgItem(kRadio2))->GetCheck(), BST_CHECKED);
  EXPECT_EQ(static_cast<CComboBox*>(dialog.GetDlgItem(kCombo))->GetCurSel(), 2);

  dialog.GetDlgItem(kIntEdit)->SetWindowText(" -7 ");
  dialog.GetDlgItem(kDoubleEdit)->SetWindowText("1e-3");
  dialog.GetDlgItem(kTextEdit)->SetWindowText("xy");
  static_cast<CButton*>(dialog.GetDlgItem(kCheck))->SetCheck(0);
  static_cast<CButton*>(dialog.GetDlgItem(kRadio1))->SetCheck(1);
  static_cast<CComboBox*>(dialog.GetDlgItem(kCombo))->SetCurSel(0);
  orv::ScriptedPrompt prompt;
  // -7 is outside 0..100: the check refuses it and nothing after it is read.
  EXPECT_FALSE(dialog.UpdateData(TRUE));
  EXPECT_EQ(dialog.number, -7);
  EXPECT_EQ(dialog.value, 2.5);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], "Enter a whole number from 0 to 100.");

  dialog.GetDlgItem(kIntEdit)->SetWindowText("7");
  EXPECT_TRUE(dialog.UpdateData(TRUE));
  EXPECT_EQ(dialog.number, 7);
  EXPECT_DOUBLE_EQ(dialog.value, 0.001);
  EXPECT_EQ(dialog.text, "xy");
  EXPECT_EQ(dialog.check, 0);
  EXPECT_EQ(dialog.radio, 0);
  EXPECT_EQ(dialog.comboIndex, 0);
  EXPECT_EQ(prompt.Texts().size(), 1u);
}

TEST_F(DialogTest, AFailedCheckKeepsTheDialogOpenWithTheFocusOnTheControl) {
  TestDialog dialog;
  orv::ScriptedPrompt prompt;
  bool stayedOpen = false;
  bool focusBack = false;
  bool selected = false;
  const INT_PTR result = RunModal(dialog, [&] {
    auto* edit = static_cast<wxTextCtrl*>(dialog.GetDlgItem(kIntEdit)->GetWx());
    orv::test::Focus(edit);
    edit->SelectAll();
    orv::test::TypeText("12x");
    dialog.GetDlgItem(kTextEdit)->SetFocus();
    orv::test::Pump(50);
    orv::test::PressKey(WXK_RETURN);
    stayedOpen = dialog.GetWx() && dialog.GetWx()->IsShown();
    focusBack = wxWindow::FindFocus() == edit;
    long from = 0, to = 0;
    edit->GetSelection(&from, &to);
    selected = from == 0 && to == 3;
    edit->SelectAll();
    orv::test::TypeText("12");
    orv::test::PressKey(WXK_RETURN);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(focusBack);
  EXPECT_TRUE(selected);
  EXPECT_EQ(dialog.okCalls, 2);
  EXPECT_EQ(dialog.number, 12);
  ASSERT_EQ(prompt.Requests().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], "Enter a whole number.");
  EXPECT_EQ(prompt.Requests()[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
  EXPECT_EQ(dialog.m_hWnd, nullptr);
}

// A dialog that lays itself out in OnInitDialog, before it shows: control
// rectangles map to its client area and back, and a new size stays.
class LayoutDialog : public CDialog {
 public:
  LayoutDialog() : CDialog(kDialog) {}
  CRect buttonBefore;
  CRect windowBefore;
  int clientWidthBefore = 0;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    CWnd* apply = GetDlgItem(kApply);
    apply->GetWindowRect(&buttonBefore);
    ScreenToClient(&buttonBefore);
    CRect check;
    GetDlgItem(kCheck)->GetWindowRect(&check);
    ScreenToClient(&check);
    // Apply moves up to the row of the check box; the client area ends
    // below it.
    apply->MoveWindow(buttonBefore.left, check.top, buttonBefore.Width(), buttonBefore.Height());
    CRect client;
    GetWindowRect(&windowBefore);
    GetClientRect(&client);
    clientWidthBefore = client.Width();
    MoveWindow(windowBefore.left, windowBefore.top, windowBefore.Width(),
               windowBefore.Height() - (client.Height() - check.bottom - 20));
    return TRUE;
  }
};

TEST_F(DialogTest, ALayoutMadeBeforeTheDialogShowsStays) {
  LayoutDialog dialog;
  CRect client;
  CRect check;
  CRect apply;
  RunModal(dialog, [&] {
    orv::test::Pump(50);
    dialog.GetClientRect(&client);
    dialog.GetDlgItem(kCheck)->GetWindowRect(&check);
    dialog.ScreenToClient(&check);
    dialog.GetDlgItem(kApply)->GetWindowRect(&apply);
    dialog.ScreenToClient(&apply);
    dialog.EndDialog(IDCANCEL);
  });
  // Where the toolkit put the controls itself, in the client area.
  EXPECT_GT(dialog.buttonBefore.top, 0);
  EXPECT_GT(dialog.buttonBefore.top, check.bottom);
  EXPECT_EQ(apply.top, check.top);
  EXPECT_EQ(apply.left, dialog.buttonBefore.left);
  EXPECT_EQ(client.bottom, check.bottom + 20);
  EXPECT_EQ(client.Width(), dialog.clientWidthBefore);
}

TEST_F(DialogTest, EscapeAndClosingTheWindowCancel) {
  {
    TestDialog dialog;
    EXPECT_EQ(RunModal(dialog, [] { orv::test::PressKey(WXK_ESCAPE); }), IDCANCEL);
  }
  {
    TestDialog dialog;
    EXPECT_EQ(RunModal(dialog, [&dialog] { dialog.GetWx()->Close(); }), IDCANCEL);
    EXPECT_EQ(dialog.okCalls, 0);
  }
}

TEST_F(DialogTest, CommandAndUpdateHandlers) {
  TestDialog dialog;
  int applied = 0;
  bool enableApply = true;
  dialog.AddCommandHandler(kApply, BN_CLICKED, [&] { ++applied; });
  dialog.AddUpdateHandler(kApply, [&](CCmdUI* ui) { ui->Enable(enableApply); });
  ASSERT_TRUE(dialog.Create(kDialog));
  wxWindow* apply = dialog.GetDlgItem(kApply)->GetWx();
  orv::test::Pump(100);
  orv::test::ClickAt(apply, 5, 5);
  EXPECT_EQ(applied, 1);

  enableApply = false;
  dialog.GetWx()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_FALSE(apply->IsEnabled());
  enableApply = true;
  dialog.GetWx()->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_TRUE(apply->IsEnabled());
}

TEST_F(DialogTest, TemplatesAreFoundOnlyInTheModuleInForce) {
  TestDialog missing;
  EXPECT_FALSE(missing.Create(999));
  CDialog modal(999);
  EXPECT_EQ(modal.DoModal(), -1);

  static const orv::StringEntry kNone[] = {{1, "x", "x"}};
  orv::ModuleState library("a library", kNone, 1);
  ORV_MANAGE_STATE(library);
  TestDialog elsewhere;
  EXPECT_FALSE(elsewhere.Create(kDialog));
}

TEST(DataExchangeParse, NumbersMustBeTheWholeText) {
  struct IntCase {
    const char* text;
    bool ok;
    int value;
  } ints[] = {{"12", true, 12},          {" -7 ", true, -7},     {"+3", true, 3},
              {"12x", false, 0},         {"", false, 0},         {"-", false, 0},
              {"1 2", false, 0},         {"2147483647", true, 2147483647},
              {"2147483648", false, 0},  {"-2147483648", true, -2147483647 - 1},
              {"0x10", false, 0},        {"1.0", false, 0}};
  for (const auto& c : ints) {
    int value = 0;
    EXPECT_EQ(orv::ParseIntText(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  struct DoubleCase {
    const char* text;
    bool ok;
    double value;
  } doubles[] = {{"2.5", true, 2.5},    {" .5 ", true, 0.5}, {"-1e3", true, -1000.0}, {"5.", true, 5.0},
                 {"1,5", false, 0},     {"nan", false, 0},   {"inf", false, 0},       {"0x1p3", false, 0},
                 {"1e999", false, 0},   {"e5", false, 0},    {"1e", false, 0},        {"", false, 0}};
  for (const auto& c : doubles) {
    double value = 0;
    EXPECT_EQ(orv::ParseDoubleText(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
  }
}
