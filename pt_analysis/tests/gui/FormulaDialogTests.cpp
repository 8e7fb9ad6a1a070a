// The formula command driven as the user drives it: the start-up layout of
// both kinds, the row rule on clicks, the correction dialogs opened from it
// with their rounding, Re-Calc. through the edit commit sequence, and Cancel
// dropping whatever the correction dialogs changed.
#include <gtest/gtest.h>

#include "MainFrameIds.h"
#include "MessageBox.h"
#include "RecalcDialogSupport.h"
#include "RecalcIds.h"
#include "RecalcTestSupport.h"
#include "UiModule.h"

using namespace orv::test;

namespace {

using FormulaDialogTest = RecalcDialogTest;

const char* kFormula = "Formula";

// What a row's controls show enabled, as "fields limits" (1 or 0 each).
std::string RowState(CWnd& dialog, int row) {
  std::string state;
  state += Enabled(dialog, kFormulaTextIds[row]) && Enabled(dialog, kFormulaUnitIds[row]) &&
                   Enabled(dialog, kFormulaEPIds[row]) && Enabled(dialog, kFormulaDigitIds[row]) &&
                   Enabled(dialog, kFormulaFractionIds[row]) && Enabled(dialog, kFormulaEvaluationIds[row])
               ? '1'
               : '0';
  state += Enabled(dialog, kFormulaStdValueIds[row]) && Enabled(dialog, kFormulaPermitIds[row]) ? '1' : '0';
  return state;
}

TEST_F(FormulaDialogTest, APT83ResultShowsItsRowsAndReCalcWritesThemBack) {
  CCorlaRecalcPTDoc& document = OpenPT83();
  CTdocPT83TitrData& record = *document.GetPT83TitrData();
  record.SetCalcParaFraction(1, 1);
  record.SetCalcParaCalcCheck(1, 1);
  record.SetCalcParaStdValue(1, 2.5);
  record.SetCalcParaPermit(1, 0.25);
  record.SetCalcParaConstC3(0.1234567);
  record.SetCalcParaLiquComp(1);
  record.SetCalcParaLiquTemp(25.06);
  record.SetCommonBlank(0, 0.0123456);
  const double before = record.GetCalcResult(0);
  orv::ScriptedPrompt prompt;
  WhenDialogShows(kFormula, [](CWnd& dialog) {
    EXPECT_EQ(TextOf(dialog, IDC_FORMULA_CONTENTS), "Sample");
    // Not a Level&EP titration: the target EP is greyed. The factors are
    // a PT-95 affair: "Temp.Comp." stands in their place.
    EXPECT_TRUE(Shown(dialog, IDC_FORMULA_TARGET));
    EXPECT_FALSE(Enabled(dialog, IDC_FORMULA_TARGET));
    EXPECT_FALSE(Shown(dialog, IDC_FORMULA_FACTOR));
    EXPECT_EQ(orv::pt::ControlRect(dialog, IDC_FORMULA_TEMP_COMP),
              orv::pt::ControlRect(dialog, IDC_FORMULA_FACTOR));
    EXPECT_EQ(TextOf(dialog, kFormulaTextIds[0]), "(2*EP1-EP2-BL1)*TF*K1*C1/S/10");
    EXPECT_EQ(TextOf(dialog, kFormulaUnitIds[0]), "%");
    EXPECT_EQ(SelectedText(dialog, kFormulaEPIds[0]), "EP2");
    EXPECT_EQ(TextOf(dialog, kFormulaDigitIds[0]), "2");
    EXPECT_EQ(SelectedText(dialog, kFormulaFractionIds[0]), "Half adjust");
    EXPECT_EQ(SelectedText(dialog, kFormulaFractionIds[1]), "Round up");
    EXPECT_EQ(SelectedText(dialog, kFormulaEvaluationIds[0]), "Off");
    EXPECT_EQ(SelectedText(dialog, kFormulaEvaluationIds[1]), "On");
    EXPECT_EQ(TextOf(dialog, kFormulaStdValueIds[1]), "2.5");
    // Rows 1 and 2 checked, the second with its evaluation on.
    EXPECT_EQ(RowState(dialog, 0), "10");
    EXPECT_EQ(RowState(dialog, 1), "11");
    EXPECT_EQ(RowState(dialog, 2), "00");

    // The third row checked; its evaluation on opens its limits.
    Toggle(dialog, kFormulaCheckIds[2]);
    EXPECT_EQ(RowState(dialog, 2), "10");
    Choose(dialog, kFormulaEvaluationIds[2], 1);
    EXPECT_EQ(RowState(dialog, 2), "11");
    Type(dialog, kFormulaTextIds[2], "EP1*2");
    Choose(dialog, kFormulaEPIds[2], 0);
    Type(dialog, kFormulaStdValueIds[2], "99999.99999999");
    // Unchecking the first row greys it and keeps its text.
    Toggle(dialog, kFormulaCheckIds[0]);
    EXPECT_EQ(RowState(dialog, 0), "00");
    EXPECT_EQ(TextOf(dialog, kFormulaTextIds[0]), "(2*EP1-EP2-BL1)*TF*K1*C1/S/10");
    // Evaluation off greys the limits, which keep their values.
    Choose(dialog, kFormulaEvaluationIds[1], 0);
    EXPECT_EQ(RowState(dialog, 1), "10");
    EXPECT_EQ(TextOf(dialog, kFormulaStdValueIds[1]), "2.5");

    // A field of another row that does not pass: its message, and the
    // clicked row follows its check all the same.
    Type(dialog, kFormulaDigitIds[4], "9");
    Toggle(dialog, kFormulaCheckIds[3]);
    EXPECT_EQ(RowState(dialog, 3), "10");
    Type(dialog, kFormulaDigitIds[4], "8");
    Choose(dialog, kFormulaFractionIds[2], 0);

    // The constants come back with five decimals, the titrant temperature
    // with one, the blanks with five.
    WhenDialogShows("Constant", [](CWnd& constants) {
      EXPECT_EQ(TextOf(constants, kConcCoeffIds[2]), "0.12346");
      EXPECT_EQ(TextOf(constants, kUnitCoeffIds[0]), "0.1");
      Click(constants, IDOK);
    });
    Click(dialog, IDC_FORMULA_CONSTANT);
    WhenDialogShows("Titration liquid compensation", [](CWnd& liquid) {
      EXPECT_EQ(Selection(liquid, IDC_LIQUID_MODE), 1);
      EXPECT_EQ(TextOf(liquid, IDC_LIQUID_TITRANT_TEMP), "25.1");
      EXPECT_TRUE(Enabled(liquid, IDC_LIQUID_TITRANT_TEMP));
      // No coefficients for a PT-83/PT-42 result: the dialog ends with
      // the frame above them.
      EXPECT_FALSE(Shown(liquid, IDC_LIQUID_COEF_A));
      CRect client;
      liquid.GetClientRect(&client);
      EXPECT_EQ(client.bottom, orv::pt::ControlRect(liquid, IDC_LIQUID_FRAME).bottom);
      Choose(liquid, IDC_LIQUID_MODE, 2);  // Auto
      EXPECT_FALSE(Enabled(liquid, IDC_LIQUID_TITRANT_TEMP));
      EXPECT_TRUE(Enabled(liquid, IDC_LIQUID_COMP_TEMP));
      Choose(liquid, IDC_LIQUID_MODE, 0);  // Off
      EXPECT_FALSE(Enabled(liquid, IDC_LIQUID_COMP_TEMP));
      Click(liquid, IDOK);
    });
    Click(dialog, IDC_FORMULA_TEMP_COMP);
    WhenDialogShows("Blank", [](CWnd& blank) {
      EXPECT_EQ(TextOf(blank, kBlankIds[0]), "0.01235");
      Type(blank, kBlankIds[9], "0.5");
      Click(blank, IDOK);
    });
    Click(dialog, IDC_FORMULA_BLANK);
    dialog.GetWx()->Raise();
    Pump(200);
    SaveScreenshot(ScreenshotPath("CorlaRecalcPT-formula-en"));
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_RECALC_FORMULA);
  ASSERT_EQ(prompt.Texts().size(), 1u);  // the decimals of row 5
  EXPECT_EQ(record.GetCalcParaFormulaFlag(0), 0);
  EXPECT_EQ(record.GetCalcParaFormula(0), "(2*EP1-EP2-BL1)*TF*K1*C1/S/10");
  EXPECT_EQ(record.GetCalcParaFormulaFlag(2), 1);
  EXPECT_EQ(record.GetCalcParaFormula(2), "EP1*2");
  EXPECT_EQ(record.GetCalcParaCalcCheck(2), 1);
  EXPECT_DOUBLE_EQ(record.GetCalcParaStdValue(2), 99999.99999999);
  EXPECT_EQ(record.GetCalcParaFraction(2), -1);
  EXPECT_EQ(record.GetCalcParaEPPosition(2), 0);
  EXPECT_EQ(record.GetCalcParaFraction(1), 1);
  EXPECT_EQ(record.GetCalcParaCalcCheck(1), 0);
  EXPECT_DOUBLE_EQ(record.GetCalcParaStdValue(1), 2.5);
  EXPECT_EQ(record.GetCalcParaDigit(4), 8);
  EXPECT_DOUBLE_EQ(record.GetCalcParaConstC3(), 0.12346);
  EXPECT_EQ(record.GetCalcParaLiquComp(), 0);
  EXPECT_DOUBLE_EQ(record.GetCalcParaLiquTemp(), 25.1);
  EXPECT_DOUBLE_EQ(record.GetCommonBlank(0), 0.01235);
  EXPECT_DOUBLE_EQ(record.GetCommonBlank(9), 0.5);
  // Recalculated: the third result is twice the first end point.
  EXPECT_NE(record.GetFlagRecalc(), 0);
  EXPECT_NEAR(record.GetCalcResult(2), 2 * record.GetEPVolume(0), 0.006);
  EXPECT_NE(record.GetCalcResult(0), before * 2);
  EXPECT_EQ(record.GetEditInfoEditOprator(), "Sato");
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(spy_.hints, std::vector<LPARAM>{HINT_RESULT});
}

TEST_F(FormulaDialogTest, CancelDropsWhatTheCorrectionDialogsChanged) {
  CCorlaRecalcPTDoc& document = OpenPT83();
  CTdocPT83TitrData& record = *document.GetPT83TitrData();
  record.SetModeParaTitrForm(4);  // Level&EP: the target EP can be chosen
  const std::string stored = Saved(record);
  WhenDialogShows(kFormula, [](CWnd& dialog) {
    EXPECT_TRUE(Enabled(dialog, IDC_FORMULA_TARGET));
    WhenDialogShows("Constant", [](CWnd& constants) {
      Type(constants, kConcCoeffIds[0], "7");
      Click(constants, IDOK);
    });
    Click(dialog, IDC_FORMULA_CONSTANT);
    WhenDialogShows("Blank", [](CWnd& blank) {
      Type(blank, kBlankIds[0], "3");
      Click(blank, IDOK);
    });
    Click(dialog, IDC_FORMULA_BLANK);
    // A correction dialog cancelled changes nothing either.
    WhenDialogShows("Titration liquid compensation", [](CWnd& liquid) {
      Choose(liquid, IDC_LIQUID_MODE, 2);
      Click(liquid, IDCANCEL);
    });
    Click(dialog, IDC_FORMULA_TEMP_COMP);
    Choose(dialog, IDC_FORMULA_TARGET, 1);
    Click(dialog, IDCANCEL);
  });
  document.RouteCommand(ID_RECALC_FORMULA);
  EXPECT_EQ(Saved(record), stored);
  EXPECT_FALSE(document.IsModified());
  EXPECT_TRUE(spy_.hints.empty());

  // The target EP of a Level&EP titration goes back with Re-Calc.
  WhenDialogShows(kFormula, [](CWnd& dialog) {
    Choose(dialog, IDC_FORMULA_TARGET, 1);
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_RECALC_FORMULA);
  EXPECT_EQ(record.GetCalcParaTargetEP(), 1);
}

TEST_F(FormulaDialogTest, APT95ResultKeepsItsTextsAndHasFactorsButNoTargetEP) {
  CCorlaRecalcPTDoc& document = OpenPT95();
  CTdocPT95TitrData& record = *document.GetPT95TitrData();
  record.SetConstBL(2, "0.0500");
  orv::ScriptedPrompt prompt;
  WhenDialogShows(kFormula, [](CWnd& dialog) {
    EXPECT_FALSE(Shown(dialog, IDC_FORMULA_TARGET));
    EXPECT_FALSE(Shown(dialog, IDC_FORMULA_TARGET_LABEL));
    EXPECT_TRUE(Shown(dialog, IDC_FORMULA_FACTOR));
    EXPECT_NE(orv::pt::ControlRect(dialog, IDC_FORMULA_TEMP_COMP), orv::pt::ControlRect(dialog, IDC_FORMULA_FACTOR));
    // The texts as the instrument wrote them.
    EXPECT_EQ(TextOf(dialog, kFormulaStdValueIds[0]), "3.70");
    EXPECT_EQ(TextOf(dialog, kFormulaPermitIds[0]), "0.05");
    EXPECT_EQ(RowState(dialog, 0), "10");
    // A permitted error that is no number is refused before its text.
    Choose(dialog, kFormulaEvaluationIds[0], 1);
    Type(dialog, kFormulaPermitIds[0], "0.05x");
    Click(dialog, IDOK);
    EXPECT_TRUE(IsOpen(dialog));
    Type(dialog, kFormulaPermitIds[0], "0.0500");
    Type(dialog, kFormulaStdValueIds[0], "3.7000");

    WhenDialogShows("Factor", [](CWnd& factor) {
      EXPECT_EQ(TextOf(factor, kFactorIds[0]), "1.00000");
      Type(factor, kFactorIds[0], "1.0250");
      Click(factor, IDOK);
    });
    Click(dialog, IDC_FORMULA_FACTOR);
    WhenDialogShows("Blank", [](CWnd& blank) {
      EXPECT_EQ(TextOf(blank, kBlankIds[2]), "0.0500");
      Click(blank, IDOK);
    });
    Click(dialog, IDC_FORMULA_BLANK);
    WhenDialogShows("Constant", [](CWnd& constants) {
      EXPECT_EQ(TextOf(constants, kConcCoeffIds[0]), "1.00000");
      Type(constants, IDC_CONSTANT_FA, "0.99000");
      Click(constants, IDOK);
    });
    Click(dialog, IDC_FORMULA_CONSTANT);
    WhenDialogShows("Titration liquid compensation", [](CWnd& liquid) {
      EXPECT_TRUE(Shown(liquid, IDC_LIQUID_COEF_A));
      EXPECT_EQ(TextOf(liquid, IDC_LIQUID_TITRANT_TEMP), "20.00");
      Choose(liquid, IDC_LIQUID_MODE, 2);
      EXPECT_TRUE(Enabled(liquid, IDC_LIQUID_COEF_A));
      Type(liquid, IDC_LIQUID_COEF_B, "abc");
      Click(liquid, IDOK);
      EXPECT_TRUE(IsOpen(liquid));
      Type(liquid, IDC_LIQUID_COEF_B, "0.00012");
      Click(liquid, IDOK);
    });
    Click(dialog, IDC_FORMULA_TEMP_COMP);
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_RECALC_FORMULA);
  ASSERT_EQ(prompt.Texts().size(), 2u);
  EXPECT_EQ(prompt.Texts()[0], orv::LoadPlatformUiString(orv::IDS_UI_PARSE_REAL));
  EXPECT_EQ(record.GetCalcParaStdValue(0), "3.7000");
  EXPECT_EQ(record.GetCalcParaPermit(0), "0.0500");
  EXPECT_EQ(record.GetCalcParaCalcCheck(0), 1);
  EXPECT_EQ(record.GetConstTF(0), "1.0250");
  EXPECT_EQ(record.GetConstBL(2), "0.0500");
  EXPECT_EQ(record.GetConstParaLocalFactor(), "0.99000");
  EXPECT_EQ(record.GetCalcParaCalcTempComp(), 2);
  EXPECT_EQ(record.GetCalcParaParameterB(), "0.00012");
  // 7.40 mL x 1.025 / 2.
  EXPECT_EQ(record.GetCalcResult(0), "3.7925");
  EXPECT_EQ(record.GetEditInfoEditOprator(), "Sato");
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(spy_.hints, std::vector<LPARAM>{HINT_RESULT});
}

TEST_F(FormulaDialogTest, TheJapaneseDialogKeepsItsItemsInTheirPlaces) {
  UseLanguage(orv::UILanguage::Japanese);
  CCorlaRecalcPTDoc& document = OpenPT95();
  WhenDialogShows("計算式", [](CWnd& dialog) {
    // The sorted evaluation list keeps "off" first in Japanese too.
    EXPECT_EQ(SelectedText(dialog, kFormulaEvaluationIds[0]), CString(orv::FromUtf8("しない").c_str()));
    Choose(dialog, kFormulaEvaluationIds[0], 1);
    EXPECT_EQ(SelectedText(dialog, kFormulaEvaluationIds[0]), CString(orv::FromUtf8("する").c_str()));
    EXPECT_EQ(SelectedText(dialog, kFormulaFractionIds[0]), CString(orv::FromUtf8("四捨五入").c_str()));
    EXPECT_EQ(TextOf(dialog, IDC_FORMULA_CONTENTS), CString(orv::FromUtf8("サンプル").c_str()));
    dialog.GetWx()->Raise();
    Pump(200);
    SaveScreenshot(ScreenshotPath("CorlaRecalcPT-formula-ja"));
    Click(dialog, IDOK);
  });
  document.RouteCommand(ID_RECALC_FORMULA);
  EXPECT_EQ(document.GetPT95TitrData()->GetCalcParaCalcCheck(0), 1);
}

}  // namespace
