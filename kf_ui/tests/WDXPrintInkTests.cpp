// KF report pages printed into a picture in both languages: every text sits
// whole inside its box and above the rules of the page. The pictures stay
// in the test's binary folder (wdx-ink-*.png) for a person to look at.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CodePage.h"
#include "DrawingCaches.h"
#include "KfPrintTestSupport.h"
#include "ReportInk.h"
#include "TestSupport.h"
#include "WDXPrint.h"

using kfprinttest::ReportHc;
using kfprinttest::ReportHv;

namespace {

using Build = std::function<void(CWDXPrint& builder, CDC* dc, CPrintInfo* info)>;

struct InkCase {
  const char* name;
  Build build;
  int block;  // the first block of a sheet
  int page;
};

TEST(WDXPrintInk, TextsSitInsideTheirBoxesAboveTheRules) {
  const std::vector<InkCase> cases = {
      {"result-hc", [](CWDXPrint& b, CDC* dc, CPrintInfo* info) { b.PrintPage1Data(dc, info, ReportHc(60).get()); },
       0, 1},
      {"data-list", [](CWDXPrint& b, CDC* dc, CPrintInfo* info) { b.PrintPage1Data(dc, info, ReportHc(60).get()); },
       1, 2},
      {"result-hv", [](CWDXPrint& b, CDC* dc, CPrintInfo* info) { b.PrintPage1Data(dc, info, ReportHv().get()); },
       0, 1},
      {"layout2", [](CWDXPrint& b, CDC* dc, CPrintInfo* info) { b.PrintPage2Data(dc, info, ReportHc().get()); },
       0, 1},
      {"layout4", [](CWDXPrint& b, CDC* dc, CPrintInfo* info) { b.PrintPage4Data(dc, info, ReportHv().get()); },
       0, 1},
  };
  for (orv::UILanguage language : {orv::UILanguage::English, orv::UILanguage::Japanese}) {
    orv::SetUILanguage(language);
    const std::string tag = language == orv::UILanguage::Japanese ? "ja" : "en";
    for (const InkCase& c : cases) {
      SCOPED_TRACE(tag + " " + c.name);
      auto picture = orv::test::MakePagePicture(300);
      CWDXPrint builder;
      c.build(builder, picture->image.get(), &picture->info);
      const orv::test::PageInk ink = orv::test::LookAtPage(
          builder, *picture, c.page, c.block, orv::test::OutputPath("wdx-ink-" + tag + "-" + c.name + ".png"));
      EXPECT_EQ(ink.misplaced, std::vector<std::string>());
      // The page was drawn: most texts left ink.
      EXPECT_GT(ink.inked, ink.texts / 2);
    }
    orv::ResetLocaleSettings();
  }
}

// The caches of the fonts the pages drew with end with the process.
class ReleaseCaches : public ::testing::Environment {
 public:
  void TearDown() override { orv::ReleaseDrawingCaches(); }
};
const auto* const kReleaseCaches = ::testing::AddGlobalTestEnvironment(new ReleaseCaches);

}  // namespace
