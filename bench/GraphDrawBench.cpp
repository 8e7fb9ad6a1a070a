// Cost of drawing a titration curve through the graph engine: the sample
// curve with its axis labels, frame, dotted grid, end-point marks and fit
// lines on a cairo image, reported as a ratio to drawing the bare polyline of
// the same points with the same pen on the same kind of image, at 100, 1,000,
// 10,000 and 100,000 points. Beside it, one report page with the graph
// printed to a PDF file through the PDF-file printer, in milliseconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "CairoBackend.h"
#include "Printer.h"
#include "SampleTitrationGraph.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 420;

// The baseline: the curve alone as one polyline, pen selected beforehand.
struct BarePolyline {
  orv::ImageDC image{kWidth, kHeight};
  CPen pen{PS_SOLID, 2, graphtest::kCurveColor};
  std::vector<POINT> points;

  explicit BarePolyline(int count) {
    graphtest::TitrationGraph graph(count);
    orv::ImageDC scratch(kWidth, kHeight);
    graph.SetDrawSize(kWidth, kHeight);
    graph.GraphDraw(&scratch, 0, 0);
    points = graph.CurvePoints();
    image.SelectObject(&pen);
  }
  ~BarePolyline() { image.SelectStockObject(BLACK_PEN); }
  void Draw() { image.Polyline(points.data(), static_cast<int>(points.size())); }
};

void PointCounts(benchmark::internal::Benchmark* b) {
  for (int count : {100, 1000, 10000, 100000}) b->Arg(count);
}

void BM_BarePolyline(benchmark::State& state) {
  BarePolyline baseline(static_cast<int>(state.range(0)));
  for (auto _ : state) baseline.Draw();
}
BENCHMARK(BM_BarePolyline)->Apply(PointCounts)->Unit(benchmark::kMicrosecond);

// For reading the ratio: the same curve segment by segment (MoveTo, then
// LineTo per point).
void BM_CurveByLineTo(benchmark::State& state) {
  BarePolyline curve(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    curve.image.MoveTo(curve.points[0]);
    for (size_t i = 1; i < curve.points.size(); ++i) curve.image.LineTo(curve.points[i]);
  }
}
BENCHMARK(BM_CurveByLineTo)->Apply(PointCounts)->Unit(benchmark::kMicrosecond);

// Seconds per drawing of the baseline, over at least a fifth of a second.
double BaselineSeconds(int count) {
  BarePolyline baseline(count);
  return orv::bench::SecondsPerPass([&] { baseline.Draw(); }, 0.2);
}

void BM_GraphWithAxesAndMarks(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  graphtest::TitrationGraph graph(count);
  orv::ImageDC image(kWidth, kHeight);
  graph.SetDrawSize(kWidth, kHeight);
  const double own = orv::bench::SecondsPerIteration(
      state, [&] { benchmark::DoNotOptimize(graph.GraphDraw(&image, 0, 0)); });
  state.counters["ratio_to_polyline"] = own / BaselineSeconds(count);
}
BENCHMARK(BM_GraphWithAxesAndMarks)->Apply(PointCounts)->Unit(benchmark::kMicrosecond);

// One page to a PDF file: the graph (512 points) over the upper half of the
// printer's page, then the document ended and the file saved.
void BM_GraphPageToPdf(benchmark::State& state) {
  orv::PrinterInfo pdfPrinter;
  if (!orv::GetPrinterInfo(orv::kPdfFilePrinterName, pdfPrinter)) {
    state.SkipWithError("no PDF-file printer");
    return;
  }
  const std::string pdf =
      (std::filesystem::temp_directory_path() / "orv-graph-bench-page.pdf").string();
  graphtest::TitrationGraph graph;
  for (auto _ : state) {
    CDC dc;
    dc.Attach(orv::CreatePrinterDC(pdfPrinter, nullptr, pdf.c_str()));
    graph.SetDrawSize(dc.GetDeviceCaps(HORZRES), dc.GetDeviceCaps(VERTRES) / 2);
    dc.StartDoc("Graph");
    dc.StartPage();
    benchmark::DoNotOptimize(graph.GraphDraw(&dc, 0, 0));
    dc.EndPage();
    dc.EndDoc();
    dc.DeleteDC();
  }
  std::error_code ignored;
  std::filesystem::remove(pdf, ignored);
}
BENCHMARK(BM_GraphPageToPdf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
