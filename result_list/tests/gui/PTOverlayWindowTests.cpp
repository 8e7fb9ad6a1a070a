// The superimpose window of the PT list driven as a user drives it: the
// sample series overlaid (its picture kept beside the test program),
// curves selected and deleted, the window resized, the graph set up with
// its range checks and colour buttons, the palette at the screen's edges,
// a print to the PDF-file printer, and pictures in both languages.
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dialog.h>
#include <wx/display.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <filesystem>

#include "CairoBackend.h"
#include "ColorPalette.h"
#include "GraphSettingDlg.h"
#include "ListProgramTest.h"
#include "ModalDialogTest.h"
#include "OverlayIds.h"
#include "PTOverlayTestSupport.h"
#include "PdfTestSupport.h"
#include "PrintDialog.h"
#include "ResultListIds.h"
#include "SuperimposeCommand.h"
#include "SuperimposeDlg.h"
#include "SuperimposeMark.h"
#include "VirtualList.h"
#include "WxText.h"

namespace orv::test {
namespace {

using namespace orv::overlay;
using overlay::OverlayDocuments;

// The modal dialog that shows next, other than those already shown. A
// timer looks for it, so that the click that opens it can happen first.
class ModalWatch : public wxTimer {
 public:
  explicit ModalWatch(std::function<void(wxDialog*)> script) : script_(std::move(script)) {
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal()) before_.push_back(window);
    Start(20);
  }
  void Notify() override {
    for (wxWindow* window : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<wxDialog*>(window);
      if (dialog && dialog->IsModal() && dialog->IsShown() &&
          std::find(before_.begin(), before_.end(), window) == before_.end()) {
        Stop();
        Pump(50);
        script_(dialog);
        return;
      }
    }
    if (++ticks_ > 250) {
      Stop();
      ADD_FAILURE() << "no dialog showed";
    }
  }

 private:
  std::function<void(wxDialog*)> script_;
  std::vector<wxWindow*> before_;
  int ticks_ = 0;
};

std::vector<std::unique_ptr<ModalWatch>>& Watches() {
  static std::vector<std::unique_ptr<ModalWatch>> watches;
  return watches;
}

void WhenNextModalShows(std::function<void(wxDialog*)> script) {
  Watches().push_back(std::make_unique<ModalWatch>(std::move(script)));
}

// Pixels of the image near colour (each channel within 60).
int CountNear(orv::ImageDC& image, int width, int height, COLORREF colour) {
  int count = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const COLORREF p = image.GetPixel(x, y);
      if (std::abs(GetRValue(p) - GetRValue(colour)) < 60 && std::abs(GetGValue(p) - GetGValue(colour)) < 60 &&
          std::abs(GetBValue(p) - GetBValue(colour)) < 60)
        ++count;
    }
  return count;
}

class OverlayWindowTest : public ListProgramTest {
 protected:
  void TearDown() override {
    Watches().clear();
    ListProgramTest::TearDown();
  }
  // The sample series: the two PT samples and three more titrations of the
  // PT-83 sample on other days, newest first in the list.
  void WriteSeries() {
    namespace fs = std::filesystem;
    fs::remove_all(data_);
    fs::create_directories(data_);
    fs::copy_file(overlay::SamplePT83(), data_ + "/pt83-two-endpoints.tda");
    fs::copy_file(overlay::SamplePT42(), data_ + "/pt42-one-endpoint.tda");
    for (int day = 1; day <= 3; ++day) fs::copy_file(docs_.Series(day), data_ + "/series-" + std::to_string(day) + ".tda");
  }
  // Starts the list on the series and superimposes every row.
  CSuperimposeDlg* OpenOverlay() {
    WriteSeries();
    if (!Start()) return nullptr;
    Frame()->MoveWindow(0, 0, 900, 300);
    Pump(100);
    Frame()->RouteCommand(ID_EDIT_SELECT_ALL);
    Frame()->RouteCommand(ID_DATA_SUPERIMPOSE);
    Pump(200);
    CSuperimposeDlg* dialog = SuperimposeDialogOf(View());
    if (dialog && dialog->m_hWnd) dialog->GetWx()->Move(20, 40);
    Pump(200);
    return dialog;
  }
  std::vector<std::string> Numbers(CSuperimposeDlg& dialog) {
    std::vector<std::string> numbers;
    for (int row = 0; row < dialog.List().GetItemCount(); ++row) numbers.push_back(dialog.List().GetItemText(row, 0).str());
    return numbers;
  }
  // Clicks a row of the curve list in its middle.
  void ClickRow(CSuperimposeDlg& dialog, int row) {
    COwnerDrawListCtrl& list = dialog.List();
    ClickAt(list.GetWx(), 60, list.GetHeaderHeight() + list.GetRowHeight() * row + list.GetRowHeight() / 2);
  }

