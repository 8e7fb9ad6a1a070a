// The three panes under the harness: a PT-95 result in all of them, the data
// list's columns, cells and colours, the information's scrolling, the
// tentative end points and the cross point of the curve view, the curve on
// the clipboard, and clicks on the curve for the pin-point dialog.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <wx/frame.h>
#include <wx/listctrl.h>

#include "Clipboard.h"
#include "PrivateProfile.h"
#include "ProgramTestSupport.h"
#include "TitrViewDataList.h"
#include "TitrViewGraph.h"
#include "TitrViewInformation.h"
#include "ViewTestRecords.h"

using orv::test::ProgramTest;

namespace {

class ViewTest : public ProgramTest {
 protected:
  CMainFrame* StartWith(const std::string& path) {
    CMainFrame* frame = Start({path});
    if (frame) {
      frame->GetWx()->SetSize(1000, 720);
      orv::test::Pump(100);
    }
    return frame;
  }
  CTitrViewGraph* Curve() { return dynamic_cast<CTitrViewGraph*>(Frame()->InnerSplitter().GetPane(0, 0)); }
  CTitrViewInformation* Information() {
    return dynamic_cast<CTitrViewInformation*>(Frame()->InnerSplitter().GetPane(0, 1));
  }
  CTitrViewDataList* DataList() { return dynamic_cast<CTitrViewDataList*>(Frame()->OuterSplitter().GetPane(1, 0)); }

  std::string PT95Document() {
    const std::string path = dir_.File("hcl.tda7");
    CTdocPT95TitrData record = orv::test::PT95OneEndPoint();
    EXPECT_EQ(record.SaveTitrDataFile(path.c_str()), 0);
    return path;
  }

  static std::vector<std::string> ColumnTitles(CListCtrl& list) {
    std::vector<std::string> titles;
    for (int i = 0; i < list.GetColumnCount(); ++i) {
      char text[64] = {};
      LVCOLUMN column{LVCF_TEXT, 0, 0, text, sizeof text, 0};
      list.GetColumn(i, &column);
      titles.push_back(text);
    }
    return titles;
  }
};

// The clipboard's picture: size and pixels (0xRRGGBB).
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;
  std::uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y * width + x)] & 0xFFFFFF; }
  int Count(std::uint32_t colour) const {
    int n = 0;
    for (std::uint32_t p : pixels) n += (p & 0xFFFFFF) == colour;
    return n;
  }
};

Picture ClipboardPicture() {
  Picture picture;
  HBITMAP bitmap = orv::GetClipboardBitmap();
  if (!bitmap) return picture;
  picture.width = bitmap->Width();
  picture.height = bitmap->Height();
  picture.pixels.assign(bitmap->Pixels(), bitmap->Pixels() + static_cast<size_t>(picture.width) * picture.height);
  ::DeleteObject(bitmap);
  return picture;
}

}  // namespace

TEST_F(ViewTest, APT95ResultFillsTheThreePanes) {
  for (orv::UILanguage language : {orv::UILanguage::English, orv::UILanguage::Japanese}) {
    UseLanguage(language);
    CMainFrame* frame = StartWith(PT95Document());
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(Document()->GetTitrDataKind(), 1);
    const CTdocPT95TitrData& r = *Document()->GetPT95TitrData();
    CListCtrl& list = DataList()->GetListCtrl();
    EXPECT_EQ(list.GetColumnCount(), 6);
    EXPECT_EQ(list.GetItemCount(), 120);
    EXPECT_EQ(list.GetItemText(10, 0), "11");
    EXPECT_EQ(list.GetItemText(10, 1), r.GetFormattedDataListVolume(10));
    EXPECT_EQ(list.GetItemText(10, 2), r.GetFormattedDataListLevel(10));
    EXPECT_EQ(list.GetItemText(10, 4), "");  // no sub-channel value
    const orv::pt::InformationContent content = Information()->BuildContent();
    EXPECT_EQ(content.lines[3].labelId, 12605u);  // no Sample ID line
    EXPECT_EQ(content.lines[4].labelId, 12611u);
    // The curve's plot area has the main line in the record's colour.
    EXPECT_GT(orv::test::CountDarkPixels(Curve()->GetWx()), 100);
    frame->GetWx()->Raise();
    orv::test::Pump(300);
    EXPECT_TRUE(orv::test::SaveScreenshot(orv::test::ScreenshotPath(
        language == orv::UILanguage::Japanese ? "CorlaRecalcPT-pt95-ja" : "CorlaRecalcPT-pt95-en")));
    Stop();
  }
}

