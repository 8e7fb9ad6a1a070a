// The print flow of the analysis document followed call by call through a
// recording report builder: the page count of each layout, the builder
// operation each layout calls for either record, the sheets of layouts 2 and
// 3 kept between prints until they are full or flushed, and the layout
// choices of the print layout dialog as stored in the module ini.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AnalysisTestSupport.h"
#include "CorlaRecalcPTDoc.h"
#include "PrivateProfile.h"
#include "PtxPrintTestSupport.h"
#include "ReportPrinting.h"
#include "ViewTestRecords.h"

using orv::test::AnalysisTest;

namespace {

// Records every call; a layout 1 print adds one block per page counted, a
// layout 2 or 4 print one block, unless the blocks held were begun on
// another printer (they refuse it).
class RecordingReportBuilder : public orv::pt::ReportBuilder {
 public:
  std::vector<std::string> calls;
  int blocks = 0;
  int printOutAnswer = 1;
  bool otherPrinter = false;

  void Initialize() override {
    calls.push_back("Initialize");
    blocks = 0;
  }
  int GetBlockCount() override { return blocks; }
  int IsPrintOutBlockExist() override { return blocks > 0 ? 1 : 0; }
  int PrintOut() override {
    calls.push_back("PrintOut(" + std::to_string(blocks) + ")");
    return printOutAnswer;
  }
  void OnPrint(CDC*, CPrintInfo* info) override { calls.push_back("OnPrint(" + std::to_string(info->m_nCurPage) + ")"); }
  int GetPrintLayout1DataPageCount(CTdocPT83TitrData*, int a, int b, int c, int d) override {
    return Count("pt83", a, b, c, d);
  }
  int GetPrintLayout1DataPageCount(CTdocPT95TitrData*, int a, int b, int c, int d) override {
    return Count("pt95", a, b, c, d);
  }
  int PrintPage1Data(CDC*, CPrintInfo*, CTdocPT83TitrData*) override { return Add("PrintPage1Data(pt83)", pages_); }
  int PrintPage1Data(CDC*, CPrintInfo*, CTdocPT95TitrData*) override { return Add("PrintPage1Data(pt95)", pages_); }
  int PrintPage2Data(CDC*, CPrintInfo*, CTdocPT83TitrData*) override { return AddBlock("PrintPage2Data(pt83)"); }
  int PrintPage2Data(CDC*, CPrintInfo*, CTdocPT95TitrData*) override { return AddBlock("PrintPage2Data(pt95)"); }
  int PrintPage4Data(CDC*, CPrintInfo*, CTdocPT83TitrData*) override { return AddBlock("PrintPage4Data(pt83)"); }
  int PrintPage4Data(CDC*, CPrintInfo*, CTdocPT95TitrData*) override { return AddBlock("PrintPage4Data(pt95)"); }
  int PrintPage1DataT2(CDC*, CPrintInfo*, CTdocPT83TitrData*) override { return Add("PrintPage1DataT2(pt83)", pages_); }
  int PrintPage1DataT2(CDC*, CPrintInfo*, CTdocPT95TitrData*) override { return Add("PrintPage1DataT2(pt95)", pages_); }

 private:
  int Count(const char* record, int a, int b, int c, int d) {
    calls.push_back(std::string("Count(") + record + "," + std::to_string(a) + "," + std::to_string(b) + "," +
                    std::to_string(c) + "," + std::to_string(d) + ")");
    pages_ = (a != 0) + (b != 0) + (c != 0) + (d != 0);
    return pages_;
  }
  int Add(const std::string& call, int added) {
    calls.push_back(call);
    blocks += added;
    return 1;
  }
  int AddBlock(const std::string& call) { return Add(call, otherPrinter && blocks > 0 ? 0 : 1); }
  int pages_ = 0;
};

class ReportPrintingTest : public AnalysisTest {
 protected:
  void SetLayout(int layout) { CPrivateProfile(Ini().c_str(), 0).Set("RecalMode", "PrintLayout", layout); }

  // One print as the framework drives it from a view when the print dialog
  // is confirmed: page count, report, each page, the end. Answers the
  // pages printed.
  int Print(CCorlaRecalcPTDoc& document) {
    CPrintInfo info;
    const int printable = document.PreparePrintPages(&info);
    document.PrintPage(nullptr, &info);
    if (!printable) return 0;
    const UINT pages = info.GetMaxPage();
    for (UINT page = 1; page <= pages; ++page) {
      info.m_nCurPage = page;
      document.OnPrint(nullptr, &info);
    }
    document.InitializePrint();
    return static_cast<int>(pages);
  }

