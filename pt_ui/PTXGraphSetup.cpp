// The PT titration graph's set-up from a record's graph settings: styles,
// labels, fonts and the x and y ranges of every layer, stored or computed by
// the auto-range rules.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "OrvPrintJobPageStyle.h"
#include "PTXGraph.h"
#include "PTXGraphInternal.h"
#include "TdocPT83Common.h"

using namespace orv::ptx;

namespace {

// Texts of the calling program's string table.
constexpr UINT kVolumeDimId = 8053;    // "mL"
constexpr UINT kLabelFaceId = 9901;    // axis label font face
constexpr UINT kLabelHeightId = 9902;  // axis label font height, tenths of a point

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;

// Decimals of the volume and volume-against-time axes.
constexpr int kVolumeDecimals = 4;

// Each growth loop of the range rules is bounded: geometric growth reaches
// the largest double in fewer steps, and a curve from a damaged document can
// never hang the program.
constexpr int kGrowthStepMax = 4096;

int UnitOf(int detectMode) {
  return CTdocPT83Common::GetUnitFromDetectMode(static_cast<short>(detectMode));
}

bool Finite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

// Line widths are held to this many points (pixels for the overlay styles):
// a width from a damaged document or ini would make every stroke of the
// curve take the drawing system seconds. Instruments offer 1 to 5.
constexpr int kLineWidthMax = 100;

CLineGraphStyle HeldPen(CLineGraphStyle pen) {
  pen.SetWidth(std::clamp(pen.GetWidth(), 0, kLineWidthMax));
  return pen;
}

enum class Curve { kMain, kSub, kDiff, kTang };

// The screen (L) or print (P) pen of a curve as the record holds it.
template <class Record>
CLineGraphStyle RecordPen(const Record& r, Curve curve, bool print) {
  switch (curve) {
    case Curve::kMain:
      return print ? CLineGraphStyle(r.GetGraphPColorMain(), r.GetGraphPStyleMain(),
                                     r.GetGraphPWidthMain())
                   : CLineGraphStyle(r.GetGraphLColorMain(), r.GetGraphLStyleMain(),
                                     r.GetGraphLWidthMain());
    case Curve::kSub:
      return print ? CLineGraphStyle(r.GetGraphPColorSub(), r.GetGraphPStyleSub(),
                                     r.GetGraphPWidthSub())
                   : CLineGraphStyle(r.GetGraphLColorSub(), r.GetGraphLStyleSub(),
                                     r.GetGraphLWidthSub());
    case Curve::kDiff:
      return print ? CLineGraphStyle(r.GetGraphPColorDiff(), r.GetGraphPStyleDiff(),
                                     r.GetGraphPWidthDiff())
                   : CLineGraphStyle(r.GetGraphLColorDiff(), r.GetGraphLStyleDiff(),
                                     r.GetGraphLWidthDiff());
    case Curve::kTang:
      break;
  }
  return print ? CLineGraphStyle(r.GetGraphPColorTang(), r.GetGraphPStyleTang(),
                                 r.GetGraphPWidthTang())
               : CLineGraphStyle(r.GetGraphLColorTang(), r.GetGraphLStyleTang(),
                                 r.GetGraphLWidthTang());
}

// The pen a curve is drawn with.
template <class Record>
CLineGraphStyle CurveStyle(const Record& r, Curve curve, bool print) {
  return HeldPen(RecordPen(r, curve, print));
}

// A width in points as device pixels of the print resolution.
int PrintWidth(int width, int dpi) { return orv::ScaleTruncated(width, dpi, 72); }

// The axis label font: face and height from the calling program's table.
LOGFONTA LabelFont() {
  return orv::MakeLabelFont(CQVariant::LoadStringA(kLabelFaceId),
                            CQVariant::StrToInt(CQVariant::LoadStringA(kLabelHeightId)));
}

}  // namespace

// --- SetParameter ----------------------------------------------------------------

int CPTXGraph::SetParameter(const CTdocPT83TitrData* r, int index, int print) {
  return r ? SetParameterFrom(*r, index, print) : 0;
}

int CPTXGraph::SetParameter(const CTdocPT95TitrData* r, int index, int print) {
  return r ? SetParameterFrom(*r, index, print) : 0;
}

