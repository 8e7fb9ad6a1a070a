// The tab control and child dialogs: tabs with texts and item data, the
// selection the user makes (and only that) told to the parent, dialogs made
// as child windows inside another window, which leave Enter to the dialog
// around them; and the grid lines of a report list.
#include <functional>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/window.h>

#include "Controls.h"
#include "DataExchange.h"
#include "Dialog.h"
#include "GuiTest.h"
#include "MessageBox.h"
#include "TabCtrl.h"
#include "UiTestSupport.h"

using namespace uitest;

namespace {

constexpr UINT kTabDialog = 120;
constexpr UINT kChildPage = 121;
constexpr int kTab = 1200;
constexpr int kPageEdit = 1201;
constexpr int kPageButton = 1202;
constexpr int kPageList = 1203;

orv::DialogTemplate TabDialogTemplate() {
  using orv::ControlKind;
  orv::DialogTemplate t;
  t.caption = "Tabs";
  t.cx = 220;
  t.cy = 160;
  t.items = {
      {ControlKind::Tab, kTab, "", 7, 7, 206, 120, WS_VISIBLE | WS_TABSTOP},
      {ControlKind::Button, IDOK, "OK", 160, 138, 50, 14, WS_VISIBLE | BS_DEFPUSHBUTTON},
  };
  return t;
}

orv::DialogTemplate ChildPageTemplate() {
  using orv::ControlKind;
  orv::DialogTemplate t;
  t.cx = 190;
  t.cy = 90;
  t.style = WS_CHILD;
  t.items = {
      {ControlKind::Edit, kPageEdit, "", 7, 7, 80, 12, WS_VISIBLE | WS_TABSTOP},
      {ControlKind::Button, kPageButton, "Press", 100, 6, 50, 14, WS_VISIBLE | WS_TABSTOP},
      {ControlKind::ListView, kPageList, "", 7, 26, 170, 50, WS_VISIBLE | LVS_REPORT},
  };
  return t;
}

class ChildPage : public CDialog {
 public:
  ChildPage() : CDialog(kChildPage) {
    AddCommandHandler(kPageButton, BN_CLICKED, [this] { ++presses; });
  }
  CString text = "page text";
  int presses = 0;

 protected:
  void DoDataExchange(CDataExchange* dx) override { DDX_Text(dx, kPageEdit, text); }
};

class TabDialog : public CDialog {
 public:
  TabDialog() : CDialog(kTabDialog) {
    AddCommandHandler(kTab, TCN_SELCHANGE, [this] { ++changes; });
  }
  CTabCtrl tab;
  ChildPage first;
  ChildPage second;
  int changes = 0;

 protected:
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    tab.InsertItem(TCIF_TEXT | TCIF_PARAM, 0, "First", 0, reinterpret_cast<LPARAM>(&first));
    tab.InsertItem(TCIF_TEXT | TCIF_PARAM, 1, "Third", 0, 3);
    tab.InsertItem(TCIF_TEXT | TCIF_PARAM, 1, "Second", 0, reinterpret_cast<LPARAM>(&second));
    first.Create(kChildPage, &tab);
    second.text = "second page";
    second.Create(kChildPage, &tab);
    return TRUE;
  }
  void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, kTab, tab); }
};

INT_PTR RunModal(CDialog& dialog, std::function<void()> script) {
  wxTheApp->CallAfter([&dialog, script] {
    orv::test::WaitFor([&dialog] { return dialog.GetWx() && dialog.GetWx()->IsShown(); });
    script();
  });
  return dialog.DoModal();
}

CString ItemText(CTabCtrl& tab, int item) {
  char buffer[32] = {};
  TCITEM tabItem{};
  tabItem.mask = TCIF_TEXT;
  tabItem.pszText = buffer;
  tabItem.cchTextMax = sizeof buffer;
  return tab.GetItem(item, &tabItem) ? CString(buffer) : CString("?");
}

LPARAM ItemData(CTabCtrl& tab, int item) {
  TCITEM tabItem{};
  tabItem.mask = TCIF_PARAM;
  return tab.GetItem(item, &tabItem) ? tabItem.lParam : -1;
}

void ClickTab(CTabCtrl& tab, int item) {
  CRect r;
  ASSERT_TRUE(tab.GetItemRect(item, &r));
  orv::test::ClickAt(tab.GetWx(), r.left + r.Width() / 2, r.top + r.Height() / 2);
}

class TabCtrlTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    orv::RegisterDialogTemplate(Program(), kTabDialog, TabDialogTemplate);
    orv::RegisterDialogTemplate(Program(), kChildPage, ChildPageTemplate);
  }
};

}  // namespace

