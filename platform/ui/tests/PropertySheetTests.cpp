#include <gtest/gtest.h>
#include <wx/notebook.h>

#include "SheetTestSupport.h"
#include "UiTestSupport.h"
#include "WinApp.h"

using namespace sheettest;

namespace {

// The pretend program with the two page templates and its application.
class PropertySheetTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    uitest::UiTest::SetUp();
    RegisterPageTemplates(uitest::Program());
    orv::SetProgramApp(&app_);
  }
  void TearDown() override { orv::SetProgramApp(nullptr); }

  CWinApp app_{"Test Program"};
};

// A sheet with the pages "First" and "Second".
struct TwoPageSheet {
  TwoPageSheet() {
    sheet.AddPage(&first);
    sheet.AddPage(&second);
  }
  CPropertySheet sheet{"Sheet"};
  CountingPage first{kPageA};
  CountingPage second{kPageB};
};

TEST_F(PropertySheetTest, PagesAreMadeWhenFirstShownAndOnlyMadePagesTakePart) {
  TwoPageSheet two;
  auto& [sheet, first, second] = two;
  std::vector<std::string> tabs;
  bool secondMadeAtStart = true;
  const INT_PTR result = RunModal(sheet, [&] {
    auto* book = dynamic_cast<wxNotebook*>(first.GetWx()->GetParent());
    for (size_t i = 0; book && i < book->GetPageCount(); ++i) tabs.push_back(book->GetPageText(i).utf8_string());
    secondMadeAtStart = second.m_hWnd != nullptr;
    orv::test::Focus(Control(first, kPageEdit));
    orv::test::TypeText("abc");
    sheet.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(tabs, (std::vector<std::string>{"First", "Second"}));
  EXPECT_FALSE(secondMadeAtStart);
  EXPECT_EQ(first.text, "abc");
  EXPECT_EQ(first.applies, 1);
  EXPECT_EQ(second.applies, 0);
  EXPECT_EQ(first.m_hWnd, nullptr);  // the windows went with the sheet
}

TEST_F(PropertySheetTest, ARefusingPageStaysInFrontAndCancelAsksTheActivePage) {
  TwoPageSheet two;
  auto& [sheet, first, second] = two;
  int activeAfterRefusal = -1;
  int activeAfterAccept = -1;
  bool stillOpen = false;
  const INT_PTR result = RunModal(sheet, [&] {
    first.acceptLeaving = false;
    sheet.SetActivePage(1);
    activeAfterRefusal = sheet.GetActiveIndex();
    first.acceptLeaving = true;
    sheet.SetActivePage(1);
    activeAfterAccept = sheet.GetActiveIndex();
    second.acceptCancel = false;
    orv::test::PressKey(WXK_ESCAPE);
    stillOpen = sheet.GetWx()->IsShown();
    second.acceptCancel = true;
    orv::test::PressKey(WXK_ESCAPE);
  });
  EXPECT_EQ(activeAfterRefusal, 0);
  EXPECT_EQ(activeAfterAccept, 1);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(first.cancels, 1);
  EXPECT_EQ(second.cancels, 1);
}

TEST_F(PropertySheetTest, ApplyFollowsModifiedPagesAndPagesCanBeRebuilt) {
  CPropertySheet sheet("Sheet", nullptr, 1);
  CountingPage first(kPageA);
  CountingPage second(kPageB);
  CountingPage third(kPageA);
  sheet.AddPage(&first);
  sheet.AddPage(&second);
  sheet.AddPage(&third);
  // Before the window: the second page out and in again, now last.
  sheet.RemovePage(&second);
  sheet.AddPage(&second);
  ASSERT_EQ(sheet.GetPageCount(), 3);
  EXPECT_EQ(sheet.GetPage(2), &second);
  BOOL applyBefore = TRUE;
  BOOL applyModified = FALSE;
  BOOL applyAfter = TRUE;
  CPropertyPage* shownFirst = nullptr;
  RunModal(sheet, [&] {
    shownFirst = sheet.GetActivePage();
    CWnd* apply = sheet.GetDlgItem(ID_APPLY_NOW);
    applyBefore = apply->IsWindowEnabled();
    third.SetModified();
    applyModified = apply->IsWindowEnabled();
    sheet.SendMessage(WM_COMMAND, MAKEWPARAM(ID_APPLY_NOW, BN_CLICKED), 0);
    applyAfter = apply->IsWindowEnabled();
    sheet.RemovePage(&third);  // the active page goes; another takes its place
    sheet.EndDialog(IDCANCEL);
  });
  EXPECT_EQ(shownFirst, &third);  // the page at index 1 when the sheet opened
  EXPECT_FALSE(applyBefore);
  EXPECT_TRUE(applyModified);
  EXPECT_FALSE(applyAfter);
  EXPECT_EQ(third.applies, 1);
  EXPECT_EQ(sheet.GetPageCount(), 2);
}

TEST_F(PropertySheetTest, ASheetWhosePageHasNoTemplateDoesNotOpen) {
  CPropertySheet sheet("Sheet");
  CountingPage missing(4242);
  sheet.AddPage(&missing);
  EXPECT_EQ(sheet.DoModal(), -1);
  EXPECT_EQ(sheet.m_hWnd, nullptr);
}

}  // namespace