template <class Record>
int CPTXGraph::SetParameterFrom(const Record& r, int index, int print) {
  if (!ValidDataSet(index)) return 0;
  const int unitVolume = GetLayer(1, index), totalVolume = GetLayer(2, index),
            diff = GetLayer(3, index), main = GetLayer(4, index), sub = GetLayer(5, index);
  const bool stat = r.IsStat() != 0;
  const int statType = r.GetGraphStatType();
  const int plot = r.GetGraphPLOTMode() != 0 ? 1 : 0;
  const bool printing = print != 0;

  FrameStyle.SetColor(m_BGColorMode ? kBlack : kWhite);
  SetXLabelViewMode(0, kLabelNone);
  SetYLabelViewMode(0, kLabelNone);
  SetGraphViewMode(0, 0);
  SetDivX(r.GetGraphXGradCount());
  SetDivY(r.GetGraphYGradCount());

  // Line styles.
  if (m_MultiMode) {
    SetGraphPlotflg(main, plot);
    SetGraphPlotflg(totalVolume, plot);
    const CMultiGraphStyle& overlay = m_MultiGraphStyle;
    SetLineGraphStyle(main, HeldPen(overlay.GetIndexedLineStyle(overlay.GetLayerFromIndex(index))));
    SetLineGraphStyle(totalVolume, CurveStyle(r, Curve::kSub, false));
  } else {
    for (int layer : {unitVolume, totalVolume, diff, main}) SetGraphPlotflg(layer, plot);
    auto style = [&](int layer, Curve curve) {
      CLineGraphStyle pen = CurveStyle(r, curve, printing);
      if (printing) pen.SetWidth(PrintWidth(pen.GetWidth(), m_PrintDPI));
      SetLineGraphStyle(layer, pen);
    };
    if (stat) {
      switch (statType) {
        case 0:
          style(main, Curve::kMain);
          style(totalVolume, Curve::kSub);
          break;
        case 1:
          style(main, Curve::kMain);
          style(unitVolume, Curve::kSub);
          break;
        case 2: style(unitVolume, Curve::kSub); break;
        default: break;
      }
    } else {
      style(main, Curve::kMain);
      style(sub, Curve::kSub);
      style(diff, Curve::kDiff);
    }
  }

  // End-point marks in the main curve's colour, sized from its width (a
  // print width back in points, as marks are scaled again when printed).
  const CLineGraphStyle mainLine = GetLineGraphStyle(main);
  const CLineGraphStyle tangent = CurveStyle(r, Curve::kTang, printing);
  const long long width = (printing && m_PrintDPI != 0)
                             ? orv::ScaleTruncated(mainLine.GetWidth(), 72, m_PrintDPI)
                             : mainLine.GetWidth();
  const int markSize = orv::ClampToInt(width + 3);
  CEPDataCtrl& endPoints = m_EPDataCtrl[main];
  for (int k = 0; k < CEPDataCtrl::kSlotCount; ++k) {
    CEPMarkStyle mark = endPoints.GetMarkStyle(k);
    mark.SetColor(mainLine.GetColor());
    mark.SetStyle(1);
    mark.SetSize(markSize);
    endPoints.SetMarkStyle(k, mark);
    CFitLineData line = endPoints.GetFitLine(k);
    line.Color = tangent.GetColor();
    line.Width = tangent.GetWidth();
    endPoints.SetFitLine(k, line);
  }

  // Texts and labels.
  const short detectMain = r.GetTitrParaDetectMain();
  const short detectSub = r.GetTitrParaDetectSub();
  const CString mainUnit = r.GetStrTitrParaDetectMainUnit();
  const CString subUnit = CTdocPT83Common::GetStrUnitFromDetectUnit(
      static_cast<short>(CTdocPT83Common::GetUnitFromDetectMode(detectSub)));
  const CString volumeDim = CQVariant::LoadStringA(kVolumeDimId);
  if (stat) {
    SetXLabelViewMode(unitVolume, kLabelTimeNone);
    SetYDimStr(main, mainUnit);
    SetYDimStr(unitVolume, volumeDim);
    SetYDimStr(totalVolume, volumeDim);
    SetXDimStr(main, "");
    if (const StatCurve* curves = StatCurves(statType)) {
      const int layers[3] = {main, unitVolume, totalVolume};
      for (int k = 0; k < 3; ++k) {
        SetYLabelViewMode(layers[k], curves[k].label);
        SetGraphViewMode(layers[k], curves[k].view);
      }
    }
  } else {
    const bool first = index == 0;
    SetYDimStr(main, mainUnit);
    if (first) SetYLabelViewMode(main, kLabelLeft);
    SetXDimStr(main, volumeDim);
    if (first) {
      SetXLabelViewMode(main, kLabelBelow);
      SetYLabelViewMode(unitVolume, kLabelNone);
    }
    SetGraphViewMode(unitVolume, 0);
    if (first) SetYLabelViewMode(totalVolume, kLabelNone);
    SetGraphViewMode(totalVolume, 0);
    SetYDimStr(sub, subUnit);
    const bool subShown = r.GetGraphSubChGraph() == 1 && detectSub != 0;
    if (first) SetYLabelViewMode(sub, subShown ? kLabelRight : kLabelNone);
    SetGraphViewMode(sub, subShown ? 1 : 0);
    if (first) SetYLabelViewMode(diff, kLabelNone);
    SetGraphViewMode(diff, r.GetGraphDiff1stGraph() == 1 ? 1 : 0);
  }

  // Label font, colours and decimals: the axes of data set 0 carry them.
  const LOGFONTA font = LabelFont();
  SetAxisLabel(GetLayer(4, 0), true, font, kVolumeDecimals);
  SetAxisLabel(GetLayer(4, 0), false, font, CTdocPT83Common::GetDecimalFromDetectMode(detectMain));
  SetAxisLabel(GetLayer(5, 0), false, font, CTdocPT83Common::GetDecimalFromDetectMode(detectSub));
  SetAxisLabel(GetLayer(2, 0), false, font, kVolumeDecimals);
  SetAxisLabel(GetLayer(1, 0), false, font, kVolumeDecimals);

  if (m_MultiMode) SetMultiRange(detectMain);
  else if (stat) SetGraphRangeStatFrom(r, index);
  else SetGraphRangeStandardFrom(r, index);
  return 1;
}

