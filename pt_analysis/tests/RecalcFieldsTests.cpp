// What the sample, reagent, correction, formula, constant-list and decimal
// dialogs show and write back, without a window: the rounding of each field
// with the worked numbers, the formula mapping both ways, the enabling rules,
// and the constant lists' rows and notes.
#include <gtest/gtest.h>

#include "AnalysisTestSupport.h"
#include "FormulaFields.h"
#include "RecalcFields.h"
#include "TdocPT83Common.h"

using orv::test::AnalysisTest;
using orv::test::ProgramText;

namespace {

using namespace orv::pt;

// --- Sample ---------------------------------------------------------------------------

TEST(RecalcFields, SampleSizesAreRoundedWithTheSampleDecimalsBothWays) {
  CTdocPT83Sample sample;
  sample.SetHighSampleNo(3);
  sample.SetLowSampleNo(12);
  SampleFields fields;
  LoadSampleFields(sample, 4, 0, fields);
  EXPECT_EQ(fields.highSampleNo, 3);
  EXPECT_EQ(fields.lowSampleNo, 12);

  // Typed S1 1.23456 and S2 0.2, then "Calc.": stored and shown rounded.
  fields.size1 = 1.23456;
  fields.size2 = 0.2;
  fields.molecularWeight = 40.0012345;
  fields.equivalentNumber = 1.23456789;
  fields.highSampleNo = 99;  // read-only edits: whatever they hold goes back
  SaveSampleFields(fields, 4, 0, sample);
  EXPECT_DOUBLE_EQ(sample.GetSize1(), 1.2346);
  EXPECT_DOUBLE_EQ(sample.GetSize2(), 0.2);
  // Weight and equivalent number as typed.
  EXPECT_DOUBLE_EQ(sample.GetConstMW(), 40.0012345);
  EXPECT_DOUBLE_EQ(sample.GetConstEQN(), 1.23456789);
  EXPECT_EQ(sample.GetHighSampleNo(), 99);
  LoadSampleFields(sample, 4, 0, fields);
  EXPECT_DOUBLE_EQ(fields.size, 1.0346);
  EXPECT_DOUBLE_EQ(fields.size1, 1.2346);

  // Round off with two decimals cuts 1.99999 to 1.99, and cuts exactly what
  // the number reads in decimals (2.349 stays above 2.34 as a double).
  fields.size1 = 1.99999;
  fields.size2 = -2.349;
  SaveSampleFields(fields, 2, -1, sample);
  EXPECT_DOUBLE_EQ(sample.GetSize1(), 1.99);
  EXPECT_DOUBLE_EQ(sample.GetSize2(), -2.34);
  sample.SetSize1(0.29);  // 0.28999... as a double
  LoadSampleFields(sample, 2, -1, fields);
  EXPECT_DOUBLE_EQ(fields.size1, 0.29);
  // Decimals not known (-1, a new record's): the sizes stay as they are
  // instead of becoming tens.
  fields.size1 = 5.25;
  fields.size2 = 0.125;
  SaveSampleFields(fields, -1, 0, sample);
  EXPECT_DOUBLE_EQ(sample.GetSize1(), 5.25);
  LoadSampleFields(sample, -1, -1, fields);
  EXPECT_DOUBLE_EQ(fields.size1, 5.25);
  EXPECT_DOUBLE_EQ(fields.size, 5.125);
  EXPECT_EQ(RoundedPT95SampleSize("5.125", -1, 0), "5.125");
  // Round up: any further digit raises the last one.
  fields.size1 = 1.231;
  SaveSampleFields(fields, 2, 1, sample);
  EXPECT_DOUBLE_EQ(sample.GetSize1(), 1.24);
}

TEST(RecalcFields, ThePT95SampleSizeTakesTheSampleDecimalsAsADecimalNumber) {
  const struct {
    const char* typed;
    int digits;
    int fraction;
    const char* stored;
  } cases[] = {
      {"12.3456", 2, 0, "12.35"},  {"12.3456", 2, -1, "12.34"}, {"12.3456", 2, 1, "12.35"},
      {"12.3412", 2, 1, "12.35"},  {"12.345", 2, 0, "12.35"},   {"-0.125", 2, 0, "-0.13"},
      {"5", 3, 0, "5.000"},        {"0.0001", 0, 1, "1"},       {" 7.25 ", 1, 0, "7.3"},
      {"12.3456", 2, 7, "12.35"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RoundedPT95SampleSize(c.typed, c.digits, c.fraction), c.stored)
        << c.typed << " " << c.digits << " " << c.fraction;
  }
  CTdocPT95Sample sample;
  sample.SetSize("1.50");
  sample.SetSampleName("Vinegar");
  SampleFields fields;
  LoadSampleFields(sample, fields);
  EXPECT_EQ(fields.size95, "1.50");
  EXPECT_EQ(fields.sampleName, "Vinegar");
  fields.size95 = "2.125";
  fields.sampleUnit = "g";
  SaveSampleFields(fields, sample);
  EXPECT_EQ(sample.GetSize(), "2.125");
  EXPECT_EQ(sample.GetSampleUnit(), "g");
}

// --- Reagent and corrections -------------------------------------------------------------

TEST(RecalcFields, ReagentAndConstantsKeepFiveDecimalsTemperaturesOne) {
  CTdocPT83ReagentInfo reagent;
  reagent.SetFactor(1.0000049);
  reagent.SetTempCoefB(-0.123456);
  ReagentFields reagentFields;
  LoadReagentFields(reagent, reagentFields);
  EXPECT_DOUBLE_EQ(reagentFields.factor, 1.0);
  EXPECT_DOUBLE_EQ(reagentFields.coefficientB, -0.12346);
  reagentFields.factor = 1.0000049;
  reagentFields.concentration = 0.1000051;
  SaveReagentFields(reagentFields, reagent);
  EXPECT_DOUBLE_EQ(reagent.GetFactor(), 1.0);
  EXPECT_DOUBLE_EQ(reagent.GetConstN(), 0.10001);
  EXPECT_DOUBLE_EQ(reagent.GetTempCoefB(), -0.12346);

  // Constants come back with five decimals even when nobody changed them.
  CTdocPT83MethodCalcPara calc;
  calc.SetConstC3(0.1234567);
  calc.SetConstK5(2.000004);
  calc.SetConstFA(1.0000051);
  ConstantFields constants;
  LoadConstantFields(calc, constants);
  EXPECT_DOUBLE_EQ(constants.concentration[2].value, 0.12346);
  SaveConstantFields(constants, calc);
  EXPECT_DOUBLE_EQ(calc.GetConstC3(), 0.12346);
  EXPECT_DOUBLE_EQ(calc.GetConstK5(), 2.0);
  EXPECT_DOUBLE_EQ(calc.GetConstFA(), 1.00001);
  EXPECT_DOUBLE_EQ(calc.GetConstR(), 0.0);

  calc.SetLiquComp(1);
  calc.SetLiquTemp(25.06);
  calc.SetCompTemp(19.94);
  LiquidCompensationFields liquid;
  LoadLiquidCompensationFields(calc, liquid);
  EXPECT_EQ(liquid.mode, 1);
  EXPECT_DOUBLE_EQ(liquid.titrantTemp.value, 25.1);
  liquid.mode = 2;
  SaveLiquidCompensationFields(liquid, calc);
  EXPECT_EQ(calc.GetLiquComp(), 2);
  EXPECT_DOUBLE_EQ(calc.GetLiquTemp(), 25.1);
  EXPECT_DOUBLE_EQ(calc.GetCompTemp(), 19.9);

  const double blanks[kBlankCount] = {0.1234567, -1.0000051, 0, 0, 0, 0, 0, 0, 0, 9.999995};
  NumberText blankFields[kBlankCount];
  LoadRoundedValues(blanks, kBlankCount, blankFields);
  double back[kBlankCount];
  SaveRoundedValues(blankFields, kBlankCount, back);
  EXPECT_DOUBLE_EQ(back[0], 0.12346);
  EXPECT_DOUBLE_EQ(back[1], -1.00001);
  EXPECT_DOUBLE_EQ(back[9], 10.0);
}

TEST(RecalcFields, PT95CorrectionsKeepTheirTextsAsTyped) {
  CTdocPT95MethodConstPara constants;
  constants.SetConcCoeff(0, "0.1234567");
  constants.SetUnitCoeff(4, "1e2");
  ConstantFields fields;
  LoadConstantFields(constants, fields);
  EXPECT_EQ(fields.concentration[0].text, "0.1234567");
  EXPECT_EQ(fields.constant.text, "1.00000");
  fields.localFactor.text = "0.98765432";
  SaveConstantFields(fields, constants);
  EXPECT_EQ(constants.GetConcCoeff(0), "0.1234567");
  EXPECT_EQ(constants.GetUnitCoeff(4), "1e2");
  EXPECT_EQ(constants.GetLocalFactor(), "0.98765432");

  CTdocPT95MethodCalcPara calc;
  calc.SetCalcTempComp(2);
  calc.SetParameterA("0.00123");
  LiquidCompensationFields liquid;
  LoadLiquidCompensationFields(calc, liquid);
  EXPECT_EQ(liquid.mode, 2);
  EXPECT_EQ(liquid.titrantTemp.text, "20.00");
  EXPECT_EQ(liquid.coefficientA, "0.00123");
  liquid.compTemp.text = "25.06";
  liquid.coefficientB = "-0.5";
  liquid.mode = 0;
  SaveLiquidCompensationFields(liquid, calc);
  EXPECT_EQ(calc.GetCalcTempComp(), 0);
  EXPECT_EQ(calc.GetCompTemp(), "25.06");
  EXPECT_EQ(calc.GetParameterB(), "-0.5");
}

TEST(RecalcFields, LiquidCompensationModeEnablesItsFields) {
  const struct {
    int index;
    bool titrant;
    bool comp;
    bool coefficients;
  } cases[] = {{0, false, false, false}, {1, true, true, true}, {2, false, true, true}, {-1, true, true, true}};
  for (const auto& c : cases) {
    const LiquidCompensationEnabling e = LiquidCompensationEnablingFor(c.index);
    EXPECT_EQ(e.titrantTemp, c.titrant) << c.index;
    EXPECT_EQ(e.compTemp, c.comp) << c.index;
    EXPECT_EQ(e.coefficients, c.coefficients) << c.index;
  }
}

TEST(RecalcFields, DecimalsMapTheFractionToItsComboIndex) {
  CTdocPT83Decimal decimal;
  decimal.SetSampDigit(3);
  decimal.SetSampFraction(1);
  decimal.SetStatisDigit(6);
  decimal.SetStatisFraction(-1);
  DecimalFields fields;
  LoadDecimalFields(decimal, fields);
  EXPECT_EQ(fields.digits, 3);
  EXPECT_EQ(fields.fractionIndex, 2);  // "Round up"
  fields.digits = 8;
  fields.fractionIndex = 0;  // "Round off"
  SaveDecimalFields(fields, decimal);
  EXPECT_EQ(decimal.GetSampDigit(), 8);
  EXPECT_EQ(decimal.GetSampFraction(), -1);
  EXPECT_EQ(decimal.GetStatisDigit(), 6);
  EXPECT_EQ(decimal.GetStatisFraction(), -1);

  CTdocPT95Decimal decimal95;
  fields.fractionIndex = 1;
  SaveDecimalFields(fields, decimal95);
  EXPECT_EQ(decimal95.GetSampFraction(), 0);
  EXPECT_EQ(decimal95.GetStatisDigit(), -1);
}

// --- Formula -----------------------------------------------------------------------------

class FormulaFieldsTest : public AnalysisTest {};

TEST_F(FormulaFieldsTest, PT83CalculationParametersMapToTheRowsAndBack) {
  CTdocPT83MethodCalcPara calc;
  calc.SetMeasContents(2);
  calc.SetTargetEP(1);
  const short fractions[] = {-1, 0, 1, 0, -1};
  for (short i = 0; i < kFormulaCount; ++i) {
    calc.SetFormulaFlag(i, i == 1 ? 5 : (i % 2 == 0 ? 1 : 0));
    calc.SetFormula(i, CString("EP1*C") + CString(std::to_string(i + 1).c_str()));
    calc.SetUnit(i, "%");
    calc.SetEPPosition(i, i);
    calc.SetDigit(i, static_cast<short>(i + 2));
    calc.SetFraction(i, fractions[i]);
    calc.SetCalcCheck(i, i == 2 ? 1 : 0);
    calc.SetStdValue(i, 10.5 + i);
    calc.SetPermit(i, 0.25 * i);
  }
  FormulaFields fields;
  LoadFormulaFields(calc, fields);
  EXPECT_EQ(fields.contents, "Factor");
  EXPECT_EQ(fields.targetEP, 1);
  EXPECT_EQ(fields.rows[0].enable, 1);
  EXPECT_EQ(fields.rows[1].enable, 1);  // any flag but 0 checks the row
  EXPECT_EQ(fields.rows[3].enable, 0);
  EXPECT_EQ(fields.rows[4].formula, "EP1*C5");
  EXPECT_EQ(fields.rows[3].endPoint, 3);
  EXPECT_EQ(fields.rows[2].digits, 4);
  // Round off, half adjust, round up are combo items 0, 1, 2.
  EXPECT_EQ(fields.rows[0].fractionIndex, 0);
  EXPECT_EQ(fields.rows[1].fractionIndex, 1);
  EXPECT_EQ(fields.rows[2].fractionIndex, 2);
  EXPECT_EQ(fields.rows[2].evaluation, 1);
  EXPECT_DOUBLE_EQ(fields.rows[4].stdValue, 14.5);
  EXPECT_DOUBLE_EQ(fields.rows[4].permit, 1.0);

  // Unchecking keeps the rest of the row; only the flag goes to 0.
  fields.rows[0].enable = 0;
  fields.rows[1].fractionIndex = 2;
  fields.rows[3].fractionIndex = 0;
  fields.targetEP = 0;
  fields.contents = "changed";  // shown only, never saved
  SaveFormulaFields(fields, calc);
  EXPECT_EQ(calc.GetFormulaFlag(0), 0);
  EXPECT_EQ(calc.GetFormula(0), "EP1*C1");
  EXPECT_EQ(calc.GetFormulaFlag(1), 1);
  EXPECT_EQ(calc.GetFraction(1), 1);
  EXPECT_EQ(calc.GetFraction(3), -1);
  EXPECT_EQ(calc.GetTargetEP(), 0);
  EXPECT_EQ(calc.GetMeasContents(), 2);
  EXPECT_EQ(calc.GetDigit(4), 6);

  // Codes outside the titration contents show nothing.
  const char* contents[] = {"Sample", "Blank", "Factor", "Check", ""};
  for (short code = 0; code < 5; ++code) {
    calc.SetMeasContents(code);
    LoadFormulaFields(calc, fields);
    EXPECT_EQ(fields.contents, contents[code]) << code;
  }
}

TEST_F(FormulaFieldsTest, PT95RowsKeepTheirTextsAndHaveNoTargetEP) {
  CTdocPT95MethodCalcPara calc;
  calc.SetCalcType(0);
  calc.SetEpPositionSet(0, 0);
  calc.SetEpPositionSet(2, 1);
  calc.SetFormula(2, "EP3*TF1");
  calc.SetFraction(2, 1);
  calc.SetStdValue(2, "12.50");
  calc.SetPermit(2, "0.0500");
  FormulaFields fields;
  LoadFormulaFields(calc, fields);
  EXPECT_EQ(fields.contents, "Sample");
  EXPECT_EQ(fields.targetEP, -1);
  EXPECT_EQ(fields.rows[2].enable, 1);
  EXPECT_EQ(fields.rows[2].fractionIndex, 2);
  EXPECT_EQ(fields.rows[2].stdValueText, "12.50");
  EXPECT_EQ(fields.rows[2].permitText, "0.0500");
  EXPECT_EQ(fields.rows[0].enable, 0);
  fields.rows[2].stdValueText = "12.500000";
  fields.rows[0].enable = 1;
  SaveFormulaFields(fields, calc);
  EXPECT_EQ(calc.GetStdValue(2), "12.500000");
  EXPECT_EQ(calc.GetEpPositionSet(0), 1);
  EXPECT_EQ(calc.GetFraction(2), 1);
}

TEST(RecalcFields, AFormulaRowFollowsItsCheckAndItsEvaluation) {
  const struct {
    int checked;
    int evaluation;
    bool fields;
    bool limits;
  } cases[] = {{1, 1, true, true}, {1, 0, true, false}, {0, 1, false, false}, {0, 0, false, false},
               {1, -1, true, false}};
  for (const auto& c : cases) {
    const FormulaRowEnabling e = FormulaRowEnablingFor(c.checked, c.evaluation);
    EXPECT_EQ(e.fields, c.fields) << c.checked << c.evaluation;
    EXPECT_EQ(e.limits, c.limits) << c.checked << c.evaluation;
  }
}

// --- Constant lists ----------------------------------------------------------------------

CTdocPT83VariableList PT83List(bool allUsed) {
  CTdocPT83VariableList list;
  for (int i = 0; i < 100; ++i) {
    CTdocPT83Variable v = list.GetCalcVarIndex(i);
    v.SetName(CString("V") + CString(std::to_string(i).c_str()));
    v.SetValue(i == 5 ? 1.5 : i / 3.0);
    v.SetUseFlag(allUsed || i == 0 || i == 5 || i == 73 || i == 80 ? 1 : 0);
    list.SetCalcVar(static_cast<short>(i), v);
  }
  return list;
}

TEST_F(FormulaFieldsTest, PT83ListsSkipTheWorkVariableAndThePT42Ones) {
  const struct {
    int mode;
    int pt42;
    size_t rows;
  } cases[] = {{kConstantListAll, 0, 78}, {kConstantListAll, 1, 99}, {kConstantListUsed, 0, 2},
               {kConstantListUsed, 1, 3}};
  for (const auto& c : cases) {
    const auto rows = ConstantListRows(PT83List(false), c.mode, c.pt42);
    EXPECT_EQ(rows.size(), c.rows) << c.mode << c.pt42;
    for (const ConstantListRow& row : rows) EXPECT_NE(row.name, "V73");
  }
  const auto all = ConstantListRows(PT83List(false), kConstantListAll, 0);
  EXPECT_EQ(all[5].name, "V5");
  EXPECT_EQ(all[5].value, "1.50000000");
  EXPECT_EQ(all[1].value, "0.33333333");
  EXPECT_EQ(all[5].noteId, 13006u);
  EXPECT_EQ(all.back().name, "V78");
  EXPECT_EQ(all[73].name, "V74");
  EXPECT_EQ(all[73].noteId, 13075u);
  EXPECT_EQ(ProgramText(all[73].noteId), "Stat titration volume 1");
  const auto used = ConstantListRows(PT83List(false), kConstantListUsed, 1);
  EXPECT_EQ(used[2].name, "V80");
  EXPECT_EQ(ProgramText(used[2].noteId), "Blank 12");
  EXPECT_EQ(ConstantListRows(PT83List(true), kConstantListUsed, 0).size(), 78u);
}

TEST_F(FormulaFieldsTest, PT95ListsShowTheStoredTextsWithTheirNotes) {
  CTdocPT95VariableList list;
  for (int i = 0; i < 76; ++i) {
    CTdocPT95Variable v = list.GetCalcVarIndex(i);
    v.SetName(CString("W") + CString(std::to_string(i).c_str()));
    v.SetValue(i == 44 ? "1.00250" : "0.0");
    v.SetUseFlag(i == 44 || i == 2 ? 1 : 0);
    list.SetCalcVar(static_cast<short>(i), v);
  }
  const auto all = ConstantListRows(list, kConstantListAll);
  ASSERT_EQ(all.size(), 76u);
  EXPECT_EQ(all[44].value, "1.00250");
  EXPECT_EQ(ProgramText(all[44].noteId), "Factor 1");
  const auto used = ConstantListRows(list, kConstantListUsed);
  ASSERT_EQ(used.size(), 2u);
  EXPECT_EQ(used[1].name, "W44");

  const struct {
    int index;
    UINT id;
  } notes[] = {{0, 13001},  {43, 13044}, {44, 13101}, {53, 13110}, {54, 13053},
               {58, 13057}, {59, 13063}, {75, 13079}, {76, 0},     {-1, 0}};
  for (const auto& n : notes) EXPECT_EQ(NoteIdOfPT95Variable(n.index), n.id) << n.index;
  EXPECT_EQ(ProgramText(13054), "Pre-dosed volume 2");
  EXPECT_EQ(ProgramText(13063), "Acid dissociation constant 1");
  // Every note has a text in both languages.
  for (orv::UILanguage language : {orv::UILanguage::English, orv::UILanguage::Japanese}) {
    UseLanguage(language);
    for (UINT id = 13001; id <= 13110; ++id) EXPECT_FALSE(ProgramText(id).IsEmpty()) << id;
  }
}

}  // namespace
