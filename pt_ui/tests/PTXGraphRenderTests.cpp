// PT graphs rendered through cairo into PNG pictures, kept in the test's
// binary folder for a person to look at: one PT-83 result with two end
// points and its derivative, and an overlay of three results. Each picture
// is checked for where its curves, marks and labels land.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <limits>
#include <filesystem>
#include <string>

#include "CairoBackend.h"
#include "GraphTestSupport.h"
#include "ImageTestSupport.h"
#include "PtUiTestSupport.h"
#include "PtxGraphTestSupport.h"

namespace {

using graphtest::CountAbout;
using graphtest::Near;
using ptxtest::NewGraph;
using ptxtest::PtxGraphProbe;
using ptxtest::StandardRecord;
using ptxtest::TwoStepDiff;
using ptxtest::TwoStepPotential;

constexpr int kWidth = 720, kHeight = 480;

std::string Picture(const char* name) {
  const char* dir = std::getenv("ORV_TEST_BINARY_DIR");
  const std::string path = std::string(dir && *dir ? dir : ".") + "/" + name;
  std::filesystem::remove(path);
  return path;
}

// Ink left of and below the plot area: the axis labels.
void ExpectLabels(orv::ImageDC& image, const CRect& area) {
  int below = 0, left = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      if (!Near(image.GetPixel(x, y), RGB(0, 0, 0))) continue;
      if (y > area.bottom + 1 && x >= area.left) ++below;
      if (x < area.left - 1 && y <= area.bottom) ++left;
    }
  EXPECT_GT(below, 50);
  EXPECT_GT(left, 50);
}

TEST(PTXGraphRender, ResultWithTwoEndPointsAndItsDerivativeAsPng) {
  ptuitest::ProgramInForce program;
  constexpr COLORREF kCurve = RGB(0, 0, 200), kDiff = RGB(0, 150, 0), kTangent = RGB(230, 120, 0);
  auto r = StandardRecord();
  r->SetGraphLColorMain(kCurve), r->SetGraphLWidthMain(2);
  r->SetGraphLColorDiff(kDiff), r->SetGraphLWidthDiff(1);
  r->SetGraphLColorTang(kTangent), r->SetGraphLWidthTang(2);
  r->SetGraphDiff1stGraph(1);
  auto graph = NewGraph();
  graph->SetData(r.get(), 0);
  graph->SetParameter(r.get(), 0, 0);
  graph->ShowMultiGraph(r.get());
  orv::ImageDC image(kWidth, kHeight);
  graph->SetDrawSize(kWidth, kHeight);
  EXPECT_EQ(graph->GraphDraw(&image, 0, 0), 1);
  const std::string path = Picture("ptx-graph-curve.png");
  ASSERT_TRUE(image.SavePng(path));
  EXPECT_GT(std::filesystem::file_size(path), 1000u);

  const int main = CPTXGraph::GetLayer(4, 0), diff = CPTXGraph::GetLayer(3, 0);
  for (double v : {1.0, 3.0, 8.0, 12.0, 14.0}) {
    EXPECT_GT(CountAbout(image, graph->At(main, v, TwoStepPotential(v)), 2, kCurve), 0) << v;
    EXPECT_GT(CountAbout(image, graph->At(diff, v, TwoStepDiff(v)), 2, kDiff), 0) << v;
  }
  // The marks: circles of size 5 about each end point, in the curve's colour.
  for (int k = 0; k < 2; ++k) {
    const CPoint centre = graph->At(main, r->GetEPVolume(k), r->GetEPLevel(k));
    EXPECT_GT(CountAbout(image, CPoint(centre.x, centre.y - 5), 1, kCurve), 0) << k;
    EXPECT_GT(CountAbout(image, CPoint(centre.x, centre.y + 5), 1, kCurve), 0) << k;
  }
  // The first end point's tangents, the second has none.
  const double v = (r->GetTanVol1(0) + r->GetTanVol2(0)) / 2;
  EXPECT_GT(CountAbout(image, graph->At(main, v, r->GetTanLev1(0)), 1, kTangent), 0);
  int tangentInk = 0;
  for (int y = 0; y < kHeight; ++y)
    for (int x = graph->At(main, 9.0, 0).x; x < kWidth; ++x)
      if (Near(image.GetPixel(x, y), kTangent)) ++tangentInk;
  EXPECT_EQ(tangentInk, 0);
  ExpectLabels(image, graph->DrawArea);
}

