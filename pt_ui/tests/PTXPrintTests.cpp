// The PT report builder: page counts of layout 1, the block switches and
// print fonts of the caller's settings file, page numbering per result,
// the forwarders to the print-job document and copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PtUiTestSupport.h"
#include "PtxPrintTestSupport.h"

using namespace ptxprinttest;  // NOLINT: the tests speak in rows and commands

namespace {

// A record with n used variables and m data points.
std::unique_ptr<CTdocPT83TitrData> Sized83(int variables, int points) {
  auto r = std::make_unique<CTdocPT83TitrData>();
  for (short k = 0; k < variables; ++k) r->SetVarlistCalcVarUseFlag(k, 1);
  r->SetDataListCnt(static_cast<short>(points));
  return r;
}
std::unique_ptr<CTdocPT95TitrData> Sized95(int variables, int points) {
  auto r = std::make_unique<CTdocPT95TitrData>();
  for (short k = 0; k < variables; ++k) r->SetVarlistCalcVarUseFlag(k, 1);
  r->SetDataListCnt(static_cast<short>(points));
  return r;
}

TEST(PTXPrintPages, FormulaAndDataListPageCounts) {
  CPTXPrint builder;
  // The first formula page holds 43 variables, each further one 50.
  const int calcCases[][2] = {{0, 1}, {1, 1}, {43, 1}, {44, 2}, {93, 2}, {94, 3}, {100, 3}};
  for (const auto& c : calcCases) {
    auto r83 = Sized83(c[0], 0);
    ASSERT_EQ(r83->GetVarlistUseVariableCount(), c[0]);
    EXPECT_EQ(builder.GetPrintPage1CalcPage(r83.get()), c[1]) << c[0];
    if (c[0] <= 76) {
      auto r95 = Sized95(c[0], 0);
      EXPECT_EQ(builder.GetPrintPage1CalcPage(r95.get()), c[1]) << c[0];
    }
  }
  // 50 rows to a data-list page.
  const int listCases[][2] = {{0, 1}, {1, 1}, {50, 1}, {51, 2}, {120, 3}, {256, 6}, {512, 11}};
  for (const auto& c : listCases) {
    auto r83 = Sized83(0, c[0]);
    EXPECT_EQ(builder.GetPrintPage1DataListPage(r83.get()), c[1]) << c[0];
    if (c[0] <= 256) {
      auto r95 = Sized95(0, c[0]);
      EXPECT_EQ(builder.GetPrintPage1DataListPage(r95.get()), c[1]) << c[0];
    }
  }
  auto r83 = Sized83(44, 51);
  auto r95 = Sized95(44, 51);
  EXPECT_EQ(builder.GetPrintPage1EPJudgePage(r83.get()), 1);
  EXPECT_EQ(builder.GetPrintPage1EPJudgePage(r95.get()), 1);

  // result, calc, data list, end sense: 1 + 2 + 2 + 1.
  const int layoutCases[][5] = {{0, 0, 0, 0, 0}, {1, 0, 0, 0, 1}, {1, 1, 0, 0, 3},
                                {1, 1, 1, 0, 5}, {1, 1, 1, 1, 6}, {0, 0, 1, 1, 3},
                                {2, -1, 0, 7, 4}};
  for (const auto& c : layoutCases) {
    EXPECT_EQ(builder.GetPrintLayout1DataPageCount(r83.get(), c[0], c[1], c[2], c[3]), c[4]);
    EXPECT_EQ(builder.GetPrintLayout1DataPageCount(r95.get(), c[0], c[1], c[2], c[3]), c[4]);
  }
  // No record counts as an empty one.
  const CTdocPT83TitrData* none = nullptr;
  EXPECT_EQ(builder.GetPrintLayout1DataPageCount(none, 1, 1, 1, 1), 4);
}

class PTXPrintDriver : public ::testing::Test {
 protected:
  // The builder's text of the page number of page i, or "" without one.
  std::string PageNumber(int i) {
    for (const Cmd& c : PageCommands(builder_, i))
      if (c.kind == 'T' && c.top == 2200 && c.format == 2) return c.text;
    return std::string();
  }