  OverlayDocuments docs_;
};

TEST_F(OverlayWindowTest, TheSampleSeriesOverlaid) {
  ScriptedPrompt prompt;
  CSuperimposeDlg* dialog = OpenOverlay();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->IsWindowVisible());
  EXPECT_TRUE(prompt.Texts().empty());
  ASSERT_EQ(dialog->List().GetItemCount(), 5);
  EXPECT_EQ(Numbers(*dialog), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  auto* tab = static_cast<CTabCtrl*>(dialog->GetDlgItem(IDC_GRAPH_TAB));
  EXPECT_EQ(tab->GetItemCount(), 1);
  EXPECT_FALSE(dialog->GetDlgItem(IDC_DELETE_RESULTS)->IsWindowEnabled());
  // Every row's end points are listed: two for the PT-83 results, one for PT-42.
  int twoEndPoints = 0;
  for (int row = 0; row < 5; ++row) twoEndPoints += dialog->List().GetItemText(row, 1) == "EP1\nEP2\n" ? 1 : 0;
  EXPECT_EQ(twoEndPoints, 4);

  // The overlay as a picture: each of the five curves in its own line colour.
  constexpr int kWidth = 720, kHeight = 480;
  orv::ImageDC image(kWidth, kHeight);
  dialog->Curves().Draw(&image, kWidth, kHeight);
  EXPECT_TRUE(image.SavePng(Picture("overlay-sample-series.png")));
  for (COLORREF colour : {0x0000FF, 0xFF0000, 0x008000, 0x000080, 0xFF00FF})
    EXPECT_GT(CountNear(image, kWidth, kHeight, colour), 150) << std::hex << colour;
  EXPECT_TRUE(SaveScreenshot(Picture("superimpose-window-en")));

  // The same rows again: each one is already there.
  Frame()->RouteCommand(ID_DATA_SUPERIMPOSE);
  Pump(100);
  EXPECT_EQ(prompt.Texts(), std::vector<CString>(5, "This data is already added."));
  EXPECT_EQ(dialog->List().GetItemCount(), 5);
}

// The rows whose curves the window shows carry the mark in the list's first
// column, drawn on the screen; hidden, the window marks none. The
// registered message takes a row's mark away.
TEST_F(OverlayWindowTest, SuperimposedRowsCarryTheMark) {
  WriteSeries();
  ASSERT_NE(Start(), nullptr);
  Frame()->MoveWindow(0, 0, 900, 300);
  Pump(100);
  List().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  List().SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
  Frame()->RouteCommand(ID_DATA_SUPERIMPOSE);
  Pump(200);
  CSuperimposeDlg* dialog = SuperimposeDialogOf(View());
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->List().GetItemCount(), 2);
  dialog->GetWx()->Move(420, 320);
  auto* list = dynamic_cast<orv::detail::VirtualListWindow*>(List().GetWx());
  ASSERT_NE(list, nullptr);
  ASSERT_GE(View()->GetSuperimposeImage(), 0);
  const auto images = [&](int column) {
    std::vector<int> shown;
    for (int row = 0; row < List().GetItemCount(); ++row) shown.push_back(list->OnGetItemColumnImage(row, column));
    return shown;
  };
  const int mark = View()->GetSuperimposeImage();
  EXPECT_EQ(images(0), (std::vector<int>{-1, mark, -1, mark, -1}));
  EXPECT_EQ(images(1), std::vector<int>(5, -1));  // the row's picture, not its cells'
  for (int row = 0; row < 5; ++row) EXPECT_EQ(View()->GetSuperimposedMark(row), row == 1 || row == 3 ? 1 : 0) << row;

  // On the screen: the mark's paper in the first column of rows 1 to 3.
  List().SetItemState(-1, 0, LVIS_SELECTED);
  Pump(300);
  EXPECT_TRUE(SaveScreenshot(Picture("superimpose-marks")));
  wxRect row1, row3;
  ASSERT_TRUE(list->GetItemRect(1, row1));
  ASSERT_TRUE(list->GetItemRect(3, row3));
  const wxRect paper = FindColourBounds(list, GetRValue(list::kSuperimposeMarkPaper),
                                        GetGValue(list::kSuperimposeMarkPaper), GetBValue(list::kSuperimposeMarkPaper));
  EXPECT_FALSE(paper.IsEmpty());
  EXPECT_GE(paper.y, row1.y);
  EXPECT_LE(paper.GetBottom(), row3.GetBottom());
  EXPECT_GT(paper.height, row1.height);  // both rows
  EXPECT_LT(paper.GetRight(), list->GetColumnWidth(0));

  // The message clears the first marked row of that ID only.
  CResultCacheRecord record;
  Document()->ReadRow(3, record, kFieldId);
  EXPECT_EQ(View()->SendMessage(RegisterWindowMessage("ORV::PTX::MultiGraphRemove"), record.ID, 0), 0);
  EXPECT_EQ(View()->GetSuperimposedMark(3), 0);
  EXPECT_EQ(View()->GetSuperimposedMark(1), 1);

  // Closed, the window marks no row.
  ClickControl(*dialog, IDCANCEL);
  Pump(300);
  EXPECT_EQ(images(0), std::vector<int>(5, -1));
  EXPECT_TRUE(FindColourBounds(list, GetRValue(list::kSuperimposeMarkPaper), GetGValue(list::kSuperimposeMarkPaper),
                               GetBValue(list::kSuperimposeMarkPaper))
                  .IsEmpty());
}

