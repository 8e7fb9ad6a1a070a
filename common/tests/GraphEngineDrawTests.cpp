// Graph engine drawing: the primitives a drawing makes on the device context
// and the print commands it records, series by series, marks, lines, the
// cross-hair and print jobs. Expected coordinates are worked out by hand.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CairoBackend.h"
#include "GraphTestSupport.h"

namespace {

using graphtest::DrawCalls;
using graphtest::GraphProbe;

// What one drawing should give: the print commands and, in step, the
// calls the device context receives for them.
struct Expected {
  std::vector<std::string> commands;
  std::vector<std::string> calls;

  static std::string Ints(std::initializer_list<long long> values) {
    std::string out;
    for (long long v : values) out += (out.empty() ? "" : ",") + std::to_string(v);
    return out;
  }
  void Text(int x, int y, const std::string& text, int format, int cx, int cy) {
    commands.push_back("Text(" + Ints({x, y}) + ",\"\",0,0,\"" + text + "\"," +
                       Ints({format, cx, cy}) + ")");
    calls.push_back("TextOut(" + Ints({x, y}) + (text.empty() ? "" : ",\"" + text + "\"") + ")");
  }
  // Clipping to the area (l, t, r, b) with a frame one pixel wide.
  void Clip(int l, int t, int r, int b) {
    commands.push_back("Rgn(" + Ints({l - 1, t - 1, r + 2, b + 2}) + ")");
    calls.push_back("SelectClipRgn(" + Ints({l, t, r + 1, b + 1}) + ")");
  }
  void ClipOff() {
    commands.push_back("Rgn(0,0,0,0)");
    calls.push_back("SelectClipRgn()");
  }
  void Pen(int style, int width, COLORREF color) {
    commands.push_back("Pen(" + Ints({style, width, color}) + ")");
    calls.push_back("SelectPen(" + Ints({style, width, color}) + ")");
  }
  // The context's own pen back in: the stock black pen.
  void RestorePen() { calls.push_back("SelectPen(0,1,0)"); }
  void Move(int x, int y) { Both("MoveTo(" + Ints({x, y}) + ")"); }
  void Line(int x, int y) { Both("LineTo(" + Ints({x, y}) + ")"); }
  void Rectangle(int l, int t, int r, int b) { Both("Rectangle(" + Ints({l, t, r, b}) + ")"); }
  void Both(const std::string& text) {
    commands.push_back(text);
    calls.push_back(text);
  }
};

// The labels, frame and grid of a default graph drawn at 400 x 300: plot
// area (56, 8, 392, 276); labels 48 x 16 ("   0.0", " 100.0").
Expected DefaultFrame() {
  Expected e;
  e.Text(344, 279, " 100.0", 4, 48, 16);  // x axis below: max right-aligned
  e.Text(56, 279, "0.0   ", 1, 48, 16);   // min left-aligned
  e.Text(200, 279, "", 1, -1, -1);        // dimension text
  e.Text(5, 8, " 100.0", 4, 48, 16);      // y axis left
  e.Text(5, 260, "   0.0", 4, 48, 16);
  e.Text(29, 150, "", 1, -1, -1);
  e.Clip(56, 8, 392, 276);
  e.Pen(0, 1, 0);
  e.Move(56, 8);
  e.Line(56, 276);
  e.Line(392, 276);
  e.Line(392, 8);
  e.Line(56, 8);
  e.Pen(0, 1, 0);
  for (int x : {89, 123, 156, 190, 224, 257, 291, 324, 358}) {
    e.Move(x, 8);
    e.Line(x, 276);
  }
  for (int y : {34, 61, 88, 115, 142, 168, 195, 222, 249}) {
    e.Move(56, y);
    e.Line(392, y);
  }
  e.RestorePen();
  e.ClipOff();
  return e;
}

TEST(GraphEngineDraw, ThreePointGraphRecordsTheFullCommandSequence) {
  auto graph = std::make_unique<GraphProbe>();
  graph->AddData(0, 0.0, 0.0);
  graph->AddData(0, 50.0, 50.0);
  graph->AddData(0, 100.0, 100.0);
  COrvPrintJobQueueData queue;
  orv::RecordingDC dc;
  EXPECT_EQ(graph->GetPrintJob(&queue, CRect(0, 0, 400, 300), &dc), 0);

  Expected e = DefaultFrame();
  e.Clip(56, 8, 392, 276);
  e.Pen(0, 1, 0);
  e.Move(56, 276);
  e.Line(224, 142);
  e.Line(392, 8);
  e.RestorePen();
  e.ClipOff();
  EXPECT_EQ(graphtest::Commands(queue), e.commands);
  EXPECT_EQ(DrawCalls(dc.Recorder()), e.calls);
  EXPECT_EQ(graph->PrintJobQueue, nullptr);

  // Without a queue the same drawing records nothing more.
  dc.Recorder().Clear();
  EXPECT_EQ(graph->GraphDraw(&dc, 0, 0), 1);
  EXPECT_EQ(DrawCalls(dc.Recorder()), e.calls);
  EXPECT_EQ(static_cast<size_t>(queue.GetBlock().GetCommandCount()), e.commands.size());
}

TEST(GraphEngineDraw, DrawingLeavesTheContextAsItFoundIt) {
  auto graph = std::make_unique<GraphProbe>();
  graph->AddData(0, 0.0, 0.0);
  graph->AddData(0, 50.0, 50.0);
  graph->SetGraphViewMode(1, 2);  // bars
  graph->AddData(1, 50.0, 50.0);
  graph->SetGraphViewMode(2, 4);  // recorder
  graph->SetXMinRange(2, 5.0);    // above its points: the early way out
  graph->AddData(2, 1.0, 1.0);
  graph->AddData(2, 1.0, 2.0);
  orv::RecordingDC dc;
  CPen* penBefore = dc.GetCurrentPen();
  CBrush* brushBefore = dc.GetCurrentBrush();
  CFont* fontBefore = dc.GetCurrentFont();
  const COLORREF colorBefore = dc.GetTextColor();
  const orv::GdiCounters countersBefore = orv::GetGdiCounters();
  graph->SetDrawSize(400, 300);
  graph->GraphDraw(&dc, 0, 0);
  CRect clip;
  dc.GetClipBox(&clip);
  EXPECT_EQ(clip, CRect(0, 0, 800, 600));
  EXPECT_EQ(dc.GetCurrentPen()->m_hObject, penBefore->m_hObject);
  EXPECT_EQ(dc.GetCurrentBrush()->m_hObject, brushBefore->m_hObject);
  EXPECT_EQ(dc.GetCurrentFont()->m_hObject, fontBefore->m_hObject);
  EXPECT_EQ(dc.GetTextColor(), colorBefore);
  const orv::GdiCounters countersAfter = orv::GetGdiCounters();
  EXPECT_EQ(countersAfter.liveObjects, countersBefore.liveObjects);
  EXPECT_EQ(countersAfter.refusedDeletes, countersBefore.refusedDeletes);
}

// A graph whose plot area is (0, 0, 100, 100): no labels, no margins, x 0
// to 10 and y 0 to 100, so P(x, y) = (10x, 100 - y).
std::unique_ptr<GraphProbe> PlainGraph() {
  auto graph = std::make_unique<GraphProbe>();
  for (auto setter : {&COrvGraph::SetLeftMargin, &COrvGraph::SetTopMargin,
                      &COrvGraph::SetRightMargin, &COrvGraph::SetBottomMargin,
                      &COrvGraph::SetLabelSpaceX, &COrvGraph::SetLabelSpaceY})
    (graph.get()->*setter)(0);
  for (int i = 0; i < 4; ++i) {
    graph->SetXMaxRange(i, 10.0);
    graph->SetXLabelViewMode(i, 0);
    graph->SetYLabelViewMode(i, 0);
  }
  graph->SetDrawSize(100, 100);
  orv::RecordingDC dc;
  graph->GetDrawArea(&dc, 0, 0);
  return graph;
}

// The calls of one series step: clipping, its pen, shapes, pen back, clip off.
std::vector<std::string> Step(const std::vector<std::string>& shapes,
                              const std::string& pen = "SelectPen(0,1,0)") {
  std::vector<std::string> calls = {"SelectClipRgn(0,0,101,101)", pen};
  calls.insert(calls.end(), shapes.begin(), shapes.end());
  calls.push_back("SelectPen(0,1,0)");
  calls.push_back("SelectClipRgn()");
  return calls;
}

TEST(GraphEngineDraw, LineAndStepSeries) {
  auto graph = PlainGraph();
  orv::RecordingDC dc;
  graph->AddData(0, 0.0, 0.0);
  EXPECT_EQ(graph->LineDraw(&dc, 0), 1);  // one point: nothing to draw
  EXPECT_EQ(graph->PlotLineDraw(&dc, 0), 1);
  EXPECT_TRUE(dc.Recorder().Calls().empty());

  graph->AddData(0, 5.0, 50.0);
  graph->AddData(0, 10.0, 100.0);
  graph->SetLineGraphStyle(0, CLineGraphStyle(RGB(0, 0, 255), PS_DASH, 2));
  EXPECT_EQ(graph->LineDraw(&dc, 0), 1);
  EXPECT_EQ(DrawCalls(dc.Recorder()),
            Step({"MoveTo(0,100)", "LineTo(50,50)", "LineTo(100,0)"}, "SelectPen(1,2,16711680)"));
  dc.Recorder().Clear();
  EXPECT_EQ(graph->PlotLineDraw(&dc, 0), 1);
  EXPECT_EQ(DrawCalls(dc.Recorder()),
            Step({"MoveTo(0,100)", "LineTo(50,100)", "LineTo(50,50)", "LineTo(100,50)",
                  "LineTo(100,0)"},
                 "SelectPen(1,2,16711680)"));

  // GraphPlotflg 1 draws a line series in steps.
  dc.Recorder().Clear();
  graph->SetGraphPlotflg(0, 1);
  graph->GraphDraw(&dc, 0, 0);
  EXPECT_EQ(dc.Recorder().Count("LineTo"), 4 + 18 + 4);  // frame, grid, then the steps
}

TEST(GraphEngineDraw, BarSeriesDrawsABarPerPointWithItsBrush) {
  auto graph = PlainGraph();
  orv::RecordingDC dc;
  EXPECT_EQ(graph->BarDraw(&dc, 0), 1);  // no points
  EXPECT_TRUE(dc.Recorder().Calls().empty());

  graph->AddData(0, 5.0, 40.0);
  COrvPrintJobQueueData queue;
  graph->PrintJobQueue = &queue;
  EXPECT_EQ(graph->BarDraw(&dc, 0), 0);
  graph->PrintJobQueue = nullptr;
  // Bar width 10 about x = 50, from y = 60 down to the bottom; the hatched
  // brush goes to the context only.
  EXPECT_EQ(DrawCalls(dc.Recorder()),
            Step({"SelectBrush(2,0,3)", "Rectangle(45,60,55,100)", "SelectBrush(0,16777215,0)"}));
  EXPECT_EQ(graphtest::Commands(queue),
            (std::vector<std::string>{"Rgn(-1,-1,102,102)", "Pen(0,1,0)", "Rectangle(45,60,55,100)",
                                      "Rgn(0,0,0,0)"}));
}

TEST(GraphEngineDraw, RecorderSeriesCountPointsAlongX) {
  struct Case {
    const char* name;
    int penFlag;
    double xmin, xmax;
    std::vector<double> xs;  // y of point k is 10 (k + 1)
    int result;
    std::vector<std::string> shapes;
  };
  const Case cases[] = {
      {"x values are ignored without the pen flag", 0, 0, 10, {7, 0, 3, 0},
       0, {"MoveTo(0,90)", "LineTo(10,80)", "LineTo(20,70)", "LineTo(30,60)"}},
      {"a zero x is joined to neither neighbour", 1, 0, 10, {1, 1, 0, 1, 1},
       0, {"MoveTo(0,90)", "LineTo(10,80)", "MoveTo(20,70)", "MoveTo(30,60)", "LineTo(40,50)"}},
      // x range 2 to 3: ordinal k stands at 100 (k - 2); drawing starts one
      // point before the minimum and stops two after the maximum.
      {"the window of the range", 0, 2, 3, {1, 1, 1, 1, 1, 1, 1, 1},
       0, {"MoveTo(-100,80)", "LineTo(0,70)", "LineTo(100,60)", "LineTo(200,50)",
           "LineTo(300,40)"}},
      {"a first point that is pen-up", 1, 2, 3, {1, 0, 1, 1},
       0, {"MoveTo(-100,80)", "MoveTo(0,70)", "LineTo(100,60)"}},
      {"a minimum above the point count", 0, 5, 10, {1, 1, 1}, 1, {}},
      {"a negative minimum", 0, -1, 10, {1, 1, 1}, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto graph = PlainGraph();
    graph->SetXMinRange(0, c.xmin);
    graph->SetXMaxRange(0, c.xmax);
    for (size_t k = 0; k < c.xs.size(); ++k) graph->AddData(0, c.xs[k], 10.0 * (k + 1));
    orv::RecordingDC dc;
    EXPECT_EQ(graph->RecorderDrawX(&dc, 0, c.penFlag), c.result);
    EXPECT_EQ(DrawCalls(dc.Recorder()), Step(c.shapes));
  }

  auto graph = PlainGraph();
  graph->AddData(0, 1.0, 1.0);
  orv::RecordingDC dc;
  EXPECT_EQ(graph->RecorderDrawX(&dc, 0, 1), 1);  // one point: nothing at all
  EXPECT_EQ(graph->RecorderDrawX(&dc, 512, 1), 0);
  EXPECT_EQ(graph->RecorderDrawX(nullptr, 0, 1), 0);
  EXPECT_TRUE(dc.Recorder().Calls().empty());
}

TEST(GraphEngineDraw, GraphDrawAnswersForTheLastVisibleSeries) {
  struct Case {
    std::vector<int> modes;  // series 0, 1 ...
    int result;
  };
  const Case cases[] = {
      {{0}, 1},        // nothing visible
      {{1}, 1},        // line
      {{1, 2}, 0},     // a bar series last
      {{2, 1}, 1},     // a line series last
      {{1, 3}, 0},     // recorder
      {{2, 7}, 1},     // an unknown mode counts as 1
      {{2, 0, 0}, 0},  // hidden series after it do not count
  };
  for (const Case& c : cases) {
    auto graph = PlainGraph();
    for (size_t i = 0; i < c.modes.size(); ++i) {
      graph->SetGraphViewMode(static_cast<int>(i), c.modes[i]);
      graph->AddData(static_cast<int>(i), 1.0, 1.0);
      graph->AddData(static_cast<int>(i), 2.0, 2.0);
    }
    orv::RecordingDC dc;
    EXPECT_EQ(graph->GraphDraw(&dc, 0, 0), c.result) << c.modes.size() << " " << c.modes.back();
  }
  auto graph = PlainGraph();
  EXPECT_EQ(graph->GraphDraw(nullptr, 0, 0), 0);
}

TEST(GraphEngineDraw, MarksAndLines) {
  auto graph = PlainGraph();
  orv::RecordingDC dc;
  CRect box;
  EXPECT_EQ(graph->MarkDraw(&dc, 0, 5.0, 50.0, 2, RGB(255, 0, 0), 4, &box), 1);
  EXPECT_EQ(graph->MarkDraw(&dc, 0, 5.0, 50.0, 0, RGB(255, 0, 0), 4, nullptr), 1);
  std::vector<std::string> expected = Step({"Rectangle(46,46,54,54)"}, "SelectPen(0,1,255)");
  const std::vector<std::string> circle =
      Step({"Arc(46,46,54,54,0,0,0,0)"}, "SelectPen(0,1,255)");
  expected.insert(expected.end(), circle.begin(), circle.end());
  EXPECT_EQ(DrawCalls(dc.Recorder()), expected);
  // The box holds the larger y value in top.
  EXPECT_EQ(box.left, 46);
  EXPECT_EQ(box.right, 54);
  EXPECT_EQ(box.top, 54);
  EXPECT_EQ(box.bottom, 46);

  dc.Recorder().Clear();
  EXPECT_EQ(graph->FitLineDraw(&dc, 0, 0, 0, 10, 100, 0, 100, 10, 0, RGB(0, 255, 0), 3), 1);
  EXPECT_EQ(graph->FreeLineDraw(&dc, 0, 2, 20, 8, 80, RGB(0, 255, 0), 1), 1);
  expected = Step({"MoveTo(0,100)", "LineTo(100,0)", "MoveTo(0,0)", "LineTo(100,100)"},
                  "SelectPen(0,3,65280)");
  const std::vector<std::string> free =
      Step({"MoveTo(20,80)", "LineTo(80,20)"}, "SelectPen(0,1,65280)");
  expected.insert(expected.end(), free.begin(), free.end());
  EXPECT_EQ(DrawCalls(dc.Recorder()), expected);

  dc.Recorder().Clear();
  for (int bad : {-1, 512}) {
    EXPECT_EQ(graph->MarkDraw(&dc, bad, 5, 5, 0, 0, 4, &box), 0);
    EXPECT_EQ(graph->FitLineDraw(&dc, bad, 0, 0, 1, 1, 0, 0, 1, 1, 0, 1), 0);
    EXPECT_EQ(graph->FreeLineDraw(&dc, bad, 0, 0, 1, 1, 0, 1), 0);
  }
  EXPECT_EQ(graph->MarkDraw(nullptr, 0, 5, 5, 0, 0, 4, &box), 0);
  EXPECT_EQ(graph->FitLineDraw(nullptr, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 1), 0);
  EXPECT_EQ(graph->FreeLineDraw(nullptr, 0, 0, 0, 1, 1, 0, 1), 0);
  EXPECT_TRUE(dc.Recorder().Calls().empty());
}

TEST(GraphEngineDraw, TwoLeftAxesStackTheirLabelsInward) {
  auto graph = std::make_unique<GraphProbe>();
  graph->SetYLabelViewMode(1, 3);
  graph->SetYDimStr(0, "mV");
  graph->SetYDimStr(1, "pH");
  COrvPrintJobQueueData queue;
  orv::RecordingDC dc;
  graph->GetPrintJob(&queue, CRect(0, 0, 400, 300), &dc);
  const std::vector<std::string> commands = graphtest::Commands(queue);
  ASSERT_GE(commands.size(), 9u);
  // Area (56, 8, 392, 276); with n = 2 the dimension texts ("mV", 16 wide,
  // centred in the 48-wide column) stand at T + |T - B - 2 x 16| / 2 = 158,
  // the second one label height higher.
  const std::vector<std::string> texts(commands.begin() + 3, commands.begin() + 9);
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Text(5,8,\"\",0,0,\" 100.0\",4,48,16)",
                       "Text(5,260,\"\",0,0,\"   0.0\",4,48,16)",
                       "Text(21,158,\"\",0,0,\"mV\",1,-1,-1)",
                       "Text(5,24,\"\",0,0,\" 100.0\",4,48,16)",
                       "Text(5,244,\"\",0,0,\"   0.0\",4,48,16)",
                       "Text(21,142,\"\",0,0,\"pH\",1,-1,-1)",
                   }));
}

