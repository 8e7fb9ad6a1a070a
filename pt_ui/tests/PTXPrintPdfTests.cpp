// Reports of the PT report builder printed to the PDF-file printer page by
// page, as the print loop prints them, then read back with the poppler
// tools: the page count from the rendered pages and the key texts from the
// PDF's text. The PDFs and their pages (PNG) stay in the test's binary
// folder (ptx-report-*.pdf, ptx-report-*-N.png) for a person to open.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CodePage.h"
#include "DrawingCaches.h"
#include "PdfPrintLoop.h"
#include "PdfTestSupport.h"
#include "ProcessTestSupport.h"
#include "Printer.h"
#include "PtUiTestSupport.h"
#include "PtxPrintTestSupport.h"

using namespace ptxprinttest;  // NOLINT: the tests speak in rows and commands

namespace {

using Build = std::function<void(CPTXPrint& builder, CDC* dc, CPrintInfo* info)>;

// Builds the report on the PDF-file printer and prints every page the
// builder collected into pdf; the number of pages printed.
int PrintToPdf(const std::string& pdf, const Build& build) {
  return orv::test::PrintBuilderToPdf<PtxPrintProbe>(
      pdf, "PT report", build, [](const PtxPrintProbe& builder) {
        // Layouts 2 and 4 put two or four blocks on a sheet.
        const CSize grid = builder.m_PrintJobDocument.GetPageStyle().GetPrintBlock();
        const int perSheet = std::max(1L, static_cast<long>(grid.cx) * grid.cy);
        return (builder.GetBlockCount() + perSheet - 1) / perSheet;
      });
}

struct PdfCase {
  const char* name;
  Build build;
  int pages;
  std::vector<std::string> texts;   // UTF-8, each found in the PDF's text
  std::vector<std::string> absent;  // none of these
};

std::vector<PdfCase> Cases() {
  auto type1 = [](std::function<void(CTdocPT83TitrData&)> change) {
    return [change](CPTXPrint& b, CDC* dc, CPrintInfo* info) {
      auto r = ReportRecord();
      change(*r);
      b.PrintPage1Data(dc, info, r.get());
    };
  };
  return {
      {"pt83", type1([](CTdocPT83TitrData&) {}), 1,
       {"<< Titration result >>", "Caustic lye", "03-07", "05/17/2024 09:41", "1.41", "12.00",
        "5.0000", "11.0000", "EP5", "[Titration curve]", "1/1"},
       {"Optimal volume", "Re-Calculation"}},
      {"pt83-compensation",
       type1([](CTdocPT83TitrData& r) { r.SetCalcParaLiquComp(1); }), 1,
       {"Optimal volume", "23.0", "20.0", "1.41"},
       {}},
      {"pt83-combined-recalculated",
       type1([](CTdocPT83TitrData& r) {
         r.SetFlagRecalc(1);
         r.SetFlagCombine(1);
       }),
       1,
       {"<< Re-Calculation >>", "Sample No. (Group)", "03-07 (2)"},
       {"Titration result"}},
      {"pt95",
       [](CPTXPrint& b, CDC* dc, CPrintInfo* info) {
         auto r = ReportRecord95();
         b.PrintPage1Data(dc, info, r.get());
       },
       1,
       {"PT-95 / B7781", "Caustic lye", "5.0123", "1.41", "195.0000"},
       {"Titration reagent", "Sample ID"}},
      {"type2",
       [](CPTXPrint& b, CDC* dc, CPrintInfo* info) {
         auto r = ReportRecord();
         r->SetVarlistCalcVarName(0, "co1");
         r->SetVarlistCalcVarValue(0, 1.0);
         r->SetVarlistCalcVarUseFlag(0, 1);
         r->SetVarlistCalcVarName(1, "CO1");
         r->SetVarlistCalcVarUseFlag(1, 1);
         b.PrintPage1DataT2(dc, info, r.get());
       },
       1,
       {"Data filename", "[End point]", "Result1", "EP1*TF*C1/S", "[Constant List]", "co1",
        "1.00000000", "[Print date]"},
       {"Result3", "CO1 "}},
      {"type2-pt95",
       [](CPTXPrint& b, CDC* dc, CPrintInfo* info) {
         auto r = ReportRecord95();
         b.PrintPage1DataT2(dc, info, r.get());
       },
       1,
       {"PT-95 / B7781", "Result5", "FV*C4"},
       {}},
      // A damaged settings file: a font size past any paper and a font name
      // longer than a face name holds still print the page.
      {"damaged-font-settings",
       [](CPTXPrint& b, CDC* dc, CPrintInfo* info) {
         IniFile ini("[Print]\nDefaultFontSize=2147483647\nDefaultFontName=" +
                     std::string(300, 'X') + "\n");
         b.SetIniFileName(ini.Path());
         auto r = ReportRecord();
         b.PrintPage1Data(dc, info, r.get());
       },
       1,
       {},
       {}},
      {"all-blocks", &PrintAllBlocks, 7,
       {"[Formula]", "Formula1", "EP1*TF*C1/S", "[Constant List]", "1.25000000", "[Data List]",
        "Diff.Pot.", "151", "[End Sense (Auto EP)]", "End Sense is not found.",
        "7/7"},
       {"Elapsed time"}},
      {"layout2",
       [](CPTXPrint& b, CDC* dc, CPrintInfo* info) {
         auto first = ReportRecord();
         auto second = ReportRecord95();
         auto third = ReportRecord();
         third->SetSampleName("Third sample");
         b.PrintPage2Data(dc, info, first.get());
         b.PrintPage2Data(dc, info, second.get());
         b.PrintPage2Data(dc, info, third.get());
       },
       2,
       {"PT-83 / A1234", "PT-95 / B7781", "Third sample", "EP5", "[Result]", "CO5", "12.00"},
       {"1/1", "Result1"}},
      {"layout4",
       [](CPTXPrint& b, CDC* dc, CPrintInfo* info) {
         auto r = ReportRecord();
         auto r95 = ReportRecord95();
         auto fifth = ReportRecord();
         fifth->SetSampleName("Fifth sample");
         for (int i = 0; i < 2; ++i) {
           b.PrintPage4Data(dc, info, r.get());
           b.PrintPage4Data(dc, info, r95.get());
         }
         b.PrintPage4Data(dc, info, fifth.get());
       },
       2,
       {"Caustic lye", "Fifth sample", "Result1", "Result5", "LOT-0042"},
       {"Result3", "EP1", "1/1"}},
      {"two-results",
       [](CPTXPrint& b, CDC* dc, CPrintInfo* info) {
         auto first = ReportRecord();
         auto second = ReportRecord95();
         b.PrintPage1Data(dc, info, first.get());
         b.PrintPage1Data(dc, info, second.get());
       },
       2,
       {"PT-83 / A1234", "PT-95 / B7781"},
       {"2/2"}},
  };
}

class PTXPrintPdf : public ::testing::TestWithParam<PdfCase> {
 protected:
  void SetUp() override {
    if (!orv::test::HavePopplerTools()) GTEST_SKIP() << "poppler-utils is not installed";
  }
  ptuitest::ProgramInForce program_;
  orv::test::TempFolder folder_{"ptx-pdf"};
};

// Prints the case and checks its pages and texts; the PDF's text. inChild:
// the print runs in a child process, which ends without the leak check.
std::string CheckPdf(const std::string& name, int pages, const Build& build,
                     const std::string& textFile, bool inChild = false) {
  const std::string pdf = orv::test::OutputPath("ptx-report-" + name + ".pdf");
  std::filesystem::remove(pdf);
  if (inChild) {
    const pid_t child = orv::test::ForkChild([&] { return PrintToPdf(pdf, build); });
    EXPECT_EQ(orv::test::WaitChild(child), pages);
  } else {
    EXPECT_EQ(PrintToPdf(pdf, build), pages);
  }
  EXPECT_EQ(orv::test::RenderPdfPages(pdf, orv::test::OutputPath("ptx-report-" + name), 60), pages);
  const std::string text = orv::test::PdfText(pdf, textFile);
  EXPECT_FALSE(text.empty());
  return text;
}

TEST_P(PTXPrintPdf, PagesAndKeyTexts) {
  const PdfCase& c = GetParam();
  const std::string text = CheckPdf(c.name, c.pages, c.build, folder_.File("text.txt"));
  for (const std::string& t : c.texts) EXPECT_NE(text.find(t), std::string::npos) << t;
  for (const std::string& t : c.absent) EXPECT_EQ(text.find(t), std::string::npos) << t;
}

INSTANTIATE_TEST_SUITE_P(Reports, PTXPrintPdf, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (ch == '-') ch = '_';
                           return name;
                         });

