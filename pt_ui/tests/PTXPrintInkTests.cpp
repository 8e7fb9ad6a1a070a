// PT report pages printed into a picture in both languages: every text sits
// whole inside its box and above the rules of its table. The pictures stay
// in the test's binary folder (ptx-ink-*.png) for a person to look at.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CodePage.h"
#include "PtUiTestSupport.h"
#include "PtxPrintTestSupport.h"
#include "ReportInk.h"
#include "TestSupport.h"

using namespace ptxprinttest;  // NOLINT: the tests speak in rows and commands

namespace {

using Build = std::function<void(CPTXPrint& builder, CDC* dc, CPrintInfo* info)>;

struct InkCase {
  const char* name;
  Build build;
  int pages;  // layout 1: page n is block n - 1; layouts 2 and 4: the first sheet
};

TEST(PTXPrintInk, TextsSitInsideTheirBoxesAboveTheRules) {
  ptuitest::ProgramInForce program;
  const std::vector<InkCase> cases = {
      // Layout 1 with every block, each page with its table rules.
      {"all-blocks", &PrintAllBlocks, 7},
      {"type2", [](CPTXPrint& b, CDC* dc, CPrintInfo* info) { b.PrintPage1DataT2(dc, info, ReportRecord().get()); },
       1},
      {"pt95", [](CPTXPrint& b, CDC* dc, CPrintInfo* info) { b.PrintPage1Data(dc, info, ReportRecord95().get()); },
       1},
      {"layout2", [](CPTXPrint& b, CDC* dc, CPrintInfo* info) { b.PrintPage2Data(dc, info, ReportRecord().get()); },
       1},
      {"layout4", [](CPTXPrint& b, CDC* dc, CPrintInfo* info) { b.PrintPage4Data(dc, info, ReportRecord().get()); },
       1},
  };
  for (orv::UILanguage language : {orv::UILanguage::English, orv::UILanguage::Japanese}) {
    orv::SetUILanguage(language);
    const std::string tag = language == orv::UILanguage::Japanese ? "ja" : "en";
    for (const InkCase& c : cases) {
      auto picture = orv::test::MakePagePicture(300);
      CPTXPrint builder;
      c.build(builder, picture->image.get(), &picture->info);
      for (int page = 1; page <= c.pages; ++page) {
        const std::string name = tag + "-" + c.name + "-" + std::to_string(page);
        SCOPED_TRACE(name);
        const orv::test::PageInk ink =
            orv::test::LookAtPage(builder, *picture, page, page - 1, orv::test::OutputPath("ptx-ink-" + name + ".png"));
        EXPECT_EQ(ink.misplaced, std::vector<std::string>());
        EXPECT_GT(ink.inked, ink.texts / 2);
      }
    }
    orv::ResetLocaleSettings();
  }
}

}  // namespace
