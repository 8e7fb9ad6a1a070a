// The sample and reagent commands driven as the user drives them: what the
// dialogs show, the rounding of what was typed, the refusals that keep a
// dialog open, the PT-95 layout of the sample dialog, and the edit commit
// sequence after OK (record, recalculation, stamp, modified flag, hint)
// against nothing at all after Cancel.
#include <gtest/gtest.h>

#include "MainFrameIds.h"
#include "MessageBox.h"
#include "RecalcDialogSupport.h"
#include "RecalcIds.h"
#include "RecalcTestSupport.h"
#include "UiModule.h"

using namespace orv::test;

namespace {

using SampleDialogTest = RecalcDialogTest;

const char* kSampleCaption = "Sample setup";

TEST_F(SampleDialogTest, SizesAreRoundedCalcShowsTheSizeAndOkRecalculatesTheResult) {
  CCorlaRecalcPTDoc& document = OpenPT83();
  CTdocPT83TitrData& record = *document.GetPT83TitrData();
  const double before = record.GetCalcResult(0);
  ASSERT_EQ(record.GetFlagRecalc(), 0);
  orv::ScriptedPrompt prompt;
  WhenDialogShows(kSampleCaption, [](CWnd& dialog) {
    // The record's values, the sizes with the sample decimals (4).
    EXPECT_EQ(TextOf(dialog, IDC_SAMPLE_HIGH_NO), "1");
    EXPECT_EQ(TextOf(dialog, IDC_SAMPLE_LOW_NO), "3");
    EXPECT_TRUE(dialog.GetDlgItem(IDC_SAMPLE_HIGH_NO)->GetStyle() & ES_READONLY);
    EXPECT_EQ(TextOf(dialog, IDC_SAMPLE_NAME), "Caustic lye, tank 2");
    EXPECT_EQ(TextOf(dialog, IDC_SAMPLE_UNIT), "g");
    EXPECT_EQ(TextOf(dialog, IDC_SAMPLE_SIZE), "1.25");
    Type(dialog, IDC_SAMPLE_SIZE1, "1.23456");
    Type(dialog, IDC_SAMPLE_SIZE2, "0.2");
    Type(dialog, IDC_SAMPLE_MW, "40.0012345");
    Click(dialog, IDC_SAMPLE_CALC);
    EXPECT_EQ(TextOf(dialog, IDC_SAMPLE_SIZE), "1.0346");
    EXPECT_EQ(TextOf(dialog, IDC_SAMPLE_SIZE1), "1.2346");
    dialog.GetWx()->Raise();
    Pump(200);
    SaveScreenshot(ScreenshotPath("CorlaRecalcPT-sample-pt83"));
    Type(dialog, IDC_SAMPLE_ID, "Lot 2405-17/B");
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_RECALC_SAMPLE);
  EXPECT_TRUE(prompt.Texts().empty());
  EXPECT_DOUBLE_EQ(record.GetSampleSize1(), 1.2346);
  EXPECT_DOUBLE_EQ(record.GetSampleSize2(), 0.2);
  EXPECT_DOUBLE_EQ(record.GetSampleConstMW(), 40.0012345);
  EXPECT_EQ(record.GetSampleID(), "Lot 2405-17/B");
  EXPECT_EQ(record.GetSampleHighSampleNo(), 1);
  EXPECT_NE(record.GetFlagRecalc(), 0);
  // The result follows the smaller sample: 1.25 g became 1.0346 g.
  EXPECT_NEAR(record.GetCalcResult(0), before * 1.25 / 1.0346, 0.01);
  EXPECT_EQ(record.GetEditInfoEditOprator(), "Sato");
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(spy_.hints, std::vector<LPARAM>{HINT_REDRAW});
}

TEST_F(SampleDialogTest, CancelAndRefusedFieldsLeaveTheRecordAsItWas) {
  CCorlaRecalcPTDoc& document = OpenPT83();
  CTdocPT83TitrData& record = *document.GetPT83TitrData();
  orv::ScriptedPrompt prompt;
  WhenDialogShows(kSampleCaption, [](CWnd& dialog) {
    // A size that is no number: the number message, the dialog stays open
    // with what the user typed.
    Type(dialog, IDC_SAMPLE_SIZE2, "0,5");
    Type(dialog, IDC_SAMPLE_NAME, "changed");
    Click(dialog, IDC_SAMPLE_CALC);
    EXPECT_EQ(TextOf(dialog, IDC_SAMPLE_SIZE2), "0,5");
    Click(dialog, IDOK);
    EXPECT_TRUE(IsOpen(dialog));
    Click(dialog, IDCANCEL);
  });
  document.RouteCommand(ID_RECALC_SAMPLE);
  ASSERT_EQ(prompt.Texts().size(), 2u);
  EXPECT_EQ(prompt.Texts()[0], orv::LoadPlatformUiString(orv::IDS_UI_PARSE_REAL));
  EXPECT_EQ(record.GetSampleName(), "Caustic lye, tank 2");
  EXPECT_DOUBLE_EQ(record.GetSampleSize1(), 1.25);
  EXPECT_EQ(record.GetFlagRecalc(), 0);
  EXPECT_FALSE(document.IsModified());
  EXPECT_TRUE(spy_.hints.empty());

  // A sample name of more than 20 bytes: the length message, then Cancel.
  UseLanguage(orv::UILanguage::Japanese);
  orv::ScriptedPrompt lengths;
  WhenDialogShows("サンプル設定", [](CWnd& dialog) {
    Type(dialog, IDC_SAMPLE_NAME, orv::FromUtf8("水酸化ナトリウム溶液タンク").c_str());
    Click(dialog, IDOK);
    EXPECT_TRUE(IsOpen(dialog));
    Click(dialog, IDCANCEL);
  });
  document.RouteCommand(ID_RECALC_SAMPLE);
  EXPECT_EQ(lengths.Texts().size(), 1u);
  EXPECT_FALSE(document.IsModified());
}

TEST_F(SampleDialogTest, APT95ResultShowsNumberNameUnitAndSizeAndStoresTheRoundedText) {
  CCorlaRecalcPTDoc& document = OpenPT95();
  CTdocPT95TitrData& record = *document.GetPT95TitrData();
  ASSERT_EQ(record.GetCalcResult(0), "3.7000");
  orv::ScriptedPrompt prompt;
  WhenDialogShows(kSampleCaption, [](CWnd& dialog) {
    for (int id : {IDC_SAMPLE_ID, IDC_SAMPLE_ID_LABEL, IDC_SAMPLE_SIZE, IDC_SAMPLE_SIZE_LABEL, IDC_SAMPLE_CALC})
      EXPECT_FALSE(Shown(dialog, id)) << id;
    // The size takes the unit's row and the label "Size (S)"; the unit the
    // ID's row; the dialog ends with the frame.
    EXPECT_EQ(TextOf(dialog, IDC_SAMPLE_SIZE1_LABEL), "Size (S)");
    using orv::pt::ControlRect;
    const int step = ControlRect(dialog, IDC_SAMPLE_ID).top - ControlRect(dialog, IDC_SAMPLE_NAME).top;
    EXPECT_EQ(ControlRect(dialog, IDC_SAMPLE_UNIT).top, ControlRect(dialog, IDC_SAMPLE_ID).top);
    EXPECT_EQ(ControlRect(dialog, IDC_SAMPLE_UNIT_LABEL).top, ControlRect(dialog, IDC_SAMPLE_ID_LABEL).top);
    // Rows are 17 dialog units apart, within a pixel of each other.
    EXPECT_NEAR(ControlRect(dialog, IDC_SAMPLE_SIZE1).top, ControlRect(dialog, IDC_SAMPLE_ID).top + step, 1);
    EXPECT_NEAR(ControlRect(dialog, IDC_SAMPLE_SIZE1_LABEL).top, ControlRect(dialog, IDC_SAMPLE_ID_LABEL).top + step,
                1);
    CRect client;
    dialog.GetClientRect(&client);
    EXPECT_EQ(client.bottom, orv::pt::ControlRect(dialog, IDC_SAMPLE_FRAME).bottom);
    EXPECT_EQ(TextOf(dialog, IDC_SAMPLE_SIZE1), "2.0000");
    EXPECT_EQ(TextOf(dialog, IDC_SAMPLE_UNIT), "g");
    dialog.GetWx()->Raise();
    Pump(200);
    SaveScreenshot(ScreenshotPath("CorlaRecalcPT-sample-pt95"));
    // Letters are refused with the number message.
    Type(dialog, IDC_SAMPLE_SIZE1, "abc");
    Click(dialog, IDOK);
    EXPECT_TRUE(IsOpen(dialog));
    Type(dialog, IDC_SAMPLE_SIZE1, "12.3456");
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_RECALC_SAMPLE);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], orv::LoadPlatformUiString(orv::IDS_UI_PARSE_REAL));
  // Two decimals, half up.
  EXPECT_EQ(record.GetSampleSize(), "12.35");
  EXPECT_EQ(record.GetCalcResult(0), "0.5992");
  EXPECT_NE(record.GetFlagRecalc(), 0);
  EXPECT_EQ(record.GetEditInfoEditOprator(), "Sato");
  EXPECT_EQ(document.GetPT83TitrData()->GetEditInfoEditOprator(), "");
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(spy_.hints, std::vector<LPARAM>{HINT_REDRAW});

  // Round off and round up of the same size.
  for (const auto& [fraction, stored] : {std::pair{-1, "12.34"}, std::pair{1, "12.35"}}) {
    record.SetDecimalSampFraction(static_cast<short>(fraction));
    WhenDialogShows(kSampleCaption, [](CWnd& dialog) {
      Type(dialog, IDC_SAMPLE_SIZE1, "12.3456");
      Click(dialog, IDOK);
    });
    document.RouteCommand(ID_RECALC_SAMPLE);
    EXPECT_EQ(record.GetSampleSize(), stored) << fraction;
  }
}

// --- Reagent ----------------------------------------------------------------------------

using ReagentDialogTest = RecalcDialogTest;

TEST_F(ReagentDialogTest, NumbersKeepFiveDecimalsAndOkRecalculates) {
  CCorlaRecalcPTDoc& document = OpenPT83();
  CTdocPT83TitrData& record = *document.GetPT83TitrData();
  record.SetReagentTempCoefB(-0.123456);
  EXPECT_TRUE(orv::QueryCommand(document, ID_RECALC_REAGENT).enabled);
  WhenDialogShows("Reagent information", [](CWnd& dialog) {
    EXPECT_EQ(TextOf(dialog, IDC_REAGENT_NAME), "0.1 mol/L HCl");
    EXPECT_EQ(TextOf(dialog, IDC_REAGENT_FACTOR), "1.0012");
    EXPECT_EQ(TextOf(dialog, IDC_REAGENT_COEF_B), "-0.12346");
    Type(dialog, IDC_REAGENT_FACTOR, "1.0000049");
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_RECALC_REAGENT);
  EXPECT_DOUBLE_EQ(record.GetReagentFactor(), 1.0);
  EXPECT_DOUBLE_EQ(record.GetReagentTempCoefB(), -0.12346);
  EXPECT_NE(record.GetFlagRecalc(), 0);
  EXPECT_EQ(record.GetEditInfoEditOprator(), "Sato");
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(spy_.hints, std::vector<LPARAM>{HINT_REDRAW});

  document.SetModifiedFlag(FALSE);
  WhenDialogShows("Reagent information", [](CWnd& dialog) {
    Type(dialog, IDC_REAGENT_FACTOR, "2");
    Click(dialog, IDCANCEL);
  });
  document.RouteCommand(ID_RECALC_REAGENT);
  EXPECT_DOUBLE_EQ(record.GetReagentFactor(), 1.0);
  EXPECT_FALSE(document.IsModified());
}

TEST_F(ReagentDialogTest, IsGreyedForAPT95Result) {
  CCorlaRecalcPTDoc& document = OpenPT95();
  EXPECT_FALSE(orv::QueryCommand(document, ID_RECALC_REAGENT).enabled);
  // Reached all the same, it does nothing.
  document.OnReagent();
  EXPECT_FALSE(document.IsModified());
  EXPECT_TRUE(spy_.hints.empty());
}

}  // namespace
