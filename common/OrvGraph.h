// The x-y graph engine behind every titration curve on screen and in reports.
// A graph holds 512 data series, each with its own x and y axis, and draws
// them into one rectangle of a device context: axis labels around a plot
// area, frame and grid, then the series. While a print-job queue is attached
// (inside GetPrintJob only) every primitive drawn is also appended to it as a
// device-independent print command.
//
// The PT and KF graph classes derive from COrvGraph: they override the
// virtual operations, call the base steps and read and write the protected
// members directly, so member names, their meaning and the order of the
// virtual operations are part of the library's interface.
#pragma once

#include <cmath>

#include "AxisStyle.h"
#include "DC.h"
#include "Geometry.h"
#include "GraphDataCtrl.h"
#include "LineGraphStyle.h"
#include "OrvTypes.h"

class COrvPrintJobCommand;
class COrvPrintJobQueueData;

namespace orv {
// Series of a graph, indexed 0 to 511.
constexpr int kGraphDataMax = 512;
// Pixel offsets are held to this, as the drawing systems the suite was made
// for kept 16-bit coordinates.
constexpr int kGraphPixelLimit = 65530;
// The whole part of a double, held to the int range; NaN gives 0.
int TruncToInt(double value);
// Axis view modes 1 to 4 place the axis's labels in a band beside the area.
constexpr bool PlacesLabels(int viewMode) { return viewMode >= 1 && viewMode <= 4; }
// Widens the label bands (left, top, right and bottom: the widths of the
// left and right columns, the heights of the top and bottom bands) to take
// the texts of an axis of that view mode, size the larger of its label and
// dimension sizes.
void WidenLabelBands(CRect& bands, int viewMode, const CSize& size);
}  // namespace orv

class COrvGraph {
 public:
  COrvGraph();
  COrvGraph(const COrvGraph& other);
  COrvGraph& operator=(const COrvGraph& other);
  virtual ~COrvGraph();

  // index -1 stands for all series. Both answer 0 for an index of 512 or
  // more, else 1.
  virtual int InitializeParameter(int index);
  virtual int InitializeData(int index);
  virtual int AddData(int index, double x, double y);
  // Stored as absolute values.
  virtual void SetDrawSize(int cx, int cy);
  // Labels, frame and grid, then every visible series; answers the result
  // of the last visible series' step (1 when none is visible), 0 without a
  // device context.
  virtual int GraphDraw(CDC* dc, int x, int y);
  // kind 2: a square; any other kind: a circle. markRect, when given,
  // receives the mark's box with top holding the larger y value.
  virtual int MarkDraw(CDC* dc, int index, double x, double y, int kind, COLORREF color,
                       int size, CRect* markRect);
  // The segments (x1, y1)-(x2, y2) and (x3, y3)-(x4, y4).
  virtual int FitLineDraw(CDC* dc, int index, double x1, double y1, double x2, double y2,
                          double x3, double y3, double x4, double y4, COLORREF color,
                          int width);
  virtual int FreeLineDraw(CDC* dc, int index, double x1, double y1, double x2, double y2,
                           COLORREF color, int width);
  // Inverts a cross-hair through (x, y); drawing it again restores the
  // picture. Answers 0.
  virtual int DrawCrossPoint(CDC* dc, int index, double x, double y);
  // Draws the graph once into rect of the printed page and appends its
  // primitives to queue. dc null: the printer context of the queue's page
  // style (made for this call when it holds none). Answers 0; callers use
  // the queue.
  virtual int GetPrintJob(COrvPrintJobQueueData* queue, const CRect& rect, CDC* dc);