void CPTXGraph::SetLayerLineWidth(int layer, int width) {
  CLineGraphStyle style = GetLineGraphStyle(layer);
  style.SetWidth(width);
  SetLineGraphStyle(layer, style);
}

void CPTXGraph::SetAxisLabel(int layer, bool xAxis, const LOGFONTA& font, int decimals) {
  SetAxisLabelLook(layer, xAxis, font, m_BGColorMode ? kBlack : kWhite, decimals);
}

void CPTXGraph::SetLayerRange(int layer, double xMin, double xMax, double yMin, double yMax) {
  SetXMaxRange(layer, xMax);
  SetXMinRange(layer, xMin);
  SetYMaxRange(layer, yMax);
  SetYMinRange(layer, yMin);
}

// --- Ranges of one result -----------------------------------------------------------

void CPTXGraph::SetGraphRangeStandardTitr(const CTdocPT83TitrData* r, int index) {
  if (r && ValidDataSet(index)) SetGraphRangeStandardFrom(*r, index);
}

void CPTXGraph::SetGraphRangeStatTitr(const CTdocPT83TitrData* r, int index) {
  if (r && ValidDataSet(index)) SetGraphRangeStatFrom(*r, index);
}

void CPTXGraph::SetGraphRangeStandardTitr(const CTdocPT95TitrData* r, int index) {
  if (r && ValidDataSet(index)) SetGraphRangeStandardFrom(*r, index);
}

void CPTXGraph::SetGraphRangeStatTitr(const CTdocPT95TitrData* r, int index) {
  if (r && ValidDataSet(index)) SetGraphRangeStatFrom(*r, index);
}

template <class Record>
void CPTXGraph::SetGraphRangeStandardFrom(const Record& r, int index) {
  const int diff = GetLayer(3, index), main = GetLayer(4, index), sub = GetLayer(5, index);
  CGraphRange x, mainY, subY;
  if (r.GetGraphAutoRange() == 0) {
    CalcAutoRangeLevel(main, &mainY, r.GetTitrParaDetectMain(), nullptr);
    CalcAutoRangeSubCh(sub, &subY, r.GetTitrParaDetectSub(), nullptr);
    x = mainY;
  } else {
    x.XMin = r.GetGraphMinVolume();
    x.XMax = r.GetGraphMaxVolume();
    mainY.YMin = r.GraphMinLevMain();
    mainY.YMax = r.GraphMaxLevMain();
    subY.YMin = r.GraphMinLevSub();
    subY.YMax = r.GraphMaxLevSub();
  }
  // The derivative curve fills the lower third of the graph.
  CGraphRange d;
  CalcAutoRangeDiffLevel(diff, &d);
  const double diffMin = d.YMin, diffMax = d.YMax + 2.0 * d.GetYSize();
  SetLayerRange(main, x.XMin, x.XMax, mainY.YMin, mainY.YMax);
  SetLayerRange(sub, x.XMin, x.XMax, subY.YMin, subY.YMax);
  SetLayerRange(diff, x.XMin, x.XMax, diffMin, diffMax);
}

