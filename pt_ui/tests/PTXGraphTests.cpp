// The PT titration graph: layers of a data set, loading a record's curve and
// end points, clearing, position marks, realtime points, and what a drawing
// adds over the engine's (end-point marks, tangents, position marks), seen
// through the print commands of a recording context.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GraphTestSupport.h"
#include "PtUiTestSupport.h"
#include "PtxGraphTestSupport.h"

namespace {

using ptxtest::EndPoint;
using ptxtest::NewGraph;
using ptxtest::PtxGraphProbe;
using ptxtest::StandardRecord;
using ptxtest::StatRecord;
using Points = std::vector<std::pair<double, double>>;

constexpr int kUnitVolume = 1, kTotalVolume = 2, kDiff = 3, kMain = 4, kSub = 5;

TEST(PTXGraphLayers, FiveLayersPerDataSet) {
  struct Case {
    int kind, index, layer;
  } cases[] = {{1, 0, 36}, {2, 0, 37}, {3, 0, 38}, {4, 0, 39}, {5, 0, 40}, {4, 1, 69},
               {4, 9, 309}, {5, 15, 490}, {0, 0, 0}, {6, 3, 0}, {-1, 2, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(CPTXGraph::GetLayer(c.kind, c.index), c.layer) << c.kind << "," << c.index;
  EXPECT_EQ(CPTXGraph::GetLayer(4, 2147483647), 2147483647);
  EXPECT_EQ(CPTXGraph::GetLayer(4, -2147483647 - 1), -2147483647 - 1);
}

TEST(PTXGraphData, StandardRecordFillsMainAndDerivativeLayersAndEndPoints) {
  auto graph = NewGraph();
  auto r = StandardRecord(11);
  EXPECT_EQ(graph->SetData(r.get(), 0), 1);

  Points main, diff;
  for (short i = 0; i < 11; ++i) {
    main.emplace_back(r->GetDataListVolume(i), r->GetDataListLevel(i));
    diff.emplace_back(r->GetDataListVolume(i), r->GetDataListDiff(i));
  }
  EXPECT_EQ(graph->Points(CPTXGraph::GetLayer(kMain, 0)), main);
  EXPECT_EQ(graph->Points(CPTXGraph::GetLayer(kDiff, 0)), diff);
  for (int kind : {kUnitVolume, kTotalVolume, kSub})
    EXPECT_TRUE(graph->Points(CPTXGraph::GetLayer(kind, 0)).empty()) << kind;
  for (int kind = 1; kind <= 5; ++kind) {
    EXPECT_EQ(graph->XAxis(CPTXGraph::GetLayer(kind, 0)).GetViewMode(), 0) << kind;
    EXPECT_EQ(graph->YAxis(CPTXGraph::GetLayer(kind, 0)).GetViewMode(), 0) << kind;
  }

  const CEPDataCtrl& ep = graph->m_EPDataCtrl[CPTXGraph::GetLayer(kMain, 0)];
  EXPECT_EQ(ep.GetType(0), 3);
  EXPECT_EQ(ep.GetShow(0), 1);
  EXPECT_EQ(ep.GetPoint(0).GetXData(), 5.0);
  EXPECT_EQ(ep.GetPoint(0).GetYData(), r->GetEPLevel(0));
  const CFitLineData& t = ep.GetFitLine(0);
  EXPECT_EQ((std::vector<double>{t.TanVol1, t.TanLev1, t.TanVol2, t.TanLev2, t.TanVol3, t.TanLev3,
                                 t.TanVol4, t.TanLev4}),
            (std::vector<double>{r->GetTanVol1(0), r->GetTanLev1(0), r->GetTanVol2(0),
                                 r->GetTanLev2(0), r->GetTanVol3(0), r->GetTanLev3(0),
                                 r->GetTanVol4(0), r->GetTanLev4(0)}));
  EXPECT_EQ(ep.GetType(1), 1);
  EXPECT_EQ(ep.GetShow(1), 1);
  EXPECT_EQ(ep.GetPoint(1).GetXData(), 11.0);
  for (int k = 2; k < 5; ++k) EXPECT_EQ(ep.GetShow(k), 0) << k;
  // The record is only read.
  EXPECT_EQ(r->GetDataListCnt(), 11);
}

TEST(PTXGraphData, StatRecordPlotsAgainstTime) {
  auto graph = NewGraph();
  auto r = StatRecord(4);
  EXPECT_EQ(graph->SetData(r.get(), 2), 1);
  Points main, total, unit;
  double previous = 0.0;
  for (short i = 0; i < 4; ++i) {
    const double t = r->GetDataListTime(i), v = r->GetDataListVolume(i);
    main.emplace_back(t, r->GetDataListLevel(i));
    total.emplace_back(t, v);
    unit.emplace_back(t, v - previous);
    previous = v;
  }
  EXPECT_EQ(graph->Points(CPTXGraph::GetLayer(kMain, 2)), main);
  EXPECT_EQ(graph->Points(CPTXGraph::GetLayer(kTotalVolume, 2)), total);
  const Points unitGot = graph->Points(CPTXGraph::GetLayer(kUnitVolume, 2));
  ASSERT_EQ(unitGot.size(), unit.size());
  for (size_t i = 0; i < unit.size(); ++i) {
    EXPECT_EQ(unitGot[i].first, unit[i].first);
    EXPECT_NEAR(unitGot[i].second, unit[i].second, 1e-12);
  }
  EXPECT_TRUE(graph->Points(CPTXGraph::GetLayer(kDiff, 2)).empty());
  EXPECT_TRUE(graph->Points(CPTXGraph::GetLayer(kSub, 2)).empty());
  // Another data set is untouched.
  EXPECT_TRUE(graph->Points(CPTXGraph::GetLayer(kMain, 0)).empty());
}

TEST(PTXGraphData, RecordWithoutPointsEmptiesTheDataSetAndStillLoadsEndPoints) {
  auto graph = NewGraph();
  EXPECT_EQ(graph->SetData(StandardRecord().get(), 1), 1);
  auto empty = StandardRecord();
  empty->SetDataListCnt(0);
  EXPECT_EQ(graph->SetData(empty.get(), 1), 1);
  for (int kind = 1; kind <= 5; ++kind)
    EXPECT_TRUE(graph->Points(CPTXGraph::GetLayer(kind, 1)).empty()) << kind;
  EXPECT_EQ(graph->m_EPDataCtrl[CPTXGraph::GetLayer(kMain, 1)].GetShow(0), 1);
}

TEST(PTXGraphData, EndPointShownOnlyWhenEnabledIsOneAndTangentsOnlyForTypes3And6) {
  auto graph = NewGraph();
  auto r = StandardRecord(5);
  const double tan[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  std::vector<EndPoint> eps;
  for (short type : {3, 6, 1, 3, 2}) {
    EndPoint e{type, 1, 1.0 * type, 100.0, {}};
    std::copy(tan, tan + 8, e.tangents);
    eps.push_back(e);
  }
  eps[3].enable = 2;
  eps[4].enable = 0;
  ptxtest::SetEndPoints(*r, eps);
  graph->SetData(r.get(), 0);
  const CEPDataCtrl& ep = graph->m_EPDataCtrl[CPTXGraph::GetLayer(kMain, 0)];
  const int shown[5] = {1, 1, 1, 0, 0};
  const double tanVol1[5] = {1, 1, 0, 1, 0};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(ep.GetShow(k), shown[k]) << k;
    EXPECT_EQ(ep.GetType(k), eps[k].type) << k;
    EXPECT_EQ(ep.GetFitLine(k).TanVol1, tanVol1[k]) << k;
  }
  // Reloading with fewer end points clears the rest.
  eps.resize(1);
  ptxtest::SetEndPoints(*r, eps);
  EXPECT_EQ(graph->SetEPData(r.get(), 0), 1);
  EXPECT_EQ(ep.GetShow(0), 1);
  for (int k = 1; k < 5; ++k) EXPECT_EQ(ep.GetShow(k), 0) << k;
}

TEST(PTXGraphData, DataSetOutsideTheEngineIsRefused) {
  auto graph = NewGraph();
  auto r = StandardRecord(5);
  graph->SetData(r.get(), 0);
  const Points before = graph->Points(CPTXGraph::GetLayer(kMain, 0));
  // A negative index would reach negative layers, which stand for "all".
  for (int index : {-1, -2, 16, 1000}) {
    EXPECT_EQ(graph->SetData(r.get(), index), 0) << index;
    EXPECT_EQ(graph->SetEPData(r.get(), index), 0) << index;
    EXPECT_EQ(graph->SetParameter(r.get(), index, 0), 0) << index;
    EXPECT_EQ(graph->DeleteData(index, 0), 0) << index;
    EXPECT_EQ(graph->EmphasisDisp(1, index), 0) << index;
  }
  EXPECT_EQ(graph->Points(CPTXGraph::GetLayer(kMain, 0)), before);
  const CTdocPT83TitrData* none = nullptr;
  EXPECT_EQ(graph->SetData(none, 0), 0);
  EXPECT_EQ(graph->SetEPData(none, 0), 0);
  EXPECT_EQ(graph->SetParameter(none, 0, 0), 0);
  EXPECT_EQ(graph->Points(CPTXGraph::GetLayer(kMain, 0)), before);
}

TEST(PTXGraphData, InitializeDataClearsLayersWithTheirEndPointsAndHidesMarks) {
  auto graph = NewGraph();
  auto r = StandardRecord(5);
  graph->SetData(r.get(), 0);
  graph->AddRealtimeStatData(0, 1.0, 2.0, 3.0);
  graph->AddData(5, 1.0, 1.0);
  graph->m_EPDataCtrl[5].SetShow(2, 1);
  for (int n = 0; n < 4; ++n) graph->SetMark(n, 10 + n, 1.0, 2.0);

  EXPECT_EQ(graph->InitializeData(512), 0);
  EXPECT_EQ(graph->Points(5).size(), 1u);
  EXPECT_EQ(graph->m_Mark[0].show, 1);

  EXPECT_EQ(graph->InitializeData(5), 1);
  EXPECT_TRUE(graph->Points(5).empty());
  EXPECT_EQ(graph->m_EPDataCtrl[5].GetShow(2), 0);
  for (int n = 0; n < 4; ++n) EXPECT_EQ(graph->m_Mark[n].show, 0) << n;
  EXPECT_EQ(graph->Points(CPTXGraph::GetLayer(kMain, 0)).size(), 6u);
  EXPECT_EQ(graph->m_EPDataCtrl[CPTXGraph::GetLayer(kMain, 0)].GetShow(0), 1);
  EXPECT_EQ(graph->m_LastStatVolume, 2.0);

  EXPECT_EQ(graph->InitializeData(-1), 1);
  for (int kind = 1; kind <= 5; ++kind)
    EXPECT_TRUE(graph->Points(CPTXGraph::GetLayer(kind, 0)).empty()) << kind;
  EXPECT_EQ(graph->m_EPDataCtrl[CPTXGraph::GetLayer(kMain, 0)].GetShow(0), 0);
  EXPECT_EQ(graph->m_LastStatVolume, 0.0);
}

TEST(PTXGraphMarks, SetAndResetOnlyMarksZeroToThree) {
  auto graph = NewGraph();
  graph->SetMark(1, 7, 2.5, 300.0);
  EXPECT_EQ(graph->m_Mark[1].show, 1);
  EXPECT_EQ(graph->m_Mark[1].kind, 7);
  EXPECT_EQ(graph->m_Mark[1].x, 2.5);
  EXPECT_EQ(graph->m_Mark[1].y, 300.0);
  graph->SetMark(4, 1, 9.0, 9.0);
  graph->SetMark(-1, 1, 9.0, 9.0);
  for (int n : {0, 2, 3}) EXPECT_EQ(graph->m_Mark[n].show, 0) << n;
  graph->ResetMark(7);
  EXPECT_EQ(graph->m_Mark[1].show, 1);
  graph->ResetMark(1);
  EXPECT_EQ(graph->m_Mark[1].show, 0);
  EXPECT_EQ(graph->m_Mark[1].x, 2.5);  // position and kind stay
  EXPECT_EQ(graph->m_Mark[1].kind, 7);
  graph->SetMark(0, 0, 1, 1);
  graph->SetMark(3, 0, 1, 1);
  graph->ResetMark(-5);
  for (int n = 0; n < 4; ++n) EXPECT_EQ(graph->m_Mark[n].show, 0) << n;
}

TEST(PTXGraphRealtime, PointsGoToDataSetZero) {
  auto graph = NewGraph();
  graph->AddRealtimeStatData(9, 10.0, 1.0, 400.0);
  graph->AddRealtimeStatData(9, 20.0, 1.5, 410.0);
  EXPECT_EQ(graph->Points(CPTXGraph::GetLayer(kUnitVolume, 0)), (Points{{10.0, 1.0}, {20.0, 0.5}}));
  EXPECT_EQ(graph->Points(CPTXGraph::GetLayer(kTotalVolume, 0)), (Points{{10.0, 1.0}, {20.0, 1.5}}));
  EXPECT_EQ(graph->Points(CPTXGraph::GetLayer(kMain, 0)), (Points{{10.0, 400.0}, {20.0, 410.0}}));
  graph->AddRealtimeData(3, 0.5, 100.0);
  graph->AddRealtimeDiffData(3, 0.5, 7.0);
  EXPECT_EQ(graph->Points(CPTXGraph::GetLayer(kMain, 0)).back(), (std::pair<double, double>{0.5, 100.0}));
  EXPECT_EQ(graph->Points(CPTXGraph::GetLayer(kDiff, 0)), (Points{{0.5, 7.0}}));
  EXPECT_EQ(graph->UpdateAutoRange(0), 0);
}

TEST(PTXGraphSettings, PreviewModeAndPrintResolution) {
  auto graph = NewGraph();
  EXPECT_EQ(graph->m_PrintDPI, 0);
  graph->SetPreviewMode(600);
  EXPECT_EQ(graph->m_PreviewFlag, 1);
  EXPECT_EQ(graph->m_PreviewValue, 600);
  EXPECT_EQ(graph->m_PrintDPI, 600);
  graph->SetPreviewMode(0);
  EXPECT_EQ(graph->m_PreviewFlag, 0);
  EXPECT_EQ(graph->m_PreviewValue, 600);
  EXPECT_EQ(graph->m_PrintDPI, 600);
  graph->SetPrintDPI(300);
  EXPECT_EQ(graph->m_PrintDPI, 300);
}

TEST(PTXGraphSettings, ConstructionAndCopies) {
  auto graph = NewGraph();
  EXPECT_EQ(graph->GetAxisStyle().GetColor(), 0x808080u);
  EXPECT_EQ(graph->m_MultiMode, 0);
  for (int n = 0; n < 4; ++n) EXPECT_EQ(graph->m_Mark[n].show, 0);
  EXPECT_EQ(graph->m_EPDataCtrl[39].GetMarkStyle(0).GetSize(), 3);

  graph->SetData(StandardRecord(7).get(), 1);
  graph->SetMark(2, 1, 3.0, 4.0);
  graph->SetMultiMode(1);
  graph->SetPrintDPI(600);
  auto copy = std::make_unique<PtxGraphProbe>(*graph);
  const int main1 = CPTXGraph::GetLayer(kMain, 1);
  EXPECT_EQ(copy->Points(main1), graph->Points(main1));
  EXPECT_EQ(copy->m_EPDataCtrl[main1].GetShow(1), 1);
  EXPECT_EQ(copy->m_Mark[2].show, 1);
  EXPECT_EQ(copy->m_MultiMode, 1);
  EXPECT_EQ(copy->m_PrintDPI, 600);
  // The copy stands on its own.
  graph->InitializeData(-1);
  EXPECT_EQ(copy->Points(main1).size(), 7u);
  auto assigned = NewGraph();
  *assigned = *copy;
  EXPECT_EQ(assigned->Points(main1).size(), 7u);
  EXPECT_EQ(assigned->m_Mark[2].show, 1);
}

// --- Drawing ------------------------------------------------------------------------

// The print commands of one drawing of the graph into a 640 x 420 box of a
// queue at screen resolution (so mark sizes stay as given).
std::vector<std::string> DrawCommands(PtxGraphProbe& graph, int* result = nullptr) {
  COrvPrintJobQueueData queue;
  queue.GetPageStyle().SetDpi(orv::GetScreenDpi());
  orv::RecordingDC dc;
  graph.GetPrintJob(&queue, CRect(0, 0, 640, 420), &dc);
  std::vector<std::string> out;
  for (const std::string& c : graphtest::Commands(queue))
    if (c.rfind("Rgn(", 0) != 0) out.push_back(c);
  if (result) *result = graph.GraphDraw(&dc, 0, 0);
  return out;
}

std::string Pen(int width, COLORREF color) {
  return "Pen(0," + std::to_string(width) + "," + std::to_string(color) + ")";
}
std::string Shape(const char* name, CPoint at, int s) {
  std::string out = std::string(name) + "(" + std::to_string(at.x - s) + "," +
                    std::to_string(at.y - s) + "," + std::to_string(at.x + s) + "," +
                    std::to_string(at.y + s);
  return out + (std::string(name) == "Arc" ? ",0,0,0,0)" : ")");
}
std::string Point(const char* name, CPoint at) {
  return std::string(name) + "(" + std::to_string(at.x) + "," + std::to_string(at.y) + ")";
}

TEST(PTXGraphDraw, EndPointMarksTangentsAndPositionMarksOverTheCurve) {
  ptuitest::ProgramInForce program;
  auto graph = NewGraph();
  auto r = StandardRecord();
  r->SetGraphLColorMain(0x0000C0);
  r->SetGraphLWidthMain(2);
  r->SetGraphLColorTang(0x00A000);
  r->SetGraphLWidthTang(1);
  graph->SetData(r.get(), 0);
  graph->SetParameter(r.get(), 0, 0);
  graph->ShowMultiGraph(r.get());
  graph->SetMark(0, 0, 2.0, 200.0);
  graph->SetMark(1, 0, 4.0, 220.0);
  graph->SetMark(2, 0, 6.0, 240.0);
  graph->SetMark(3, 0, 8.0, 260.0);
  int again = -1;
  const std::vector<std::string> commands = DrawCommands(*graph, &again);
  EXPECT_EQ(again, 1);

  const int main = CPTXGraph::GetLayer(kMain, 0);
  std::vector<std::string> tail;
  // End point 1 (type 3): its circle in the curve's colour, size width + 3,
  // then its two tangent lines; end point 2 (type 1): the circle alone.
  tail.push_back(Pen(1, 0x0000C0));
  tail.push_back(Shape("Arc", graph->At(main, 5.0, r->GetEPLevel(0)), 5));
  tail.push_back(Pen(1, 0x00A000));
  tail.push_back(Point("MoveTo", graph->At(main, r->GetTanVol1(0), r->GetTanLev1(0))));
  tail.push_back(Point("LineTo", graph->At(main, r->GetTanVol2(0), r->GetTanLev2(0))));
  tail.push_back(Point("MoveTo", graph->At(main, r->GetTanVol3(0), r->GetTanLev3(0))));
  tail.push_back(Point("LineTo", graph->At(main, r->GetTanVol4(0), r->GetTanLev4(0))));
  tail.push_back(Pen(1, 0x0000C0));
  tail.push_back(Shape("Arc", graph->At(main, 11.0, r->GetEPLevel(1)), 5));
  // Position marks: squares of size 5, magenta for 0 and 1, black for 2 and 3.
  const double marks[4][2] = {{2.0, 200.0}, {4.0, 220.0}, {6.0, 240.0}, {8.0, 260.0}};
  for (int j = 0; j < 4; ++j) {
    tail.push_back(Pen(1, j < 2 ? 0xFF00FF : 0x000000));
    tail.push_back(Shape("Rectangle", graph->At(main, marks[j][0], marks[j][1]), 5));
  }
  ASSERT_GE(commands.size(), tail.size());
  EXPECT_EQ(std::vector<std::string>(commands.end() - static_cast<long>(tail.size()), commands.end()), tail);
}

TEST(PTXGraphDraw, HiddenLayersAndAStoppedDrawingGetNoMarks) {
  ptuitest::ProgramInForce program;
  auto graph = NewGraph();
  auto r = StandardRecord();
  graph->SetData(r.get(), 0);
  graph->SetParameter(r.get(), 0, 0);
  graph->ShowMultiGraph(r.get());
  const size_t drawn = DrawCommands(*graph).size();
  // The main layer hidden: its end points are not drawn.
  graph->SetGraphViewMode(CPTXGraph::GetLayer(kMain, 0), 0);
  const std::vector<std::string> hidden = DrawCommands(*graph);
  EXPECT_EQ(std::count_if(hidden.begin(), hidden.end(),
                          [](const std::string& c) { return c.rfind("Arc(", 0) == 0; }),
            0);
  EXPECT_LT(hidden.size(), drawn);
  // The engine answers 0 (a bar series drawn last): nothing more is drawn.
  graph->SetGraphViewMode(CPTXGraph::GetLayer(kMain, 0), 1);
  graph->SetGraphViewMode(500, 2);
  graph->AddData(500, 1.0, 1.0);
  graph->SetMark(0, 0, 1.0, 1.0);
  int result = -1;
  const std::vector<std::string> stopped = DrawCommands(*graph, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(std::count_if(stopped.begin(), stopped.end(),
                          [](const std::string& c) { return c.rfind("Arc(", 0) == 0; }),
            0);
  EXPECT_EQ(stopped.back().rfind("Rectangle(", 0), 0u);  // the bar, last
}

TEST(PTXGraphDraw, DevicePositionsMapToTheMainCurveOfDataSetZero) {
  ptuitest::ProgramInForce program;
  auto graph = NewGraph();
  auto r = StandardRecord();
  graph->SetData(r.get(), 0);
  graph->SetParameter(r.get(), 0, 0);
  graph->ShowMultiGraph(r.get());
  orv::RecordingDC dc;
  graph->SetDrawSize(640, 420);
  graph->GraphDraw(&dc, 0, 0);
  const int main = CPTXGraph::GetLayer(kMain, 0);
  const CPoint at = graph->At(main, 7.5, 250.0);
  double x = 0, y = 0;
  EXPECT_EQ(graph->GetTitrValueFromPos(99, at.x, at.y, &x, &y), 1);
  EXPECT_NEAR(x, 7.5, 0.05);
  EXPECT_NEAR(y, 250.0, 2.0);
  EXPECT_EQ(graph->GetTitrValueFromPos(0, graph->DrawArea.right, at.y, &x, &y), 0);

  dc.Recorder().Clear();
  graph->DrawTitrCrossPoint(&dc, 99, 7.5, 250.0);
  const std::vector<orv::DcCall> inverted = dc.Recorder().CallsNamed("InvertRect");
  ASSERT_EQ(inverted.size(), 2u);
  EXPECT_EQ(inverted[1].args[0], at.x);
}

TEST(PTXGraphDraw, StatRecordDrawsLevelAndVolumeAgainstElapsedTime) {
  ptuitest::ProgramInForce program;
  auto graph = NewGraph();
  auto r = StatRecord();
  r->SetGraphStatType(0);
  r->SetGraphLColorMain(0x0000C0);
  r->SetGraphLColorSub(0x00A000);
  r->SetGraphLColorDiff(0xC00000);
  graph->SetData(r.get(), 0);
  graph->SetParameter(r.get(), 0, 0);
  graph->ShowMultiGraph(r.get());
  const std::vector<std::string> commands = DrawCommands(*graph);
  auto has = [&](const std::string& text) {
    return std::find(commands.begin(), commands.end(), text) != commands.end();
  };
  EXPECT_TRUE(has(Pen(2, 0x0000C0)));   // level
  EXPECT_TRUE(has(Pen(2, 0x00A000)));   // total volume
  EXPECT_FALSE(has(Pen(2, 0xC00000)));  // no derivative
  // The time axis below: 0 to 180 s as elapsed times; level left, volume right.
  auto text = [&](const std::string& part) {
    return std::count_if(commands.begin(), commands.end(), [&](const std::string& c) {
      return c.rfind("Text(", 0) == 0 && c.find(part) != std::string::npos;
    });
  };
  EXPECT_EQ(text("0:03:00"), 1);
  EXPECT_EQ(text("\"mV\""), 1);
  EXPECT_EQ(text("\"mL\""), 1);
}

}  // namespace
