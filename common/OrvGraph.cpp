// COrvGraph: series, settings, layout of the plot area and its label bands,
// and the conversion between data values and positions. The drawing steps,
// the labels' among them, are in OrvGraphDraw.cpp.
#include "OrvGraph.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "OrvPrintJobPageStyle.h"

namespace orv {

int TruncToInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

void WidenLabelBands(CRect& bands, int viewMode, const CSize& size) {
  switch (viewMode) {
    case 1: bands.top = std::max<LONG>(bands.top, size.cy); break;
    case 2: bands.bottom = std::max<LONG>(bands.bottom, size.cy); break;
    case 3: bands.left = std::max<LONG>(bands.left, size.cx); break;
    case 4: bands.right = std::max<LONG>(bands.right, size.cx); break;
  }
}

}  // namespace orv

namespace {

CSize MaxSize(const CSize& a, const CSize& b) {
  return CSize(std::max(a.cx, b.cx), std::max(a.cy, b.cy));
}

// Extent of a text in the font selected; a failed measurement counts as 0 by 0.
CSize Extent(CDC* dc, const CString& text) { return dc->GetTextExtent(text); }

}  // namespace

// ---- construction ----

COrvGraph::COrvGraph()
    : UnitMode(0),
      PrintJobQueue(nullptr),
      LeftMargin(0),
      TopMargin(0),
      RightMargin(0),
      BottomMargin(0),
      LabelSpaceX(0),
      LabelSpaceY(0),
      DivX(0),
      DivY(0),
      DrawSizeStyle(0),
      AxisStyle(0, PS_SOLID, 1),
      FrameStyle(0, PS_SOLID, 1) {
  InitializeParameter(-1);
  InitializeData(-1);
  PrintJobQueue = nullptr;
}

COrvGraph::COrvGraph(const COrvGraph& other) = default;

COrvGraph& COrvGraph::operator=(const COrvGraph& other) = default;

COrvGraph::~COrvGraph() = default;

int COrvGraph::InitializeParameter(int index) {
  if (index >= orv::kGraphDataMax) return 0;
  CGraphDataCtrl& first = DataCtrl[std::max(index, 0)];
  first.m_XRangeStyle.SetViewMode(2);
  first.m_XRangeStyle.SetLabelType(0);
  first.m_YRangeStyle.SetViewMode(3);
  first.m_YRangeStyle.SetLabelType(0);
  first.m_GraphViewMode = 1;
  for (CAxisStyle* axis : {&first.m_XRangeStyle, &first.m_YRangeStyle}) {
    axis->SetMinRange(0.0);
    axis->SetMaxRange(100.0);
  }
  if (index >= 0) return 1;

  for (int i = 1; i < orv::kGraphDataMax; ++i) {
    CGraphDataCtrl& series = DataCtrl[i];
    for (CAxisStyle* axis : {&series.m_XRangeStyle, &series.m_YRangeStyle}) {
      axis->SetViewMode(0);
      axis->SetLabelType(0);
      axis->SetMinRange(0.0);
      axis->SetMaxRange(100.0);
    }
    series.m_GraphViewMode = 0;
  }
  if (UnitMode == 0) {
    LeftMargin = TopMargin = RightMargin = BottomMargin = 5;
    LabelSpaceX = LabelSpaceY = 3;
  } else {
    LeftMargin = 20;
    TopMargin = RightMargin = BottomMargin = 100;
    LabelSpaceX = LabelSpaceY = 30;
  }
  DrawSizeStyle = 0;
  DivX = 10;
  DivY = 10;
  DrawSize = CSize(0, 0);
  return 1;
}

int COrvGraph::InitializeData(int index) {
  if (index >= orv::kGraphDataMax) return 0;
  if (index < 0) {
    for (CGraphDataCtrl& series : DataCtrl) series.m_DataList.RemoveAll();
  } else {
    DataCtrl[index].m_DataList.RemoveAll();
  }
  return 1;
}

int COrvGraph::AddData(int index, double x, double y) {
  if (!ValidIndex(index)) return 0;
  DataCtrl[index].m_DataList.AddTail(CGraphData(x, y));
  return 1;
}

void COrvGraph::SetDrawSize(int cx, int cy) {
  // The absolute value of INT_MIN does not exist; the largest size stands in.
  DrawSize = CSize(cx == INT_MIN ? INT_MAX : std::abs(cx), cy == INT_MIN ? INT_MAX : std::abs(cy));
}

// ---- per-series settings ----

int COrvGraph::SetXMinRange(int index, double value) {
  if (!ValidIndex(index)) return 0;
  DataCtrl[index].m_XRangeStyle.SetMinRange(value);
  return 1;
}

int COrvGraph::SetXMaxRange(int index, double value) {
  if (!ValidIndex(index)) return 0;
  DataCtrl[index].m_XRangeStyle.SetMaxRange(value);
  return 1;
}

int COrvGraph::SetYMinRange(int index, double value) {
  if (!ValidIndex(index)) return 0;
  DataCtrl[index].m_YRangeStyle.SetMinRange(value);
  return 1;
}

