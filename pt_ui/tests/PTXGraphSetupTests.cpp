// The PT graph's set-up from a record: line and mark styles for the screen
// and for print, labels and their font from the calling program's table,
// the background mode, stat display types, and the print path the report
// builder takes (a temporary graph drawn into a print-job queue).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Corla6PT10.h"
#include "PTResource.h"
#include "GraphTestSupport.h"
#include "ModuleState.h"
#include "PtUiTestSupport.h"
#include "PtxGraphTestSupport.h"

namespace {

using ptxtest::NewGraph;
using ptxtest::PtxGraphProbe;
using ptxtest::StandardRecord;
using ptxtest::StatRecord;

constexpr int kUnitVolume = 1, kTotalVolume = 2, kDiff = 3, kMain = 4, kSub = 5;

int L(int kind, int index = 0) { return CPTXGraph::GetLayer(kind, index); }

// A record with distinct screen (L) and print (P) pens for each curve.
std::unique_ptr<CTdocPT83TitrData> StyledRecord(std::unique_ptr<CTdocPT83TitrData> r) {
  r->SetGraphLColorMain(0x000011), r->SetGraphLStyleMain(0), r->SetGraphLWidthMain(2);
  r->SetGraphLColorSub(0x000022), r->SetGraphLStyleSub(1), r->SetGraphLWidthSub(3);
  r->SetGraphLColorDiff(0x000033), r->SetGraphLStyleDiff(2), r->SetGraphLWidthDiff(1);
  r->SetGraphLColorTang(0x000044), r->SetGraphLStyleTang(3), r->SetGraphLWidthTang(4);
  r->SetGraphPColorMain(0x110000), r->SetGraphPStyleMain(0), r->SetGraphPWidthMain(2);
  r->SetGraphPColorSub(0x220000), r->SetGraphPStyleSub(1), r->SetGraphPWidthSub(1);
  r->SetGraphPColorDiff(0x330000), r->SetGraphPStyleDiff(2), r->SetGraphPWidthDiff(3);
  r->SetGraphPColorTang(0x440000), r->SetGraphPStyleTang(3), r->SetGraphPWidthTang(2);
  r->SetGraphXGradCount(8);
  r->SetGraphYGradCount(6);
  return r;
}

void ExpectPen(const CLineGraphStyle& pen, COLORREF color, int style, int width, const char* what) {
  EXPECT_EQ(pen.GetColor(), color) << what;
  EXPECT_EQ(pen.GetStyle(), style) << what;
  EXPECT_EQ(pen.GetWidth(), width) << what;
}

TEST(PTXGraphSetup, ScreenStylesLabelsAndFontOfAStandardRecord) {
  ptuitest::ProgramInForce program;
  auto graph = NewGraph();
  auto r = StyledRecord(StandardRecord());
  r->SetTitrParaDetectSub(2);  // Ch1,pH
  r->SetGraphSubChGraph(1);
  r->SetGraphDiff1stGraph(1);
  r->SetGraphPLOTMode(1);
  graph->SetData(r.get(), 0);
  EXPECT_EQ(graph->SetParameter(r.get(), 0, 0), 1);

  EXPECT_EQ(graph->FrameStyle.GetColor(), 0x000000u);
  EXPECT_EQ(graph->DivX, 8);
  EXPECT_EQ(graph->DivY, 6);
  EXPECT_EQ(graph->GetGraphViewMode(0), 0);
  EXPECT_EQ(graph->XAxis(0).GetViewMode(), 0);
  ExpectPen(graph->GetLineGraphStyle(L(kMain)), 0x000011, 0, 2, "main");
  ExpectPen(graph->GetLineGraphStyle(L(kSub)), 0x000022, 1, 3, "sub");
  ExpectPen(graph->GetLineGraphStyle(L(kDiff)), 0x000033, 2, 1, "diff");
  for (int kind : {kUnitVolume, kTotalVolume, kDiff, kMain})
    EXPECT_EQ(graph->GetGraphPlotflg(L(kind)), 1) << kind;

  const CEPDataCtrl& ep = graph->m_EPDataCtrl[L(kMain)];
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(ep.GetMarkStyle(k).GetColor(), 0x000011u);
    EXPECT_EQ(ep.GetMarkStyle(k).GetStyle(), 1);
    EXPECT_EQ(ep.GetMarkStyle(k).GetSize(), 5);
    EXPECT_EQ(ep.GetFitLine(k).Color, 0x000044u);
    EXPECT_EQ(ep.GetFitLine(k).Width, 4);
  }

