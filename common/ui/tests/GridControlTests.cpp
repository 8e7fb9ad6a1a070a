#include <functional>
#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include "CommonUiTestSupport.h"
#include "GridControl.h"
#include "GuiTest.h"

using namespace commonuitest;

namespace {

// Three columns: the row-header column 0 and two edit columns, ten rows
// (data rows 1 to 9).
class TestGrid : public CGridControl {
 public:
  std::function<BOOL(int save, POINT cell, CString& text)> exchange;
  std::function<void(long from, long& to)> changeRow;
  std::vector<int> selectedLines;

  BOOL OnDataExchange(int save, POINT cell, int reserved, CString& text) override {
    return exchange ? exchange(save, cell, text) : CGridControl::OnDataExchange(save, cell, reserved, text);
  }
  void OnChangeRow(long from, long& to) override {
    if (changeRow) changeRow(from, to);
  }
  void OnChangeSelectedLine(int line) override { selectedLines.push_back(line); }
  void OnInitialize() override {
    SetGridSize(3, 10);
    SetName(0, "No.");
    SetName(1, "Sample");
    SetName(2, "Weight");
    SetWidth(0, 40);
    SetWidth(1, 120);
    SetWidth(2, 90);
    SetControl(1, 1);
    SetControl(2, 1);
    SetDispStyle(2, 2);
    for (UINT row = 1; row < 10; ++row) SetData(0, row, CString(std::to_string(row)));
  }
};

class GridTest : public CommonUiTest {
 protected:
  void SetUp() override {
    CommonUiTest::SetUp();
    ASSERT_TRUE(host.Create(kEmptyTemplate));
    ASSERT_TRUE(grid.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 330, 230), &host, 2000));
    orv::test::Pump(100);
  }
  // Waits until the cell's editor has the keyboard focus.
  bool EditorFocused() {
    return orv::test::WaitFor([this] {
      wxWindow* focus = wxWindow::FindFocus();
      return focus && focus->GetParent() == grid.GetWx() && focus->IsShown();
    });
  }
  CString EditorText() {
    auto* text = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
    return text ? CString(text->GetValue().utf8_str().data()) : CString("(no edit)");
  }
  void Key(int key, int modifiers = 0) {
    ASSERT_TRUE(EditorFocused());
    orv::test::PressKey(key, modifiers);
  }

  Host host;
  TestGrid grid;
};

}  // namespace

TEST(GridSize, BoundsOfColumnsAndRows) {
  CGridControl grid;
  EXPECT_TRUE(grid.SetGridSize(3, 10));
  EXPECT_EQ(grid.GetColSize(), 3u);
  EXPECT_EQ(grid.GetEnableRowSize(), 10u);
  EXPECT_EQ(grid.GetDispColumnCount(), 4);
  EXPECT_EQ(grid.GetDispColumn(3), 3);
  EXPECT_EQ(grid.GetDispColumn(10), 10);
  EXPECT_TRUE(grid.SetData(3, 10, "last"));
  EXPECT_EQ(grid.GetData(3, 10), "last");
  EXPECT_FALSE(grid.SetData(4, 1, "x"));
  EXPECT_FALSE(grid.SetData(1, 11, "x"));
  EXPECT_EQ(grid.GetData(4, 0), "");
  EXPECT_EQ(grid.GetData(1, 11), "");
  EXPECT_TRUE(grid.SetWidth(3, 10));
  EXPECT_FALSE(grid.SetWidth(4, 10));
  EXPECT_FALSE(grid.SetName(4, "x"));
  EXPECT_FALSE(grid.SetEnableRow(11));
  EXPECT_EQ(grid.GetComboCtrl(1), nullptr);
  EXPECT_EQ(grid.GetComboCtrl(4), nullptr);

  EXPECT_FALSE(grid.SetGridSize(255, 1));
  EXPECT_FALSE(grid.SetGridSize(3, 32769));
  EXPECT_TRUE(grid.SetGridSize(254, 32768));
  // A new size clears every cell text.
  EXPECT_TRUE(grid.SetGridSize(3, 10));
  EXPECT_EQ(grid.GetData(3, 10), "");
  EXPECT_EQ(grid.GetDispColumnCount(), 4);
  grid.RemoveAllDispColumn();
  EXPECT_EQ(grid.GetDispColumnCount(), 1);
  EXPECT_EQ(grid.AddDispColumn(2), 1);
  EXPECT_EQ(grid.GetDispColumn(1), 2);
}