TEST_F(ViewTest, TheDataListTakesTheColumnsOfTheTitrationAndTheColourMode) {
  ASSERT_NE(StartWith(orv::test::SamplePT83()), nullptr);
  CTitrViewDataList* view = DataList();
  CListCtrl& list = view->GetListCtrl();
  const CTdocPT83TitrData& r = *Document()->GetPT83TitrData();
  EXPECT_EQ(ColumnTitles(list),
            (std::vector<std::string>{"No.", "Volume", "Potential", "Diff.Pot.", "Sub Channel", "Status"}));
  EXPECT_EQ(list.GetColumnWidth(0), 40);
  EXPECT_EQ(list.GetColumnWidth(1), 100);
  LVCOLUMN format{LVCF_FMT, 0, 0, nullptr, 0, 0};
  list.GetColumn(2, &format);
  EXPECT_EQ(format.fmt, LVCFMT_RIGHT);
  EXPECT_EQ(list.GetItemCount(), r.GetDataListCnt());
  const int last = r.GetDataListCnt() - 1;
  EXPECT_EQ(list.GetItemText(last, 1), r.GetFormattedDataListVolume(last));
  EXPECT_EQ(list.GetItemText(last, 3), r.GetFormattedDataListDiff(last));

  // The Option's colour change repaints without rebuilding the columns.
  const int widened = 77;
  dynamic_cast<wxListCtrl*>(list.GetWx())->SetColumnWidth(1, widened);
  CPrivateProfile(Ini().c_str(), 0).Set("Etcetera", "Graph", 0);
  Document()->UpdateAllViews(nullptr, HINT_COLOR);
  EXPECT_EQ(view->GetColorMode(), 0);
  EXPECT_EQ(list.GetColumnWidth(1), widened);
  EXPECT_EQ(list.GetWx()->GetBackgroundColour(), *wxBLACK);
  EXPECT_EQ(list.GetWx()->GetForegroundColour(), *wxWHITE);

  // A statistics titration after a change of the result: its own columns.
  Document()->GetPT83TitrData()->SetModeParaTitrMode(6);
  Document()->UpdateAllViews(nullptr, HINT_RESULT);
  EXPECT_EQ(ColumnTitles(list), (std::vector<std::string>{"No.", "Sampling time", "Volume", "Unit", "Potential"}));
  EXPECT_EQ(list.GetItemText(last, 1), r.GetFormattedDataListTime(last));
  // No points: the header alone.
  Document()->GetPT83TitrData()->SetDataListCnt(0);
  Document()->UpdateAllViews(nullptr, HINT_RESULT);
  EXPECT_EQ(list.GetItemCount(), 0);
  EXPECT_EQ(list.GetColumnCount(), 5);
}