  EXPECT_EQ(graph->YAxis(L(kMain)).GetDimStr(), "mV");
  EXPECT_EQ(graph->XAxis(L(kMain)).GetDimStr(), "mL");
  EXPECT_EQ(graph->YAxis(L(kSub)).GetDimStr(), "pH");
  EXPECT_EQ(graph->XAxis(L(kMain)).GetViewMode(), 2);
  EXPECT_EQ(graph->YAxis(L(kMain)).GetViewMode(), 3);
  EXPECT_EQ(graph->YAxis(L(kSub)).GetViewMode(), 4);
  EXPECT_EQ(graph->GetGraphViewMode(L(kSub)), 1);
  EXPECT_EQ(graph->GetGraphViewMode(L(kDiff)), 1);
  EXPECT_EQ(graph->GetGraphViewMode(L(kUnitVolume)), 0);
  EXPECT_EQ(graph->GetGraphViewMode(L(kTotalVolume)), 0);

  // The label font of the axes of data set 0, decimals by unit.
  struct Axis {
    CAxisStyle style;
    int decimals;
  } axes[] = {{graph->XAxis(L(kMain)), 4},       {graph->YAxis(L(kMain)), 1},
              {graph->YAxis(L(kSub)), 2},        {graph->YAxis(L(kTotalVolume)), 4},
              {graph->YAxis(L(kUnitVolume)), 4}};
  for (const Axis& a : axes) {
    const LOGFONTA& font = a.style.GetLabelFont();
    EXPECT_STREQ(font.lfFaceName, "Times New Roman");
    EXPECT_EQ(font.lfHeight, 100);
    EXPECT_EQ(font.lfWeight, 400);
    EXPECT_EQ(font.lfCharSet, 1);
    EXPECT_EQ(font.lfItalic, 0);
    EXPECT_EQ(a.style.GetLabelColor(), 0x000000u);
    EXPECT_EQ(a.style.GetDimColor(), 0x000000u);
    EXPECT_EQ(a.style.GetDecimal(), a.decimals);
  }

  // Switches off: sub channel and derivative hidden; a sub detect mode of 0
  // hides the sub channel whatever its switch.
  r->SetGraphDiff1stGraph(0);
  r->SetGraphPLOTMode(0);
  graph->SetParameter(r.get(), 0, 0);
  EXPECT_EQ(graph->GetGraphViewMode(L(kDiff)), 0);
  EXPECT_EQ(graph->GetGraphPlotflg(L(kMain)), 0);
  r->SetTitrParaDetectSub(0);
  graph->SetParameter(r.get(), 0, 0);
  EXPECT_EQ(graph->GetGraphViewMode(L(kSub)), 0);
  EXPECT_EQ(graph->YAxis(L(kSub)).GetViewMode(), 0);
}

TEST(PTXGraphSetup, PrintStylesInDevicePixelsAndMarksBackInPoints) {
  ptuitest::ProgramInForce program;
  auto graph = NewGraph();
  auto r = StyledRecord(StandardRecord());
  graph->SetPrintDPI(600);
  graph->SetData(r.get(), 0);
  graph->SetParameter(r.get(), 0, 1);
  // Width 2 points at 600 dpi: 16 pixels; 1 point: 8; 3 points: 25.
  ExpectPen(graph->GetLineGraphStyle(L(kMain)), 0x110000, 0, 16, "main");
  ExpectPen(graph->GetLineGraphStyle(L(kSub)), 0x220000, 1, 8, "sub");
  ExpectPen(graph->GetLineGraphStyle(L(kDiff)), 0x330000, 2, 25, "diff");
  const CEPDataCtrl& ep = graph->m_EPDataCtrl[L(kMain)];
  EXPECT_EQ(ep.GetMarkStyle(0).GetSize(), 4);  // 16 x 72 / 600 + 3
  EXPECT_EQ(ep.GetMarkStyle(0).GetColor(), 0x110000u);
  EXPECT_EQ(ep.GetFitLine(0).Color, 0x440000u);
  EXPECT_EQ(ep.GetFitLine(0).Width, 2);

  // Without a print resolution the widths become 0 and marks take the width.
  auto other = NewGraph();
  other->SetParameter(r.get(), 0, 1);
  EXPECT_EQ(other->GetLineGraphStyle(L(kMain)).GetWidth(), 0);
  EXPECT_EQ(other->m_EPDataCtrl[L(kMain)].GetMarkStyle(0).GetSize(), 3);
}

