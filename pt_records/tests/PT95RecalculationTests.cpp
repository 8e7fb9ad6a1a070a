// Recalculation of a PT-95 result: the variables written from the record,
// the pK values read from the curve, the five formulas evaluated in decimal
// arithmetic with their rounding and clamp, the use flags, and one titration
// worked through by hand.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "ByteBuilder.h"
#include "Tda7DocumentBuilder.h"
#include "TdocPT95TitrData.h"

namespace {

using orv::test::StoreBytes;
using orv::test::tda7::NameVariables;
using orv::test::tda7::VariableNames;

// A record with named variables, `count` enabled end points of volumes
// 1, 2, 3, ... and formula i evaluating end point i.
CTdocPT95TitrData Record(short count = 2) {
  CTdocPT95TitrData r;
  NameVariables(r);
  for (short i = 0; i < count; ++i) {
    CTdocPT95EPData ep;
    ep.SetEnable(1);
    ep.SetType(1);
    ep.SetVolume(CString(std::to_string(i + 1).c_str()) + ".0000");
    r.AddEPDataEP(ep);
  }
  return r;
}

// Puts formula i in use with its text, decimals and rounding.
void UseFormula(CTdocPT95TitrData& r, short i, const char* formula, short digit = 4,
                short fraction = 0) {
  r.SetCalcParaEpPositionSet(i, 1);
  r.SetCalcParaFormula(i, formula);
  r.SetCalcParaDigit(i, digit);
  r.SetCalcParaFraction(i, fraction);
}

std::vector<std::string> UsedNames(const CTdocPT95TitrData& r) {
  std::vector<std::string> used;
  for (short i = 0; i < 76; ++i)
    if (r.GetVarlistCalcVarUseFlag(i) != 0) used.push_back(r.GetVarlistCalcVarName(i).GetString());
  return used;
}

// Points (volume, level) from index 0, 5 s apart.
void SetCurve(CTdocPT95TitrData& r, const std::vector<std::pair<double, double>>& points) {
  short i = 0;
  for (const auto& [volume, level] : points) {
    r.SetDataListVolume(i, volume);
    r.SetDataListLevel(i, level);
    r.SetDataListTime(i, 5 * (i + 1));
    ++i;
  }
  r.SetDataListCnt(i);
}

// --- Recalculated mark -----------------------------------------------------------

TEST(PT95Recalculation, OnlyANonZeroFlagMarksTheRecordRecalculated) {
  CTdocPT95TitrData r = Record();
  UseFormula(r, 0, "EP1*2");
  r.SetRecalcDate(COleDateTime(40000.0));
  r.ConcCalculation(0);
  EXPECT_EQ(r.GetCalcResult(0), "2.0000");
  EXPECT_EQ(r.GetFlagRecalc(), 0);
  EXPECT_EQ(r.GetRecalcDate(), COleDateTime(40000.0));

  const COleDateTime before = COleDateTime::GetCurrentTime();
  r.ConcCalculation(1);
  const COleDateTime after = COleDateTime::GetCurrentTime();
  EXPECT_EQ(r.GetFlagRecalc(), 1);
  EXPECT_GE(r.GetRecalcDate(), before);
  EXPECT_LE(r.GetRecalcDate(), after);
  // The mark is never cleared here.
  r.ConcCalculation(0);
  EXPECT_EQ(r.GetFlagRecalc(), 1);
}

// --- Formulas, results and their order ------------------------------------------

TEST(PT95Recalculation, LaterFormulasSeeTheResultsOfEarlierOnes) {
  CTdocPT95TitrData r = Record(3);
  UseFormula(r, 0, "EP1*2");
  UseFormula(r, 1, "CO1+EP2");
  UseFormula(r, 2, "CO2+CO3");  // CO3 is its own, empty result
  r.SetCalcParaEPPosition(1, 1);
  r.SetCalcParaEPPosition(2, 2);
  r.ConcCalculation(0);
  EXPECT_EQ(r.GetCalcResult(0), "2.0000");
  EXPECT_EQ(r.GetCalcSuccess(0), 1);
  EXPECT_EQ(r.GetVarlistCalcVarValue(10), "2.0000");
  EXPECT_EQ(r.GetCalcResult(1), "4.0000");
  EXPECT_EQ(r.GetVarlistCalcVarValue(11), "4.0000");
  EXPECT_EQ(r.GetCalcResult(2), "");
  EXPECT_EQ(r.GetCalcSuccess(2), 0);
  EXPECT_EQ(r.GetVarlistCalcVarValue(12), "");

  // Formula 0 cannot see the result of formula 1: CO2 is still empty.
  UseFormula(r, 0, "CO2+1");
  UseFormula(r, 1, "EP2");
  r.ConcCalculation(0);
  EXPECT_EQ(r.GetCalcResult(0), "");
  EXPECT_EQ(r.GetCalcSuccess(0), 0);
  EXPECT_EQ(r.GetCalcResult(1), "2.0000");
}

// Results beyond 999999999.0 after rounding hold the limit, count as not
// computed and are not there for later formulas.
TEST(PT95Recalculation, ResultsAreClampedAfterRounding) {
  const struct {
    const char* formula;
    short digit;
    const char* result;
    short success;
  } cases[] = {
      {"10^10", 4, "999999999.0", 0},
      {"0-10^10", 4, "-999999999.0", 0},
      {"999999999", 1, "999999999.0", 1},
      {"0-999999999", 0, "-999999999", 1},
      {"999999999.4", 0, "999999999", 1},
      {"999999999.5", 0, "999999999.0", 0},  // rounds to 1000000000
      {"999999999.04", 1, "999999999.0", 1},
      {"999999999.06", 1, "999999999.0", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    CTdocPT95TitrData r = Record();
    UseFormula(r, 0, c.formula, c.digit);
    UseFormula(r, 1, "CO1");
    r.SetCalcParaEPPosition(1, 1);
    r.ConcCalculation(0);
    EXPECT_EQ(r.GetCalcResult(0), c.result);
    EXPECT_EQ(r.GetCalcSuccess(0), c.success);
    EXPECT_EQ(r.GetCalcSuccess(1), c.success);
    EXPECT_EQ(r.GetVarlistCalcVarValue(10), c.success ? CString(c.result) : CString());
  }
}

// Decimals and rounding of a result: -1 cuts off, 1 rounds up, any other
// value rounds half up, all on the decimal value.
TEST(PT95Recalculation, ResultDecimalsAndRounding) {
  const struct {
    const char* formula;
    short digit, fraction;
    const char* result;
  } cases[] = {
      {"1.005", 2, 0, "1.01"},   {"1.005", 2, -1, "1.00"},  {"1.001", 2, 1, "1.01"},
      {"1.001", 2, 0, "1.00"},   {"1.005", 2, 3, "1.01"},   {"0-1.005", 2, 0, "-1.01"},
      {"0-1.009", 2, -1, "-1.00"}, {"0-1.001", 2, 1, "-1.01"}, {"2/3", 0, 0, "1"},
      {"2/3", 5, 0, "0.66667"},  {"0.1+0.2", 8, 0, "0.30000000"},
      // A count outside 0 to 8 (a card or document can hold one) is held to
      // that range, and the value is rounded once.
      {"12349.5", -2, 0, "12350"}, {"12349.5", -2, -1, "12349"},
      {"999999960", -2, 0, "999999960"}, {"0.1+0.2", 10, 0, "0.30000000"},
      {"1.123456785", 9, 0, "1.12345679"}, {"2/3", -32768, 1, "1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.formula) + " " + std::to_string(c.digit) + " " +
                 std::to_string(c.fraction));
    CTdocPT95TitrData r = Record();
    UseFormula(r, 0, c.formula, c.digit, c.fraction);
    r.ConcCalculation(0);
    EXPECT_EQ(r.GetCalcResult(0), c.result);
    EXPECT_EQ(r.GetCalcSuccess(0), 1);
  }
}

TEST(PT95Recalculation, FormulasWithoutTheirEndPointAreSkipped) {
  CTdocPT95TitrData r = Record(2);
  UseFormula(r, 2, "1+1");
  r.SetCalcParaEPPosition(2, 2);
  r.SetCalcResult(2, "old");
  r.SetCalcSuccess(2, 1);
  r.ConcCalculation(0);
  EXPECT_EQ(r.GetCalcResult(2), "");
  EXPECT_EQ(r.GetCalcSuccess(2), 0);

  // In Stat mode every formula runs, without end points as well.
  r.SetTitrParaTitrMode(6);
  r.ConcCalculation(0);
  EXPECT_EQ(r.GetCalcResult(2), "2.0000");
  r.InitEPData();
  r.ConcCalculation(0);
  EXPECT_EQ(r.GetCalcResult(2), "2.0000");

  // A disabled end point, a formula not in use, a formula that fails its
  // check: no result.
  CTdocPT95TitrData s = Record(2);
  UseFormula(s, 0, "1");
  UseFormula(s, 1, "2");
  s.SetCalcParaEPPosition(1, 1);
  s.SetEPDataEPEnable(1, 0);
  UseFormula(s, 3, "3");
  s.SetCalcParaEpPositionSet(3, 0);
  UseFormula(s, 4, "EP1+");
  s.SetCalcParaEPPosition(4, 0);
  s.ConcCalculation(0);
  EXPECT_EQ(s.GetCalcResult(0), "1.0000");
  for (short i : {1, 2, 3, 4}) {
    EXPECT_EQ(s.GetCalcResult(i), "") << i;
    EXPECT_EQ(s.GetCalcSuccess(i), 0) << i;
  }
}

// The use flags of a run: those of the formulas that passed their check and
// end-point tests, evaluated or not.
TEST(PT95Recalculation, UseFlagsMarkTheVariablesOfTheFormulasThatRan) {
  CTdocPT95TitrData r = Record(1);
  r.SetCalcParaEpPositionSet(0, 0);
  r.SetVarlistCalcVarUseFlag(75, 1);
  UseFormula(r, 0, "(EP1-BL1)/BL2");  // BL2 is 0.0: division by zero
  r.ConcCalculation(0);
  EXPECT_EQ(r.GetCalcSuccess(0), 0);
  EXPECT_EQ(UsedNames(r), (std::vector<std::string>{"EP1", "BL1", "BL2"}));
  EXPECT_EQ(r.GetVarlistUseVariableCount(), 3);

  UseFormula(r, 0, "(EP1-BL1)/");
  r.ConcCalculation(0);
  EXPECT_EQ(r.GetVarlistUseVariableCount(), 0);

  UseFormula(r, 0, "EP1*TF1");
  UseFormula(r, 1, "S+K1");  // its end point 1 does not exist
  r.SetCalcParaEPPosition(1, 1);
  r.ConcCalculation(0);
  EXPECT_EQ(UsedNames(r), (std::vector<std::string>{"EP1", "TF1"}));

  // SetUseConstFlag marks the same, and changes no value and no result.
  r.SetCalcResult(0, "kept");
  r.SetConstTF(0, "2.5");
  r.SetVarlistCalcVarUseFlag(75, 1);
  const CString tf1 = r.GetVarlistCalcVarValue(44);
  r.SetUseConstFlag();
  EXPECT_EQ(UsedNames(r), (std::vector<std::string>{"EP1", "TF1"}));
  EXPECT_EQ(r.GetCalcResult(0), "kept");
  EXPECT_EQ(r.GetVarlistCalcVarValue(44), tf1);
}

// --- Variables written from the record ----------------------------------------------

TEST(PT95Recalculation, VariablesOfTheSlotTable) {
  CTdocPT95TitrData r = Record(2);
  const std::vector<std::string> names = VariableNames();
  ASSERT_EQ(names.size(), 76u);
  for (short k = 0; k < 5; ++k) {
    const std::string n = std::to_string(k + 1);
    r.SetConstFCO(k, ("fco" + n).c_str());
    r.SetConstParaConcCoeff(k, ("c" + n).c_str());
    r.SetConstParaUnitCoeff(k, ("k" + n).c_str());
    r.SetConstPD(k, (" pd" + n + " ").c_str());
    r.SetConstVTi(k, ("vt" + n).c_str());
  }
  for (short k = 0; k < 10; ++k) {
    const std::string n = std::to_string(k + 1);
    r.SetConstBL(k, ("bl" + n).c_str());
    r.SetConstTF(k, ("tf" + n).c_str());
  }
  r.SetConstFI("fi");
  r.SetConstParaConstant("r");
  r.SetConstParaLocalFactor("fa");
  r.SetSampleSize("s");
  r.SetFinalVolume("fv");
  r.SetConstDV("dv");
  r.SetMeasTime(COleDateTime(2024, 5, 17, 0, 12, 34));
  r.SetInitLevel("ip");
  r.SetFinalLevel("fp");
  r.SetCalcParaCalcTempComp(1);  // the corrected volumes of "n.0000" texts
  r.SetCalcParaParameterA("0.1");
  r.SetCalcParaCompTemp("20.0");
  r.SetCalcParaLiquTemp("25.0");
  r.SetVarlistCalcVarValue(10, "old result");
  r.SetVarlistCalcVarValue(64, "cave");
  r.SetVarlistCalcVarValue(70, "conc");
  r.SetVarlistCalcVarMode(64, 3);

  r.UpdateCalcVarList();
  std::vector<std::string> values;
  for (short i = 0; i < 76; ++i) values.push_back(r.GetVarlistCalcVarValue(i).GetString());
  const std::vector<std::string> expected = {
      "1.0000", "2.0000", "0.0000", "0.0000", "0.0000",  // EP1-EP5
      "0.9995", "1.9990", "0.0000", "0.0000", "0.0000",  // CEP1-CEP5 (disabled: as stored)
      "", "", "", "", "",                                // CO1-CO5
      "fco1", "fco2", "fco3", "fco4", "fco5", "fi",
      "c1", "c2", "c3", "c4", "c5", "r",
      "k1", "k2", "k3", "k4", "k5", "fa",
      "bl1", "bl2", "bl3", "bl4", "bl5", "bl6", "bl7", "bl8", "bl9", "bl10", "s",
      "tf1", "tf2", "tf3", "tf4", "tf5", "tf6", "tf7", "tf8", "tf9", "tf10",
      "pd1", "pd2", "pd3", "pd4", "pd5",                 // trimmed
      "0.00", "0.00", "0.00", "0.00", "0.00",            // PK1-PK5: no curve
      "cave", "fv", "dv", "754", "ip", "fp", "conc",     // CAVE and CONC kept
      "vt1", "vt2", "vt3", "vt4", "vt5"};
  EXPECT_EQ(values, expected);
  for (short i = 0; i < 76; ++i) EXPECT_EQ(r.GetVarlistCalcVarName(i), names[i].c_str());
  EXPECT_EQ(r.GetVarlistCalcVarMode(64), 3);
}

TEST(PT95Recalculation, MeasuringTimeInSeconds) {
  const struct {
    int hour, minute, second;
    const char* seconds;
  } cases[] = {{0, 12, 34, "754"}, {0, 0, 0, "0"}, {23, 59, 59, "86399"}, {2, 0, 1, "7201"}};
  for (const auto& c : cases) {
    CTdocPT95TitrData r = Record();
    r.SetMeasTime(COleDateTime(2001, 1, 1, c.hour, c.minute, c.second));
    r.UpdateCalcVarList();
    EXPECT_EQ(r.GetVarlistCalcVarValue(67), c.seconds);
  }
}

// --- pK values ----------------------------------------------------------------------------

// pK of end point i: the level at half of the volume interval that ends at
// it (from the blank BL1 for the first one).
TEST(PT95Recalculation, PKIsTheLevelAtHalfTheIntervalOfTheEndPoint) {
  CTdocPT95TitrData r = Record(0);
  for (const char* v : {"10.0", "14.0"}) {
    CTdocPT95EPData ep;
    ep.SetEnable(1);
    ep.SetVolume(v);
    r.AddEPDataEP(ep);
  }
  r.SetConstBL(0, "0");
  SetCurve(r, {{0.0, 2.0}, {4.0, 6.0}, {6.0, 8.0}, {12.0, 9.0}, {13.0, 10.005}});
  EXPECT_EQ(r.GetPKFromEPData(0), "7.00");  // 5.0 between 4.0 and 6.0
  EXPECT_EQ(r.GetPKFromEPData(1), "9.00");  // 12.0: the point reached exactly
  EXPECT_EQ(r.GetPKFromEPData(2), "0.00");  // no third end point
  EXPECT_EQ(r.GetPKFromEPData(-1), "0.00");

  // The blank moves the interval: (2 + 10) / 2 = 6.0, a point's volume.
  r.SetConstBL(0, "2");
  EXPECT_EQ(r.GetPKFromEPData(0), "8.00");
  // No point reaches (10 + 30) / 2 = 20.0: the last level, 10.005 read as
  // its decimal text and rounded half up (the double lies below 10.005).
  r.SetEPDataVolume(1, "30.0");
  EXPECT_EQ(r.GetPKFromEPData(1), "10.01");
}

TEST(PT95Recalculation, PKAtTheEndsOfTheCurve) {
  CTdocPT95TitrData r = Record(1);
  r.SetEPDataVolume(0, "10.0");
  r.SetConstBL(0, "0");
  // No point reaches 5.0: the last point's level.
  SetCurve(r, {{1.0, 3.0}, {2.0, 4.0}, {3.0, 5.5}});
  EXPECT_EQ(r.GetPKFromEPData(0), "5.50");
  // 5.0 below the first point: the line through the first two points
  // extended back: 8 + (9 - 8) / 2 x (5 - 6) = 7.5.
  SetCurve(r, {{6.0, 8.0}, {8.0, 9.0}});
  EXPECT_EQ(r.GetPKFromEPData(0), "7.50");
  // One point, or none: no pK.
  SetCurve(r, {{4.0, 8.0}});
  EXPECT_EQ(r.GetPKFromEPData(0), "0.00");
  // Two points of one volume around the half: the first one's level.
  SetCurve(r, {{5.0, 6.0}, {5.0, 7.0}, {9.0, 8.0}});
  EXPECT_EQ(r.GetPKFromEPData(0), "6.00");
  // A blank that is no number, or a damaged level: no pK.
  SetCurve(r, {{4.0, 6.0}, {6.0, std::numeric_limits<double>::infinity()}});
  EXPECT_EQ(r.GetPKFromEPData(0), "0.00");
  SetCurve(r, {{4.0, 6.0}, {6.0, 8.0}});
  r.SetConstBL(0, "--");
  EXPECT_EQ(r.GetPKFromEPData(0), "0.00");
}

// --- A titration worked through by hand ----------------------------------------------------

// An acid value: 2.0150 g of oil titrated with 0.1 mol/L KOH (factor
// 1.0023, 5.611 mg KOH per mL), blank 0.0500 mL; the end point at 4.1250 mL
// on a synthesised pH curve of 25 points, 0.25 mL apart, level 3.0 + 0.5 x
// volume up to 4.0 mL and a steep rise after it. The instrument's default
// formula (EP1-BL1)*TF1*C1*K1/S:
//   4.1250 - 0.0500 = 4.0750; x 1.0023 = 4.0843725; x 5.611 = 22.9174140975;
//   x 1 = 22.9174140975; / 2.0150 = 11.3734065 exactly,
// with 6 decimals half up 11.373407 (in doubles the same steps give
// 11.373406499999998, which would round to 11.373406).
// pK1 at (0.0500 + 4.1250) / 2 = 2.0875 mL between 2.00 mL (pH 4.000) and
// 2.25 mL (pH 4.125): 4.000 + 0.5 x 0.0875 = 4.04375, so 4.04.
TEST(PT95Recalculation, AcidValueOfASynthesisedTitration) {
  CTdocPT95TitrData r;
  NameVariables(r);
  r.SetTitrParaDetectMain(2);  // Ch1, pH
  std::vector<std::pair<double, double>> curve;
  for (int k = 0; k < 25; ++k) {
    const double volume = 0.25 * k;
    curve.push_back({volume, volume <= 4.0 ? 3.0 + 0.5 * volume : 9.0 + 1.5 * (volume - 4.25)});
  }
  SetCurve(r, curve);
  CTdocPT95EPData ep;
  ep.SetType(1);
  ep.SetEnable(1);
  ep.SetVolume("4.1250");
  ep.SetLevel("7.35");
  r.AddEPDataEP(ep);
  r.SetConstBL(0, "0.0500");
  r.SetConstTF(0, "1.0023");
  r.SetConstParaConcCoeff(0, "5.611");
  r.SetSampleSize("2.0150");
  r.SetSampleUnit("g");
  r.SetMeasTime(COleDateTime(2024, 5, 17, 0, 6, 15));
  r.SetFinalVolume("6.0000");
  r.SetCalcParaDigit(0, 6);
  r.SetCalcParaFraction(0, 0);
  r.SetCalcUnit(0, "mgKOH/g");
  ASSERT_EQ(r.GetCalcParaFormula(0), "(EP1-BL1)*TF1*C1*K1/S");
  ASSERT_EQ(r.GetCalcParaEpPositionSet(0), 1);
  ASSERT_EQ(r.GetConstParaUnitCoeff(0), "1.00000");

  r.ConcCalculation(1);
  EXPECT_EQ(r.GetCalcResult(0), "11.373407");
  EXPECT_EQ(r.GetCalcSuccess(0), 1);
  EXPECT_EQ(r.GetFormattedCalcResult(0), "11.373407");
  EXPECT_EQ(r.GetVarlistCalcVarValue(10), "11.373407");  // CO1
  EXPECT_EQ(r.GetVarlistCalcVarValue(59), "4.04");       // PK1
  EXPECT_EQ(r.GetVarlistCalcVarValue(5), "4.1250");      // CEP1, no compensation
  EXPECT_EQ(r.GetVarlistCalcVarValue(67), "375");        // TM
  EXPECT_EQ(r.GetVarlistCalcVarValue(65), "6.0000");     // FV
  EXPECT_EQ(UsedNames(r), (std::vector<std::string>{"EP1", "C1", "K1", "BL1", "S", "TF1"}));
  for (short i = 1; i < 5; ++i) {
    EXPECT_EQ(r.GetCalcResult(i), "") << i;
    EXPECT_EQ(r.IsCalcResultError(i), 1) << i;
  }
  EXPECT_EQ(r.GetFlagRecalc(), 1);

  // Cut off to 6 decimals, and checked against 11.37 +- 0.01.
  r.SetCalcParaFraction(0, -1);
  r.SetCalcParaCalcCheck(0, 1);
  r.SetCalcParaStdValue(0, "11.37");
  r.SetCalcParaPermit(0, "0.01");
  r.ConcCalculation(1);
  EXPECT_EQ(r.GetCalcResult(0), "11.373406");
  EXPECT_EQ(r.IsPassCalcResultCheck(0), 1);
  EXPECT_EQ(r.GetFormattedCalcCheckHigh(0), "11.3800");

  // With the temperature correction of the end-point volume in the formula:
  // liquid 25.0, compensation 20.0, A 0.1: CEP1 = 4.1250 x 0.9995 =
  // 4.1229375, 4.1229 to 4 decimals; (4.1229 - 0.0500) x 1.0023 x 5.611 /
  // 2.0150 = 11.367545358, 11.3675 to 4 decimals.
  r.SetCalcParaFormula(0, "(CEP1-BL1)*TF1*C1*K1/S");
  r.SetCalcParaCalcTempComp(1);
  r.SetCalcParaParameterA("0.1");
  r.SetCalcParaLiquTemp("25.0");
  r.SetCalcParaCompTemp("20.0");
  r.SetCalcParaDigit(0, 4);
  r.SetCalcParaFraction(0, 0);
  r.ConcCalculation(1);
  EXPECT_EQ(r.GetVarlistCalcVarValue(5), "4.1229");
  EXPECT_EQ(r.GetCalcResult(0), "11.3675");
}

}  // namespace
