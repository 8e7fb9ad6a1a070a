// The PT graph with PT-95 records: curve times held as whole seconds and
// end-point values held as texts, loaded, set up and drawn as a PT-83 record
// of the same result is; a stat record; and a damaged .tda7 fixture whose
// number fields hold texts that are no numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "GraphTestSupport.h"
#include "PtUiTestSupport.h"
#include "PtxGraphTestSupport.h"

namespace {

using ptxtest::NewGraph;
using ptxtest::Pt95Like;
using ptxtest::PtxGraphProbe;
using ptxtest::StandardRecord;
using ptxtest::StatRecord;
using Points = std::vector<std::pair<double, double>>;

int L(int kind, int index = 0) { return CPTXGraph::GetLayer(kind, index); }

// The print commands of one drawing at screen resolution.
std::vector<std::string> DrawCommands(PtxGraphProbe& graph) {
  COrvPrintJobQueueData queue;
  queue.GetPageStyle().SetDpi(orv::GetScreenDpi());
  orv::RecordingDC dc;
  graph.GetPrintJob(&queue, CRect(0, 0, 640, 420), &dc);
  return graphtest::Commands(queue);
}

TEST(PTXGraphPT95, EndPointTextsAndWholeSecondsAreLoadedAsNumbers) {
  auto r = std::make_unique<CTdocPT95TitrData>();
  r->SetTitrParaTitrMode(6);  // stat
  r->SetDataListCnt(3);
  const int times[3] = {0, 15, 31};
  for (short i = 0; i < 3; ++i) {
    r->SetDataListTime(i, times[i]);
    r->SetDataListVolume(i, 0.5 * i);
    r->SetDataListLevel(i, 300.0 + i);
  }
  r->SetEPDataEPCnt(2);
  r->SetEPDataEPType(0, 6);
  r->SetEPDataEPEnable(0, 1);
  r->SetEPDataVolume(0, "5.0120");
  r->SetEPDataLevel(0, "-123.4");
  r->SetEPDataTanVol1(0, "4.5000");
  r->SetEPDataTanLev4(0, "250.5");
  r->SetEPDataEPType(1, 1);
  r->SetEPDataEPEnable(1, 1);
  r->SetEPDataVolume(1, "no number");
  r->SetEPDataTanVol1(1, "9.9");

  auto graph = NewGraph();
  EXPECT_EQ(graph->SetData(r.get(), 1), 1);
  EXPECT_EQ(graph->Points(L(4, 1)), (Points{{0, 300}, {15, 301}, {31, 302}}));
  EXPECT_EQ(graph->Points(L(2, 1)), (Points{{0, 0}, {15, 0.5}, {31, 1.0}}));
  EXPECT_EQ(graph->Points(L(1, 1)), (Points{{0, 0}, {15, 0.5}, {31, 0.5}}));
  EXPECT_TRUE(graph->Points(L(3, 1)).empty());
  const CEPDataCtrl& ep = graph->m_EPDataCtrl[L(4, 1)];
  EXPECT_EQ(ep.GetPoint(0).GetXData(), 5.012);
  EXPECT_EQ(ep.GetPoint(0).GetYData(), -123.4);
  EXPECT_EQ(ep.GetFitLine(0).TanVol1, 4.5);
  EXPECT_EQ(ep.GetFitLine(0).TanLev4, 250.5);
  EXPECT_EQ(ep.GetShow(1), 1);
  EXPECT_EQ(ep.GetPoint(1).GetXData(), 0.0);  // a text that is no number reads as 0
  EXPECT_EQ(ep.GetFitLine(1).TanVol1, 0.0);   // type 1: no tangents
  EXPECT_EQ(ep.GetShow(2), 0);
  EXPECT_EQ(graph->SetEPData(r.get(), 16), 0);
  const CTdocPT95TitrData* none = nullptr;
  EXPECT_EQ(graph->SetData(none, 0), 0);
  EXPECT_EQ(graph->SetParameter(none, 0, 0), 0);
  EXPECT_EQ(graph->Points(L(4, 1)).size(), 3u);
}

// Both overloads do the same work: the PT-95 record of a result gives the
// same graph, command for command, as its PT-83 record, on the screen and
// in print.
TEST(PTXGraphPT95, SameResultGivesTheSameGraphAsThePT83Record) {
  ptuitest::ProgramInForce program;
  auto standard = StandardRecord();
  standard->SetTitrParaDetectSub(2);
  standard->SetGraphSubChGraph(1);
  standard->SetGraphDiff1stGraph(1);
  standard->SetGraphLColorMain(0x0000C0);
  standard->SetGraphPWidthMain(3);
  auto stat = StatRecord();
  stat->SetGraphStatType(1);
  for (CTdocPT83TitrData* r83 : {standard.get(), stat.get()}) {
    auto r95 = Pt95Like(*r83);
    for (int print : {0, 1}) {
      auto a = NewGraph(), b = NewGraph();
      for (PtxGraphProbe* g : {a.get(), b.get()}) g->SetPrintDPI(600);
      a->SetData(r83, 0), a->SetParameter(r83, 0, print), a->ShowMultiGraph(r83);
      b->SetData(r95.get(), 0), b->SetParameter(r95.get(), 0, print), b->ShowMultiGraph(r95.get());
      const std::vector<std::string> commands = DrawCommands(*b);
      // The standard result's two end-point circles; the stat result has none.
      const auto arcs = std::count_if(commands.begin(), commands.end(),
                                      [](const std::string& c) { return c.rfind("Arc(", 0) == 0; });
      EXPECT_EQ(arcs, r83->IsStat() ? 0 : 2);
      EXPECT_GT(commands.size(), 40u);
      EXPECT_EQ(commands, DrawCommands(*a)) << "stat " << r83->IsStat() << " print " << print;
    }
    // The range operations alone, with stored ranges.
    r83->SetGraphAutoRange(1);
    r83->SetGraphMinLevMV(-200.0);
    r95 = Pt95Like(*r83);
    auto a = NewGraph(), b = NewGraph();
    a->SetData(r83, 0), b->SetData(r95.get(), 0);
    if (r83->IsStat()) {
      a->SetGraphRangeStatTitr(r83, 0), b->SetGraphRangeStatTitr(r95.get(), 0);
    } else {
      a->SetGraphRangeStandardTitr(r83, 0), b->SetGraphRangeStandardTitr(r95.get(), 0);
    }
    for (int kind = 1; kind <= 5; ++kind) {
      EXPECT_EQ(b->YAxis(L(kind)).GetMinRange(), a->YAxis(L(kind)).GetMinRange()) << kind;
      EXPECT_EQ(b->XAxis(L(kind)).GetMaxRange(), a->XAxis(L(kind)).GetMaxRange()) << kind;
    }
    EXPECT_EQ(b->YAxis(L(4)).GetMinRange(), -200.0);
  }
}

TEST(PTXGraphPT95, OverlaidWithAPT83Result) {
  ptuitest::ProgramInForce program;
  auto r83 = StandardRecord(151, 0.0);
  auto shifted = StandardRecord(151, 80.0);
  auto r95 = Pt95Like(*shifted);
  auto graph = NewGraph();
  graph->SetMultiMode(1);
  graph->SetData(r83.get(), 0), graph->SetParameter(r83.get(), 0, 0), graph->ShowMultiGraph(r83.get());
  graph->SetData(r95.get(), 1), graph->SetParameter(r95.get(), 1, 0), graph->ShowMultiGraph(r95.get());
  EXPECT_EQ(graph->GetLineGraphStyle(L(4, 1)).GetColor(), 0xFF0000u);  // the overlay's blue
  EXPECT_EQ(graph->YAxis(L(4, 0)).GetMaxRange(), graph->YAxis(L(4, 1)).GetMaxRange());
  EXPECT_GE(graph->YAxis(L(4, 1)).GetMaxRange(), ptxtest::TwoStepPotential(15.0) + 80.0);
  EXPECT_EQ(graph->EmphasisDisp(1, 1), 1);
  EXPECT_EQ(graph->m_EPDataCtrl[L(4, 1)].GetMarkStyle(0).GetSize(), 7);
  EXPECT_EQ(graph->DeleteData(1, 1), 1);
  EXPECT_TRUE(graph->Points(L(4, 1)).empty());
}

TEST(PTXGraphPT95, FixtureWhoseNumberTextsAreNoNumbersDraws) {
  ptuitest::ProgramInForce program;
  auto r = std::make_unique<CTdocPT95TitrData>();
  ASSERT_EQ(r->LoadTitrDataFile(ORV_TESTDATA_DIR "/pt95/full.tda7"), 0);
  ASSERT_EQ(r->GetDataListCnt(), 200);
  auto graph = NewGraph();
  EXPECT_EQ(graph->SetData(r.get(), 0), 1);
  EXPECT_EQ(graph->SetParameter(r.get(), 0, 0), 1);
  graph->ShowMultiGraph(r.get());
  const int main = L(4, 0);
  EXPECT_EQ(graph->Points(main).size(), 200u);
  const std::vector<std::string> commands = DrawCommands(*graph);
  EXPECT_FALSE(commands.empty());
  graph->SetPrintDPI(600);
  EXPECT_EQ(graph->SetParameter(r.get(), 0, 1), 1);
  EXPECT_FALSE(DrawCommands(*graph).empty());
}

}  // namespace