TEST_F(GridTest, DataRowsOneToNineAreShownBelowTheHeader) {
  const int pitch = grid.GetRowHeight() + 1;
  CPoint cell;
  EXPECT_EQ(grid.GetCellParameter(CPoint(60, pitch / 2), cell), -1);  // header row
  ASSERT_EQ(grid.GetCellParameter(CPoint(60, pitch + 2), cell), 0);
  EXPECT_EQ(cell, CPoint(1, 1));
  ASSERT_EQ(grid.GetCellParameter(CPoint(200, 3 * pitch + 2), cell), 0);
  EXPECT_EQ(cell, CPoint(2, 3));
  ASSERT_EQ(grid.GetCellParameter(CPoint(10, 2 * pitch + 2), cell), 0);
  EXPECT_EQ(cell, CPoint(0, 2));
  EXPECT_EQ(grid.GetCellParameter(CPoint(300, pitch + 2), cell), -1);  // right of the last column

  // Clicking a cell opens its editor there.
  orv::test::ClickAt(grid.GetWx(), 60, 2 * pitch + 5);
  EXPECT_EQ(grid.GetActiveCell(), CPoint(1, 2));
  EXPECT_EQ(grid.GetSelectedLine(), 2);

  grid.SetEnableRow(0);
  grid.Invalidate();
  orv::test::Pump(50);
  EXPECT_EQ(grid.GetTopRow(), 0);
  EXPECT_EQ(grid.GetCellParameter(CPoint(60, pitch + 2), cell), -1);
}

// The active cell's red outline runs from (left - 1, y) to
// (left + Width - 1, y + row height + 1), right and bottom edges excluded:
// one row pitch high, its top on the grid line above the cell.
TEST_F(GridTest, TheActiveCellIsOutlinedOneRowPitchHigh) {
  const int pitch = grid.GetRowHeight() + 1;
  orv::test::ClickAt(grid.GetWx(), 60, 2 * pitch + 5);
  ASSERT_EQ(grid.GetActiveCell(), CPoint(1, 2));
  wxRect red;
  EXPECT_TRUE(orv::test::WaitFor([&] {
    red = orv::test::FindColourBounds(grid.GetWx(), 255, 0, 0);
    return !red.IsEmpty();
  }));
  // Column 1 starts behind the row-header column (40 pixels) and is 120 wide.
  EXPECT_EQ(red, wxRect(39, 2 * pitch, 120, pitch));
}

TEST_F(GridTest, TabAndEnterMoveAlongTheRows) {
  grid.SetActive();
  EXPECT_EQ(grid.GetActiveCell(), CPoint(1, 1));
  ASSERT_TRUE(EditorFocused());
  orv::test::TypeText("abc");
  Key(WXK_TAB);
  EXPECT_EQ(grid.GetActiveCell(), CPoint(2, 1));
  // The default hooks refuse the text; the reload they end at once keeps it.
  EXPECT_EQ(grid.GetData(1, 1), "abc");
  Key(WXK_TAB);
  EXPECT_EQ(grid.GetActiveCell(), CPoint(1, 2));
  Key(WXK_TAB, wxMOD_SHIFT);
  EXPECT_EQ(grid.GetActiveCell(), CPoint(2, 1));
  Key(WXK_RETURN);
  EXPECT_EQ(grid.GetActiveCell(), CPoint(1, 2));
  Key(WXK_TAB, wxMOD_SHIFT);
  Key(WXK_TAB, wxMOD_SHIFT);
  EXPECT_EQ(grid.GetActiveCell(), CPoint(1, 1));
  Key(WXK_TAB, wxMOD_SHIFT);  // nothing before the first data row
  EXPECT_EQ(grid.GetActiveCell().y, 1);

  // From the last editable cell of the last data row Tab stays on that row.
  grid.MoveControl(CPoint(2, 9), FALSE);
  Key(WXK_TAB);
  EXPECT_EQ(grid.GetActiveCell().y, 9);
  EXPECT_GT(grid.GetTopRow(), 0);
}

