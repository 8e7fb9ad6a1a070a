#include "WDXGraph.h"

#include <cmath>

#include "Corla6KF10.h"
#include "ORVResource.h"
#include "OrvPrintJobPageStyle.h"
#include "QVariant.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"

namespace {

// Texts of the library's table.
constexpr UINT kAxisFaceId = 12001;
constexpr UINT kAxisHeightId = 12002;  // tenths of a point
constexpr int kUnitUg = 49;
constexpr int kUnitMg = 50;

constexpr COLORREF kBlack = 0x000000;
constexpr COLORREF kWhite = 0xFFFFFF;
constexpr COLORREF kGrey = 0x808080;

// Label values of the engine: position + 256 x label type.
constexpr int kLabelNone = 0;
constexpr int kLabelLeft = 3;
constexpr int kLabelRight = 4;
constexpr int kLabelTimeBelow = 258;  // elapsed-time labels below the plot

constexpr double kTimeStep = 30.0;

// The preview's sample curve: every 60 s from 0 to 1200 s.
constexpr int kPreviewPoints = 21;
constexpr double kPreviewUnit[kPreviewPoints] = {0,   280.8, 203.6, 99.4, 44.5, 22.4, 13.4,
                                                 9.0, 7.0,   5.6,   4.9,  3.9,  3.9,  3.5,
                                                 3.0, 3.0,   2.9,   2.7,  2.4,  2.4,  2.3};
constexpr double kPreviewTotal[kPreviewPoints] = {
    0,     280.8, 484.4, 583.8, 628.3, 650.7, 664.1, 673.1, 680.2, 685.7, 690.6,
    694.5, 698.4, 701.9, 704.9, 707.9, 710.7, 713.4, 715.9, 718.3, 720.6};

// A damaged document can never take the graph past the record's points.
template <class Record>
short PointCount(const Record& r) {
  const short n = r.GetDataListCnt();
  return n < 0 ? short{0} : (n > Record::kDataListCount ? Record::kDataListCount : n);
}

}  // namespace

CWDXGraph::CWDXGraph() : m_BGColorMode(1) { AxisStyle.SetColor(kGrey); }

CWDXGraph::CWDXGraph(const CWDXGraph& src) = default;
CWDXGraph& CWDXGraph::operator=(const CWDXGraph& src) = default;
CWDXGraph::~CWDXGraph() = default;

int CWDXGraph::InitializeParameter(int set) { return COrvGraph::InitializeParameter(set); }
int CWDXGraph::InitializeData(int set) { return COrvGraph::InitializeData(set); }
int CWDXGraph::GraphDraw(CDC* dc, int x, int y) { return COrvGraph::GraphDraw(dc, x, y); }

int CWDXGraph::InitializeKCParameter(int set) { return ApplyLook(set, false); }
int CWDXGraph::InitializeKVParameter(int set) { return ApplyLook(set, true); }

int CWDXGraph::ApplyLook(int set, bool volumetric) {
  CORLA6KF10_MANAGE_STATE();
  if (!InitializeParameter(set)) return 0;
  const COLORREF ink = m_BGColorMode ? kBlack : kWhite;
  FrameStyle.SetColor(ink);

  SetXLabelViewMode(kTimeSet, kLabelTimeBelow);
  SetYLabelViewMode(kTimeSet, kLabelNone);
  SetGraphViewMode(kTimeSet, 0);
  SetXLabelViewMode(kUnitSet, kLabelNone);
  SetYLabelViewMode(kUnitSet, kLabelLeft);
  SetGraphViewMode(kUnitSet, 1);
  SetXLabelViewMode(kTotalSet, kLabelNone);
  SetYLabelViewMode(kTotalSet, kLabelRight);
  SetGraphViewMode(kTotalSet, 1);

  const LOGFONTA font =
      orv::MakeLabelFont(CQVariant::LoadStringA(kAxisFaceId),
                         CQVariant::StrToInt(CQVariant::LoadStringA(kAxisHeightId)));
  const int decimals = volumetric ? 4 : 1;
  SetAxisLabelLook(kTimeSet, true, font, ink, -1);
  const CString dim = CORVResource::GetStrUnit(volumetric ? kUnitMg : kUnitUg);
  for (int moisture : {kUnitSet, kTotalSet}) {
    SetAxisLabelLook(moisture, true, font, ink, decimals);
    SetAxisLabelLook(moisture, false, font, ink, decimals);
    SetYDimStr(moisture, dim);
  }
  return 1;
}

int CWDXGraph::InitializeKCPreviewMode() { return PreviewMode(false); }
int CWDXGraph::InitializeKVPreviewMode() { return PreviewMode(true); }

int CWDXGraph::PreviewMode(bool volumetric) {
  if (!ApplyLook(-1, volumetric) || !InitializeData(-1)) return 0;
  for (int set : {kTimeSet, kUnitSet, kTotalSet}) {
    SetXLabelViewMode(set, kLabelNone);
    SetYLabelViewMode(set, kLabelNone);
  }
  SetGraphViewMode(kTimeSet, 0);
  SetGraphViewMode(kUnitSet, 1);
  SetGraphViewMode(kTotalSet, 1);
  for (int i = 0; i < kPreviewPoints; ++i) {
    const double t = 60.0 * i;
    AddData(kUnitSet, t, kPreviewUnit[i]);
    AddData(kTotalSet, t, kPreviewTotal[i]);
  }
  SetSetRange(kUnitSet, 0.0, 1200.0, 0.0, 300.0);
  SetSetRange(kTotalSet, 0.0, 1200.0, 0.0, 800.0);
  return 1;
}

