// The operations of the HV-83 and HC-83 result records beyond their
// documents: identity, the statistics condition, the result check, the
// flags, the display texts of the record's own values (the option unit's
// rules of each model) and the index rules of the points and variables.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

#include "ByteBuilder.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"

namespace {

using orv::test::StoreBytes;

template <typename Record>
class KFTitrData : public ::testing::Test {};

class RecordNames {
 public:
  template <typename Record>
  static std::string GetName(int) {
    return std::is_same_v<Record, CTdocHV83TitrData> ? "HV83" : "HC83";
  }
};

using Records = ::testing::Types<CTdocHV83TitrData, CTdocHC83TitrData>;
TYPED_TEST_SUITE(KFTitrData, Records, RecordNames);

// The same result: units, Valid and TitrDate; nothing else.
TYPED_TEST(KFTitrData, IdentityComparesUnitsValidAndTitrationDate) {
  TypeParam r;
  r.SetUnitSerial("A1234");
  r.SetTitrDate(COleDateTime(2024, 5, 17, 12, 0, 0));
  TypeParam copy;
  copy = r;
  EXPECT_EQ(r.IsIdentical(&copy), 0);
  EXPECT_EQ(r == copy, 1);
  EXPECT_EQ(r != copy, 0);
  copy.SetSampleName("another sample");
  copy.SetCalcResult(5.0);
  copy.SetDataListCnt(40);
  copy.SetMethodName("another method");
  EXPECT_EQ(r.IsIdentical(&copy), 0);

  const auto differs = [&](auto change) {
    TypeParam other;
    other = r;
    change(other);
    return r.IsIdentical(&other);
  };
  EXPECT_EQ(differs([](TypeParam& o) { o.SetTitrDate(COleDateTime(2024, 5, 17, 12, 0, 1)); }), 1);
  EXPECT_EQ(differs([](TypeParam& o) {
              COleDateTime date = o.GetTitrDate();
              date.SetStatus(COleDateTime::invalid);
              o.SetTitrDate(date);
            }),
            1);
  EXPECT_EQ(differs([](TypeParam& o) { o.SetValid(1); }), 1);
  EXPECT_EQ(differs([](TypeParam& o) { o.SetDPUModel("DPU-83"); }), 1);
  EXPECT_EQ(differs([](TypeParam& o) { o.SetUnitSerial("a1234"); }), 1);
  EXPECT_EQ(differs([](TypeParam& o) { o.SetOptionVersion("1.01"); }), 1);
  EXPECT_EQ(r.IsIdentical(nullptr), 1);
}

TYPED_TEST(KFTitrData, StatisticsConditionInItsOrder) {
  TypeParam r;
  r.SetMethodName("KF-1");
  r.SetCalcParaCalcNo(3);
  r.SetCalcParaFormula("H2O/SIZE");
  r.SetCalcParaUnit("ppm");
  r.SetSampleName("Oil");
  r.SetSampleHighSampleNo(2);
  r.SetSampleLowSampleNo(1);
  r.SetSampleID("L-1");

  TypeParam other;
  other = r;
  other.SetSampleName("Water");
  other.SetSampleHighSampleNo(5);
  other.SetSampleID("L-2");
  EXPECT_EQ(r.CheckStatisticsCondition(&other, 0, 0, 0), 1);
  EXPECT_EQ(r.CheckStatisticsCondition(&other, 1, 0, 0), 0);
  EXPECT_EQ(r.CheckStatisticsCondition(&other, 0, 1, 0), 0);
  EXPECT_EQ(r.CheckStatisticsCondition(&other, 0, 0, 1), 0);
  other = r;
  other.SetSampleLowSampleNo(9);  // only the high number counts
  EXPECT_EQ(r.CheckStatisticsCondition(&other, 1, 1, 1), 1);

  const auto passes = [&](auto change) {
    TypeParam o;
    o = r;
    change(o);
    return r.CheckStatisticsCondition(&o, 0, 0, 0);
  };
  EXPECT_EQ(passes([](TypeParam& o) { o.SetMethodName("kf-1"); }), 0);
  EXPECT_EQ(passes([](TypeParam& o) { o.SetCalcParaCalcNo(4); }), 0);
  EXPECT_EQ(passes([](TypeParam& o) { o.SetCalcParaFormula("H2O/SIZE "); }), 0);
  EXPECT_EQ(passes([](TypeParam& o) { o.SetCalcParaUnit("%"); }), 0);
  EXPECT_EQ(passes([](TypeParam& o) { o.SetCalcParaMeasContents(1); }), 1);
  EXPECT_EQ(r.CheckStatisticsCondition(nullptr, 0, 0, 0), 0);
}

TYPED_TEST(KFTitrData, ResultCheckAndResultTexts) {
  TypeParam r;
  r.SetCalcParaCalcCheck(1);
  r.SetCalcParaStdValue(10.0);
  r.SetCalcParaPermit(0.5);
  r.SetCalcParaDigit(2);
  r.SetCalcParaFraction(0);
  const struct {
    double result;
    int pass;
  } cases[] = {{9.5, 1}, {10.0, 1}, {10.5, 1}, {10.51, 0}, {9.49, 0}, {-10.0, 0}};
  for (const auto& c : cases) {
    r.SetCalcResult(c.result);
    EXPECT_EQ(r.IsPassCalcResultCheck(), c.pass) << c.result;
  }
  r.SetCalcResult(10.0);
  EXPECT_EQ(r.GetFormattedCalcResult(), "10.00");
  EXPECT_EQ(r.GetFormattedCalcParaLowerTolerance(), "9.50");
  EXPECT_EQ(r.GetFormattedCalcParaUpperTolerance(), "10.50");
  r.SetCalcParaCalcCheck(0);
  EXPECT_EQ(r.IsPassCalcResultCheck(), 0);
  r.SetCalcParaCalcCheck(1);
  r.SetFlagCalcErr(1);
  EXPECT_EQ(r.IsPassCalcResultCheck(), 0);
  EXPECT_EQ(r.GetFormattedCalcResult(), "-----");
  EXPECT_EQ(r.GetFormattedCalcParaLowerTolerance(), "");
  EXPECT_EQ(r.GetFormattedCalcParaUpperTolerance(), "");
  // A document's other nonzero flag: no result, but the check and the
  // tolerances stand.
  r.SetFlagCalcErr(2);
  EXPECT_EQ(r.GetFormattedCalcResult(), "-----");
  EXPECT_EQ(r.IsPassCalcResultCheck(), 1);
  EXPECT_EQ(r.GetFormattedCalcParaLowerTolerance(), "9.50");
}

TYPED_TEST(KFTitrData, FlagsCountOnlyAsOne) {
  const auto test = [](auto set, auto is) {
    TypeParam r;
    EXPECT_EQ(is(r), 0);
    set(r, 1);
    EXPECT_EQ(is(r), 1);
    set(r, 2);
    EXPECT_EQ(is(r), 0);
  };
  test([](TypeParam& r, short v) { r.SetFlagBeforeWt(v); },
       [](const TypeParam& r) { return r.IsBeforeWeight(); });
  test([](TypeParam& r, short v) { r.SetStopByReset(v); },
       [](const TypeParam& r) { return r.IsStopByReset(); });
  test([](TypeParam& r, short v) { r.SetOverTitr(v); },
       [](const TypeParam& r) { return r.IsOverTitr(); });
  test([](TypeParam& r, short v) { r.SetWaitSkip(v); },
       [](const TypeParam& r) { return r.IsWaitSkip(); });
}

// Points by index: the formatted getters show only the counted points, the
// whole-point and per-field accessors hold the index to the 512 points.
TYPED_TEST(KFTitrData, PointsAndVariablesByIndex) {
  TypeParam r;
  r.SetDataListCnt(3);
  for (short i = 0; i < 3; ++i) {
    r.SetDataListTime(i, 60.0 * i);
    r.SetDataListLevel(i, 10.0 + i);
  }
  EXPECT_EQ(r.GetFormattedDataListTime(2), "0:02:00");
  EXPECT_EQ(r.GetFormattedDataListTime(3), "--:--:--");
  EXPECT_EQ(r.GetFormattedDataListLevel(-1), "-----");
  EXPECT_EQ(r.GetFormattedDataListUnitMois(3), "-----");
  EXPECT_EQ(r.GetFormattedDataListTotalMois(-5), "-----");
  EXPECT_EQ(r.GetFormattedDataListTemp(1000), "-----");

  auto point = r.GetDataList(1);
  EXPECT_EQ(point.GetLevel(), 11.0);
  EXPECT_EQ(r.GetDataList(512).GetLevel(), 10.0);
  EXPECT_EQ(r.GetDataList(-1).GetLevel(), 10.0);
  const auto before = StoreBytes(r);
  point.SetLevel(99.0);
  r.SetDataList(-1, point);
  r.SetDataList(512, point);
  r.SetDataListLevel(512, 5.0);
  EXPECT_EQ(StoreBytes(r), before);
  EXPECT_EQ(r.GetDataListLevel(600), 10.0);
  r.SetDataList(511, point);
  EXPECT_EQ(r.GetDataListLevel(511), 99.0);

  // Variables: outside 0 to 24 the whole variable reads variable 0 and
  // writes nothing.
  r.SetVarlistCalcVarName(0, "DATA");
  auto variable = r.GetVarlistCalcVar(25);
  EXPECT_EQ(variable.GetName(), "DATA");
  variable.SetName("X");
  r.SetVarlistCalcVar(25, variable);
  r.SetVarlistCalcVar(-1, variable);
  EXPECT_EQ(r.GetVarlistCalcVarName(24), "");
  r.SetVarlistCalcVar(24, variable);
  EXPECT_EQ(r.GetVarlistCalcVarName(24), "X");
  r.SetCalcVarListCalcVarValueIndex(3, 1.234567895);
  EXPECT_DOUBLE_EQ(r.GetVarlistCalcVarValue(3), 1.2345679);
  r.SetVarlistRoundUpFlag(0);
  r.SetCalcVarListCalcVarValueIndex(3, 1.234567895);
  EXPECT_EQ(r.GetVarlistCalcVarValue(3), 1.234567895);
  r.SetVarlistCalcVarUseFlag(5, 1);
  EXPECT_EQ(r.GetVarlistUseVariableCount(), 1);
}

// Whole parts are copies; flat accessors reach the fields in place.
TYPED_TEST(KFTitrData, PartsAreCopiesAndFlatAccessorsReachThem) {
  TypeParam r;
  auto sample = r.GetSample();
  sample.SetSampleName("copy");
  EXPECT_EQ(r.GetSampleName(), "");
  r.SetSample(sample);
  EXPECT_EQ(r.GetSampleName(), "copy");
  r.SetSampleID("ID-9");
  EXPECT_EQ(r.GetSample().GetSampleID(), "ID-9");
  r.SetMEditInfoEditOprator("Sato");
  EXPECT_EQ(r.GetMethod().GetEditInfoEditOprator(), "Sato");
  r.SetEditInfoEditCount(4);
  EXPECT_EQ(r.GetEditInfo().GetEditCount(), 4);
  r.SetOptionParaOvenTemp(170);
  EXPECT_EQ(r.GetMethod().GetOptionParaOvenTemp(), 170);
  r.SetRepeatParaCount(6);
  EXPECT_EQ(r.GetMethod().GetRepeatParaCount(), 6);
  r.SetGraphMaxTime(900.0);
  EXPECT_EQ(r.GetGraph().GetMaxTime(), 900.0);
  r.SetDecimalSampDigit(2);
  EXPECT_EQ(r.GetDecimal().GetSampDigit(), 2);
  r.SetPrintParaFormat(3);
  r.SetPrintParaDrift(0);
  EXPECT_EQ(r.GetPrintParaDrift(), 0);
  r.SetPrintParaFormat(2);
  EXPECT_EQ(r.GetPrintParaDrift(), 1);

  r.SetSampleWt1(1.23456);
  r.SetSampleWt2(0.5);
  r.SetDecimalSampFraction(-1);
  EXPECT_EQ(r.GetSampleNetWeight(), 1.23456 - 0.5);
  EXPECT_EQ(r.GetFormattedSampleWt1(), "1.23");
  EXPECT_EQ(r.GetFormattedSampleNetWeight(), "0.73");
  EXPECT_EQ(r.GetFormattedSampleTemp(), "25.00");
  EXPECT_EQ(r.GetStrSampleOptionUse(), "Off");
  EXPECT_EQ(r.GetStrCalcParaMeasContents(), "Sample");
}

// The oven's values shown only while an oven is in use; its temperatures
// only when it does not seek them itself; cut toward zero.
TYPED_TEST(KFTitrData, OvenTemperaturesAndCellPurge) {
  TypeParam r;
  r.SetOptionParaCoef1(20.9);
  r.SetOptionParaStTemp(-5.7);
  r.SetOptionParaEndTemp(300.0);
  r.SetPeakTemp(123.99);
  r.SetOptionParaCellPurge(120);
  const struct {
    short option, seek;
    bool shown;
  } cases[] = {{0, 0, false}, {0, 2, false}, {1, 1, false}, {1, 0, true}, {2, 2, true}, {2, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.option) + "/" + std::to_string(c.seek));
    r.SetSampleOption(c.option);
    r.SetOptionParaTempSeekMode(c.seek);
    EXPECT_EQ(r.GetFormattedOptionCoef1(), c.shown ? "20" : "---");
    EXPECT_EQ(r.GetFormattedOptionStTemp(), c.shown ? "-5" : "---");
    EXPECT_EQ(r.GetFormattedOptionEndTemp(), c.shown ? "300" : "---");
    EXPECT_EQ(r.GetFormattedPeakTemp(), c.shown ? "123" : "---");
    EXPECT_EQ(r.GetFormattedOptionParaCellPurge(), c.option != 0 ? "120" : "-----");
  }
  // Values beyond the whole numbers (a damaged document) stay readable.
  r.SetOptionParaTempSeekMode(0);
  r.SetPeakTemp(std::numeric_limits<double>::quiet_NaN());
  EXPECT_EQ(r.GetFormattedPeakTemp(), "0");
  r.SetPeakTemp(1e20);
  EXPECT_EQ(r.GetFormattedPeakTemp(), "2147483647");
  r.SetPeakTemp(-1e20);
  EXPECT_EQ(r.GetFormattedPeakTemp(), "-2147483648");

