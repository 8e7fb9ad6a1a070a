// Cost of an end-point re-detection on a 512-point curve (reset, parameters,
// intake of every point, the search of the titration form), reported as a
// ratio to one five-point least-squares smoothing pass over the same points.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "BenchRatio.h"
#include "EPDetector.h"

namespace {

constexpr int kPoints = CEPDetector::kMaxPoints;

struct Curve {
  std::vector<double> volume;
  std::vector<double> level;
};

// Three jumps with a little noise, at uneven steps: work for every part of
// the search.
const Curve& Points() {
  static const Curve curve = [] {
    Curve c;
    double v = 0.0;
    unsigned noise = 12345u;
    for (int i = 0; i < kPoints; ++i) {
      noise = noise * 1103515245u + 12345u;
      const double jitter = static_cast<double>((noise >> 16) % 1000) / 1000.0 - 0.5;
      double e = 0.0;
      for (double centre : {8.0, 16.0, 24.0}) e += 75.0 * (1.0 + std::tanh((v - centre) / 0.3));
      c.volume.push_back(v);
      c.level.push_back(e + jitter);
      v += 0.05 + 0.02 * (i % 3);
    }
    return c;
  }();
  return curve;
}

// The baseline: a slope by least squares over each run of five points.
void SmoothingPass(std::vector<double>& slopes) {
  const Curve& c = Points();
  for (int n = 2; n < kPoints - 2; ++n) {
    double sx = 0.0, sy = 0.0, sxx = 0.0, sxy = 0.0;
    for (int k = n - 2; k <= n + 2; ++k) {
      const double x = c.volume[k] - c.volume[n];
      sx += x;
      sy += c.level[k];
      sxx += x * x;
      sxy += x * c.level[k];
    }
    slopes[n] = (5.0 * sxy - sx * sy) / (5.0 * sxx - sx * sx);
  }
  benchmark::DoNotOptimize(slopes.data());
}

void Detect(CEPDetector& engine, short form) {
  const Curve& c = Points();
  EPDETECT_PARAM param;
  param.TitrForm = form;
  param.EPCount = 3;
  param.ESenceDeg = 30.0;
  engine.Reset();
  engine.SetPreampCode(3);
  engine.SetParameters(param);
  engine.SetStartOffset(0);
  for (int i = 0; i < kPoints; ++i) engine.AddPoint(c.volume[i], c.level[i], i, 0.0);
  if (form == 2) {
    engine.RunIntersect(0);
  } else {
    engine.RunEPStop(0);
  }
  benchmark::DoNotOptimize(engine.GetEPCount());
}

void Measure(benchmark::State& state, short form) {
  CEPDetector& engine = CEPDetector::Instance();
  std::vector<double> slopes(kPoints);
  const double baseline = orv::bench::SecondsPerPass([&] { SmoothingPass(slopes); }, 0.25);
  const double own = orv::bench::SecondsPerIteration(state, [&] { Detect(engine, form); });
  state.counters["ratio_to_smoothing"] = own / baseline;
  state.counters["end_points"] = engine.GetEPCount();
}

void BM_SmoothingPass(benchmark::State& state) {
  std::vector<double> slopes(kPoints);
  for (auto _ : state) SmoothingPass(slopes);
}
BENCHMARK(BM_SmoothingPass)->Unit(benchmark::kMicrosecond);

void BM_DetectEPStop(benchmark::State& state) { Measure(state, 0); }
BENCHMARK(BM_DetectEPStop)->Unit(benchmark::kMicrosecond);

void BM_DetectFull(benchmark::State& state) { Measure(state, 3); }
BENCHMARK(BM_DetectFull)->Unit(benchmark::kMicrosecond);

void BM_DetectIntersect(benchmark::State& state) { Measure(state, 2); }
BENCHMARK(BM_DetectIntersect)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
