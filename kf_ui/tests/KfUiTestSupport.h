// Helpers of the KF library's tests: KF records with a sample curve, and a
// graph that opens its members to the tests.
#pragma once

#include <cmath>
#include <memory>
#include <utility>
#include <vector>

#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"
#include "WDXGraph.h"

namespace kfuitest {

// A moisture release that levels off: total(t) = full x (1 - e^(-t/40)),
// one point every 10 s from 0; the unit moisture is the step since the
// point before.
template <class Record>
void SetCurve(Record& r, int points, double full) {
  r.SetDataListCnt(static_cast<short>(points));
  double before = 0.0;
  for (short i = 0; i < points; ++i) {
    const double t = 10.0 * i;
    const double total = full * (1.0 - std::exp(-t / 40.0));
    r.SetDataListTime(i, t);
    r.SetDataListTotalMois(i, total);
    r.SetDataListUnitMois(i, total - before);
    before = total;
  }
}

inline std::unique_ptr<CTdocHC83TitrData> HcRecord(int points = 25) {
  auto r = std::make_unique<CTdocHC83TitrData>();
  SetCurve(*r, points, 720.0);  // micrograms
  return r;
}

inline std::unique_ptr<CTdocHV83TitrData> HvRecord(int points = 25) {
  auto r = std::make_unique<CTdocHV83TitrData>();
  SetCurve(*r, points, 7.2);  // milligrams
  return r;
}

class WdxGraphProbe : public CWDXGraph {
 public:
  using CWDXGraph::AxisStyle;
  using CWDXGraph::DataCtrl;
  using CWDXGraph::DivX;
  using CWDXGraph::DivY;
  using CWDXGraph::DrawArea;
  using CWDXGraph::FrameStyle;

  std::vector<std::pair<double, double>> Points(int set) const {
    std::vector<std::pair<double, double>> out;
    POSITION pos = DataCtrl[set].m_DataList.GetHeadPosition();
    while (pos) {
      const CGraphData& p = DataCtrl[set].m_DataList.GetNext(pos);
      out.emplace_back(p.GetXData(), p.GetYData());
    }
    return out;
  }
  CAxisStyle XAxis(int set) const {
    CAxisStyle axis;
    GetXRangeStyle(set, &axis);
    return axis;
  }
  CAxisStyle YAxis(int set) const {
    CAxisStyle axis;
    GetYRangeStyle(set, &axis);
    return axis;
  }
};

inline std::unique_ptr<WdxGraphProbe> NewGraph() { return std::make_unique<WdxGraphProbe>(); }

}  // namespace kfuitest
