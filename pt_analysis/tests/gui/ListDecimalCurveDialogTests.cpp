// The constant lists, the decimal dialog and the titration curve setup
// driven as the user drives them, with screenshots of the dialogs in both
// languages kept beside the test program.
#include <gtest/gtest.h>

#include <wx/listctrl.h>

#include "ColorDialog.h"
#include "ConstantListDlg.h"
#include "MainFrameIds.h"
#include "MessageBox.h"
#include "PrivateProfile.h"
#include "RecalcDialogSupport.h"
#include "RecalcIds.h"
#include "RecalcTestSupport.h"
#include "TitrCurveSetupDlg.h"
#include "UiModule.h"

using namespace orv::test;

namespace {

// The framework's message for an integer outside low to high.
CString IntRangeMessage(int low, int high) {
  CString text;
  text.Format(orv::LoadPlatformUiString(orv::IDS_UI_RANGE_INT), low, high);
  return text;
}

// --- Constant lists -------------------------------------------------------------------------

using ConstantListTest = RecalcDialogTest;

std::vector<std::string> Column(CListCtrl& list, int column) {
  std::vector<std::string> texts;
  for (int i = 0; i < list.GetItemCount(); ++i) texts.push_back(list.GetItemText(i, column).str());
  return texts;
}

TEST_F(ConstantListTest, UsedAndAllConstantsOfEachKindWithTheirNotes) {
  CCorlaRecalcPTDoc& document = OpenPT83();
  const auto list = [](CWnd& dialog) -> CListCtrl& { return *dynamic_cast<CListCtrl*>(dialog.GetDlgItem(IDC_CONSTANT_LIST)); };
  WhenDialogShows("Constant list", [&](CWnd& dialog) {
    CListCtrl& rows = list(dialog);
    // The variables the two formulas use, in the order of the list.
    EXPECT_EQ(Column(rows, 0), (std::vector<std::string>{"EP1", "EP2", "C1", "C2", "K1", "BL1", "S", "TF"}));
    EXPECT_EQ(rows.GetItemText(6, 1), "1.25000000");
    EXPECT_EQ(rows.GetItemText(4, 1), "0.10000000");
    EXPECT_EQ(rows.GetItemText(6, 2), "Sample size");
    EXPECT_EQ(rows.GetItemText(7, 2), "Titration liquid factor");
    // Columns from the string table: title, width, alignment.
    ASSERT_EQ(rows.GetColumnCount(), 3);
    LVCOLUMN column{LVCF_FMT | LVCF_WIDTH, 0, 0, nullptr, 0, 0};
    rows.GetColumn(1, &column);
    EXPECT_EQ(column.fmt & LVCFMT_JUSTIFYMASK, LVCFMT_RIGHT);
    EXPECT_EQ(rows.GetColumnWidth(2), 200);
    EXPECT_NE(rows.GetExtendedStyle() & LVS_EX_GRIDLINES, 0u);
    Click(dialog, IDCANCEL);
  });
  document.RouteCommand(ID_RECALC_CONSTANT);
  WhenDialogShows("Constant list", [&](CWnd& dialog) {
    CListCtrl& rows = list(dialog);
    EXPECT_EQ(rows.GetItemCount(), 78);
    for (const std::string& name : Column(rows, 0)) EXPECT_NE(name, "CONC");  // variable 73
    EXPECT_EQ(rows.GetItemText(77, 0), "VT5");
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_RECALC_ALL_CONSTANT);
  EXPECT_FALSE(document.IsModified());
  EXPECT_TRUE(spy_.hints.empty());

  // A PT-42 result lists its own variables too; Japanese columns and notes.
  UseLanguage(orv::UILanguage::Japanese);
  CCorlaRecalcPTDoc& pt42 = Open(SamplePT42(), "pt42.tda");
  WhenDialogShows("定数一覧", [&](CWnd& dialog) {
    CListCtrl& rows = list(dialog);
    EXPECT_EQ(rows.GetItemCount(), 99);
    EXPECT_EQ(rows.GetColumnWidth(2), 270);
    EXPECT_EQ(rows.GetItemText(0, 2), CString(orv::FromUtf8("滴定量1").c_str()));
    dialog.GetWx()->Raise();
    Pump(200);
    SaveScreenshot(ScreenshotPath("CorlaRecalcPT-constant-list-ja"));
    Click(dialog, IDOK);
  });
  pt42.RouteCommand(ID_RECALC_ALL_CONSTANT);
}

TEST_F(ConstantListTest, APT95ResultListsItsSeventySixVariables) {
  CCorlaRecalcPTDoc& document = OpenPT95();
  WhenDialogShows("Constant list", [](CWnd& dialog) {
    auto& rows = *dynamic_cast<CListCtrl*>(dialog.GetDlgItem(IDC_CONSTANT_LIST));
    EXPECT_EQ(rows.GetItemCount(), 76);
    EXPECT_EQ(rows.GetItemText(44, 0), "TF1");
    EXPECT_EQ(rows.GetItemText(44, 1), "1.00000");
    EXPECT_EQ(rows.GetItemText(44, 2), "Factor 1");
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_RECALC_ALL_CONSTANT);
  WhenDialogShows("Constant list", [](CWnd& dialog) {
    auto& rows = *dynamic_cast<CListCtrl*>(dialog.GetDlgItem(IDC_CONSTANT_LIST));
    EXPECT_EQ(Column(rows, 0), (std::vector<std::string>{"EP1", "C1", "S", "TF1"}));
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_RECALC_CONSTANT);
}

// --- Decimal -------------------------------------------------------------------------------

using DecimalDialogTest = RecalcDialogTest;

TEST_F(DecimalDialogTest, TheSpinStopsAtItsEndsAndOkStoresWithoutARecalculation) {
  CCorlaRecalcPTDoc& document = OpenPT83();
  CTdocPT83TitrData& record = *document.GetPT83TitrData();
  record.SetDecimalSampDigit(7);
  record.SetDecimalSampFraction(1);
  record.SetDecimalStatisDigit(3);
  const double result = record.GetCalcResult(0);
  orv::ScriptedPrompt prompt;
  WhenDialogShows("Decimal", [](CWnd& dialog) {
    EXPECT_EQ(TextOf(dialog, IDC_DECIMAL_DIGITS), "7");
    EXPECT_EQ(SelectedText(dialog, IDC_DECIMAL_FRACTION), "Round up");
    // The arrow keys in the edit step it; the spin stops at 8 and at 0.
    Focus(dialog.GetDlgItem(IDC_DECIMAL_DIGITS)->GetWx());
    for (int i = 0; i < 3; ++i) PressKey(WXK_UP);
    EXPECT_EQ(TextOf(dialog, IDC_DECIMAL_DIGITS), "8");
    for (int i = 0; i < 10; ++i) PressKey(WXK_DOWN);
    EXPECT_EQ(TextOf(dialog, IDC_DECIMAL_DIGITS), "0");
    // A typed 9 is refused; the dialog stays open.
    Type(dialog, IDC_DECIMAL_DIGITS, "9");
    Click(dialog, IDOK);
    EXPECT_TRUE(IsOpen(dialog));
    Type(dialog, IDC_DECIMAL_DIGITS, "3");
    Choose(dialog, IDC_DECIMAL_FRACTION, 0);  // Round off
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_SETUP_DECIMAL);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], IntRangeMessage(0, 8));
  EXPECT_EQ(record.GetDecimalSampDigit(), 3);
  EXPECT_EQ(record.GetDecimalSampFraction(), -1);
  EXPECT_EQ(record.GetDecimalStatisDigit(), 3);
  // Shown with the new decimals, not recalculated.
  EXPECT_EQ(record.GetFormattedSampleSize(), "1.250");
  EXPECT_EQ(record.GetFlagRecalc(), 0);
  EXPECT_DOUBLE_EQ(record.GetCalcResult(0), result);
  EXPECT_EQ(record.GetEditInfoEditOprator(), "Sato");
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(spy_.hints, std::vector<LPARAM>{HINT_REDRAW});
}

// Typed as a user types: a click on the arrows leaves the keys with the
// edit, the digits typed there are what OK checks, and Enter is OK with its
// checks: a 9 brings the range message and the dialog stays with the focus
// on the edit; a 5 and Enter store it.
TEST_F(DecimalDialogTest, TypedDigitsReachTheEditAndEnterChecksThem) {
  CCorlaRecalcPTDoc& document = OpenPT83();
  CTdocPT83TitrData& record = *document.GetPT83TitrData();
  record.SetDecimalSampDigit(2);
  orv::ScriptedPrompt prompt;
  CString stepped, typed;
  bool stayed = false, focused = false, clickedFocus = false;
  WhenDialogShows("Decimal", [&](CWnd& dialog) {
    ClickArrow(dialog, IDC_DECIMAL_SPIN, 1);
    stepped = TextOf(dialog, IDC_DECIMAL_DIGITS);
    clickedFocus = HasFocus(dialog, IDC_DECIMAL_DIGITS);
    RetypeFocused("9");
    typed = TextOf(dialog, IDC_DECIMAL_DIGITS);
    PressKey(WXK_RETURN);
    stayed = IsOpen(dialog);
    focused = HasFocus(dialog, IDC_DECIMAL_DIGITS);
    Pump(100);
    SaveScreenshot(ScreenshotPath("CorlaRecalcPT-decimal-typed-en"));
    RetypeFocused("5");
    PressKey(WXK_RETURN);
  });
  document.RouteCommand(ID_SETUP_DECIMAL);
  EXPECT_EQ(stepped, "3");
  EXPECT_TRUE(clickedFocus);
  EXPECT_EQ(typed, "9");
  EXPECT_TRUE(stayed);
  EXPECT_TRUE(focused);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], IntRangeMessage(0, 8));
  EXPECT_EQ(record.GetDecimalSampDigit(), 5);
  EXPECT_TRUE(document.IsModified());
}

TEST_F(DecimalDialogTest, APT95ResultChangesOnlyThePT95Settings) {
  CCorlaRecalcPTDoc& document = OpenPT95();
  const std::string pt83 = Saved(*document.GetPT83TitrData());
  WhenDialogShows("Decimal", [](CWnd& dialog) {
    EXPECT_EQ(TextOf(dialog, IDC_DECIMAL_DIGITS), "2");
    EXPECT_EQ(SelectedText(dialog, IDC_DECIMAL_FRACTION), "Half adjust");
    Type(dialog, IDC_DECIMAL_DIGITS, "4");
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_SETUP_DECIMAL);
  EXPECT_EQ(document.GetPT95TitrData()->GetDecimalSampDigit(), 4);
  EXPECT_EQ(Saved(*document.GetPT83TitrData()), pt83);
  EXPECT_TRUE(document.IsModified());

  document.SetModifiedFlag(FALSE);
  spy_.hints.clear();
  WhenDialogShows("Decimal", [](CWnd& dialog) {
    Type(dialog, IDC_DECIMAL_DIGITS, "6");
    Click(dialog, IDCANCEL);
  });
  document.RouteCommand(ID_SETUP_DECIMAL);
  EXPECT_EQ(document.GetPT95TitrData()->GetDecimalSampDigit(), 4);
  EXPECT_FALSE(document.IsModified());
  EXPECT_TRUE(spy_.hints.empty());
}

// --- Titration curve setup -------------------------------------------------------------------

class CurveSetupTest : public RecalcDialogTest {
 protected:
  void TearDown() override {
    orv::SetColorDialogHandler(nullptr);
    RecalcDialogTest::TearDown();
  }
  static CTitrCurveSetupDlg& Dialog(CWnd& dialog) { return *dynamic_cast<CTitrCurveSetupDlg*>(&dialog); }
  static std::string Rows(CWnd& dialog) {
    std::string rows;
    for (int row = 0; row < orv::pt::kRangeRowCount; ++row) {
      const bool enabled = Enabled(dialog, orv::pt::RangeRowOf(row).minId);
      EXPECT_EQ(enabled, Enabled(dialog, orv::pt::RangeRowOf(row).maxId));
      EXPECT_EQ(enabled, Enabled(dialog, IDC_CURVE_RANGE_LABEL + 2 * row));
      EXPECT_EQ(enabled, Enabled(dialog, IDC_CURVE_RANGE_TILDE + 2 * row));
      rows += enabled ? '1' : '0';
    }
    return rows;
  }
  static bool GroupEnabled(CWnd& dialog, int curve) {
    const CurveControlIds& ids = kCurveControls[curve];
    bool all = true;
    bool none = true;
    for (int id : {ids.group, ids.lineSwatch, ids.lineButton, ids.printSwatch, ids.printButton, ids.sizeLabel,
                   ids.sizeCombo}) {
      all = all && Enabled(dialog, id);
      none = none && !Enabled(dialog, id);
    }
    EXPECT_TRUE(all || none) << curve;
    return all;
  }
};

TEST_F(CurveSetupTest, RangeRowsLineSizesColoursAndOkWriteTheGraphParameters) {
  CCorlaRecalcPTDoc& document = OpenPT83();
  CTdocPT83TitrData& record = *document.GetPT83TitrData();
  record.SetTitrParaDetectSub(2);  // a pH reference channel besides the mV curve
  record.SetGraphAutoRange(0);
  record.SetGraphLColorMain(RGB(255, 0, 255));
  record.SetGraphLWidthMain(3);
  orv::SetColorDialogHandler([](CColorDialog& colour) {
    EXPECT_EQ(colour.GetColor(), RGB(0, 128, 0));  // the paper colour of the sub curve
    EXPECT_EQ(colour.GetFlags() & CC_FULLOPEN, CC_FULLOPEN);
    colour.SetColor(RGB(10, 20, 30));
    return IDOK;
  });
  record.SetGraphPColorSub(RGB(0, 128, 0));
  orv::ScriptedPrompt prompt;
  WhenDialogShows("Titration curve setup", [&](CWnd& dialog) {
    CTitrCurveSetupDlg& setup = Dialog(dialog);
    EXPECT_EQ(TextOf(dialog, IDC_CURVE_KIND), "Normal titration");
    EXPECT_EQ(TextOf(dialog, IDC_CURVE_SUB_CAPTION), "Reference channel");
    // A normal titration: no statistics axis; every curve group on.
    EXPECT_FALSE(Enabled(dialog, IDC_CURVE_STAT_TYPE));
    EXPECT_TRUE(Enabled(dialog, IDC_CURVE_DIFF1ST));
    for (int curve = 0; curve < 4; ++curve) EXPECT_TRUE(GroupEnabled(dialog, curve));
    EXPECT_EQ(SelectedText(dialog, IDC_CURVE_RANGE_MODE), "Auto");
    EXPECT_EQ(SelectedText(dialog, kCurveControls[0].sizeCombo), "Bold line1");
    // Automatic ranges grey every row; fixed ones open the volume, mV and
    // pH rows.
    EXPECT_EQ(Rows(dialog), "00000000000");
    Choose(dialog, IDC_CURVE_RANGE_MODE, 1);
    EXPECT_EQ(Rows(dialog), "11100000000");
    EXPECT_TRUE(setup.IsRangeRowEnabled(orv::pt::kRangePH));

    // The preview draws the potential curve in its colour on white.
    Pump(100);
    wxWindow* preview = dialog.GetDlgItem(IDC_CURVE_PREVIEW)->GetWx();
    EXPECT_FALSE(FindColourBounds(preview, 255, 0, 255).IsEmpty());
    EXPECT_EQ(setup.GetPreviewGraph().GetGraphViewMode(0), 1);
    EXPECT_EQ(setup.GetPreviewGraph().GetGraphViewMode(3), 0);
    Toggle(dialog, IDC_CURVE_DIFF1ST);
    EXPECT_EQ(setup.GetPreviewGraph().GetGraphViewMode(3), 1);

    // A division of 0 or 21 leaves the preview as it was; 12 takes.
    EXPECT_EQ(setup.GetPreviewGraph().GetDivX(), 10);
    Type(dialog, IDC_CURVE_XGRAD, "0");
    Type(dialog, IDC_CURVE_XGRAD, "21");
    EXPECT_EQ(setup.GetPreviewGraph().GetDivX(), 10);
    Type(dialog, IDC_CURVE_YGRAD, "12");
    EXPECT_EQ(setup.GetPreviewGraph().GetDivY(), 12);

    // A line size sets both widths of its curve; a colour from the dialog.
    Choose(dialog, kCurveControls[2].sizeCombo, 4);
    Click(dialog, kCurveControls[1].printButton);
    Type(dialog, IDC_CURVE_MAX_PH, "14");
    dialog.GetWx()->Raise();
    Pump(200);
    SaveScreenshot(ScreenshotPath("CorlaRecalcPT-curve-setup-en"));
    // OK reports the division out of range and stays.
    Click(dialog, IDOK);
    EXPECT_TRUE(IsOpen(dialog));
    Type(dialog, IDC_CURVE_XGRAD, "20");
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_SETUP_TITRATION_CURVE);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], IntRangeMessage(1, 20));
  EXPECT_EQ(record.GetGraphAutoRange(), 1);
  EXPECT_EQ(record.GetGraphDiff1stGraph(), 1);
  EXPECT_EQ(record.GetGraphXGradCount(), 20);
  EXPECT_EQ(record.GetGraphYGradCount(), 12);
  EXPECT_EQ(record.GetGraphLWidthDiff(), 5);
  EXPECT_EQ(record.GetGraphPWidthDiff(), 5);
  EXPECT_EQ(record.GetGraphLWidthMain(), 3);
  EXPECT_EQ(record.GetGraphPColorSub(), RGB(10, 20, 30));
  EXPECT_DOUBLE_EQ(record.GetGraphMaxLevPH(), 14.0);
  // No recalculation; stamped, modified, and the curve view re-reads.
  EXPECT_EQ(record.GetFlagRecalc(), 0);
  EXPECT_EQ(record.GetEditInfoEditOprator(), "Sato");
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(spy_.hints, std::vector<LPARAM>{HINT_OPENED});

  // OK without a change still stamps and marks the document modified.
  document.SetModifiedFlag(FALSE);
  COperatorCtrl().SetOperator("Ito");
  WhenDialogShows("Titration curve setup", [](CWnd& dialog) { Click(dialog, IDOK); });
  document.RouteCommand(ID_SETUP_TITRATION_CURVE);
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(record.GetEditInfoEditOprator(), "Ito");
}

// The divisions typed as a user types: after a click on an arrow the keys
// go to its edit; Enter checks them (1 to 20) before the dialog closes.
TEST_F(CurveSetupTest, TypedDivisionsAreCheckedWhenEnterCloses) {
  CCorlaRecalcPTDoc& document = OpenPT83();
  CTdocPT83TitrData& record = *document.GetPT83TitrData();
  orv::ScriptedPrompt prompt;
  bool stayed = false, focused = false;
  WhenDialogShows("Titration curve setup", [&](CWnd& dialog) {
    ClickArrow(dialog, IDC_CURVE_XGRAD_SPIN, -1);
    focused = HasFocus(dialog, IDC_CURVE_XGRAD);
    RetypeFocused("25");
    PressKey(WXK_RETURN);
    stayed = IsOpen(dialog);
    RetypeFocused("4");
    ClickArrow(dialog, IDC_CURVE_YGRAD_SPIN, 1);
    RetypeFocused("7");
    PressKey(WXK_RETURN);
  });
  document.RouteCommand(ID_SETUP_TITRATION_CURVE);
  EXPECT_TRUE(focused);
  EXPECT_TRUE(stayed);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], IntRangeMessage(1, 20));
  EXPECT_EQ(record.GetGraphXGradCount(), 4);
  EXPECT_EQ(record.GetGraphYGradCount(), 7);
}

