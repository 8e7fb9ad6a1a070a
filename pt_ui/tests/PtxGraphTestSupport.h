// Helpers of the PT graph tests: a graph that opens its protected members
// and range rules to the tests, the points of a layer, and records built in
// memory: PT-83 records (a two-step mV titration, a stat titration) and the
// PT-95 record of the same result.
#pragma once

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "PTXGraph.h"
#include "QVariant.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"

namespace ptxtest {

class PtxGraphProbe : public CPTXGraph {
 public:
  using CPTXGraph::CalcAutoRangeDiffLevel;
  using CPTXGraph::CalcAutoRangeLevel;
  using CPTXGraph::CalcAutoRangeStatLevel;
  using CPTXGraph::CalcAutoRangeSubCh;
  using CPTXGraph::CalcAutoRangeVolume;
  using CPTXGraph::DataCtrl;
  using CPTXGraph::DivX;
  using CPTXGraph::DivY;
  using CPTXGraph::DrawArea;
  using CPTXGraph::FrameStyle;
  using CPTXGraph::m_EPDataCtrl;
  using CPTXGraph::m_LastStatVolume;
  using CPTXGraph::m_Mark;
  using CPTXGraph::m_MultiMode;
  using CPTXGraph::m_PreviewFlag;
  using CPTXGraph::m_PreviewValue;
  using CPTXGraph::m_PrintDPI;
  using CPTXGraph::SetGraphRangeStandardTitr;
  using CPTXGraph::SetGraphRangeStatTitr;

