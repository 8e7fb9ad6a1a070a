// A titration curve with its end-point marks rendered through cairo into a
// PNG picture, kept in the test's binary folder for a person to look at, and
// checked for where the curve, marks and labels land.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "CairoBackend.h"
#include "ImageTestSupport.h"
#include "SampleTitrationGraph.h"
#include "TestSupport.h"

namespace {

using graphtest::CountAbout;
using graphtest::IsInk;
using graphtest::kCurveColor;
using graphtest::kEndPoints;
using graphtest::kFitLineColor;
using graphtest::kMarkColor;
using graphtest::Near;
using graphtest::Potential;
using graphtest::TitrationGraph;

TEST(GraphEngineRender, TitrationCurveWithEndPointMarksAsPng) {
  constexpr int kWidth = 640, kHeight = 420;
  auto graph = std::make_unique<TitrationGraph>();
  orv::ImageDC image(kWidth, kHeight);
  graph->SetDrawSize(kWidth, kHeight);
  EXPECT_EQ(graph->GraphDraw(&image, 0, 0), 1);

  const std::string path = orv::test::OutputPath("graph-titration-curve.png");
  std::filesystem::remove(path);
  ASSERT_TRUE(image.SavePng(path));
  EXPECT_GT(std::filesystem::file_size(path), 1000u);

  const CRect area = graph->Area();
  ASSERT_GT(area.Width(), 400);
  ASSERT_GT(area.Height(), 250);
  // The curve passes its points; each end point has its mark and fit lines.
  for (double v : {1.0, 6.0, 10.0, 14.0, 18.0})
    EXPECT_GT(CountAbout(image, graph->At(v, Potential(v)), 2, kCurveColor), 0) << v;
  for (double ep : kEndPoints) {
    const CPoint centre = graph->At(ep, Potential(ep));
    EXPECT_GT(CountAbout(image, CPoint(centre.x - 6, centre.y), 1, kMarkColor), 0) << ep;
    EXPECT_GT(CountAbout(image, CPoint(centre.x + 6, centre.y), 1, kMarkColor), 0) << ep;
    EXPECT_GT(CountAbout(image, graph->At(ep - 3.5, Potential(ep - 3.0)), 1, kFitLineColor), 0) << ep;
  }
  // Clipped at the frame: the points beyond 20 mL leave nothing to its right.
  for (int x = area.right + 2; x < kWidth; ++x)
    for (int y = 0; y < kHeight; ++y)
      ASSERT_FALSE(Near(image.GetPixel(x, y), kCurveColor)) << x << "," << y;
  // Labels stand below and left of the area, not inside a margin.
  int below = 0, left = 0, margin = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      if (!IsInk(image.GetPixel(x, y))) continue;
      if (y > area.bottom + 1 && x >= area.left) ++below;
      if (x < area.left - 1 && y <= area.bottom) ++left;
      if (x < 10 || y < 15 || y >= kHeight - 10) ++margin;
    }
  }
  EXPECT_GT(below, 100);
  EXPECT_GT(left, 100);
  EXPECT_EQ(margin, 0);
}

}  // namespace
