// Cost of drawing a KF result through the KF titration graph (CWDXGraph) as
// the KF analysis programs' graph view does: the HV-83 look, automatic
// ranges, time axis labels, frame and grid, with both curves shown (unit
// and accumulated moisture of a water determination over 15 minutes) at
// 100 to 100,000 points, on a cairo image of the view's size. Reported as a
// ratio to stroking the same two curves (the same device points, pens and
// colours) straight with cairo on an image of the same size and format,
// timed in alternate blocks in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "GraphBenchSupport.h"
#include "TdocHV83TitrData.h"
#include "WDXGraph.h"

namespace {

using orv::bench::kGraphHeight;
using orv::bench::kGraphWidth;

constexpr double kSeconds = 900.0;

// Water found up to time t (mg): a fast release, a slow tail and the drift.
double Accumulated(double t) {
  return 5.2 * (1.0 - std::exp(-t / 45.0)) + 1.6 * (1.0 - std::exp(-t / 260.0)) + 0.0004 * t;
}

class BenchGraph : public CWDXGraph {
 public:
  explicit BenchGraph(int count) {
    InitializeKVParameter(-1);
    SetBGColorMode(1);
    // The record holds at most its 512 points; the graph takes any number.
    auto record = std::make_unique<CTdocHV83TitrData>();
    const int stored = std::min(count, 512);
    record->SetDataListCnt(static_cast<short>(stored));
    for (short i = 0; i < stored; ++i) {
      const double t = kSeconds * i / (stored - 1);
      const double before = i ? Accumulated(kSeconds * (i - 1) / (stored - 1)) : 0.0;
      record->SetDataListTime(i, t);
      record->SetDataListTotalMois(i, Accumulated(t));
      record->SetDataListUnitMois(i, Accumulated(t) - before);
    }
    record->SetGraphGraphType(2);
    SetData(record.get(), 0);
    if (count > stored) {
      COrvGraph::InitializeData(kUnitSet);
      COrvGraph::InitializeData(kTotalSet);
      // The unit moisture per interval of the stored curve, so the ranges
      // of the record fit.
      const double interval = kSeconds / (stored - 1);
      for (int i = 0; i < count; ++i) {
        const double t = kSeconds * i / (count - 1);
        AddData(kUnitSet, t, Accumulated(t) - Accumulated(std::max(0.0, t - interval)));
        AddData(kTotalSet, t, Accumulated(t));
      }
    }
    SetDrawSize(kGraphWidth, kGraphHeight);
  }

  std::vector<orv::bench::CurveStroke> Curves() {
    std::vector<orv::bench::CurveStroke> curves;
    for (int set : {kTotalSet, kUnitSet}) {
      if (GetGraphViewMode(set) != 1) continue;
      curves.push_back(orv::bench::StrokeOf(DataCtrl[set], [&](double x, double y) {
        return POINT{DrawArea.left + DataToXPixel(x, set), DrawArea.top + DataToYPixel(y, set)};
      }));
    }
    return curves;
  }
};

void BM_WDXGraphAgainstBareCairo(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  auto graph = std::make_unique<BenchGraph>(count);
  orv::bench::GraphAgainstBareCairo(state, *graph);
}
BENCHMARK(BM_WDXGraphAgainstBareCairo)->Apply(orv::bench::PointCounts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
