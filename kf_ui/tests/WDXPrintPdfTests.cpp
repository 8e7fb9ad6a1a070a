// KF reports printed to the PDF-file printer page by page, as the print
// loop prints them, then read back with pdftotext (poppler-utils): the page
// count from the text's page breaks and the key texts. The PDFs stay in the
// test's binary folder (wdx-report-*.pdf) for a person to open.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "KfPrintTestSupport.h"
#include "Printer.h"
#include "PdfPrintLoop.h"
#include "PdfTestSupport.h"
#include "TestSupport.h"
#include "WDXPrint.h"

using kfprinttest::ReportHc;
using kfprinttest::ReportHv;

namespace {

using Build = std::function<void(CWDXPrint& builder, CDC* dc, CPrintInfo* info)>;

// Builds the report on the PDF-file printer and prints pages 1 to pages
// into pdf; the number of pages printed.
int PrintToPdf(const std::string& pdf, int pages, const Build& build) {
  return orv::test::PrintBuilderToPdf<CWDXPrint>(pdf, "KF report", build,
                                                 [pages](const CWDXPrint&) { return pages; });
}

struct PdfCase {
  const char* name;
  int pages;
  Build build;
  std::vector<std::string> texts;  // UTF-8
};

TEST(WDXPrintPdf, OneReportPerLayout) {
  if (!orv::test::RunTool("pdftotext", {"-v"})) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  const std::vector<PdfCase> cases = {
      {"layout1", 3,
       [](CWDXPrint& b, CDC* dc, CPrintInfo* info) {
         auto r = ReportHc(51);
         b.PrintPage1Data(dc, info, r.get());
         EXPECT_EQ(b.GetBlockCount(), 3);
       },
       {"<< Titration Result >>", "Toluene", "03-07", "05/17/2024 09:41", "KF-83 / S1234",
        "[Titration curve]", "1 / 3", "[ Data List ]", "Accumulated moisture", "2 / 3", "3 / 3"}},
      {"layout2", 2,
       [](CWDXPrint& b, CDC* dc, CPrintInfo* info) {
         auto hv = ReportHv();
         auto hc = ReportHc();
         b.PrintPage2Data(dc, info, hv.get());
         b.PrintPage2Data(dc, info, hc.get());
         b.PrintPage2Data(dc, info, hv.get());
         EXPECT_EQ(b.GetBlockCount(), 3);
       },
       {"Titration burette factor", "Reagent consumption(anode)", "µg/min", "[Result]"}},
      {"layout4", 2,
       [](CWDXPrint& b, CDC* dc, CPrintInfo* info) {
         auto hv = ReportHv();
         auto hc = ReportHc();
         for (int i = 0; i < 5; ++i) {
           if (i % 2) b.PrintPage4Data(dc, info, hc.get());
           else b.PrintPage4Data(dc, info, hv.get());
         }
         EXPECT_EQ(b.GetBlockCount(), 5);
       },
       {"WATER-STD", "LOT-42", "ug/sec", "Dose volume"}},
  };
  for (const PdfCase& c : cases) {
    const std::string pdf = orv::test::OutputPath(std::string("wdx-report-") + c.name + ".pdf");
    std::filesystem::remove(pdf);
    ASSERT_EQ(PrintToPdf(pdf, c.pages, c.build), c.pages) << c.name;
    ASSERT_TRUE(std::filesystem::exists(pdf)) << c.name;
    const std::string text = orv::test::PdfText(pdf, pdf + ".txt");
    ASSERT_FALSE(text.empty()) << c.name;
    size_t breaks = 0;
    for (char ch : text) breaks += ch == '\f';
    EXPECT_EQ(breaks, static_cast<size_t>(c.pages)) << c.name;
    // pdftotext spaces words by their drawn gaps: compare without blanks.
    auto solid = [](std::string t) {
      std::erase(t, ' ');
      return t;
    };
    const std::string all = solid(text);
    for (const std::string& t : c.texts)
      EXPECT_NE(all.find(solid(t)), std::string::npos) << c.name << ": " << t;
  }
}

}  // namespace
