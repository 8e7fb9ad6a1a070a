// The range rules of the PT graph: default ranges, rounding steps, the
// auto-range growth over a layer's points with the worked examples, and
// curves from damaged documents (values that are not numbers, or huge).
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "PtUiTestSupport.h"
#include "PtxGraphTestSupport.h"

namespace {

using ptxtest::NewGraph;
using Points = std::vector<std::pair<double, double>>;

constexpr int kLayer = 39;
// Detect modes by unit: 1 mV, 2 pH, 6 %T, 7 absorbance, 8 current, 9 to 11
// the conductivity ranges, 12 temperature.
constexpr int kMV = 1, kPH = 2, kPT = 6, kABS = 7, kUA = 8, kUS1 = 9, kUS2 = 10, kUS3 = 11,
              kTemp = 12;

struct Range {
  double xMin, xMax, yMin, yMax;
};

void ExpectRange(const CGraphRange& r, const Range& e, const char* what = "") {
  EXPECT_DOUBLE_EQ(r.XMin, e.xMin) << what;
  EXPECT_DOUBLE_EQ(r.XMax, e.xMax) << what;
  EXPECT_DOUBLE_EQ(r.YMin, e.yMin) << what;
  EXPECT_DOUBLE_EQ(r.YMax, e.yMax) << what;
}

CGraphRange Level(const Points& points, int mode) {
  auto graph = NewGraph();
  graph->SetPoints(kLayer, points);
  CGraphRange range;
  graph->CalcAutoRangeLevel(kLayer, &range, mode, nullptr);
  return range;
}

TEST(PTXGraphRange, DefaultRangeByUnit) {
  struct Case {
    int mode;
    double yMin, yMax;
  } cases[] = {{kMV, -50, 50},  {kPH, -1, 1},   {5, -1, 1},          {kPT, -10, 10},
               {kABS, -1, 0},   {kUA, -1, 1},   {kUS1, -10, 10},     {kUS2, -100, 100},
               {kUS3, -1000, 1000}, {kTemp, 0, 1}, {0, -50, 50}, {99, -50, 50}};
  for (const Case& c : cases)
    ExpectRange(CPTXGraph::GetGraphDefaultRange(c.mode), {0.0, 1.0, c.yMin, c.yMax},
                std::to_string(c.mode).c_str());
}

TEST(PTXGraphRange, VolumeStepsRoundTheMagnitudeUpByTenths) {
  const double cases[][2] = {{0.15, 1},  {-2.3, -3}, {12.34, 13}, {12.0, 12}, {12.05, 12},
                             {0.0, 0},   {0.1, 1},   {-0.04, 0},  {7.2, 8},   {9.6, 10}};
  for (const auto& c : cases) EXPECT_EQ(CPTXGraph::GetGraphRangeVolume(c[0]), c[1]) << c[0];
  // Past the integer range the value is already whole; no overflow.
  EXPECT_EQ(CPTXGraph::GetGraphRangeVolume(1e300), 1e300);
  EXPECT_EQ(CPTXGraph::GetGraphRangeVolume(-1e300), -1e300);
  EXPECT_TRUE(std::isnan(CPTXGraph::GetGraphRangeVolume(std::nan(""))));
}

TEST(PTXGraphRange, LevelStepsRoundUpToTheUnitsStep) {
  struct Case {
    int mode;
    double v, step;
  } cases[] = {{kMV, 12.1, 13},   {kMV, -12.1, -13}, {kPH, 1.21, 1.3},   {kABS, 0.42, 0.5},
               {kUA, 0.01, 0.1},  {kPT, 3.2, 4},     {kUS1, 3.2, 4},     {kUS2, 12, 20},
               {kUS3, 120, 200},  {kTemp, 0.2, 1},   {kMV, 0.0, 0.0},    {0, 2.5, 3}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(CPTXGraph::GetGraphRangeLevel(c.mode, c.v), c.step) << c.mode << " " << c.v;
}

TEST(PTXGraphRange, RoundRangeWidensOutwardByUnit) {
  struct Case {
    int mode;
    Range in, out;
  } cases[] = {{kMV, {1, 2, 73, 408}, {1, 2, 70, 410}},
               {kMV, {0, 1, -73, -8}, {0, 1, -80, 0}},
               {kPH, {0, 1, 1.4, 3.4}, {0, 1, 1, 4}},
               {kPH, {0, 1, -1.4, -0.6}, {0, 1, -2, -0}},
               {kPT, {0, 1, 1.4, 3.4}, {0, 1, 0, 10}},
               {kUS1, {0, 1, 1.4, 3.4}, {0, 1, 1, 4}},
               {kABS, {0, 1, -0.5, 0.5}, {0, 1, -1, 1}},
               {kUS2, {0, 1, -5, 15}, {0, 1, -10, 20}},
               {kUS3, {0, 1, 150, 1050}, {0, 1, 100, 1100}},
               {5, {0, 1, 0.2, 0.7}, {0, 1, 0, 1}}};
  for (const Case& c : cases) {
    CGraphRange r;
    r.XMin = c.in.xMin, r.XMax = c.in.xMax, r.YMin = c.in.yMin, r.YMax = c.in.yMax;
    r.RoundRange(c.mode);
    ExpectRange(r, c.out, std::to_string(c.mode).c_str());
  }
  CGraphRange r;
  r.XMax = 3, r.XMin = 5, r.YMax = -2, r.YMin = 6;
  EXPECT_EQ(r.GetXSize(), 2.0);
  EXPECT_EQ(r.GetYSize(), 8.0);
}

TEST(PTXGraphRange, MillivoltCurveWorkedExample) {
  // (0, 120) to (7.3, 350): the default range shifted by 120 to 70..170,
  // x grown 1, 2, 3, 4, 5, 6, 8, y grown 170, 220, 295, 408, then tens.
  ExpectRange(Level({{0.0, 120.0}, {2.0, 180.0}, {5.5, 300.0}, {7.3, 350.0}}, kMV),
              {0, 8, 70, 410});
  // The x growth, point by point.
  const double xSteps[][2] = {{0.5, 1}, {0.95, 2}, {1.9, 3}, {2.85, 4}, {3.8, 5},
                              {4.75, 6}, {5.7, 8}, {7.3, 8}, {7.6, 10}};
  for (const auto& s : xSteps)
    EXPECT_EQ(Level({{0.0, 120.0}, {s[0], 120.0}}, kMV).XMax, s[1]) << s[0];
  // The y growth by half the size rounded up to whole mV, then to tens.
  const double ySteps[][2] = {{170, 170}, {171, 220}, {221, 300}, {296, 410}};
  for (const auto& s : ySteps)
    EXPECT_EQ(Level({{0.0, 120.0}, {0.0, s[0]}}, kMV).YMax, s[1]) << s[0];
  // Downward alike.
  EXPECT_EQ(Level({{0.0, 120.0}, {0.0, 60.0}}, kMV).YMin, 20.0);
}

TEST(PTXGraphRange, PhAndAbsorbanceStepInTenthsAndEndOnWholeNumbers) {
  // pH 2.35 first: 1.4..3.4 (shift 2.4), then whole numbers.
  ExpectRange(Level({{0.0, 2.35}}, kPH), {0, 1, 1, 4});
  // One more pH above 3.4 grows by half the size (1.0): 4.4, then 5.
  ExpectRange(Level({{0.0, 2.35}, {0.5, 3.5}}, kPH), {0, 1, 1, 5});
  // Absorbance: -1..0 shifted by 0.5 to -0.5..0.5; 0.9 grows it by 0.5.
  ExpectRange(Level({{0.0, 0.42}, {0.2, 0.9}}, kABS), {0, 1, -1, 1});
  ExpectRange(Level({{0.0, 0.42}, {0.2, 1.1}}, kABS), {0, 1, -1, 2});
}

TEST(PTXGraphRange, FirstPointShiftsOnlyOnceAcrossLayers) {
  auto graph = NewGraph();
  graph->SetPoints(39, {});
  graph->SetPoints(69, {{0.0, 120.0}});
  graph->SetPoints(99, {{0.0, 500.0}});
  CGraphRange range = CPTXGraph::GetGraphDefaultRange(kMV);
  int first = 1;
  graph->CalcAutoRangeLevel(39, &range, kMV, &first);
  EXPECT_EQ(first, 1);  // no point yet
  graph->CalcAutoRangeLevel(69, &range, kMV, &first);
  EXPECT_EQ(first, 0);
  ExpectRange(range, {0, 1, 70, 170});
  graph->CalcAutoRangeLevel(99, &range, kMV, &first);
  ExpectRange(range, {0, 1, 70, 580});  // grown 220, 295, 408, 577, not shifted
}

TEST(PTXGraphRange, SubChannelKeepsItsXRange) {
  auto graph = NewGraph();
  graph->SetPoints(40, {{0.0, 2.35}, {12.0, 2.5}});
  CGraphRange range;
  graph->CalcAutoRangeSubCh(40, &range, kPH, nullptr);
  ExpectRange(range, {0, 1, 1, 4});
}

TEST(PTXGraphRange, StatTimeAxisGrowsAMinuteAtATime) {
  auto graph = NewGraph();
  Points points;
  for (int t = 0; t <= 130; t += 10) points.emplace_back(t, 500.0);
  graph->SetPoints(39, points);
  CGraphRange range;
  graph->CalcAutoRangeStatLevel(39, &range, kMV, nullptr);
  ExpectRange(range, {0, 180, 450, 550});
  graph->SetPoints(39, {{0.0, 500.0}, {59.9, 500.0}});
  graph->CalcAutoRangeStatLevel(39, &range, kMV, nullptr);
  EXPECT_EQ(range.XMax, 60.0);
  graph->SetPoints(39, {{0.0, 500.0}, {60.0, 500.0}, {10000.0, 500.0}});
  graph->CalcAutoRangeStatLevel(39, &range, kMV, nullptr);
  EXPECT_EQ(range.XMax, 10020.0);
}

TEST(PTXGraphRange, DerivativeAndVolumeRanges) {
  auto graph = NewGraph();
  CGraphRange d;
  d.YMin = 7, d.YMax = 9;
  graph->SetPoints(38, {});
  graph->CalcAutoRangeDiffLevel(38, &d);
  ExpectRange(d, {0, 0, 7, 9});  // no points: unchanged
  graph->SetPoints(38, {{0, 1.0}, {1, -3.0}, {2, 5.0}, {3, 0.5}});
  graph->CalcAutoRangeDiffLevel(38, &d);
  ExpectRange(d, {0, 0, -3, 5});

  CGraphRange v;
  graph->SetPoints(37, {{0, 0.0}, {10, 2.0}, {20, -0.5}});
  graph->CalcAutoRangeVolume(37, &v);
  // 1.0 from the first point, grown by 1.2 (rounded up to 4 decimals) while
  // 0.95 of the size reaches 2.0: 1.2, 1.44, 1.728, 2.0736, 2.4884.
  ExpectRange(v, {0, 0, -0.5, 2.4884});
  graph->SetPoints(37, {{0, 0.7}});
  CGraphRange single;
  graph->CalcAutoRangeVolume(37, &single);
  ExpectRange(single, {0, 0, 0, 0.7});
}

TEST(PTXGraphRange, StandardRecordRangesStoredOrAutomatic) {
  ptuitest::ProgramInForce program;
  auto graph = NewGraph();
  auto r = ptxtest::StandardRecord(2);
  r->SetDataListVolume(0, 0.0);
  r->SetDataListLevel(0, 120.0);
  r->SetDataListDiff(0, -3.0);
  r->SetDataListVolume(1, 7.3);
  r->SetDataListLevel(1, 350.0);
  r->SetDataListDiff(1, 5.0);
  r->SetTitrParaDetectSub(2);
  graph->SetData(r.get(), 0);
  graph->SetGraphRangeStandardTitr(r.get(), 0);
  auto ranges = [&](int kind) {
    const int layer = CPTXGraph::GetLayer(kind, 0);
    CGraphRange out;
    out.XMin = graph->XAxis(layer).GetMinRange(), out.XMax = graph->XAxis(layer).GetMaxRange();
    out.YMin = graph->YAxis(layer).GetMinRange(), out.YMax = graph->YAxis(layer).GetMaxRange();
    return out;
  };
  ExpectRange(ranges(4), {0, 8, 70, 410}, "main");
  ExpectRange(ranges(5), {0, 8, -1, 1}, "sub (pH, no points)");
  ExpectRange(ranges(3), {0, 8, -3, 21}, "derivative: lower third");

  // Stored ranges for the level and volume axes; the derivative still from its points.
  r->SetGraphAutoRange(1);
  r->SetGraphMinVolume(1.0);
  r->SetGraphMaxVolume(9.0);
  r->SetGraphMinLevMV(-100.0);
  r->SetGraphMaxLevMV(600.0);
  r->SetGraphMinLevPH(2.0);
  r->SetGraphMaxLevPH(12.0);
  graph->SetGraphRangeStandardTitr(r.get(), 0);
  ExpectRange(ranges(4), {1, 9, -100, 600}, "stored main");
  ExpectRange(ranges(5), {1, 9, 2, 12}, "stored sub");
  ExpectRange(ranges(3), {1, 9, -3, 21}, "derivative");
}

TEST(PTXGraphRange, StatRecordRangesStoredOrAutomatic) {
  auto graph = NewGraph();
  auto r = ptxtest::StatRecord(14);  // times 0 to 130 s
  graph->SetData(r.get(), 0);
  graph->SetGraphRangeStatTitr(r.get(), 0);
  const int main = CPTXGraph::GetLayer(4, 0), total = CPTXGraph::GetLayer(2, 0),
            unit = CPTXGraph::GetLayer(1, 0);
  for (int layer : {main, total, unit}) {
    EXPECT_EQ(graph->XAxis(layer).GetMinRange(), 0.0) << layer;
    EXPECT_EQ(graph->XAxis(layer).GetMaxRange(), 180.0) << layer;
  }
  EXPECT_EQ(graph->YAxis(main).GetMinRange(), 440.0);  // 498 first: 448, down to tens
  EXPECT_EQ(graph->YAxis(main).GetMaxRange(), 550.0);
  EXPECT_EQ(graph->YAxis(total).GetMinRange(), 0.0);
  EXPECT_GE(graph->YAxis(total).GetMaxRange(), r->GetDataListVolume(13));

  r->SetGraphAutoRange(1);
  r->SetGraphMinTime(10.0);
  r->SetGraphMaxTime(300.0);
  r->SetGraphMinAllVol(0.5);
  r->SetGraphMaxAllVol(8.0);
  r->SetGraphMinUniVol(0.0);
  r->SetGraphMaxUniVol(0.6);
  graph->SetGraphRangeStatTitr(r.get(), 0);
  EXPECT_EQ(graph->XAxis(unit).GetMaxRange(), 300.0);
  EXPECT_EQ(graph->XAxis(total).GetMinRange(), 10.0);
  EXPECT_EQ(graph->YAxis(total).GetMaxRange(), 8.0);
  EXPECT_EQ(graph->YAxis(total).GetMinRange(), 0.5);
  EXPECT_EQ(graph->YAxis(unit).GetMaxRange(), 0.6);
  EXPECT_EQ(graph->YAxis(main).GetMaxRange(), 100.0);  // the mV range's default
}

// --- Damaged curves ------------------------------------------------------------------

TEST(PTXGraphRange, PointsThatAreNotNumbersAreSkipped) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Points clean = {{0.0, 120.0}, {2.0, 180.0}, {7.3, 350.0}};
  const Points damaged = {{nan, 5.0},    {0.0, 120.0}, {inf, 200.0}, {2.0, 180.0},
                          {3.0, -inf},   {4.0, nan},   {7.3, 350.0}, {-inf, inf}};
  for (int mode : {kMV, kPH, kUS3}) {
    const CGraphRange a = Level(clean, mode), b = Level(damaged, mode);
    ExpectRange(b, {a.XMin, a.XMax, a.YMin, a.YMax}, std::to_string(mode).c_str());
  }
  auto graph = NewGraph();
  graph->SetPoints(39, damaged);
  CGraphRange stat, diff, volume;
  graph->CalcAutoRangeStatLevel(39, &stat, kMV, nullptr);
  graph->CalcAutoRangeDiffLevel(39, &diff);
  graph->CalcAutoRangeVolume(39, &volume);
  ExpectRange(stat, {0, 60, 70, 410});
  ExpectRange(diff, {0, 0, 120, 350});
  EXPECT_TRUE(std::isfinite(volume.YMax));
}

TEST(PTXGraphRange, HugeValuesEndTheGrowthAndAreCovered) {
  const auto start = std::chrono::steady_clock::now();
  auto graph = NewGraph();
  for (const Points& points :
       {Points{{0.0, 0.0}, {1e300, 1e300}, {1.0, -1e300}},
        // A shift that swallows the default range: a size of 0 makes no step.
        Points{{0.0, 1e20}, {0.0, 2e20}, {0.0, -3e20}},
        Points{{0.0, 1e20}, {1e16, 1e300}},
        Points{{0.0, -1e-300}, {std::numeric_limits<double>::max(), 1e-300}}}) {
    for (int mode : {kMV, kPH, kUS3}) {
      graph->SetPoints(39, points);
      CGraphRange level, stat, volume;
      graph->CalcAutoRangeLevel(39, &level, mode, nullptr);
      graph->CalcAutoRangeStatLevel(39, &stat, mode, nullptr);
      graph->CalcAutoRangeVolume(39, &volume);
      for (const auto& [x, y] : points) {
        EXPECT_LE(level.YMin, y);
        EXPECT_GE(level.YMax, y);
        EXPECT_LE(stat.YMin, y);
        EXPECT_GE(stat.YMax, y);
      }
    }
  }
  // A time far away is reached in a leap, not a minute at a time.
  graph->SetPoints(39, {{0.0, 1.0}, {1e15, 1.0}, {1e300, 1.0}});
  CGraphRange stat;
  graph->CalcAutoRangeStatLevel(39, &stat, kMV, nullptr);
  EXPECT_GT(stat.XMax, 1e15);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
}

}  // namespace
