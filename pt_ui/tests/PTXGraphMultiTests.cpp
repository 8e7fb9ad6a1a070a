// Overlaid results in one PT graph: the overlay styles and their position
// map, removing and emphasising a result, which curves and labels each data
// set shows, and the common range of multi mode.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "GraphTestSupport.h"
#include "PtUiTestSupport.h"
#include "PtxGraphTestSupport.h"
#include "QFile.h"

namespace {

using ptxtest::NewGraph;
using ptxtest::StandardRecord;
using ptxtest::StatRecord;

constexpr int kUnitVolume = 1, kTotalVolume = 2, kDiff = 3, kMain = 4, kSub = 5;
constexpr COLORREF kDefaultColors[10] = {0x0000FF, 0xFF0000, 0x008000, 0x000080, 0xFF00FF,
                                         0x000000, 0xFFFF00, 0x800080, 0x0080FF, 0x00FFFF};

int L(int kind, int index = 0) { return CPTXGraph::GetLayer(kind, index); }

std::vector<int> Map(const CMultiGraphStyle& style) {
  std::vector<int> map;
  for (int p = 0; p < 10; ++p) map.push_back(style.GetIndexFromLayer(p));
  return map;
}

TEST(MultiGraphStyle, DefaultsWithoutAModuleIni) {
  // This test program has no module ini; its own is written by another one.
  ASSERT_FALSE(std::filesystem::exists(CQFile::GetModuleIniFile(nullptr).GetString()));
  const CMultiGraphStyle style;
  for (int i = 0; i < 10; ++i) {
    const CLineGraphStyle& line = style.GetIndexedLineStyle(i);
    EXPECT_EQ(line.GetColor(), kDefaultColors[i]) << i;
    EXPECT_EQ(line.GetStyle(), 0) << i;
    EXPECT_EQ(line.GetWidth(), 1) << i;
    EXPECT_EQ(style.GetLayerFromIndex(i), i);
  }
  EXPECT_EQ(Map(style), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(style.GetLayerFromIndex(10), -1);
  EXPECT_EQ(style.GetLayerFromIndex(-1), -1);
  EXPECT_EQ(style.GetSelectSlot(), 0);
  for (int s = 0; s < 5; ++s) {
    EXPECT_EQ(style.GetRangeSwitch(s), 0);
    EXPECT_EQ(style.GetRangeXMax(s), 1.0);
    EXPECT_EQ(style.GetRangeYMax(s), 50.0);
    EXPECT_EQ(style.GetRangeXMin(s), 0.0);
    EXPECT_EQ(style.GetRangeYMin(s), -50.0);
  }
  EXPECT_EQ(CMultiGraphStyle::GetDefaultLineStyle(13).GetColor(), kDefaultColors[3]);
  EXPECT_EQ(CMultiGraphStyle::GetDefaultLineStyle(-1).GetColor(), kDefaultColors[9]);
}

TEST(MultiGraphStyle, CopiesAndEditsThroughTheIndexedStyle) {
  CMultiGraphStyle style;
  style.GetIndexedLineStyle(2).SetColor(0x123456);
  style.SetSelectSlot(3);
  style.SetRangeSwitch(4, 1);
  style.SetRangeXMax(4, 25.0);
  style.SetRangeYMin(4, -300.0);
  style.SetRangeXMax(5, 99.0);  // no slot 5
  style.RemovePosition(0, 5);
  const CMultiGraphStyle copy(style);
  CMultiGraphStyle assigned;
  assigned = style;
  for (const CMultiGraphStyle* s : {&copy, static_cast<const CMultiGraphStyle*>(&assigned)}) {
    EXPECT_EQ(s->GetIndexedLineStyle(s->GetLayerFromIndex(2)).GetColor(), 0x123456u);
    EXPECT_EQ(s->GetSelectSlot(), 3);
    EXPECT_EQ(s->GetRangeSwitch(4), 1);
    EXPECT_EQ(s->GetRangeXMax(4), 25.0);
    EXPECT_EQ(s->GetRangeYMin(4), -300.0);
    EXPECT_EQ(s->GetRangeXMax(0), 1.0);
    EXPECT_EQ(Map(*s), Map(style));
  }
  // A position outside 0 to 9 answers position 0's style rather than stray.
  EXPECT_EQ(&style.GetIndexedLineStyle(10), &style.GetIndexedLineStyle(0));
  EXPECT_EQ(&style.GetIndexedLineStyle(-1), &style.GetIndexedLineStyle(0));
}

TEST(PTXGraphMulti, DeleteDataFreesTheDataSetsListPosition) {
  auto graph = NewGraph();
  auto r = StandardRecord(5);
  for (int i = 0; i < 5; ++i) graph->SetData(r.get(), i);
  graph->SetData(r.get(), 1);
  graph->AddData(L(kSub, 1), 1.0, 1.0);
  graph->SetMark(0, 0, 1.0, 1.0);

  // Five shown, data set 1 removed, 4 left: the first free position holds 1.
  EXPECT_EQ(graph->DeleteData(1, 4), 1);
  EXPECT_EQ(Map(graph->GetMultiGraphStyle()), (std::vector<int>{0, 2, 3, 4, 1, 5, 6, 7, 8, 9}));
  for (int kind : {kUnitVolume, kTotalVolume, kDiff, kMain})
    EXPECT_TRUE(graph->Points(L(kind, 1)).empty()) << kind;
  EXPECT_EQ(graph->Points(L(kSub, 1)).size(), 1u);  // not cleared
  EXPECT_EQ(graph->m_EPDataCtrl[L(kMain, 1)].GetShow(0), 0);
  EXPECT_EQ(graph->Points(L(kMain, 2)).size(), 5u);
  EXPECT_EQ(graph->m_Mark[0].show, 0);

  // Then data set 3, at list position 2, with 3 left: positions after it
  // move up and the free ones stay ascending.
  graph->DeleteData(3, 3);
  EXPECT_EQ(Map(graph->GetMultiGraphStyle()), (std::vector<int>{0, 2, 4, 1, 3, 5, 6, 7, 8, 9}));
  EXPECT_TRUE(graph->Points(L(kMain, 3)).empty());
  EXPECT_EQ(graph->Points(L(kMain, 4)).size(), 5u);
  // Every data set keeps its own line style.
  const CMultiGraphStyle& style = graph->GetMultiGraphStyle();
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(style.GetIndexedLineStyle(style.GetLayerFromIndex(i)).GetColor(), kDefaultColors[i]);
  // Data set 0 removed, 2 left; data set 4 added again takes no part here.
  graph->DeleteData(0, 2);
  EXPECT_EQ(Map(graph->GetMultiGraphStyle()), (std::vector<int>{2, 4, 0, 1, 3, 5, 6, 7, 8, 9}));
}

TEST(PTXGraphMulti, DeleteDataAtTheEndsOfTheMap) {
  auto graph = NewGraph();
  graph->DeleteData(0, 9);  // ten shown, data set 0 removed
  EXPECT_EQ(Map(graph->GetMultiGraphStyle()), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 0}));
  auto other = NewGraph();
  other->DeleteData(9, 9);
  EXPECT_EQ(Map(other->GetMultiGraphStyle()), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // Data sets 10 to 15 have no list position: cleared, map unchanged.
  other->AddData(L(kMain, 12), 1.0, 1.0);
  EXPECT_EQ(other->DeleteData(12, 3), 1);
  EXPECT_TRUE(other->Points(L(kMain, 12)).empty());
  EXPECT_EQ(Map(other->GetMultiGraphStyle()), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST(PTXGraphMulti, EmphasisWidensLinesAndMarks) {
  auto graph = NewGraph();
  auto r = StandardRecord(5);
  auto eps = std::vector<ptxtest::EndPoint>{{3, 1, 1.0, 1.0, {}}, {1, 0, 2.0, 2.0, {}}};
  ptxtest::SetEndPoints(*r, eps);
  graph->SetData(r.get(), 3);
  for (int kind : {kUnitVolume, kTotalVolume, kDiff, kMain, kSub})
    graph->SetLineGraphStyle(L(kind, 3), CLineGraphStyle(0x0000AA, 2, 5));
  CEPDataCtrl& ep = graph->m_EPDataCtrl[L(kMain, 3)];
  for (int on : {1, 0}) {
    EXPECT_EQ(graph->EmphasisDisp(on, 3), 1);
    for (int kind : {kUnitVolume, kTotalVolume, kDiff, kMain}) {
      const CLineGraphStyle line = graph->GetLineGraphStyle(L(kind, 3));
      EXPECT_EQ(line.GetWidth(), on ? 3 : 1) << kind;
      EXPECT_EQ(line.GetColor(), 0x0000AAu);
      EXPECT_EQ(line.GetStyle(), 2);
    }
    EXPECT_EQ(graph->GetLineGraphStyle(L(kSub, 3)).GetWidth(), 5);
    EXPECT_EQ(ep.GetMarkStyle(0).GetSize(), on ? 7 : 4);
    EXPECT_EQ(ep.GetFitLine(0).Color, 0x006400u);
    EXPECT_EQ(ep.GetMarkStyle(1).GetSize(), 3);  // hidden: left alone
    EXPECT_EQ(ep.GetFitLine(1).Color, 0u);
  }
}

TEST(PTXGraphMulti, ShowMultiGraphLabelsOnlyDataSetZero) {
  auto graph = NewGraph();
  auto stat = StatRecord();
  stat->SetGraphStatType(1);
  graph->ShowMultiGraph(stat.get());
  for (int i = 0; i < 10; ++i) {
    const bool first = i == 0;
    EXPECT_EQ(graph->XAxis(L(kMain, i)).GetViewMode(), first ? 2 : 0) << i;
    EXPECT_EQ(graph->XAxis(L(kMain, i)).GetLabelType(), first ? 1 : 0) << i;
    EXPECT_EQ(graph->YAxis(L(kMain, i)).GetViewMode(), first ? 3 : 0) << i;
    EXPECT_EQ(graph->YAxis(L(kUnitVolume, i)).GetViewMode(), first ? 4 : 0) << i;
    EXPECT_EQ(graph->YAxis(L(kTotalVolume, i)).GetViewMode(), 0) << i;
    EXPECT_EQ(graph->GetGraphViewMode(L(kMain, i)), 1) << i;
    EXPECT_EQ(graph->GetGraphViewMode(L(kUnitVolume, i)), 1) << i;
    EXPECT_EQ(graph->GetGraphViewMode(L(kTotalVolume, i)), 0) << i;
  }

  auto standard = StandardRecord();
  standard->SetTitrParaDetectSub(3);
  standard->SetGraphSubChGraph(1);
  standard->SetGraphDiff1stGraph(0);
  auto other = NewGraph();
  other->SetYLabelViewMode(L(kDiff, 4), 3);
  other->ShowMultiGraph(standard.get());
  for (int i = 0; i < 10; ++i) {
    const bool first = i == 0;
    EXPECT_EQ(other->XAxis(L(kMain, i)).GetViewMode(), first ? 2 : 0) << i;
    EXPECT_EQ(other->YAxis(L(kMain, i)).GetViewMode(), first ? 3 : 0) << i;
    EXPECT_EQ(other->YAxis(L(kDiff, i)).GetViewMode(), 0) << i;
    EXPECT_EQ(other->GetGraphViewMode(L(kMain, i)), 1) << i;
    EXPECT_EQ(other->GetGraphViewMode(L(kSub, i)), 1) << i;
    EXPECT_EQ(other->GetGraphViewMode(L(kDiff, i)), 0) << i;
  }
  // No record: nothing changes.
  const CTdocPT83TitrData* none83 = nullptr;
  const CTdocPT95TitrData* none95 = nullptr;
  other->ShowMultiGraph(none83);
  other->ShowMultiGraph(none95);
  EXPECT_EQ(other->GetGraphViewMode(L(kSub, 4)), 1);
}

TEST(PTXGraphMulti, MultiModeTakesOverlayStylesAndOneRangeForAll) {
  ptuitest::ProgramInForce program;
  auto graph = NewGraph();
  graph->SetMultiMode(1);
  graph->SetPrintDPI(600);
  auto r = StandardRecord(2);
  r->SetGraphLColorSub(0x000022), r->SetGraphLWidthSub(3);
  r->SetGraphPColorSub(0x220000), r->SetGraphPWidthSub(1);
  r->SetGraphPLOTMode(1);
  // Data set 0 stays empty; data set 1 starts at 120 mV, data set 2 reaches 7.3 mL, 350 mV.
  r->SetDataListVolume(0, 0.0), r->SetDataListLevel(0, 120.0);
  r->SetDataListVolume(1, 2.0), r->SetDataListLevel(1, 150.0);
  graph->SetData(r.get(), 1);
  r->SetDataListVolume(0, 7.3), r->SetDataListLevel(0, 350.0);
  graph->SetData(r.get(), 2);
  EXPECT_EQ(graph->SetParameter(r.get(), 1, 1), 1);

  const CLineGraphStyle main = graph->GetLineGraphStyle(L(kMain, 1));
  EXPECT_EQ(main.GetColor(), kDefaultColors[1]);
  EXPECT_EQ(main.GetWidth(), 1);  // no conversion for print
  EXPECT_EQ(graph->GetLineGraphStyle(L(kTotalVolume, 1)).GetColor(), 0x000022u);
  EXPECT_EQ(graph->GetLineGraphStyle(L(kTotalVolume, 1)).GetWidth(), 3);
  EXPECT_EQ(graph->GetGraphPlotflg(L(kMain, 1)), 1);
  EXPECT_EQ(graph->GetGraphPlotflg(L(kDiff, 1)), 0);
  EXPECT_EQ(graph->m_EPDataCtrl[L(kMain, 1)].GetMarkStyle(0).GetColor(), kDefaultColors[1]);
  EXPECT_EQ(graph->m_EPDataCtrl[L(kMain, 1)].GetMarkStyle(0).GetSize(), 3);  // 1 x 72 / 600 + 3

  // Shifted by the first point found (120 mV), grown over every main curve.
  for (int i = 0; i < 10; ++i)
    for (int kind : {kMain, kTotalVolume, kUnitVolume}) {
      const int layer = L(kind, i);
      EXPECT_EQ(graph->XAxis(layer).GetMinRange(), 0.0) << layer;
      EXPECT_EQ(graph->XAxis(layer).GetMaxRange(), 8.0) << layer;
      EXPECT_EQ(graph->YAxis(layer).GetMinRange(), 70.0) << layer;
      EXPECT_EQ(graph->YAxis(layer).GetMaxRange(), 410.0) << layer;
    }
  EXPECT_EQ(graph->YAxis(0).GetMaxRange(), 100.0);  // layer 0 left alone

  // The stored range of slot 0 when its switch is on, for layer 0 too.
  CMultiGraphStyle style = graph->GetMultiGraphStyle();
  style.SetRangeSwitch(0, 1);
  style.SetRangeXMin(0, 1.0), style.SetRangeXMax(0, 9.0);
  style.SetRangeYMin(0, -5.0), style.SetRangeYMax(0, 5.0);
  style.GetIndexedLineStyle(1) = CLineGraphStyle(0x00ABCD, 1, 2);
  graph->SetMultiGraphStyle(style);
  graph->SetParameter(r.get(), 1, 0);
  EXPECT_EQ(graph->GetLineGraphStyle(L(kMain, 1)), CLineGraphStyle(0x00ABCD, 1, 2));
  for (int layer : {0, L(kMain, 0), L(kUnitVolume, 9)}) {
    EXPECT_EQ(graph->XAxis(layer).GetMinRange(), 1.0) << layer;
    EXPECT_EQ(graph->XAxis(layer).GetMaxRange(), 9.0) << layer;
    EXPECT_EQ(graph->YAxis(layer).GetMinRange(), -5.0) << layer;
    EXPECT_EQ(graph->YAxis(layer).GetMaxRange(), 5.0) << layer;
  }
}

}  // namespace