TEST(PTXGraphSetup, DarkBackgroundGivesWhiteFrameAndLabels) {
  ptuitest::ProgramInForce program;
  auto graph = NewGraph();
  auto r = StandardRecord();
  graph->SetBGColorMode(0);
  EXPECT_EQ(graph->FrameStyle.GetColor(), 0x000000u);  // applied by SetParameter only
  graph->SetParameter(r.get(), 0, 0);
  EXPECT_EQ(graph->FrameStyle.GetColor(), 0xFFFFFFu);
  for (const CAxisStyle& axis : {graph->XAxis(L(kMain)), graph->YAxis(L(kMain)),
                                 graph->YAxis(L(kSub)), graph->YAxis(L(kTotalVolume))}) {
    EXPECT_EQ(axis.GetLabelColor(), 0xFFFFFFu);
    EXPECT_EQ(axis.GetDimColor(), 0xFFFFFFu);
  }
  // On the drawing: the frame pen and the label texts in white.
  graph->SetData(r.get(), 0);
  graph->ShowMultiGraph(r.get());
  COrvPrintJobQueueData queue;
  orv::RecordingDC dc;
  graph->GetPrintJob(&queue, CRect(0, 0, 500, 400), &dc);
  const std::vector<std::string> commands = graphtest::Commands(queue);
  const auto frame = std::find_if(commands.begin(), commands.end(),
                                  [](const std::string& c) { return c.rfind("Pen(", 0) == 0; });
  ASSERT_NE(frame, commands.end());
  EXPECT_EQ(*frame, "Pen(0,1," + std::to_string(0xFFFFFF) + ")");
  int texts = 0;
  for (const std::string& c : commands) {
    if (c.rfind("Text(", 0) != 0) continue;
    ++texts;
    EXPECT_NE(c.find("\"Times New Roman\",100," + std::to_string(0xFFFFFF) + ","), std::string::npos) << c;
  }
  EXPECT_EQ(texts, 6);
  // Back to a light background.
  graph->SetBGColorMode(1);
  graph->SetParameter(r.get(), 0, 0);
  EXPECT_EQ(graph->FrameStyle.GetColor(), 0x000000u);
  EXPECT_EQ(graph->YAxis(L(kMain)).GetLabelColor(), 0x000000u);
}

TEST(PTXGraphSetup, LaterDataSetSetsViewModesButNoLabelPositions) {
  ptuitest::ProgramInForce program;
  auto graph = NewGraph();
  auto r = StandardRecord();
  r->SetTitrParaDetectSub(2);
  r->SetGraphSubChGraph(1);
  r->SetGraphDiff1stGraph(1);
  for (int kind = 1; kind <= 5; ++kind) {
    graph->SetXLabelViewMode(L(kind, 1), 7);
    graph->SetYLabelViewMode(L(kind, 1), 7);
  }
  graph->SetParameter(r.get(), 1, 0);
  for (int kind = 1; kind <= 5; ++kind) {
    EXPECT_EQ(graph->XAxis(L(kind, 1)).GetViewMode(), 7) << kind;
    EXPECT_EQ(graph->YAxis(L(kind, 1)).GetViewMode(), 7) << kind;
  }
  EXPECT_EQ(graph->GetGraphViewMode(L(kSub, 1)), 1);
  EXPECT_EQ(graph->GetGraphViewMode(L(kDiff, 1)), 1);
  EXPECT_EQ(graph->GetGraphViewMode(L(kUnitVolume, 1)), 0);
  EXPECT_EQ(graph->YAxis(L(kMain, 1)).GetDimStr(), "mV");
  // The label font still goes to the axes of data set 0.
  EXPECT_STREQ(graph->XAxis(L(kMain, 0)).GetLabelFont().lfFaceName, "Times New Roman");
}