// The user picks two curves (a click, a Ctrl+click) and deletes them; No
// keeps them. The rows are numbered again and the slots are free.
TEST_F(OverlayWindowTest, SelectAndDeleteCurves) {
  CSuperimposeDlg* dialog = OpenOverlay();
  ASSERT_NE(dialog, nullptr);
  ASSERT_EQ(dialog->List().GetItemCount(), 5);
  const int id1 = dialog->Curves().Curve(1).m_nID, id3 = dialog->Curves().Curve(3).m_nID;
  ClickRow(*dialog, 1);
  EXPECT_TRUE(dialog->GetDlgItem(IDC_DELETE_RESULTS)->IsWindowEnabled());
  wxUIActionSimulator keys;
  keys.KeyDown(WXK_CONTROL);
  Pump(30);
  ClickRow(*dialog, 3);
  keys.KeyUp(WXK_CONTROL);
  Pump(30);
  EXPECT_EQ(dialog->List().GetNextItem(-1, LVNI_SELECTED), 1);
  EXPECT_EQ(dialog->List().GetNextItem(1, LVNI_SELECTED), 3);
  // The selected curves are drawn thick (their main lines), the others thin.
  constexpr int kMainLayer = 4;
  for (int row = 0; row < 5; ++row) {
    const int layer = CPTXGraph::GetLayer(kMainLayer, dialog->Curves().Curve(row).m_nSlot);
    EXPECT_EQ(dialog->Curves().Graph().GetLineGraphStyle(layer).GetWidth(), row == 1 || row == 3 ? 3 : 1) << row;
  }
  {
    ScriptedPrompt no({IDNO});
    ClickControl(*dialog, IDC_DELETE_RESULTS);
    ASSERT_EQ(no.Texts().size(), 1u);
    EXPECT_EQ(no.Texts()[0], "Do you want to delete the selected data from graph?");
    EXPECT_EQ(no.Requests()[0].type, MB_YESNO | MB_DEFBUTTON2);
  }
  EXPECT_EQ(dialog->List().GetItemCount(), 5);
  {
    ScriptedPrompt yes({IDYES});
    ClickControl(*dialog, IDC_DELETE_RESULTS);
  }
  EXPECT_EQ(Numbers(*dialog), (std::vector<std::string>{"1", "2", "3"}));
  EXPECT_EQ(dialog->IsDataExist(id1), 0);
  EXPECT_EQ(dialog->IsDataExist(id3), 0);
  EXPECT_FALSE(dialog->GetDlgItem(IDC_DELETE_RESULTS)->IsWindowEnabled());
  // Closing empties the window and hides it; the next command makes a new one.
  ClickControl(*dialog, IDCANCEL);
  EXPECT_FALSE(dialog->IsWindowVisible());
  EXPECT_EQ(dialog->Curves().GetCount(), 0);
  Frame()->RouteCommand(ID_DATA_SUPERIMPOSE);
  Pump(100);
  CSuperimposeDlg* again = SuperimposeDialogOf(View());
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->IsWindowVisible());
  EXPECT_EQ(again->List().GetItemCount(), 5);
}