  r.SetDrift(1.005);
  r.SetCalcParaDriftComp(0);
  EXPECT_EQ(r.GetFormattedDrift(), "-----");
  r.SetCalcParaDriftComp(1);
  EXPECT_EQ(r.GetFormattedDrift(), "1.01");
}

TEST(HV83TitrData, OwnDisplayTexts) {
  CTdocHV83TitrData r;
  EXPECT_EQ(r.GetFormattedTitrParaTitrBuretNo(), "1");
  EXPECT_EQ(r.GetFormattedTitrParaDoseBuretNo(), "-");
  r.SetTitrParaDoseMode(2);
  EXPECT_EQ(r.GetFormattedTitrParaDoseBuretNo(), "2");
  EXPECT_EQ(r.GetStrTitrParaDoseMode(), "Auto");
  EXPECT_EQ(r.IsDoseEnable(), 1);
  EXPECT_EQ(r.IsUsedDRU2(), 1);
  EXPECT_EQ(r.GetStrTitrParaTitrMode(), "Normal");
  EXPECT_EQ(r.GetStrCtrlParaDriftTitr(), "Off");

  r.SetOptionParaPreTreat(1);
  r.SetOptionParaBackPurge(180);
  r.SetOptionParaSamplePurge(240);
  r.SetOptionParaOvenTemp(150);
  const struct {
    short option, preTreat;
    const char *pre, *back, *samplePurge, *oven;
  } cases[] = {
      {0, 1, "---", "-----", "-----", "---"},
      {1, 1, "1", "180", "240", "150"},
      {1, 2, "2", "180", "-----", "150"},
      {2, 1, "1", "180", "-----", "150"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.option) + "/" + std::to_string(c.preTreat));
    r.SetSampleOption(c.option);
    r.SetOptionParaPreTreat(c.preTreat);
    EXPECT_EQ(r.GetFormattedOptionParaPreTreat(), c.pre);
    EXPECT_EQ(r.GetFormattedOptionParaBackPurge(), c.back);
    EXPECT_EQ(r.GetFormattedOptionParaSamplePurge(), c.samplePurge);
    EXPECT_EQ(r.GetFormattedOptionOvenTemp(), c.oven);
  }

  r.SetMoisture(12.34565);
  EXPECT_EQ(r.GetFormattedMoisture(), "12.3457");
  r.SetCalcParaMeasContents(2);
  EXPECT_EQ(r.GetFormattedMoisture(), "-----.----");
  r.SetCalcParaMeasContents(3);
  EXPECT_EQ(r.GetFormattedMoisture(), "12.3457");

  r.SetDRU1Volume(1.23456);
  r.SetDRU2Volume(2.5);
  r.SetDecimalVolumeDigit(3);
  r.SetDecimalVolumeFraction(1);
  r.SetTitrParaTitrBuretNo(2);
  r.SetTitrParaDoseBuretNo(1);
  EXPECT_EQ(r.GetFormattedDRU1Volume(), "1.235");
  EXPECT_EQ(r.GetFormattedDRU2Volume(), "2.500");
  EXPECT_EQ(r.GetFormattedTitrationVolume(), "2.500");
  EXPECT_EQ(r.GetFormattedDoseVolume(), "1.235");
  r.SetIniLevel(75.5);
  r.SetIniResis(-12.5);
  r.SetTitrFactor(5.12345);
  r.SetDoseFactor(0.99995);
  EXPECT_EQ(r.GetFormattedIniLevel(), "76");
  EXPECT_EQ(r.GetFormattedIniResis(), "-13");
  EXPECT_EQ(r.GetFormattedTitrFactor(), "5.1235");
  EXPECT_EQ(r.GetFormattedDoseFactor(), "1.0000");
  r.SetSampleC1(2.5);
  EXPECT_EQ(r.GetFormattedSampleC1(), "2.5000");

  r.SetCalcParaCalcNo(7);
  EXPECT_EQ(r.IsCalcUsedC1(), 1);
  EXPECT_EQ(r.IsCalcUsedSize(), 1);
  EXPECT_EQ(r.IsCalcUsedDens(), 0);
  r.SetCalcParaCalcNo(4);
  EXPECT_EQ(r.IsCalcUsedDens(), 1);
}