template <class Record>
void CPTXGraph::SetGraphRangeStatFrom(const Record& r, int index) {
  const int unitVolume = GetLayer(1, index), totalVolume = GetLayer(2, index),
            main = GetLayer(4, index);
  CGraphRange time, mainY, unitY, totalY;
  if (r.GetGraphAutoRange() == 0) {
    CalcAutoRangeStatLevel(main, &mainY, r.GetTitrParaDetectMain(), nullptr);
    CalcAutoRangeVolume(unitVolume, &unitY);
    CalcAutoRangeVolume(totalVolume, &totalY);
    time = mainY;
  } else {
    time.XMin = r.GetGraphMinTime();
    time.XMax = r.GetGraphMaxTime();
    mainY.YMin = r.GraphMinLevMain();
    mainY.YMax = r.GraphMaxLevMain();
    totalY.YMin = r.GetGraphMinAllVol();
    totalY.YMax = r.GetGraphMaxAllVol();
    unitY.YMin = r.GetGraphMinUniVol();
    unitY.YMax = r.GetGraphMaxUniVol();
  }
  SetLayerRange(main, time.XMin, time.XMax, mainY.YMin, mainY.YMax);
  SetLayerRange(totalVolume, time.XMin, time.XMax, totalY.YMin, totalY.YMax);
  SetLayerRange(unitVolume, time.XMin, time.XMax, unitY.YMin, unitY.YMax);
}

// One range for the ten overlaid results: the stored one of slot 0, or one
// grown over the points of every main curve from the first point found.
void CPTXGraph::SetMultiRange(int detectMode) {
  CGraphRange range;
  if (m_MultiGraphStyle.GetRangeSwitch(0)) {
    range.XMax = m_MultiGraphStyle.GetRangeXMax(0);
    range.XMin = m_MultiGraphStyle.GetRangeXMin(0);
    range.YMax = m_MultiGraphStyle.GetRangeYMax(0);
    range.YMin = m_MultiGraphStyle.GetRangeYMin(0);
    SetLayerRange(0, range.XMin, range.XMax, range.YMin, range.YMax);
  } else {
    range = GetGraphDefaultRange(detectMode);
    int first = 1;
    for (int i = 0; i < CMultiGraphStyle::kStyleCount; ++i)
      CalcAutoRangeLevel(GetLayer(4, i), &range, detectMode, &first);
  }
  for (int i = 0; i < CMultiGraphStyle::kStyleCount; ++i)
    for (int kind : {4, 2, 1})
      SetLayerRange(GetLayer(kind, i), range.XMin, range.XMax, range.YMin, range.YMax);
}

// --- Range rules -------------------------------------------------------------------

CGraphRange CPTXGraph::GetGraphDefaultRange(int detectMode) {
  CGraphRange range;
  range.XMax = 1.0;
  range.XMin = 0.0;
  double low = -50.0, high = 50.0;
  switch (UnitOf(detectMode)) {
    case 2:
    case 5: low = -1.0, high = 1.0; break;
    case 3:
    case 6: low = -10.0, high = 10.0; break;
    case 4: low = -1.0, high = 0.0; break;
    case 7: low = -100.0, high = 100.0; break;
    case 8: low = -1000.0, high = 1000.0; break;
    case 9: low = 0.0, high = 1.0; break;
    default: break;
  }
  range.YMin = low;
  range.YMax = high;
  return range;
}

double CPTXGraph::GetGraphRangeVolume(double v) {
  const double tenths = std::floor(std::fabs(v * 10.0) + 0.01);
  // Past 2^62 (and for values that are not numbers) a double is already
  // whole; the integer step would overflow.
  if (!(tenths < 4611686018427387904.0)) return v;
  const long long n = static_cast<long long>(tenths);
  const long long whole = n / 10 + (n % 10 != 0 ? 1 : 0);
  return v < 0 ? -static_cast<double>(whole) : static_cast<double>(whole);
}

double CPTXGraph::GetGraphRangeLevel(int detectMode, double v) {
  int n = 0;
  switch (UnitOf(detectMode)) {
    case 2:
    case 4:
    case 5: n = 1; break;
    case 7: n = -1; break;
    case 8: n = -2; break;
    default: n = 0; break;
  }
  return CQVariant::fround(v, n, 1);
}

void CPTXGraph::CalcAutoRangeLevel(int layer, CGraphRange* range, int detectMode, int* first) {
  CalcAutoRange(layer, range, detectMode, first, AutoRange::kLevel);
}

