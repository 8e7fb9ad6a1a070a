// The PT titration graph's overlays: which curves and labels the ten data
// sets show, removing a result from the overlay, and emphasis.
#include "PTXGraph.h"
#include "PTXGraphInternal.h"

using namespace orv::ptx;

namespace {

constexpr COLORREF kTangentGreen = 0x006400;

}  // namespace

void CPTXGraph::ShowMultiGraph(const CTdocPT83TitrData* r) {
  if (r) ShowMultiGraphFrom(*r);
}

void CPTXGraph::ShowMultiGraph(const CTdocPT95TitrData* r) {
  if (r) ShowMultiGraphFrom(*r);
}

template <class Record>
void CPTXGraph::ShowMultiGraphFrom(const Record& r) {
  const bool stat = r.IsStat() != 0;
  const int statType = r.GetGraphStatType();
  for (int i = 0; i < CMultiGraphStyle::kStyleCount; ++i) {
    const bool first = i == 0;
    const int unitVolume = GetLayer(1, i), totalVolume = GetLayer(2, i), diff = GetLayer(3, i),
              main = GetLayer(4, i), sub = GetLayer(5, i);
    if (stat) {
      SetXLabelViewMode(main, first ? kLabelTimeBelow : kLabelNone);
      const StatCurve* curves = StatCurves(statType);
      if (!curves) continue;
      const int layers[3] = {main, unitVolume, totalVolume};
      for (int k = 0; k < 3; ++k) {
        SetYLabelViewMode(layers[k], first ? curves[k].label : kLabelNone);
        SetGraphViewMode(layers[k], curves[k].view);
      }
    } else {
      SetYLabelViewMode(diff, kLabelNone);
      const bool subShown = r.GetGraphSubChGraph() == 1 && r.GetTitrParaDetectSub() != 0;
      SetGraphViewMode(sub, subShown ? 1 : 0);
      SetGraphViewMode(diff, r.GetGraphDiff1stGraph() == 1 ? 1 : 0);
      SetXLabelViewMode(main, first ? kLabelBelow : kLabelNone);
      SetYLabelViewMode(main, first ? kLabelLeft : kLabelNone);
      SetGraphViewMode(main, 1);
    }
  }
}

int CPTXGraph::DeleteData(int index, int count) {
  if (!ValidDataSet(index)) return 0;
  for (int kind : {1, 2, 3, 4}) InitializeData(GetLayer(kind, index));
  // The data set's own list position, which differs from its index once an
  // earlier result has left the list.
  m_MultiGraphStyle.RemovePosition(m_MultiGraphStyle.GetLayerFromIndex(index), count);
  return 1;
}

int CPTXGraph::EmphasisDisp(int emphasis, int index) {
  if (!ValidDataSet(index)) return 0;
  const int width = emphasis ? 3 : 1;
  for (int kind : {1, 2, 3, 4}) SetLayerLineWidth(GetLayer(kind, index), width);
  CEPDataCtrl& endPoints = m_EPDataCtrl[GetLayer(4, index)];
  for (int k = 0; k < CEPDataCtrl::kSlotCount; ++k) {
    if (endPoints.GetShow(k) != 1) continue;
    CEPMarkStyle mark = endPoints.GetMarkStyle(k);
    mark.SetSize(emphasis ? width + 4 : width + 3);
    endPoints.SetMarkStyle(k, mark);
    CFitLineData line = endPoints.GetFitLine(k);
    line.Color = kTangentGreen;
    endPoints.SetFitLine(k, line);
  }
  return 1;
}