  std::unique_ptr<CCorlaRecalcPTDoc> OpenSample(const std::string& path) {
    auto document = std::make_unique<CCorlaRecalcPTDoc>();
    document->m_bAutoDelete = FALSE;
    EXPECT_TRUE(document->OnNewDocument());
    EXPECT_TRUE(document->OnOpenDocument(path.c_str()));
    document->UseReportBuilder(&builder_);
    return document;
  }

  std::string PT95Path() {
    const std::string path = dir_.File("hcl.tda7");
    CTdocPT95TitrData record = orv::test::PT95OneEndPoint();
    EXPECT_EQ(record.SaveTitrDataFile(path.c_str()), 0);
    return path;
  }

  RecordingReportBuilder builder_;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(ReportPrintingTest, EachLayoutCountsItsPagesAndBuildsItsReport) {
  auto document = OpenSample(orv::test::SamplePT83());
  CPrivateProfile ini(Ini().c_str(), 0);
  // Type 1 with the data list, type 2 with the end sense; the type 1
  // formula switch is not one of type 2's.
  ini.Set("RecalMode", "Print1ResultDataListBlock", 1);
  ini.Set("RecalMode", "Print1ResultCalcBlock", 1);
  ini.Set("RecalMode", "Print1ResultEPInfoBlock2", 1);

  SetLayout(1);
  EXPECT_EQ(Print(*document), 3);
  EXPECT_EQ(builder_.calls, (Calls{"Count(pt83,1,1,1,0)", "Initialize", "PrintPage1Data(pt83)", "OnPrint(1)",
                                   "OnPrint(2)", "OnPrint(3)", "Initialize"}));
  builder_.calls.clear();
  SetLayout(4);
  EXPECT_EQ(Print(*document), 2);
  EXPECT_EQ(builder_.calls, (Calls{"Count(pt83,1,0,0,1)", "Initialize", "PrintPage1DataT2(pt83)", "OnPrint(1)",
                                   "OnPrint(2)", "Initialize"}));

  // A PT-95 result takes the PT-95 operations.
  auto pt95 = OpenSample(PT95Path());
  builder_.calls.clear();
  SetLayout(1);
  EXPECT_EQ(Print(*pt95), 3);
  EXPECT_EQ(builder_.calls[0], "Count(pt95,1,1,1,0)");
  EXPECT_EQ(builder_.calls[2], "PrintPage1Data(pt95)");

  // No block switched on, or a layout the program does not know: no page,
  // nothing printed.
  for (int layout : {0, 5, -1}) {
    builder_.calls.clear();
    SetLayout(layout);
    EXPECT_EQ(Print(*document), 0) << layout;
    EXPECT_EQ(builder_.calls, Calls{"Initialize"}) << layout;
  }
  ini.Set("RecalMode", "Print1ResultResultBlock2", 0);
  ini.Set("RecalMode", "Print1ResultEPInfoBlock2", 0);
  builder_.calls.clear();
  SetLayout(4);
  EXPECT_EQ(Print(*document), 0);
}

TEST_F(ReportPrintingTest, TwoAndFourResultsShareASheetThatWaitsUntilFullOrFlushed) {
  auto document = OpenSample(orv::test::SamplePT83());
  SetLayout(2);
  // The first result waits on the sheet; the second fills and prints it.
  EXPECT_EQ(Print(*document), 0);
  EXPECT_EQ(builder_.calls, Calls{"PrintPage2Data(pt83)"});
  EXPECT_EQ(builder_.blocks, 1);
  builder_.calls.clear();
  EXPECT_EQ(Print(*document), 1);
  EXPECT_EQ(builder_.calls, (Calls{"PrintPage2Data(pt83)", "OnPrint(1)", "Initialize"}));

  // Four to a sheet: three wait, the fourth prints them all.
  SetLayout(3);
  builder_.calls.clear();
  for (int n = 0; n < 3; ++n) EXPECT_EQ(Print(*document), 0) << n;
  EXPECT_EQ(builder_.blocks, 3);
  EXPECT_EQ(Print(*document), 1);
  EXPECT_EQ(builder_.calls, (Calls{"PrintPage4Data(pt83)", "PrintPage4Data(pt83)", "PrintPage4Data(pt83)",
                                   "PrintPage4Data(pt83)", "OnPrint(1)", "Initialize"}));

  // A part-filled sheet waits until the document closes: closing prints it.
  builder_.calls.clear();
  EXPECT_EQ(Print(*document), 0);
  EXPECT_EQ(Print(*document), 0);
  EXPECT_TRUE(document->CanCloseFrame(nullptr));
  EXPECT_EQ(builder_.calls,
            (Calls{"PrintPage4Data(pt83)", "PrintPage4Data(pt83)", "PrintOut(2)", "Initialize"}));
}

// A result printed on another printer (or paper) than the sheet held was
// begun on is refused by that sheet: the sheet prints as it stands and the
// result starts a new one, so that neither is lost.
TEST_F(ReportPrintingTest, AResultTheHeldSheetRefusesStartsANewSheetAfterItPrints) {
  auto document = OpenSample(orv::test::SamplePT83());
  SetLayout(2);
  EXPECT_EQ(Print(*document), 0);
  builder_.otherPrinter = true;
  builder_.calls.clear();
  EXPECT_EQ(Print(*document), 1);
  EXPECT_EQ(builder_.calls, (Calls{"PrintPage2Data(pt83)", "PrintOut(1)", "Initialize", "PrintPage2Data(pt83)",
                                   "OnPrint(1)", "Initialize"}));

  SetLayout(3);
  builder_.otherPrinter = false;
  EXPECT_EQ(Print(*document), 0);
  EXPECT_EQ(Print(*document), 0);
  builder_.otherPrinter = true;
  builder_.calls.clear();
  EXPECT_EQ(Print(*document), 0);
  EXPECT_EQ(builder_.calls,
            (Calls{"PrintPage4Data(pt83)", "PrintOut(2)", "Initialize", "PrintPage4Data(pt83)"}));
  EXPECT_EQ(builder_.blocks, 1);

  // When the held sheet cannot print, it stays (the refused result is not
  // printed either way).
  builder_.printOutAnswer = 0;
  builder_.calls.clear();
  EXPECT_EQ(Print(*document), 0);
  EXPECT_EQ(builder_.calls, (Calls{"PrintPage4Data(pt83)", "PrintOut(1)"}));
  EXPECT_EQ(builder_.blocks, 1);
}

TEST_F(ReportPrintingTest, FlushingPrintsOnlyWhatIsHeldAndKeepsItWhenThePrinterFails) {
  auto document = OpenSample(orv::test::SamplePT83());
  EXPECT_EQ(document->FlushPrintOut(), 1);
  EXPECT_TRUE(builder_.calls.empty());

  SetLayout(2);
  Print(*document);
  builder_.printOutAnswer = 0;
  builder_.calls.clear();
  EXPECT_EQ(document->FlushPrintOut(), 1);
  EXPECT_EQ(builder_.calls, Calls{"PrintOut(1)"});
  EXPECT_EQ(builder_.blocks, 1);
  builder_.printOutAnswer = 1;
  builder_.calls.clear();
  EXPECT_EQ(document->FlushPrintOut(), 1);
  EXPECT_EQ(builder_.calls, (Calls{"PrintOut(1)", "Initialize"}));
}

TEST_F(ReportPrintingTest, TheLayoutDialogsChoicesAndTheStoredLayout) {
  // Without a module ini: type 1 with the result block alone.
  const orv::pt::PrintLayoutSettings fresh = orv::pt::ReadPrintLayoutSettings(Ini().c_str());
  EXPECT_EQ(fresh.layout, 1);
  EXPECT_EQ((std::vector<int>{fresh.result1, fresh.calc1, fresh.dataList1, fresh.epInfo1, fresh.result2,
                              fresh.dataList2, fresh.epInfo2}),
            (std::vector<int>{1, 0, 0, 0, 1, 0, 0}));

  const struct {
    int stored;
    int choice;
  } shown[] = {{1, 0}, {4, 1}, {2, 1}, {3, 2}, {0, -1}, {7, 6}};
  for (const auto& c : shown) EXPECT_EQ(orv::pt::LayoutChoiceFromStored(c.stored), c.choice) << c.stored;

  EXPECT_EQ(orv::pt::StoredLayoutFromChoice(0, 4), 1);
  EXPECT_EQ(orv::pt::StoredLayoutFromChoice(1, 1), 4);
  // OK without a choice keeps a stored layout the program prints instead
  // of a 0 that would print nothing; one it does not print becomes type 1.
  EXPECT_EQ(orv::pt::StoredLayoutFromChoice(2, 3), 3);
  for (int stored : {0, 5, -1, 7}) EXPECT_EQ(orv::pt::StoredLayoutFromChoice(stored - 1, stored), 1) << stored;

  orv::pt::PrintLayoutSettings none;
  none.result1 = none.result2 = 0;
  EXPECT_FALSE(orv::pt::HasBlockOfChoice(0, none));
  EXPECT_FALSE(orv::pt::HasBlockOfChoice(1, none));
  EXPECT_TRUE(orv::pt::HasBlockOfChoice(-1, none));
  none.epInfo1 = 1;
  EXPECT_TRUE(orv::pt::HasBlockOfChoice(0, none));
  EXPECT_FALSE(orv::pt::HasBlockOfChoice(1, none));
  none.dataList2 = 1;
  EXPECT_TRUE(orv::pt::HasBlockOfChoice(1, none));

  // What is written: the layout and the switches as 0 or 1.
  orv::pt::PrintLayoutSettings chosen;
  chosen.layout = 4;
  chosen.calc1 = 5;
  orv::pt::WritePrintLayoutSettings(Ini().c_str(), chosen);
  CPrivateProfile ini(Ini().c_str(), 0);
  EXPECT_EQ(ini.Get("RecalMode", "PrintLayout", -1), 4);
  EXPECT_EQ(ini.Get("RecalMode", "Print1ResultCalcBlock", -1), 1);
  EXPECT_EQ(ini.Get("RecalMode", "Print1ResultEPInfoBlock2", -1), 0);
}

// The document's own report builder loads its labels, formats and job name
// from the program's table: every page kind of layout 1 and the blocks of
// layouts 2 and 3 carry the texts of that table in either language.
TEST_F(ReportPrintingTest, TheReportTakesItsTextsFromTheProgramsTableInBothLanguages) {
  const struct Language {
    orv::UILanguage language;
    const char* jobName;
    std::vector<std::string> layout1;  // texts on the pages of type 1
    std::string layout2, layout3;      // a label of either block
  } languages[] = {
      {orv::UILanguage::English,
       "ORV PTX Result List Print",
       {"<< Titration result >>", "Method name", ":", "EP1", "[Result]", "CO1", "[mL]", "[Titration curve]",
        "[Formula]", "[Constant List]", "[Data List]", "Volume"},
       "Titr. liquid temp.",
       "Result1"},
      {orv::UILanguage::Japanese,
       "ORV PTX 結果一覧印刷",
       {"<< 滴定結果 >>", "メソッド名", "：", "終点1", "[結果]", "CO1", "[mL]", "[滴定曲線]", "[計算式]", "[計算定数]",
        "[データリスト]", "滴定量"},
       "滴定液の温度",
       "結果1"},
  };
  CPrivateProfile ini(Ini().c_str(), 0);
  ini.Set("RecalMode", "Print1ResultCalcBlock", 1);
  ini.Set("RecalMode", "Print1ResultDataListBlock", 1);
  for (const Language& l : languages) {
    SCOPED_TRACE(l.jobName);
    UseLanguage(l.language);
    auto document = OpenSample(orv::test::SamplePT83());
    document->UseReportBuilder(nullptr);
    ASSERT_FALSE(document->GetPT83TitrData()->GetFlagRecalc());

    // The texts of every page the print of layout at hand builds.
    UINT pageCount = 0;
    auto texts = [&](int layout) {
      SetLayout(layout);
      ptxprinttest::RecordedPrint print;
      document->PreparePrintPages(&print.info);
      document->PrintPage(&print.dc, &print.info);
      pageCount = print.info.GetMaxPage();
      std::vector<std::string> out;
      const COrvPrintJobDocumentData& job = document->m_Print.GetPrintJobDocument();
      EXPECT_EQ(job.GetPageStyle().GetStyleName(), CString(orv::FromUtf8(l.jobName).c_str()));
      for (int i = 0; const COrvPrintJobBlockData* block = job.GetBlock(i); ++i)
        for (const ptxprinttest::Cmd& c : ptxprinttest::BlockCommands(*block))
          if (c.kind == 'T') out.push_back(c.text);
      document->InitializePrint();
      return out;
    };
    auto has = [](const std::vector<std::string>& in, const std::string& text) {
      return std::find(in.begin(), in.end(), text) != in.end();
    };
    const std::vector<std::string> pages = texts(1);
    for (const std::string& text : l.layout1) EXPECT_TRUE(has(pages, text)) << text;
    // Pages numbered over the pages of the print: the result page, a
    // formula page and the data-list pages.
    const int dataListPages = (document->GetPT83TitrData()->GetDataListCnt() + 49) / 50;
    EXPECT_EQ(pageCount, static_cast<UINT>(2 + dataListPages));
    EXPECT_TRUE(has(pages, "1/" + std::to_string(pageCount)));
    EXPECT_TRUE(has(pages, std::to_string(pageCount) + "/" + std::to_string(pageCount)));
    // Layouts 2 and 3 keep their block on the sheet until it is full.
    EXPECT_TRUE(has(texts(2), l.layout2));
    EXPECT_TRUE(has(texts(3), l.layout3));
  }
}