  ptuitest::ProgramInForce program_;
  RecordedPrint print_;
  PtxPrintProbe builder_;
};

TEST_F(PTXPrintDriver, WithoutSettingsEachTypePrintsItsResultPageAlone) {
  auto r = ReportRecord();
  EXPECT_EQ(builder_.PrintPage1Data(&print_.dc, &print_.info, r.get()), 1);
  ASSERT_EQ(builder_.GetBlockCount(), 1);
  EXPECT_EQ(PageNumber(0), "1/1");
  EXPECT_EQ(PageCommands(builder_, 0)[0].text, "<< Titration result >>");

  auto r95 = ReportRecord95();
  EXPECT_EQ(builder_.PrintPage1DataT2(&print_.dc, &print_.info, r95.get()), 1);
  ASSERT_EQ(builder_.GetBlockCount(), 2);
  // The type 2 page: its data-file row and its own footer.
  EXPECT_EQ(PageCommands(builder_, 1)[1].text, "Data filename");
  EXPECT_EQ(PageCommands(builder_, 1)[1].top, 80);
  bool footer = false;
  for (const Cmd& c : PageCommands(builder_, 1))
    footer = footer || c == T(700, 2200, 1000, 2240, "1/1", 2);
  EXPECT_TRUE(footer);

  // The page style of every page: the program's job name, one block, 20 mm.
  const COrvPrintJobPageStyle& style = builder_.m_PrintJobDocument.GetPageStyle();
  EXPECT_STREQ(style.GetStyleName().GetString(), "ORV PTX Result List Print");
  EXPECT_EQ(style.GetPrintBlock(), CSize(1, 1));
  EXPECT_EQ(style.GetTopMargin(), 200);
  EXPECT_EQ(style.GetBottomMargin(), 200);
  EXPECT_EQ(style.GetLeftMargin(), 200);
  EXPECT_EQ(style.GetRightMargin(), 200);
  EXPECT_EQ(style.GetDpi(), 254);
  EXPECT_EQ(style.GetPaperSize(), CSize(2100, 2970));
}

TEST_F(PTXPrintDriver, SwitchesOfTheSectionChooseTheBlocksAndCountThePages) {
  IniFile ini(
      "[RecalMode]\n"
      "Print1ResultResultBlock=0\n"
      "Print1ResultCalcBlock=0\n"
      "Print1ResultDataListBlock=0\n"
      "Print1ResultEPInfoBlock=0\n"
      "Print1ResultResultBlock2=0\n"
      "[Other]\n"
      "Print1ResultResultBlock=1\n");
  builder_.SetIniFileName(ini.Path());
  builder_.SetIniSection("RecalMode");
  auto r = ReportRecord();
  // Every block off: no page, and still 1.
  EXPECT_EQ(builder_.PrintPage1Data(&print_.dc, &print_.info, r.get()), 1);
  EXPECT_EQ(builder_.PrintPage1DataT2(&print_.dc, &print_.info, r.get()), 1);
  EXPECT_EQ(builder_.GetBlockCount(), 0);

  // The result page numbered over the pages the other switches add: 44
  // used variables take two formula pages, 151 points four list pages.
  IniFile counted(
      "[Print-1Result]\n"
      "Print1ResultResultBlock=7\n"
      "Print1ResultCalcBlock=1\n"
      "Print1ResultDataListBlock=-1\n"
      "Print1ResultEPInfoBlock=1\n"
      "Print1ResultDataListBlock2=1\n");
  builder_.SetIniFileName(counted.Path());
  builder_.SetIniSection("Print-1Result");
  for (short k = 0; k < 44; ++k) r->SetVarlistCalcVarUseFlag(k, 1);
  EXPECT_EQ(builder_.PrintPage1Data(&print_.dc, &print_.info, r.get()), 1);
  ASSERT_GE(builder_.GetBlockCount(), 1);
  EXPECT_EQ(PageNumber(0), "1/8");
  // Type 2 has no formula pages: its result page and four list pages.
  builder_.Initialize();
  EXPECT_EQ(builder_.PrintPage1DataT2(&print_.dc, &print_.info, r.get()), 1);
  ASSERT_GE(builder_.GetBlockCount(), 1);
  EXPECT_EQ(PageNumber(0), "1/5");
}

TEST_F(PTXPrintDriver, EachResultOfAListIsNumberedFromOne) {
  auto first = ReportRecord();
  auto second = ReportRecord95();
  builder_.Initialize();
  builder_.PrintPage1Data(&print_.dc, &print_.info, first.get());
  builder_.PrintPage1Data(&print_.dc, &print_.info, second.get());
  builder_.PrintPage1DataT2(&print_.dc, &print_.info, first.get());
  ASSERT_EQ(builder_.GetBlockCount(), 3);
  EXPECT_EQ(PageNumber(0), "1/1");
  EXPECT_EQ(PageNumber(1), "1/1");
  EXPECT_EQ(PageNumber(2), "1/1");
  // No record, no page.
  const CTdocPT95TitrData* none = nullptr;
  EXPECT_EQ(builder_.PrintPage1Data(&print_.dc, &print_.info, none), 1);
  EXPECT_EQ(builder_.PrintPage1DataT2(&print_.dc, &print_.info, none), 1);
  EXPECT_EQ(builder_.GetBlockCount(), 3);
  builder_.Initialize();
  EXPECT_EQ(builder_.GetBlockCount(), 0);
  EXPECT_EQ(builder_.IsPrintOutBlockExist(), 0);
}

TEST_F(PTXPrintDriver, PrintFontsComeFromThePrintSectionOnly) {
  IniFile ini(
      "[Print]\n"
      "DefaultFontName=Liberation Serif\n"
      "DefaultFontSize=120\n"
      "[RecalMode]\n"
      "DefaultFontName=Wrong Place\n");
  builder_.SetIniFileName(ini.Path());
  builder_.SetIniSection("RecalMode");
  auto r = ReportRecord();
  builder_.PrintPage1Data(&print_.dc, &print_.info, r.get());
  builder_.PrintPage1DataT2(&print_.dc, &print_.info, r.get());
  ASSERT_EQ(builder_.GetBlockCount(), 2);
  for (int page = 0; page < 2; ++page) {
    COrvPrintJobBlockData block = *builder_.m_PrintJobDocument.GetBlock(page);
    COrvPrintJobCommand c;
    int texts = 0;
    // The report's texts until the page number; the curve's labels keep the
    // graph's own font.
    while (block.GetNextCommand(c) && !(c.Kind == orv::kPrintJobText && c.Y1 == 2200)) {
      if (c.Kind != orv::kPrintJobText) continue;
      ++texts;
      EXPECT_STREQ(c.Font.lfFaceName, "Liberation Serif");
      EXPECT_EQ(c.Font.lfHeight, 120);
      EXPECT_EQ(c.Color, 0u);
    }
    EXPECT_GT(texts, 100) << page;
  }
}

TEST_F(PTXPrintDriver, ForwardersReachTheDocument) {
  auto r = ReportRecord();
  // Nothing to print: AutoPrintOut draws nothing.
  builder_.AutoPrintOut(&print_.dc, &print_.info);
  EXPECT_EQ(print_.dc.Recorder().Count("DrawText"), 0);

  builder_.PrintPage1Data(&print_.dc, &print_.info, r.get());
  EXPECT_EQ(builder_.IsPrintOutPageExist(0), 1);
  EXPECT_EQ(builder_.IsPrintOutBlockExist(), 1);
  print_.dc.Recorder().Clear();
  print_.info.m_nCurPage = 1;
  builder_.AutoPrintOut(&print_.dc, &print_.info);
  const int drawn = print_.dc.Recorder().Count("DrawText");
  EXPECT_GT(drawn, 100);
  print_.dc.Recorder().Clear();
  builder_.OnPrint(&print_.dc, &print_.info);
  EXPECT_EQ(print_.dc.Recorder().Count("DrawText"), drawn);
  // Page 2 does not exist.
  print_.dc.Recorder().Clear();
  print_.info.m_nCurPage = 2;
  builder_.OnPrint(&print_.dc, &print_.info);
  EXPECT_EQ(print_.dc.Recorder().Count("DrawText"), 0);

  // A page of another page style is refused.
  COrvPrintJobQueueData other;
  other.GetPageStyle().SetTopMargin(100);
  EXPECT_EQ(builder_.CheckAndAddJobFile(other), 0);
  EXPECT_EQ(builder_.GetBlockCount(), 1);
  COrvPrintJobQueueData same;
  same.GetPageStyle() = builder_.m_PrintJobDocument.GetPageStyle();
  EXPECT_EQ(builder_.CheckAndAddJobFile(same), 1);
  EXPECT_EQ(builder_.GetBlockCount(), 2);
}

TEST_F(PTXPrintDriver, CopiesTakeThePagesAndTheSettings) {
  auto r = ReportRecord();
  builder_.SetIniFileName("/tmp/a.ini");
  builder_.SetIniSection("RecalMode");
  builder_.PrintPage1Data(&print_.dc, &print_.info, r.get());
  builder_.PrintPage1DataT2(&print_.dc, &print_.info, r.get());

  const PtxPrintProbe copy(builder_);
  EXPECT_EQ(copy.GetBlockCount(), 2);
  EXPECT_EQ(PageCommands(copy, 1), PageCommands(builder_, 1));
  EXPECT_STREQ(copy.m_IniFileName.GetString(), "/tmp/a.ini");
  EXPECT_STREQ(copy.m_IniSection.GetString(), "RecalMode");
  EXPECT_TRUE(copy.m_PrintJobDocument.GetPageStyle() == builder_.m_PrintJobDocument.GetPageStyle());

  // An assignment over more pages keeps none of its own.
  PtxPrintProbe target;
  for (int i = 0; i < 3; ++i) target.PrintPage1DataT2(&print_.dc, &print_.info, r.get());
  ASSERT_EQ(target.GetBlockCount(), 3);
  target = copy;
  EXPECT_EQ(target.GetBlockCount(), 2);
  EXPECT_EQ(PageCommands(target, 0), PageCommands(builder_, 0));
  EXPECT_STREQ(target.m_IniSection.GetString(), "RecalMode");
}

}  // namespace