int COrvGraph::SetYMaxRange(int index, double value) {
  if (!ValidIndex(index)) return 0;
  DataCtrl[index].m_YRangeStyle.SetMaxRange(value);
  return 1;
}

int COrvGraph::SetXDimStr(int index, const char* text) {
  if (!ValidIndex(index)) return 0;
  DataCtrl[index].m_XRangeStyle.SetDimStr(CString(text));
  return 1;
}

int COrvGraph::SetYDimStr(int index, const char* text) {
  if (!ValidIndex(index)) return 0;
  DataCtrl[index].m_YRangeStyle.SetDimStr(CString(text));
  return 1;
}

int COrvGraph::SetXLabelViewMode(int index, int mode) {
  if (!ValidIndex(index)) return 0;
  DataCtrl[index].m_XRangeStyle.SetViewMode(mode & 0xFF);
  DataCtrl[index].m_XRangeStyle.SetLabelType((mode >> 8) & 0xFF);
  return 1;
}

int COrvGraph::SetYLabelViewMode(int index, int mode) {
  if (!ValidIndex(index)) return 0;
  DataCtrl[index].m_YRangeStyle.SetViewMode(mode & 0xFF);
  DataCtrl[index].m_YRangeStyle.SetLabelType((mode >> 8) & 0xFF);
  return 1;
}

int COrvGraph::SetGraphViewMode(int index, int mode) {
  if (!ValidIndex(index)) return 0;
  DataCtrl[index].m_GraphViewMode = mode;
  return 1;
}

int COrvGraph::GetGraphViewMode(int index) const {
  return ValidIndex(index) ? DataCtrl[index].m_GraphViewMode : -1;
}

int COrvGraph::SetGraphPlotflg(int index, int flag) {
  if (!ValidIndex(index)) return 0;
  DataCtrl[index].m_GraphPlotflg = flag;
  return 1;
}

int COrvGraph::GetGraphPlotflg(int index) const {
  return ValidIndex(index) ? DataCtrl[index].m_GraphPlotflg : -1;
}

int COrvGraph::SetLineGraphStyle(int index, const CLineGraphStyle& style) {
  if (!ValidIndex(index)) return 0;
  DataCtrl[index].m_LineGraphStyle = style;
  return 1;
}

CLineGraphStyle COrvGraph::GetLineGraphStyle(int index) const {
  return ValidIndex(index) ? DataCtrl[index].m_LineGraphStyle : CLineGraphStyle();
}

int COrvGraph::SetXRangeStyle(int index, const CAxisStyle& style) {
  if (!ValidIndex(index)) return 0;
  DataCtrl[index].m_XRangeStyle = style;
  return 1;
}

int COrvGraph::SetYRangeStyle(int index, const CAxisStyle& style) {
  if (!ValidIndex(index)) return 0;
  DataCtrl[index].m_YRangeStyle = style;
  return 1;
}

int COrvGraph::GetXRangeStyle(int index, CAxisStyle* style) const {
  if (!ValidIndex(index) || !style) return 0;
  *style = DataCtrl[index].m_XRangeStyle;
  return 1;
}

int COrvGraph::GetYRangeStyle(int index, CAxisStyle* style) const {
  if (!ValidIndex(index) || !style) return 0;
  *style = DataCtrl[index].m_YRangeStyle;
  return 1;
}

int COrvGraph::SetAxisLabelLook(int index, bool xAxis, const LOGFONTA& font, COLORREF color,
                                int decimals) {
  CAxisStyle axis;
  if (!(xAxis ? GetXRangeStyle(index, &axis) : GetYRangeStyle(index, &axis))) return 0;
  axis.SetLabelFont(font);
  axis.SetLabelColor(color);
  axis.SetDimColor(color);
  if (decimals >= 0) axis.SetDecimal(decimals);
  return xAxis ? SetXRangeStyle(index, axis) : SetYRangeStyle(index, axis);
}

// ---- text sizes and layout ----

CSize COrvGraph::GetAxisLabelViewSize(CDC* dc, CAxisStyle* axis) {
  if (!dc || !axis) return CSize(-1, -1);
  CFont font;
  if (!font.CreatePointFontIndirect(&axis->GetLabelFont(), dc)) return CSize(-1, -1);
  CFont* previous = dc->SelectObject(&font);
  const CSize size = MaxSize(Extent(dc, axis->GetFormattedMinValue(-1)),
                             Extent(dc, axis->GetFormattedMaxValue(-1)));
  if (previous) dc->SelectObject(previous);
  return size;
}

CSize COrvGraph::GetAxisDimViewSize(CDC* dc, CAxisStyle* axis) {
  if (!dc || !axis) return CSize(-1, -1);
  CFont font;
  if (!font.CreatePointFontIndirect(&axis->GetLabelFont(), dc)) return CSize(-1, -1);
  CFont* previous = dc->SelectObject(&font);
  const CSize size = Extent(dc, axis->GetDimStr());
  if (previous) dc->SelectObject(previous);
  return size;
}