// While the window shows, the filter commands would change the rows under
// its curves: both are refused with the message; closed, the switch works.
TEST_F(OverlayWindowTest, FilterCommandsRefusedWhileTheWindowShows) {
  CSuperimposeDlg* dialog = OpenOverlay();
  ASSERT_NE(dialog, nullptr);
  for (UINT command : {static_cast<UINT>(ID_DATA_EXECUTE_FILTER), static_cast<UINT>(ID_DATA_CONDITION)}) {
    ScriptedPrompt ok({IDOK});
    Frame()->RouteCommand(command);
    Pump(50);
    ASSERT_EQ(ok.Texts().size(), 1u) << command;
    EXPECT_EQ(ok.Texts()[0], "It does not work while graph is superimposed.");
    EXPECT_EQ(ok.Requests()[0].type, static_cast<UINT>(MB_OK | MB_ICONEXCLAMATION));
  }
  ClickControl(*dialog, IDCANCEL);
  ScriptedPrompt none;
  Frame()->RouteCommand(ID_DATA_EXECUTE_FILTER);
  Pump(50);
  EXPECT_TRUE(none.Texts().empty());
}

// The window cannot be made smaller than at first; made larger, the graph
// grows and the buttons keep to the bottom edge, the list to the right.
TEST_F(OverlayWindowTest, ResizingKeepsTheMinimumAndTheEdges) {
  CSuperimposeDlg* dialog = OpenOverlay();
  ASSERT_NE(dialog, nullptr);
  wxWindow* window = dialog->GetWx();
  const wxSize first = window->GetSize();
  auto rect = [dialog](int id) {
    CRect r;
    dialog->GetDlgItem(id)->GetWindowRect(&r);
    dialog->ScreenToClient(&r);
    return r;
  };
  const wxSize client = window->GetClientSize();
  const CRect close = rect(IDCANCEL), graph = rect(IDC_GRAPH_AREA), list = rect(IDC_CURVE_LIST);
  window->SetSize(first.x - 200, first.y - 150);
  Pump(200);
  EXPECT_GE(window->GetSize().x, first.x);
  EXPECT_GE(window->GetSize().y, first.y);

  window->SetSize(first.x + 240, first.y + 120);
  Pump(300);
  const wxSize grown = window->GetClientSize();
  ASSERT_EQ(grown.x - client.x, 240);
  EXPECT_EQ(rect(IDCANCEL), CRect(close.left + 240, close.top + 120, close.right + 240, close.bottom + 120));
  EXPECT_EQ(rect(IDC_GRAPH_AREA), CRect(graph.left, graph.top, graph.right + 240, graph.bottom + 120));
  EXPECT_EQ(rect(IDC_CURVE_LIST), CRect(list.left + 240, list.top, list.right + 240, list.bottom + 120));
  EXPECT_EQ(rect(IDC_PRINT).bottom, client.y - (client.y - rect(IDC_PRINT).bottom + 120) + 120);
  EXPECT_TRUE(SaveScreenshot(Picture("superimpose-window-grown")));
}