  // Graph-wide settings.
  const int& GetLeftMargin() const { return LeftMargin; }
  void SetLeftMargin(const int& value) { LeftMargin = value; }
  const int& GetTopMargin() const { return TopMargin; }
  void SetTopMargin(const int& value) { TopMargin = value; }
  const int& GetRightMargin() const { return RightMargin; }
  void SetRightMargin(const int& value) { RightMargin = value; }
  const int& GetBottomMargin() const { return BottomMargin; }
  void SetBottomMargin(const int& value) { BottomMargin = value; }
  const int& GetLabelSpaceX() const { return LabelSpaceX; }
  void SetLabelSpaceX(const int& value) { LabelSpaceX = value; }
  const int& GetLabelSpaceY() const { return LabelSpaceY; }
  void SetLabelSpaceY(const int& value) { LabelSpaceY = value; }
  const int& GetDivX() const { return DivX; }
  void SetDivX(const int& value) { DivX = value; }
  const int& GetDivY() const { return DivY; }
  void SetDivY(const int& value) { DivY = value; }
  const int& GetDrawSizeStyle() const { return DrawSizeStyle; }
  void SetDrawSizeStyle(const int& value) { DrawSizeStyle = value; }
  const CLineGraphStyle& GetAxisStyle() const { return AxisStyle; }
  void SetAxisStyle(const CLineGraphStyle& value) { AxisStyle = value; }
  const CLineGraphStyle& GetFrameStyle() const { return FrameStyle; }
  void SetFrameStyle(const CLineGraphStyle& value) { FrameStyle = value; }

  // Per-series settings. An index outside 0 to 511 changes nothing; setters
  // then answer 0 (else 1), GetGraphViewMode and GetGraphPlotflg -1.
  int SetXMinRange(int index, double value);
  int SetXMaxRange(int index, double value);
  int SetYMinRange(int index, double value);
  int SetYMaxRange(int index, double value);
  int SetXDimStr(int index, const char* text);
  int SetYDimStr(int index, const char* text);
  // Low byte: where the labels stand (ViewMode); next byte: LabelType.
  int SetXLabelViewMode(int index, int mode);
  int SetYLabelViewMode(int index, int mode);
  int SetGraphViewMode(int index, int mode);
  int GetGraphViewMode(int index) const;
  // 1: a line series is drawn in steps.
  int SetGraphPlotflg(int index, int flag);
  int GetGraphPlotflg(int index) const;
  int SetLineGraphStyle(int index, const CLineGraphStyle& style);
  // A default style for an index outside 0 to 511.
  CLineGraphStyle GetLineGraphStyle(int index) const;
  int SetXRangeStyle(int index, const CAxisStyle& style);
  int SetYRangeStyle(int index, const CAxisStyle& style);
  // 0 for a bad index or a null style.
  int GetXRangeStyle(int index, CAxisStyle* style) const;
  int GetYRangeStyle(int index, CAxisStyle* style) const;
  // The label look of one axis of series index: label font, label and
  // dimension-text colour and, when decimals is 0 or more, the decimals
  // shown. 0 for a bad index.
  int SetAxisLabelLook(int index, bool xAxis, const LOGFONTA& font, COLORREF color, int decimals);

 protected:
  // Layout: the plot area of a drawing at (x, y), kept in DrawArea.
  void GetDrawArea(CDC* dc, int x, int y);
  // Room taken by the label bands: left, top, right and bottom hold the
  // widths of the left and right columns and the heights of the top and
  // bottom bands.
  CRect GetDrawAreaSub(CDC* dc);
  CSize GetAxisViewSizeMax(CDC* dc, CAxisStyle* axis);
  CSize GetAxisLabelViewSize(CDC* dc, CAxisStyle* axis);
  CSize GetAxisDimViewSize(CDC* dc, CAxisStyle* axis);

  // Offsets inside the plot area of the last drawing, held to +/-65530.
  int DataToXPixel(double value, int index);
  int DataToYPixel(double value, int index);
  // The values of series index at a position inside the plot area of the
  // last drawing; 0 (outputs untouched) outside it or for a bad index.
  int GetValueFromPos(int index, int px, int py, double* x, double* y);

  // Drawing steps.
  void FrameDraw(CDC* dc, int x, int y);
  // counters and totals: left and right hold the left and right axes
  // already placed and in all.
  void FrameDrawSub(CDC* dc, CAxisStyle& axis, CRect* counters, CRect* totals);
  void AxisDraw(CDC* dc);
  int LineDraw(CDC* dc, int index);
  int PlotLineDraw(CDC* dc, int index);
  int BarDraw(CDC* dc, int index);
  int RecorderDrawX(CDC* dc, int index, int penFlag);
  void DrawAxisFormattedValueMin(CDC* dc, CAxisStyle* axis, int x, int y, int cx, int cy,
                                 int position);
  void DrawAxisFormattedValueMax(CDC* dc, CAxisStyle* axis, int x, int y, int cx, int cy,
                                 int position);
  void DrawAxisDimStr(CDC* dc, CAxisStyle* axis, int x, int y);