void CPTXGraph::CalcAutoRangeSubCh(int layer, CGraphRange* range, int detectMode, int* first) {
  CalcAutoRange(layer, range, detectMode, first, AutoRange::kSubCh);
}

void CPTXGraph::CalcAutoRangeStatLevel(int layer, CGraphRange* range, int detectMode,
                                       int* first) {
  CalcAutoRange(layer, range, detectMode, first, AutoRange::kStatLevel);
}

void CPTXGraph::CalcAutoRange(int layer, CGraphRange* range, int detectMode, int* first,
                              AutoRange kind) {
  if (!range) return;
  int f = first ? *first : 1;
  if (f) *range = GetGraphDefaultRange(detectMode);
  if (ValidLayer(layer)) {
    POSITION pos = DataCtrl[layer].m_DataList.GetHeadPosition();
    while (pos) {
      const CGraphData& point = DataCtrl[layer].m_DataList.GetNext(pos);
      const double x = point.GetXData(), y = point.GetYData();
      if (!Finite(x, y)) continue;
      if (f) {
        // The default range moves to the first point.
        const double shift = GetGraphRangeLevel(detectMode, y);
        range->YMax += shift;
        range->YMin += shift;
        if (kind == AutoRange::kStatLevel) range->XMax = 60.0;
        f = 0;
        if (first) *first = 0;
      }
      if (kind == AutoRange::kLevel) {
        for (int n = 0; n < kGrowthStepMax && range->GetXSize() * 0.95 <= x; ++n) {
          double c = CQVariant::fround(GetGraphRangeVolume(range->GetXSize() * 1.2), 4, 1);
          if (c == range->XMax) c = CQVariant::fround(c + 1.0, 4, 1);
          if (!(c > range->XMax)) break;
          range->XMax = c;
        }
      } else if (kind == AutoRange::kStatLevel) {
        // The time axis grows by a minute at a time; a far point is reached
        // in one leap when the axis starts at 0.
        if (range->XMin == 0.0 && range->XMax >= 0.0 && x - range->XMax > 60.0 * 64)
          range->XMax += 60.0 * (std::floor((x - range->XMax) / 60.0) - 1.0);
        for (int n = 0; n < kGrowthStepMax && range->GetXSize() <= x; ++n) {
          const double c = range->GetXSize() + 60.0;
          if (c == range->XMax) break;
          range->XMax = c;
        }
      }
      for (int n = 0; n < kGrowthStepMax && range->YMin > y; ++n) {
        const double c = range->YMin - GetGraphRangeLevel(detectMode, range->GetYSize() * 0.5);
        // A step lost in the value's precision: the range just takes the point.
        range->YMin = c < range->YMin ? c : y;
      }
      for (int n = 0; n < kGrowthStepMax && range->YMax < y; ++n) {
        const double c = range->YMax + GetGraphRangeLevel(detectMode, range->GetYSize() * 0.5);
        range->YMax = c > range->YMax ? c : y;
      }
    }
  }
  range->RoundRange(detectMode);
}

void CPTXGraph::CalcAutoRangeDiffLevel(int layer, CGraphRange* range) {
  if (!range || !ValidLayer(layer)) return;
  bool first = true;
  POSITION pos = DataCtrl[layer].m_DataList.GetHeadPosition();
  while (pos) {
    const CGraphData& point = DataCtrl[layer].m_DataList.GetNext(pos);
    const double y = point.GetYData();
    if (!Finite(point.GetXData(), y)) continue;
    if (first) {
      range->YMin = range->YMax = y;
      first = false;
    } else {
      if (y < range->YMin) range->YMin = y;
      if (y > range->YMax) range->YMax = y;
    }
  }
}

void CPTXGraph::CalcAutoRangeVolume(int layer, CGraphRange* range) {
  if (!range || !ValidLayer(layer)) return;
  bool first = true;
  POSITION pos = DataCtrl[layer].m_DataList.GetHeadPosition();
  while (pos) {
    const CGraphData& point = DataCtrl[layer].m_DataList.GetNext(pos);
    const double y = point.GetYData();
    if (!Finite(point.GetXData(), y)) continue;
    if (first) {
      range->YMin = 0.0;
      range->YMax = y == 0.0 ? 1.0 : y;
      first = false;
      continue;
    }
    for (int n = 0; n < kGrowthStepMax && range->GetYSize() * 0.95 <= y; ++n) {
      const double before = range->GetYSize();
      range->YMax = CQVariant::fround(range->YMax * 1.2, 4, 1);
      if (!(range->GetYSize() > before)) break;
    }
    if (y < range->YMin) range->YMin = y;
  }
}
