// Graph engine: series, defaults, settings, the plot area and label layout,
// and the conversion between values and positions. Expected positions are
// worked out by hand from the recording context's text rule (each byte half
// the font height wide, a default font 16 high).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <type_traits>

#include "GraphTestSupport.h"

namespace {

using graphtest::GraphProbe;

static_assert(std::has_virtual_destructor_v<COrvGraph>);

// A default graph of 400 x 300 lays out its plot area at (56, 8, 392, 276):
// labels "   0.0"/" 100.0" are 48 x 16, so the left column takes 48 and the
// bottom band 16, besides margins 5 and label spaces 3.
const CRect kDefaultArea(56, 8, 392, 276);

CRect LayOut(GraphProbe& graph, int cx, int cy, int x = 0, int y = 0) {
  orv::RecordingDC dc;
  graph.SetDrawSize(cx, cy);
  graph.GetDrawArea(&dc, x, y);
  return graph.DrawArea;
}

TEST(GraphEngineLayout, NewGraphShowsSeriesZeroOnlyWithTheDefaults) {
  auto graph = std::make_unique<GraphProbe>();
  const CGraphDataCtrl& first = graph->DataCtrl[0];
  EXPECT_EQ(first.m_GraphViewMode, 1);
  EXPECT_EQ(first.m_XRangeStyle.GetViewMode(), 2);
  EXPECT_EQ(first.m_YRangeStyle.GetViewMode(), 3);
  for (const CAxisStyle* axis : {&first.m_XRangeStyle, &first.m_YRangeStyle}) {
    EXPECT_EQ(axis->GetLabelType(), 0);
    EXPECT_EQ(axis->GetMinRange(), 0.0);
    EXPECT_EQ(axis->GetMaxRange(), 100.0);
  }
  for (int i = 1; i < orv::kGraphDataMax; ++i) {
    ASSERT_EQ(graph->GetGraphViewMode(i), 0) << i;
    ASSERT_EQ(graph->DataCtrl[i].m_XRangeStyle.GetViewMode(), 0) << i;
    ASSERT_EQ(graph->DataCtrl[i].m_YRangeStyle.GetViewMode(), 0) << i;
    ASSERT_TRUE(graph->DataCtrl[i].m_DataList.IsEmpty()) << i;
  }
  EXPECT_EQ(graph->GetLeftMargin(), 5);
  EXPECT_EQ(graph->GetTopMargin(), 5);
  EXPECT_EQ(graph->GetRightMargin(), 5);
  EXPECT_EQ(graph->GetBottomMargin(), 5);
  EXPECT_EQ(graph->GetLabelSpaceX(), 3);
  EXPECT_EQ(graph->GetLabelSpaceY(), 3);
  EXPECT_EQ(graph->GetDivX(), 10);
  EXPECT_EQ(graph->GetDivY(), 10);
  EXPECT_EQ(graph->GetDrawSizeStyle(), 0);
  EXPECT_EQ(graph->UnitMode, 0);
  EXPECT_EQ(graph->PrintJobQueue, nullptr);
  EXPECT_EQ(graph->DrawSize, CSize(0, 0));
  EXPECT_TRUE(graph->GetAxisStyle() == CLineGraphStyle(0, PS_SOLID, 1));
  EXPECT_TRUE(graph->GetFrameStyle() == CLineGraphStyle(0, PS_SOLID, 1));
}

TEST(GraphEngineLayout, InitializeParameterResetsOneSeriesOrEverything) {
  auto graph = std::make_unique<GraphProbe>();
  graph->SetLeftMargin(40);
  graph->SetDivX(4);
  graph->SetDrawSizeStyle(1);
  graph->SetXMaxRange(7, 5.0);
  graph->SetLineGraphStyle(7, CLineGraphStyle(RGB(255, 0, 0), PS_DOT, 3));
  graph->AddData(7, 1.0, 2.0);

  EXPECT_EQ(graph->InitializeParameter(7), 1);
  EXPECT_EQ(graph->GetGraphViewMode(7), 1);
  EXPECT_EQ(graph->DataCtrl[7].m_XRangeStyle.GetViewMode(), 2);
  EXPECT_EQ(graph->DataCtrl[7].m_YRangeStyle.GetViewMode(), 3);
  EXPECT_EQ(graph->DataCtrl[7].m_XRangeStyle.GetMaxRange(), 100.0);
  // Graph-wide settings, styles and points stay.
  EXPECT_EQ(graph->GetLeftMargin(), 40);
  EXPECT_EQ(graph->GetDivX(), 4);
  EXPECT_EQ(graph->GetDrawSizeStyle(), 1);
  EXPECT_TRUE(graph->GetLineGraphStyle(7) == CLineGraphStyle(RGB(255, 0, 0), PS_DOT, 3));
  EXPECT_EQ(graph->DataCtrl[7].m_DataList.GetCount(), 1);

  auto before = std::make_unique<GraphProbe>(*graph);
  EXPECT_EQ(graph->InitializeParameter(512), 0);
  EXPECT_EQ(graph->GetLeftMargin(), 40);
  EXPECT_EQ(graph->GetGraphViewMode(7), 1);

  EXPECT_EQ(graph->InitializeParameter(-1), 1);
  EXPECT_EQ(graph->GetGraphViewMode(7), 0);
  EXPECT_EQ(graph->GetGraphViewMode(0), 1);
  EXPECT_EQ(graph->GetLeftMargin(), 5);
  EXPECT_EQ(graph->GetDivX(), 10);
  EXPECT_EQ(graph->GetDrawSizeStyle(), 0);
  EXPECT_TRUE(graph->GetLineGraphStyle(7) == CLineGraphStyle(RGB(255, 0, 0), PS_DOT, 3));
  EXPECT_EQ(graph->DataCtrl[7].m_DataList.GetCount(), 1);
}

TEST(GraphEngineLayout, InitializeDataEmptiesOneSeriesOrAll) {
  auto graph = std::make_unique<GraphProbe>();
  for (int i : {0, 3, 511}) {
    EXPECT_EQ(graph->AddData(i, 1.0, 2.0), 1);
    EXPECT_EQ(graph->AddData(i, 3.0, 4.0), 1);
  }
  EXPECT_EQ(graph->AddData(512, 1.0, 1.0), 0);
  EXPECT_EQ(graph->AddData(-1, 1.0, 1.0), 0);
  const CGraphData& second = graph->DataCtrl[3].m_DataList.GetTail();
  EXPECT_EQ(second.GetXData(), 3.0);
  EXPECT_EQ(second.GetYData(), 4.0);

  EXPECT_EQ(graph->InitializeData(3), 1);
  EXPECT_TRUE(graph->DataCtrl[3].m_DataList.IsEmpty());
  EXPECT_EQ(graph->DataCtrl[0].m_DataList.GetCount(), 2);
  EXPECT_EQ(graph->InitializeData(512), 0);
  EXPECT_EQ(graph->DataCtrl[0].m_DataList.GetCount(), 2);
  EXPECT_EQ(graph->InitializeData(-1), 1);
  EXPECT_TRUE(graph->DataCtrl[0].m_DataList.IsEmpty());
  EXPECT_TRUE(graph->DataCtrl[511].m_DataList.IsEmpty());
}

TEST(GraphEngineLayout, SeriesSettersRefuseIndexesOutsideTheSeries) {
  auto graph = std::make_unique<GraphProbe>();
  const auto pristine = std::make_unique<GraphProbe>(*graph);
  CAxisStyle axis;
  for (int bad : {-1, 512, 100000}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(graph->SetXMinRange(bad, 1.0), 0);
    EXPECT_EQ(graph->SetXMaxRange(bad, 1.0), 0);
    EXPECT_EQ(graph->SetYMinRange(bad, 1.0), 0);
    EXPECT_EQ(graph->SetYMaxRange(bad, 1.0), 0);
    EXPECT_EQ(graph->SetXDimStr(bad, "mL"), 0);
    EXPECT_EQ(graph->SetYDimStr(bad, "mV"), 0);
    EXPECT_EQ(graph->SetXLabelViewMode(bad, 2), 0);
    EXPECT_EQ(graph->SetYLabelViewMode(bad, 3), 0);
    EXPECT_EQ(graph->SetGraphViewMode(bad, 1), 0);
    EXPECT_EQ(graph->SetGraphPlotflg(bad, 1), 0);
    EXPECT_EQ(graph->SetLineGraphStyle(bad, CLineGraphStyle(1, 1, 1)), 0);
    EXPECT_EQ(graph->SetXRangeStyle(bad, axis), 0);
    EXPECT_EQ(graph->SetYRangeStyle(bad, axis), 0);
    EXPECT_EQ(graph->GetXRangeStyle(bad, &axis), 0);
    EXPECT_EQ(graph->GetYRangeStyle(bad, &axis), 0);
    EXPECT_EQ(graph->GetGraphViewMode(bad), -1);
    EXPECT_EQ(graph->GetGraphPlotflg(bad), -1);
    EXPECT_TRUE(graph->GetLineGraphStyle(bad) == CLineGraphStyle());
  }
  EXPECT_EQ(graph->GetXRangeStyle(0, nullptr), 0);
  for (int i = 0; i < orv::kGraphDataMax; ++i) {
    ASSERT_EQ(graph->DataCtrl[i].m_XRangeStyle.GetMaxRange(),
              pristine->DataCtrl[i].m_XRangeStyle.GetMaxRange());
    ASSERT_EQ(graph->GetGraphViewMode(i), pristine->GetGraphViewMode(i));
  }
}

TEST(GraphEngineLayout, SeriesSettersStoreTheirField) {
  auto graph = std::make_unique<GraphProbe>();
  EXPECT_EQ(graph->SetXLabelViewMode(0, 0x102), 1);
  EXPECT_EQ(graph->DataCtrl[0].m_XRangeStyle.GetViewMode(), 2);
  EXPECT_EQ(graph->DataCtrl[0].m_XRangeStyle.GetLabelType(), 1);
  EXPECT_EQ(graph->SetYLabelViewMode(9, 0x20304), 1);  // bytes above the second are dropped
  EXPECT_EQ(graph->DataCtrl[9].m_YRangeStyle.GetViewMode(), 4);
  EXPECT_EQ(graph->DataCtrl[9].m_YRangeStyle.GetLabelType(), 3);

  EXPECT_EQ(graph->SetXMinRange(9, -1.5), 1);
  EXPECT_EQ(graph->SetXMaxRange(9, 2.5), 1);
  EXPECT_EQ(graph->SetYMinRange(9, -3.5), 1);
  EXPECT_EQ(graph->SetYMaxRange(9, 4.5), 1);
  EXPECT_EQ(graph->SetXDimStr(9, "mL"), 1);
  EXPECT_EQ(graph->SetYDimStr(9, "mV"), 1);
  EXPECT_EQ(graph->SetGraphPlotflg(9, 1), 1);
  EXPECT_EQ(graph->GetGraphPlotflg(9), 1);
  CAxisStyle x, y;
  EXPECT_EQ(graph->GetXRangeStyle(9, &x), 1);
  EXPECT_EQ(graph->GetYRangeStyle(9, &y), 1);
  EXPECT_EQ(x.GetMinRange(), -1.5);
  EXPECT_EQ(x.GetMaxRange(), 2.5);
  EXPECT_EQ(y.GetMinRange(), -3.5);
  EXPECT_EQ(y.GetMaxRange(), 4.5);
  EXPECT_STREQ(x.GetDimStr(), "mL");
  EXPECT_STREQ(y.GetDimStr(), "mV");

  // A whole axis style goes in and out with every field.
  CAxisStyle replaced;
  replaced.SetDigit(5);
  replaced.SetMaxStr("hi");
  replaced.SetLabelColor(RGB(1, 2, 3));
  EXPECT_EQ(graph->SetYRangeStyle(9, replaced), 1);
  EXPECT_EQ(graph->GetYRangeStyle(9, &y), 1);
  EXPECT_EQ(y.GetDigit(), 5);
  EXPECT_STREQ(y.GetMaxStr(), "hi");
  EXPECT_EQ(y.GetLabelColor(), RGB(1, 2, 3));
  EXPECT_EQ(y.GetMaxRange(), 100.0);
}

TEST(GraphEngineLayout, CopiesAreWholeAndIndependent) {
  auto graph = std::make_unique<GraphProbe>();
  graph->AddData(0, 1.0, 2.0);
  graph->AddData(0, 3.0, 4.0);
  graph->SetXDimStr(0, "mL");
  graph->SetDivY(6);
  graph->SetFrameStyle(CLineGraphStyle(RGB(0, 0, 255), PS_SOLID, 2));
  graph->SetDrawSize(320, 240);

  auto copy = std::make_unique<GraphProbe>(*graph);
  graph->AddData(0, 5.0, 6.0);
  graph->SetXDimStr(0, "changed");
  EXPECT_EQ(copy->DataCtrl[0].m_DataList.GetCount(), 2);
  EXPECT_STREQ(copy->DataCtrl[0].m_XRangeStyle.GetDimStr(), "mL");
  EXPECT_EQ(copy->GetDivY(), 6);
  EXPECT_TRUE(copy->GetFrameStyle() == CLineGraphStyle(RGB(0, 0, 255), PS_SOLID, 2));
  EXPECT_EQ(copy->DrawSize, CSize(320, 240));

  auto assigned = std::make_unique<GraphProbe>();
  *assigned = *graph;
  EXPECT_EQ(assigned->DataCtrl[0].m_DataList.GetCount(), 3);
  EXPECT_STREQ(assigned->DataCtrl[0].m_XRangeStyle.GetDimStr(), "changed");
}

TEST(GraphEngineLayout, DrawSizeIsKeptAsAbsoluteValues) {
  auto graph = std::make_unique<GraphProbe>();
  graph->SetDrawSize(-300, 200);
  EXPECT_EQ(graph->DrawSize, CSize(300, 200));
  graph->SetDrawSize(40, -50);
  EXPECT_EQ(graph->DrawSize, CSize(40, 50));
}

TEST(GraphEngineLayout, PlotAreaLeavesRoomForLabelsAndFollowsTheOffset) {
  auto graph = std::make_unique<GraphProbe>();
  EXPECT_EQ(LayOut(*graph, 400, 300), kDefaultArea);
  EXPECT_EQ(LayOut(*graph, 400, 300, 100, 20), CRect(156, 28, 492, 296));

  // A label font of 20 points at 96 dpi is 26 high and each byte 13 wide;
  // a dimension text longer than the labels widens the left column.
  LOGFONT font{};
  font.lfHeight = 200;
  CAxisStyle y;
  graph->GetYRangeStyle(0, &y);
  y.SetLabelFont(font);
  y.SetDimStr("potential");  // 9 bytes
  graph->SetYRangeStyle(0, y);
  EXPECT_EQ(LayOut(*graph, 400, 300), CRect(5 + 3 + 9 * 13, 8, 392, 276));

  // Axes above and to the right take room there; hidden axes none.
  graph->SetXLabelViewMode(0, 1);
  graph->SetYLabelViewMode(0, 4);
  EXPECT_EQ(LayOut(*graph, 400, 300), CRect(8, 8 + 16, 400 - 8 - 9 * 13, 300 - 8));
  graph->SetXLabelViewMode(0, 0);
  graph->SetYLabelViewMode(0, 5);
  EXPECT_EQ(LayOut(*graph, 400, 300), CRect(8, 8, 392, 292));
}

TEST(GraphEngineLayout, SquareStyleCentresASquareInTheLongerDirection) {
  struct Case {
    int cx, cy;
    CRect area;
  };
  const Case cases[] = {
      {400, 300, CRect(50, 0, 350, 300)},   // wider: moved right by 50
      {300, 400, CRect(0, 50, 300, 350)},   // taller: moved down by 50
      {301, 200, CRect(50, 0, 250, 200)},   // the half is truncated
      {250, 250, CRect(0, 0, 250, 250)},    // already square
  };
  for (const Case& c : cases) {
    auto graph = std::make_unique<GraphProbe>();
    graph->SetLeftMargin(0);
    graph->SetTopMargin(0);
    graph->SetRightMargin(0);
    graph->SetBottomMargin(0);
    graph->SetLabelSpaceX(0);
    graph->SetLabelSpaceY(0);
    graph->SetXLabelViewMode(0, 0);
    graph->SetYLabelViewMode(0, 0);
    graph->SetDrawSizeStyle(1);
    EXPECT_EQ(LayOut(*graph, c.cx, c.cy), c.area) << c.cx << " x " << c.cy;
  }
}

TEST(GraphEngineLayout, ValuesBecomeOffsetsHeldToThePixelLimits) {
  auto graph = std::make_unique<GraphProbe>();
  LayOut(*graph, 400, 300);  // area 336 wide, 268 high
  const double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double value;
    int x, y;
  };
  const Case cases[] = {
      {0.0, 0, 268},     {100.0, 336, 0},   {50.0, 168, 134},         {25.0, 84, 201},
      {-10.0, -33, 294}, {110.0, 369, -26},  // truncated toward zero
      {1e9, 65530, -65530}, {-1e9, -65530, 65530}, {inf, 65530, -65530},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(graph->DataToXPixel(c.value, 0), c.x) << c.value;
    EXPECT_EQ(graph->DataToYPixel(c.value, 0), c.y) << c.value;
  }
  // A zero range: the value itself stands in the middle, others beyond the
  // ends.
  graph->SetXMinRange(0, 5.0);
  graph->SetXMaxRange(0, 5.0);
  EXPECT_EQ(graph->DataToXPixel(5.0, 0), 168);
  EXPECT_EQ(graph->DataToXPixel(6.0, 0), 65530);
  EXPECT_EQ(graph->DataToXPixel(4.0, 0), -65530);
  graph->SetYMinRange(0, 7.0);
  graph->SetYMaxRange(0, 7.0);
  EXPECT_EQ(graph->DataToYPixel(7.0, 0), 134);
  EXPECT_EQ(graph->DataToYPixel(8.0, 0), -65530);
  EXPECT_EQ(graph->DataToYPixel(6.0, 0), 65530);
  // A reversed range is not mirrored: its points fall outside the area.
  graph->SetXMinRange(0, 100.0);
  graph->SetXMaxRange(0, 0.0);
  EXPECT_EQ(graph->DataToXPixel(50.0, 0), -168);
  EXPECT_EQ(graph->DataToXPixel(100.0, 0), 0);
}

