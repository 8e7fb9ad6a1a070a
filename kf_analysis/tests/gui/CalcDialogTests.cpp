// The calculation parameter dialog of both programs driven as a user does:
// the formulas and units offered, the coefficient that follows a change of
// formula or unit, evaluation greying target and criterion, the limits that
// keep the dialog open, and after Re-Calc. the record's method changed,
// recalculated, stamped, marked modified and the views told; Cancel leaves
// everything as it was.
#include <gtest/gtest.h>

#include "KFDialogIds.h"
#include "KFDialogTestSupport.h"
#include "MessageBox.h"
#include "QVariant.h"
#include "UiModule.h"

using namespace orv::test;

namespace {

using HVCalcDialog = KFDialogTest<CTdocHV83TitrData>;
using HCCalcDialog = KFDialogTest<CTdocHC83TitrData>;

TEST_F(HVCalcDialog, FormulaUnitAndEvaluationChangesAreRecalculatedOnReCalc) {
  auto& document = Open([](CTdocHV83TitrData& r) { r.SetCalcParaCalcNo(3); });
  CTdocHV83TitrData& record = *document.GetTitrData();
  const double before = record.GetCalcResult();
  orv::ScriptedPrompt prompt;
  WhenDialogShows("Calculation parameter", [](CWnd& dialog) {
    EXPECT_EQ(TextOf(dialog, IDC_KF_CALC_CONTENTS), "Sample");
    EXPECT_EQ(ComboItems(dialog, IDC_KF_CALC_NO), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(SelectedText(dialog, IDC_KF_CALC_NO), "3");
    EXPECT_EQ(ComboItems(dialog, IDC_KF_CALC_UNIT), (std::vector<std::string>{"%", "ppm", "mg/g"}));
    EXPECT_EQ(SelectedText(dialog, IDC_KF_CALC_UNIT), "ppm");
    EXPECT_EQ(TextOf(dialog, IDC_KF_CALC_COEFFICIENT), "( Conversion coefficient K = 1000.0000 )");
    EXPECT_EQ(TextOf(dialog, IDC_KF_CALC_TARGET), "250");
    EXPECT_TRUE(Enabled(dialog, IDC_KF_CALC_TARGET));
    EXPECT_TRUE(dialog.GetDlgItem(IDC_KF_CALC_FORMULA)->GetStyle() & ES_READONLY);
    Screenshot(dialog, "CorlaRecalcHV-calc-parameter-en");

    // A typed drift not yet saved goes when another formula reloads the
    // controls; the formula brings its text and its default unit.
    TypeInto(dialog, IDC_KF_CALC_DRIFT, "99");
    ChooseText(dialog, IDC_KF_CALC_NO, "5");
    EXPECT_EQ(TextOf(dialog, IDC_KF_CALC_DRIFT), "0");
    EXPECT_NE(TextOf(dialog, IDC_KF_CALC_FORMULA), "K*(H2O/SIZE)");
    EXPECT_EQ(SelectedText(dialog, IDC_KF_CALC_UNIT), "ppm");
    // The unit's coefficient shows at once.
    ChooseText(dialog, IDC_KF_CALC_UNIT, "%");
    EXPECT_EQ(TextOf(dialog, IDC_KF_CALC_COEFFICIENT), "( Conversion coefficient K = 0.1000 )");

    // A negative criterion is refused and the dialog stays; the target may
    // be negative.
    TypeInto(dialog, IDC_KF_CALC_TARGET, "-3.5");
    TypeInto(dialog, IDC_KF_CALC_CRITERION, "-1");
    Click(dialog, IDOK);
    EXPECT_TRUE(IsOpen(dialog));
    TypeInto(dialog, IDC_KF_CALC_CRITERION, "0.25");
    TypeInto(dialog, IDC_KF_CALC_DRIFT, "6.5");
    Choose(dialog, IDC_KF_CALC_DECIMAL, 2);
    Choose(dialog, IDC_KF_CALC_ROUNDING, 2);
    // Evaluation off greys target and criterion.
    Choose(dialog, IDC_KF_CALC_EVALUATION, 0);
    EXPECT_FALSE(Enabled(dialog, IDC_KF_CALC_TARGET));
    EXPECT_FALSE(Enabled(dialog, IDC_KF_CALC_CRITERION));
    PressKey(WXK_RETURN);
    WaitFor([&] { return !IsOpen(dialog); });
  });
  document.RouteCommand(ID_KF_CALC_PARAMETER);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0].Find("99999.99999999") >= 0, true) << prompt.Texts()[0].str();
  EXPECT_EQ(record.GetCalcParaCalcNo(), 5);
  EXPECT_EQ(record.GetCalcParaUnit(), "%");
  EXPECT_DOUBLE_EQ(record.GetCalcParaCoefK(), 0.1);
  EXPECT_DOUBLE_EQ(record.GetCalcParaDrift(), 6.5);
  EXPECT_DOUBLE_EQ(record.GetCalcParaStdValue(), -3.5);
  EXPECT_DOUBLE_EQ(record.GetCalcParaPermit(), 0.25);
  EXPECT_EQ(record.GetCalcParaCalcCheck(), 0);
  EXPECT_EQ(record.GetCalcParaDigit(), 2);
  EXPECT_EQ(record.GetCalcParaFraction(), 1);
  EXPECT_NE(record.GetFlagRecalc(), 0);
  EXPECT_NE(record.GetCalcResult(), before);
  EXPECT_EQ(record.GetEditInfoEditOprator(), "Sato");
  EXPECT_TRUE(document.IsModified());
  EXPECT_EQ(spy_.hints, std::vector<LPARAM>{KF_HINT_REDRAW});
}

