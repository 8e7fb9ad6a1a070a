// The display order dialog in the running result list of each build, driven
// with the mouse and the keyboard: its buttons, the order it stores, the
// list's columns after OK and after a restart. Screenshots in both
// languages.
#include <wx/listbox.h>

#include "ListDialogs.h"
#include "ListFilterDialogs.h"
#include "ListProgramTest.h"
#include "ResultListIds.h"

namespace orv::test {
namespace {

constexpr int kList = 1038;
constexpr int kUp = 3;
constexpr int kDown = 4;

class OrderDialogTest : public ListProgramTest {
 protected:
  // The list's columns (their sub-items) from the left.
  std::vector<int> ColumnOrder() {
    const int count = List().GetColumnCount();
    std::vector<int> order(static_cast<size_t>(count));
    EXPECT_TRUE(List().GetColumnOrderArray(order.data(), count));
    return order;
  }
  // A click on the first entry, then down the keyboard to the wanted one.
  static void SelectEntry(CWnd& dialog, int index) {
    wxWindow* box = dialog.GetDlgItem(kList)->GetWx();
    ClickAt(box, 20, 8);
    Pump(30);
    for (int k = 0; k < index; ++k) PressKey(WXK_DOWN);
    Pump(30);
  }
};

TEST_F(OrderDialogTest, MovedColumnIsStoredAndShown) {
  ASSERT_NE(Start(), nullptr);
  const std::vector<std::string> titles =
      kKf ? std::vector<std::string>{"Machine name", "Measured date and time", "Operator"}
          : std::vector<std::string>{"Sample name", "Sample ID", "Titr. contents"};
  WhenDialogShows("Display order setup", [&](CWnd& dialog) {
    const std::vector<std::string> shown = ListBoxTexts(dialog, kList);
    ASSERT_EQ(shown.size(), kKf ? 18u : 19u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 3), titles);
    // Nothing selected: both buttons off.
    EXPECT_FALSE(Enabled(dialog, kUp));
    EXPECT_FALSE(Enabled(dialog, kDown));
    SelectEntry(dialog, 1);
    EXPECT_EQ(ListBoxOf(dialog, kList).GetCurSel(), 1);
    EXPECT_TRUE(Enabled(dialog, kUp));
    EXPECT_TRUE(Enabled(dialog, kDown));
    ClickOn(dialog, kUp);
    EXPECT_EQ(ListBoxTexts(dialog, kList)[0], titles[1]);
    EXPECT_EQ(ListBoxOf(dialog, kList).GetItemData(0), 2u);
    EXPECT_EQ(ListBoxOf(dialog, kList).GetCurSel(), 0);
    EXPECT_FALSE(Enabled(dialog, kUp));
    EXPECT_TRUE(Enabled(dialog, kDown));
    // The last entry: only Up.
    Focus(dialog.GetDlgItem(kList)->GetWx());
    PressKey(WXK_END);
    Pump(30);
    EXPECT_EQ(ListBoxOf(dialog, kList).GetCurSel(), static_cast<int>(shown.size()) - 1);
    EXPECT_TRUE(Enabled(dialog, kUp));
    EXPECT_FALSE(Enabled(dialog, kDown));
    ScreenshotOf(dialog, std::string("CorlaAnalyze") + kBuild + "-display-order-en");
    ClickOn(dialog, IDOK);
  });
  Frame()->RouteCommand(ID_VIEW_CUSTOMIZE);
  // The list's second column now comes first among the movable ones.
  const std::vector<int> expected = kKf ? std::vector<int>{1, 0, 2} : std::vector<int>{0, 2, 1, 3};
  std::vector<int> order = ColumnOrder();
  EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + static_cast<long>(expected.size())), expected);
  CPrivateProfile ini(ini_.c_str(), 0);
  if (kKf) {
    EXPECT_EQ(ini.Get("ViewColumns", "Order1", -1), 0);
    EXPECT_EQ(ini.Get("ViewColumns", "Order0", -1), 1);
    EXPECT_EQ(ini.Get("ViewColumns", "Order17", -1), 17);
  } else {
    EXPECT_EQ(ini.Get("ViewColumns", "Order2", -1), 1);
    EXPECT_EQ(ini.Get("ViewColumns", "Order1", -1), 2);
    EXPECT_EQ(ini.Get("ViewColumns", "Order19", -1), 19);
  }

  // Cancel stores nothing; the next start shows the stored order, and the
  // dialog opens with it.
  WhenDialogShows("Display order setup", [&](CWnd& dialog) {
    EXPECT_EQ(ListBoxTexts(dialog, kList)[0], titles[1]);
    SelectEntry(dialog, 2);
    ClickOn(dialog, kUp);
    ClickOn(dialog, IDCANCEL);
  });
  Frame()->RouteCommand(ID_VIEW_CUSTOMIZE);
  Stop();
  ASSERT_NE(Start(), nullptr);
  order = ColumnOrder();
  EXPECT_EQ(std::vector<int>(order.begin(), order.begin() + static_cast<long>(expected.size())), expected);
  WhenDialogShows("Display order setup", [&](CWnd& dialog) {
    const std::vector<std::string> shown = ListBoxTexts(dialog, kList);
    EXPECT_EQ(shown[0], titles[1]);
    EXPECT_EQ(shown[1], titles[0]);
    EXPECT_EQ(shown[2], titles[2]);
    ClickOn(dialog, IDCANCEL);
  });
  Frame()->RouteCommand(ID_VIEW_CUSTOMIZE);
}

// A stored order that holds two columns at one place: the list keeps its
// natural order and the dialog shows the string-table order.
TEST_F(OrderDialogTest, BrokenStoredOrderIsNotApplied) {
  {
    CPrivateProfile ini(ini_.c_str(), 0);
    for (int i = 0; i < 20; ++i) {
      ini.Set("ViewColumns", ("Width" + std::to_string(i)).c_str(), 60);
      ini.Set("ViewColumns", ("Order" + std::to_string(i)).c_str(), i == 3 ? 1 : i);
    }
  }
  ASSERT_NE(Start(), nullptr);
  const std::vector<int> order = ColumnOrder();
  for (size_t k = 0; k < order.size(); ++k) EXPECT_EQ(order[k], static_cast<int>(k));
  WhenDialogShows("Display order setup", [&](CWnd& dialog) {
    EXPECT_EQ(ListBoxOf(dialog, kList).GetItemData(0), 1u);
    EXPECT_EQ(ListBoxOf(dialog, kList).GetItemData(3), 4u);
    ClickOn(dialog, IDCANCEL);
  });
  Frame()->RouteCommand(ID_VIEW_CUSTOMIZE);
}

}  // namespace
}  // namespace orv::test