TEST(PTXGraphRender, OverlayOfThreeResultsAsPng) {
  ptuitest::ProgramInForce program;
  auto graph = NewGraph();
  graph->SetMultiMode(1);
  const double shifts[3] = {0.0, 60.0, 120.0};
  for (int i = 0; i < 3; ++i) {
    auto r = StandardRecord(151, shifts[i]);
    graph->SetData(r.get(), i);
    graph->SetParameter(r.get(), i, 0);
    graph->ShowMultiGraph(r.get());
  }
  graph->EmphasisDisp(1, 1);
  orv::ImageDC image(kWidth, kHeight);
  graph->SetDrawSize(kWidth, kHeight);
  EXPECT_EQ(graph->GraphDraw(&image, 0, 0), 1);
  const std::string path = Picture("ptx-graph-overlay.png");
  ASSERT_TRUE(image.SavePng(path));

  // Red, blue and green: the overlay's first three colours.
  const COLORREF colors[3] = {RGB(255, 0, 0), RGB(0, 0, 255), RGB(0, 128, 0)};
  for (int i = 0; i < 3; ++i) {
    const int main = CPTXGraph::GetLayer(4, i);
    for (double v : {1.0, 8.0, 14.0})
      EXPECT_GT(CountAbout(image, graph->At(main, v, TwoStepPotential(v) + shifts[i]), 2, colors[i]), 0)
          << i << " " << v;
    const CPoint ep = graph->At(main, 11.0, TwoStepPotential(11.0) + shifts[i]);
    // Emphasised marks are larger (size 7 against 4).
    const int size = i == 1 ? 7 : 4;
    EXPECT_GT(CountAbout(image, CPoint(ep.x - size, ep.y), 1, colors[i]), 0) << i;
  }
  // All three share one range: the highest curve stays inside the area.
  const CPoint top = graph->At(CPTXGraph::GetLayer(4, 2), 15.0, TwoStepPotential(15.0) + 120.0);
  EXPECT_GT(top.y, graph->DrawArea.top);
  ExpectLabels(image, graph->DrawArea);
}

// A damaged document's graph settings and curve: absurd pen widths and
// division counts, points and end points that are not numbers. The graph
// draws on the screen and into a print job, and in good time.
TEST(PTXGraphRender, DamagedSettingsAndPointsDrawInGoodTime) {
  ptuitest::ProgramInForce program;
  const auto start = std::chrono::steady_clock::now();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  auto r = StandardRecord(100);
  r->SetGraphLWidthMain(std::numeric_limits<int>::max());
  r->SetGraphPWidthMain(std::numeric_limits<int>::max());
  r->SetGraphLWidthDiff(-7);
  r->SetGraphLWidthTang(100000);
  r->SetGraphXGradCount(32767);
  r->SetGraphYGradCount(-3);
  r->SetGraphDiff1stGraph(1);
  r->SetDataListLevel(3, nan);
  r->SetDataListVolume(4, std::numeric_limits<double>::infinity());
  r->SetDataListDiff(5, -1e300);
  r->SetEPDataEPLevel(0, nan);
  r->SetEPDataEPTanVol2(0, 1e300);
  for (int print : {0, 1}) {
    auto graph = NewGraph();
    graph->SetPrintDPI(600);
    graph->SetData(r.get(), 0);
    graph->SetParameter(r.get(), 0, print);
    graph->ShowMultiGraph(r.get());
    // Widths held to 100 points: 833 pixels at 600 dpi, marks back in points.
    const int main = CPTXGraph::GetLayer(4, 0);
    EXPECT_EQ(graph->GetLineGraphStyle(main).GetWidth(), print ? 833 : 100);
    EXPECT_EQ(graph->GetLineGraphStyle(CPTXGraph::GetLayer(3, 0)).GetWidth(), print ? 16 : 0);
    EXPECT_EQ(graph->m_EPDataCtrl[main].GetMarkStyle(0).GetSize(), print ? 102 : 103);
    EXPECT_EQ(graph->m_EPDataCtrl[main].GetFitLine(0).Width, print ? 2 : 100);
    orv::ImageDC image(300, 200);
    graph->SetDrawSize(300, 200);
    EXPECT_EQ(graph->GraphDraw(&image, 0, 0), 1);
    COrvPrintJobQueueData queue;
    queue.GetPageStyle().SetDpi(600);
    orv::RecordingDC printer(orv::RecordingBackend::PrinterPage(600, 2100, 2970));
    graph->GetPrintJob(&queue, CRect(0, 0, 2000, 1500), &printer);
    EXPECT_GT(queue.GetBlock().GetCommandCount(), 0);
  }
  // A width left as it stands took the drawing half a second a stroke.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}

}  // namespace
