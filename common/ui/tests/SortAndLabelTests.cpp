#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BackBufferDC.h"
#include "CommonUiTestSupport.h"
#include "GuiTest.h"
#include "QListCtrl.h"
#include "SortListControl.h"
#include "StdLabel.h"
#include "WxDC.h"

using namespace commonuitest;

namespace {

class SortListTest : public CommonUiTest {
 protected:
  void SetUp() override {
    CommonUiTest::SetUp();
    ASSERT_TRUE(host.Create(kHostTemplate));
    ASSERT_TRUE(list.SubclassDlgItem(kList, &host));
    list.InsertColumn(0, "key");
    list.InsertColumn(1, "name");
  }
  // Rows of (key text, name); each row's own item data is 100 + its index.
  void Fill(const std::vector<std::pair<const char*, const char*>>& rows) {
    for (const auto& [key, name] : rows) {
      const int i = list.InsertItem(list.GetItemCount(), key);
      list.SetItemText(i, 1, name);
      list.SetItemData(i, 100 + static_cast<DWORD_PTR>(i));
    }
  }
  std::string Names() {
    std::string names;
    for (int i = 0; i < list.GetItemCount(); ++i) names += list.GetItemText(i, 1).str();
    return names;
  }
  Host host;
  CListCtrl list;
};

}  // namespace

TEST_F(SortListTest, NumbersAndTextsSortDifferently) {
  Fill({{"10", "a"}, {"9", "b"}, {"-2", "c"}});
  {
    CSortListControl sorter(&list, 0);
    sorter.Sort(true, CSortListControl::TypeInteger);
    EXPECT_EQ(Names(), "cba");
    sorter.Sort(true, CSortListControl::TypeText);
    EXPECT_EQ(Names(), "cab");
    sorter.Sort(false, CSortListControl::TypeInteger);
    EXPECT_EQ(Names(), "abc");
  }
  // The rows have their own item data back, in their new places.
  EXPECT_EQ(list.GetItemData(0), 100u);
  EXPECT_EQ(list.GetItemData(1), 101u);
  EXPECT_EQ(list.GetItemData(2), 102u);
}

TEST_F(SortListTest, DatesDecimalsAndItemData) {
  Fill({{"2023/05/01 10:00:00", "a"}, {"not a date", "b"}, {"2021/01/31", "c"}, {"12:30:00", "d"}});
  CSortListControl sorter(&list, 0);
  sorter.Sort(true, CSortListControl::TypeItemData);
  EXPECT_EQ(Names(), "abcd");
  sorter.Sort(false, CSortListControl::TypeItemData);
  EXPECT_EQ(Names(), "dcba");

  // Through the comparison itself: an unreadable date compares as 0.
  const LPARAM a = static_cast<LPARAM>(list.GetItemData(3));  // row "a" is last now
  const LPARAM b = static_cast<LPARAM>(list.GetItemData(2));
  const LPARAM c = static_cast<LPARAM>(list.GetItemData(1));
  EXPECT_EQ(CSortListControl::Compare(a, c, CSortListControl::TypeDateTime), 1);
  EXPECT_EQ(CSortListControl::Compare(c, a, CSortListControl::TypeDateTime), -1);
  EXPECT_EQ(CSortListControl::Compare(c, a, -CSortListControl::TypeDateTime), 1);
  EXPECT_EQ(CSortListControl::Compare(a, b, CSortListControl::TypeDateTime), 0);
  EXPECT_EQ(CSortListControl::Compare(a, c, 9), 0);
}

TEST_F(SortListTest, EqualDecimalsCountAsGreaterAndTheSortStillEnds) {
  Fill({{"1.5", "a"}, {"0.5", "b"}, {"1.50", "c"}, {"1.5", "d"}, {"x", "e"}});
  CSortListControl sorter(&list, 0);
  const LPARAM first = static_cast<LPARAM>(list.GetItemData(0));
  const LPARAM third = static_cast<LPARAM>(list.GetItemData(2));
  EXPECT_EQ(CSortListControl::Compare(first, third, CSortListControl::TypeDecimal), 1);
  EXPECT_EQ(CSortListControl::Compare(third, first, CSortListControl::TypeDecimal), 1);
  EXPECT_EQ(CSortListControl::Compare(first, third, -CSortListControl::TypeDecimal), -1);
  sorter.Sort(true, CSortListControl::TypeDecimal);
  const std::string ascending = Names();
  EXPECT_EQ(ascending.substr(0, 2), "eb");
  sorter.Sort(false, CSortListControl::TypeDecimal);
  const std::string descending = Names();
  EXPECT_EQ(descending.substr(3), "be");
  std::string sorted = descending;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, "abcde");
}

TEST_F(SortListTest, ARowAddedLaterIsSortedWithoutBeingTakenForARecord) {
  Fill({{"3", "a"}, {"1", "b"}});
  {
    CSortListControl sorter(&list, 0);
    const int late = list.InsertItem(2, "2");
    list.SetItemText(late, 1, "c");
    list.SetItemData(late, 4242);
    sorter.Sort(true, CSortListControl::TypeInteger);
    // The late row reads as an empty text: 0, before 1 and 3.
    EXPECT_EQ(Names(), "cba");
  }
  EXPECT_EQ(list.GetItemData(0), 4242u);
  EXPECT_EQ(list.GetItemData(1), 101u);
  EXPECT_EQ(list.GetItemData(2), 100u);
}

namespace {

class TestLabel : public CStdLabel {
 public:
  using CStdLabel::m_lf;
  void Tick() { SendMessage(WM_TIMER, 1); }
};

using StdLabelTest = CommonUiTest;

}  // namespace