TEST(GraphEngineDraw, LabelFaceWithoutTerminatorIsCutAt31Bytes) {
  auto graph = std::make_unique<GraphProbe>();
  CAxisStyle axis;
  graph->GetXRangeStyle(0, &axis);
  LOGFONT font{};
  for (char& c : font.lfFaceName) c = 'F';  // 32 bytes, no terminator
  font.lfHeight = 90;
  axis.SetLabelFont(font);
  axis.SetLabelColor(RGB(10, 20, 30));
  graph->SetXRangeStyle(0, axis);
  COrvPrintJobQueueData queue;
  orv::RecordingDC dc;
  graph->GetPrintJob(&queue, CRect(0, 0, 400, 300), &dc);
  const std::vector<COrvPrintJobCommand> commands = orv_test::Commands(queue);
  ASSERT_FALSE(commands.empty());
  EXPECT_EQ(std::string(commands[0].Font.lfFaceName), std::string(31, 'F'));
  EXPECT_EQ(commands[0].Font.lfHeight, 90);
  EXPECT_EQ(commands[0].Color, RGB(10, 20, 30));
}

TEST(GraphEngineDraw, ManyMoreDivisionsThanPixelsDrawEachPixelOnce) {
  auto graph = PlainGraph();
  graph->SetDivX(2000000000);
  graph->SetDivY(1);  // no lines across
  COrvPrintJobQueueData queue;
  orv::RecordingDC dc;
  graph->GetPrintJob(&queue, CRect(0, 0, 100, 100), &dc);
  // The frame's MoveTo, then one line for each of the 100 pixel columns.
  EXPECT_EQ(dc.Recorder().Count("MoveTo"), 1 + 100);
  const std::vector<std::string> moves = orv_test::CallTexts(dc.Recorder(), "MoveTo");
  EXPECT_EQ(moves[1], "MoveTo(0,0)");
  EXPECT_EQ(moves[100], "MoveTo(99,0)");

  // As many divisions as pixels still draws every line the plain way.
  graph->SetDivX(100);
  dc.Recorder().Clear();
  graph->GraphDraw(&dc, 0, 0);
  EXPECT_EQ(dc.Recorder().Count("MoveTo"), 1 + 99);
}

