// The members of the HC-83 method blocks, sample and data-list point beyond
// their fields: formula and unit changes, the print switches by format, the
// drift levels and other formatted values, the sample's texts and formula
// tests.
#include <gtest/gtest.h>

#include <string>

#include "CodePage.h"
#include "TdocHC83Common.h"
#include "TdocHC83DataListData.h"
#include "TdocHC83MethodCalcPara.h"
#include "TdocHC83MethodCtrlPara.h"
#include "TdocHC83MethodPrintPara.h"
#include "TdocHC83MethodTitrPara.h"
#include "TdocHC83Sample.h"

namespace {

std::string U8(const CString& text) { return orv::ToUtf8(text.str()); }

void ExpectCalc(const CTdocHC83MethodCalcPara& calc, short calcNo, const char* formula,
                const char* unit, double coefK) {
  EXPECT_EQ(calc.GetCalcNo(), calcNo);
  EXPECT_EQ(U8(calc.GetFormula()), formula);
  EXPECT_EQ(U8(calc.GetUnit()), unit);
  EXPECT_EQ(calc.GetCoefK(), coefK);
}

TEST(HC83CalcPara, ChangeCalcNoBringsFormulaUnitAndK) {
  CTdocHC83MethodCalcPara calc;
  ExpectCalc(calc, 2, "", "", 0.0001);
  EXPECT_EQ(calc.GetStrFormula(), "FA*K*(H2O/SIZE)");
  calc.ChangeCalcNo(2);  // already 2: nothing changes
  ExpectCalc(calc, 2, "", "", 0.0001);
  calc.ChangeCalcNo(3);
  ExpectCalc(calc, 3, "FA*K*((H2O/SIZE)*((B+WT0)/WT0)-((A*B)/WT0))", "ppm", 1.0);
  calc.ChangeCalcNo(7);
  ExpectCalc(calc, 7, "FA*K*(H2O/SIZE)*D", "mg/100g", 0.1);
  calc.ChangeCalcNo(0);
  ExpectCalc(calc, 0, "", "", 1.0);
  EXPECT_EQ(calc.GetStrFormula(), "");

  // The unit was already empty, so K stays.
  CTdocHC83MethodCalcPara fresh;
  fresh.ChangeCalcNo(0);
  ExpectCalc(fresh, 0, "", "", 0.0001);

  const struct {
    short calcNo;
    const char* formula;
    const char* unit;
    double coefK;
  } numbers[] = {
      {1, "FA*K*H2O", "ug", 1.0},
      {2, "FA*K*(H2O/SIZE)", "%", 0.0001},
      {4, "FA*K*(H2O/(V1*DENS))", "ppm", 1.0},
      {5, "FA*K*(((H2O*22.4)/(V2*18))*(1.0+TEMP/273))", "ppm", 1.0},
      {6, "FA*K*((B/WT0)*((H2O/SIZE)-A)/(1.0-H2O/(SIZE*1000000)))", "ppm", 1.0},
      {8, "FA*K*(H2O/(V1*DENS))*D", "mg/100g", 0.1},
      {9, "", "", 1.0},
      {-1, "", "", 1.0},
  };
  for (const auto& n : numbers) {
    SCOPED_TRACE(n.calcNo);
    CTdocHC83MethodCalcPara block;
    block.ChangeCalcNo(3);
    block.ChangeCalcNo(n.calcNo);
    ExpectCalc(block, n.calcNo, n.formula, n.unit, n.coefK);
  }
}

TEST(HC83CalcPara, ChangeUnitSetsKOnlyForANewUnit) {
  const struct {
    const char* unit;
    double coefK;
  } cases[] = {{"ug", 1.0},       {"mg", 0.001},  {"ppm", 1.0}, {"%", 0.0001},
               {"g/100g", 0.0001}, {"mg/100g", 0.1}, {"mL", 1.0},  {"PPM", 1.0}};
  for (const auto& c : cases) {
    CTdocHC83MethodCalcPara calc;
    calc.ChangeUnit(c.unit);
    EXPECT_EQ(calc.GetCoefK(), c.coefK) << c.unit;
    EXPECT_EQ(calc.GetUnit(), c.unit);
  }
  CTdocHC83MethodCalcPara calc;
  calc.ChangeUnit("ppm");
  calc.SetCoefK(0.5);
  calc.ChangeUnit("ppm");
  EXPECT_EQ(calc.GetCoefK(), 0.5);
  calc.ChangeUnit("");
  EXPECT_EQ(calc.GetCoefK(), 1.0);
}

TEST(HC83PrintPara, ItemsAnswerUnderTheFormat) {
  CTdocHC83MethodPrintPara print;
  EXPECT_EQ(print.GetSampleNo(), 1);
  EXPECT_EQ(print.GetBlank(), 0);
  print.SetBlank(1);
  print.SetSampleNo(0);
  EXPECT_EQ(print.GetBlank(), 0);
  EXPECT_EQ(print.GetSampleNo(), 1);
  // Format 2: items 1, 2, 6, 7, 8 and 12 only.
  for (int item = -1; item <= 16; ++item) {
    const bool standard =
        item == 1 || item == 2 || item == 6 || item == 7 || item == 8 || item == 12;
    EXPECT_EQ(print.GetDefaultPrint(item), standard ? 1 : 0) << item;
  }
  print.SetFormat(3);
  EXPECT_EQ(print.GetBlank(), 1);
  EXPECT_EQ(print.GetSampleNo(), 0);
  EXPECT_EQ(print.GetDefaultPrint(15), 0);
  print.SetFormat(1);
  EXPECT_EQ(print.GetDefaultPrint(20), 1);
  EXPECT_EQ(print.GetOperator(), 1);
  for (short format : {0, 4, -1}) {
    print.SetFormat(format);
    EXPECT_EQ(print.GetTitrTime(), 0) << format;
  }
}

TEST(HC83MethodBlocks, FormattedValues) {
  CTdocHC83MethodTitrPara titr;
  titr.SetRel(0.125);
  titr.SetAbs(0.333);
  const struct {
    short driftStop;
    const char* rel;
    const char* abs;
  } rules[] = {{0, "-.--", "-.--"}, {1, "0.13", "-.--"}, {2, "-.--", "0.33"}, {3, "-.--", "-.--"}};
  for (const auto& r : rules) {
    titr.SetDriftStop(r.driftStop);
    EXPECT_EQ(titr.GetFormattedRel(), r.rel) << r.driftStop;
    EXPECT_EQ(titr.GetFormattedAbs(), r.abs) << r.driftStop;
  }
  EXPECT_EQ(titr.GetStrTitrMode(), "H2O");
  titr.SetTitrMode(1);
  EXPECT_EQ(titr.GetStrTitrMode(), "Br2");

  CTdocHC83MethodCtrlPara ctrl;
  EXPECT_EQ(ctrl.GetFormattedStable(), "0.1");
  EXPECT_EQ(ctrl.GetFormattedCtrlGain(), "5.0");
  EXPECT_EQ(ctrl.GetFormattedEndLevel(), "200");
  ctrl.SetStable(0.15);
  ctrl.SetCtrlGain(-2.25);
  ctrl.SetEndLevel(199.5);
  EXPECT_EQ(ctrl.GetFormattedStable(), "0.2");
  EXPECT_EQ(ctrl.GetFormattedCtrlGain(), "-2.3");
  EXPECT_EQ(ctrl.GetFormattedEndLevel(), "200");
  ctrl.SetElecMode(1);
  ctrl.SetStart(1);
  EXPECT_EQ(ctrl.GetStrElecMode(), "Fast");
  EXPECT_EQ(ctrl.GetStrStart(), "Auto");
  ctrl.SetElecMode(2);
  EXPECT_EQ(ctrl.GetStrElecMode(), "");
}

TEST(HC83Sample, NumberWeightAndTexts) {
  CTdocHC83Sample sample;
  EXPECT_EQ(sample.GetFormattedSampleNo(), "01 - 01");
  EXPECT_EQ(sample.GetFormattedTemp(), "25.00");
  EXPECT_EQ(sample.GetFormattedFactor(), "1.00000");
  EXPECT_EQ(sample.GetFormattedD(), "1.00000");
  sample.SetHighSampleNo(12);
  sample.SetLowSampleNo(3);
  EXPECT_EQ(sample.GetFormattedSampleNo(), "12 - 03");
  sample.SetWt1(5.0);
  sample.SetWt2(5.5);
  EXPECT_EQ(sample.GetNetWeight(), 0.5);
  EXPECT_EQ(sample.GetFormattedNetWeight(3, 0), "0.500");
  sample.SetD(0.123455);
  sample.SetFactor(-1.000004);
  EXPECT_EQ(sample.GetFormattedD(), "0.12346");
  EXPECT_EQ(sample.GetFormattedFactor(), "-1.00000");
}

// Which formula numbers use which sample value, read from the HC-83 formula
// texts.
TEST(HC83Sample, FormulaUseTests) {
  using Test = int (CTdocHC83Sample::*)(short) const;
  const struct {
    const char* name;
    Test test;
    const char* numbers;  // formula numbers 0 to 9 that use the value
  } cases[] = {
      {"Size", &CTdocHC83Sample::IsCalcUsedSize, "0011001100"},
      {"Wt1", &CTdocHC83Sample::IsCalcUsedWt1, "0011001100"},
      {"Wt2", &CTdocHC83Sample::IsCalcUsedWt2, "0011001100"},
      {"Wt0", &CTdocHC83Sample::IsCalcUsedWt0, "0001001000"},
      {"B", &CTdocHC83Sample::IsCalcUsedB, "0001001000"},
      {"A", &CTdocHC83Sample::IsCalcUsedA, "0001001000"},
      {"V1", &CTdocHC83Sample::IsCalcUsedV1, "0000100010"},
      {"Dens", &CTdocHC83Sample::IsCalcUsedDens, "0000100010"},
      {"V2", &CTdocHC83Sample::IsCalcUsedV2, "0000010000"},
      {"Temp", &CTdocHC83Sample::IsCalcUsedTemp, "0000010000"},
      {"D", &CTdocHC83Sample::IsCalcUsedD, "0000000110"},
  };
  const CTdocHC83Sample sample;
  for (const auto& c : cases)
    for (short n = 0; n <= 9; ++n)
      EXPECT_EQ((sample.*c.test)(n), c.numbers[n] - '0') << c.name << " " << n;
}

TEST(HC83DataListData, FormattedValues) {
  CTdocHC83DataListData point;
  point.SetTime(3725.9);
  point.SetUnitMois(12.35);
  point.SetTotalMois(523.44);
  point.SetLevel(-75.25);
  point.SetTemp(24.5);
  EXPECT_EQ(point.GetFormattedTime(), "1:02:05");
  EXPECT_EQ(point.GetFormattedUnitMois(), "12.4");
  EXPECT_EQ(point.GetFormattedTotalMois(), "523.4");
  EXPECT_EQ(point.GetFormattedLevel(), "-75.3");
  EXPECT_EQ(point.GetFormattedTemp(), "25");
}

}  // namespace