// The system's PDF library leaks a small buffer (768 bytes, inside its
// font subsetting) each time it embeds a Japanese OpenType font; this
// report is printed in a child process so that the leak check of the test
// program stays strict for the suite's own code.
TEST(PTXPrintPdfJapanese, ReportShowsTheSampleName) {
  if (!orv::test::HavePopplerTools()) GTEST_SKIP() << "poppler-utils is not installed";
  ptuitest::ProgramInForce program;
  orv::test::TempFolder folder("ptx-pdf");
  orv::SetUILanguage(orv::UILanguage::Japanese);
  const std::string sample = orv::FromUtf8("苛性ソーダ液");
  const std::string text = CheckPdf(
      "pt83-japanese", 1,
      [&](CPTXPrint& b, CDC* dc, CPrintInfo* info) {
        auto r = ReportRecord();
        r->SetSampleName(sample.c_str());
        b.PrintPage1Data(dc, info, r.get());
      },
      folder.File("text.txt"), true);
  orv::ResetLocaleSettings();
  for (const char* t : {"苛性ソーダ液", "サンプル名", "滴定結果", "2024/05/17 09:41", "1.41"})
    EXPECT_NE(text.find(t), std::string::npos) << t;
}

// The caches of the fonts the reports drew with end with the process.
class ReleaseCaches : public ::testing::Environment {
 public:
  void TearDown() override { orv::ReleaseDrawingCaches(); }
};
const auto* const kReleaseCaches = ::testing::AddGlobalTestEnvironment(new ReleaseCaches);

}  // namespace
