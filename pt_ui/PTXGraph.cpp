// The PT titration graph: life cycle, loading a record's curve and end
// points, the end-point and position marks, realtime points.
#include "PTXGraph.h"

#include "OrvPrintJobPageStyle.h"  // orv::ClampToInt
#include "PTXGraphInternal.h"

namespace {

// End-point types that carry tangent points.
bool HasTangents(int type) { return type == 3 || type == 6; }

constexpr COLORREF kAxisGrey = 0x808080;
constexpr COLORREF kMarkMagenta = 0xFF00FF;
constexpr COLORREF kMarkBlack = 0x000000;
// The position marks: squares of size 5.
constexpr int kPositionMarkShape = 2;
constexpr int kPositionMarkSize = 5;

}  // namespace

CPTXGraph::CPTXGraph()
    : m_MultiMode(0),
      m_PreviewFlag(0),
      m_PreviewValue(0),
      m_PrintDPI(0),
      m_BGColorMode(1),
      m_LastStatVolume(0.0) {
  CLineGraphStyle axis = GetAxisStyle();
  axis.SetColor(kAxisGrey);
  SetAxisStyle(axis);
}

CPTXGraph::CPTXGraph(const CPTXGraph& src) = default;

CPTXGraph& CPTXGraph::operator=(const CPTXGraph& src) = default;

CPTXGraph::~CPTXGraph() = default;

int CPTXGraph::GetLayer(int kind, int index) {
  if (kind < 1 || kind > 5) return 0;
  // Any index answers without overflow; layers past the engine's 512 are
  // refused where they are used.
  return orv::ClampToInt(kind + 30LL * index + 35);
}

// --- Loading a record -----------------------------------------------------------

int CPTXGraph::SetData(const CTdocPT83TitrData* r, int index) {
  return r ? SetDataFrom(*r, index) : 0;
}

int CPTXGraph::SetEPData(const CTdocPT83TitrData* r, int index) {
  return r ? SetEPDataFrom(*r, index) : 0;
}

int CPTXGraph::SetData(const CTdocPT95TitrData* r, int index) {
  return r ? SetDataFrom(*r, index) : 0;
}

int CPTXGraph::SetEPData(const CTdocPT95TitrData* r, int index) {
  return r ? SetEPDataFrom(*r, index) : 0;
}

template <class Record>
int CPTXGraph::SetDataFrom(const Record& r, int index) {
  if (!ValidDataSet(index)) return 0;
  const int unitVolume = GetLayer(1, index), totalVolume = GetLayer(2, index),
            diff = GetLayer(3, index), main = GetLayer(4, index), sub = GetLayer(5, index);
  for (int layer : {main, sub, diff, unitVolume, totalVolume}) InitializeData(layer);
  for (int layer : {unitVolume, totalVolume, diff, main, sub}) {
    SetXLabelViewMode(layer, 0);
    SetYLabelViewMode(layer, 0);
  }
  const int count = orv::ptx::CurvePointCount(r);
  for (int i = 0; i < count; ++i) {
    const short p = static_cast<short>(i);
    const double volume = r.GetDataListVolume(p);
    const double level = r.GetDataListLevel(p);
    if (r.IsStat()) {
      const double time = orv::ptx::ToDouble(r.GetDataListTime(p));
      AddData(main, time, level);
      AddData(totalVolume, time, volume);
      AddData(unitVolume, time, r.GetDataListUnitVol(i));
    } else {
      AddData(main, volume, level);
      AddData(diff, volume, r.GetDataListDiff(p));
    }
  }
  SetEPDataFrom(r, index);
  return 1;
}

template <class Record>
int CPTXGraph::SetEPDataFrom(const Record& r, int index) {
  if (!ValidDataSet(index)) return 0;
  CEPDataCtrl& control = m_EPDataCtrl[GetLayer(4, index)];
  control.InitializeData();
  // The control has five slots, as many as a record holds end points.
  const int count = orv::ptx::EndPointCount(r);
  using orv::ptx::ToDouble;
  for (int i = 0; i < count; ++i) {
    const int type = r.GetEPDataType(i);
    control.SetType(i, type);
    control.SetShow(i, r.GetEPEnable(i) == 1 ? 1 : 0);
    control.SetPoint(i, CGraphData(ToDouble(r.GetEPVolume(i)), ToDouble(r.GetEPLevel(i))));
    if (HasTangents(type)) {
      CFitLineData line = control.GetFitLine(i);
      line.TanVol1 = ToDouble(r.GetTanVol1(i));
      line.TanLev1 = ToDouble(r.GetTanLev1(i));
      line.TanVol2 = ToDouble(r.GetTanVol2(i));
      line.TanLev2 = ToDouble(r.GetTanLev2(i));
      line.TanVol3 = ToDouble(r.GetTanVol3(i));
      line.TanLev3 = ToDouble(r.GetTanLev3(i));
      line.TanVol4 = ToDouble(r.GetTanVol4(i));
      line.TanLev4 = ToDouble(r.GetTanLev4(i));
      control.SetFitLine(i, line);
    }
  }
  return 1;
}

