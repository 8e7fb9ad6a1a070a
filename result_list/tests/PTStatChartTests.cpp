// The statistics chart of the PT build: its value range (|max - min| x 0.25
// on each side), the mean and band lines, the points of the contributing
// rows, the empty chart, and the chart drawn as a picture (all values equal
// draw a flat chart in the middle of the area).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "AxisStyle.h"
#include "CairoBackend.h"
#include "CodePage.h"
#include "DrawingCaches.h"
#include "ListBuild.h"
#include "ListStatDocuments.h"
#include "PTXGraph.h"
#include "StatisticsChart.h"
#include "TestSupport.h"

namespace orv::list {
namespace {

using orv::test::stat::StatDoc;

struct Point {
  int index;
  double x, y;
  // The values are rounded doubles: equal to the last bits but one.
  bool operator==(const Point& o) const { return index == o.index && x == o.x && std::fabs(y - o.y) < 1e-9; }
};

class RecordingGraph : public CPTXGraph {
 public:
  int AddData(int index, double x, double y) override {
    points.push_back({index, x, y});
    return CPTXGraph::AddData(index, x, y);
  }
  int InitializeData(int index) override {
    if (index < 0) points.clear();
    return CPTXGraph::InitializeData(index);
  }
  std::vector<Point> Of(int index) const {
    std::vector<Point> out;
    for (const Point& p : points)
      if (p.index == index) out.push_back(p);
    return out;
  }
  CAxisStyle Y(int index) const {
    CAxisStyle s;
    GetYRangeStyle(index, &s);
    return s;
  }
  CAxisStyle X(int index) const {
    CAxisStyle s;
    GetXRangeStyle(index, &s);
    return s;
  }
  CRect Area() const { return DrawArea; }
  std::vector<Point> points;
};

class PTStatChartTest : public orv::test::stat::StatTest {
 protected:
  void Add(const char* value, bool ticked = true, bool pt95 = false) {
    StatDoc d;
    d.second = static_cast<int>(items_.size());
    d.results = {std::stod(value), 0, 0, 0, 0};
    d.texts = {value, "0", "0", "0", "0"};
    const std::string path = dir_ / ("r" + std::to_string(items_.size()) + (pt95 ? ".tda7" : ".tda"));
    if (pt95) {
      orv::test::stat::WritePt95(path, d);
    } else {
      orv::test::stat::WritePt83(path, d);
    }
    items_.push_back(LoadStatisticsReference(path.c_str()));
    ticks_.push_back(ticked);
  }
  StatisticsChartData Data(int digits = 2, int mode = 0) {
    StatisticsChartData data;
    data.rows = orv::test::stat::RowsOf(items_, ticks_);
    sums_.model = items_.front()->Model();
    ComputeStatistics(data.rows, {4, 0}, sums_);
    data.selected = 0;
    data.computed = true;
    data.sums = &sums_;
    data.digits = digits;
    data.mode = mode;
    return data;
  }