TEST(GraphEngineLayout, PositionsInsideTheAreaGiveValues) {
  auto graph = std::make_unique<GraphProbe>();
  graph->SetXMinRange(0, 2.0);
  graph->SetXMaxRange(0, 10.0);
  graph->SetYMinRange(0, -500.0);
  graph->SetYMaxRange(0, 500.0);
  ASSERT_EQ(LayOut(*graph, 400, 300), kDefaultArea);
  struct Case {
    int px, py;
    double x, y;
  };
  const Case inside[] = {
      {56, 8, 2.0, 500.0},                                        // top-left corner
      {391, 276, 2.0 + 8.0 * 335 / 336, -500.0},                  // last column, bottom
      {224, 142, 2.0 + 8.0 * 168 / 336, 1000.0 * 134 / 268 - 500.0},
  };
  for (const Case& c : inside) {
    double x = 0, y = 0;
    ASSERT_EQ(graph->GetValueFromPos(0, c.px, c.py, &x, &y), 1) << c.px << "," << c.py;
    EXPECT_DOUBLE_EQ(x, c.x);
    EXPECT_DOUBLE_EQ(y, c.y);
  }
  const int outside[][2] = {{55, 100}, {392, 100}, {100, 7}, {100, 277}};
  for (const auto& p : outside) {
    double x = -1, y = -1;
    EXPECT_EQ(graph->GetValueFromPos(0, p[0], p[1], &x, &y), 0) << p[0] << "," << p[1];
    EXPECT_EQ(x, -1);  // untouched
    EXPECT_EQ(y, -1);
  }
  double x = -1, y = -1;
  EXPECT_EQ(graph->GetValueFromPos(512, 100, 100, &x, &y), 0);
  EXPECT_EQ(graph->GetValueFromPos(-1, 100, 100, &x, &y), 0);

  // An area without height (top = bottom = 8) gives no value rather than
  // a division by zero.
  ASSERT_EQ(LayOut(*graph, 400, 32), CRect(56, 8, 392, 8));
  EXPECT_EQ(graph->GetValueFromPos(0, 100, 8, &x, &y), 0);
  EXPECT_EQ(y, -1);
}

