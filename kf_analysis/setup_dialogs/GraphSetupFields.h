// What the KF graph setup dialog shows and decides, without a window: the
// graph settings of a result as the dialog holds them and back, the limits
// of its fields, which range fields the range mode and graph type enable,
// and the line size that sets a curve's screen and print width at once.
// The settings of both models have the same fields.
#pragma once

#include "OrvTypes.h"

namespace orv::kf {

// The curves: moisture of each interval and the accumulated moisture.
enum GraphCurve { kUnitCurve = 0, kTotalCurve = 1, kGraphCurveCount = 2 };

struct LineStyle {
  COLORREF color = 0;
  int style = 0;
  int width = 1;
};
// The line styles in the dialog's order.
enum LineIndex { kScreenUnit, kScreenTotal, kPrintUnit, kPrintTotal, kLineCount };
inline int ScreenLineOf(int curve) { return curve == kUnitCurve ? kScreenUnit : kScreenTotal; }
inline int PrintLineOf(int curve) { return curve == kUnitCurve ? kPrintUnit : kPrintTotal; }

// The six range fields.
enum RangeField { kMinTime, kMaxTime, kMinUnit, kMaxUnit, kMinTotal, kMaxTotal, kRangeFieldCount };
struct RangeFieldInfo {
  int id;  // the field's edit
  double lowest;
  double highest;
};
const RangeFieldInfo& RangeFieldOf(int field);

constexpr int kDivisionLowest = 1;
constexpr int kDivisionHighest = 20;
constexpr int kLineSizeCount = 5;  // "Thin line" (width 1) to "Bold line3" (5)

struct GraphSetupFields {
  int rangeMode = -1;  // 0 automatic, 1 fixed
  int graphType = -1;  // 0 unit, 1 total, 2 both
  int xDivision = 0;
  int yDivision = 0;
  LineStyle lines[kLineCount];
  double range[kRangeFieldCount] = {};
};

template <class Graph>
void LoadGraphSetupFields(const Graph& g, GraphSetupFields& f) {
  f.rangeMode = g.GetAutoRange();
  f.graphType = g.GetGraphType();
  f.xDivision = g.GetXGradCount();
  f.yDivision = g.GetYGradCount();
  f.lines[kScreenUnit] = {g.GetLColorUniMois(), g.GetLStyleUniMois(), g.GetLWidthUniMois()};
  f.lines[kScreenTotal] = {g.GetLColorTtlMois(), g.GetLStyleTtlMois(), g.GetLWidthTtlMois()};
  f.lines[kPrintUnit] = {g.GetPColorUniMois(), g.GetPStyleUniMois(), g.GetPWidthUniMois()};
  f.lines[kPrintTotal] = {g.GetPColorTtlMois(), g.GetPStyleTtlMois(), g.GetPWidthTtlMois()};
  f.range[kMinTime] = g.GetMinTime();
  f.range[kMaxTime] = g.GetMaxTime();
  f.range[kMinUnit] = g.GetMinUniMois();
  f.range[kMaxUnit] = g.GetMaxUniMois();
  f.range[kMinTotal] = g.GetMinTtlMois();
  f.range[kMaxTotal] = g.GetMaxTtlMois();
}

// Every field back; the line styles as they were loaded.
template <class Graph>
void SaveGraphSetupFields(const GraphSetupFields& f, Graph& g) {
  g.SetAutoRange(static_cast<short>(f.rangeMode));
  g.SetGraphType(static_cast<short>(f.graphType));
  g.SetXGradCount(static_cast<short>(f.xDivision));
  g.SetYGradCount(static_cast<short>(f.yDivision));
  g.SetLColorUniMois(f.lines[kScreenUnit].color);
  g.SetLStyleUniMois(f.lines[kScreenUnit].style);
  g.SetLWidthUniMois(f.lines[kScreenUnit].width);
  g.SetLColorTtlMois(f.lines[kScreenTotal].color);
  g.SetLStyleTtlMois(f.lines[kScreenTotal].style);
  g.SetLWidthTtlMois(f.lines[kScreenTotal].width);
  g.SetPColorUniMois(f.lines[kPrintUnit].color);
  g.SetPStyleUniMois(f.lines[kPrintUnit].style);
  g.SetPWidthUniMois(f.lines[kPrintUnit].width);
  g.SetPColorTtlMois(f.lines[kPrintTotal].color);
  g.SetPStyleTtlMois(f.lines[kPrintTotal].style);
  g.SetPWidthTtlMois(f.lines[kPrintTotal].width);
  g.SetMinTime(f.range[kMinTime]);
  g.SetMaxTime(f.range[kMaxTime]);
  g.SetMinUniMois(f.range[kMinUnit]);
  g.SetMaxUniMois(f.range[kMaxUnit]);
  g.SetMinTtlMois(f.range[kMinTotal]);
  g.SetMaxTtlMois(f.range[kMaxTotal]);
}

// Automatic ranges grey all six fields; fixed ones enable the time, and
// the unit (total) moisture unless only the total (unit) curve is drawn.
struct RangeEnabling {
  bool time = false;
  bool unit = false;
  bool total = false;
};
RangeEnabling RangeEnablingFor(int rangeMode, int graphType);
bool IsRangeFieldEnabled(const RangeEnabling& enabling, int field);

// The line-size choice (0 to 4) of a curve: the width less one of its
// screen line; choosing sets the screen and the print width to choice + 1.
int LineSizeSelection(const GraphSetupFields& fields, int curve);
void SetLineSize(GraphSetupFields& fields, int curve, int selection);

// A division the preview is drawn with (1 to 20).
bool IsDivisionInRange(int value);

}  // namespace orv::kf