TEST(PTXGraphSetup, StatDisplayTypesChooseCurvesAndLabels) {
  ptuitest::ProgramInForce program;
  struct Case {
    short type;
    int mainLabel, mainView, unitLabel, unitView, totalLabel, totalView;
    // Layers styled: main, unit volume, total volume (0 when left alone).
    COLORREF mainPen, unitPen, totalPen;
  } cases[] = {{0, 3, 1, 0, 0, 4, 1, 0x000011, 0, 0x000022},
               {1, 3, 1, 4, 1, 0, 0, 0x000011, 0x000022, 0},
               {2, 0, 0, 3, 1, 0, 0, 0, 0x000022, 0},
               {5, 9, 9, 9, 9, 9, 9, 0, 0, 0}};
  for (const Case& c : cases) {
    auto graph = NewGraph();
    for (int kind : {kUnitVolume, kTotalVolume, kMain}) {
      graph->SetYLabelViewMode(L(kind, 2), 9);
      graph->SetGraphViewMode(L(kind, 2), 9);
    }
    auto r = StyledRecord(StatRecord());
    r->SetGraphStatType(c.type);
    graph->SetParameter(r.get(), 2, 0);
    const std::string what = "type " + std::to_string(c.type);
    EXPECT_EQ(graph->YAxis(L(kMain, 2)).GetViewMode(), c.mainLabel) << what;
    EXPECT_EQ(graph->GetGraphViewMode(L(kMain, 2)), c.mainView) << what;
    EXPECT_EQ(graph->YAxis(L(kUnitVolume, 2)).GetViewMode(), c.unitLabel) << what;
    EXPECT_EQ(graph->GetGraphViewMode(L(kUnitVolume, 2)), c.unitView) << what;
    EXPECT_EQ(graph->YAxis(L(kTotalVolume, 2)).GetViewMode(), c.totalLabel) << what;
    EXPECT_EQ(graph->GetGraphViewMode(L(kTotalVolume, 2)), c.totalView) << what;
    EXPECT_EQ(graph->GetLineGraphStyle(L(kMain, 2)).GetColor(), c.mainPen) << what;
    EXPECT_EQ(graph->GetLineGraphStyle(L(kUnitVolume, 2)).GetColor(), c.unitPen) << what;
    EXPECT_EQ(graph->GetLineGraphStyle(L(kTotalVolume, 2)).GetColor(), c.totalPen) << what;
    // Elapsed-time labels on the unit-volume x axis, dimension texts.
    EXPECT_EQ(graph->XAxis(L(kUnitVolume, 2)).GetLabelType(), 1) << what;
    EXPECT_EQ(graph->XAxis(L(kUnitVolume, 2)).GetViewMode(), 0) << what;
    EXPECT_EQ(graph->YAxis(L(kMain, 2)).GetDimStr(), "mV") << what;
    EXPECT_EQ(graph->YAxis(L(kUnitVolume, 2)).GetDimStr(), "mL") << what;
    EXPECT_EQ(graph->YAxis(L(kTotalVolume, 2)).GetDimStr(), "mL") << what;
    EXPECT_EQ(graph->XAxis(L(kMain, 2)).GetDimStr(), "") << what;
  }
}

// Another program's table: the graph reads whichever module is in force.
const orv::StringEntry kOtherProgram[] = {{8053, "ml(vol)", "ml(vol)"},
                                          {9901, "Liberation Serif", "Liberation Serif"},
                                          {9902, "90", "90"},
                                          {26000, "other text 26000", "other text 26000"}};