TEST(GraphEngineDraw, CrossHairInvertedTwiceLeavesThePictureAsItWas) {
  auto graph = std::make_unique<GraphProbe>();
  graph->AddData(0, 0.0, 10.0);
  graph->AddData(0, 100.0, 90.0);
  orv::ImageDC image(400, 300);
  graph->SetDrawSize(400, 300);
  graph->GraphDraw(&image, 0, 0);
  auto snapshot = [&] {
    std::vector<COLORREF> pixels;
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 400; ++x) pixels.push_back(image.GetPixel(x, y));
    return pixels;
  };
  const std::vector<COLORREF> before = snapshot();
  EXPECT_EQ(graph->DrawCrossPoint(&image, 0, 50.0, 50.0), 0);
  const std::vector<COLORREF> crossed = snapshot();
  EXPECT_NE(crossed, before);
  // The bands run through P(50, 50): the row above it and its column,
  // inside the area only.
  const CRect area = graph->DrawArea;
  const int px = area.left + area.Width() / 2, py = area.top + area.Height() / 2;
  auto at = [&](const std::vector<COLORREF>& pixels, int x, int y) {
    return pixels[static_cast<size_t>(y) * 400 + x];
  };
  EXPECT_NE(at(crossed, area.left + 10, py - 1), at(before, area.left + 10, py - 1));
  EXPECT_NE(at(crossed, px, area.bottom - 10), at(before, px, area.bottom - 10));
  EXPECT_EQ(at(crossed, area.left - 10, py - 1), at(before, area.left - 10, py - 1));
  EXPECT_EQ(at(crossed, area.left + 10, py + 2), at(before, area.left + 10, py + 2));
  EXPECT_EQ(graph->DrawCrossPoint(&image, 0, 50.0, 50.0), 0);
  EXPECT_EQ(snapshot(), before);

  // The cross-hair stands in the area of the last drawing on the context.
  orv::RecordingDC dc;
  graph->GraphDraw(&dc, 0, 0);
  dc.Recorder().Clear();
  EXPECT_EQ(graph->DrawCrossPoint(&dc, 0, 50.0, 50.0), 0);
  EXPECT_EQ(DrawCalls(dc.Recorder()),
            (std::vector<std::string>{"SelectClipRgn(56,8,393,277)", "InvertRect(56,142,392,141)",
                                      "InvertRect(224,8,225,276)", "SelectClipRgn()"}));
  dc.Recorder().Clear();
  EXPECT_EQ(graph->DrawCrossPoint(&dc, 512, 50.0, 50.0), 0);
  EXPECT_EQ(graph->DrawCrossPoint(nullptr, 0, 50.0, 50.0), 0);
  EXPECT_TRUE(dc.Recorder().Calls().empty());
}