// A stored count or rounding outside the lists shows the nearest entry, and
// Re-Calc. untouched writes that entry: never a count the dialog refuses.
TEST_F(HVCalcDialog, StoredDecimalsOutsideTheListAreHeldToIt) {
  const struct {
    short digit;
    short fraction;
    const char* decimal;
    const char* rounding;
    const char* upper;  // the criterion's upper end as the result shows it
  } cases[] = {{12, 4, "8", "Round up", "275.00000000"}, {-1, -3, "0", "Round off", "275"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.digit);
    auto& document = Open([&c](CTdocHV83TitrData& r) {
      r.SetCalcParaDigit(c.digit);
      r.SetCalcParaFraction(c.fraction);
    });
    CTdocHV83TitrData& record = *document.GetTitrData();
    const double result = record.GetCalcResult();
    WhenDialogShows("Calculation parameter", [&c](CWnd& dialog) {
      EXPECT_EQ(SelectedText(dialog, IDC_KF_CALC_DECIMAL), c.decimal);
      EXPECT_EQ(SelectedText(dialog, IDC_KF_CALC_ROUNDING), c.rounding);
      Click(dialog, IDOK);
    });
    document.RouteCommand(ID_KF_CALC_PARAMETER);
    EXPECT_EQ(record.GetCalcParaDigit(), std::stoi(c.decimal));
    EXPECT_EQ(record.GetCalcParaFraction(), c.digit < 0 ? -1 : 1);
    EXPECT_NEAR(record.GetCalcResult(), result, 1e-6);
    EXPECT_EQ(record.GetFormattedCalcParaUpperTolerance(), c.upper);
    EXPECT_EQ(record.GetFormattedCalcResult(),
              CQVariant::DoubleToStr(record.GetCalcResult(), std::stoi(c.decimal), c.digit < 0 ? -1 : 1));
  }
}