TEST(PTXGraphSetup, LabelTextsComeFromTheCallingProgramsTable) {
  auto r = StandardRecord();
  {
    ptuitest::ProgramInForce program;
    auto graph = NewGraph();
    graph->SetParameter(r.get(), 0, 0);
    EXPECT_EQ(graph->XAxis(L(kMain)).GetDimStr(), "mL");
    EXPECT_STREQ(graph->XAxis(L(kMain)).GetLabelFont().lfFaceName, "Times New Roman");
  }
  orv::ModuleState other("other program", kOtherProgram, std::size(kOtherProgram));
  {
    ORV_MANAGE_STATE(other);
    auto graph = NewGraph();
    graph->SetParameter(r.get(), 0, 0);
    EXPECT_EQ(graph->XAxis(L(kMain)).GetDimStr(), "ml(vol)");
    EXPECT_STREQ(graph->YAxis(L(kMain)).GetLabelFont().lfFaceName, "Liberation Serif");
    EXPECT_EQ(graph->YAxis(L(kMain)).GetLabelFont().lfHeight, 90);
    // The unit text comes from the record library's own table all the same,
    // and the family texts from this library's.
    EXPECT_EQ(graph->YAxis(L(kMain)).GetDimStr(), "mV");
    EXPECT_EQ(CPTResource::LoadStringA(0), "CPTResource::LoadString TopIndex");
    EXPECT_EQ(&orv::CurrentModuleState(), &other);
  }
  // The library's own table has none of the graph's texts: had the graph
  // switched to it, they would be empty.
  for (UINT id : {8053u, 9901u, 9902u}) EXPECT_FALSE(orv::Corla6Pt10ModuleState().HasString(id)) << id;
  // A long face name is cut to the font's field.
  const std::string longFace(40, 'F');
  const orv::StringEntry longTable[] = {{9901, longFace.c_str(), longFace.c_str()}};
  orv::ModuleState longNames("long", longTable, 1);
  ORV_MANAGE_STATE(longNames);
  auto graph = NewGraph();
  graph->SetParameter(r.get(), 0, 0);
  EXPECT_EQ(std::string(graph->XAxis(L(kMain)).GetLabelFont().lfFaceName), longFace.substr(0, 31));
  EXPECT_EQ(graph->XAxis(L(kMain)).GetLabelFont().lfHeight, 0);
  EXPECT_EQ(graph->XAxis(L(kMain)).GetDimStr(), "");
}

// The report builder's way: a graph for one printed result, at the printer's
// resolution, drawn into a print-job queue in a rectangle of the page.
TEST(PTXGraphSetup, PrintJobOfAResultAtPrinterResolution) {
  ptuitest::ProgramInForce program;
  auto r = StyledRecord(StandardRecord());
  r->SetGraphDiff1stGraph(1);
  COrvPrintJobQueueData queue;
  queue.GetPageStyle().SetDpi(600);
  orv::RecordingDC printer(orv::RecordingBackend::PrinterPage(600, 2100, 2970));
  CRect rect(350, 1240, 1350, 2080);
  ASSERT_EQ(queue.GetPageStyle().ConvertMillimetreToPixel(rect), 1);
  {
    auto graph = std::make_unique<PtxGraphProbe>();
    graph->SetPrintDPI(queue.GetPageStyle().GetDpi());
    graph->SetData(r.get(), 0);
    graph->SetParameter(r.get(), 0, 1);
    graph->ShowMultiGraph(r.get());
    EXPECT_EQ(graph->GetPrintJob(&queue, rect, &printer), 0);
    EXPECT_EQ(graph->DrawArea.left >= rect.left && graph->DrawArea.right <= rect.right, true);
  }
  // The graph is gone; the queue holds its drawing.
  const std::vector<std::string> commands = graphtest::Commands(queue);
  auto count = [&](const std::string& prefix) {
    return std::count_if(commands.begin(), commands.end(),
                         [&](const std::string& c) { return c.rfind(prefix, 0) == 0; });
  };
  EXPECT_EQ(count("Pen(0,16," + std::to_string(0x110000) + ")"), 1);  // main curve
  EXPECT_EQ(count("Pen(2,25," + std::to_string(0x330000) + ")"), 1);  // derivative
  EXPECT_EQ(count("Pen(0,2," + std::to_string(0x440000) + ")"), 1);   // one tangent pair
  EXPECT_EQ(count("Arc("), 2);                                         // two end points
  // Marks of size 4 become printer dots: 600 x 4 / screen dpi.
  const int s = 600 * 4 / orv::GetScreenDpi();
  const auto arc = std::find_if(commands.begin(), commands.end(),
                                [](const std::string& c) { return c.rfind("Arc(", 0) == 0; });
  int x1, y1, x2, y2;
  ASSERT_EQ(std::sscanf(arc->c_str(), "Arc(%d,%d,%d,%d", &x1, &y1, &x2, &y2), 4);
  EXPECT_EQ(x2 - x1, 2 * s);
  EXPECT_EQ(count("Text("), 6);
  for (const std::string& c : commands) {
    if (c.rfind("Text(", 0) == 0) {
      EXPECT_NE(c.find("\"Times New Roman\",100,0,"), std::string::npos) << c;
    }
  }
}

}  // namespace
