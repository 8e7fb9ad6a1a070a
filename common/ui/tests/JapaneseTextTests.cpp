#include <cstdlib>

#include <gtest/gtest.h>
#include <wx/listctrl.h>
#include <wx/toplevel.h>

#include "CommonUiTestSupport.h"
#include "GridControl.h"
#include "GuiTest.h"
#include "ProgressDlg.h"
#include "QComboBox.h"
#include "QListCtrl.h"
#include "WxText.h"

using namespace commonuitest;

namespace {

// The language chosen as a user chooses it: ORV_LANGUAGE=ja (code page 932
// follows).
class JapaneseTextTest : public CommonUiTest {
 protected:
  void SetUp() override {
    CommonUiTest::SetUp();
    setenv("ORV_LANGUAGE", "ja", 1);
    unsetenv("ORV_CODEPAGE");
    orv::ResetLocaleSettings();
    ASSERT_EQ(orv::GetUILanguage(), orv::UILanguage::Japanese);
    ASSERT_EQ(orv::GetACP(), 932u);
  }
  void TearDown() override {
    setenv("ORV_LANGUAGE", "en", 1);
    CommonUiTest::TearDown();
  }
  static std::string Utf8(const wxString& text) { return std::string(text.utf8_str().data()); }
};

}  // namespace

// Japanese texts of the program's tables reach the controls and are drawn;
// the screenshot is kept for looking at (screenshots/JapaneseTexts.png).
TEST_F(JapaneseTextTest, LabelsCaptionsHeadersAndCellsShowTheJapaneseTexts) {
  Host host;
  ASSERT_TRUE(host.Create(kHostTemplate));
  host.GetWx()->Move(20, 20);
  CQListCtrl list;
  ASSERT_TRUE(list.SubclassDlgItem(kList, &host));
  list.SetHeader(8001);
  list.InsertItem(0, CString(orv::FromUtf8("滴定結果")));
  CQComboBox combo;
  ASSERT_TRUE(combo.SubclassDlgItem(kListCombo, &host));
  combo.LoadDataFromResource(8001);
  combo.SetCurSel(1);
  combo.SetReadOnly(TRUE);

  CProgressDlg progress(kProgressTemplate, kProgressBar, kProgressStatus, kCancelQuestion);
  ASSERT_TRUE(progress.Create(&host));
  progress.GetWx()->Move(560, 20);
  progress.SetStatus(7005);

  CDialog gridHost(kEmptyTemplate);
  ASSERT_TRUE(gridHost.Create(kEmptyTemplate));
  gridHost.GetWx()->Move(560, 250);
  CGridControl grid;
  grid.SetGridSize(3, 6);
  ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 330, 200), &gridHost, 2000));
  grid.SetName(1, orv::FromUtf8("試料名").c_str());
  grid.SetName(2, orv::FromUtf8("重量").c_str());
  grid.SetWidth(1, 120);
  grid.SetData(1, 1, orv::FromUtf8("塩酸").c_str());
  grid.SetData(2, 1, "1.25");
  grid.SetData(0, 1, "1");
  grid.Invalidate();

  orv::test::Pump(400);
  EXPECT_TRUE(orv::test::SaveScreenshot(orv::test::ScreenshotPath("JapaneseTexts")));

  // The toolkit holds the texts as Japanese characters, not as mangled bytes.
  EXPECT_EQ(Utf8(dynamic_cast<wxTopLevelWindow*>(progress.GetWx())->GetTitle()), "取り込み中");
  EXPECT_EQ(Utf8(host.GetDlgItem(kLabel)->GetWx()->GetLabel()), "試料名");
  EXPECT_EQ(Utf8(progress.GetDlgItem(kProgressStatus)->GetWx()->GetLabel()), "結果 3 を読み込み中");
  EXPECT_EQ(Utf8(progress.GetDlgItem(IDCANCEL)->GetWx()->GetLabel()), "キャンセル");
  wxListItem column;
  column.SetMask(wxLIST_MASK_TEXT);
  ASSERT_TRUE(dynamic_cast<wxListCtrl*>(list.GetWx())->GetColumn(1, column));
  EXPECT_EQ(Utf8(column.GetText()), "試料");
  EXPECT_EQ(combo.m_pReadOnlyEdit->GetWindowTextLength(), 7);  // "試料,60": two double-byte characters
  // And they are drawn: the label and the grid show ink, not empty boxes.
  EXPECT_GT(orv::test::CountDarkPixels(host.GetDlgItem(kLabel)->GetWx()), 20);
  EXPECT_GT(orv::test::CountDarkPixels(progress.GetDlgItem(kProgressStatus)->GetWx()), 40);
  EXPECT_GT(orv::test::CountDarkPixels(grid.GetWx()), 100);
}