TEST_F(ViewTest, TheInformationScrollsWithinItsContent) {
  CMainFrame* frame = StartWith(orv::test::SamplePT83());
  ASSERT_NE(frame, nullptr);
  frame->OuterSplitter().SetRowInfo(0, 250, 0);
  frame->OuterSplitter().RecalcLayout();
  orv::test::Pump(100);
  CTitrViewInformation* view = Information();
  EXPECT_EQ(view->GetTotalSize(), CSize(330, 50 + 16 * 23));
  CRect client;
  view->GetClientRect(&client);
  ASSERT_LT(client.Height(), 50 + 16 * 23);
  const int bottom = 50 + 16 * 23 - static_cast<int>(client.Height());
  auto vertical = [&](UINT code, UINT pos = 0) {
    view->SendMessage(WM_VSCROLL, MAKEWPARAM(code, pos), 0);
    return static_cast<int>(view->GetScrollPosition().y);
  };
  EXPECT_EQ(vertical(SB_LINEDOWN), 2);
  EXPECT_EQ(vertical(SB_PAGEDOWN), 12);
  EXPECT_EQ(vertical(SB_LINEUP), 10);
  EXPECT_EQ(vertical(SB_THUMBTRACK, 40), 40);
  EXPECT_EQ(vertical(SB_ENDSCROLL), 40);
  EXPECT_EQ(vertical(SB_BOTTOM), bottom);
  EXPECT_EQ(vertical(SB_PAGEDOWN), bottom);
  EXPECT_EQ(vertical(SB_TOP), 0);
  EXPECT_EQ(vertical(SB_PAGEUP), 0);

  // A narrow pane: horizontal scrolling stops at the content's width.
  int width = 0, minimum = 0;
  frame->InnerSplitter().GetColumnInfo(0, width, minimum);
  frame->InnerSplitter().SetColumnInfo(0, width + static_cast<int>(client.Width()) - 200, 0);
  frame->InnerSplitter().RecalcLayout();
  orv::test::Pump(100);
  view->GetClientRect(&client);
  ASSERT_LT(client.Width(), 330);
  for (int i = 0; i < 60; ++i) view->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
  EXPECT_EQ(view->GetScrollPosition().x, 330 - client.Width());
  view->SendMessage(WM_HSCROLL, MAKEWPARAM(SB_LINEUP, 0), 0);
  EXPECT_EQ(view->GetScrollPosition().x, 330 - client.Width() - 2);
  orv::test::Pump(100);
  EXPECT_TRUE(orv::test::SaveScreenshot(orv::test::ScreenshotPath("CorlaRecalcPT-information-scrolled")));
}

TEST_F(ViewTest, PreviewMarksCrossPointAndTheClipboardPicture) {
  ASSERT_NE(StartWith(orv::test::SamplePT83()), nullptr);
  CTitrViewGraph* curve = Curve();
  constexpr std::uint32_t kMagenta = 0xFF00FF;
  // The dark scheme on screen.
  CPrivateProfile(Ini().c_str(), 0).Set("Etcetera", "Graph", 0);
  Document()->UpdateAllViews(nullptr, HINT_COLOR);
  orv::test::Pump(100);
  EXPECT_TRUE(orv::test::FindColourBounds(curve->GetWx(), 255, 0, 255).IsEmpty());

  // Copy: 300 x 240 on white, the view stays dark.
  Frame()->RouteCommand(ID_EDIT_COPY);
  const Picture plain = ClipboardPicture();
  ASSERT_EQ(plain.width, 300);
  ASSERT_EQ(plain.height, 240);
  EXPECT_EQ(plain.At(0, 0), 0xFFFFFFu);
  EXPECT_EQ(plain.At(299, 239), 0xFFFFFFu);
  EXPECT_EQ(plain.Count(kMagenta), 0);
  EXPECT_EQ(curve->GetColorMode(), 0);
  orv::test::Pump(100);
  CRect client;
  curve->GetClientRect(&client);
  EXPECT_FALSE(orv::test::FindColourBounds(curve->GetWx(), 0, 0, 0).IsEmpty());
  // A second copy puts the same picture there; nothing changed.
  Frame()->RouteCommand(ID_EDIT_COPY);
  EXPECT_EQ(ClipboardPicture().pixels, plain.pixels);
  EXPECT_FALSE(Document()->IsModified());

  // A tentative end point: a mark on screen and in the picture, no cross.
  CTdocPT83EPData& slot = Document()->m_EPPreview83[0];
  slot.SetType(5);
  slot.SetEnable(1);
  slot.SetVolume(7.39);
  slot.SetLevel(-179.6);
  Document()->m_bEPPreview = 0;
  Document()->UpdateAllViews(nullptr, HINT_REDRAW);
  orv::test::Pump(100);
  EXPECT_FALSE(orv::test::FindColourBounds(curve->GetWx(), 255, 0, 255).IsEmpty());
  Frame()->RouteCommand(ID_EDIT_COPY);
  const Picture marked = ClipboardPicture();
  EXPECT_GT(marked.Count(kMagenta), 0);

  // The direct pin-point preview adds the cross point: a line across the
  // plot and one down it, through the mark.
  Document()->m_bEPPreview = 1;
  Document()->UpdateAllViews(nullptr, HINT_REDRAW);
  Frame()->RouteCommand(ID_EDIT_COPY);
  const Picture crossed = ClipboardPicture();
  ASSERT_EQ(crossed.pixels.size(), marked.pixels.size());
  std::vector<int> rows(240), columns(300);
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 300; ++x)
      if (crossed.At(x, y) != marked.At(x, y)) {
        ++rows[static_cast<size_t>(y)];
        ++columns[static_cast<size_t>(x)];
      }
  EXPECT_GT(*std::max_element(rows.begin(), rows.end()), 150);
  EXPECT_GT(*std::max_element(columns.begin(), columns.end()), 100);
  orv::test::Pump(100);
  EXPECT_TRUE(orv::test::SaveScreenshot(orv::test::ScreenshotPath("CorlaRecalcPT-cross-point")));

  // Cleared slots end the preview.
  slot.SetEnable(0);
  Document()->m_bEPPreview = 0;
  Document()->UpdateAllViews(nullptr, HINT_REDRAW);
  orv::test::Pump(100);
  EXPECT_TRUE(orv::test::FindColourBounds(curve->GetWx(), 255, 0, 255).IsEmpty());
}

