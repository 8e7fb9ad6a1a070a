#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/bmpcbox.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/listctrl.h>
#include <wx/spinbutt.h>

#include "Clipboard.h"
#include "ColorDialog.h"
#include "Controls.h"
#include "FrameResources.h"
#include "GuiTest.h"
#include "ImageList.h"
#include "UiTestSupport.h"
#include "WxText.h"

using namespace uitest;

namespace {

// A frame to put controls on.
class ControlsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    ASSERT_TRUE(frame.Attach(new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("controls"))));
    frame.ShowWindow(SW_SHOW);
  }
  CWnd frame;
};

std::string Rows(CListCtrl& list) {
  std::string rows;
  for (int i = 0; i < list.GetItemCount(); ++i) rows += list.GetItemText(i, 0).str() + list.GetItemText(i, 1).str();
  return rows;
}

int ByNumber(LPARAM a, LPARAM b, LPARAM) { return static_cast<int>(a / 10) - static_cast<int>(b / 10); }
int AlwaysGreater(LPARAM, LPARAM, LPARAM) { return 1; }
int AlwaysLess(LPARAM, LPARAM, LPARAM) { return -1; }

}  // namespace

TEST_F(ControlsTest, ProgressBarKeepsItsPositionInsideTheRange) {
  CProgressCtrl bar;
  ASSERT_TRUE(bar.Create(WS_CHILD | WS_VISIBLE, CRect(5, 5, 200, 25), &frame, 10));
  EXPECT_EQ(bar.SetStep(3), 10);  // the system's default step
  bar.SetRange(100, 110);
  EXPECT_EQ(bar.GetPos(), 100);
  EXPECT_EQ(bar.SetPos(105), 100);
  EXPECT_EQ(bar.OffsetPos(100), 105);
  EXPECT_EQ(bar.GetPos(), 110);
  EXPECT_EQ(bar.SetPos(50), 110);
  EXPECT_EQ(bar.GetPos(), 100);
  bar.SetPos(109);
  EXPECT_EQ(bar.StepIt(), 109);
  EXPECT_GE(bar.GetPos(), 100);
  EXPECT_LE(bar.GetPos(), 110);
}

TEST_F(ControlsTest, ComboBoxSearchesIgnoreCaseAndWrapAround) {
  CComboBox combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(5, 5, 200, 100), &frame, 11));
  for (const char* item : {"apple", "Banana", "apricot", "band"}) combo.AddString(item);
  EXPECT_EQ(combo.FindString(-1, "AP"), 0);
  EXPECT_EQ(combo.FindString(0, "ap"), 2);
  EXPECT_EQ(combo.FindString(2, "ap"), 0);
  EXPECT_EQ(combo.FindString(-1, "ban"), 1);
  EXPECT_EQ(combo.FindStringExact(-1, "BAND"), 3);
  EXPECT_EQ(combo.FindStringExact(-1, "ban"), CB_ERR);
  EXPECT_EQ(combo.SelectString(-1, "bAn"), 1);
  EXPECT_EQ(combo.GetCurSel(), 1);
  EXPECT_EQ(combo.SelectString(-1, "cherry"), CB_ERR);
  EXPECT_EQ(combo.GetCurSel(), 1);
  EXPECT_EQ(combo.SetCurSel(9), CB_ERR);
  EXPECT_EQ(combo.GetCurSel(), CB_ERR);
  EXPECT_EQ(combo.GetItemData(9), 0xFFFFFFFFu);
  EXPECT_EQ(combo.SetItemData(2, 77), 0);
  EXPECT_EQ(combo.GetItemData(2), 77u);
  EXPECT_EQ(combo.DeleteString(0), 3);
  EXPECT_EQ(combo.GetItemData(1), 77u);

  // Code-page 932 items come back byte for byte.
  orv::SetACP(932);
  const CString japanese("\x8e\x8e\x97\xbf\x96\xbc");  // 試料名
  const int index = combo.AddString(japanese);
  CString back;
  combo.GetLBText(index, back);
  EXPECT_EQ(back, japanese);
  EXPECT_EQ(std::string(combo.GetWx()->IsEnabled() ? "" : "x"), "");
  EXPECT_EQ(std::string(dynamic_cast<wxComboBox*>(combo.GetWx())->GetString(index).utf8_str().data()), "試料名");
}

namespace {

// Three 16-pixel pictures: a red, a green and a blue square on white.
void DrawSquares(CDC& dc) {
  const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255)};
  for (int i = 0; i < 3; ++i) dc.FillSolidRect(16 * i + 3, 3, 10, 10, colours[i]);
}