TEST_F(TabCtrlTest, TabsKeepTextsAndDataAndOnlyTheUsersChoiceIsTold) {
  TabDialog dialog;
  RunModal(dialog, [&] {
    CTabCtrl& tab = dialog.tab;
    ASSERT_EQ(tab.GetItemCount(), 3);
    EXPECT_EQ(ItemText(tab, 0), "First");
    EXPECT_EQ(ItemText(tab, 1), "Second");
    EXPECT_EQ(ItemText(tab, 2), "Third");
    EXPECT_EQ(ItemData(tab, 1), reinterpret_cast<LPARAM>(&dialog.second));
    EXPECT_EQ(ItemData(tab, 2), 3);
    EXPECT_EQ(tab.GetCurSel(), 0);
    // Tabs lie side by side in their order.
    CRect r0, r1, r2;
    tab.GetItemRect(0, &r0);
    tab.GetItemRect(1, &r1);
    tab.GetItemRect(2, &r2);
    EXPECT_EQ(r1.left, r0.right);
    EXPECT_EQ(r2.left, r1.right);
    EXPECT_FALSE(tab.GetItemRect(3, &r2));
    // The display area lies below the tabs, inside the window.
    CRect client;
    tab.GetClientRect(&client);
    CRect area = client;
    tab.AdjustRect(FALSE, &area);
    EXPECT_GE(area.top, r0.bottom - 1);
    EXPECT_GT(area.left, client.left);
    tab.AdjustRect(TRUE, &area);
    EXPECT_EQ(area, client);

    // The program's own choice is not told.
    EXPECT_EQ(tab.SetCurSel(1), 0);
    EXPECT_EQ(tab.SetCurSel(7), -1);
    EXPECT_EQ(dialog.changes, 0);
    // The user's click is; a click on the selected tab changes nothing.
    ClickTab(tab, 2);
    EXPECT_EQ(tab.GetCurSel(), 2);
    EXPECT_EQ(dialog.changes, 1);
    ClickTab(tab, 2);
    EXPECT_EQ(dialog.changes, 1);
    // The arrow keys move along the tabs and stop at the ends.
    orv::test::PressKey(WXK_LEFT);
    EXPECT_EQ(tab.GetCurSel(), 1);
    EXPECT_EQ(dialog.changes, 2);
    orv::test::PressKey(WXK_RIGHT);
    orv::test::PressKey(WXK_RIGHT);
    EXPECT_EQ(tab.GetCurSel(), 2);
    EXPECT_EQ(dialog.changes, 3);

    // Deleting a tab before the selection keeps the same tab selected.
    EXPECT_TRUE(tab.DeleteItem(0));
    EXPECT_EQ(tab.GetCurSel(), 1);
    EXPECT_EQ(ItemText(tab, 1), "Third");
    EXPECT_TRUE(tab.DeleteItem(1));
    EXPECT_EQ(tab.GetCurSel(), -1);
    EXPECT_TRUE(tab.DeleteAllItems());
    EXPECT_EQ(tab.GetItemCount(), 0);
    dialog.EndDialog(IDOK);
  });
}

TEST_F(TabCtrlTest, ChildDialogsLiveInsideTheirParentAndLeaveEnterToIt) {
  // Without a parent window a child dialog is not made.
  ChildPage orphan;
  EXPECT_FALSE(orphan.Create(kChildPage, nullptr));

  TabDialog dialog;
  bool childOfTab = false;
  bool hiddenAtFirst = false;
  CString shown;
  const INT_PTR result = RunModal(dialog, [&] {
    childOfTab = dialog.first.GetParent() == &dialog.tab && dialog.second.GetParent() == &dialog.tab;
    hiddenAtFirst = !dialog.first.IsWindowVisible();
    dialog.first.MoveWindow(2, 30, 300, 150);
    dialog.first.ShowWindow(SW_SHOW);
    orv::test::Pump(50);
    dialog.second.GetDlgItem(kPageEdit)->GetWindowText(shown);
    // A button of the page reaches the page.
    dialog.first.SendMessage(WM_COMMAND, MAKEWPARAM(kPageButton, BN_CLICKED), 0);
    EXPECT_EQ(dialog.first.presses, 1);
    // The page's data exchange is its own.
    dialog.first.GetDlgItem(kPageEdit)->SetWindowText("typed");
    EXPECT_TRUE(dialog.first.UpdateData(TRUE));
    EXPECT_EQ(dialog.first.text, "typed");
    // Enter in the page's edit is the dialog's OK; the page stays as it is.
    orv::test::Focus(dialog.first.GetDlgItem(kPageEdit)->GetWx());
    orv::test::PressKey(WXK_RETURN);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(childOfTab);
  EXPECT_TRUE(hiddenAtFirst);
  EXPECT_EQ(shown, "second page");
  EXPECT_EQ(dialog.first.m_hWnd, nullptr);  // gone with the dialog
}

TEST_F(TabCtrlTest, AReportListShowsGridLinesAndKeepsItsRows) {
  TabDialog dialog;
  RunModal(dialog, [&] {
    CListCtrl list;
    ASSERT_TRUE(list.SubclassDlgItem(kPageList, &dialog.first));
    list.InsertColumn(0, "No.", LVCFMT_CENTER, 40);
    list.InsertItem(0, "1");
    list.InsertItem(1, "2");
    EXPECT_EQ(list.GetExtendedStyle() & LVS_EX_GRIDLINES, 0u);
    list.SetExtendedStyle(LVS_EX_GRIDLINES | LVS_EX_FULLROWSELECT | LVS_EX_MULTIWORKAREAS);
    EXPECT_NE(list.GetExtendedStyle() & LVS_EX_GRIDLINES, 0u);
    EXPECT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetColumnCount(), 1);
    EXPECT_EQ(list.GetItemText(1, 0), "2");
    const DWORD previous = list.SetExtendedStyle(0);
    EXPECT_NE(previous & LVS_EX_GRIDLINES, 0u);
    EXPECT_EQ(list.GetExtendedStyle() & LVS_EX_GRIDLINES, 0u);
    list.Detach();
    dialog.EndDialog(IDOK);
  });
}