TEST_F(ViewTest, ClicksOnTheCurveGoToAVisiblePinPointDialog) {
  ASSERT_NE(StartWith(orv::test::SamplePT83()), nullptr);
  CTitrViewGraph* curve = Curve();
  struct Call {
    int found;
    double volume;
    double potential;
  };
  std::vector<Call> calls;
  Document()->m_PinPointCurveHandler = [&](int found, double volume, double potential) {
    calls.push_back({found, volume, potential});
  };
  CRect client;
  curve->GetClientRect(&client);
  const CPoint middle(client.Width() / 2, client.Height() / 2);
  // Without the dialog nothing is passed on.
  orv::test::ClickAt(curve->GetWx(), middle.x, middle.y);
  EXPECT_TRUE(calls.empty());

  auto* dialog = new CWnd;
  ASSERT_TRUE(dialog->Attach(new wxFrame(nullptr, wxID_ANY, wxString::FromUTF8("Pin-point EP"), wxPoint(1050, 850),
                                         wxSize(150, 100))));
  dialog->ShowWindow(SW_SHOW);
  Document()->m_pPinPointEPDlg = dialog;  // the document deletes it
  // The program's window in front again, under the pointer.
  Frame()->GetWx()->Raise();
  orv::test::Pump(300);
  orv::test::ClickAt(curve->GetWx(), middle.x, middle.y);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].found, 1);
  // The sample's volume axis runs from 0 to 15 mL, its level from -380 to 390 mV.
  EXPECT_GT(calls[0].volume, 3.0);
  EXPECT_LT(calls[0].volume, 12.0);
  EXPECT_GT(calls[0].potential, -380.0);
  EXPECT_LT(calls[0].potential, 390.0);
  // Outside the plot area: (0, 0, 0).
  orv::test::ClickAt(curve->GetWx(), 2, 2);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[1].found, 0);
  EXPECT_EQ(calls[1].volume, 0.0);
  // Moves count while the left button is held.
  curve->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(middle.x, middle.y));
  EXPECT_EQ(calls.size(), 2u);
  curve->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(middle.x + 20, middle.y));
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_GT(calls[2].volume, calls[0].volume);
  // A hidden dialog hears nothing.
  dialog->ShowWindow(SW_HIDE);
  curve->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(middle.x, middle.y));
  EXPECT_EQ(calls.size(), 3u);
}