// A graph that draws an end-point mark after the base drawing, as the
// family graph classes do.
class MarkedGraph : public GraphProbe {
 public:
  int GraphDraw(CDC* dc, int x, int y) override {
    const int result = COrvGraph::GraphDraw(dc, x, y);
    if (result == 0) return 0;
    MarkDraw(dc, 0, 50.0, 50.0, 0, RGB(255, 0, 0), 5, nullptr);
    return result;
  }
};

TEST(GraphEngineDraw, PrintJobsTakeInTheDerivedDrawingAndPrinterSizes) {
  auto graph = std::make_unique<MarkedGraph>();
  COrvPrintJobQueueData queue;
  queue.GetPageStyle().SetDpi(300);
  orv::RecordingDC dc;
  EXPECT_EQ(graph->GetPrintJob(&queue, CRect(100, 50, 500, 350), &dc), 0);
  EXPECT_EQ(graph->DrawSize, CSize(400, 300));
  const std::vector<std::string> commands = graphtest::Commands(queue);
  ASSERT_GE(commands.size(), 4u);
  // Everything moves with the rectangle: area (156, 58, 492, 326).
  EXPECT_EQ(commands[6], "Rgn(155,57,494,328)");
  // The mark of 5 screen pixels is 5 x 300 / 96 = 15 printer dots about
  // P(50, 50) = (324, 192).
  const std::vector<std::string> tail(commands.end() - 4, commands.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"Rgn(155,57,494,328)", "Pen(0,1,255)",
                                            "Arc(309,177,339,207,0,0,0,0)", "Rgn(0,0,0,0)"}));
  // On screen the mark keeps its own size.
  dc.Recorder().Clear();
  graph->GraphDraw(&dc, 100, 50);
  EXPECT_EQ(orv_test::CallTexts(dc.Recorder(), "Arc"),
            std::vector<std::string>{"Arc(319,187,329,197,0,0,0,0)"});
}

