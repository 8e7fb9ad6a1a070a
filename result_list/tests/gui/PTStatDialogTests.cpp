// The statistics dialog of the PT build in the running program: the list
// view's command opens it for the focused row, the walk runs on its timer,
// the user ticks rows, types the digits and clicks a grouping key; the
// dialog and its chart are looked at in both languages.
#include <gtest/gtest.h>
#include <wx/listctrl.h>

#include "ListProgramTest.h"
#include "ListStatDocuments.h"
#include "ModalDialogTest.h"
#include "ResultListIds.h"
#include "ResultListView.h"
#include "StatisticsDlg.h"

namespace orv::test {
namespace {

using stat::StatDoc;

class PTStatDialogTest : public ListProgramTest, public ::testing::WithParamInterface<UILanguage> {
 protected:
  void WriteGroup() {
    const double values[] = {10.00, 10.10, 10.20, 10.35, 9.95};
    for (int k = 0; k < 5; ++k) {
      StatDoc d;
      d.second = k;
      d.results = {values[k], 2.5 + k * 0.01, 0, 0, 0};
      d.errors = {0, 0, 1, 1, 1};
      d.sample = k == 4 ? "Water" : "Oil";
      stat::WritePt83(data_ + "/stat" + std::to_string(k) + ".tda", d);
    }
    // Fast ticks: the walk is over in a moment.
    CPrivateProfile(ini_.c_str(), 0).Set("Statistics", "Timer", 10);
  }
  // Focuses and selects the row of the document named name.
  void FocusRow(const char* name) {
    const std::vector<std::string> names = Column(12);
    for (int row = 0; row < static_cast<int>(names.size()); ++row) {
      if (names[static_cast<std::size_t>(row)] != name) continue;
      List().SetItemState(row, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
      return;
    }
    ADD_FAILURE() << name << " is not in the list";
  }
  static std::string Text(CWnd& dialog, int id) { return ControlText(dialog, id).str(); }
  static std::string Cell(CWnd& dialog, int id, int row, int column) {
    return static_cast<CListCtrl*>(dialog.GetDlgItem(id))->GetItemText(row, column).str();
  }
  static bool WalkOver(CWnd& dialog) {
    return WaitFor([&] { return Text(dialog, CStatisticsDlg::IDC_STATUS) == ControlTextFinished(); }, 10000);
  }
  static std::string ControlTextFinished() {
    return GetUILanguage() == UILanguage::Japanese ? FromUtf8("データ検索が終了しました。")
                                                    : "Searching data is finished.";
  }
  // A real click on the check box of a row of the results list.
  static void ClickCheckBox(CWnd& dialog, int row) {
    auto* list = dynamic_cast<wxListCtrl*>(dialog.GetDlgItem(CStatisticsDlg::IDC_RESULTS_LIST)->GetWx());
    ASSERT_NE(list, nullptr);
    wxRect rect;
    ASSERT_TRUE(list->GetItemRect(row, rect));
    ClickAt(list, rect.x + 10, rect.y + rect.height / 2);
  }
};

TEST_P(PTStatDialogTest, WalkTicksDigitsAndGroupingAsAUserDoes) {
  WriteGroup();
  UseLanguage(GetParam());
  ASSERT_NE(Start(), nullptr);
  Pump(200);
  FocusRow("stat0.tda");
  bool ran = false;
  WhenModalDialogShows([&](CWnd& dialog) {
    ran = true;
    ASSERT_TRUE(WalkOver(dialog));
    // stat0 to stat4 of method "Acid value" (the data folder's other results
    // have other methods); the reference first.
    auto& results = *static_cast<CListCtrl*>(dialog.GetDlgItem(CStatisticsDlg::IDC_RESULTS_LIST));
    ASSERT_EQ(results.GetItemCount(), 5);
    EXPECT_EQ(Cell(dialog, CStatisticsDlg::IDC_RESULTS_LIST, 0, 0), "stat0.tda");
    EXPECT_EQ(Cell(dialog, CStatisticsDlg::IDC_STATISTICS_LIST, 0, 1), "5");
    EXPECT_EQ(Cell(dialog, CStatisticsDlg::IDC_STATISTICS_LIST, 0, 2), "10.1200");
    EXPECT_TRUE(dialog.GetDlgItem(CStatisticsDlg::IDC_PRINT)->IsWindowEnabled());
    EXPECT_EQ(Text(dialog, CStatisticsDlg::IDC_REF_SAMPLE_NAME), "Oil");

    // The user unticks 10.35: four values left.
    int row = 0;
    while (row < 5 && Cell(dialog, CStatisticsDlg::IDC_RESULTS_LIST, row, 1) != "10.35") ++row;
    ASSERT_LT(row, 5);
    ClickCheckBox(dialog, row);
    ASSERT_TRUE(WaitFor([&] { return Cell(dialog, CStatisticsDlg::IDC_STATISTICS_LIST, 0, 1) == "4"; }));
    EXPECT_FALSE(results.GetCheck(row));
    EXPECT_EQ(Cell(dialog, CStatisticsDlg::IDC_STATISTICS_LIST, 0, 2), "10.0625");

    // Digits typed into the edit: 2 decimals, written to the module ini.
    Focus(dialog.GetDlgItem(CStatisticsDlg::IDC_DIGITS)->GetWx());
    PressKey(WXK_END);
    PressKey(WXK_BACK);
    TypeText("2");
    ASSERT_TRUE(WaitFor([&] { return Cell(dialog, CStatisticsDlg::IDC_STATISTICS_LIST, 0, 2) == "10.06"; }));
    EXPECT_EQ(CPrivateProfile(ini_.c_str(), 0).Get("Round", "StatisticsRound", -1), 2);
    Pump(200);
    const std::string language = GetParam() == UILanguage::Japanese ? "ja" : "en";
    EXPECT_TRUE(SaveScreenshot(Picture("statistics-dialog-pt-" + language)));
    // Each language's template width, every control inside it.
    wxWindow* window = dialog.GetWx();
    const int width = window->ConvertPixelsToDialog(window->GetClientSize()).x;
    EXPECT_NEAR(width, GetParam() == UILanguage::Japanese ? 386 : 407, 1);
    for (wxWindow* child : window->GetChildren())
      EXPECT_LE(child->GetRect().GetRight(), window->GetClientSize().x) << child->GetId();
    // The chart shows points and the mean band in the graph area.
    wxWindow* graph = dialog.GetDlgItem(CStatisticsDlg::IDC_GRAPH)->GetWx();
    EXPECT_GT(CountDarkPixels(graph), 1000);

    // The sample-name key: the walk starts again and leaves the water out.
    ClickControl(dialog, CStatisticsDlg::IDC_BY_SAMPLE_NAME);
    ASSERT_TRUE(WaitFor([&] {
      return results.GetItemCount() == 4 && Text(dialog, CStatisticsDlg::IDC_STATUS) == ControlTextFinished();
    }, 10000));
    EXPECT_TRUE(ControlText(dialog, CStatisticsDlg::IDC_BY_SAMPLE_NAME).GetLength() > 0);
    EXPECT_EQ(Cell(dialog, CStatisticsDlg::IDC_STATISTICS_LIST, 0, 1), "4");
    PressButton(dialog, IDCANCEL);
  });
  Frame()->RouteCommand(ID_DATA_STATISTICS);
  EXPECT_TRUE(ran);
}

// A reference alone in its group, unticked, and a grouping key clicked: the
// search starts again with its row ticked, and its box shows it so.
TEST_F(PTStatDialogTest, ANewSearchTicksTheReferenceAgain) {
  StatDoc d;
  d.results = {1.41, 0, 0, 0, 0};
  d.errors = {0, 1, 1, 1, 1};
  stat::WritePt83(data_ + "/alone.tda", d);
  CPrivateProfile(ini_.c_str(), 0).Set("Statistics", "Timer", 10);
  ASSERT_NE(Start(), nullptr);
  Pump(200);
  FocusRow("alone.tda");
  bool ran = false;
  // The dialog closes also when a check fails on the way.
  const auto script = [&](CWnd& dialog) {
    ASSERT_TRUE(WalkOver(dialog));
    auto& results = *static_cast<CListCtrl*>(dialog.GetDlgItem(CStatisticsDlg::IDC_RESULTS_LIST));
    ASSERT_EQ(results.GetItemCount(), 1);
    ClickCheckBox(dialog, 0);
    ASSERT_TRUE(WaitFor([&] { return Cell(dialog, CStatisticsDlg::IDC_STATISTICS_LIST, 0, 1) == "0"; }));
    EXPECT_FALSE(results.GetCheck(0));

    ClickControl(dialog, CStatisticsDlg::IDC_BY_SAMPLE_NAME);
    ASSERT_TRUE(WalkOver(dialog));
    ASSERT_EQ(results.GetItemCount(), 1);
    EXPECT_TRUE(results.GetCheck(0));
    EXPECT_EQ(Cell(dialog, CStatisticsDlg::IDC_STATISTICS_LIST, 0, 1), "1");
    EXPECT_EQ(Cell(dialog, CStatisticsDlg::IDC_STATISTICS_LIST, 0, 2), "1.4100");
    // The box and the statistics agree when the user unticks it again.
    ClickCheckBox(dialog, 0);
    ASSERT_TRUE(WaitFor([&] { return Cell(dialog, CStatisticsDlg::IDC_STATISTICS_LIST, 0, 1) == "0"; }));
    EXPECT_FALSE(results.GetCheck(0));
  };
  WhenModalDialogShows([&](CWnd& dialog) {
    ran = true;
    script(dialog);
    PressButton(dialog, IDCANCEL);
  });
  Frame()->RouteCommand(ID_DATA_STATISTICS);
  EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Languages, PTStatDialogTest, ::testing::Values(UILanguage::English, UILanguage::Japanese),
                         [](const auto& info) { return info.param == UILanguage::Japanese ? "Japanese" : "English"; });

}  // namespace
}  // namespace orv::test
