// The statistics dialog of the KF build in the running program: one result
// column, the digits chosen from a list; looked at in both languages.
#include <gtest/gtest.h>

#include "ListProgramTest.h"
#include "ListStatDocuments.h"
#include "ModalDialogTest.h"
#include "ResultListIds.h"
#include "StatisticsDlg.h"

namespace orv::test {
namespace {

class KFStatDialogTest : public ListProgramTest, public ::testing::WithParamInterface<UILanguage> {};

TEST_P(KFStatDialogTest, WalkAndDigitsList) {
  const double values[] = {10.00, 10.10, 10.20, 10.05};
  for (int k = 0; k < 4; ++k) {
    stat::StatDoc d;
    d.second = k;
    d.results[0] = values[k];
    stat::WriteKf<CTdocHV83TitrData>(data_ + "/kfstat" + std::to_string(k) + ".tdv", d);
  }
  CPrivateProfile(ini_.c_str(), 0).Set("Statistics", "Timer", 10);
  UseLanguage(GetParam());
  ASSERT_NE(Start(), nullptr);
  Pump(200);
  const std::vector<std::string> names = Column(3);
  for (int row = 0; row < static_cast<int>(names.size()); ++row)
    if (names[static_cast<std::size_t>(row)] == "kfstat0.tdv")
      List().SetItemState(row, LVIS_FOCUSED | LVIS_SELECTED, LVIS_FOCUSED | LVIS_SELECTED);
  bool ran = false;
  WhenModalDialogShows([&](CWnd& dialog) {
    ran = true;
    auto& statistics = *static_cast<CListCtrl*>(dialog.GetDlgItem(CStatisticsDlg::IDC_STATISTICS_LIST));
    ASSERT_TRUE(WaitFor([&] { return statistics.GetItemCount() == 1; }, 10000));
    EXPECT_EQ(statistics.GetItemText(0, 1).str(), "4");
    EXPECT_EQ(statistics.GetItemText(0, 2).str(), "10.0875");
    // Two decimals chosen from the list.
    auto& digits = *static_cast<CComboBox*>(dialog.GetDlgItem(CStatisticsDlg::IDC_DIGITS_LIST));
    EXPECT_EQ(digits.GetCount(), 9);
    Focus(digits.GetWx());
    PressKey(WXK_UP);
    PressKey(WXK_UP);
    ASSERT_TRUE(WaitFor([&] { return statistics.GetItemText(0, 2).str() == "10.09"; }));
    EXPECT_EQ(CPrivateProfile(ini_.c_str(), 0).Get("Round", "StatisticsRound", -1), 2);
    Pump(200);
    const std::string language = GetParam() == UILanguage::Japanese ? "ja" : "en";
    EXPECT_TRUE(SaveScreenshot(Picture("statistics-dialog-kf-" + language)));
    PressButton(dialog, IDCANCEL);
  });
  Frame()->RouteCommand(ID_DATA_STATISTICS);
  EXPECT_TRUE(ran);
}

INSTANTIATE_TEST_SUITE_P(Languages, KFStatDialogTest, ::testing::Values(UILanguage::English, UILanguage::Japanese),
                         [](const auto& info) { return info.param == UILanguage::Japanese ? "Japanese" : "English"; });

}  // namespace
}  // namespace orv::test
