// The members of the HV-83 method blocks beyond their fields: formula and
// unit changes, the print switches by format, the burette tests and the
// formatted values.
#include <gtest/gtest.h>

#include <string>

#include "CodePage.h"
#include "TdocHV83Common.h"
#include "TdocHV83MethodCalcPara.h"
#include "TdocHV83MethodCtrlPara.h"
#include "TdocHV83MethodPrintPara.h"
#include "TdocHV83MethodTitrPara.h"

namespace {

std::string U8(const CString& text) { return orv::ToUtf8(text.str()); }

void ExpectCalc(const CTdocHV83MethodCalcPara& calc, short calcNo, const char* formula,
                const char* unit, double coefK) {
  EXPECT_EQ(calc.GetCalcNo(), calcNo);
  EXPECT_EQ(U8(calc.GetFormula()), formula);
  EXPECT_EQ(U8(calc.GetUnit()), unit);
  EXPECT_EQ(calc.GetCoefK(), coefK);
}

TEST(HV83CalcPara, ChangeCalcNoBringsFormulaUnitAndK) {
  CTdocHV83MethodCalcPara calc;
  EXPECT_EQ(calc.GetStrFormula(), "K*(H2O/SIZE)");
  calc.ChangeCalcNo(2);  // already 2: nothing changes
  ExpectCalc(calc, 2, "", "", 0.1);
  calc.ChangeCalcNo(1);
  ExpectCalc(calc, 1, "H2O", "ug", 0.001);
  calc.ChangeCalcNo(7);
  ExpectCalc(calc, 7, "(C1*SIZE)/DATA*10", "mg/mL", 1.0);
  calc.ChangeCalcNo(1);
  calc.ChangeCalcNo(12);
  ExpectCalc(calc, 12, "", "", 1.0);
  EXPECT_EQ(calc.GetStrFormula(), "");

  // The unit did not change, so K stays.
  CTdocHV83MethodCalcPara fresh;
  fresh.ChangeCalcNo(12);
  ExpectCalc(fresh, 12, "", "", 0.1);

  const struct {
    short calcNo;
    const char* unit;
    double coefK;
  } units[] = {{0, "mL", 1.0},     {3, "ppm", 1000.0}, {4, "ppm", 1000.0}, {5, "ppm", 1000.0},
               {6, "ppm", 1000.0}, {8, "mg/mL", 1.0},  {2, "%", 0.1}};
  for (const auto& u : units) {
    CTdocHV83MethodCalcPara block;
    block.ChangeCalcNo(1);
    block.ChangeCalcNo(u.calcNo);
    SCOPED_TRACE(u.calcNo);
    ExpectCalc(block, u.calcNo, CTdocHV83Common::ItoaMethodCalcParaFormula(u.calcNo), u.unit,
               u.coefK);
  }
}

TEST(HV83CalcPara, ChangeUnitSetsKOnlyForANewUnit) {
  const struct {
    const char* unit;
    double coefK;
  } cases[] = {{"ug", 0.001},  {"mg", 1.0},      {"ppm", 1000.0}, {"%", 0.1},  {"mg/g", 1.0},
               {"mg/mL", 1.0}, {"mg/100g", 1.0}, {"g/100g", 1.0}, {"UG", 1.0}, {"", 0.1}};
  for (const auto& c : cases) {
    CTdocHV83MethodCalcPara calc;
    calc.ChangeUnit(c.unit);
    EXPECT_EQ(calc.GetCoefK(), c.coefK) << c.unit;
    EXPECT_EQ(calc.GetUnit(), c.unit);
  }
  CTdocHV83MethodCalcPara calc;
  calc.ChangeUnit("ppm");
  calc.SetCoefK(123.0);
  calc.ChangeUnit("ppm");
  EXPECT_EQ(calc.GetCoefK(), 123.0);
}

// The units are compared in the user's language: a Japanese table gives
// "μg" for formula 1, and the English "ug" is then no known unit.
TEST(HV83CalcPara, JapaneseUnits) {
  orv::SetUILanguage(orv::UILanguage::Japanese);
  CTdocHV83MethodCalcPara calc;
  calc.ChangeCalcNo(1);
  ExpectCalc(calc, 1, "H2O", "μg", 0.001);
  EXPECT_EQ(U8(calc.GetStrDriftComp()), "しない");
  CTdocHV83MethodCalcPara english;
  english.ChangeUnit("ug");
  EXPECT_EQ(english.GetCoefK(), 1.0);
  orv::ResetLocaleSettings();
}

TEST(HV83PrintPara, DefaultPrintByFormat) {
  // Items 0 to 16 and two outside; stored switches all the opposite of the
  // standard set, so format 3 shows them.
  const short standard[17] = {0, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 0, 0, 0, 0};
  CTdocHV83MethodPrintPara print;
  const short flipped[17] = {1, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 1, 1, 1, 1};
  void (CTdocHV83MethodPrintPara::*setters[17])(const short&) = {
      &CTdocHV83MethodPrintPara::SetModelSerial, &CTdocHV83MethodPrintPara::SetSampleNo,
      &CTdocHV83MethodPrintPara::SetTitrDate,    &CTdocHV83MethodPrintPara::SetSampleID,
      &CTdocHV83MethodPrintPara::SetMethodName,  &CTdocHV83MethodPrintPara::SetCalcNo,
      &CTdocHV83MethodPrintPara::SetSampleSize,  &CTdocHV83MethodPrintPara::SetResult,
      &CTdocHV83MethodPrintPara::SetDrift,       &CTdocHV83MethodPrintPara::SetBlank,
      &CTdocHV83MethodPrintPara::SetReagentName, &CTdocHV83MethodPrintPara::SetFactor,
      &CTdocHV83MethodPrintPara::SetTitrTime,    &CTdocHV83MethodPrintPara::SetEndTime,
      &CTdocHV83MethodPrintPara::SetIniPotenial, &CTdocHV83MethodPrintPara::SetIniResis,
      &CTdocHV83MethodPrintPara::SetOperator};
  for (int item = 0; item < 17; ++item) (print.*setters[item])(flipped[item]);
  for (short format : {0, 1, 2, 3, 4, -1}) {
    print.SetFormat(format);
    for (int item = -1; item <= 17; ++item) {
      const bool inside = item >= 0 && item <= 16;
      short expected = 0;
      if (format == 1) expected = 1;
      if (format == 2 && inside) expected = standard[item];
      if (format == 3 && inside) expected = flipped[item];
      EXPECT_EQ(print.GetDefaultPrint(item), expected) << format << "/" << item;
    }
  }
  print.SetFormat(1);
  EXPECT_EQ(print.GetDefaultPrint(40), 1);

  // The item getters answer the switch under the format, not the stored flag.
  print.SetFormat(2);
  EXPECT_EQ(print.GetSampleSize(), 1);
  EXPECT_EQ(print.GetSampleID(), 0);
  print.SetFormat(3);
  EXPECT_EQ(print.GetSampleSize(), 0);
  EXPECT_EQ(print.GetSampleID(), 1);
  EXPECT_EQ(print.GetOperator(), 1);
  EXPECT_EQ(print.GetFormat(), 3);
}

TEST(HV83TitrPara, BuretteTests) {
  const struct {
    short titr, doseMode, dose;
    int enabled, dru1, dru2;
  } cases[] = {
      {1, 2, 2, 1, 1, 1}, {1, 0, 2, 0, 1, 0}, {2, 1, 1, 1, 1, 1}, {2, 0, 1, 0, 0, 1},
      {1, 1, 1, 1, 1, 0}, {3, 1, 3, 1, 0, 0}, {0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    CTdocHV83MethodTitrPara titr;
    titr.SetTitrBuretNo(c.titr);
    titr.SetDoseMode(c.doseMode);
    titr.SetDoseBuretNo(c.dose);
    SCOPED_TRACE(::testing::Message() << c.titr << "/" << c.doseMode << "/" << c.dose);
    EXPECT_EQ(titr.IsDoseEnable(), c.enabled);
    EXPECT_EQ(titr.IsUsedDRU1(), c.dru1);
    EXPECT_EQ(titr.IsUsedDRU2(), c.dru2);
  }
}

TEST(HV83Blocks, FormattedValues) {
  CTdocHV83MethodTitrPara titr;
  EXPECT_EQ(titr.GetFormattedDoseVolume(), "3.00");
  titr.SetMaxVolume(12.34567);
  EXPECT_EQ(titr.GetFormattedMaxVolume(4, 0), "12.3457");
  EXPECT_EQ(titr.GetFormattedMaxVolume(2, -1), "12.34");
  EXPECT_EQ(titr.GetFormattedMaxVolume(0, 0), "12");

  CTdocHV83MethodCtrlPara ctrl;
  ctrl.SetEndLevel(75.4);
  EXPECT_EQ(ctrl.GetFormattedEndLevel(), "75");
  EXPECT_EQ(ctrl.GetFormattedFinalVolume(), "0.01");
  EXPECT_EQ(ctrl.GetStrDriftTitr(), "Off");
  ctrl.SetStart(1);
  EXPECT_EQ(ctrl.GetStrStart(), "Auto");
  ctrl.SetStart(2);
  EXPECT_EQ(ctrl.GetStrStart(), "");

  CTdocHV83MethodCalcPara calc;
  calc.SetMeasContents(2);
  EXPECT_EQ(calc.GetStrMeasContents(), "Factor");
  calc.SetDriftComp(1);
  EXPECT_EQ(calc.GetStrDriftComp(), "Manual");
}

}  // namespace
