// Cost of drawing a PT result through the PT titration graph (CPTXGraph) as
// the analysis program's curve view does: the sample result's graph
// settings, axes with their labels, frame, dotted grid, end-point marks and
// tangent lines, over 100 to 100,000 points of its curve (the sample's curve
// and derivative resampled), on a cairo image of the view's size. Reported
// as a ratio to stroking the same curves (the same device points, pens and
// colours) straight with cairo on an image of the same size and format,
// timed in alternate blocks in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "GraphBenchSupport.h"
#include "ModuleState.h"
#include "PTXGraph.h"
#include "TdocPT83TitrData.h"

extern const orv::StringEntry PtUiTestProgramStrings[];
extern const std::size_t PtUiTestProgramStringsCount;

namespace {

using orv::bench::kGraphHeight;
using orv::bench::kGraphWidth;

// The graph reads its label fonts and texts from the calling program's table.
orv::ModuleState& Program() {
  static orv::ModuleState program("graph bench", PtUiTestProgramStrings,
                                  PtUiTestProgramStringsCount);
  return program;
}

struct Sample {
  std::vector<double> volume, level, diff;
};

// The curve of a record at `count` volumes evenly spread over its range,
// level and derivative interpolated between its points.
Sample Resampled(const CTdocPT83TitrData& r, int count) {
  const int n = r.GetDataListCnt();
  Sample out;
  const double first = r.GetDataListVolume(0), last = r.GetDataListVolume(static_cast<short>(n - 1));
  int k = 0;
  for (int i = 0; i < count; ++i) {
    const double v = first + (last - first) * i / (count - 1);
    while (k + 2 < n && r.GetDataListVolume(static_cast<short>(k + 1)) < v) ++k;
    const double v0 = r.GetDataListVolume(static_cast<short>(k));
    const double v1 = r.GetDataListVolume(static_cast<short>(k + 1));
    const double t = v1 > v0 ? (v - v0) / (v1 - v0) : 0.0;
    const auto lerp = [&](double a, double b) { return a + (b - a) * t; };
    out.volume.push_back(v);
    out.level.push_back(lerp(r.GetDataListLevel(static_cast<short>(k)),
                             r.GetDataListLevel(static_cast<short>(k + 1))));
    out.diff.push_back(lerp(r.GetDataListDiff(static_cast<short>(k)),
                            r.GetDataListDiff(static_cast<short>(k + 1))));
  }
  return out;
}

class BenchGraph : public CPTXGraph {
 public:
  // The sample result set up as the curve view sets it up, its curve and
  // derivative replaced by `count` points of the same shape before the
  // ranges are worked out.
  explicit BenchGraph(int count) {
    CTdocPT83TitrData record;
    if (record.LoadTitrDataFile(ORV_BENCH_SAMPLE_RESULT) != 0 || record.GetDataListCnt() < 2) {
      std::fprintf(stderr, "cannot read %s\n", ORV_BENCH_SAMPLE_RESULT);
      return;
    }
    SetData(&record, 0);
    const Sample sample = Resampled(record, count);
    const int main = GetLayer(4, 0), diff = GetLayer(3, 0);
    COrvGraph::InitializeData(main);
    COrvGraph::InitializeData(diff);
    for (size_t i = 0; i < sample.volume.size(); ++i) {
      AddData(main, sample.volume[i], sample.level[i]);
      AddData(diff, sample.volume[i], sample.diff[i]);
    }
    SetParameter(&record, 0, 0);
    ShowMultiGraph(&record);
    SetDrawSize(kGraphWidth, kGraphHeight);
    SetDrawSizeStyle(0);
  }

  // The curves of the last drawing as device points with their pens.
  std::vector<orv::bench::CurveStroke> Curves() {
    std::vector<orv::bench::CurveStroke> curves;
    for (int layer = 0; layer < orv::kGraphDataMax; ++layer) {
      if (GetGraphViewMode(layer) != 1 || DataCtrl[layer].m_DataList.GetCount() < 2) continue;
      curves.push_back(orv::bench::StrokeOf(DataCtrl[layer], [&](double x, double y) {
        return POINT{DrawArea.left + DataToXPixel(x, layer), DrawArea.top + DataToYPixel(y, layer)};
      }));
    }
    return curves;
  }
};

void BM_PTXGraphAgainstBareCairo(benchmark::State& state) {
  orv::SetProgramModuleState(&Program());
  const int count = static_cast<int>(state.range(0));
  auto graph = std::make_unique<BenchGraph>(count);
  orv::bench::GraphAgainstBareCairo(state, *graph);
  orv::SetProgramModuleState(nullptr);
}
BENCHMARK(BM_PTXGraphAgainstBareCairo)->Apply(orv::bench::PointCounts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