COMBOBOXEXITEM Item(INT_PTR index, const char* text, int image) {
  COMBOBOXEXITEM item;
  item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_OVERLAY | CBEIF_INDENT | CBEIF_LPARAM;
  item.iItem = index;
  item.pszText = const_cast<LPTSTR>(text);
  item.iImage = image;
  item.iSelectedImage = image + 10;
  item.iOverlay = image + 20;
  item.iIndent = 1;
  item.lParam = 100 + image;
  return item;
}

// Each item's text and image, as GetItem reads them back.
std::string Items(const CComboBoxEx& combo) {
  std::string items;
  for (int i = 0; i < combo.GetCount(); ++i) {
    char text[32] = {};
    COMBOBOXEXITEM item;
    item.mask = CBEIF_TEXT | CBEIF_IMAGE;
    item.iItem = i;
    item.pszText = text;
    item.cchTextMax = sizeof text;
    if (!combo.GetItem(&item)) return "no item " + std::to_string(i);
    items += std::string(text) + ":" + std::to_string(item.iImage) + " ";
  }
  return items;
}

}  // namespace

TEST_F(ControlsTest, ExtendedComboBoxItemsKeepTheirPicturesAndShowThem) {
  orv::RegisterBitmap(Program(), 150, {48, 16, DrawSquares});
  CImageList images;
  ASSERT_TRUE(images.Create(150, 16, 8, RGB(255, 255, 255)));
  CComboBoxEx combo;
  ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(5, 5, 240, 100), &frame, 12));
  // Met without its object (a dialog's control not bound), the window is
  // reached as an extended combo box.
  HWND window = combo.Detach();
  EXPECT_NE(dynamic_cast<CComboBoxEx*>(CWnd::FromHandle(window)), nullptr);
  ASSERT_TRUE(combo.Attach(window));

  // Items before and after the list is set; -1 appends; the combo box's own
  // calls move the pictures with the items.
  COMBOBOXEXITEM red = Item(-1, "Red", 0);
  EXPECT_EQ(combo.InsertItem(&red), 0);
  EXPECT_EQ(combo.SetImageList(&images), nullptr);
  EXPECT_EQ(combo.GetImageList(), &images);
  COMBOBOXEXITEM blue = Item(0, "Blue", 2);
  EXPECT_EQ(combo.InsertItem(&blue), 0);
  COMBOBOXEXITEM green = Item(-1, "Green", 1);
  EXPECT_EQ(combo.InsertItem(&green), 2);
  COMBOBOXEXITEM beyond = Item(9, "Beyond", 1);
  EXPECT_EQ(combo.InsertItem(&beyond), -1);
  EXPECT_EQ(combo.InsertString(1, "Plain"), 1);
  EXPECT_EQ(Items(combo), "Blue:2 Plain:-1 Red:0 Green:1 ");
  EXPECT_EQ(combo.DeleteItem(0), 3);
  EXPECT_EQ(Items(combo), "Plain:-1 Red:0 Green:1 ");
  EXPECT_EQ(combo.DeleteItem(5), CB_ERR);

  COMBOBOXEXITEM back;
  char text[4] = {};
  back.mask = CBEIF_TEXT | CBEIF_SELECTEDIMAGE | CBEIF_OVERLAY | CBEIF_INDENT | CBEIF_LPARAM;
  back.iItem = 2;
  back.pszText = text;
  back.cchTextMax = sizeof text;
  ASSERT_TRUE(combo.GetItem(&back));
  EXPECT_STREQ(text, "Gre");  // cut to the buffer
  EXPECT_EQ(back.iSelectedImage, 11);
  EXPECT_EQ(back.iOverlay, 21);
  EXPECT_EQ(back.iIndent, 1);
  EXPECT_EQ(back.lParam, 101);
  EXPECT_EQ(combo.GetItemData(2), 101u);
  back.iItem = 3;
  EXPECT_FALSE(combo.GetItem(&back));
  // A code-page 932 text is cut before a character that does not fit whole.
  orv::SetACP(932);
  COMBOBOXEXITEM japanese = Item(-1, "\x8e\x8e\x97\xbf", 0);  // 試料
  ASSERT_EQ(combo.InsertItem(&japanese), 3);
  back.iItem = 3;
  ASSERT_TRUE(combo.GetItem(&back));
  EXPECT_STREQ(text, "\x8e\x8e");
  EXPECT_EQ(combo.DeleteItem(3), 3);
  orv::SetACP(1252);
  EXPECT_EQ(combo.FindStringExact(-1, "RED"), 1);

  // The toolkit holds each item's picture; the item without one a clear
  // square of the same size.
  auto* toolkit = dynamic_cast<wxBitmapComboBox*>(combo.GetWx());
  ASSERT_NE(toolkit, nullptr);
  const wxImage plain = toolkit->GetItemBitmap(0).ConvertToImage();
  ASSERT_EQ(plain.GetSize(), wxSize(16, 16));
  EXPECT_TRUE(plain.HasAlpha() && plain.GetAlpha(8, 8) == 0);
  const wxImage redShown = toolkit->GetItemBitmap(1).ConvertToImage();
  EXPECT_EQ(redShown.GetRed(8, 8), 255);
  EXPECT_EQ(redShown.GetGreen(8, 8), 0);
  EXPECT_TRUE(!redShown.HasAlpha() || redShown.GetAlpha(0, 0) == 0);

  // The closed box shows the chosen item's picture beside its text.
  combo.SetCurSel(2);
  orv::test::Pump(200);
  const wxRect greenBox = orv::test::FindColourBounds(combo.GetWx(), 0, 255, 0);
  EXPECT_EQ(greenBox.GetSize(), wxSize(10, 10));
  EXPECT_TRUE(orv::test::FindColourBounds(combo.GetWx(), 255, 0, 0).IsEmpty());
  combo.SetCurSel(1);
  orv::test::Pump(200);
  EXPECT_EQ(orv::test::FindColourBounds(combo.GetWx(), 255, 0, 0).GetSize(), wxSize(10, 10));
  // Without the list the pictures go.
  EXPECT_EQ(combo.SetImageList(nullptr), &images);
  EXPECT_EQ(toolkit->GetItemBitmap(1).ConvertToImage().GetAlpha(8, 8), 0);
  combo.ResetContent();
  EXPECT_EQ(Items(combo), "");
}

