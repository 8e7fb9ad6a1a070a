// Cost of printing one result page of the PT report (layout 1, type 1) to
// the PDF-file printer: the page built by the report builder (texts, end
// points, results and the titration curve of the sample result) and printed
// through the print-job document, reported as a ratio to writing a blank
// page of the same size (A4, 600 dpi) to a PDF file.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "BenchRatio.h"
#include "DC.h"
#include "ModuleState.h"
#include "PTXPrint.h"
#include "PrintInfo.h"
#include "Printer.h"
#include "TdocPT83TitrData.h"

extern const orv::StringEntry PtUiTestProgramStrings[];
extern const std::size_t PtUiTestProgramStringsCount;

namespace {

// The report's texts come from the calling program's table.
orv::ModuleState& Program() {
  static orv::ModuleState program("report bench", PtUiTestProgramStrings,
                                  PtUiTestProgramStringsCount);
  return program;
}

std::string OutputFile() {
  return "/tmp/orv-report-bench-" + std::to_string(::getpid()) + ".pdf";
}

// One print on the PDF-file printer: a context, the print loop's settings,
// and the document of one page. draw fills the page.
template <class Draw>
void PrintOnePage(Draw draw) {
  static const std::string file = OutputFile();
  orv::PrinterInfo printer;
  orv::GetPrinterInfo(orv::kPdfFilePrinterName, printer);
  DEVMODE settings = printer.defaults;
  settings.dmPaperSize = DMPAPER_A4;
  settings.dmOrientation = DMORIENT_PORTRAIT;
  settings.dmPrintQuality = 600;
  settings.outputFile = file.c_str();
  CDC dc;
  dc.Attach(orv::CreatePrinterDC(printer, &settings));
  CPrintInfo info;
  info.m_pPD->m_devMode = settings;
  info.m_pPD->m_bHasDevMode = TRUE;
  dc.StartDoc("report bench");
  dc.StartPage();
  draw(dc, info);
  dc.EndPage();
  dc.EndDoc();
  dc.DeleteDC();
}

void BlankPage() {
  PrintOnePage([](CDC&, CPrintInfo&) {});
}

struct ResultPage {
  CTdocPT83TitrData record;
  CPTXPrint builder;

  ResultPage() {
    orv::SetProgramModuleState(&Program());
    if (record.LoadTitrDataFile(ORV_BENCH_SAMPLE_RESULT) != 0)
      std::fprintf(stderr, "cannot read %s\n", ORV_BENCH_SAMPLE_RESULT);
  }
  ~ResultPage() { orv::SetProgramModuleState(nullptr); }

  void Print() {
    PrintOnePage([&](CDC& dc, CPrintInfo& info) {
      builder.Initialize();
      builder.PrintPage1Data(&dc, &info, &record);
      info.m_nCurPage = 1;
      builder.OnPrint(&dc, &info);
    });
  }
};

void BM_BlankPage(benchmark::State& state) {
  for (auto _ : state) BlankPage();
}
BENCHMARK(BM_BlankPage)->Unit(benchmark::kMillisecond);

// Seconds per blank page, over at least half a second.
double BaselineSeconds() { return orv::bench::SecondsPerPass(BlankPage, 0.5); }

void BM_ResultPage(benchmark::State& state) {
  ResultPage page;
  const double own = orv::bench::SecondsPerIteration(state, [&] { page.Print(); });
  state.counters["ratio_to_blank_page"] = own / BaselineSeconds();
  std::remove(OutputFile().c_str());
}
BENCHMARK(BM_ResultPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
