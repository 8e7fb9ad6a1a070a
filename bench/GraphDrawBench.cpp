// Cost of drawing a titration curve through the graph engine: the 512-point
// sample curve with its axis labels, frame, grid, end-point marks and fit
// lines on a cairo image, reported as a ratio to drawing the bare polyline of
// the same 512 points with the same pen on the same kind of image.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchRatio.h"
#include "CairoBackend.h"
#include "SampleTitrationGraph.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 420;

// The baseline: the curve alone as one polyline, pen selected beforehand.
struct BarePolyline {
  orv::ImageDC image{kWidth, kHeight};
  CPen pen{PS_SOLID, 2, graphtest::kCurveColor};
  std::vector<POINT> points;

  BarePolyline() {
    graphtest::TitrationGraph graph;
    orv::ImageDC scratch(kWidth, kHeight);
    graph.SetDrawSize(kWidth, kHeight);
    graph.GraphDraw(&scratch, 0, 0);
    points = graph.CurvePoints();
    image.SelectObject(&pen);
  }
  ~BarePolyline() { image.SelectStockObject(BLACK_PEN); }
  void Draw() { image.Polyline(points.data(), static_cast<int>(points.size())); }
};

void BM_BarePolyline(benchmark::State& state) {
  BarePolyline baseline;
  for (auto _ : state) baseline.Draw();
}
BENCHMARK(BM_BarePolyline);

// For reading the ratio: the same curve segment by segment (MoveTo, then
// LineTo per point), the way the engine draws a series.
void BM_CurveByLineTo(benchmark::State& state) {
  BarePolyline curve;
  for (auto _ : state) {
    curve.image.MoveTo(curve.points[0]);
    for (size_t i = 1; i < curve.points.size(); ++i) curve.image.LineTo(curve.points[i]);
  }
}
BENCHMARK(BM_CurveByLineTo);

// Seconds per drawing of the baseline, over at least a fifth of a second.
double BaselineSeconds() {
  BarePolyline baseline;
  return orv::bench::SecondsPerPass([&] { baseline.Draw(); }, 0.2);
}

void BM_GraphWithAxesAndMarks(benchmark::State& state) {
  graphtest::TitrationGraph graph;
  orv::ImageDC image(kWidth, kHeight);
  graph.SetDrawSize(kWidth, kHeight);
  const double own = orv::bench::SecondsPerIteration(
      state, [&] { benchmark::DoNotOptimize(graph.GraphDraw(&image, 0, 0)); });
  state.counters["ratio_to_polyline"] = own / BaselineSeconds();
}
BENCHMARK(BM_GraphWithAxesAndMarks);

}  // namespace

BENCHMARK_MAIN();
