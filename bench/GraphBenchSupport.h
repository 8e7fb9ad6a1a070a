// What the graph benchmarks share: the point counts, the baseline (the
// curves a graph draws, stroked straight with cairo on an image of the same
// size and format) and the timing of a drawing against it in alternate
// blocks, so that both see the same machine at the same moment.
#pragma once

#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <ctime>
#include <utility>
#include <vector>

#include "CairoBackend.h"
#include "Geometry.h"
#include "OrvGraph.h"
#include "OrvTypes.h"

namespace orv::bench {

// The PT analysis program's curve view at its usual size.
constexpr int kGraphWidth = 640;
constexpr int kGraphHeight = 420;

inline void PointCounts(benchmark::internal::Benchmark* b) {
  for (int count : {100, 1000, 10000, 100000}) b->Arg(count);
}

// One curve as the graph drew it: its device points and its pen.
struct CurveStroke {
  std::vector<POINT> points;
  int width = 1;
  COLORREF color = 0;
};

// A series of a graph as it drew it: its points through `at`, the graph's
// own conversion to device pixels, and its pen.
template <class At>
CurveStroke StrokeOf(const CGraphDataCtrl& series, At at) {
  CurveStroke curve;
  curve.width = series.m_LineGraphStyle.GetWidth();
  curve.color = series.m_LineGraphStyle.GetColor();
  POSITION pos = series.m_DataList.GetHeadPosition();
  while (pos) {
    const CGraphData& p = series.m_DataList.GetNext(pos);
    curve.points.push_back(at(p.GetXData(), p.GetYData()));
  }
  return curve;
}

// The baseline: every curve of a graph as one bare cairo path each, on an
// RGB24 image of the graph's size, with the pen the drawing layer makes
// (its width, round ends and joins when wider than a pixel, lines through
// pixel centres for odd widths). No axes, labels, grid, marks, clipping or
// point conversion: what is left of a graph's drawing is its own cost.
class BareCairoCurves {
 public:
  BareCairoCurves(int width, int height, std::vector<CurveStroke> curves)
      : surface_(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height)),
        cr_(cairo_create(surface_)),
        curves_(std::move(curves)) {
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_paint(cr_);
  }
  ~BareCairoCurves() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
  }
  BareCairoCurves(const BareCairoCurves&) = delete;
  BareCairoCurves& operator=(const BareCairoCurves&) = delete;

  void Draw() {
    for (const CurveStroke& curve : curves_) {
      if (curve.points.size() < 2) continue;
      const int width = std::max(curve.width, 1);
      const double offset = width % 2 ? 0.5 : 0.0;
      cairo_set_source_rgb(cr_, GetRValue(curve.color) / 255.0, GetGValue(curve.color) / 255.0,
                           GetBValue(curve.color) / 255.0);
      cairo_set_line_width(cr_, width);
      cairo_set_line_cap(cr_, width > 1 ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_SQUARE);
      cairo_set_line_join(cr_, width > 1 ? CAIRO_LINE_JOIN_ROUND : CAIRO_LINE_JOIN_MITER);
      cairo_move_to(cr_, curve.points[0].x + offset, curve.points[0].y + offset);
      for (size_t i = 1; i < curve.points.size(); ++i)
        cairo_line_to(cr_, curve.points[i].x + offset, curve.points[i].y + offset);
      cairo_stroke(cr_);
    }
    cairo_surface_flush(surface_);
  }

 private:
  cairo_surface_t* surface_;
  cairo_t* cr_;
  std::vector<CurveStroke> curves_;
};

// Seconds of processor time this thread has used: on a machine shared with
// other work, time spent waiting for a processor counts for neither side.
inline double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

// The middle value of a list (it is reordered).
inline double Median(std::vector<double>& values) {
  if (values.empty()) return 0.0;
  const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
  std::nth_element(values.begin(), middle, values.end());
  return *middle;
}

// Runs `own` and `baseline` in alternate blocks of about a millisecond of
// `own` each, as long as the benchmark's loop runs, and reports the
// processor time of one call of each (own_us, bare_us: the medians over the
// blocks) and their ratio (ratio_to_bare: the median of the ratios of
// neighbouring blocks, which see the machine alike; ratio_mean: of the
// totals).
template <class Own, class Baseline>
void CompareInBlocks(benchmark::State& state, Own own, Baseline baseline) {
  // Fonts, layouts and caches are made by the first drawing, not timed.
  own();
  baseline();
  const double start = ThreadSeconds();
  own();
  const double once = std::max(ThreadSeconds() - start, 1e-7);
  const long long block = std::max(1LL, static_cast<long long>(1e-3 / once));
  double ownSeconds = 0, baselineSeconds = 0;
  std::vector<double> owns, baselines, ratios;
  for (auto _ : state) {
    const double a = ThreadSeconds();
    for (long long i = 0; i < block; ++i) own();
    const double b = ThreadSeconds();
    for (long long i = 0; i < block; ++i) baseline();
    const double c = ThreadSeconds();
    ownSeconds += b - a;
    baselineSeconds += c - b;
    owns.push_back(b - a);
    baselines.push_back(c - b);
    ratios.push_back((b - a) / (c - b));
  }
  const double calls = static_cast<double>(block);
  state.counters["own_us"] = 1e6 * Median(owns) / calls;
  state.counters["bare_us"] = 1e6 * Median(baselines) / calls;
  state.counters["ratio_to_bare"] = Median(ratios);
  state.counters["ratio_mean"] = ownSeconds / baselineSeconds;
}

// A family graph (with Curves(): its curves as it drew them) drawn on an
// image of the view's size against its curves stroked bare.
template <class Graph>
void GraphAgainstBareCairo(benchmark::State& state, Graph& graph) {
  orv::ImageDC image(kGraphWidth, kGraphHeight);
  graph.GraphDraw(&image, 0, 0);
  BareCairoCurves bare(kGraphWidth, kGraphHeight, graph.Curves());
  CompareInBlocks(
      state, [&] { benchmark::DoNotOptimize(graph.GraphDraw(&image, 0, 0)); }, [&] { bare.Draw(); });
}

}  // namespace orv::bench