// --- Layers and drawing ------------------------------------------------------------

int CPTXGraph::InitializeData(int layer) {
  if (layer >= orv::kGraphDataMax) return 0;
  const int result = COrvGraph::InitializeData(layer);
  if (layer < 0) {
    for (CEPDataCtrl& control : m_EPDataCtrl) control.InitializeData();
    m_LastStatVolume = 0.0;
  } else {
    m_EPDataCtrl[layer].InitializeData();
  }
  ResetMark(-1);
  return result;
}

int CPTXGraph::GraphDraw(CDC* dc, int a, int b) {
  const int result = COrvGraph::GraphDraw(dc, a, b);
  if (result == 0) return 0;
  for (int layer = 0; layer < orv::kGraphDataMax; ++layer) {
    if (GetGraphViewMode(layer) != 1) continue;
    const CEPDataCtrl& control = m_EPDataCtrl[layer];
    for (int k = 0; k < CEPDataCtrl::kSlotCount; ++k) {
      if (control.GetShow(k) != 1) continue;
      const CEPMarkStyle& mark = control.GetMarkStyle(k);
      const CGraphData& point = control.GetPoint(k);
      MarkDraw(dc, layer, point.GetXData(), point.GetYData(), mark.GetStyle(), mark.GetColor(),
               mark.GetSize(), nullptr);
      if (HasTangents(control.GetType(k))) {
        const CFitLineData& line = control.GetFitLine(k);
        FitLineDraw(dc, layer, line.TanVol1, line.TanLev1, line.TanVol2, line.TanLev2,
                    line.TanVol3, line.TanLev3, line.TanVol4, line.TanLev4, line.Color,
                    line.Width);
      }
    }
  }
  const int main = GetLayer(4, 0);
  for (int j = 0; j < kMarkCount; ++j) {
    if (!m_Mark[j].show) continue;
    MarkDraw(dc, main, m_Mark[j].x, m_Mark[j].y, kPositionMarkShape,
             j < 2 ? kMarkMagenta : kMarkBlack, kPositionMarkSize, nullptr);
  }
  return result;
}

// --- Position marks ---------------------------------------------------------------------

void CPTXGraph::SetMark(int n, int kind, double x, double y) {
  if (n < 0 || n >= kMarkCount) return;
  m_Mark[n].show = 1;
  m_Mark[n].kind = kind;
  m_Mark[n].x = x;
  m_Mark[n].y = y;
}

void CPTXGraph::ResetMark(int n) {
  if (n < 0) {
    for (CPTXGraphMark& mark : m_Mark) mark.show = 0;
  } else if (n < kMarkCount) {
    m_Mark[n].show = 0;
  }
}

int CPTXGraph::GetTitrValueFromPos(int, int px, int py, double* x, double* y) {
  if (!x || !y) return 0;
  return GetValueFromPos(GetLayer(4, 0), px, py, x, y);
}

int CPTXGraph::DrawTitrCrossPoint(CDC* dc, int, double x, double y) {
  return DrawCrossPoint(dc, GetLayer(4, 0), x, y);
}

// --- Realtime points ----------------------------------------------------------------------

void CPTXGraph::AddRealtimeData(int, double x, double y) { AddData(GetLayer(4, 0), x, y); }

void CPTXGraph::AddRealtimeDiffData(int, double x, double y) { AddData(GetLayer(3, 0), x, y); }

void CPTXGraph::AddRealtimeStatData(int, double time, double volume, double level) {
  AddData(GetLayer(4, 0), time, level);
  AddData(GetLayer(1, 0), time, volume - m_LastStatVolume);
  AddData(GetLayer(2, 0), time, volume);
  m_LastStatVolume = volume;
}

int CPTXGraph::UpdateAutoRange(int) { return 0; }

void CPTXGraph::SetPreviewMode(int n) {
  if (n != 0) {
    m_PreviewFlag = 1;
    m_PreviewValue = n;
    m_PrintDPI = n;
  } else {
    m_PreviewFlag = 0;
  }
}