// --- Data and ranges -----------------------------------------------------------------

double CWDXGraph::AutoTimeMax(double tMax, double t) {
  if (!std::isfinite(t) || !(t > tMax)) return tMax;
  // The next multiple of the step at or above t, found at once: a time from
  // a damaged document may be huge.
  double next = std::ceil(t / kTimeStep) * kTimeStep;
  if (next < t) next += kTimeStep;
  return std::isfinite(next) ? next : t;
}

void CWDXGraph::AutoWiden(double value, double& min, double& max) {
  if (!std::isfinite(value)) return;
  // Each step widens by half the width, which starts at 1: the range grows
  // geometrically and passes any finite value (or overflows) in few steps.
  while (value < min) min -= std::fabs(max - min) * 0.5;
  while (value >= max) max += std::fabs(max - min) * 0.5;
}

int CWDXGraph::SetData(const CTdocHC83TitrData* r, int dpi) { return r ? SetDataFrom(*r, dpi) : 0; }
int CWDXGraph::SetData(const CTdocHV83TitrData* r, int dpi) { return r ? SetDataFrom(*r, dpi) : 0; }

template <class Record>
int CWDXGraph::SetDataFrom(const Record& r, int dpi) {
  if (!InitializeData(-1)) return 0;
  double tMax = kTimeStep;
  double uMin = 0.0, uMax = 1.0, aMin = 0.0, aMax = 1.0;
  const short n = PointCount(r);
  for (short i = 0; i < n; ++i) {
    const double t = r.GetDataListTime(i);
    const double u = r.GetDataListUnitMois(i);
    const double a = r.GetDataListTotalMois(i);
    AddData(kUnitSet, t, u);
    AddData(kTotalSet, t, a);
    tMax = AutoTimeMax(tMax, t);
    AutoWiden(u, uMin, uMax);
    AutoWiden(a, aMin, aMax);
  }
  double tFrom = 0.0;
  if (r.GetGraphAutoRange() != 0) {
    tFrom = r.GetGraphMinTime(), tMax = r.GetGraphMaxTime();
    uMin = r.GetGraphMinUniMois(), uMax = r.GetGraphMaxUniMois();
    aMin = r.GetGraphMinTtlMois(), aMax = r.GetGraphMaxTtlMois();
  }
  for (int set : {kTimeSet, kUnitSet, kTotalSet}) {
    SetXMinRange(set, tFrom);
    SetXMaxRange(set, tMax);
  }
  SetYMinRange(kUnitSet, uMin);
  SetYMaxRange(kUnitSet, uMax);
  SetYMinRange(kTotalSet, aMin);
  SetYMaxRange(kTotalSet, aMax);

  const auto graph = r.GetGraph();
  SetParameter(&graph, dpi);
  switch (r.GetGraphGraphType()) {
    case 0:
      SetYLabelViewMode(kUnitSet, kLabelLeft), SetYLabelViewMode(kTotalSet, kLabelNone);
      break;
    case 1:
      SetYLabelViewMode(kUnitSet, kLabelNone), SetYLabelViewMode(kTotalSet, kLabelRight);
      break;
    case 2:
      SetYLabelViewMode(kUnitSet, kLabelLeft), SetYLabelViewMode(kTotalSet, kLabelRight);
      break;
    default:
      break;
  }
  return 1;
}

void CWDXGraph::SetSetRange(int set, double xMin, double xMax, double yMin, double yMax) {
  SetXMinRange(set, xMin);
  SetXMaxRange(set, xMax);
  SetYMinRange(set, yMin);
  SetYMaxRange(set, yMax);
}

// --- Graph settings ----------------------------------------------------------------

int CWDXGraph::SetParameter(const CTdocHC83GraphPara* graph, int dpi) {
  return graph ? SetParameterFrom(*graph, dpi) : 0;
}
int CWDXGraph::SetParameter(const CTdocHV83GraphPara* graph, int dpi) {
  return graph ? SetParameterFrom(*graph, dpi) : 0;
}

template <class Graph>
int CWDXGraph::SetParameterFrom(const Graph& g, int dpi) {
  if (dpi <= 0) {
    SetLineGraphStyle(kUnitSet, CLineGraphStyle(g.GetLColorUniMois(), g.GetLStyleUniMois(),
                                                g.GetLWidthUniMois()));
    SetLineGraphStyle(kTotalSet, CLineGraphStyle(g.GetLColorTtlMois(), g.GetLStyleTtlMois(),
                                                 g.GetLWidthTtlMois()));
  } else {
    // Widths in points become printer pixels.
    SetLineGraphStyle(kUnitSet,
                      CLineGraphStyle(g.GetPColorUniMois(), g.GetPStyleUniMois(),
                                      orv::ScaleTruncated(g.GetPWidthUniMois(), dpi, 72)));
    SetLineGraphStyle(kTotalSet,
                      CLineGraphStyle(g.GetPColorTtlMois(), g.GetPStyleTtlMois(),
                                      orv::ScaleTruncated(g.GetPWidthTtlMois(), dpi, 72)));
  }
  DivX = g.GetXGradCount();
  DivY = g.GetYGradCount();
  switch (g.GetGraphType()) {
    case 0:
      SetGraphViewMode(kUnitSet, 1), SetGraphViewMode(kTotalSet, 0);
      break;
    case 1:
      SetGraphViewMode(kUnitSet, 0), SetGraphViewMode(kTotalSet, 1);
      break;
    case 2:
      SetGraphViewMode(kUnitSet, 1), SetGraphViewMode(kTotalSet, 1);
      break;
    default:
      break;
  }
  return 1;
}
