// The rules of the calculation parameter and sample setup dialogs without a
// window: the formulas and units each program offers, the coefficient text
// that follows a change of formula or unit, what the controls load and
// save, which sample fields a formula opens, and the rounding of what the
// user typed.
#include <gtest/gtest.h>

#include <set>

#include "KFCalcRules.h"
#include "KFDialogIds.h"
#include "KFSampleRules.h"
#include "KFTestSupport.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"

using namespace orv::kf;

namespace {

using CalcRulesTest = orv::test::KFTest;

std::vector<std::string> Strings(const std::vector<CString>& texts) {
  std::vector<std::string> out;
  for (const CString& t : texts) out.push_back(t.str());
  return out;
}

TEST_F(CalcRulesTest, EachProgramOffersItsFormulasByContentsOrMode) {
  struct Case {
    KFModel model;
    int contentsOrMode;
    std::vector<int> numbers;
  };
  const Case cases[] = {
      {KFModel::Volumetric, 0, {0, 1, 2, 3, 4, 5, 6}},  // sample
      {KFModel::Volumetric, 1, {1}},                    // blank
      {KFModel::Volumetric, 2, {7, 8}},                 // factor
      {KFModel::Volumetric, 3, {0, 1, 2, 3, 4, 5, 6}},  // check
      {KFModel::Coulometric, 0, {1, 2, 3, 4, 5, 6}},
      {KFModel::Coulometric, 1, {7, 8}},
      {KFModel::Coulometric, 2, {1, 2, 3, 4, 5, 6}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OfferedCalcNumbers(c.model, c.contentsOrMode), c.numbers)
        << static_cast<int>(c.model) << " " << c.contentsOrMode;
}

TEST_F(CalcRulesTest, UnitsOfEachFormulaInListOrderAndNoneOutsideTheFormulas) {
  using Units = std::vector<std::string>;
  struct Case {
    KFModel model;
    int calcNo;
    Units units;
  };
  const Case cases[] = {
      {KFModel::Volumetric, 0, {"mL"}},
      {KFModel::Volumetric, 1, {"mg"}},
      {KFModel::Volumetric, 2, {"%", "ppm", "mg/g"}},
      {KFModel::Volumetric, 6, {"%", "ppm", "mg/g"}},
      {KFModel::Volumetric, 7, {"mg/mL"}},
      {KFModel::Volumetric, 8, {"mg/mL"}},
      {KFModel::Volumetric, 9, {}},
      {KFModel::Volumetric, -1, {}},
      {KFModel::Coulometric, 0, {}},
      {KFModel::Coulometric, 1, {"ug", "mg"}},
      {KFModel::Coulometric, 3, {"ppm", "%"}},
      {KFModel::Coulometric, 7, {"mg/100g", "g/100g"}},
      {KFModel::Coulometric, 9, {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Strings(UnitTextsOf(c.model, c.calcNo)), c.units) << static_cast<int>(c.model) << " " << c.calcNo;
}

TEST_F(CalcRulesTest, FormulaAndUnitChangesBringTheirCoefficientText) {
  CTdocHV83MethodCalcPara hv;
  hv.InitParameter();
  hv.ChangeCalcNo(3);
  // Formula 3 comes in ppm: water in mg per g of sample times 1000.
  EXPECT_EQ(hv.GetUnit(), "ppm");
  EXPECT_EQ(CoefficientText(hv.GetCoefK()), "( Conversion coefficient K = 1000.0000 )");
  hv.ChangeUnit("%");
  EXPECT_EQ(CoefficientText(hv.GetCoefK()), "( Conversion coefficient K = 0.1000 )");

  CTdocHC83MethodCalcPara hc;
  hc.InitParameter();
  hc.ChangeCalcNo(1);
  // Coulometric water is counted in ug.
  EXPECT_EQ(hc.GetUnit(), "ug");
  EXPECT_EQ(CoefficientText(hc.GetCoefK()), "( Conversion coefficient K = 1.0000 )");
  hc.ChangeUnit("mg");
  EXPECT_EQ(CoefficientText(hc.GetCoefK()), "( Conversion coefficient K = 0.0010 )");

  UseLanguage(orv::UILanguage::Japanese);
  EXPECT_EQ(orv::ToUtf8(CoefficientText(0.1).str()), "( 換算係数 K = 0.1000 )");
}

TEST_F(CalcRulesTest, ControlsLoadTheParametersAndSaveAllButFormulaAndUnit) {
  CTdocHV83MethodCalcPara para;
  para.InitParameter();
  para.ChangeCalcNo(4);
  para.SetDrift(12.5);
  para.SetCalcCheck(1);
  para.SetDigit(3);
  para.SetFraction(-1);
  para.SetStdValue(-4.25);
  para.SetPermit(0.5);
  CalcFields fields;
  LoadCalcFields(para, fields);
  EXPECT_EQ(fields.calcNo, 4);
  EXPECT_EQ(fields.unit, "ppm");
  EXPECT_EQ(fields.formula, para.GetStrFormula());
  EXPECT_DOUBLE_EQ(fields.drift, 12.5);
  EXPECT_EQ(fields.evaluation, 1);
  EXPECT_EQ(fields.decimal, 3);
  EXPECT_EQ(fields.rounding, 0);  // round off
  EXPECT_DOUBLE_EQ(fields.target, -4.25);
  EXPECT_DOUBLE_EQ(fields.criterion, 0.5);

  fields.calcNo = 5;
  fields.unit = "%";
  fields.formula = "typed";
  fields.evaluation = 0;
  fields.rounding = 2;  // round up
  fields.decimal = 8;
  fields.drift = 3.0;
  SaveCalcFields(fields, para);
  EXPECT_EQ(para.GetCalcNo(), 4);
  EXPECT_EQ(para.GetUnit(), "ppm");
  EXPECT_EQ(para.GetFormula(), para.GetStrFormula());
  EXPECT_EQ(para.GetCalcCheck(), 0);
  EXPECT_EQ(para.GetFraction(), 1);
  EXPECT_EQ(para.GetDigit(), 8);
  EXPECT_DOUBLE_EQ(para.GetDrift(), 3.0);
  EXPECT_TRUE(EvaluationFieldsEnabled(1));
  EXPECT_FALSE(EvaluationFieldsEnabled(0));
}

// A stored value outside its list shows the nearest entry; an empty box
// (-1) is never written back.
TEST_F(CalcRulesTest, ValuesOutsideTheListsAreHeldToThemBothWays) {
  CTdocHC83MethodCalcPara para;
  para.InitParameter();
  const struct {
    short digit, fraction, check;
    int decimal, rounding, evaluation;
  } cases[] = {{12, 5, 3, 8, 2, 1}, {-1, -4, -2, 0, 0, 0}, {8, 1, 1, 8, 2, 1}};
  for (const auto& c : cases) {
    para.SetDigit(c.digit);
    para.SetFraction(c.fraction);
    para.SetCalcCheck(c.check);
    CalcFields fields;
    LoadCalcFields(para, fields);
    EXPECT_EQ(fields.decimal, c.decimal) << c.digit;
    EXPECT_EQ(fields.rounding, c.rounding) << c.fraction;
    EXPECT_EQ(fields.evaluation, c.evaluation) << c.check;
  }
  CalcFields empty;  // nothing chosen in any list
  SaveCalcFields(empty, para);
  EXPECT_EQ(para.GetDigit(), 0);
  EXPECT_EQ(para.GetFraction(), -1);
  EXPECT_EQ(para.GetCalcCheck(), 0);
}

// --- Sample ------------------------------------------------------------------------

std::set<int> EnabledFields(KFModel model, int calcNo) {
  std::set<int> open;
  for (int id : {IDC_KF_SAMPLE_WT1, IDC_KF_SAMPLE_WT2, IDC_KF_SAMPLE_WT0, IDC_KF_SAMPLE_B, IDC_KF_SAMPLE_A,
                 IDC_KF_SAMPLE_V1, IDC_KF_SAMPLE_DENS, IDC_KF_SAMPLE_V2, IDC_KF_SAMPLE_TEMP, IDC_KF_SAMPLE_C1,
                 IDC_KF_SAMPLE_FA, IDC_KF_SAMPLE_BLANK, IDC_KF_SAMPLE_NAME})
    if (SampleFieldEnabled(model, id, calcNo)) open.insert(id);
  return open;
}

TEST_F(CalcRulesTest, EachFormulaOpensTheSampleFieldsItUses) {
  const int always[] = {IDC_KF_SAMPLE_BLANK, IDC_KF_SAMPLE_NAME};
  struct Case {
    KFModel model;
    int calcNo;
    std::set<int> open;  // besides blank and name
  };
  const Case cases[] = {
      {KFModel::Volumetric, 0, {}},
      {KFModel::Volumetric, 2, {IDC_KF_SAMPLE_WT1, IDC_KF_SAMPLE_WT2}},
      {KFModel::Volumetric, 3,
       {IDC_KF_SAMPLE_WT1, IDC_KF_SAMPLE_WT2, IDC_KF_SAMPLE_WT0, IDC_KF_SAMPLE_B, IDC_KF_SAMPLE_A}},
      {KFModel::Volumetric, 4, {IDC_KF_SAMPLE_V1, IDC_KF_SAMPLE_DENS}},
      {KFModel::Volumetric, 5, {IDC_KF_SAMPLE_V2, IDC_KF_SAMPLE_TEMP}},
      {KFModel::Volumetric, 7, {IDC_KF_SAMPLE_WT1, IDC_KF_SAMPLE_WT2, IDC_KF_SAMPLE_C1}},
      {KFModel::Volumetric, 8, {IDC_KF_SAMPLE_C1}},
      {KFModel::Coulometric, 1, {IDC_KF_SAMPLE_FA}},
      {KFModel::Coulometric, 4, {IDC_KF_SAMPLE_V1, IDC_KF_SAMPLE_FA}},
      {KFModel::Coulometric, 5, {IDC_KF_SAMPLE_DENS, IDC_KF_SAMPLE_V2, IDC_KF_SAMPLE_TEMP, IDC_KF_SAMPLE_FA}},
      {KFModel::Coulometric, 6,
       {IDC_KF_SAMPLE_WT1, IDC_KF_SAMPLE_WT2, IDC_KF_SAMPLE_WT0, IDC_KF_SAMPLE_B, IDC_KF_SAMPLE_A,
        IDC_KF_SAMPLE_FA}},
      {KFModel::Coulometric, 8, {IDC_KF_SAMPLE_V1, IDC_KF_SAMPLE_C1, IDC_KF_SAMPLE_FA}},
  };
  for (const Case& c : cases) {
    std::set<int> expected = c.open;
    expected.insert(std::begin(always), std::end(always));
    // The volumetric dialog has no FA; a control outside the table is open.
    if (c.model == KFModel::Volumetric) expected.insert(IDC_KF_SAMPLE_FA);
    EXPECT_EQ(EnabledFields(c.model, c.calcNo), expected) << static_cast<int>(c.model) << " " << c.calcNo;
  }
}

TEST_F(CalcRulesTest, WeighingsTakeTheSampleDecimalsAndTheBlankFiveDecimals) {
  struct Case {
    int digits;
    int mode;
    double wt1;
    double stored;
    const char* net;
  };
  // Wt2 is 0.2 in each case: the net weight follows the rounded Wt1.
  const Case cases[] = {
      {4, 0, 1.23456, 1.2346, "1.0346"},
      {4, -1, 1.23456, 1.2345, "1.0345"},
      {2, 1, 1.23156, 1.24, "1.04"},
  };
  for (const Case& c : cases) {
    CTdocHV83Sample sample;
    sample.InitParameter();
    SampleFields fields;
    LoadSampleFields(sample, c.digits, c.mode, fields);
    fields.wt1 = c.wt1;
    fields.wt2 = 0.2;
    fields.blank = 0.123456;
    fields.name = "Toluene";
    fields.c1OrD = 5.5;
    SaveSampleFields(fields, c.digits, c.mode, sample);
    EXPECT_DOUBLE_EQ(sample.GetWt1(), c.stored) << c.wt1;
    EXPECT_DOUBLE_EQ(sample.GetBlank(), 0.12346);
    EXPECT_DOUBLE_EQ(sample.GetC1(), 5.5);
    EXPECT_EQ(sample.GetSampleName(), "Toluene");
    LoadSampleFields(sample, c.digits, c.mode, fields);
    EXPECT_EQ(fields.netWeight, c.net) << c.wt1;
    EXPECT_DOUBLE_EQ(fields.wt1, c.stored);
  }

  // The coulometric sample keeps D and FA as typed.
  CTdocHC83Sample hc;
  hc.InitParameter();
  SampleFields fields;
  LoadSampleFields(hc, 4, 0, fields);
  EXPECT_DOUBLE_EQ(fields.c1OrD, 1.0);
  EXPECT_DOUBLE_EQ(fields.fa, 1.0);
  fields.c1OrD = 2.123456789;
  fields.fa = 0.987654321;
  fields.dens = 0.8765432;
  SaveSampleFields(fields, 4, 0, hc);
  EXPECT_DOUBLE_EQ(hc.GetD(), 2.123456789);
  EXPECT_DOUBLE_EQ(hc.GetFactor(), 0.987654321);
  EXPECT_DOUBLE_EQ(hc.GetDens(), 0.8765432);
}

}  // namespace