TEST(GraphEngineLayout, UnitModeOneCountsYUpward) {
  auto graph = std::make_unique<GraphProbe>();
  graph->UnitMode = 1;
  graph->InitializeParameter(-1);
  EXPECT_EQ(graph->GetLeftMargin(), 20);
  EXPECT_EQ(graph->GetTopMargin(), 100);
  EXPECT_EQ(graph->GetLabelSpaceX(), 30);
  // top = -(100 + 30), bottom = 100 - 800 + 30 + 16, left = 20 + 30 + 48,
  // right = 1000 - 100 - 30.
  ASSERT_EQ(LayOut(*graph, 1000, 800), CRect(98, -130, 870, -654));
  EXPECT_EQ(graph->DataToYPixel(0.0, 0), 0);  // offsets count up from the bottom
  EXPECT_EQ(graph->DataToYPixel(100.0, 0), 524);
  EXPECT_EQ(graph->DataToYPixel(25.0, 0), 131);
  double x = -1, y = -1;
  ASSERT_EQ(graph->GetValueFromPos(0, 98, -654, &x, &y), 1);
  EXPECT_DOUBLE_EQ(y, 0.0);
  ASSERT_EQ(graph->GetValueFromPos(0, 869, -130, &x, &y), 1);
  EXPECT_DOUBLE_EQ(x, 100.0 * 771 / 772);
  EXPECT_DOUBLE_EQ(y, 100.0);
  EXPECT_EQ(graph->GetValueFromPos(0, 100, -100, &x, &y), 0);  // above the top
  EXPECT_EQ(graph->GetValueFromPos(0, 100, -700, &x, &y), 0);  // below the bottom
}

}  // namespace