  std::vector<std::unique_ptr<CStatisticsItem>> items_;
  std::vector<bool> ticks_;
  StatisticsAccumulators sums_;
};

TEST_F(PTStatChartTest, RangeLinesAndPoints) {
  for (const bool pt95 : {false, true}) {
    SCOPED_TRACE(pt95 ? "PT-95" : "PT-83");
    items_.clear();
    ticks_.clear();
    Add("10.00", true, pt95);
    Add("10.40", false, pt95);  // unticked: its x stays empty
    Add("10.10", true, pt95);
    Add("10.20", true, pt95);
    RecordingGraph graph;
    ConfigureStatisticsChart(graph, Data());
    // |10.20 - 10.00| x 0.25 = 0.05 on each side, the same for all five sets.
    for (int index = 0; index < 5; ++index) {
      EXPECT_NEAR(graph.Y(index).GetMinRange(), 9.95, 1e-12);
      EXPECT_NEAR(graph.Y(index).GetMaxRange(), 10.25, 1e-12);
      EXPECT_EQ(graph.X(index).GetMinRange(), 0.0);
      EXPECT_EQ(graph.X(index).GetMaxRange(), 3.0);
    }
    EXPECT_STREQ(graph.X(0).GetDimStr(), "Result1");
    EXPECT_EQ(graph.Y(0).GetDecimal(), 2);
    const std::vector<Point> values{{4, 0, 10.0}, {4, 2, 10.1}, {4, 3, 10.2}};
    EXPECT_EQ(graph.Of(4), values);
    // Mean 10.1 and SD 0.1; the lines run to x = n.
    ASSERT_EQ(graph.Of(1).size(), 2u);
    EXPECT_NEAR(graph.Of(1)[0].y, 10.1, 1e-12);
    EXPECT_EQ(graph.Of(1)[1].x, 4.0);
    EXPECT_NEAR(graph.Of(2)[0].y, 10.2, 1e-12);
    EXPECT_NEAR(graph.Of(3)[1].y, 10.0, 1e-12);
    EXPECT_EQ(graph.GetLineGraphStyle(4).GetColor(), RGB(255, 0, 0));
    EXPECT_EQ(graph.GetLineGraphStyle(2).GetColor(), RGB(0, 0, 255));
  }
}

TEST_F(PTStatChartTest, PointsFollowTheDialogsRounding) {
  Add("10.01");
  Add("10.04");
  RecordingGraph graph;
  ConfigureStatisticsChart(graph, Data(1, 1));
  const std::vector<Point> values{{4, 0, 10.1}, {4, 1, 10.1}};
  EXPECT_EQ(graph.Of(4), values);
  ConfigureStatisticsChart(graph, Data(1, -1));
  EXPECT_EQ(graph.Of(4), (std::vector<Point>{{4, 0, 10.0}, {4, 1, 10.0}}));
}

TEST_F(PTStatChartTest, EmptyChartWithoutTwoContributingRows) {
  Add("10.00");
  Add("10.10", false);
  struct Case {
    const char* name;
    int selected;
    bool computed;
  };
  for (const Case& c : {Case{"one contributing row", 0, true}, Case{"nothing selected", -1, true},
                        Case{"not computed yet", 0, false}}) {
    SCOPED_TRACE(c.name);
    RecordingGraph graph;
    StatisticsChartData data = Data();
    data.selected = c.selected;
    data.computed = c.computed;
    ConfigureStatisticsChart(graph, data);
    EXPECT_TRUE(graph.points.empty());
    EXPECT_EQ(graph.Y(0).GetMinRange(), 1.0);
    EXPECT_EQ(graph.Y(0).GetMaxRange(), 0.0);
    EXPECT_EQ(graph.X(0).GetMaxRange(), 2.0);
    EXPECT_STREQ(graph.X(0).GetDimStr(), "-----");
    EXPECT_STREQ(graph.Y(0).GetDimStr(), "-----");
  }
}

// Pixels mostly of that colour's strongest channel (smoothed lines mix it
// with white) inside the rows top to bottom of the picture.
int ColourPixels(orv::ImageDC& image, COLORREF colour, int width, int top, int bottom) {
  auto strongest = [](COLORREF c) {
    const int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    if (r - std::max(g, b) > 60) return 0;
    if (b - std::max(r, g) > 60) return 2;
    return -1;
  };
  const int wanted = strongest(colour);
  int count = 0;
  for (int y = std::max(top, 0); y < bottom; ++y)
    for (int x = 0; x < width; ++x)
      if (strongest(image.GetPixel(x, y)) == wanted) ++count;
  return count;
}

TEST_F(PTStatChartTest, AllEqualValuesDrawAFlatChartInTheMiddle) {
  Add("5.50");
  Add("5.50");
  Add("5.50");
  RecordingGraph graph;
  ConfigureStatisticsChart(graph, Data());
  EXPECT_EQ(graph.Y(4).GetMinRange(), 5.5);
  EXPECT_EQ(graph.Y(4).GetMaxRange(), 5.5);
  constexpr int kWidth = 374, kHeight = 324;
  orv::ImageDC image(kWidth, kHeight);
  graph.SetDrawSize(kWidth, kHeight);
  graph.GraphDraw(&image, 0, 0);
  image.SavePng(orv::test::OutputPath("statistics-chart-flat.png"));
  const CRect area = graph.Area();
  const int middle = (area.top + area.bottom) / 2;
  // The points (drawn over the mean and its band) lie on the middle row,
  // not off the area.
  EXPECT_GT(ColourPixels(image, RGB(255, 0, 0), kWidth, middle - 2, middle + 3), area.Width() / 2);
  EXPECT_EQ(ColourPixels(image, RGB(255, 0, 0), kWidth, 0, middle - 2), 0);
  EXPECT_EQ(ColourPixels(image, RGB(255, 0, 0), kWidth, middle + 3, kHeight), 0);
}

TEST_F(PTStatChartTest, ScatteredValuesAsAPicture) {
  for (const char* v : {"10.00", "10.12", "9.95", "10.31", "10.08", "9.87", "10.02"}) Add(v);
  ticks_[3] = false;
  RecordingGraph graph;
  ConfigureStatisticsChart(graph, Data());
  constexpr int kWidth = 374, kHeight = 324;
  orv::ImageDC image(kWidth, kHeight);
  graph.SetDrawSize(kWidth, kHeight);
  graph.GraphDraw(&image, 0, 0);
  EXPECT_TRUE(image.SavePng(orv::test::OutputPath("statistics-chart.png")));
  EXPECT_GT(ColourPixels(image, RGB(255, 0, 0), kWidth, 0, kHeight), 0);
  EXPECT_GT(ColourPixels(image, RGB(0, 0, 255), kWidth, 0, kHeight), 0);
}

}  // namespace
}  // namespace orv::list