CSize COrvGraph::GetAxisViewSizeMax(CDC* dc, CAxisStyle* axis) {
  return MaxSize(GetAxisLabelViewSize(dc, axis), GetAxisDimViewSize(dc, axis));
}

CRect COrvGraph::GetDrawAreaSub(CDC* dc) {
  CRect bands(0, 0, 0, 0);
  for (CGraphDataCtrl& series : DataCtrl) {
    for (CAxisStyle* axis : {&series.m_XRangeStyle, &series.m_YRangeStyle}) {
      const int mode = axis->GetViewMode();
      if (!orv::PlacesLabels(mode)) continue;
      orv::WidenLabelBands(bands, mode, GetAxisViewSizeMax(dc, axis));
    }
  }
  return bands;
}

void COrvGraph::GetDrawArea(CDC* dc, int x, int y) { SetDrawArea(GetDrawAreaSub(dc), x, y); }

void COrvGraph::SetDrawArea(const CRect& bands, int x, int y) {
  // Settings come from callers and documents: the sums are taken in 64 bits.
  const long long cx = DrawSize.cx;
  const long long cy = DrawSize.cy;
  long long top, bottom;
  if (UnitMode == 0) {
    top = static_cast<long long>(TopMargin) + LabelSpaceX + bands.top;
    bottom = cy - BottomMargin - LabelSpaceX - bands.bottom;
  } else {
    top = -(static_cast<long long>(TopMargin) + LabelSpaceX + bands.top);
    bottom = BottomMargin - cy + LabelSpaceX + bands.bottom;
  }
  long long left = static_cast<long long>(LeftMargin) + LabelSpaceY + bands.left;
  long long right = cx - RightMargin - LabelSpaceY - bands.right;
  left += x;
  right += x;
  top += y;
  bottom += y;

  if (DrawSizeStyle == 1) {
    const long long w = right - left;
    const long long h = bottom - top;
    if (w >= h) {
      const long long d = (w - h) / 2;
      const long long oldRight = right;
      left = left <= right ? left + d : left - d;
      right = left <= oldRight ? left + h : left - h;
    } else {
      const long long d = (h - w) / 2;
      const long long oldBottom = bottom;
      top = top <= bottom ? top + d : top - d;
      bottom = top <= oldBottom ? top + w : top - w;
    }
  }
  DrawArea.SetRect(orv::ClampToInt(left), orv::ClampToInt(top), orv::ClampToInt(right),
                   orv::ClampToInt(bottom));
}

// ---- values and positions ----

COrvGraph::PointMap COrvGraph::MapOf(int index) const {
  const CAxisStyle& xAxis = DataCtrl[index].m_XRangeStyle;
  const CAxisStyle& yAxis = DataCtrl[index].m_YRangeStyle;
  PointMap map;
  map.left = DrawArea.left;
  map.baseY = AreaBaseY();
  map.xMin = xAxis.GetMinRange();
  map.xSpan = static_cast<double>(DrawArea.right) - DrawArea.left;
  map.xRange = xAxis.GetAbsRange();
  map.yMin = yAxis.GetMinRange();
  map.yMax = yAxis.GetMaxRange();
  map.ySpan = static_cast<double>(DrawArea.bottom) - DrawArea.top;
  map.yRange = yAxis.GetAbsRange();
  map.upward = UnitMode != 0;
  return map;
}

int COrvGraph::DataToXPixel(double value, int index) {
  if (!ValidIndex(index)) return 0;
  return MapOf(index).X(value);
}

int COrvGraph::DataToYPixel(double value, int index) {
  if (!ValidIndex(index)) return 0;
  return MapOf(index).Y(value);
}

int COrvGraph::GetValueFromPos(int index, int px, int py, double* x, double* y) {
  if (!ValidIndex(index) || !x || !y) return 0;
  const long long L = DrawArea.left, T = DrawArea.top, R = DrawArea.right, B = DrawArea.bottom;
  if (px < L || px > R - 1) return 0;
  const bool inY = UnitMode == 0 ? (py >= T && py <= B) : (py >= B && py <= T);
  // An area without height has no y value to give.
  if (!inY || B == T) return 0;
  const CAxisStyle& xAxis = DataCtrl[index].m_XRangeStyle;
  const CAxisStyle& yAxis = DataCtrl[index].m_YRangeStyle;
  *x = (xAxis.GetMaxRange() - xAxis.GetMinRange()) * static_cast<double>(px - L) /
           static_cast<double>(R - L) +
       xAxis.GetMinRange();
  *y = (yAxis.GetMaxRange() - yAxis.GetMinRange()) * static_cast<double>(B - py) /
           static_cast<double>(B - T) +
       yAxis.GetMinRange();
  return 1;
}

CPoint COrvGraph::DataPoint(int index, double x, double y) {
  // An invalid index places every point at the area's corner, as its
  // offsets are 0.
  if (!ValidIndex(index))
    return CPoint(DrawArea.left, AreaBaseY());
  return MapOf(index)(x, y);
}

int COrvGraph::AreaBaseY() const { return UnitMode == 0 ? DrawArea.top : DrawArea.bottom; }