TEST_F(GridTest, TabAndEnterMoveDownTheColumnsInTheOtherCursorMode) {
  grid.SetCursolMode(1);
  grid.SetActive();
  Key(WXK_RETURN);
  EXPECT_EQ(grid.GetActiveCell(), CPoint(1, 2));
  Key(WXK_TAB);
  EXPECT_EQ(grid.GetActiveCell(), CPoint(1, 3));
  grid.MoveControl(CPoint(1, 9), FALSE);
  Key(WXK_TAB);
  EXPECT_EQ(grid.GetActiveCell(), CPoint(2, 1));
  EXPECT_EQ(grid.GetTopRow(), 0);
  Key(WXK_TAB, wxMOD_SHIFT);
  EXPECT_EQ(grid.GetActiveCell(), CPoint(1, 9));
  Key(WXK_TAB, wxMOD_SHIFT);
  EXPECT_EQ(grid.GetActiveCell(), CPoint(1, 8));
}

TEST_F(GridTest, AnOnChangeRowVetoKeepsTheEditorClosedAndMovesTheSelectedLine) {
  grid.changeRow = [](long, long& to) {
    if (to == 5) to = -1;
  };
  grid.SetActive();
  ASSERT_EQ(grid.GetActiveCell(), CPoint(1, 1));
  grid.selectedLines.clear();
  grid.MoveControl(CPoint(1, 5), FALSE);
  EXPECT_EQ(grid.GetActiveCell(), CPoint(-1, -1));
  EXPECT_EQ(grid.GetSelectedLine(), 5);
  EXPECT_EQ(grid.selectedLines, std::vector<int>{5});
  grid.MoveControl(CPoint(2, 4), FALSE);
  EXPECT_EQ(grid.GetActiveCell(), CPoint(2, 4));
  EXPECT_EQ(grid.GetSelectedLine(), 4);
}

TEST_F(GridTest, ARefusedSaveReloadsTheCellsFromTheOwner) {
  std::map<std::pair<int, int>, CString> model{{{1, 1}, "good"}};
  grid.exchange = [&model](int save, POINT cell, CString& text) -> BOOL {
    auto& value = model[{cell.x, cell.y}];
    if (!save) {
      text = value;
      return TRUE;
    }
    if (text == "bad") return FALSE;
    value = text;
    return TRUE;
  };
  grid.SetActive();
  ASSERT_TRUE(EditorFocused());
  EXPECT_EQ(EditorText(), "good");
  dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus())->SelectAll();
  orv::test::TypeText("bad");
  Key(WXK_TAB);
  EXPECT_EQ(grid.GetData(1, 1), "good");
  EXPECT_EQ(grid.GetActiveCell(), CPoint(2, 1));
  orv::test::TypeText("12.5");
  Key(WXK_TAB);
  EXPECT_EQ((model[{2, 1}]), "12.5");
  EXPECT_EQ(grid.GetData(2, 1), "12.5");
}

TEST_F(GridTest, DropDownListColumnsSelectTheItemOfTheCell) {
  ASSERT_TRUE(grid.SetControl(2, 3));
  CComboBox* combo = grid.GetComboCtrl(2);
  ASSERT_NE(combo, nullptr);
  combo->AddString("red");
  combo->AddString("green");
  grid.SetData(2, 1, "GREEN");
  grid.MoveControl(CPoint(2, 1), FALSE);
  EXPECT_TRUE(combo->IsWindowVisible());
  EXPECT_EQ(combo->GetCurSel(), 1);
  combo->SetCurSel(0);
  grid.HideControl();
  EXPECT_FALSE(combo->IsWindowVisible());
  EXPECT_EQ(grid.GetData(2, 1), "red");
  // A new size removes the column's combo box; the column opens no editor
  // until it gets one again.
  grid.SetGridSize(3, 10);
  EXPECT_EQ(grid.GetComboCtrl(2), nullptr);
  grid.MoveControl(CPoint(2, 1), FALSE);
  EXPECT_EQ(grid.GetActiveCell(), CPoint(2, 1));
}

TEST_F(GridTest, AnEditableColumnZeroScrollsWithTheOthers) {
  grid.SetControl(0, 1);
  grid.Invalidate();
  orv::test::Pump(50);
  grid.SetActive();
  EXPECT_EQ(grid.GetActiveCell(), CPoint(0, 1));
  grid.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINERIGHT, 0));
  EXPECT_EQ(grid.GetFirstVisibleColumn(), 1);
  orv::test::Pump(50);
  EXPECT_EQ(grid.GetFirstVisibleColumn(), 1);

  // With the row-header column the data scroll behind it: never below 1.
  grid.SetControl(0, 0);
  grid.SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINELEFT, 0));
  grid.Invalidate();
  orv::test::Pump(50);
  EXPECT_EQ(grid.GetFirstVisibleColumn(), 1);
}
