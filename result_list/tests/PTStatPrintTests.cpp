// The statistics report of the PT build: page count and the rows on each
// page, the first page's blocks (with the PT-95 shift), the "*" of unticked
// rows, and the report printed to the PDF-file printer and looked at.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "CodePage.h"
#include "DrawingCaches.h"
#include "ListBuild.h"
#include "ListStatDocuments.h"
#include "OrvPrintJobCommand.h"
#include "PdfPrintLoop.h"
#include "PdfTestSupport.h"
#include "PrintInfo.h"
#include "Printer.h"
#include "PrivateProfile.h"
#include "StatisticsPrint.h"
#include "TestSupport.h"

namespace orv::list {
namespace {

using orv::test::stat::StatDoc;
using orv::test::stat::Text;

class PTStatPrintTest : public orv::test::stat::StatTest {
 protected:
  // count rows of PT-83 (or PT-95) results 10.00, 10.10, ...; result 3 is in
  // error in every record.
  std::vector<StatisticsResultRow> Rows(int count, bool pt95 = false) {
    std::vector<StatisticsResultRow> rows;
    for (int k = 0; k < count; ++k) {
      StatDoc d;
      d.second = k;
      d.results = {10.0 + 0.1 * (k % 3), 5.0, 0, 0, 0};
      static const char* texts[] = {"10.00", "10.10", "10.20"};
      d.texts = {texts[k % 3], "5.0", "0", "0", "0"};
      d.errors = {0, 0, 1, 0, 1};
      char name[32];
      std::snprintf(name, sizeof name, "row%03d.%s", k, pt95 ? "tda7" : "tda");
      const std::string path = dir_ / name;
      if (pt95) {
        orv::test::stat::WritePt95(path, d);
      } else {
        orv::test::stat::WritePt83(path, d);
      }
      rows.push_back({LoadStatisticsReference(path.c_str()), true});
    }
    return rows;
  }
  StatisticsAccumulators Computed(const std::vector<StatisticsResultRow>& rows) {
    StatisticsAccumulators sums;
    sums.model = rows.front().item->Model();
    std::vector<StatisticsRow> computation;
    for (const auto& r : rows) computation.push_back({r.item.get(), r.ticked});
    ComputeStatistics(computation, ReadStatisticsRounding(), sums);
    return sums;
  }
  std::multimap<std::string, Text> Page(std::vector<StatisticsResultRow>& rows, StatisticsAccumulators& sums, int p,
                                        int* built = nullptr) {
    return orv::test::stat::PrintedPage(rows, sums, p, built);
  }

};

TEST_F(PTStatPrintTest, PagesHold35RowsThen50) {
  const std::pair<int, int> counts[] = {{0, 1}, {1, 1}, {35, 1}, {36, 2}, {85, 2}, {86, 3}, {136, 4}};
  for (auto [rows, pages] : counts) EXPECT_EQ(GetStatisticsPageCount(rows), pages) << rows;

  auto rows = Rows(86);
  auto sums = Computed(rows);
  struct Expected {
    int page;
    const char* first;  // first row on the page and its top
    int firstTop;
    const char* last;
    int lastTop;
  };
  const Expected pages[] = {{0, "row000.tda", 760, "row034.tda", 760 + 34 * 40},
                            {1, "row035.tda", 160, "row084.tda", 160 + 49 * 40},
                            {2, "row085.tda", 160, "row085.tda", 160}};
  for (const Expected& e : pages) {
    SCOPED_TRACE(e.page);
    int built = 0;
    const auto texts = Page(rows, sums, e.page, &built);
    EXPECT_EQ(built, 1);
    ASSERT_EQ(texts.count(e.first), 1u);
    EXPECT_EQ(texts.find(e.first)->second.top, e.firstTop);
    EXPECT_EQ(texts.find(e.last)->second.top, e.lastTop);
    EXPECT_EQ(texts.count(e.page == 0 ? "row035.tda" : "row034.tda"), 0u);
    char footer[32];
    std::snprintf(footer, sizeof footer, "- %d/3 -", e.page + 1);
    ASSERT_EQ(texts.count(footer), 1u);
    EXPECT_EQ(texts.find(footer)->second.top, 2200);
  }
  int built = 1;
  Page(rows, sums, 3, &built);
  EXPECT_EQ(built, 0);
  // 36 rows: the second page holds the 36th alone.
  auto rows36 = Rows(36);
  auto sums36 = Computed(rows36);
  const auto second = Page(rows36, sums36, 1);
  EXPECT_EQ(second.count("row035.tda"), 1u);
  EXPECT_EQ(second.count("- 2/2 -"), 1u);
}

TEST_F(PTStatPrintTest, FirstPageBlocksAndUntickedRows) {
  auto rows = Rows(4);
  rows[3].ticked = false;
  auto sums = Computed(rows);
  const auto texts = Page(rows, sums, 0);
  const std::pair<const char*, int> tops[] = {
      {"<< Statistics result >>", 0}, {"[Grouping]", 80}, {"Method name", 120}, {"Titration contents", 160},
      {"Sample name", 200},           {"Sample ID", 240},  {"High-Sample No.", 280}, {"[Statistics result]", 360},
      {"Number of samples", 440},     {"Means", 480},      {"SD", 520},              {"RSD", 560},
      {"[%]", 560},                   {"[Data List]", 680}, {"Data Filename", 720}};
  for (auto [text, top] : tops) {
    ASSERT_EQ(texts.count(text), 1u) << text;
    EXPECT_EQ(texts.find(text)->second.top, top) << text;
  }
  EXPECT_EQ(texts.find("Acid value")->second.left, 400);
  EXPECT_EQ(texts.count("01"), 1u);
  // Result 1 over the three ticked rows; result 3 is in error everywhere: a
  // header without values.
  for (const char* value : {"3", "10.1000", "0.1000", "0.99010"}) {
    ASSERT_GE(texts.count(value), 1u) << value;
    EXPECT_EQ(texts.find(value)->second.format, 4) << value;
    EXPECT_EQ(texts.find(value)->second.left, 700) << value;
  }
  EXPECT_EQ(texts.count("Result 3"), 2u);  // statistics block and data list
  EXPECT_EQ(texts.count("5.0000"), 1u);    // result 2's mean
  // The unticked row keeps its results and gets the mark.
  ASSERT_EQ(texts.count("*"), 1u);
  EXPECT_EQ(texts.find("*")->second.top, 40 * (17 + 2 + 3));
  EXPECT_EQ(texts.find("row003.tda")->second.top, 40 * (17 + 2 + 3));
}

TEST_F(PTStatPrintTest, PT95ReferenceShiftsTheRowsUp) {
  auto rows = Rows(3, true);
  auto sums = Computed(rows);
  const auto texts = Page(rows, sums, 0);
  EXPECT_EQ(texts.count("Sample ID"), 0u);
  EXPECT_EQ(texts.find("High-Sample No.")->second.top, 240);
  EXPECT_EQ(texts.find("[Statistics result]")->second.top, 320);
  EXPECT_EQ(texts.find("[Data List]")->second.top, 640);
  EXPECT_EQ(texts.find("row000.tda7")->second.top, 720);
  EXPECT_EQ(texts.count("0.99010"), 1u);
}

// The font of the page's first text.
std::pair<std::string, int> PageFont(const COrvPrintJobQueueData& queue) {
  COrvPrintJobBlockData block = queue.GetBlock();
  block.ResetGetCommand();
  COrvPrintJobCommand c;
  while (block.GetNextCommand(c))
    if (c.Kind == orv::kPrintJobText) return {c.Font.lfFaceName, static_cast<int>(c.Font.lfHeight)};
  return {};
}

TEST_F(PTStatPrintTest, IniFontOverridesTheDefault) {
  auto rows = Rows(1);
  auto sums = Computed(rows);
  COrvPrintJobQueueData queue;
  BuildStatisticsPrintPage(queue, 0, rows, sums);
  EXPECT_EQ(PageFont(queue), (std::pair<std::string, int>{"Times New Roman", 90}));
  std::ofstream(ini_) << "[Print]\nDefaultFontName=Liberation Sans\nDefaultFontSize=120\n";
  COrvPrintJobQueueData second;
  BuildStatisticsPrintPage(second, 0, rows, sums);
  EXPECT_EQ(PageFont(second), (std::pair<std::string, int>{"Liberation Sans", 120}));
}

// The whole report on the PDF-file printer; its pages stay beside the test
// program as PNG pictures for a person to look at.
TEST_F(PTStatPrintTest, ReportOnThePdfFilePrinter) {
  if (!orv::test::HavePopplerTools()) GTEST_SKIP() << "poppler-utils is not installed";
  auto rows = Rows(40);
  rows[1].ticked = false;
  auto sums = Computed(rows);
  const std::string pdf = orv::test::OutputPath("statistics-report.pdf");
  std::filesystem::remove(pdf);
  orv::PrinterInfo printer;
  ASSERT_TRUE(orv::GetPrinterInfo(orv::kPdfFilePrinterName, printer));
  DEVMODE settings = orv::test::PdfA4Settings(printer, pdf);
  const orv::PrintDialogHandler previous = orv::SetPrintDialogHandler([&](CPrintDialog& dialog) {
    dialog.SetChoice(printer, settings);
    return IDOK;
  });
  const int printed = PrintStatistics(rows, sums);
  orv::SetPrintDialogHandler(previous);
  ASSERT_EQ(printed, 1);
  const std::string text = orv::test::PdfText(pdf, dir_ / "report.txt");
  EXPECT_NE(text.find("<< Statistics result >>"), std::string::npos);
  EXPECT_NE(text.find("10.0974"), std::string::npos);  // 39 ticked of 40
  EXPECT_NE(text.find("- 2/2 -"), std::string::npos);
  EXPECT_NE(text.find("row039.tda"), std::string::npos);
  EXPECT_EQ(orv::test::RenderPdfPages(pdf, orv::test::OutputPath("statistics-report"), 60), 2);
}

TEST_F(PTStatPrintTest, CancelledPrinterChoicePrintsNothing) {
  auto rows = Rows(1);
  auto sums = Computed(rows);
  const orv::PrintDialogHandler previous =
      orv::SetPrintDialogHandler([](CPrintDialog&) { return IDCANCEL; });
  EXPECT_EQ(PrintStatistics(rows, sums), 0);
  orv::SetPrintDialogHandler(previous);
}

// The font caches of the printed pages end with the program.
class ReleaseCaches : public ::testing::Environment {
 public:
  void TearDown() override { orv::ReleaseDrawingCaches(); }
};
const auto* const kReleaseCaches = ::testing::AddGlobalTestEnvironment(new ReleaseCaches);

}  // namespace
}  // namespace orv::list