TEST_F(HVCalcDialog, BlankAndFactorResultsOfferTheirOwnFormulas) {
  const struct {
    short contents;
    short calcNo;
    std::vector<std::string> numbers;
    std::vector<std::string> units;
  } cases[] = {{1, 1, {"1"}, {"mg"}}, {2, 7, {"7", "8"}, {"mg/mL"}}};
  for (const auto& c : cases) {
    auto& document = Open([&c](CTdocHV83TitrData& r) {
      r.SetCalcParaMeasContents(c.contents);
      r.SetCalcParaCalcNo(c.calcNo);
      r.SetCalcParaUnit("");
    });
    WhenDialogShows("Calculation parameter", [&c](CWnd& dialog) {
      EXPECT_EQ(ComboItems(dialog, IDC_KF_CALC_NO), c.numbers);
      EXPECT_EQ(ComboItems(dialog, IDC_KF_CALC_UNIT), c.units);
      // No unit yet: the first of the list is shown.
      EXPECT_EQ(SelectedText(dialog, IDC_KF_CALC_UNIT), c.units.front().c_str());
      Click(dialog, IDCANCEL);
    });
    document.RouteCommand(ID_KF_CALC_PARAMETER);
    EXPECT_FALSE(document.IsModified());
  }
}

TEST_F(HCCalcDialog, TheCoulometricListHasNoFormulaZeroAndCancelChangesNothing) {
  auto& document = Open();
  CTdocHC83TitrData& record = *document.GetTitrData();
  const std::string saved = [&] {
    const std::string path = dir_.File("before.tdc");
    record.SaveTitrDataFile(path.c_str());
    return ReadBytes(path);
  }();
  WhenDialogShows("Calculation parameter", [](CWnd& dialog) {
    EXPECT_EQ(ComboItems(dialog, IDC_KF_CALC_NO), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(ComboItems(dialog, IDC_KF_CALC_UNIT), (std::vector<std::string>{"ppm", "%"}));
    EXPECT_EQ(SelectedText(dialog, IDC_KF_CALC_UNIT), "ppm");
    // Evaluation off: target and criterion greyed from the start.
    EXPECT_FALSE(Enabled(dialog, IDC_KF_CALC_TARGET));
    Screenshot(dialog, "CorlaRecalcHC-calc-parameter-en");
    ChooseText(dialog, IDC_KF_CALC_NO, "1");
    EXPECT_EQ(SelectedText(dialog, IDC_KF_CALC_UNIT), "ug");
    ChooseText(dialog, IDC_KF_CALC_UNIT, "mg");
    EXPECT_EQ(TextOf(dialog, IDC_KF_CALC_COEFFICIENT), "( Conversion coefficient K = 0.0010 )");
    TypeInto(dialog, IDC_KF_CALC_DRIFT, "0.5");
    PressKey(WXK_ESCAPE);
    WaitFor([&] { return !IsOpen(dialog); });
  });
  document.RouteCommand(ID_KF_CALC_PARAMETER);
  const std::string path = dir_.File("after.tdc");
  record.SaveTitrDataFile(path.c_str());
  EXPECT_EQ(ReadBytes(path), saved);
  EXPECT_FALSE(document.IsModified());
  EXPECT_TRUE(spy_.hints.empty());
}

TEST_F(HCCalcDialog, TheTitrationModeOneOffersFormulasSevenAndEight) {
  auto& document = Open([](CTdocHC83TitrData& r) {
    r.SetTitrParaTitrMode(1);
    r.SetCalcParaCalcNo(7);
  });
  UseLanguage(orv::UILanguage::Japanese);
  WhenDialogShows("計算パラメータ", [](CWnd& dialog) {
    EXPECT_EQ(ComboItems(dialog, IDC_KF_CALC_NO), (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(SelectedText(dialog, IDC_KF_CALC_NO), "7");
    Screenshot(dialog, "CorlaRecalcHC-calc-parameter-ja");
    Click(dialog, IDCANCEL);
  });
  document.RouteCommand(ID_KF_CALC_PARAMETER);
}

TEST_F(HVCalcDialog, TheJapaneseDialog) {
  auto& document = Open();
  UseLanguage(orv::UILanguage::Japanese);
  WhenDialogShows("計算パラメータ", [](CWnd& dialog) {
    EXPECT_EQ(orv::ToUtf8(TextOf(dialog, IDC_KF_CALC_COEFFICIENT).str()), "( 換算係数 K = 1000.0000 )");
    Screenshot(dialog, "CorlaRecalcHV-calc-parameter-ja");
    Click(dialog, IDCANCEL);
  });
  document.RouteCommand(ID_KF_CALC_PARAMETER);
}

}  // namespace