  std::vector<std::pair<double, double>> Points(int layer) const {
    std::vector<std::pair<double, double>> out;
    POSITION pos = DataCtrl[layer].m_DataList.GetHeadPosition();
    while (pos) {
      const CGraphData& p = DataCtrl[layer].m_DataList.GetNext(pos);
      out.emplace_back(p.GetXData(), p.GetYData());
    }
    return out;
  }
  CAxisStyle XAxis(int layer) const {
    CAxisStyle axis;
    GetXRangeStyle(layer, &axis);
    return axis;
  }
  CAxisStyle YAxis(int layer) const {
    CAxisStyle axis;
    GetYRangeStyle(layer, &axis);
    return axis;
  }
  // The device position of a value of a layer in the last drawing.
  CPoint At(int layer, double x, double y) {
    return CPoint(DrawArea.left + DataToXPixel(x, layer), DrawArea.top + DataToYPixel(y, layer));
  }
  void SetPoints(int layer, const std::vector<std::pair<double, double>>& points) {
    COrvGraph::InitializeData(layer);
    for (const auto& [x, y] : points) AddData(layer, x, y);
  }
};

inline std::unique_ptr<PtxGraphProbe> NewGraph() { return std::make_unique<PtxGraphProbe>(); }

// Potential of a sample with end points at 5 and 11 mL, from 120 mV.
inline double TwoStepPotential(double volume) {
  return 255.0 + 70.0 * std::tanh((volume - 5.0) / 0.45) + 60.0 * std::tanh((volume - 11.0) / 0.5);
}
// Its first derivative, in mV/mL.
inline double TwoStepDiff(double volume) {
  const double a = std::cosh((volume - 5.0) / 0.45), b = std::cosh((volume - 11.0) / 0.5);
  return 70.0 / 0.45 / (a * a) + 60.0 / 0.5 / (b * b);
}

// An end point of the end-point list.
struct EndPoint {
  short type;
  short enable;
  double volume;
  double level;
  double tangents[8];  // TanVol1, TanLev1, ... TanVol4, TanLev4
};

inline void SetEndPoints(CTdocPT83TitrData& r, const std::vector<EndPoint>& endPoints) {
  r.SetEPDataEPCnt(static_cast<short>(endPoints.size()));
  for (short i = 0; i < static_cast<short>(endPoints.size()); ++i) {
    const EndPoint& e = endPoints[i];
    r.SetEPDataEPType(i, e.type);
    r.SetEPDataEPEnable(i, e.enable);
    r.SetEPDataEPVolume(i, e.volume);
    r.SetEPDataEPLevel(i, e.level);
    r.SetEPDataEPTanVol1(i, e.tangents[0]);
    r.SetEPDataEPTanLev1(i, e.tangents[1]);
    r.SetEPDataEPTanVol2(i, e.tangents[2]);
    r.SetEPDataEPTanLev2(i, e.tangents[3]);
    r.SetEPDataEPTanVol3(i, e.tangents[4]);
    r.SetEPDataEPTanLev3(i, e.tangents[5]);
    r.SetEPDataEPTanVol4(i, e.tangents[6]);
    r.SetEPDataEPTanLev4(i, e.tangents[7]);
  }
}

// A standard mV titration (Auto Titration, EP Stop) of the two-step curve
// over 0 to 15 mL in `count` points, with two end points: the first of type
// 3 with tangents, the second of type 1.
inline std::unique_ptr<CTdocPT83TitrData> StandardRecord(int count = 151, double shift = 0.0) {
  auto r = std::make_unique<CTdocPT83TitrData>();
  r->SetModeParaTitrMode(1);
  r->SetModeParaTitrForm(0);
  r->SetTitrParaDetectMain(1);
  r->SetDataListCnt(static_cast<short>(count));
  for (short i = 0; i < count; ++i) {
    const double v = 15.0 * i / (count - 1);
    r->SetDataListVolume(i, v);
    r->SetDataListLevel(i, TwoStepPotential(v) + shift);
    r->SetDataListDiff(i, TwoStepDiff(v));
    r->SetDataListTime(i, 4.0 * i);
  }
  SetEndPoints(*r, {{3, 1, 5.0, TwoStepPotential(5.0) + shift,
                     {3.0, TwoStepPotential(3.0) + shift, 4.6, TwoStepPotential(3.0) + shift, 4.7,
                      TwoStepPotential(4.7) + shift, 5.3, TwoStepPotential(5.3) + shift}},
                    {1, 1, 11.0, TwoStepPotential(11.0) + shift, {}}});
  return r;
}

// A stat titration (mode 6) of `count` points every 10 s: the level held near
// 500 mV while the volume grows.
inline std::unique_ptr<CTdocPT83TitrData> StatRecord(int count = 14) {
  auto r = std::make_unique<CTdocPT83TitrData>();
  r->SetModeParaTitrMode(6);
  r->SetModeParaTitrForm(6);
  r->SetTitrParaDetectMain(1);
  r->SetDataListCnt(static_cast<short>(count));
  for (short i = 0; i < count; ++i) {
    r->SetDataListTime(i, 10.0 * i);
    r->SetDataListVolume(i, 0.25 * i + 0.01 * i * i);
    r->SetDataListLevel(i, 500.0 + ((i % 2) ? 3.0 : -2.0));
    r->SetDataListDiff(i, 99.0);
  }
  return r;
}

// The PT-95 record of the same result: points, times (whole seconds), end
// points as the texts the instrument writes (4 decimals) and the graph
// settings. The PT-83 record's end-point values are first rounded to those
// texts, so that both records hold the same numbers.
inline std::unique_ptr<CTdocPT95TitrData> Pt95Like(CTdocPT83TitrData& r83) {
  auto r = std::make_unique<CTdocPT95TitrData>();
  r->SetTitrParaTitrMode(r83.GetModeParaTitrMode());
  r->SetTitrParaTitrForm(r83.GetModeParaTitrForm());
  r->SetTitrParaDetectMain(r83.GetTitrParaDetectMain());
  r->SetTitrParaDetectSub(r83.GetTitrParaDetectSub());
  r->SetDataListCnt(r83.GetDataListCnt());
  for (short i = 0; i < r83.GetDataListCnt(); ++i) {
    r->SetDataListVolume(i, r83.GetDataListVolume(i));
    r->SetDataListLevel(i, r83.GetDataListLevel(i));
    r->SetDataListDiff(i, r83.GetDataListDiff(i));
    r->SetDataListTime(i, static_cast<int>(r83.GetDataListTime(i)));
  }
  auto text = [](double v) { return CQVariant::DoubleToStr(v, 4, 0); };
  auto round = [&](double v) { return CQVariant::StrToDouble(text(v)); };
  r->SetEPDataEPCnt(r83.GetEPDataEPCnt());
  for (short i = 0; i < r83.GetEPDataEPCnt(); ++i) {
    r->SetEPDataEPType(i, r83.GetEPDataEPType(i));
    r->SetEPDataEPEnable(i, r83.GetEPDataEPEnable(i));
#define PTX_TEST_EP_VALUE(name83, name95)            \
  r83.SetEPDataEP##name83(i, round(r83.GetEPDataEP##name83(i))); \
  r->SetEPData##name95(i, text(r83.GetEPDataEP##name83(i)));
    PTX_TEST_EP_VALUE(Volume, Volume)
    PTX_TEST_EP_VALUE(Level, Level)
    PTX_TEST_EP_VALUE(TanVol1, TanVol1)
    PTX_TEST_EP_VALUE(TanLev1, TanLev1)
    PTX_TEST_EP_VALUE(TanVol2, TanVol2)
    PTX_TEST_EP_VALUE(TanLev2, TanLev2)
    PTX_TEST_EP_VALUE(TanVol3, TanVol3)
    PTX_TEST_EP_VALUE(TanLev3, TanLev3)
    PTX_TEST_EP_VALUE(TanVol4, TanVol4)
    PTX_TEST_EP_VALUE(TanLev4, TanLev4)
#undef PTX_TEST_EP_VALUE
  }
#define PTX_TEST_GRAPH_FIELD(type, name, def) r->SetGraph##name(r83.GetGraph##name());
  ORV_TDOC_GRAPH_FIELDS(PTX_TEST_GRAPH_FIELD)
#undef PTX_TEST_GRAPH_FIELD
  return r;
}

}  // namespace ptxtest
