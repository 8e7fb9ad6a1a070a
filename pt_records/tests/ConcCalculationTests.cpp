// Recalculation of a PT-83 result: the variable map, the order of the five
// formulas with the results chained through CO1 to CO5, the error flags and
// limits, the pK values, the use flags, and a titration synthesised from a
// curve whose end point and result are known beforehand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "PT83VariableNames.h"
#include "TdocPT83TitrData.h"

namespace {

std::vector<std::string> VariableNames() { return orv::test::PT83VariableNames(); }

// A record whose variables carry their names, as after an import.
CTdocPT83TitrData NamedRecord() {
  CTdocPT83TitrData r;
  const std::vector<std::string> names = VariableNames();
  EXPECT_EQ(names.size(), 100u);
  for (short i = 0; i < 100; ++i) {
    r.SetVarlistCalcVarName(i, names[i].c_str());
    r.SetVarlistCalcVarMode(i, 0);
  }
  return r;
}

short IndexOf(const char* name) {
  const std::vector<std::string> names = VariableNames();
  for (short i = 0; i < 100; ++i)
    if (names[i] == name) return i;
  ADD_FAILURE() << name;
  return 0;
}

double Var(const CTdocPT83TitrData& r, const char* name) {
  return r.GetVarlistCalcVarValue(IndexOf(name));
}

CTdocPT83EPData EP(double volume, short enable = 1) {
  CTdocPT83EPData ep;
  ep.SetType(0);
  ep.SetEnable(enable);
  ep.SetVolume(volume);
  return ep;
}

void SetFormulas(CTdocPT83TitrData& r, const std::vector<const char*>& formulas) {
  for (short i = 0; i < 5; ++i) {
    const bool on = i < static_cast<short>(formulas.size()) && formulas[i] != nullptr;
    r.SetCalcParaFormulaFlag(i, on ? 1 : 0);
    r.SetCalcParaFormula(i, on ? formulas[i] : "");
    r.SetCalcParaEPPosition(i, 0);
  }
}

// --- The variable map --------------------------------------------------------------------

TEST(ConcCalculation, VariableMapTakesTheRecordsValues) {
  CTdocPT83TitrData r = NamedRecord();
  for (short i = 0; i < 100; ++i) r.SetVarlistCalcVarValue(i, 77.0);

  r.SetTitrParaDetectMain(2);  // pH: levels with 2 decimals
  r.AddEPData(EP(1.23456));
  r.SetCalcParaLiquComp(1);
  r.SetCalcParaLiquTemp(25.0);
  r.SetCalcParaCompTemp(20.0);
  r.SetReagentTempCoefA(1.0);
  r.SetReagentTempCoefB(0.0);
  for (short k = 0; k < 5; ++k) r.SetBeforeResult(k, 12.345678912 + k);
  r.SetBeforeFVolume(2.34567);
  r.SetCalcParaConstC1(1.234567);
  r.SetCalcParaConstC5(5.000004);
  r.SetCalcParaConstR(0.000015);
  r.SetCalcParaConstK3(0.123456);
  r.SetCalcParaConstFA(2.5);
  r.SetCommonBlank(0, 0.012345);
  r.SetCommonBlank(9, 9.999999);
  r.SetSampleSize1(1.23456);
  r.SetSampleSize2(0.00056);
  r.SetDecimalSampDigit(4);
  r.SetDecimalSampFraction(0);
  r.SetSampleConstMW(58.443);
  r.SetSampleConstEQN(1.5);
  r.SetReagentFactor(1.0023456);
  r.SetReagentConstN(0.1);
  r.SetReagentConstMW(40.0);
  r.SetReagentConstEQN(2.0);
  r.SetBefoVolume(0, 0.12345);
  r.SetBefoVolume(9, 10.0);
  r.SetFinalVolume(10.55555);
  r.SetDoseVolume(3.0);
  r.SetMeasTime(COleDateTime(2001, 1, 1, 10, 20, 30));
  r.SetInitLevel(7.12345);
  r.SetFinalLevel(11.005);
  // Points at 0, 10 and 20 s; levels along 3 + v over the first step.
  r.SetDataListCnt(3);
  const double points[3][3] = {{0.0, 3.0, 0.0}, {2.0, 5.0, 10.0}, {4.0, 9.0, 20.0}};
  for (short i = 0; i < 3; ++i) {
    r.SetDataListVolume(i, points[i][0]);
    r.SetDataListLevel(i, points[i][1]);
    r.SetDataListTime(i, points[i][2]);
  }
  r.SetCtrlParaSampTime1(1);
  r.SetCtrlParaSampTime2(5);
  r.SetCtrlParaSampTime3(15);
  r.SetCtrlParaSampTime4(25);
  r.SetCtrlParaSampTime5(0);

  r.UpdateCalcVarList();

  const struct {
    const char* name;
    double value;
  } expected[] = {
      {"EP1", 1.2346},  {"EP2", 0.0},      {"EP5", 0.0},
      {"CEP1", 1.2284},  // 1.23456 * (1 - 0.005), to 4 decimals
      {"CEP2", 0.0},
      {"CO1", 77.0},    {"CO5", 77.0},  // results are not the map's
      {"FCO1", 12.34567891},  // only the list's own rounding to 8 decimals
      {"FCO5", 16.34567891},
      {"FI", 2.3457},   {"C1", 1.23457},   {"C2", 1.0},      {"C5", 5.0},
      {"R", 0.00002},   {"K1", 0.1},       {"K3", 0.12346},  {"FA", 2.5},
      {"BL1", 0.01235}, {"BL2", 0.0},      {"BL10", 10.0},
      {"S", 1.2340},    {"S1", 1.2346},    {"S2", 0.0006},
      {"SMW", 58.443},  {"SEQN", 1.5},     {"TF", 1.00235},  {"TN", 0.1},
      {"TMW", 40.0},    {"TEQN", 2.0},
      {"PD1", 0.1235},  {"PD2", 0.0},      {"PD10", 10.0},
      {"PK1", 3.62},  // level at 0.61728 mL: 3.61728
      {"PK2", 0.0},
      {"CAVE", 77.0},   {"FV", 10.5556},   {"DV", 3.0},      {"TM", 37230.0},
      {"IP", 7.12},     {"FP", 11.01},     {"CONC", 77.0},
      {"VT1", 0.2},     {"VT2", 1.0},      {"VT3", 3.0},     {"VT4", 0.0},   {"VT5", 0.0},
      {"BL11", 77.0},   {"N1", 77.0},      {"DEQN", 77.0},
  };
  for (const auto& e : expected) EXPECT_NEAR(Var(r, e.name), e.value, 1e-12) << e.name;

  // Names, modes and flags stay as the import left them.
  EXPECT_EQ(r.GetVarlistCalcVarName(0), "EP1");
  EXPECT_EQ(r.GetVarlistCalcVarMode(43), 0);
}

TEST(ConcCalculation, MeasuringTimeAndSampleSizes) {
  CTdocPT83TitrData r = NamedRecord();
  r.SetMeasTime(COleDateTime(2001, 1, 1, 10, 20, 30));
  r.SetSampleSize1(1.23456);
  r.SetSampleSize2(0.00056);
  r.SetDecimalSampDigit(4);
  r.SetDecimalSampFraction(0);
  r.ConcCalculation(0);
  EXPECT_EQ(Var(r, "TM"), 37230.0);
  EXPECT_DOUBLE_EQ(Var(r, "S"), 1.2340);
  EXPECT_DOUBLE_EQ(Var(r, "S1"), 1.2346);
  EXPECT_DOUBLE_EQ(Var(r, "S2"), 0.0006);

  // The sample's own rounding mode: cut.
  r.SetDecimalSampFraction(-1);
  r.UpdateCalcVarList();
  EXPECT_DOUBLE_EQ(Var(r, "S1"), 1.2345);
  EXPECT_DOUBLE_EQ(Var(r, "S2"), 0.0005);
}

// --- The formulas ---------------------------------------------------------------------------

TEST(ConcCalculation, AllFormulasOff) {
  CTdocPT83TitrData r = NamedRecord();
  r.AddEPData(EP(2.5));
  SetFormulas(r, {});
  for (short i = 0; i < 5; ++i) {
    r.SetCalcResult(i, 10.0 + i);
    r.SetCalcError(i, 0);
    r.SetVarlistCalcVarUseFlag(i, 1);
  }
  r.SetVarlistCalcVarValue(0, 99.0);
  r.SetCalcResultCnt(4);

  r.ConcCalculation(1);
  EXPECT_EQ(r.GetCalcResultCnt(), 0);
  for (short i = 0; i < 5; ++i) {
    EXPECT_EQ(r.GetCalcError(i), 1) << i;
    EXPECT_EQ(r.GetCalcResult(i), 10.0 + i) << i;
  }
  EXPECT_EQ(r.GetVarlistUseVariableCount(), 0);
  EXPECT_EQ(Var(r, "EP1"), 2.5);  // the map is refreshed all the same
}

TEST(ConcCalculation, OnlyTheThirdFormulaOn) {
  CTdocPT83TitrData r = NamedRecord();
  r.AddEPData(EP(2.5));
  r.SetReagentFactor(2.0);
  SetFormulas(r, {nullptr, nullptr, "EP1 * TF"});
  r.ConcCalculation(1);
  EXPECT_EQ(r.GetCalcResultCnt(), 3);
  EXPECT_EQ(r.GetCalcResult(2), 5.0);
  const short errors[] = {1, 1, 0, 1, 1};
  for (short i = 0; i < 5; ++i) EXPECT_EQ(r.GetCalcError(i), errors[i]) << i;
  EXPECT_EQ(Var(r, "CO3"), 5.0);
  EXPECT_EQ(r.GetVarlistCalcVarUseFlag(IndexOf("EP1")), 1);
  EXPECT_EQ(r.GetVarlistCalcVarUseFlag(IndexOf("TF")), 1);
  EXPECT_EQ(r.GetVarlistUseVariableCount(), 2);
}

TEST(ConcCalculation, ResultsChainThroughTheirVariables) {
  for (int roundUp : {1, 0}) {
    CTdocPT83TitrData r = NamedRecord();
    r.AddEPData(EP(1.0));
    r.SetVarlistRoundUpFlag(roundUp);
    SetFormulas(r, {"1 / 3", "CO1 * 3", "CO2 + CO1", nullptr, "CO4"});
    r.SetVarlistCalcVarValue(IndexOf("CO4"), 4.0);
    r.ConcCalculation(1);
    // The result itself is unrounded; its variable has the list's rounding.
    EXPECT_EQ(r.GetCalcResult(0), 1.0 / 3.0);
    if (roundUp) {
      EXPECT_DOUBLE_EQ(Var(r, "CO1"), 0.33333333);
      EXPECT_DOUBLE_EQ(r.GetCalcResult(1), 0.99999999);
      EXPECT_DOUBLE_EQ(r.GetCalcResult(2), 1.33333332);
    } else {
      EXPECT_EQ(Var(r, "CO1"), 1.0 / 3.0);
      EXPECT_DOUBLE_EQ(r.GetCalcResult(1), 1.0);
    }
    // A later formula sees an earlier variable that this call did not set.
    EXPECT_EQ(r.GetCalcResult(4), 4.0);
    EXPECT_EQ(r.GetCalcResultCnt(), 5);
    EXPECT_EQ(r.GetCalcError(3), 1);
  }
}

TEST(ConcCalculation, ResultLimits) {
  const struct {
    const char* formula;
    double result;
    short error;
    double variable;  // CO1 afterwards; 55 is the value before
  } cases[] = {
      {"1000000000000", 999999999.0, 1, 55.0},
      {"0 - 1000000000000", -999999999.0, 1, 55.0},
      {"-999999999", -999999999.0, 0, -999999999.0},
      {"999999999", 999999999.0, 0, 999999999.0},
      {"999999999.5", 999999999.0, 1, 55.0},
      {"1 / 0.000000001 * 1000000000000000", 999999999.0, 1, 55.0},
  };
  for (const auto& c : cases) {
    CTdocPT83TitrData r = NamedRecord();
    r.AddEPData(EP(1.0));
    r.SetVarlistCalcVarValue(IndexOf("CO1"), 55.0);
    SetFormulas(r, {c.formula});
    r.ConcCalculation(1);
    EXPECT_EQ(r.GetCalcResult(0), c.result) << c.formula;
    EXPECT_EQ(r.GetCalcError(0), c.error) << c.formula;
    EXPECT_EQ(Var(r, "CO1"), c.variable) << c.formula;
  }
}

TEST(ConcCalculation, AFailingFormulaKeepsItsVariable) {
  CTdocPT83TitrData r = NamedRecord();
  r.AddEPData(EP(1.5));
  r.SetCalcResult(0, 8.0);
  r.SetVarlistCalcVarValue(IndexOf("CO1"), 8.0);
  SetFormulas(r, {"EP1 * NOPE", "CO1 + 1"});
  r.ConcCalculation(1);
  EXPECT_EQ(r.GetCalcResult(0), 0.0);
  EXPECT_EQ(r.GetCalcError(0), 1);
  EXPECT_EQ(Var(r, "CO1"), 8.0);
  EXPECT_EQ(r.GetCalcResult(1), 9.0);  // the next formula sees the old value
  EXPECT_EQ(r.GetCalcError(1), 0);
  // The reference read before the failure stays marked.
  EXPECT_EQ(r.GetVarlistCalcVarUseFlag(IndexOf("EP1")), 1);
}

TEST(ConcCalculation, FormulaWithoutItsEndPoint) {
  const struct {
    short mode;
    short position;
    bool evaluated;
  } cases[] = {
      {1, 0, true},  {1, 1, false},  // only one end point
      {1, -1, false}, {1, 7, false}, {1, 32767, false},
      {6, 7, true},  // a stat titration needs none
  };
  for (const auto& c : cases) {
    CTdocPT83TitrData r = NamedRecord();
    r.SetModeParaTitrMode(c.mode);
    r.AddEPData(EP(1.5));
    r.SetCalcResult(1, 42.0);
    SetFormulas(r, {nullptr, "2 + 3"});
    r.SetCalcParaEPPosition(1, c.position);
    r.ConcCalculation(1);
    EXPECT_EQ(r.GetCalcResultCnt(), 2) << c.position;
    EXPECT_EQ(r.GetCalcResult(1), c.evaluated ? 5.0 : 42.0) << c.position;
    EXPECT_EQ(r.GetCalcError(1), c.evaluated ? 0 : 1) << c.position;
  }

  // An end point that is not enabled counts as missing.
  CTdocPT83TitrData r = NamedRecord();
  r.AddEPData(EP(1.5, 0));
  SetFormulas(r, {"2 + 3"});
  r.ConcCalculation(1);
  EXPECT_EQ(r.GetCalcError(0), 1);
  EXPECT_EQ(r.GetCalcResult(0), 0.0);
}

TEST(ConcCalculation, TheFlagMarksTheRecordRecalculated) {
  CTdocPT83TitrData r = NamedRecord();
  const COleDateTime stored(2020, 2, 3, 4, 5, 6);
  r.SetRecalcDate(stored);
  r.ConcCalculation(0);
  EXPECT_EQ(r.GetFlagRecalc(), 0);
  EXPECT_TRUE(r.GetRecalcDate() == stored);

  const COleDateTime before = COleDateTime::GetCurrentTime();
  r.ConcCalculation(1);
  const COleDateTime after = COleDateTime::GetCurrentTime();
  EXPECT_EQ(r.GetFlagRecalc(), 1);
  EXPECT_GE(r.GetRecalcDate().m_dt, before.m_dt);
  EXPECT_LE(r.GetRecalcDate().m_dt, after.m_dt);
}

TEST(ConcCalculation, PKFromEndPoints) {
  CTdocPT83TitrData r;
  // Level 10 × volume from 0 to 6 mL.
  r.SetDataListCnt(7);
  for (short i = 0; i < 7; ++i) {
    r.SetDataListVolume(i, i);
    r.SetDataListLevel(i, 10.0 * i);
  }
  r.AddEPData(EP(2.0));
  r.AddEPData(EP(5.0));
  EXPECT_EQ(r.GetPKFromEPData(0), 10.0);  // at 1.0 mL
  EXPECT_EQ(r.GetPKFromEPData(1), 35.0);  // at 3.5 mL
  EXPECT_EQ(r.GetPKFromEPData(2), 0.0);
  EXPECT_EQ(r.GetPKFromEPData(-1), 0.0);

  r.SetDataListCnt(1);
  EXPECT_EQ(r.GetPKFromEPData(0), 0.0);
  EXPECT_EQ(r.GetPKFromEPData(1), 0.0);
}

TEST(ConcCalculation, UseFlagsWithoutResults) {
  CTdocPT83TitrData r = NamedRecord();
  r.AddEPData(EP(1.0));
  SetFormulas(r, {"EP1 * TF", "C1 + K1", "S"});
  r.SetCalcParaFormulaFlag(2, 0);     // switched off
  r.SetCalcParaFormulaFlag(3, 1);     // on, but its end point is missing
  r.SetCalcParaFormula(3, "FA");
  r.SetCalcParaEPPosition(3, 1);
  r.SetVarlistCalcVarUseFlag(IndexOf("R"), 1);
  for (short i = 0; i < 5; ++i) r.SetCalcResult(i, 3.0 + i);
  r.SetCalcError(0, 1);
  r.SetCalcResultCnt(2);
  const COleDateTime stored(2020, 2, 3, 4, 5, 6);
  r.SetRecalcDate(stored);
  const CTdocPT83VariableList before = r.GetVarlist();

  r.SetUseConstFlag();
  for (const char* used : {"EP1", "TF", "C1", "K1"})
    EXPECT_EQ(r.GetVarlistCalcVarUseFlag(IndexOf(used)), 1) << used;
  EXPECT_EQ(r.GetVarlistUseVariableCount(), 4);
  for (short i = 0; i < 5; ++i) {
    EXPECT_EQ(r.GetCalcResult(i), 3.0 + i);
    EXPECT_EQ(r.GetVarlistCalcVarValue(i), before.GetCalcVarValue(i));
  }
  EXPECT_EQ(r.GetCalcError(0), 1);
  EXPECT_EQ(r.GetCalcResultCnt(), 2);
  EXPECT_EQ(r.GetFlagRecalc(), 0);
  EXPECT_TRUE(r.GetRecalcDate() == stored);
}

// --- A synthesised titration ---------------------------------------------------------------

// 0.1 mol/L NaOH into a hydrochloric acid sample, followed in mV: the
// potential falls along a tanh step whose inflection, the equivalence point,
// lies at 4.86 mL. Dosing 0.02 mL every 1.5 s up to 8 mL.
constexpr double kEquivalence = 4.86;
constexpr double kStep = 0.02;
constexpr double kSecondsPerStep = 1.5;
constexpr int kPoints = 401;

double Potential(double volume) { return 150.0 - 250.0 * std::tanh((volume - kEquivalence) / 0.8); }

// Four decimals half up, as the instrument rounds volumes.
double Round4(double value) { return std::floor(value * 1e4 + 0.5) / 1e4; }

TEST(ConcCalculation, SynthesisedTitrationWithTheInstrumentsDefaultFormula) {
  CTdocPT83TitrData r = NamedRecord();
  r.SetTitrParaDetectMain(1);  // Ch1, mV
  r.SetDataListCnt(kPoints);
  for (short k = 0; k < kPoints; ++k) {
    r.SetDataListVolume(k, k * kStep);
    r.SetDataListLevel(k, Potential(k * kStep));
    r.SetDataListTime(k, k * kSecondsPerStep);
  }
  r.SetInitLevel(Potential(0.0));
  r.SetFinalLevel(Potential((kPoints - 1) * kStep));
  r.SetFinalVolume((kPoints - 1) * kStep);

  // The end point where the curve is steepest, as a detection would find it.
  int steepest = 1;
  for (int k = 1; k + 1 < kPoints; ++k) {
    const double slope = std::fabs(r.GetDataListLevel(k + 1) - r.GetDataListLevel(k - 1));
    if (slope > std::fabs(r.GetDataListLevel(steepest + 1) - r.GetDataListLevel(steepest - 1)))
      steepest = k;
  }
  const double endPoint = r.GetDataListVolume(steepest);
  ASSERT_NEAR(endPoint, kEquivalence, 1e-9);
  CTdocPT83EPData ep;
  ep.SetType(0);
  ep.SetEnable(1);
  ep.SetVolume(endPoint);
  ep.SetLevel(r.GetDataListLevel(steepest));
  r.AddEPData(ep);

  // The method as the instrument sets it up, with the laboratory's values:
  // result 1 by the default formula, result 2 the same on the volume
  // corrected to 20 °C.
  const char* defaultFormula = "(EP1-BL1)*TF*K1*C1/S";
  r.SetCalcParaFormulaFlag(0, 1);
  r.SetCalcParaFormula(0, defaultFormula);
  r.SetCalcParaEPPosition(0, 0);
  r.SetCalcParaFormulaFlag(1, 1);
  r.SetCalcParaFormula(1, "(CEP1-BL1)*TF*K1*C1/S");
  r.SetCalcParaEPPosition(1, 0);
  r.SetCalcParaDigit(0, 2);
  r.SetCalcParaFraction(0, 0);
  r.SetCalcParaConstC1(36.46);  // mg of HCl per mmol
  r.SetCalcParaConstK1(0.1);    // mol/L of the titrant
  r.SetCommonBlank(0, 0.035);
  r.SetReagentFactor(1.002);
  r.SetSampleSize1(0.25);
  r.SetSampleSize2(0.0);
  r.SetDecimalSampDigit(4);
  r.SetDecimalSampFraction(0);
  r.SetCalcParaLiquComp(1);
  r.SetCalcParaLiquTemp(23.0);
  r.SetCalcParaCompTemp(20.0);
  r.SetReagentTempCoefA(0.21);
  r.SetReagentTempCoefB(0.0);
  r.SetCtrlParaSampTime1(60);
  r.SetMeasTime(COleDateTime(2001, 1, 1, 0, 10, 0));

  r.ConcCalculation(1);

  const double expected1 = (kEquivalence - 0.035) * 1.002 * 0.1 * 36.46 / 0.25;
  const double corrected = Round4(kEquivalence * (1.0 + 0.21 * (20.0 - 23.0) * 0.001));
  const double expected2 = (corrected - 0.035) * 1.002 * 0.1 * 36.46 / 0.25;
  EXPECT_EQ(r.GetCalcResultCnt(), 2);
  EXPECT_EQ(r.GetCalcError(0), 0);
  EXPECT_EQ(r.GetCalcError(1), 0);
  EXPECT_NEAR(r.GetCalcResult(0), expected1, 1e-9);
  EXPECT_NEAR(r.GetCalcResult(1), expected2, 1e-9);
  EXPECT_EQ(r.GetFormattedCalcResult(0), "70.51");  // 70.5085...
  EXPECT_NEAR(Var(r, "CO1"), expected1, 5e-9);
  EXPECT_DOUBLE_EQ(Var(r, "CEP1"), corrected);

  // The curve's own values in the map: the start and end potentials, the
  // level halfway to the end point, and the volume after 60 s of dosing.
  EXPECT_DOUBLE_EQ(Var(r, "IP"), std::floor(Potential(0.0) * 10 + 0.5) / 10);
  EXPECT_DOUBLE_EQ(Var(r, "FP"), -std::floor(-Potential(8.0) * 10 + 0.5) / 10);
  EXPECT_NEAR(Var(r, "PK1"), Potential(kEquivalence / 2), 0.005 + 1e-9);
  EXPECT_NEAR(Var(r, "VT1"), 60.0 / kSecondsPerStep * kStep, 1e-9);
  EXPECT_EQ(Var(r, "TM"), 600.0);

  // Exactly the variables of the two formulas are marked used.
  for (const char* used : {"EP1", "CEP1", "BL1", "TF", "K1", "C1", "S"})
    EXPECT_EQ(r.GetVarlistCalcVarUseFlag(IndexOf(used)), 1) << used;
  EXPECT_EQ(r.GetVarlistUseVariableCount(), 7);
  EXPECT_EQ(r.GetFlagRecalc(), 1);

  // Another blank changes the results the next time round, and only them.
  r.SetCommonBlank(0, 0.0);
  r.ConcCalculation(1);
  EXPECT_NEAR(r.GetCalcResult(0), kEquivalence * 1.002 * 0.1 * 36.46 / 0.25, 1e-9);
}

}  // namespace
