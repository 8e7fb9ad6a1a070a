// Values a PT-95 record derives from its own data: the liquid temperature,
// temperature-corrected end-point volumes (in decimal arithmetic), result
// checks and their limits, and the readings of the curve.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "TdocPT95TitrData.h"

namespace {

// A record with one enabled end point of volume `volume` and the
// compensation settings of the worked example: A 0.1, B 0.0, compensation
// temperature 20.0, liquid temperature 25.0.
CTdocPT95TitrData Compensated(short mode, const char* volume = "10.0000") {
  CTdocPT95TitrData r;
  CTdocPT95EPData ep;
  ep.SetEnable(1);
  ep.SetVolume(volume);
  r.AddEPDataEP(ep);
  r.SetCalcParaCalcTempComp(mode);
  r.SetCalcParaParameterA("0.1");
  r.SetCalcParaParameterB("0.0");
  r.SetCalcParaCompTemp("20.0");
  r.SetCalcParaLiquTemp("25.0");
  return r;
}

// A record whose curve is the given points (volume, level) with times
// 10 s apart from 10 s on.
CTdocPT95TitrData Curve(const std::vector<std::pair<double, double>>& points) {
  CTdocPT95TitrData r;
  int time = 0;
  for (const auto& [volume, level] : points) {
    CTdocPT95DataListData point;
    point.SetVolume(volume);
    point.SetLevel(level);
    point.SetTime(time += 10);
    r.SetDataList(static_cast<short>(time / 10 - 1), point);
  }
  r.SetDataListCnt(static_cast<short>(points.size()));
  return r;
}

// --- Liquid temperature and corrected volumes -------------------------------------

TEST(PT95DerivedValues, LiquidTemperatureIsTheBurettesOnlyWhenMeasuredInMode2) {
  CTdocPT95TitrData r = Compensated(2);
  r.SetBuretTemp("23.4");
  EXPECT_EQ(r.GetTitrLiquTemp(), "25.0");
  r.SetBuretTempFlag(1);
  EXPECT_EQ(r.GetTitrLiquTemp(), "23.4");
  r.SetCalcParaCalcTempComp(1);
  EXPECT_EQ(r.GetTitrLiquTemp(), "25.0");
}

// f = 1 + 0.1 x (20.0 - 25.0) / 1000 = 0.9995.
TEST(PT95DerivedValues, CorrectedVolumeOfTheWorkedExample) {
  const CTdocPT95TitrData r = Compensated(1);
  EXPECT_EQ(r.GetCorrectedEPVolume(0), "9.9950");
}

// In mode 2 a burette temperature inside (-5, 105) stands for the liquid's,
// whether or not its flag is set; 30.0 gives d = -10 and f = 0.999.
TEST(PT95DerivedValues, Mode2TakesABuretteTemperatureWithinItsRange) {
  const struct {
    const char* burette;
    const char* corrected;
  } cases[] = {
      {"30.0", "9.9900"}, {"110.0", "9.9950"}, {"-5.0", "9.9950"},  {"105.0", "9.9950"},
      {"-4.9", "10.0249"}, {" 30 ", "9.9900"},  {"warm", "9.9950"},
  };
  for (const auto& c : cases) {
    CTdocPT95TitrData r = Compensated(2);
    r.SetBuretTemp(c.burette);
    EXPECT_EQ(r.GetCorrectedEPVolume(0), c.corrected) << c.burette;
    r.SetBuretTempFlag(1);
    EXPECT_EQ(r.GetCorrectedEPVolume(0), c.corrected) << c.burette;
  }
}

// B x d x d / 10^6 with d = -5: 1.000025, so 10.00025 rounds half up.
TEST(PT95DerivedValues, QuadraticTermAndRoundingOfTheCorrectedVolume) {
  CTdocPT95TitrData r = Compensated(1);
  r.SetCalcParaParameterA("0");
  r.SetCalcParaParameterB("1.0");
  EXPECT_EQ(r.GetCorrectedEPVolume(0), "10.0003");
  r.SetCalcParaParameterB("-1.0");
  EXPECT_EQ(r.GetCorrectedEPVolume(0), "9.9998");
}

TEST(PT95DerivedValues, UncorrectedVolumesComeBackAsStored) {
  CTdocPT95TitrData r = Compensated(0, " 10.00 ");
  EXPECT_EQ(r.GetCorrectedEPVolume(0), " 10.00 ");
  r = Compensated(1, " 10.00 ");
  r.SetEPDataEPEnable(0, 0);
  EXPECT_EQ(r.GetCorrectedEPVolume(0), " 10.00 ");
  // Enable 2 is not 0: corrected.
  r.SetEPDataEPEnable(0, 2);
  EXPECT_EQ(r.GetCorrectedEPVolume(0), "9.9950");
}

// A text that is no number gives no corrected volume rather than "NaN".
TEST(PT95DerivedValues, NoCorrectedVolumeFromTextsThatAreNoNumbers) {
  CTdocPT95TitrData r = Compensated(1);
  r.SetCalcParaParameterA("abc");
  EXPECT_EQ(r.GetCorrectedEPVolume(0), "");
  r = Compensated(1, "----.----");
  EXPECT_EQ(r.GetCorrectedEPVolume(0), "");
}

// --- Result checks ------------------------------------------------------------------

TEST(PT95DerivedValues, ResultCheckAgainstStandardValueAndPermit) {
  CTdocPT95TitrData r;
  r.SetCalcParaCalcCheck(2, 1);
  r.SetCalcParaStdValue(2, "10.0");
  r.SetCalcParaPermit(2, "0.5");
  r.SetCalcSuccess(2, 1);
  const struct {
    const char* result;
    int passes;
  } cases[] = {{"9.5", 1}, {"10.5", 1}, {"10.0000", 1}, {"10.51", 0}, {"9.49", 0}, {"x", 0}};
  for (const auto& c : cases) {
    r.SetCalcResult(2, c.result);
    EXPECT_EQ(r.IsPassCalcResultCheck(2), c.passes) << c.result;
  }
  r.SetCalcResult(2, "10.0");
  r.SetCalcSuccess(2, 0);
  EXPECT_EQ(r.IsPassCalcResultCheck(2), 0);
  r.SetCalcSuccess(2, 1);
  r.SetCalcParaCalcCheck(2, 0);
  EXPECT_EQ(r.IsPassCalcResultCheck(2), 0);
  EXPECT_EQ(r.GetFormattedCalcCheckLow(2), "9.5000");
  EXPECT_EQ(r.GetFormattedCalcCheckHigh(2), "10.5000");
}

// In decimal arithmetic 0.7 + 0.1 is 0.8 exactly (in doubles it is less).
TEST(PT95DerivedValues, ResultCheckLimitsAreExactDecimals) {
  CTdocPT95TitrData r;
  r.SetCalcParaCalcCheck(0, 1);
  r.SetCalcParaStdValue(0, "0.7");
  r.SetCalcParaPermit(0, "0.1");
  r.SetCalcSuccess(0, 1);
  r.SetCalcResult(0, "0.8");
  EXPECT_EQ(r.IsPassCalcResultCheck(0), 1);
  r.SetCalcResult(0, "0.6");
  EXPECT_EQ(r.IsPassCalcResultCheck(0), 1);
  r.SetCalcParaPermit(0, "0.00005");
  EXPECT_EQ(r.GetFormattedCalcCheckLow(0), "0.7000");  // 0.69995 half up
  EXPECT_EQ(r.GetFormattedCalcCheckHigh(0), "0.7001");
}

TEST(PT95DerivedValues, FormattedResultsAndLimitsOfResultsOneToFive) {
  CTdocPT95TitrData r;
  r.SetCalcResult(1, "12.34");
  EXPECT_EQ(r.GetFormattedCalcResult(1), "----.----");
  r.SetCalcSuccess(1, 1);
  EXPECT_EQ(r.GetFormattedCalcResult(1), "12.34");
  for (int i : {5, -1, 100}) {
    EXPECT_EQ(r.GetFormattedCalcResult(i), "") << i;
    EXPECT_EQ(r.GetFormattedCalcCheckLow(i), "") << i;
    EXPECT_EQ(r.GetFormattedCalcCheckHigh(i), "") << i;
  }
  // Defaults: standard value 0, permit 0.0000.
  EXPECT_EQ(r.GetFormattedCalcCheckLow(4), "0.0000");
  r.SetCalcParaPermit(4, "n/a");
  EXPECT_EQ(r.GetFormattedCalcCheckHigh(4), "");
}

// --- Curve readings -----------------------------------------------------------------

TEST(PT95DerivedValues, VolumeStepsOfThePoints) {
  const CTdocPT95TitrData r = Curve({{0.5, 1}, {1.25, 2}, {1.25, 3}});
  EXPECT_EQ(r.GetDataListUnitVol(0), 0.5);
  EXPECT_EQ(r.GetDataListUnitVol(1), 0.75);
  EXPECT_EQ(r.GetDataListUnitVol(2), 0.0);
  EXPECT_EQ(r.GetDataListUnitVol(3), 0.0);
  EXPECT_EQ(r.GetDataListUnitVol(-1), 0.0);
}

TEST(PT95DerivedValues, LevelAtAVolumeOnTheCurve) {
  const CTdocPT95TitrData r = Curve({{1.0, 100.004}, {2.0, 200.0}, {2.0, 300.0}, {4.0, 500.0}});
  const struct {
    double volume;
    double level;
  } cases[] = {
      {1.0, 100.0},   // the first point's level, to 2 decimals
      {0.999, 0.0},   // below the curve
      {1.5, 150.0},   // between points 0 and 1
      {1.25, 125.0},
      {2.0, 200.0},   // reaches point 1 first
      {3.0, 400.0},   // from point 2 (equal volumes: point 2 stands) to point 3
      {4.0, 500.0},
      {4.001, 0.0},   // beyond the curve
      {std::numeric_limits<double>::quiet_NaN(), 0.0},
  };
  for (const auto& c : cases) EXPECT_EQ(r.GetLevelFromVolume(c.volume), c.level) << c.volume;

  // One point: no walk; the line runs to volume 0, level 0.
  const CTdocPT95TitrData one = Curve({{-1.0, 10.0}});
  EXPECT_EQ(one.GetLevelFromVolume(0.5), 0.0);
  EXPECT_EQ(one.GetLevelFromVolume(-0.5), 5.0);
}

TEST(PT95DerivedValues, VolumeAtATimeOnTheCurve) {
  // Times 10, 20, 30, 40 s.
  const CTdocPT95TitrData r = Curve({{1.0, 0}, {3.0, 0}, {4.0, 0}, {6.0, 0}});
  EXPECT_EQ(r.GetVTFromDataList(5), 0.5);   // from time 0, volume 0
  EXPECT_EQ(r.GetVTFromDataList(15), 2.0);
  EXPECT_EQ(r.GetVTFromDataList(10), 1.0);  // on the line to the point at 20 s
  EXPECT_EQ(r.GetVTFromDataList(35), 5.0);
  EXPECT_EQ(r.GetVTFromDataList(40), 0.0);  // no point later
  EXPECT_EQ(r.GetVTFromDataList(-10), -1.0);

  // A first point at time 0 meets the start at time 0: no line, no volume.
  CTdocPT95TitrData same = r;
  same.SetDataListTime(0, 0);
  EXPECT_EQ(same.GetVTFromDataList(-1), 0.0);
  EXPECT_EQ(same.GetVTFromDataList(5), 1.5);
}

TEST(PT95DerivedValues, LevelAtAVolumeWithTheDetectionModesRounding) {
  CTdocPT95TitrData r = Curve({{1.0, 100.04}, {2.0, 200.06}, {4.0, 150.0}, {3.0, 50.0}});
  r.SetTitrParaDetectMain(1);  // mV: 1 decimal, scale 20
  double level = -7.0;
  const struct {
    double volume;
    int found;
    double level;
  } cases[] = {
      {1.0, 1, 100.0},   // the point's rounded level
      {2.0, 1, 200.1},
      {1.5, 1, 150.1},   // (100.0 + 200.1) / 2 = 150.05, half up
      {3.0, 1, 175.1},   // points 1 and 2: 200.1 + (150.0 - 200.1) / 2
      {3.5, 1, 162.5},   // points 1 and 2 come first
      {0.5, 0, -7.0},
      {4.5, 0, -7.0},
  };
  for (const auto& c : cases) {
    level = -7.0;
    EXPECT_EQ(r.GetDataListLevelfromVolume(c.volume, &level), c.found) << c.volume;
    EXPECT_DOUBLE_EQ(level, c.level) << c.volume;
  }

  // pH: 2 decimals (scale 14).
  r.SetTitrParaDetectMain(2);
  EXPECT_EQ(r.GetDataListLevelfromVolume(1.5, &level), 1);
  EXPECT_DOUBLE_EQ(level, 150.05);

  // Fewer than three points: none.
  const CTdocPT95TitrData two = Curve({{1.0, 1.0}, {2.0, 2.0}});
  level = -7.0;
  EXPECT_EQ(two.GetDataListLevelfromVolume(1.5, &level), 0);
  EXPECT_EQ(level, -7.0);
}

// Two neighbouring points of one volume that enclose the volume give no
// line: no level instead of a division by zero.
TEST(PT95DerivedValues, NoLevelFromPointsOfOneVolume) {
  const CTdocPT95TitrData r = Curve({{1.0, 10.0}, {2.0, 20.0}, {2.0, 30.0}, {3.0, 40.0}});
  double level = -7.0;
  EXPECT_EQ(r.GetDataListLevelfromVolume(1.5, &level), 1);
  EXPECT_EQ(level, 15.0);
  level = -7.0;
  // 2.0 lies on points 0-1 first.
  EXPECT_EQ(r.GetDataListLevelfromVolume(2.0, &level), 1);
  EXPECT_EQ(level, 20.0);
  const CTdocPT95TitrData flat = Curve({{1.0, 10.0}, {1.0, 20.0}, {3.0, 40.0}});
  level = -7.0;
  EXPECT_EQ(flat.GetDataListLevelfromVolume(1.0, &level), 0);
  EXPECT_EQ(level, -7.0);
  // A level that is no number gives no level.
  const CTdocPT95TitrData damaged =
      Curve({{1.0, std::numeric_limits<double>::quiet_NaN()}, {2.0, 20.0}, {3.0, 40.0}});
  EXPECT_EQ(damaged.GetDataListLevelfromVolume(1.5, &level), 0);
  EXPECT_EQ(level, -7.0);
}

}  // namespace