TEST(HC83TitrData, OwnDisplayTexts) {
  CTdocHC83TitrData r;
  EXPECT_EQ(r.GetFactor(), 0.0);
  EXPECT_EQ(r.GetAnoReagentName(), "");
  EXPECT_EQ(r.GetCathReagentName(), "");
  EXPECT_EQ(r.GetAnodeCapa(), 0.0);
  EXPECT_EQ(r.GetCathodeCapa(), 0.0);
  EXPECT_EQ(r.GetStrTitrParaTitrMode(), "H2O");
  EXPECT_EQ(r.GetStrTitrParaDriftStop(), "Rel.");
  EXPECT_EQ(r.GetStrCtrlParaCellType(), "2-Comp.");
  EXPECT_EQ(r.GetStrCtrlParElecModa(), "Standard");
  EXPECT_EQ(r.GetStrCalcParaDriftComp(), "Auto");
  EXPECT_EQ(r.GetFormattedTitrParaRel(), "0.10");
  r.SetSampleOption(2);
  EXPECT_EQ(r.GetStrSampleOptionUse(), "WEL-");

  r.SetOptionParaPreTreat(0);
  r.SetOptionParaBackPurge(180);
  r.SetOptionParaSamplePurge(240);
  r.SetOptionParaOvenTemp(150);
  const struct {
    short option, preTreat, seek;
    const char *pre, *back, *samplePurge, *oven, *coef1;
  } cases[] = {
      {2, 0, 1, "---", "-----", "240", "150", "---"},
      {1, 0, 0, "0", "180", "-----", "---", "20"},
      {1, 1, 1, "1", "180", "240", "150", "---"},
      {0, 1, 1, "---", "-----", "-----", "---", "---"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.option) + "/" + std::to_string(c.preTreat));
    r.SetSampleOption(c.option);
    r.SetOptionParaPreTreat(c.preTreat);
    r.SetOptionParaTempSeekMode(c.seek);
    EXPECT_EQ(r.GetFormattedOptionParaPreTreat(), c.pre);
    EXPECT_EQ(r.GetFormattedOptionParaBackPurge(), c.back);
    EXPECT_EQ(r.GetFormattedOptionParaSamplePurge(), c.samplePurge);
    EXPECT_EQ(r.GetFormattedOptionOvenTemp(), c.oven);
    EXPECT_EQ(r.GetFormattedOptionCoef1(), c.coef1);
  }

  r.SetMoisture(123.45);
  for (short contents : {0, 1, 2}) {
    r.SetCalcParaMeasContents(contents);
    EXPECT_EQ(r.GetFormattedMoisture(), "123.5");
  }
  r.SetFactor(1.000005);
  r.SetAnodeCapa(1234.5);
  r.SetCathodeCapa(99.4);
  EXPECT_EQ(r.GetFormattedFactor(), "1.00001");
  EXPECT_EQ(r.GetFormattedAnodeCapa(), "1235");
  EXPECT_EQ(r.GetFormattedCathodeCapa(), "99");
  r.SetSampleD(0.5);
  EXPECT_EQ(r.GetFormattedSampleD(), "0.50000");
  EXPECT_EQ(r.GetFormattedSampleFactor(), "1.00000");

  const struct {
    short calcNo;
    int dens, v1, temp, d;
  } uses[] = {{4, 1, 1, 0, 0}, {8, 1, 1, 0, 1}, {5, 0, 0, 1, 0}, {7, 0, 0, 0, 1}, {1, 0, 0, 0, 0}};
  for (const auto& u : uses) {
    r.SetCalcParaCalcNo(u.calcNo);
    EXPECT_EQ(r.IsCalcUsedDens(), u.dens) << u.calcNo;
    EXPECT_EQ(r.IsCalcUsedV1(), u.v1) << u.calcNo;
    EXPECT_EQ(r.IsCalcUsedTemp(), u.temp) << u.calcNo;
    EXPECT_EQ(r.IsCalcUsedD(), u.d) << u.calcNo;
  }
}

}  // namespace
