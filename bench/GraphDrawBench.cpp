// Cost of drawing a titration curve through the graph engine alone: the
// sample curve with its axis labels, frame, dotted grid, end-point marks and
// fit lines on a cairo image, reported as a ratio to stroking the same device
// points with the same pen straight with cairo on an image of the same size
// and format, at 100, 1,000, 10,000 and 100,000 points (the PT and KF graphs
// themselves: PTXGraphBench, WDXGraphBench). Beside it, one report page with
// the graph printed to a PDF file through the PDF-file printer, in
// milliseconds.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CairoBackend.h"
#include "GraphBenchSupport.h"
#include "Printer.h"
#include "SampleTitrationGraph.h"

namespace {

using orv::bench::kGraphHeight;
using orv::bench::kGraphWidth;

void BM_GraphAgainstBareCairo(benchmark::State& state) {
  graphtest::TitrationGraph graph(static_cast<int>(state.range(0)));
  orv::ImageDC image(kGraphWidth, kGraphHeight);
  graph.SetDrawSize(kGraphWidth, kGraphHeight);
  graph.GraphDraw(&image, 0, 0);
  orv::bench::BareCairoCurves bare(kGraphWidth, kGraphHeight,
                                   {{graph.CurvePoints(), 2, graphtest::kCurveColor}});
  orv::bench::CompareInBlocks(
      state, [&] { benchmark::DoNotOptimize(graph.GraphDraw(&image, 0, 0)); },
      [&] { bare.Draw(); });
}
BENCHMARK(BM_GraphAgainstBareCairo)->Apply(orv::bench::PointCounts)->Unit(benchmark::kMicrosecond);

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