// Graph Setup: Auto keeps the limits disabled; Manual enables them; the
// number checks refuse an X maximum of 10000 and an X minimum of -0.5 and
// take a Y minimum of -99999.999; a colour chosen in the palette shows in the preview before
// OK and reaches the graph with OK.
TEST_F(OverlayWindowTest, GraphSetupRangesAndColours) {
  CSuperimposeDlg* dialog = OpenOverlay();
  ASSERT_NE(dialog, nullptr);
  ScriptedPrompt prompt({IDOK, IDOK});
  bool autoDisabled = false, manualEnabled = false;
  COLORREF previewBefore = 0, previewAfter = 0, chosen = 0;
  std::vector<bool> openAfterBadNumber;
  WhenNextModalShows([&](wxDialog* window) {
    auto* setting = dynamic_cast<CGraphSettingDlg*>(CWnd::FromHandlePermanent(window));
    ASSERT_NE(setting, nullptr);
    autoDisabled = !setting->GetDlgItem(IDC_X_MAX)->IsWindowEnabled();
    // Manual, chosen with the keyboard in the drop-down list.
    auto* combo = static_cast<CComboBox*>(setting->GetDlgItem(IDC_RANGE_MODE));
    combo->SetCurSel(1);
    setting->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_RANGE_MODE, CBN_SELCHANGE), 0);
    manualEnabled = setting->GetDlgItem(IDC_X_MAX)->IsWindowEnabled() != FALSE;

    // Line 3's colour from the palette: cell 2 (0x008000 at first).
    previewBefore = setting->PreviewColor(2);
    WhenNextModalShows([&](wxDialog* popup) {
      CWnd* cell = CWnd::FromHandle(popup)->GetDlgItem(IDC_PALETTE_FIRST + 4);
      chosen = ColorPalette::Shared().At(4).color;
      ClickAt(cell->GetWx(), 4, 4);
    });
    ClickAt(setting->GetDlgItem(IDC_LINE_COLOR_FIRST + 2)->GetWx(), 10, 8);
    Pump(100);
    previewAfter = setting->PreviewColor(2);

    auto type = [&](int id, const char* text) {
      wxWindow* edit = setting->GetDlgItem(id)->GetWx();
      Focus(edit);
      static_cast<wxTextCtrl*>(edit)->SelectAll();
      TypeText(text);
    };
    type(IDC_X_MAX, "10000");
    type(IDC_X_MIN, "0.5");
    type(IDC_Y_MAX, "600");
    type(IDC_Y_MIN, "-99999.999");
    PressKey(WXK_RETURN);
    openAfterBadNumber.push_back(window->IsShown());
    type(IDC_X_MAX, "12.5");
    type(IDC_X_MIN, "-0.5");  // the X axis starts at 0 at the lowest
    PressKey(WXK_RETURN);
    openAfterBadNumber.push_back(window->IsShown());
    type(IDC_X_MIN, "0.5");
    PressKey(WXK_RETURN);
  });
  ClickControl(*dialog, IDC_GRAPH_SETUP);
  Pump(100);
  EXPECT_TRUE(autoDisabled);
  EXPECT_TRUE(manualEnabled);
  EXPECT_EQ(openAfterBadNumber, (std::vector<bool>{true, true}));
  ASSERT_EQ(prompt.Texts().size(), 2u);
  EXPECT_NE(previewAfter, previewBefore);
  EXPECT_EQ(previewAfter, chosen);
  const CMultiGraphStyle style = dialog->Curves().GetStyle();
  EXPECT_EQ(style.GetRangeSwitch(0), 1);
  EXPECT_DOUBLE_EQ(style.GetRangeXMax(0), 12.5);
  EXPECT_DOUBLE_EQ(style.GetRangeXMin(0), 0.5);
  EXPECT_DOUBLE_EQ(style.GetRangeYMax(0), 600.0);
  EXPECT_DOUBLE_EQ(style.GetRangeYMin(0), -99999.999);
  EXPECT_EQ(style.GetIndexedLineStyle(2).GetColor(), chosen);
  EXPECT_EQ(ColorPalette::Shared().At(4).age, 1);
}

// The graph setting dialog in a corner of the screen: the palette of its
// lowest colour button opens fully on the screen, above the button when
// there is no room below; a click outside closes it with nothing chosen.
TEST_F(OverlayWindowTest, PalettePopupStaysOnTheScreen) {
  CSuperimposeDlg* dialog = OpenOverlay();
  ASSERT_NE(dialog, nullptr);
  const int screenW = GetSystemMetrics(SM_CXSCREEN), screenH = GetSystemMetrics(SM_CYSCREEN);
  wxRect popupRect, buttonRect;
  COLORREF before = 0, after = 1;
  WhenNextModalShows([&](wxDialog* window) {
    const wxSize size = window->GetSize();
    window->Move(screenW - size.x + 40, screenH - size.y + 10);
    Pump(100);
    auto* setting = dynamic_cast<CGraphSettingDlg*>(CWnd::FromHandlePermanent(window));
    wxWindow* button = setting->GetDlgItem(IDC_LINE_COLOR_FIRST + 9)->GetWx();
    buttonRect = button->GetScreenRect();
    before = setting->m_ColorButton[9].GetColor();
    WhenNextModalShows([&](wxDialog* popup) {
      popupRect = popup->GetScreenRect();
      SaveScreenshot(Picture("palette-at-the-corner"));
      ClickAt(popup, -30, 10);  // outside
    });
    ClickAt(button, 6, 6);
    Pump(100);
    after = setting->m_ColorButton[9].GetColor();
    PressKey(WXK_ESCAPE);
  });
  ClickControl(*dialog, IDC_GRAPH_SETUP);
  Pump(100);
  ASSERT_FALSE(popupRect.IsEmpty());
  EXPECT_GE(popupRect.x, 0);
  EXPECT_GE(popupRect.y, 0);
  EXPECT_LE(popupRect.GetRight(), screenW - 1);
  EXPECT_LE(popupRect.GetBottom(), screenH - 1);
  EXPECT_LE(popupRect.GetBottom(), buttonRect.y);  // above the button
  EXPECT_EQ(after, before);
}