TEST_F(ControlsTest, ListSortIsStableAndEndsForAnyComparison) {
  CListCtrl list;
  ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(5, 5, 300, 200), &frame, 12));
  list.InsertColumn(0, "key");
  list.InsertColumn(1, "tag");
  const std::vector<std::pair<int, const char*>> rows = {{30, "a"}, {10, "b"}, {31, "c"}, {12, "d"}, {20, "e"}};
  for (const auto& [key, tag] : rows) {
    const int i = list.InsertItem(list.GetItemCount(), CString(std::to_string(key)));
    list.SetItemText(i, 1, tag);
    list.SetItemData(i, static_cast<DWORD_PTR>(key));
  }
  list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
  ASSERT_TRUE(list.SortItems(ByNumber, 0));
  // 10 and 12 (and 30 and 31) are equal by tens: they keep their order.
  EXPECT_EQ(Rows(list), "10b12d20e30a31c");
  EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 4);  // the selection moved with its row
  EXPECT_EQ(list.GetItemData(4), 31u);
  for (PFNLVCOMPARE compare : {AlwaysGreater, AlwaysLess}) {
    ASSERT_TRUE(list.SortItems(compare, 0));
    std::string tags;
    for (int i = 0; i < list.GetItemCount(); ++i) tags += list.GetItemText(i, 1).str();
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ(tags, "abcde");
  }
}