  // Primitives: each draws on dc and, while a queue is attached, appends
  // the same primitive to it.
  void DCMoveTo(CDC* dc, int x, int y);
  void DCLineTo(CDC* dc, int x, int y);
  void DCRectangle(CDC* dc, int left, int top, int right, int bottom);
  void DCArc(CDC* dc, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  // Answers the pen selected before.
  CPen* DCCreateAndSelectPen(CDC* dc, CPen& pen, int style, int width, COLORREF color);
  // height in tenths of a point; align 0 left, 1 centre, 2 right; (cx, cy)
  // the text box of the print command, (-1, -1) for none.
  void DCTextOut(CDC* dc, int x, int y, const char* face, int height, COLORREF color,
                 const char* text, int align, int cx, int cy);
  // region: clips to the plot area (the region is made or reset for it);
  // null: removes clipping.
  void DCClipDrawArea(CDC* dc, CRgn* region);

  CGraphDataCtrl DataCtrl[orv::kGraphDataMax];
  CSize DrawSize;
  CRect DrawArea;
  int UnitMode;  // 0: y grows downward; 1: logical units, y grows upward
  COrvPrintJobQueueData* PrintJobQueue;  // not owned; set inside GetPrintJob only
  int LeftMargin;
  int TopMargin;
  int RightMargin;
  int BottomMargin;
  int LabelSpaceX;  // between the plot area and the top and bottom labels
  int LabelSpaceY;  // between the plot area and the left and right labels
  int DivX;
  int DivY;
  int DrawSizeStyle;  // 1: the plot area is made square
  CLineGraphStyle AxisStyle;   // grid pen
  CLineGraphStyle FrameStyle;  // frame pen

 private:
  static bool ValidIndex(int index) { return index >= 0 && index < orv::kGraphDataMax; }
  // The device position of a data point of series index.
  CPoint DataPoint(int index, double x, double y);
  // DataPoint and the pixel offsets of one series, with the area and the
  // ranges read once: a curve's points are converted without looking them
  // up again for each point. Gives exactly what they give.
  struct PointMap {
    long long left, baseY;
    double xMin, xSpan, xRange;
    double yMin, yMax, ySpan, yRange;
    bool upward;  // unit mode 1
    // A pixel offset held to the limit; NaN (a zero range) counts as below it.
    static int Limit(double value) {
      if (value > static_cast<double>(orv::kGraphPixelLimit)) return orv::kGraphPixelLimit;
      if (!(value >= -static_cast<double>(orv::kGraphPixelLimit))) return -orv::kGraphPixelLimit;
      return static_cast<int>(value);
    }
    // A zero range (every value equal) has its one value in the middle of
    // the span and the others beyond its ends, never a division by zero.
    static double Offset(double delta, double span, double range) {
      if (range > 0.0) return delta * span / range;
      if (delta == 0.0) return span / 2;
      return (delta > 0.0) == (span >= 0.0) ? HUGE_VAL : -HUGE_VAL;
    }
    int X(double value) const { return Limit(Offset(value - xMin, xSpan, xRange)); }
    int Y(double value) const {
      if (!upward) return Limit(Offset(yMax - value, ySpan, yRange));
      return Limit(Offset(value - yMin, std::fabs(ySpan), yRange));
    }
    CPoint operator()(double x, double y) const {
      return CPoint(orv::ClampToInt(left + X(x)), orv::ClampToInt(baseY + Y(y)));
    }
  };
  // Series index must be valid.
  PointMap MapOf(int index) const;
  // The plot area of a drawing at (x, y) with label bands of these sizes.
  void SetDrawArea(const CRect& bands, int x, int y);
  // FrameDrawSub with the axis' label and dimension sizes measured already.
  void PlaceAxisTexts(CDC* dc, CAxisStyle& axis, CRect* counters, CRect* totals, const CSize& label,
                      const CSize& dim);
  // The line of a series; steps: each point is reached across, then up or
  // down.
  int SeriesLineDraw(CDC* dc, int index, bool steps);
  // y offsets count from the top in unit mode 0, from the bottom in 1.
  int AreaBaseY() const;
  // Draws the segments between the given points of series index: pairs
  // (x1, y1)-(x2, y2) ... with a solid pen; used by the fit and free lines.
  int SegmentsDraw(CDC* dc, int index, const double* values, int segments, COLORREF color,
                   int width);
  void AppendCommand(const COrvPrintJobCommand& command);
};
