// The recalculation of the HV-83 and HC-83 results: the titrated and
// measured moisture with drift and blank, the variables with their rounding,
// the formula's result with its limits, and the use flags, against the
// worked examples of each model.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"

namespace {

// The variable names the importers give the indexes.
const std::vector<const char*> kHV83Names = {
    "DATA", "H2O",  "WT1",  "WT2",  "BL",   "WT0", "B",  "A",  "V1",   "DENS", "V2",  "TEMP",
    "K",    "C1",   "TM",   "DRIFT", "CAVE", "FAVE", "BAVE", "TF", "DF", "SIZE", "DVOL", "CONC"};
const std::vector<const char*> kHC83Names = {
    "FA", "H2O", "WT1", "WT2", "BL", "WT0", "B",  "A",    "V1",   "DENS", "V2",
    "TEMP", "D", "K",   "C1",  "TM", "DRIFT", "CAVE", "FAVE", "BAVE", "SIZE", "CONC"};

template <typename Record>
void NameVariables(Record& r, const std::vector<const char*>& names) {
  for (size_t i = 0; i < names.size(); ++i) r.SetVarlistCalcVarName(static_cast<short>(i), names[i]);
}

template <typename Record>
double Variable(const Record& r, const char* name) {
  for (short i = 0; i < 25; ++i)
    if (r.GetVarlistCalcVarName(i) == name) return r.GetVarlistCalcVarValue(i);
  ADD_FAILURE() << "no variable " << name;
  return 0.0;
}

template <typename Record>
int Used(const Record& r, const char* name) {
  for (short i = 0; i < 25; ++i)
    if (r.GetVarlistCalcVarName(i) == name) return r.GetVarlistCalcVarUseFlag(i);
  return -1;
}

// Measuring times as the import gives them: seconds after 2001-01-01.
COleDateTime Duration(int minutes, int seconds) {
  return COleDateTime(2001, 1, 1, 0, minutes, seconds);
}

CTdocHV83TitrData HV83Record() {
  CTdocHV83TitrData r;
  NameVariables(r, kHV83Names);
  return r;
}

CTdocHC83TitrData HC83Record() {
  CTdocHC83TitrData r;
  NameVariables(r, kHC83Names);
  return r;
}

TEST(HV83Recalc, TitratedMoistureWithDriftAndBlank) {
  CTdocHV83TitrData r = HV83Record();
  r.SetTitrParaTitrBuretNo(1);
  r.SetDRU1Volume(2.5);
  r.SetTitrFactor(5.0);
  r.SetMeasTime(Duration(1, 0));
  r.SetDrift(10.0);
  r.SetSampleBlank(0.1);
  r.SetCalcParaFormula("H2O");
  r.ConcCalculation(1);
  EXPECT_EQ(r.GetTotalMois(), 12.5);
  EXPECT_DOUBLE_EQ(r.GetMoisture(), 12.39);  // 12.5 - 600 * 10 / 60000 - 0.1
  EXPECT_DOUBLE_EQ(r.GetCalcResult(), 12.39);
  EXPECT_EQ(r.GetFlagCalcErr(), 0);
  EXPECT_EQ(r.GetFlagRecalc(), 1);
  EXPECT_EQ(Variable(r, "TM"), 60.0);

  // A blank determination keeps the blank.
  r.SetCalcParaMeasContents(1);
  r.ConcCalculation(1);
  EXPECT_DOUBLE_EQ(r.GetMoisture(), 12.49);

  // The drift per second is multiplied by the double 1.6666666666666667e-05:
  // one second at 2.5 takes 4.166666666666667e-05, where a division by 60000
  // would take 4.1666666666666665e-05.
  CTdocHV83TitrData d;
  d.SetMeasTime(Duration(0, 1));
  d.SetDrift(2.5);
  d.SetTotalMois(0.0);
  d.SetCalcParaMeasContents(1);
  d.CalcMoistureFormTotalMois();
  EXPECT_EQ(d.GetMoisture(), -4.166666666666667e-05);
}

TEST(HV83Recalc, BurettesAndTitrationModes) {
  const struct {
    const char* name;
    short titrMode, doseMode, titrBuret, doseBuret;
    double titrationVolume, doseVolume, totalMois;
  } cases[] = {
      // Back titration: dose less titration, 4.0 * 5.0 - 1.0 * 2.0.
      {"back", 1, 1, 1, 2, 1.0, 4.0, 18.0},
      {"dose plus titration", 0, 1, 1, 2, 1.0, 4.0, 22.0},
      {"dosing off", 0, 0, 1, 2, 1.0, 0.0, 2.0},
      // Dosing on the titration burette: no dose volume.
      {"one burette", 0, 1, 2, 2, 4.0, 0.0, 8.0},
      {"back on one burette", 1, 1, 2, 2, 4.0, 0.0, -8.0},
      {"titration burette 3", 0, 1, 3, 2, 0.0, 4.0, 20.0},
      {"dose burette 0", 0, 2, 1, 0, 1.0, 0.0, 2.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CTdocHV83TitrData r = HV83Record();
    r.SetDRU1Volume(1.0);
    r.SetDRU2Volume(4.0);
    r.SetTitrFactor(2.0);
    r.SetDoseFactor(5.0);
    r.SetTitrParaTitrMode(c.titrMode);
    r.SetTitrParaDoseMode(c.doseMode);
    r.SetTitrParaTitrBuretNo(c.titrBuret);
    r.SetTitrParaDoseBuretNo(c.doseBuret);
    EXPECT_EQ(r.GetCalcTitrationVolume(), c.titrationVolume);
    EXPECT_EQ(r.GetCalcDoseVolume(), c.doseVolume);
    r.CalcTotalMoisture();
    EXPECT_EQ(r.GetTotalMois(), c.totalMois);
    r.SetTotalMois(0.0);
    r.SetCalcParaFormula("DATA+DVOL");
    r.ConcCalculation(0);
    EXPECT_EQ(r.GetTotalMois(), c.totalMois);
    EXPECT_EQ(r.GetCalcResult(), c.titrationVolume + c.doseVolume);
  }
}

// Each variable rounded as its row says, then to the list's 8 decimals;
// those the record does not compute keep what the import gave them.
TEST(HV83Recalc, VariablesAndTheirRounding) {
  CTdocHV83TitrData r = HV83Record();
  r.SetDecimalSampDigit(2);
  r.SetDecimalSampFraction(-1);
  r.SetDecimalVolumeDigit(3);
  r.SetDecimalVolumeFraction(1);
  r.SetTitrParaTitrBuretNo(2);
  r.SetTitrParaDoseMode(1);
  r.SetTitrParaDoseBuretNo(1);
  r.SetDRU1Volume(0.12341);
  r.SetDRU2Volume(3.21012);
  r.SetSampleWt1(10.559);
  r.SetSampleWt2(0.123);
  r.SetSampleWt0(4.999);
  r.SetSampleBlank(0.123455);
  r.SetSampleB(1.000005);
  r.SetSampleA(-2.000005);
  r.SetSampleV1(1.5);
  r.SetSampleDens(0.7891234);
  r.SetSampleV2(2.25);
  r.SetSampleTemp(25.125);
  r.SetSampleC1(98.76545);
  r.SetCalcParaCoefK(0.123456789);
  r.SetMeasTime(Duration(2, 5));
  r.SetDrift(1.005);
  r.SetTitrFactor(5.00005);
  r.SetDoseFactor(0.99994);
  for (short i : {16, 17, 18, 23, 24}) r.SetVarlistCalcVarValue(i, 7.5 + i);
  r.SetCalcParaFormula("TEMP");
  r.ConcCalculation(1);

  const struct {
    const char* name;
    double value;
  } expected[] = {
      {"DATA", 3.211}, {"WT1", 10.55},   {"WT2", 0.12},     {"BL", 0.12346},  {"WT0", 4.99},
      {"B", 1.00001},  {"A", -2.00001},  {"V1", 1.5},       {"DENS", 0.78912}, {"V2", 2.25},
      {"TEMP", 25.13}, {"K", 0.12345679}, {"C1", 98.7655}, {"TM", 125.0},    {"DRIFT", 1.01},
      {"TF", 5.0001},  {"DF", 0.9999},   {"SIZE", 10.43},   {"DVOL", 0.124},
  };
  for (const auto& e : expected) EXPECT_DOUBLE_EQ(Variable(r, e.name), e.value) << e.name;
  for (short i : {16, 17, 18, 23, 24}) EXPECT_EQ(r.GetVarlistCalcVarValue(i), 7.5 + i);
  EXPECT_DOUBLE_EQ(r.GetCalcResult(), 25.13);

  // Without the list's rounding K is stored as it stands.
  r.SetVarlistRoundUpFlag(0);
  r.UpdateCalcVarList();
  EXPECT_EQ(Variable(r, "K"), 0.123456789);
  // H2O holds the moisture with 4 decimals.
  r.SetMoisture(12.345649);
  r.UpdateCalcVarList();
  EXPECT_DOUBLE_EQ(Variable(r, "H2O"), 12.3456);
}

// Results beyond the limits are clamped with the error flag; a value that is
// not a number counts as below the lower limit; a formula the evaluator
// refuses gives 0.0 with the flag.
template <typename Record>
void ExpectResultLimits(Record r) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* formula;
    double temp;
    double result;
    short error;
    const char* text;
  } cases[] = {
      {"1000000*1000000", 25.0, 999999999.0, 1, "-----"},
      {"-1000000*1000000", 25.0, -999999999.0, 1, "-----"},
      {"999999999", 25.0, 999999999.0, 0, "999999999.0000"},
      {"TEMP", nan, -999999999.0, 1, "-----"},
      {"TEMP*2", 25.0, 50.0, 0, "50.0000"},
      {"(H2O", 25.0, 0.0, 1, "-----"},
      {"NOVAR*2", 25.0, 0.0, 1, "-----"},
      {"TEMP/0", 25.0, 0.0, 1, "-----"},
      {"", 25.0, -1.0, 0, "-1.0000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.formula);
    r.SetSampleTemp(c.temp);
    r.SetCalcParaFormula(c.formula);
    r.SetFlagCalcErr(c.error ? 0 : 1);
    r.ConcCalculation(0);
    EXPECT_EQ(r.GetCalcResult(), c.result);
    EXPECT_EQ(r.GetFlagCalcErr(), c.error);
    EXPECT_EQ(r.GetFormattedCalcResult(), c.text);
  }
  // The variables named before the failing one are marked used.
  auto list = r.GetVarlist();
  list.ClearUseFlag();
  r.SetVarlist(list);
  r.SetCalcParaFormula("TEMP*NOVAR");
  r.ConcCalculation(0);
  EXPECT_EQ(r.GetFlagCalcErr(), 1);
  EXPECT_EQ(Used(r, "TEMP"), 1);
  // A formula longer than 255 characters is refused, not cut.
  std::string longFormula = "TEMP";
  for (int k = 0; k < 125; ++k) longFormula += "+0";
  longFormula += "0";  // 255 characters
  ASSERT_EQ(longFormula.size(), 255u);
  r.SetCalcParaFormula((longFormula + "0").c_str());
  r.ConcCalculation(0);
  EXPECT_EQ(r.GetCalcResult(), 0.0);
  EXPECT_EQ(r.GetFlagCalcErr(), 1);
  r.SetCalcParaFormula(longFormula.c_str());
  r.ConcCalculation(0);
  EXPECT_EQ(r.GetCalcResult(), 25.0);
  EXPECT_EQ(r.GetFlagCalcErr(), 0);
  EXPECT_EQ(r.GetFlagRecalc(), 0);
}

TEST(HV83Recalc, ResultLimitsAndFailures) { ExpectResultLimits(HV83Record()); }
TEST(HC83Recalc, ResultLimitsAndFailures) { ExpectResultLimits(HC83Record()); }

// The variables of the formula are marked used; the recalculation's own
// values, the result and the flags stay.
template <typename Record>
void ExpectUseFlagsOnly(Record r, const char* formula, std::vector<const char*> used) {
  r.SetCalcParaFormula(formula);
  r.SetTotalMois(500.0);
  r.SetMoisture(3.0);
  r.SetCalcResult(42.0);
  r.SetFlagCalcErr(1);
  r.SetSampleTemp(30.0);
  const COleDateTime recalcDate = r.GetRecalcDate();
  r.SetUseConstFlag();
  EXPECT_EQ(r.GetTotalMois(), 500.0);
  EXPECT_EQ(r.GetMoisture(), 3.0);
  EXPECT_EQ(r.GetCalcResult(), 42.0);
  EXPECT_EQ(r.GetFlagCalcErr(), 1);
  EXPECT_EQ(r.GetFlagRecalc(), 0);
  EXPECT_EQ(r.GetRecalcDate(), recalcDate);
  EXPECT_EQ(Variable(r, "TEMP"), 30.0);
  EXPECT_EQ(Variable(r, "H2O"), 3.0);
  for (const char* name : used) EXPECT_EQ(Used(r, name), 1) << name;
  EXPECT_EQ(r.GetVarlistUseVariableCount(), static_cast<int>(used.size()));
}

TEST(HV83Recalc, SetUseConstFlagMarksTheFormulasVariables) {
  ExpectUseFlagsOnly(HV83Record(), "K*(H2O/SIZE)", {"K", "H2O", "SIZE"});
}

TEST(HC83Recalc, SetUseConstFlagMarksTheFormulasVariables) {
  ExpectUseFlagsOnly(HC83Record(), "FA*K*(H2O/(V1*DENS))*D", {"FA", "K", "H2O", "V1", "DENS", "D"});
}

TEST(HC83Recalc, MeasuredMoistureWithDriftAndBlank) {
  CTdocHC83TitrData r = HC83Record();
  r.SetTotalMois(500.0);
  r.SetMeasTime(Duration(2, 0));
  r.SetDrift(0.5);
  r.SetSampleBlank(2.0);
  r.SetSampleFactor(1.0);
  r.SetCalcParaCoefK(0.001);
  r.SetCalcParaFormula("FA*K*H2O");
  r.ConcCalculation(1);
  EXPECT_EQ(r.GetMoisture(), 438.0);  // 500 - 120 * 0.5 - 2
  EXPECT_EQ(r.GetTotalMois(), 500.0);
  EXPECT_DOUBLE_EQ(r.GetCalcResult(), 0.438);
  EXPECT_EQ(r.GetFlagCalcErr(), 0);
  EXPECT_EQ(r.GetFlagRecalc(), 1);

  r.SetCalcParaMeasContents(1);
  r.ConcCalculation(0);
  EXPECT_EQ(r.GetMoisture(), 440.0);
  EXPECT_EQ(r.GetTotalMois(), 500.0);
}

TEST(HC83Recalc, VariablesAndTheirRounding) {
  CTdocHC83TitrData r = HC83Record();
  r.SetDecimalSampDigit(3);
  r.SetDecimalSampFraction(0);
  r.SetSampleFactor(1.0000051);
  r.SetSampleWt1(0.5);
  r.SetSampleWt2(1.2345);
  r.SetSampleWt0(2.0005);
  r.SetSampleD(0.123456);
  r.SetSampleTemp(-3.125);
  r.SetCalcParaCoefK(0.0001);
  r.SetMeasTime(Duration(1, 1));
  r.SetDrift(0.125);
  r.SetVarlistCalcVarValue(14, 8.879);  // C1, as imported
  r.SetTotalMois(438.04 + 61 * 0.125);
  r.SetCalcParaMeasContents(1);
  r.ConcCalculation(0);
  EXPECT_DOUBLE_EQ(r.GetMoisture(), 438.04);

  const struct {
    const char* name;
    double value;
  } expected[] = {{"FA", 1.00001},  {"H2O", 438.0}, {"WT1", 0.5},  {"WT2", 1.235},
                  {"WT0", 2.001},   {"D", 0.12346}, {"TEMP", -3.13}, {"K", 0.0001},
                  {"TM", 61.0},     {"DRIFT", 0.13}, {"SIZE", 0.735}, {"C1", 8.879}};
  for (const auto& e : expected) EXPECT_DOUBLE_EQ(Variable(r, e.name), e.value) << e.name;
}

}  // namespace