TEST_F(StdLabelTest, FlashingTextStoppedInTheBlankPhaseStaysBlank) {
  Host host;
  ASSERT_TRUE(host.Create(kHostTemplate));
  TestLabel label;
  ASSERT_TRUE(label.SubclassDlgItem(kLabel, &host));
  CString text;
  label.SetText("Ready").FlashText(TRUE);
  label.Tick();
  label.GetWindowText(text);
  EXPECT_EQ(text, "");
  label.Tick();
  label.GetWindowText(text);
  EXPECT_EQ(text, "Ready");
  label.Tick();
  label.FlashText(FALSE);
  orv::test::Pump(600);
  label.GetWindowText(text);
  EXPECT_EQ(text, "");
  label.SetText("Ready");
  label.GetWindowText(text);
  EXPECT_EQ(text, "Ready");
}

TEST_F(StdLabelTest, FontColoursAndFrame) {
  Host host;
  ASSERT_TRUE(host.Create(kHostTemplate));
  TestLabel label;
  ASSERT_TRUE(label.SubclassDlgItem(kLabel, &host));
  const std::string longName(40, 'F');
  label.SetFontName(longName.c_str()).SetFontSize(18).SetFontBold(TRUE).SetFontItalic(TRUE);
  EXPECT_EQ(std::string(label.m_lf.lfFaceName), std::string(31, 'F'));
  EXPECT_EQ(label.m_lf.lfHeight, -18);
  EXPECT_EQ(label.m_lf.lfWeight, FW_BOLD);
  EXPECT_EQ(label.m_lf.lfItalic, 1);

  label.SetSunken(TRUE).SetBorder(TRUE);
  EXPECT_TRUE(label.GetExStyle() & WS_EX_STATICEDGE);
  EXPECT_TRUE(label.GetStyle() & WS_BORDER);
  label.SetSunken(FALSE).SetBorder(FALSE);
  EXPECT_FALSE(label.GetExStyle() & WS_EX_STATICEDGE);
  EXPECT_FALSE(label.GetStyle() & WS_BORDER);

  // The background flashes between the face brush (phase 0) and the
  // background brush.
  label.SetBkColor(RGB(255, 255, 0)).SetTextColor(RGB(0, 0, 255));
  CClientDC dc(&label);
  label.FlashBackground(TRUE);
  LOGBRUSH brush{};
  ::GetObject(label.CtlColor(&dc, CTLCOLOR_STATIC), sizeof brush, &brush);
  EXPECT_EQ(brush.lbColor, ::GetSysColor(COLOR_BTNFACE));
  EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 255));
  EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
  label.Tick();
  ::GetObject(label.CtlColor(&dc, CTLCOLOR_STATIC), sizeof brush, &brush);
  EXPECT_EQ(brush.lbColor, RGB(255, 255, 0));
  label.FlashBackground(FALSE);
}

TEST(BackBufferDC, CreateResizeAndDestroy) {
  CBackBufferDC buffer;
  EXPECT_EQ(buffer.GetSize().cx, 0);
  EXPECT_EQ(buffer.GetSize().cy, 0);
  EXPECT_FALSE(buffer.Destroy());
  EXPECT_FALSE(buffer.FillSolidRect(nullptr, 0));

  ASSERT_TRUE(buffer.Create(40, 30, nullptr));
  const HDC first = buffer;
  EXPECT_FALSE(buffer.Create(10, 10, nullptr));
  EXPECT_EQ(static_cast<HDC>(buffer), first);
  EXPECT_EQ(buffer.GetSize().cx, 40);

  ASSERT_TRUE(buffer.Resize(8, 6));
  EXPECT_EQ(static_cast<HDC>(buffer), first);
  EXPECT_EQ(buffer.GetSize().cx, 8);
  EXPECT_EQ(buffer.GetSize().cy, 6);

  RECT rect{2, 1, 5, 3};
  ASSERT_TRUE(buffer.FillSolidRect(&rect, RGB(10, 20, 30)));
  CDC dc;
  dc.Attach(buffer);
  auto* bitmap = static_cast<HBITMAP>(static_cast<HGDIOBJ>(dc.GetCurrentBitmap()->m_hObject));
  dc.Detach();
  ASSERT_NE(bitmap, nullptr);
  // Pixels xxRRGGBB: inside the rectangle the colour, its right edge not.
  auto pixel = [bitmap](int x, int y) { return bitmap->Pixels()[y * 8 + x] & 0xFFFFFFu; };
  EXPECT_EQ(pixel(2, 1), 0x0A141Eu);
  EXPECT_EQ(pixel(4, 2), 0x0A141Eu);
  EXPECT_NE(pixel(5, 1), 0x0A141Eu);
  EXPECT_NE(pixel(2, 3), 0x0A141Eu);

  EXPECT_TRUE(buffer.Destroy());
  EXPECT_EQ(static_cast<HDC>(buffer), nullptr);
  EXPECT_TRUE(buffer.Create(4, 4, nullptr));
}

TEST(BackBufferDC, ABitmapThatCannotBeMadeLeavesTheContextForDestroy) {
  CBackBufferDC buffer;
  EXPECT_FALSE(buffer.Create(0, 10, nullptr));
  EXPECT_NE(static_cast<HDC>(buffer), nullptr);
  EXPECT_EQ(buffer.GetSize().cx, 0);
  EXPECT_FALSE(buffer.Create(4, 4, nullptr));
  EXPECT_TRUE(buffer.Destroy());
  EXPECT_TRUE(buffer.Create(4, 4, nullptr));
}
