// The KF graph setup, decimal, print layout and option dialogs driven as a
// user drives them, through the document's and the frame's commands, with
// screenshots of each in both languages kept beside the test program.
#include <gtest/gtest.h>

#include "ColorDialog.h"
#include "KFDecimalDlg.h"
#include "KFGraphSetupDlg.h"
#include "MessageBox.h"
#include "PrivateProfile.h"
#include "SampleDecimalDlg.h"
#include "SetupDialogIds.h"
#include "SetupDialogTestSupport.h"
#include "ShellIds.h"
#include "WDXGraph.h"

using namespace orv::test;

namespace {

// --- Graph setup ---------------------------------------------------------------------------

template <class Record>
class GraphSetupTest : public KFSetupDialogTest<Record> {
 protected:
  using Dialog = CKFGraphSetupDlg<typename Record::TGraph>;
  void TearDown() override {
    orv::SetColorDialogHandler(nullptr);
    KFSetupDialogTest<Record>::TearDown();
  }
  static Dialog& Setup(CWnd& dialog) { return *dynamic_cast<Dialog*>(&dialog); }
  // The six range edits, enabled ('1') or not, in the order min and max
  // time, unit moisture, total moisture.
  static std::string Ranges(CWnd& dialog) {
    std::string states;
    for (int id : {IDC_KF_MIN_TIME, IDC_KF_MAX_TIME, IDC_KF_MIN_UNIT, IDC_KF_MAX_UNIT, IDC_KF_MIN_TOTAL,
                   IDC_KF_MAX_TOTAL})
      states += Enabled(dialog, id) ? '1' : '0';
    return states;
  }
};
using Records = ::testing::Types<CTdocHV83TitrData, CTdocHC83TitrData>;
TYPED_TEST_SUITE(GraphSetupTest, Records);

TYPED_TEST(GraphSetupTest, TypedSettingsAreCheckedPreviewedAndWrittenBackOnOk) {
  auto& document = this->Open();
  TypeParam& record = *document.GetTitrData();
  record.SetGraphAutoRange(0);
  record.SetGraphGraphType(2);
  record.SetGraphXGradCount(10);
  record.SetGraphLColorUniMois(RGB(255, 0, 255));
  record.SetGraphLWidthUniMois(2);
  record.SetGraphPWidthUniMois(2);
  record.SetGraphPColorTtlMois(RGB(0, 128, 0));
  const double recordMaxTime = record.GetGraphMaxTime();
  orv::SetColorDialogHandler([](CColorDialog& colour) {
    EXPECT_EQ(colour.GetColor(), RGB(0, 128, 0));  // the print colour of the total moisture
    colour.SetColor(RGB(10, 20, 30));
    return IDOK;
  });
  orv::ScriptedPrompt prompt;
  std::vector<std::string> prompts;
  WhenDialogShows("Graph Setup", [&](CWnd& dialog) {
    auto& setup = TestFixture::Setup(dialog);
    EXPECT_EQ(SelectedText(dialog, IDC_KF_GRAPH_TYPE), "Time vs Unit&Total");
    EXPECT_EQ(SelectedText(dialog, IDC_KF_RANGE_MODE), "Auto");
    EXPECT_EQ(SelectedText(dialog, IDC_KF_UNIT_LINE_SIZE), "Standard");
    EXPECT_EQ(TextOf(dialog, IDC_KF_X_DIVISION), "10");
    // Automatic ranges grey all six fields, whatever the graph type.
    EXPECT_EQ(TestFixture::Ranges(dialog), "000000");
    Choose(dialog, IDC_KF_GRAPH_TYPE, 1);
    EXPECT_EQ(TestFixture::Ranges(dialog), "000000");
    // Fixed with "Time vs Total" greys the unit moisture only.
    Choose(dialog, IDC_KF_RANGE_MODE, 1);
    EXPECT_EQ(TestFixture::Ranges(dialog), "110011");
    Choose(dialog, IDC_KF_GRAPH_TYPE, 0);
    EXPECT_EQ(TestFixture::Ranges(dialog), "111100");
    Choose(dialog, IDC_KF_GRAPH_TYPE, 2);
    EXPECT_EQ(TestFixture::Ranges(dialog), "111111");

    // The preview: the library's sample curve (its own 20-minute time
    // axis, not the result's) in the unit colour on white.
    Pump(150);
    const CWDXGraph& preview = setup.GetPreviewGraph();
    CAxisStyle time;
    preview.GetXRangeStyle(CWDXGraph::kUnitSet, &time);
    EXPECT_EQ(time.GetMaxRange(), 1200.0);
    EXPECT_NE(time.GetMaxRange(), recordMaxTime);
    wxWindow* area = dialog.GetDlgItem(IDC_KF_GRAPH_PREVIEW)->GetWx();
    EXPECT_FALSE(FindColourBounds(area, 255, 0, 255).IsEmpty());

    // A line size sets both widths; a colour comes from the colour dialog
    // and shows in its swatch.
    Choose(dialog, IDC_KF_UNIT_LINE_SIZE, 4);
    EXPECT_EQ(setup.GetFields().lines[orv::kf::kScreenUnit].width, 5);
    EXPECT_EQ(setup.GetFields().lines[orv::kf::kPrintUnit].width, 5);
    Click(dialog, IDC_KF_TOTAL_PRINT_SETUP);
    Pump(100);
    EXPECT_FALSE(FindColourBounds(dialog.GetDlgItem(IDC_KF_TOTAL_PRINT_SWATCH)->GetWx(), 10, 20, 30).IsEmpty());

    // Typed divisions: 25 is never drawn (the preview keeps the 2 typed on
    // the way) and OK refuses it; a negative time is refused too.
    TypeInto(dialog, IDC_KF_X_DIVISION, "25");
    EXPECT_EQ(TextOf(dialog, IDC_KF_X_DIVISION), "25");
    EXPECT_EQ(setup.GetFields().xDivision, 2);
    PressKey(WXK_RETURN);
    EXPECT_TRUE(IsOpen(dialog));
    TypeInto(dialog, IDC_KF_X_DIVISION, "12");
    EXPECT_EQ(setup.GetFields().xDivision, 12);
    TypeInto(dialog, IDC_KF_MIN_TIME, "-1");
    PressKey(WXK_RETURN);
    EXPECT_TRUE(IsOpen(dialog));
    TypeInto(dialog, IDC_KF_MIN_TIME, "30");
    TypeInto(dialog, IDC_KF_MAX_TIME, "99999");
    TypeInto(dialog, IDC_KF_MAX_UNIT, "-99999.9");
    TypeInto(dialog, IDC_KF_MAX_TOTAL, "2500.5");
    TestFixture::Screenshot(dialog, "graph-setup-en");
    PressKey(WXK_RETURN);
  });
  document.RouteCommand(TestFixture::Model::kGraph);
  ASSERT_EQ(prompt.Texts().size(), 2u);
  EXPECT_EQ(prompt.Texts()[0], IntRangeMessage(1, 20));
  EXPECT_EQ(prompt.Texts()[1], RealRangeMessage("0", "99999"));
  EXPECT_EQ(record.GetGraphAutoRange(), 1);
  EXPECT_EQ(record.GetGraphGraphType(), 2);
  EXPECT_EQ(record.GetGraphXGradCount(), 12);
  EXPECT_EQ(record.GetGraphLWidthUniMois(), 5);
  EXPECT_EQ(record.GetGraphPWidthUniMois(), 5);
  EXPECT_EQ(record.GetGraphLColorUniMois(), RGB(255, 0, 255));
  EXPECT_EQ(record.GetGraphPColorTtlMois(), RGB(10, 20, 30));
  EXPECT_EQ(record.GetGraphMinTime(), 30.0);
  EXPECT_EQ(record.GetGraphMaxTime(), 99999.0);
  EXPECT_EQ(record.GetGraphMaxUniMois(), -99999.9);
  EXPECT_EQ(record.GetGraphMaxTtlMois(), 2500.5);
  // Not recalculated; stamped, modified, and the views told with hint 1.
  EXPECT_EQ(record.GetFlagRecalc(), 0);
  EXPECT_EQ(record.GetEditInfoEditOprator(), "Sato");
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(this->spy_.hints, std::vector<LPARAM>{KF_HINT_GRAPH});
}

TYPED_TEST(GraphSetupTest, CancelChangesNothingEvenAfterEdits) {
  auto& document = this->Open();
  const std::string before = this->Saved(*document.GetTitrData());
  orv::SetColorDialogHandler([](CColorDialog& colour) {
    colour.SetColor(RGB(1, 2, 3));
    return IDOK;
  });
  WhenDialogShows("Graph Setup", [](CWnd& dialog) {
    Choose(dialog, IDC_KF_RANGE_MODE, 1);
    Choose(dialog, IDC_KF_TOTAL_LINE_SIZE, 0);
    Click(dialog, IDC_KF_UNIT_SCREEN_SETUP);
    TypeInto(dialog, IDC_KF_Y_DIVISION, "3");
    PressKey(WXK_ESCAPE);
  });
  document.RouteCommand(TestFixture::Model::kGraph);
  EXPECT_EQ(this->Saved(*document.GetTitrData()), before);
  EXPECT_FALSE(document.IsModified());
  EXPECT_TRUE(this->spy_.hints.empty());
}

// A cancelled colour dialog keeps the colour; a dark background setting
// makes the preview black.
using HVGraphSetupTest = GraphSetupTest<CTdocHV83TitrData>;

TEST_F(HVGraphSetupTest, ACancelledColourStaysAndTheBackgroundFollowsTheOption) {
  CPrivateProfile(Ini().c_str(), 0).Set("Etcetera", "Graph", 0);
  auto& document = Open();
  orv::SetColorDialogHandler([](CColorDialog& colour) {
    colour.SetColor(RGB(9, 9, 9));
    return IDCANCEL;
  });
  COLORREF kept = 0;
  int white = -1;
  bool black = false;
  WhenDialogShows("Graph Setup", [&](CWnd& dialog) {
    auto& setup = Setup(dialog);
    Click(dialog, IDC_KF_UNIT_SCREEN_SETUP);
    kept = setup.GetFields().lines[orv::kf::kScreenUnit].color;
    white = setup.GetPreviewWhite();
    Pump(150);
    const wxRect dark = FindColourBounds(dialog.GetDlgItem(IDC_KF_GRAPH_PREVIEW)->GetWx(), 0, 0, 0);
    black = dark.GetWidth() > 100 && dark.GetHeight() > 100;
    Screenshot(dialog, "graph-setup-dark-en");
    Click(dialog, IDCANCEL);
  });
  document.RouteCommand(ID_HV_GRAPH);
  EXPECT_EQ(kept, document.GetTitrData()->GetGraphLColorUniMois());
  EXPECT_EQ(white, 0);
  EXPECT_TRUE(black);
}

// --- Decimal -------------------------------------------------------------------------------

template <class Record>
class DecimalDialogTest : public KFSetupDialogTest<Record> {};
TYPED_TEST_SUITE(DecimalDialogTest, Records);

TYPED_TEST(DecimalDialogTest, TypedNineIsRefusedAndOkStoresWithoutARecalculation) {
  auto& document = this->Open();
  TypeParam& record = *document.GetTitrData();
  record.SetDecimalSampDigit(4);
  record.SetDecimalSampFraction(1);
  record.SetDecimalStatisDigit(3);
  const double result = record.GetCalcResult();
  orv::ScriptedPrompt prompt;
  bool stayed = false;
  WhenDialogShows("Decimal", [&](CWnd& dialog) {
    EXPECT_EQ(TextOf(dialog, IDC_DECIMAL_DIGITS), "4");
    EXPECT_EQ(SelectedText(dialog, IDC_DECIMAL_FRACTION), "Round up");
    // The arrow keys step it and stop at 8.
    Focus(dialog.GetDlgItem(IDC_DECIMAL_DIGITS)->GetWx());
    for (int i = 0; i < 6; ++i) PressKey(WXK_UP);
    EXPECT_EQ(TextOf(dialog, IDC_DECIMAL_DIGITS), "8");
    RetypeFocused("9");
    PressKey(WXK_RETURN);
    stayed = IsOpen(dialog);
    RetypeFocused("2");
    Choose(dialog, IDC_DECIMAL_FRACTION, 0);  // Round off
    PressKey(WXK_RETURN);
  });
  document.RouteCommand(TestFixture::Model::kDecimal);
  EXPECT_TRUE(stayed);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], IntRangeMessage(0, 8));
  EXPECT_EQ(record.GetDecimalSampDigit(), 2);
  EXPECT_EQ(record.GetDecimalSampFraction(), -1);
  EXPECT_EQ(record.GetDecimalStatisDigit(), 3);
  EXPECT_EQ(record.GetFlagRecalc(), 0);
  EXPECT_DOUBLE_EQ(record.GetCalcResult(), result);
  EXPECT_EQ(record.GetEditInfoEditOprator(), "Sato");
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(this->spy_.hints, std::vector<LPARAM>{KF_HINT_REDRAW});

  // Cancel after a change: nothing.
  document.SetModifiedFlag(FALSE);
  this->spy_.hints.clear();
  const std::string before = this->Saved(record);
  WhenDialogShows("Decimal", [](CWnd& dialog) {
    TypeInto(dialog, IDC_DECIMAL_DIGITS, "6");
    PressKey(WXK_ESCAPE);
  });
  document.RouteCommand(TestFixture::Model::kDecimal);
  EXPECT_EQ(this->Saved(record), before);
  EXPECT_FALSE(document.IsModified());
  EXPECT_TRUE(this->spy_.hints.empty());
}

}  // namespace