TEST(GraphEngineDraw, PrintJobUsesThePageStylePrinterAndKeepsIt) {
  orv_test::RecordingPrinter printer(300, 2100, 2970);
  COrvPrintJobQueueData queue;
  {
    const DEVMODE settings = orv_test::MakeSettings(DMPAPER_A4, DMORIENT_PORTRAIT, 300);
    orv_test::ScriptedPrintDialog dialog(true, &settings, printer.hdc);
    ASSERT_EQ(queue.GetPageStyle().SelectPrinter(), 1);
  }
  ASSERT_EQ(queue.GetPageStyle().GetSelectedPrinterDC(), printer.hdc);
  auto graph = std::make_unique<GraphProbe>();
  graph->AddData(0, 0.0, 0.0);
  graph->AddData(0, 100.0, 100.0);
  EXPECT_EQ(graph->GetPrintJob(&queue, CRect(0, 0, 400, 300), nullptr), 0);
  EXPECT_EQ(printer.recorder->Count("TextOut"), 6);
  EXPECT_EQ(printer.recorder->Count("LineTo"), 4 + 18 + 1);
  EXPECT_EQ(queue.GetBlock().GetCommandCount(), 6 + 2 + 5 + 1 + 36 + 1 + 5);
  // The page style's context is still there and usable.
  ASSERT_EQ(queue.GetPageStyle().GetSelectedPrinterDC(), printer.hdc);
  EXPECT_EQ(::GetDeviceCaps(printer.hdc, LOGPIXELSX), 300);

  // The queue is let go: a later screen drawing records nothing into it.
  const int count = queue.GetBlock().GetCommandCount();
  orv::RecordingDC screen;
  graph->GraphDraw(&screen, 0, 0);
  EXPECT_EQ(queue.GetBlock().GetCommandCount(), count);
}

TEST(GraphEngineDraw, PrintJobWithoutAnyContextRecordsNothing) {
  auto graph = std::make_unique<GraphProbe>();
  EXPECT_EQ(graph->GetPrintJob(nullptr, CRect(0, 0, 400, 300), nullptr), 0);
  COrvPrintJobQueueData queue;  // names no printer
  EXPECT_EQ(graph->GetPrintJob(&queue, CRect(0, 0, 400, 300), nullptr), 0);
  EXPECT_EQ(queue.GetBlock().GetCommandCount(), 0);
  EXPECT_EQ(graph->PrintJobQueue, nullptr);

  // A printer the page style names gets a context for this call only.
  queue.GetPageStyle().SetPrinterDevice(orv::kPdfFilePrinterName);
  EXPECT_EQ(graph->GetPrintJob(&queue, CRect(0, 0, 400, 300), nullptr), 0);
  EXPECT_GT(queue.GetBlock().GetCommandCount(), 0);
  EXPECT_EQ(queue.GetPageStyle().GetSelectedPrinterDC(), nullptr);
  EXPECT_EQ(graph->PrintJobQueue, nullptr);
}

}  // namespace
