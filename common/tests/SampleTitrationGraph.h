// A two-step titration curve of 512 points (or as many as asked) with its end-point marks and fit
// lines, drawn the way the family graph classes add them over the base
// drawing. Shared by the rendering test and the drawing benchmark.
#pragma once

#include <cmath>
#include <cstdio>
#include <vector>

#include "OrvGraph.h"

namespace graphtest {

// Potential of the sample: end points at 6 and 14 mL.
inline double Potential(double volume) {
  return 150.0 + 150.0 * std::tanh((volume - 6.0) / 0.5) +
         200.0 * std::tanh((volume - 14.0) / 0.6);
}

inline constexpr double kEndPoints[] = {6.0, 14.0};
inline constexpr COLORREF kCurveColor = RGB(0, 0, 200);
inline constexpr COLORREF kMarkColor = RGB(230, 0, 0);
inline constexpr COLORREF kFitLineColor = RGB(0, 160, 0);
inline constexpr int kCurvePoints = 512;

class TitrationGraph : public COrvGraph {
 public:
  // points: how many samples of the curve (the rendering test's 512 by
  // default; the drawing benchmark varies it).
  explicit TitrationGraph(int points = kCurvePoints) {
    LOGFONT font{};
    std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", "Liberation Sans");
    font.lfHeight = 90;
    CAxisStyle x, y;
    GetXRangeStyle(0, &x);
    x.SetLabelFont(font);
    x.SetDimStr("Volume (mL)");
    x.SetMaxRange(20.0);
    GetYRangeStyle(0, &y);
    y.SetLabelFont(font);
    y.SetDimStr("E (mV)");
    y.SetMinRange(-300.0);
    y.SetMaxRange(600.0);
    y.SetDigit(4);
    y.SetDecimal(0);
    SetXRangeStyle(0, x);
    SetYRangeStyle(0, y);
    SetLineGraphStyle(0, CLineGraphStyle(kCurveColor, PS_SOLID, 2));
    SetAxisStyle(CLineGraphStyle(RGB(190, 190, 190), PS_DOT, 1));
    SetLeftMargin(10);
    SetRightMargin(20);
    SetTopMargin(15);
    SetBottomMargin(10);
    // The points run past the x range at the right: clipped there.
    for (int i = 0; i < points; ++i) {
      const double v = 21.0 * i / (points - 1);
      AddData(0, v, Potential(v));
    }
  }

  int GraphDraw(CDC* dc, int x, int y) override {
    const int result = COrvGraph::GraphDraw(dc, x, y);
    if (result == 0) return 0;
    for (double ep : kEndPoints) {
      FitLineDraw(dc, 0, ep - 4.0, Potential(ep - 3.0), ep + 0.5, Potential(ep - 3.0), ep - 0.5,
                  Potential(ep + 3.0), ep + 4.0, Potential(ep + 3.0), kFitLineColor, 1);
      MarkDraw(dc, 0, ep, Potential(ep), 0, kMarkColor, 6, nullptr);
    }
    return result;
  }

  // Positions in the plot area of the last drawing.
  CPoint At(double x, double y) {
    return CPoint(DrawArea.left + DataToXPixel(x, 0), DrawArea.top + DataToYPixel(y, 0));
  }
  const CRect& Area() const { return DrawArea; }
  std::vector<POINT> CurvePoints() {
    std::vector<POINT> points;
    POSITION pos = DataCtrl[0].m_DataList.GetHeadPosition();
    while (pos) {
      const CGraphData& data = DataCtrl[0].m_DataList.GetNext(pos);
      const CPoint at = At(data.GetXData(), data.GetYData());
      points.push_back(POINT{at.x, at.y});
    }
    return points;
  }
};

}  // namespace graphtest