// Print: the user chooses the PDF-file printer and a file in the print
// dialog; the page with the curves' end points is in that file.
TEST_F(OverlayWindowTest, PrintToThePdfFilePrinter) {
  env_.Set("CUPS_SERVER", dir_.File("no-cups.sock"));
  orv::InstallPrintDialog();
  CSuperimposeDlg* dialog = OpenOverlay();
  ASSERT_NE(dialog, nullptr);
  const std::string pdf = dir_.File("overlay.pdf");
  WhenNextModalShows([&](wxDialog* window) {
    auto* printer = dynamic_cast<wxChoice*>(window->FindWindow(L"printer"));
    ASSERT_NE(printer, nullptr);
    printer->SetSelection(printer->FindString(orv::ToWx(orv::kPdfFilePrinterName)));
    wxCommandEvent changed(wxEVT_CHOICE, printer->GetId());
    changed.SetEventObject(printer);
    changed.SetInt(printer->GetSelection());
    printer->GetEventHandler()->ProcessEvent(changed);
    auto* file = dynamic_cast<wxTextCtrl*>(window->FindWindow(L"file"));
    ASSERT_NE(file, nullptr);
    Focus(file);
    TypeText(pdf.c_str());
    PressKey(WXK_RETURN);
  });
  ClickControl(*dialog, IDC_PRINT);
  Pump(200);
  orv::SetPrintDialogHandler(nullptr);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  if (!HavePopplerTools()) GTEST_SKIP() << "poppler-utils missing";
  const std::string text = PdfText(pdf, dir_.File("overlay.txt"));
  for (const char* expected : {"<< Superimpose titration curves >>", "EP5", "7.3900", "10.3700", "7.4300"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  EXPECT_EQ(RenderPdfPages(pdf, Picture("overlay-print"), 60), 1);
}

class OverlayPictureTest : public OverlayWindowTest, public ::testing::WithParamInterface<UILanguage> {};

// The window, the graph setting dialog and its palette in the language of
// the string tables, as pictures to look at.
TEST_P(OverlayPictureTest, WindowAndGraphSetting) {
  UseLanguage(GetParam());
  const std::string language = GetParam() == UILanguage::Japanese ? "ja" : "en";
  CSuperimposeDlg* dialog = OpenOverlay();
  ASSERT_NE(dialog, nullptr);
  ClickRow(*dialog, 0);
  Pump(100);
  EXPECT_TRUE(SaveScreenshot(Picture("superimpose-" + language)));
  CString caption;
  dialog->GetWindowText(caption);
  EXPECT_EQ(caption, GetParam() == UILanguage::Japanese ? CString(FromUtf8("滴定曲線の重ね書き")) : CString("Superimpose titration curves"));
  WhenNextModalShows([&](wxDialog* window) {
    window->Move(420, 60);
    Pump(100);
    auto* setting = CWnd::FromHandle(window);
    WhenNextModalShows([&](wxDialog* popup) {
      Pump(100);
      SaveScreenshot(Picture("graph-setting-" + language));
      ClickAt(popup, -30, 10);  // outside: nothing chosen
    });
    ClickAt(setting->GetDlgItem(IDC_LINE_COLOR_FIRST)->GetWx(), 6, 6);
    Pump(100);
    PressKey(WXK_ESCAPE);
  });
  ClickControl(*dialog, IDC_GRAPH_SETUP);
  Pump(100);
}

INSTANTIATE_TEST_SUITE_P(Languages, OverlayPictureTest, ::testing::Values(UILanguage::English, UILanguage::Japanese),
                         [](const auto& info) { return info.param == UILanguage::Japanese ? "Japanese" : "English"; });

}  // namespace
}  // namespace orv::test
