#include "WDXGraph.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "CairoBackend.h"
#include "ImageTestSupport.h"
#include "KfUiTestSupport.h"
#include "TestSupport.h"

namespace {

using kfuitest::HcRecord;
using kfuitest::HvRecord;
using kfuitest::NewGraph;
using kfuitest::WdxGraphProbe;

constexpr int kTime = CWDXGraph::kTimeSet, kTotal = CWDXGraph::kTotalSet,
              kUnit = CWDXGraph::kUnitSet;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

int XLabel(const WdxGraphProbe& g, int set) {
  const CAxisStyle a = g.XAxis(set);
  return a.GetViewMode() + 256 * a.GetLabelType();
}
int YLabel(const WdxGraphProbe& g, int set) {
  const CAxisStyle a = g.YAxis(set);
  return a.GetViewMode() + 256 * a.GetLabelType();
}

// One point per row (time, unit, total) and the ranges the automatic rule
// gives: x 0 to tMax on every set, y of the unit and total sets.
struct RangeCase {
  const char* name;
  std::vector<std::vector<double>> points;
  double tMax, uMin, uMax, aMin, aMax;
};

TEST(WDXGraphTest, AutomaticRanges) {
  const RangeCase cases[] = {
      {"empty", {}, 30, 0, 1, 0, 1},
      {"30 s stays", {{0, 0, 0}, {30, 0.5, 0.5}}, 30, 0, 1, 0, 1},
      {"30.5 s", {{30.5, 0.5, 0.5}}, 60, 0, 1, 0, 1},
      {"61 s", {{61, 0, 0}}, 90, 0, 1, 0, 1},
      // At the maximum widens: 1 -> 1.5; 2 -> 1.5 -> 2.25.
      {"at the maximum", {{10, 1.0, 2.0}}, 30, 0, 1.5, 0, 2.25},
      // Below the minimum: 0 -> -0.5 -> -1.25.
      {"negative", {{10, -1.0, 0}}, 30, -1.25, 1, 0, 1},
      // A negative time never narrows the time range.
      {"negative time", {{-100, 0, 0}}, 30, 0, 1, 0, 1},
      // Values that are not numbers are left out of the ranges.
      {"not finite", {{kNaN, kNaN, kInf}, {kInf, -kInf, kNaN}}, 30, 0, 1, 0, 1},
  };
  for (const RangeCase& c : cases) {
    auto r = HcRecord(0);
    r->SetDataListCnt(static_cast<short>(c.points.size()));
    for (short i = 0; i < static_cast<short>(c.points.size()); ++i) {
      r->SetDataListTime(i, c.points[i][0]);
      r->SetDataListUnitMois(i, c.points[i][1]);
      r->SetDataListTotalMois(i, c.points[i][2]);
    }
    auto g = NewGraph();
    g->InitializeKCParameter(-1);
    ASSERT_EQ(g->SetData(r.get(), 0), 1) << c.name;
    for (int set : {kTime, kUnit, kTotal}) {
      EXPECT_EQ(g->XAxis(set).GetMinRange(), 0.0) << c.name;
      EXPECT_EQ(g->XAxis(set).GetMaxRange(), c.tMax) << c.name << " set " << set;
    }
    EXPECT_EQ(g->YAxis(kUnit).GetMinRange(), c.uMin) << c.name;
    EXPECT_EQ(g->YAxis(kUnit).GetMaxRange(), c.uMax) << c.name;
    EXPECT_EQ(g->YAxis(kTotal).GetMinRange(), c.aMin) << c.name;
    EXPECT_EQ(g->YAxis(kTotal).GetMaxRange(), c.aMax) << c.name;
    EXPECT_EQ(g->Points(kUnit).size(), c.points.size()) << c.name;
  }
}

// The next multiple of 30 s is found at once, also for a time no loop of
// 30 s steps would reach; a huge moisture widens in few geometric steps.
TEST(WDXGraphTest, HugeValuesEndAtOnce) {
  EXPECT_EQ(CWDXGraph::AutoTimeMax(30.0, 30.0), 30.0);
  EXPECT_EQ(CWDXGraph::AutoTimeMax(30.0, 30.5), 60.0);
  EXPECT_EQ(CWDXGraph::AutoTimeMax(30.0, 90.0), 90.0);
  EXPECT_EQ(CWDXGraph::AutoTimeMax(60.0, 45.0), 60.0);
  const double huge = 1e300;
  const double t = CWDXGraph::AutoTimeMax(30.0, huge);
  EXPECT_GE(t, huge);
  EXPECT_LE(t, huge * 1.0000001);
  EXPECT_GE(CWDXGraph::AutoTimeMax(30.0, std::numeric_limits<double>::max()),
            std::numeric_limits<double>::max());
  double lo = 0, hi = 1;
  CWDXGraph::AutoWiden(1e300, lo, hi);
  EXPECT_GT(hi, 1e300);
  lo = 0, hi = 1;
  CWDXGraph::AutoWiden(-std::numeric_limits<double>::max(), lo, hi);
  EXPECT_LE(lo, -std::numeric_limits<double>::max());
}

TEST(WDXGraphTest, StoredRangesWhenTheRecordAsksForThem) {
  auto r = HvRecord();
  r->SetGraphAutoRange(1);
  r->SetGraphMinTime(10), r->SetGraphMaxTime(600);
  r->SetGraphMinUniMois(-1), r->SetGraphMaxUniMois(2);
  r->SetGraphMinTtlMois(0.5), r->SetGraphMaxTtlMois(9);
  auto g = NewGraph();
  g->InitializeKVParameter(-1);
  g->SetYMinRange(kTime, -7), g->SetYMaxRange(kTime, 7);
  ASSERT_EQ(g->SetData(r.get(), 0), 1);
  for (int set : {kTime, kUnit, kTotal}) {
    EXPECT_EQ(g->XAxis(set).GetMinRange(), 10.0);
    EXPECT_EQ(g->XAxis(set).GetMaxRange(), 600.0);
  }
  EXPECT_EQ(g->YAxis(kUnit).GetMinRange(), -1.0);
  EXPECT_EQ(g->YAxis(kUnit).GetMaxRange(), 2.0);
  EXPECT_EQ(g->YAxis(kTotal).GetMinRange(), 0.5);
  EXPECT_EQ(g->YAxis(kTotal).GetMaxRange(), 9.0);
  // The time set's y range is not touched.
  EXPECT_EQ(g->YAxis(kTime).GetMinRange(), -7.0);
  EXPECT_EQ(g->YAxis(kTime).GetMaxRange(), 7.0);
  // The points are loaded all the same.
  ASSERT_EQ(g->Points(kTotal).size(), 25u);
  EXPECT_EQ(g->Points(kTotal)[3].first, r->GetDataListTime(3));
  EXPECT_EQ(g->Points(kTotal)[3].second, r->GetDataListTotalMois(3));
  EXPECT_EQ(g->Points(kUnit)[3].second, r->GetDataListUnitMois(3));
  EXPECT_TRUE(g->Points(kTime).empty());
}

// The record keeps its count within 512 and so does the graph: a full
// record loads every point and no more.
TEST(WDXGraphTest, AFullRecordLoadsItsPointsOnly) {
  auto r = HcRecord(0);
  r->SetDataListCnt(600);
  EXPECT_EQ(r->GetDataListCnt(), 512);
  auto g = NewGraph();
  ASSERT_EQ(g->SetData(r.get(), 0), 1);
  EXPECT_EQ(g->Points(kUnit).size(), 512u);
  EXPECT_EQ(g->Points(kTotal).size(), 512u);
}

TEST(WDXGraphTest, PensOnScreenAndInPrint) {
  auto r = HcRecord();
  CTdocHC83GraphPara para = r->GetGraph();
  para.SetLColorUniMois(RGB(1, 2, 3)), para.SetLStyleUniMois(2), para.SetLWidthUniMois(3);
  para.SetLColorTtlMois(RGB(4, 5, 6)), para.SetLStyleTtlMois(1), para.SetLWidthTtlMois(1);
  para.SetPColorUniMois(RGB(7, 8, 9)), para.SetPStyleUniMois(0), para.SetPWidthUniMois(2);
  para.SetPColorTtlMois(RGB(10, 11, 12)), para.SetPStyleTtlMois(3), para.SetPWidthTtlMois(1);
  para.SetXGradCount(6), para.SetYGradCount(4);
  auto g = NewGraph();
  ASSERT_EQ(g->SetParameter(&para, 0), 1);
  EXPECT_EQ(g->GetLineGraphStyle(kUnit).GetColor(), RGB(1, 2, 3));
  EXPECT_EQ(g->GetLineGraphStyle(kUnit).GetStyle(), 2);
  EXPECT_EQ(g->GetLineGraphStyle(kUnit).GetWidth(), 3);
  EXPECT_EQ(g->GetLineGraphStyle(kTotal).GetColor(), RGB(4, 5, 6));
  EXPECT_EQ(g->DivX, 6);
  EXPECT_EQ(g->DivY, 4);
  // 2 pt at 600 dpi: 2 x 600 / 72 = 16.67, cut to 16 pixels.
  ASSERT_EQ(g->SetParameter(&para, 600), 1);
  EXPECT_EQ(g->GetLineGraphStyle(kUnit).GetColor(), RGB(7, 8, 9));
  EXPECT_EQ(g->GetLineGraphStyle(kUnit).GetWidth(), 16);
  EXPECT_EQ(g->GetLineGraphStyle(kTotal).GetStyle(), 3);
  EXPECT_EQ(g->GetLineGraphStyle(kTotal).GetWidth(), 8);
  // Through SetData too.
  r->SetGraph(para);
  ASSERT_EQ(g->SetData(r.get(), 600), 1);
  EXPECT_EQ(g->GetLineGraphStyle(kUnit).GetWidth(), 16);
}

// Which curves show and where their labels stand, by the graph type;
// another type leaves the look as it was.
TEST(WDXGraphTest, CurvesAndLabelModesByGraphType) {
  struct Case {
    int type, unitView, totalView, unitLabel, totalLabel;
  };
  const Case cases[] = {
      {0, 1, 0, 3, 0}, {1, 0, 1, 0, 4}, {2, 1, 1, 3, 4}, {7, 1, 1, 3, 4}};
  for (const Case& c : cases) {
    auto r = HcRecord();
    r->SetGraphGraphType(static_cast<short>(c.type));
    auto g = NewGraph();
    ASSERT_EQ(g->InitializeKCParameter(-1), 1);
    ASSERT_EQ(g->SetData(r.get(), 0), 1);
    EXPECT_EQ(g->GetGraphViewMode(kUnit), c.unitView) << c.type;
    EXPECT_EQ(g->GetGraphViewMode(kTotal), c.totalView) << c.type;
    EXPECT_EQ(g->GetGraphViewMode(kTime), 0) << c.type;
    EXPECT_EQ(YLabel(*g, kUnit), c.unitLabel) << c.type;
    EXPECT_EQ(YLabel(*g, kTotal), c.totalLabel) << c.type;
    EXPECT_EQ(XLabel(*g, kTime), 258) << c.type;
  }
}

TEST(WDXGraphTest, TheKCAndKVLooks) {
  for (bool kv : {false, true}) {
    auto g = NewGraph();
    EXPECT_EQ(g->AxisStyle.GetColor(), RGB(128, 128, 128));
    ASSERT_EQ(kv ? g->InitializeKVParameter(-1) : g->InitializeKCParameter(-1), 1);
    EXPECT_EQ(g->FrameStyle.GetColor(), RGB(0, 0, 0));
    EXPECT_EQ(XLabel(*g, kTime), 258);
    EXPECT_EQ(YLabel(*g, kTime), 0);
    EXPECT_EQ(XLabel(*g, kUnit), 0);
    EXPECT_EQ(XLabel(*g, kTotal), 0);
    for (int set : {kUnit, kTotal}) {
      const CAxisStyle y = g->YAxis(set);
      EXPECT_EQ(y.GetDecimal(), kv ? 4 : 1) << kv;
      EXPECT_EQ(y.GetDimStr(), kv ? "mg" : "ug") << kv;
      EXPECT_EQ(y.GetLabelColor(), RGB(0, 0, 0));
      EXPECT_STREQ(y.GetLabelFont().lfFaceName, "Times New Roman");
      EXPECT_EQ(y.GetLabelFont().lfHeight, 100);
      EXPECT_EQ(y.GetLabelFont().lfWeight, 400);
      EXPECT_EQ(g->XAxis(set).GetDecimal(), kv ? 4 : 1);
    }
    EXPECT_EQ(g->XAxis(kTime).GetLabelColor(), RGB(0, 0, 0));
    EXPECT_STREQ(g->XAxis(kTime).GetLabelFont().lfFaceName, "Times New Roman");
    // A reset the engine refuses changes nothing.
    EXPECT_EQ(g->InitializeKCParameter(512), 0);
    EXPECT_EQ(XLabel(*g, kTime), 258);
  }
}

TEST(WDXGraphTest, BackgroundModeZeroGivesWhiteFrameAndTexts) {
  auto g = NewGraph();
  EXPECT_EQ(g->GetBGColorMode(), 1);
  g->SetBGColorMode(0);
  ASSERT_EQ(g->InitializeKCParameter(-1), 1);
  EXPECT_EQ(g->FrameStyle.GetColor(), RGB(255, 255, 255));
  for (int set : {kUnit, kTotal}) {
    EXPECT_EQ(g->YAxis(set).GetLabelColor(), RGB(255, 255, 255));
    EXPECT_EQ(g->YAxis(set).GetDimColor(), RGB(255, 255, 255));
  }
  EXPECT_EQ(g->XAxis(kTime).GetDimColor(), RGB(255, 255, 255));
  // A copy keeps the mode and the points.
  auto r = HcRecord();
  g->SetData(r.get(), 0);
  WdxGraphProbe copy;
  static_cast<CWDXGraph&>(copy) = *g;
  EXPECT_EQ(copy.GetBGColorMode(), 0);
  EXPECT_EQ(copy.Points(kUnit), g->Points(kUnit));
}

TEST(WDXGraphTest, PreviewSampleCurve) {
  auto g = NewGraph();
  ASSERT_EQ(g->InitializeKVPreviewMode(), 1);
  const auto unit = g->Points(kUnit), total = g->Points(kTotal);
  ASSERT_EQ(unit.size(), 21u);
  ASSERT_EQ(total.size(), 21u);
  EXPECT_EQ(unit[1], std::make_pair(60.0, 280.8));
  EXPECT_EQ(total[20], std::make_pair(1200.0, 720.6));
  EXPECT_EQ(XLabel(*g, kTime), 0);
  EXPECT_EQ(YLabel(*g, kUnit), 0);
  EXPECT_EQ(g->GetGraphViewMode(kTime), 0);
  EXPECT_EQ(g->GetGraphViewMode(kUnit), 1);
  EXPECT_EQ(g->XAxis(kUnit).GetMaxRange(), 1200.0);
  EXPECT_EQ(g->YAxis(kUnit).GetMaxRange(), 300.0);
  EXPECT_EQ(g->YAxis(kTotal).GetMaxRange(), 800.0);
  EXPECT_EQ(g->YAxis(kTotal).GetDecimal(), 4);
  ASSERT_EQ(g->InitializeKCPreviewMode(), 1);
  EXPECT_EQ(g->Points(kUnit).size(), 21u);
  EXPECT_EQ(g->YAxis(kTotal).GetDecimal(), 1);
}

// The curves of an HV-83 and an HC-83 result drawn into PNG pictures, kept
// in the test's binary folder for a person to look at.
template <class Record>
void RenderPng(Record& r, bool kv, const char* name) {
  constexpr int kWidth = 640, kHeight = 420;
  constexpr COLORREF kUnitPen = RGB(0, 0, 220), kTotalPen = RGB(0, 150, 0);
  auto para = r.GetGraph();
  para.SetGraphType(2);
  para.SetLColorUniMois(kUnitPen), para.SetLWidthUniMois(2);
  para.SetLColorTtlMois(kTotalPen), para.SetLWidthTtlMois(2);
  r.SetGraph(para);
  auto g = NewGraph();
  ASSERT_EQ(kv ? g->InitializeKVParameter(-1) : g->InitializeKCParameter(-1), 1);
  ASSERT_EQ(g->SetData(&r, 0), 1);
  orv::ImageDC image(kWidth, kHeight);
  image.Backend().FillSolidRect(CRect(0, 0, kWidth, kHeight), RGB(255, 255, 255));
  g->SetDrawSize(kWidth, kHeight);
  EXPECT_EQ(g->GraphDraw(&image, 0, 0), 1);
  const std::string path = orv::test::OutputPath(name);
  std::filesystem::remove(path);
  ASSERT_TRUE(image.SavePng(path));
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
  int unitInk = 0, totalInk = 0, labelInk = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      const COLORREF p = image.GetPixel(x, y);
      if (graphtest::Near(p, kUnitPen)) ++unitInk;
      if (graphtest::Near(p, kTotalPen)) ++totalInk;
      if (graphtest::Near(p, RGB(0, 0, 0)) && y > g->DrawArea.bottom + 1) ++labelInk;
    }
  EXPECT_GT(unitInk, 100) << name;
  EXPECT_GT(totalInk, 200) << name;
  EXPECT_GT(labelInk, 50) << name;
}

TEST(WDXGraphTest, CurvesAsPng) {
  auto hv = HvRecord();
  RenderPng(*hv, true, "wdx-graph-hv83.png");
  auto hc = HcRecord();
  RenderPng(*hc, false, "wdx-graph-hc83.png");
}

}  // namespace