// An up-down control beside its edit: clicks on the arrows, and the arrow
// keys in the edit, step the number the edit holds and stop at the ends of
// the range; the control never holds the focus, so typed digits reach the
// edit.
TEST_F(ControlsTest, SpinStepsItsBuddysNumberInsideTheRange) {
  CEdit edit;
  CSpinButtonCtrl spin;
  CEdit other;
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_NUMBER, CRect(5, 5, 80, 30), &frame, 16));
  ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS,
                          CRect(80, 5, 92, 30), &frame, 17));
  ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE, CRect(5, 40, 80, 65), &frame, 18));
  EXPECT_EQ(spin.GetBuddy(), &edit);
  spin.SetRange(0, 8);
  EXPECT_EQ(spin.SetPos(7), 0);
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(text, "7");

  // Clicks as the user gives them, from another control: the focus moves
  // to the edit, never to the arrows.
  wxWindow* arrows = spin.GetWx();
  const wxSize size = arrows->GetClientSize();
  orv::test::Focus(other.GetWx());
  orv::test::ClickAt(arrows, size.x / 2, size.y / 4);
  orv::test::ClickAt(arrows, size.x / 2, size.y / 4);  // stops at 8
  edit.GetWindowText(text);
  EXPECT_EQ(text, "8");
  EXPECT_EQ(spin.GetPos(), 8);
  EXPECT_EQ(wxWindow::FindFocus(), edit.GetWx());

  // A number typed into the edit is where the next step starts.
  orv::test::PressKey(WXK_BACK);
  orv::test::TypeText("3");
  edit.GetWindowText(text);
  EXPECT_EQ(text, "3");
  orv::test::ClickAt(arrows, size.x / 2, size.y * 3 / 4);
  EXPECT_EQ(spin.GetPos(), 2);
  EXPECT_EQ(wxWindow::FindFocus(), edit.GetWx());
  for (int i = 0; i < 4; ++i) orv::test::PressKey(WXK_DOWN);
  edit.GetWindowText(text);
  EXPECT_EQ(text, "0");
  orv::test::PressKey(WXK_UP);
  EXPECT_EQ(spin.GetPos(), 1);

  // A text that is no number leaves the position where it was.
  edit.SetWindowText("x");
  EXPECT_EQ(spin.GetPos(), 1);
  int lower = -1, upper = -1;
  spin.GetRange(lower, upper);
  EXPECT_EQ(lower, 0);
  EXPECT_EQ(upper, 8);

  // The arrows are painted: ink in both halves.
  orv::test::Pump(100);
  EXPECT_GT(orv::test::CountDarkPixels(arrows), 0);
  EXPECT_TRUE(orv::test::SaveScreenshot(orv::test::ScreenshotPath("spin-arrows")));
}

TEST_F(ControlsTest, ColorDialogHandlerAnswersInThePlaceOfTheToolkitsDialog) {
  DWORD flags = 0;
  COLORREF shown = 1;
  orv::SetColorDialogHandler([&](CColorDialog& dialog) {
    flags = dialog.GetFlags();
    shown = dialog.GetColor();
    dialog.SetColor(RGB(1, 2, 3));
    return IDOK;
  });
  CColorDialog dialog(RGB(200, 100, 50), CC_FULLOPEN | CC_RGBINIT);
  EXPECT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(shown, RGB(200, 100, 50));
  EXPECT_EQ(flags, static_cast<DWORD>(CC_FULLOPEN | CC_RGBINIT));
  EXPECT_EQ(dialog.GetColor(), RGB(1, 2, 3));
  orv::SetColorDialogHandler([](CColorDialog& d) {
    d.SetColor(RGB(9, 9, 9));
    return IDCANCEL;
  });
  CColorDialog cancelled(RGB(5, 5, 5), CC_RGBINIT);
  EXPECT_EQ(cancelled.DoModal(), IDCANCEL);
  orv::SetColorDialogHandler(nullptr);
}

TEST_F(ControlsTest, EditSelectionCountsCodePageBytes) {
  orv::SetACP(932);
  CEdit edit;
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(5, 5, 200, 30), &frame, 13));
  edit.SetWindowText("a\x8e\x8e\xb1z");  // a, 試 (two bytes), half-width ｱ, z
  edit.SetSel(1, 4);
  int start = 0;
  int end = 0;
  edit.GetSel(start, end);
  EXPECT_EQ(start, 1);
  EXPECT_EQ(end, 4);
  edit.ReplaceSel("-");
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(text, "a-z");
  edit.LimitText(5);
  EXPECT_EQ(edit.GetLimitText(), 5u);
}

// The toolkit limits only single-line entries; a multi-line edit keeps its
// limit for the data exchange to check.
TEST_F(ControlsTest, AMultiLineEditTakesALimit) {
  CEdit edit;
  ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_MULTILINE, CRect(5, 5, 200, 60), &frame, 14));
  edit.LimitText(8);
  EXPECT_EQ(edit.GetLimitText(), 8u);
  edit.SetWindowText("line one\r\nline two");
  CString text;
  edit.GetWindowText(text);
  EXPECT_EQ(text, "line one\r\nline two");
}

TEST_F(ControlsTest, ClipboardTextKeepsTheCodePage) {
  orv::SetACP(932);
  const CString text("\x8c\x8b\x89\xca 12.5");  // 結果 12.5
  ASSERT_TRUE(orv::SetClipboardText(text));
  CString back;
  ASSERT_TRUE(orv::GetClipboardText(back));
  EXPECT_EQ(back, text);
}
