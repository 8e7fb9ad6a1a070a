// Helpers of the graph engine tests: a graph that opens its protected steps
// and members to the tests, and print commands and device calls as text.
#pragma once

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "OrvGraph.h"
#include "OrvPrintJobQueueData.h"
#include "PrintJobTestSupport.h"
#include "RecordingBackend.h"

namespace graphtest {

class GraphProbe : public COrvGraph {
 public:
  using COrvGraph::AxisStyle;
  using COrvGraph::BarDraw;
  using COrvGraph::DataCtrl;
  using COrvGraph::DataToXPixel;
  using COrvGraph::DataToYPixel;
  using COrvGraph::DivX;
  using COrvGraph::DivY;
  using COrvGraph::DrawArea;
  using COrvGraph::DrawSize;
  using COrvGraph::FrameStyle;
  using COrvGraph::GetDrawArea;
  using COrvGraph::GetValueFromPos;
  using COrvGraph::LineDraw;
  using COrvGraph::PlotLineDraw;
  using COrvGraph::PrintJobQueue;
  using COrvGraph::RecorderDrawX;
  using COrvGraph::UnitMode;
};

// One print command as text, e.g. "LineTo(10,20)", "Text(5,8,\"\",0,0,\" 100.0\",4,48,16)".
inline std::string Describe(const COrvPrintJobCommand& c) {
  auto ints = [](std::initializer_list<long long> values) {
    std::string out;
    for (long long v : values) out += (out.empty() ? "" : ",") + std::to_string(v);
    return out;
  };
  switch (c.Kind) {
    case orv::kPrintJobText:
      return "Text(" + ints({c.X1, c.Y1}) + ",\"" + c.Font.lfFaceName + "\"," +
             ints({c.Font.lfHeight, c.Color}) + ",\"" + c.Text.GetString() + "\"," +
             ints({c.Style, c.X2, c.Y2}) + ")";
    case orv::kPrintJobMoveTo: return "MoveTo(" + ints({c.X1, c.Y1}) + ")";
    case orv::kPrintJobLineTo: return "LineTo(" + ints({c.X1, c.Y1}) + ")";
    case orv::kPrintJobSetPen: return "Pen(" + ints({c.Style, c.PenWidth, c.Color}) + ")";
    case orv::kPrintJobSetRgn: return "Rgn(" + ints({c.X1, c.Y1, c.X2, c.Y2}) + ")";
    case orv::kPrintJobRectangle: return "Rectangle(" + ints({c.X1, c.Y1, c.X2, c.Y2}) + ")";
    case orv::kPrintJobArc:
      return "Arc(" + ints({c.X1, c.Y1, c.X2, c.Y2, c.X3, c.Y3, c.X4, c.Y4}) + ")";
    default: return "Kind" + std::to_string(c.Kind);
  }
}

inline std::vector<std::string> Commands(const COrvPrintJobQueueData& queue) {
  std::vector<std::string> out;
  for (const COrvPrintJobCommand& command : orv_test::Commands(queue))
    out.push_back(Describe(command));
  return out;
}

// The drawing calls a recording context received, as text.
inline std::vector<std::string> DrawCalls(const orv::RecordingBackend& recorder) {
  static const std::set<std::string> kDrawing = {"TextOut", "SelectClipRgn", "SelectPen",
                                                 "MoveTo",  "LineTo",        "Rectangle",
                                                 "Arc",     "InvertRect",    "SelectBrush"};
  std::vector<std::string> out;
  for (const orv::DcCall& call : recorder.Calls())
    if (kDrawing.count(call.name)) out.push_back(call.ToString());
  return out;
}

}  // namespace graphtest
