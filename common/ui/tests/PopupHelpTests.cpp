#include <gtk/gtk.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/cshelp.h>

#include "ContextHelpTestSupport.h"
#include "PopupHelpDialog.h"

using namespace commonuitest;

namespace {

using PopupHelpTest = ContextHelpTest;

class HelpPage : public CPopupHelpPropertyPage {
 public:
  HelpPage(UINT templateId, const char* file) : CPopupHelpPropertyPage(templateId, 0), file_(file) {}
  const char* GetHelpFilename() override { return file_; }

 private:
  const char* file_;
};

TEST_F(PopupHelpTest, FOneOnTheSheetReachesTheActivePage) {
  CPopupHelpPropertySheet sheet("Method");
  HelpPage first(kPageA, "first.htb");
  HelpPage second(kPageB, "second.htb");
  sheet.AddPage(&first);
  sheet.AddPage(&second);
  sheet.SetActivePage(1);
  RunModal(sheet, [&] {
    orv::test::Focus(Control(second, kPageEdit));
    orv::test::PressKey(WXK_F1);
    // With the focus on the sheet's own button the request still goes to the page.
    orv::test::Focus(Control(sheet, IDOK));
    orv::test::PressKey(WXK_F1);
    sheet.SetActivePage(0);
    orv::test::Focus(Control(first, kPageEdit));
    orv::test::PressKey(WXK_F1);
    sheet.EndDialog(IDCANCEL);
  });
  ASSERT_EQ(calls_.size(), 3u);
  EXPECT_EQ(calls_[0].file, folder_ + "/second.htb");
  EXPECT_EQ(calls_[0].command, HH_DISPLAY_TOPIC);
  EXPECT_EQ(calls_[0].caller, nullptr);
  EXPECT_EQ(calls_[1].file, folder_ + "/second.htb");
  EXPECT_EQ(calls_[2].file, folder_ + "/first.htb");
}

TEST_F(PopupHelpTest, TheSheetHasContextHelpAndNoCloseCommand) {
  CPopupHelpPropertySheet sheet("Method");
  HelpPage page(kPageA, "");  // an empty name: the folder itself
  sheet.AddPage(&page);
  DWORD exStyle = 0;
  gboolean deletable = TRUE;
  RunModal(sheet, [&] {
    exStyle = sheet.GetExStyle();
    deletable = gtk_window_get_deletable(GTK_WINDOW(sheet.GetWx()->GetHandle()));
    orv::test::Focus(Control(page, kPageEdit));
    orv::test::PressKey(WXK_F1);
    sheet.EndDialog(IDCANCEL);
  });
  EXPECT_TRUE(exStyle & WS_EX_CONTEXTHELP);
  EXPECT_FALSE(deletable);
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].file, folder_ + "/");
}

TEST_F(PopupHelpTest, PlainPagesInAHelpSheetAskForNothing) {
  CPopupHelpPropertySheet sheet("Method");
  CountingPage page(kPageA);
  sheet.AddPage(&page);
  RunModal(sheet, [&] {
    orv::test::Focus(Control(page, kPageEdit));
    orv::test::PressKey(WXK_F1);  // page to sheet to page: ends, no help
    sheet.EndDialog(IDCANCEL);
  });
  EXPECT_TRUE(calls_.empty());
}

class HelpDialog : public CPopupHelpDialog {
 public:
  explicit HelpDialog(const DWORD* table) : CPopupHelpDialog(kHelpDialog, nullptr), table_(table) {}
  const DWORD* GetHelpIDs() override { return table_; }

 private:
  const DWORD* table_;
};

const DWORD kTable[] = {kInTable, 4711, 0, 0};

TEST_F(PopupHelpTest, TheDialogShowsThePopupOfAControlInItsTable) {
  struct Case {
    const char* name;
    const DWORD* table;
    const char* helpFile;
    int focus;
    bool asked;
  };
  const DWORD empty[] = {0, 0};
  const Case cases[] = {
      {"own book", kTable, "/books/lab.htb", kInTable, true},
      {"program's book", kTable, "", kInTable, true},
      {"control not in the table", kTable, "/books/lab.htb", kNotInTable, false},
      {"no table", nullptr, "/books/lab.htb", kInTable, false},
      {"empty table", empty, "/books/lab.htb", kInTable, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    calls_.clear();
    HelpDialog dialog(c.table);
    dialog.m_strHelpFile = c.helpFile;
    HWND control = nullptr;
    DWORD exStyle = 0;
    RunModal(dialog, [&] {
      exStyle = dialog.GetExStyle();
      control = Control(dialog, c.focus);
      orv::test::Focus(Control(dialog, c.focus));
      orv::test::PressKey(WXK_F1);
      dialog.EndDialog(IDCANCEL);
    });
    EXPECT_TRUE(exStyle & WS_EX_CONTEXTHELP);
    if (!c.asked) {
      EXPECT_TRUE(calls_.empty());
      continue;
    }
    ASSERT_EQ(calls_.size(), 1u);
    EXPECT_EQ(calls_[0].caller, control);
    EXPECT_EQ(calls_[0].file, *c.helpFile ? std::string(c.helpFile) : orv::GetAppHelpFilePath().str());
    EXPECT_EQ(calls_[0].command, HH_TP_HELP_WM_HELP);
    EXPECT_EQ(calls_[0].data, reinterpret_cast<DWORD_PTR>(c.table));
  }
}

TEST_F(PopupHelpTest, TheQuestionMarkClickAsksAboutTheClickedControl) {
  HelpDialog dialog(kTable);
  dialog.m_strHelpFile = "/books/lab.htb";
  HWND control = nullptr;
  RunModal(dialog, [&] {
    wxWindow* item = Control(dialog, kInTable);
    control = item;
    // What the question-mark pointer's click hands to the clicked window.
    wxHelpEvent click(wxEVT_HELP, item->GetId(), wxPoint(5, 5), wxHelpEvent::Origin_HelpButton);
    click.SetEventObject(item);
    item->GetEventHandler()->ProcessEvent(click);
    dialog.EndDialog(IDCANCEL);
  });
  ASSERT_EQ(calls_.size(), 1u);
  EXPECT_EQ(calls_[0].caller, control);
  EXPECT_EQ(calls_[0].command, HH_TP_HELP_WM_HELP);
}

}  // namespace