TEST_F(CurveSetupTest, CancelAfterChangingColoursLeavesEverything) {
  CCorlaRecalcPTDoc& document = OpenPT83();
  CTdocPT83TitrData& record = *document.GetPT83TitrData();
  const std::string stored = Saved(record);
  orv::SetColorDialogHandler([](CColorDialog& colour) {
    colour.SetColor(RGB(1, 2, 3));
    return IDOK;
  });
  WhenDialogShows("Titration curve setup", [](CWnd& dialog) {
    for (const CurveControlIds& ids : kCurveControls) {
      Click(dialog, ids.lineButton);
      Click(dialog, ids.printButton);
    }
    Choose(dialog, kCurveControls[0].sizeCombo, 0);
    Click(dialog, IDCANCEL);
  });
  document.RouteCommand(ID_SETUP_TITRATION_CURVE);
  EXPECT_EQ(Saved(record), stored);
  EXPECT_FALSE(document.IsModified());
  EXPECT_TRUE(spy_.hints.empty());
}

TEST_F(CurveSetupTest, StatisticsAndPT95ResultsGreyTheirGroups) {
  CCorlaRecalcPTDoc& document = OpenPT83();
  CTdocPT83TitrData& record = *document.GetPT83TitrData();
  record.SetModeParaTitrMode(6);  // Stat
  record.SetGraphStatType(2);     // vertical axis "Volume"
  record.SetGraphAutoRange(1);
  // The dark scheme of the views.
  CPrivateProfile(Ini().c_str(), 0).Set("Etcetera", "Graph", 0);
  WhenDialogShows("Titration curve setup", [](CWnd& dialog) {
    CTitrCurveSetupDlg& setup = Dialog(dialog);
    EXPECT_EQ(TextOf(dialog, IDC_CURVE_KIND), "Stat titration");
    EXPECT_TRUE(Enabled(dialog, IDC_CURVE_STAT_TYPE));
    EXPECT_FALSE(Enabled(dialog, IDC_CURVE_DIFF1ST));
    EXPECT_FALSE(Enabled(dialog, IDC_CURVE_SUBCH));
    EXPECT_FALSE(GroupEnabled(dialog, 0));
    EXPECT_TRUE(GroupEnabled(dialog, 1));
    EXPECT_FALSE(GroupEnabled(dialog, 2));
    EXPECT_FALSE(GroupEnabled(dialog, 3));
    EXPECT_EQ(TextOf(dialog, IDC_CURVE_SUB_CAPTION), "Volume");
    // Fixed ranges of a statistics titration: mV, total and unit volume, time.
    EXPECT_EQ(Rows(dialog), "01000000111");
    const orv::pt::PreviewGraph& graph = setup.GetPreviewGraph();
    EXPECT_EQ(graph.GetGraphViewMode(1), 1);
    EXPECT_EQ(graph.GetGraphViewMode(0), 0);
    EXPECT_EQ(graph.GetGraphViewMode(4), 0);
    // "Total volume & Potential" opens the potential group and renames the
    // second one.
    Choose(dialog, IDC_CURVE_STAT_TYPE, 0);
    EXPECT_TRUE(GroupEnabled(dialog, 0));
    EXPECT_EQ(TextOf(dialog, IDC_CURVE_SUB_CAPTION), "Total volume");
    EXPECT_EQ(graph.GetGraphViewMode(2), 1);
    EXPECT_EQ(graph.GetGraphViewMode(4), 1);
    EXPECT_EQ(graph.GetGraphViewMode(1), 0);
    // A black preview.
    Pump(100);
    EXPECT_FALSE(FindColourBounds(dialog.GetDlgItem(IDC_CURVE_PREVIEW)->GetWx(), 0, 0, 0).IsEmpty());
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_SETUP_TITRATION_CURVE);
  EXPECT_EQ(record.GetGraphStatType(), 0);

  // A PT-95 result: no reference channel, its check cleared on OK.
  UseLanguage(orv::UILanguage::Japanese);
  CCorlaRecalcPTDoc& pt95 = OpenPT95();
  pt95.GetPT95TitrData()->SetGraphSubChGraph(1);
  WhenDialogShows("滴定曲線の設定", [](CWnd& dialog) {
    EXPECT_FALSE(GroupEnabled(dialog, 1));
    EXPECT_FALSE(Enabled(dialog, IDC_CURVE_SUBCH));
    EXPECT_EQ(dynamic_cast<CButton*>(dialog.GetDlgItem(IDC_CURVE_SUBCH))->GetCheck(), 0);
    EXPECT_TRUE(GroupEnabled(dialog, 0));
    dialog.GetWx()->Raise();
    Pump(200);
    SaveScreenshot(ScreenshotPath("CorlaRecalcPT-curve-setup-ja"));
    Click(dialog, IDOK);
  });
  pt95.RouteCommand(ID_SETUP_TITRATION_CURVE);
  EXPECT_EQ(pt95.GetPT95TitrData()->GetGraphSubChGraph(), 0);
  EXPECT_TRUE(pt95.IsModified());
}

}  // namespace
