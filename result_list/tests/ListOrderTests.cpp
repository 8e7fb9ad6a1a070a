// The display order dialog's rules without a display: the stored order it
// shows in both numberings (the KF build's columns counted from 0 by the
// list, from 1 by the dialog), what it stores and how the list reads that
// back, its moves and buttons, and the list's refusal of an order that
// puts two columns at one place.
#include <gtest/gtest.h>

#include <fstream>

#include "CodePage.h"
#include "ListBuild.h"
#include "ListColumns.h"
#include "ListProgramStrings.h"
#include "OrderFields.h"
#include "PrivateProfile.h"
#include "TestSupport.h"

namespace orv::list {
namespace {

class ListOrderTest : public ::testing::Test {
 protected:
  orv::test::ProgramStrings strings_;  // first: every other member sees the strings
  void WriteIni(const std::string& text) { std::ofstream(ini_) << "[ViewColumns]\n" << text; }
  // Widths for every column of the list, so that the list applies an order.
  void AddWidths(int columns) {
    CPrivateProfile ini(ini_.c_str(), 0);
    for (int i = 0; i < columns; ++i) ini.Set("ViewColumns", ("Width" + std::to_string(i)).c_str(), 60);
  }

  test::TempFolder dir_{"orv-list-order"};
  std::string ini_ = dir_.File("list.ini");
};

TEST_F(ListOrderTest, TheBuildsColumnsAreListed) {
  const std::vector<CString> titles = OrderColumnTitles(ThisBuild().kf);
  if (ThisBuild().kf) {
    ASSERT_EQ(titles.size(), 18u);
    EXPECT_EQ(titles.front(), "Machine name");
    EXPECT_EQ(titles[5], "Channel");
    EXPECT_EQ(titles.back(), "Factor");
  } else {
    // The untitled first column stays first and is not listed.
    ASSERT_EQ(titles.size(), 19u);
    EXPECT_EQ(titles.front(), "Sample name");
    EXPECT_EQ(titles[6], "Result1");
    EXPECT_EQ(titles.back(), "Machine name");
  }
}

// Four listed columns; the keys the list and the dialog share.
TEST_F(ListOrderTest, StoredOrderInBothNumberings) {
  const struct Case {
    bool kf;
    const char* ini;
    std::vector<int> shown;  // column numbers n, top to bottom
  } cases[] = {
      // No section: string-table order.
      {false, "", {1, 2, 3, 4}},
      {true, "", {1, 2, 3, 4}},
      // PT: key n, position p from 1 (the fixed column 0 at 0).
      {false, "Order0=0\nOrder1=2\nOrder2=1\nOrder3=4\nOrder4=3\n", {2, 1, 4, 3}},
      // KF: the list's key n - 1 and position p - 1.
      {true, "Order0=1\nOrder1=0\nOrder2=3\nOrder3=2\n", {2, 1, 4, 3}},
      {true, "Order0=3\nOrder1=2\nOrder2=1\nOrder3=0\n", {4, 3, 2, 1}},
      // KF, the last position is placed too.
      {true, "Order0=3\nOrder1=0\nOrder2=1\nOrder3=2\n", {2, 3, 4, 1}},
      // A key missing: only the columns whose keys come before it.
      {false, "Order1=2\nOrder2=1\nOrder4=3\n", {2, 1, 3, 4}},
      {true, "Order0=1\nOrder1=0\nOrder3=2\n", {2, 1, 3, 4}},
      // Two columns at one place: the whole order is ignored.
      {true, "Order0=1\nOrder1=1\nOrder2=0\nOrder3=2\n", {1, 2, 3, 4}},
      {false, "Order1=3\nOrder2=1\nOrder3=3\nOrder4=2\n", {1, 2, 3, 4}},
      // Positions outside the listed columns: ignored as a whole.
      {true, "Order0=4\nOrder1=0\nOrder2=1\nOrder3=2\n", {1, 2, 3, 4}},
      {false, "Order1=0\nOrder2=1\nOrder3=2\nOrder4=3\n", {1, 2, 3, 4}},
      {false, "Order1=99\nOrder2=1\n", {1, 2, 3, 4}},
      // The old KF keys (from 1, positions from 1) are no valid order.
      {true, "Order1=2\nOrder2=1\nOrder3=4\nOrder4=3\n", {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    WriteIni(c.ini);
    EXPECT_EQ(ReadDisplayOrder(ini_.c_str(), 4, c.kf), c.shown) << (c.kf ? "KF " : "PT ") << c.ini;
  }
}

// What the dialog stores is what the list applies: column n at the
// dialog's position of n, in both builds.
TEST_F(ListOrderTest, WrittenOrderIsTheListsOrder) {
  const std::vector<int> shown = {3, 1, 4, 2};
  for (bool kf : {false, true}) {
    std::remove(ini_.c_str());
    WriteDisplayOrder(ini_.c_str(), shown, kf);
    EXPECT_EQ(ReadDisplayOrder(ini_.c_str(), 4, kf), shown) << kf;
    const int columns = kf ? 4 : 5;
    AddWidths(columns);
    const ColumnLayout layout = ReadColumnLayout(ini_.c_str(), columns);
    ASSERT_TRUE(layout.applyOrder) << kf;
    std::vector<int> expected = kf ? std::vector<int>{2, 0, 3, 1} : std::vector<int>{0, 3, 1, 4, 2};
    EXPECT_EQ(layout.order, expected) << kf;
  }
  CPrivateProfile ini(ini_.c_str(), 0);
  EXPECT_EQ(ini.Get("ViewColumns", "Order2", -1), 0);  // KF: column 3 first
  EXPECT_EQ(ini.Get("ViewColumns", "Order4", -2), -2);  // KF: no key past the last column
}

// The PT example: "Sample ID" (column 2) moved to the top and OK.
TEST_F(ListOrderTest, PtSampleIdMovedToTheTop) {
  std::vector<int> columns = ReadDisplayOrder(ini_.c_str(), 19, false);
  ASSERT_TRUE(MoveEntry(columns, 1, -1));
  WriteDisplayOrder(ini_.c_str(), columns, false);
  CPrivateProfile ini(ini_.c_str(), 0);
  EXPECT_EQ(ini.Get("ViewColumns", "Order2", -1), 1);
  EXPECT_EQ(ini.Get("ViewColumns", "Order1", -1), 2);
  EXPECT_EQ(ini.Get("ViewColumns", "Order3", -1), 3);
  EXPECT_EQ(ini.Get("ViewColumns", "Order19", -1), 19);
  EXPECT_EQ(ReadDisplayOrder(ini_.c_str(), 19, false).front(), 2);
}

TEST_F(ListOrderTest, MovesAndButtons) {
  std::vector<int> columns = {1, 2, 3};
  EXPECT_FALSE(MoveEntry(columns, 0, -1));
  EXPECT_FALSE(MoveEntry(columns, 2, 1));
  EXPECT_FALSE(MoveEntry(columns, -1, 1));
  EXPECT_TRUE(MoveEntry(columns, 2, -1));
  EXPECT_EQ(columns, (std::vector<int>{1, 3, 2}));
  EXPECT_TRUE(MoveEntry(columns, 0, 1));
  EXPECT_EQ(columns, (std::vector<int>{3, 1, 2}));

  const struct {
    int selected;
    int count;
    bool up;
    bool down;
  } cases[] = {{-1, 3, false, false}, {0, 3, false, true}, {1, 3, true, true},
               {2, 3, true, false},   {0, 1, false, false}, {-1, 0, false, false}};
  for (const auto& c : cases) {
    const OrderButtons b = OrderButtonsFor(c.selected, c.count);
    EXPECT_EQ(b.up, c.up) << c.selected << " of " << c.count;
    EXPECT_EQ(b.down, c.down) << c.selected << " of " << c.count;
  }
}

// The list's own reader: two columns stored at one position would leave
// another column out, so such an order is not applied.
TEST_F(ListOrderTest, ListRefusesAnOrderWithTwoColumnsAtOnePlace) {
  WriteIni("Order0=1\nOrder1=0\nOrder2=0\n");
  AddWidths(3);
  EXPECT_FALSE(ReadColumnLayout(ini_.c_str(), 3).applyOrder);
  // Repeated so that the order array happens to be whole: still refused.
  WriteIni("Order0=1\nOrder1=1\nOrder2=2\n");
  AddWidths(3);
  EXPECT_FALSE(ReadColumnLayout(ini_.c_str(), 3).applyOrder);
  WriteIni("Order0=1\nOrder1=2\nOrder2=0\n");
  AddWidths(3);
  const ColumnLayout layout = ReadColumnLayout(ini_.c_str(), 3);
  EXPECT_TRUE(layout.applyOrder);
  EXPECT_EQ(layout.order, (std::vector<int>{2, 0, 1}));
}

}  // namespace
}  // namespace orv::list
