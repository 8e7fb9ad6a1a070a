// The KF report builder's pages read back from its print-job document and
// checked against the rows of the layouts: labels, colons, values, units,
// headings, page numbers and page counts.
#include "WDXPrint.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "CodePage.h"
#include "KfPrintTestSupport.h"
#include "Log.h"
#include "PrivateProfile.h"
#include "TestSupport.h"

using kfprinttest::Page;
using kfprinttest::ReadPage;
using kfprinttest::ReportHc;
using kfprinttest::ReportHv;

namespace {

constexpr int L = 0, R = 1;

// Access to the page blocks with the caller's page counter.
class PrintProbe : public CWDXPrint {
 public:
  using CWDXPrint::GetPrintPage1DataListPage;
  using CWDXPrint::PrintPage1DataList;
  using CWDXPrint::PrintPage1Result;
};

template <class Record>
Page Layout1ResultPage(const Record& r) {
  CWDXPrint builder;
  int page = 1;
  static_cast<PrintProbe&>(builder).PrintPage1Result(nullptr, nullptr, page, 1, &r);
  EXPECT_EQ(page, 2);
  EXPECT_EQ(builder.GetBlockCount(), 1);
  return ReadPage(builder, 0);
}

// "label|:|value|unit" of a row.
std::string RowOf(const char* label, const std::string& value, const char* unit = "<none>") {
  return std::string(label) + "|:|" + value + "|" + unit;
}
std::string S(const CString& text) { return text.GetString(); }

TEST(WDXPrintTest, PageCounts) {
  struct Case {
    int result, list, points, pages;
  };
  const Case cases[] = {{0, 0, 25, 0}, {1, 0, 0, 1},  {0, 1, 0, 1},  {1, 1, 0, 2},
                        {1, 1, 50, 2}, {1, 1, 51, 3}, {0, 1, 100, 2}, {1, 1, 512, 12}};
  CWDXPrint builder;
  for (const Case& c : cases) {
    auto hc = ReportHc(c.points);
    auto hv = ReportHv(c.points);
    EXPECT_EQ(builder.GetPrintLayout1DataPageCount(hc.get(), c.result, c.list), c.pages)
        << c.points;
    EXPECT_EQ(builder.GetPrintLayout1DataPageCount(hv.get(), c.result, c.list), c.pages)
        << c.points;
  }
  // No record counts as an empty one.
  EXPECT_EQ(builder.GetPrintLayout1DataPageCount(static_cast<CTdocHC83TitrData*>(nullptr), 1, 1), 2);
}

// The block switches and the print font come from the caller's settings
// file; with both switches off nothing is built.
TEST(WDXPrintTest, SwitchesAndFontFromTheSettingsFile) {
  orv::test::TempFolder dir;
  const std::string ini = dir.File("CorlaAnalyzeKF.ini");
  auto r = ReportHc(51);
  CWDXPrint builder;
  builder.SetIniFileName(ini.c_str());
  builder.SetIniSection("Print-1Result");
  // Without the file: both blocks, the library's default font.
  EXPECT_EQ(builder.PrintPage1Data(nullptr, nullptr, r.get()), 1);
  ASSERT_EQ(builder.GetBlockCount(), 3);
  {
    COrvPrintJobBlockData block = *builder.GetPrintJobDocument().GetBlock(0);
    COrvPrintJobCommand c;
    ASSERT_EQ(block.GetNextCommand(c), 1);
    EXPECT_STREQ(c.Font.lfFaceName, "Times New Roman");
    EXPECT_EQ(c.Font.lfHeight, 90);
  }
  EXPECT_EQ(builder.GetPrintJobDocument().GetPageStyle().GetStyleName(), "ORV Corla6KF Result Print");
  EXPECT_EQ(builder.GetPrintJobDocument().GetPageStyle().GetLeftMargin(), 200);
  EXPECT_EQ(builder.GetPrintJobDocument().GetPageStyle().GetBottomMargin(), 200);

  {
    CPrivateProfile profile(ini.c_str(), 0);
    profile.Set("Print-1Result", "Print1ResultResultBlock", 0);
    profile.Set("Print-1Result", "Print1ResultDataListBlock", 0);
    profile.Set("Print", "DefaultFontName", "Liberation Sans");
    profile.Set("Print", "DefaultFontSize", 110);
  }
  builder.Initialize();
  EXPECT_EQ(builder.PrintPage1Data(nullptr, nullptr, r.get()), 1);
  EXPECT_EQ(builder.GetBlockCount(), 0);
  {
    CPrivateProfile profile(ini.c_str(), 0);
    profile.Set("Print-1Result", "Print1ResultDataListBlock", 1);
  }
  builder.PrintPage1Data(nullptr, nullptr, r.get());
  ASSERT_EQ(builder.GetBlockCount(), 2);
  const Page first = ReadPage(builder, 0);
  EXPECT_EQ(first.At(0, 0), "[ Data List ]");
  EXPECT_EQ(first.At(0, 2200), "1 / 2");
  COrvPrintJobBlockData block = *builder.GetPrintJobDocument().GetBlock(0);
  COrvPrintJobCommand c;
  ASSERT_EQ(block.GetNextCommand(c), 1);
  EXPECT_STREQ(c.Font.lfFaceName, "Liberation Sans");
  EXPECT_EQ(c.Font.lfHeight, 110);
}

TEST(WDXPrintTest, HC83ResultPage) {
  auto r = ReportHc();
  const Page p = Layout1ResultPage(*r);
  EXPECT_EQ(p.At(0, 0), "<< Titration Result >>");
  EXPECT_EQ(p.Row(L, 2), RowOf("Sample No.", "03-07"));
  EXPECT_EQ(p.Row(R, 2), RowOf("Titration date", "05/17/2024 09:41"));
  EXPECT_EQ(p.Row(L, 3), RowOf("Model / Serial", "KF-83 / S1234"));
  EXPECT_EQ(p.Row(R, 3), RowOf("Titration time", "00:04:10"));
  EXPECT_EQ(p.Row(L, 4), RowOf("Operator", "Hana"));
  EXPECT_EQ(p.Row(L, 6), RowOf("Method filename", "WATER-STD"));
  EXPECT_EQ(p.Find("WATER-STD")->width, 1200);  // 450 to 1650, left
  EXPECT_EQ(p.Find("WATER-STD")->align, 1);
  EXPECT_EQ(p.Row(L, 7), RowOf("Reagent consumption(anode)", S(r->GetFormattedAnodeCapa()), "mg"));
  EXPECT_EQ(p.Row(R, 7), RowOf("Reagent consumption(cathode)", S(r->GetFormattedCathodeCapa()), "mg"));
  EXPECT_EQ(p.Row(L, 8), RowOf("End relative drift level", S(r->GetFormattedTitrParaRel()), "ug/sec"));
  EXPECT_EQ(p.Row(R, 8), RowOf("Control Gain", S(r->GetFormattedCtrlParaCtrlGain())));
  EXPECT_EQ(p.Row(L, 9), RowOf("Start delay time", "11", "sec"));
  EXPECT_EQ(p.Row(R, 9), RowOf("EP Stop prohibiting time", "12", "sec"));
  EXPECT_EQ(p.Row(L, 10), RowOf("Titration limit time", "613", "sec"));
  EXPECT_EQ(p.Row(R, 10), RowOf("Titration Cell", S(CTdocHC83Common::ItoaMethodCtrlParaCellType(1))));
  EXPECT_EQ(p.Row(L, 11), RowOf("Oven", S(CTdocHC83Common::ItoaSampleOptionUse(1))));
  // seek 0: heating speed and start and end temperatures take rows 11-12.
  EXPECT_EQ(p.Row(R, 11), RowOf("Heating speed", S(r->GetFormattedOptionCoef1()), "s/C"));
  EXPECT_EQ(p.Row(L, 12), RowOf("Start temp.", S(r->GetFormattedOptionStTemp()), "degree C."));
  EXPECT_EQ(p.Row(R, 12), RowOf("End temp.", S(r->GetFormattedOptionEndTemp()), "degree C."));
  EXPECT_EQ(p.Row(L, 13), RowOf("Pre Treat", "1"));
  EXPECT_EQ(p.Row(R, 13), RowOf("Back Purge", "-----", "sec"));
  EXPECT_EQ(p.Row(L, 14), RowOf("Cell Purge", "121", "sec"));
  EXPECT_EQ(p.Row(R, 14), RowOf("Sampler Purge", "182", "sec"));
  // The sample block from row 16.
  EXPECT_EQ(p.Row(L, 16), RowOf("Sample name", "Toluene"));
  EXPECT_EQ(p.Row(L, 17), RowOf("Sample ID", "LOT-42"));
  EXPECT_EQ(p.Row(L, 19), RowOf("Blank", S(r->GetFormattedSampleBlank()), "ug"));
  EXPECT_EQ(p.Row(R, 19), RowOf("Factor", S(r->GetFormattedFactor())));
  EXPECT_EQ(p.Row(L, 24), "Note|:|<none>|<none>");
  EXPECT_EQ(p.At(0, 40 * 24 + 80), "[Result]");
  EXPECT_EQ(p.Row(L, 27), RowOf("Result", S(r->GetFormattedCalcResult()), S(r->GetCalcParaUnit()).c_str()));
  EXPECT_EQ(p.Row(R, 27), RowOf("Detection temp.", S(r->GetFormattedPeakTemp()), "degree C."));
  EXPECT_EQ(p.Row(L, 28), RowOf("Moisture", S(r->GetFormattedMoisture()), "ug"));
  EXPECT_EQ(p.Row(R, 28), RowOf("Drift", S(r->GetFormattedDrift()), "ug/sec"));
  EXPECT_EQ(p.At(0, 40 * 28 + 80), "[Titration curve]");
  EXPECT_EQ(p.At(0, 2200), "1 / 1");
  EXPECT_EQ(p.Find("1 / 1")->align, 2);
}

// Drift stop, temperature seek, oven use, peak temperature and the
// before-weight flag of HC-83 results.
TEST(WDXPrintTest, HC83RowsByMethod) {
  struct Case {
    int driftStop;
    const char* row8;
  };
  const Case drift[] = {{0, "Drift stop(Off)|:|---.-|<none>"},
                        {2, "End drift level|:|%ABS%|ug/sec"},
                        {5, "<none>|<none>|<none>|<none>"}};
  for (const Case& c : drift) {
    auto r = ReportHc();
    r->SetTitrParaDriftStop(static_cast<short>(c.driftStop));
    std::string expected = c.row8;
    if (const auto at = expected.find("%ABS%"); at != std::string::npos)
      expected.replace(at, 5, S(r->GetFormattedTitrParaAbs()));
    EXPECT_EQ(Layout1ResultPage(*r).Row(L, 8), expected) << c.driftStop;
  }

  // seek 1: one oven row, the sample block from row 15, no detection row.
  {
    auto r = ReportHc();
    r->SetOptionParaTempSeekMode(1);
    const Page p = Layout1ResultPage(*r);
    EXPECT_EQ(p.Row(R, 11), RowOf("Oven Temp.", S(r->GetFormattedOptionOvenTemp()), "degree C."));
    EXPECT_EQ(p.Row(L, 12), RowOf("Pre Treat", "1"));
    EXPECT_EQ(p.Row(L, 15), RowOf("Sample name", "Toluene"));
    EXPECT_EQ(p.Row(L, 23), "Note|:|<none>|<none>");
    EXPECT_EQ(p.Row(R, 26), "<none>|<none>|<none>|<none>");
    EXPECT_FALSE(p.Has("Detection temp."));
  }

  // Oven use 0, 1 and 2 (pre-treatment 1): pre-treatment, back, cell and
  // sampler purge.
  struct Oven {
    int use;
    const char *pre, *back, *cell, *sampler;
  };
  const Oven ovens[] = {{0, "-", "181", "-----", "-----"},
                        {1, "1", "-----", "121", "182"},
                        {2, "-", "181", "121", "182"}};
  for (const Oven& o : ovens) {
    auto r = ReportHc();
    r->SetSampleOption(static_cast<short>(o.use));
    const Page p = Layout1ResultPage(*r);
    EXPECT_EQ(p.Row(L, 13), RowOf("Pre Treat", o.pre)) << o.use;
    EXPECT_EQ(p.Row(R, 13), RowOf("Back Purge", o.back, "sec")) << o.use;
    EXPECT_EQ(p.Row(L, 14), RowOf("Cell Purge", o.cell, "sec")) << o.use;
    EXPECT_EQ(p.Row(R, 14), RowOf("Sampler Purge", o.sampler, "sec")) << o.use;
  }
  {
    auto r = ReportHc();
    r->SetOptionParaPreTreat(0);
    EXPECT_EQ(Layout1ResultPage(*r).Row(R, 14), RowOf("Sampler Purge", "-----", "sec"));
  }

  // Peak temperature with oven 1: "---" up to 40.0; another oven use shows it.
  for (double peak : {40.0, 40.1}) {
    auto r = ReportHc();
    r->SetPeakTemp(peak);
    const std::string shown = peak > 40.0 ? S(r->GetFormattedPeakTemp()) : "---";
    EXPECT_EQ(Layout1ResultPage(*r).Row(R, 27), RowOf("Detection temp.", shown, "degree C."));
    r->SetSampleOption(0);
    EXPECT_EQ(Layout1ResultPage(*r).Row(R, 27),
              RowOf("Detection temp.", S(r->GetFormattedPeakTemp()), "degree C."));
  }

  // Before-weight: Net, Wt1 and Wt2 starred; calculation 2 shows the weights.
  {
    auto r = ReportHc();
    r->SetFlagBeforeWt(1);
    r->SetFlagRecalc(1);
    r->SetCalcParaCalcNo(2);
    const Page p = Layout1ResultPage(*r);
    EXPECT_EQ(p.At(0, 0), "<< Re-Calculation >>");
    EXPECT_EQ(p.Row(R, 17), RowOf("Net *", S(r->GetFormattedSampleNetWeight()), "g"));
    EXPECT_EQ(p.Row(L, 18), RowOf("Wt1 *", S(r->GetFormattedSampleWt1()), "g"));
    EXPECT_EQ(p.Row(R, 18), RowOf("Wt2 *", S(r->GetFormattedSampleWt2()), "g"));
  }
}

// HV-83: instrument rows, dose mode and the sample rows each calculation
// number shows.
TEST(WDXPrintTest, HV83ResultPage) {
  auto r = ReportHv();
  r->SetOptionParaTempSeekMode(1);
  Page p = Layout1ResultPage(*r);
  EXPECT_EQ(p.Row(L, 7), RowOf("Titration speed", "2"));
  EXPECT_EQ(p.Row(R, 7), RowOf("Detector mode", "1"));
  EXPECT_EQ(p.Row(L, 8), RowOf("End time", "20", "sec"));
  EXPECT_EQ(p.Row(R, 8), RowOf("Final volume", S(r->GetFormattedCtrlParaFinalVolume()), "mL"));
  EXPECT_EQ(p.Row(R, 10), RowOf("Cut-off time", "31", "sec"));
  // HV-83 purges: back purge only with oven 1.
  EXPECT_EQ(p.Row(R, 12), RowOf("Back Purge", "181", "sec"));
  EXPECT_EQ(p.Row(L, 18), RowOf("Blank", S(r->GetFormattedSampleBlank()), "mg"));
  // Result rows below the note row 23.
  EXPECT_EQ(p.Row(R, 26), RowOf("Moisture", S(r->GetFormattedMoisture()), "mg"));
  EXPECT_EQ(p.Row(L, 27), RowOf("Titration volume", S(r->GetFormattedTitrationVolume()), "mL"));
  EXPECT_EQ(p.Row(R, 27), RowOf("Titration burette factor", S(r->GetFormattedTitrFactor()), "mg/mL"));
  EXPECT_EQ(p.Row(L, 28), RowOf("Dose volume", S(r->GetFormattedDoseVolume()), "mL"));
  EXPECT_EQ(p.Row(R, 28), RowOf("Dose burette factor", S(r->GetFormattedDoseFactor()), "mg/mL"));
  const std::string perMinute = orv::FromUtf8("µg/min", 1252);
  EXPECT_EQ(p.Row(L, 29), RowOf("Drift", S(r->GetFormattedDrift()), perMinute.c_str()));
  EXPECT_FALSE(p.Has("Detection temp."));
  EXPECT_EQ(p.At(0, 40 * 29 + 80), "[Titration curve]");

  // Dose mode 0: dashes; seek 0: the detection row with no oven check.
  r->SetTitrParaDoseMode(0);
  r->SetOptionParaTempSeekMode(0);
  r->SetSampleOption(0);
  r->SetPeakTemp(40.0);
  p = Layout1ResultPage(*r);
  EXPECT_EQ(p.Row(L, 29), RowOf("Dose volume", "-----", "mL"));
  EXPECT_EQ(p.Row(R, 29), RowOf("Dose burette factor", "-----", "mg/mL"));
  EXPECT_EQ(p.Row(L, 31), RowOf("Detection temp.", "---", "degree C."));
  EXPECT_EQ(p.At(0, 40 * 31 + 80), "[Titration curve]");

  // Which sample values each calculation number shows (seek 1: sample
  // block from row 15).
  struct Calc {
    int no;
    bool weights, wt0, v1dens, v2temp, c1;
  };
  const Calc calcs[] = {{2, true, false, false, false, false},
                        {4, false, false, true, false, false},
                        {5, false, false, false, true, false},
                        {7, true, false, false, false, true},
                        {8, false, false, false, false, true}};
  for (const Calc& c : calcs) {
    auto hv = ReportHv();
    hv->SetOptionParaTempSeekMode(1);
    hv->SetCalcParaCalcNo(static_cast<short>(c.no));
    const Page q = Layout1ResultPage(*hv);
    auto shown = [](bool on, const CString& value) { return on ? S(value) : std::string("-----"); };
    EXPECT_EQ(q.Row(R, 16), RowOf("Net", shown(c.weights, hv->GetFormattedSampleNetWeight()), "g")) << c.no;
    EXPECT_EQ(q.Row(L, 17), RowOf("Wt1", shown(c.weights, hv->GetFormattedSampleWt1()), "g")) << c.no;
    EXPECT_EQ(q.Row(R, 18), RowOf("Water content of standard (C1)", shown(c.c1, hv->GetFormattedSampleC1()), "%")) << c.no;
    EXPECT_EQ(q.Row(L, 19), RowOf("Wt0", shown(c.wt0, hv->GetFormattedSampleWt0()), "g")) << c.no;
    EXPECT_EQ(q.Row(L, 21), RowOf("V1", shown(c.v1dens, hv->GetFormattedSampleV1()), "mL")) << c.no;
    EXPECT_EQ(q.Row(R, 21), RowOf("Dens", shown(c.v1dens, hv->GetFormattedSampleDens()), "g/mL")) << c.no;
    EXPECT_EQ(q.Row(L, 22), RowOf("V2", shown(c.v2temp, hv->GetFormattedSampleV2()), "L")) << c.no;
    EXPECT_EQ(q.Row(R, 22), RowOf("Temp", shown(c.v2temp, hv->GetFormattedSampleTemp()), "degree C.")) << c.no;
  }
}

// Data-list pages: 50 rows a page for points 1 on; point 0 never listed.
TEST(WDXPrintTest, DataListPages) {
  struct Case {
    int points, pages;
    std::vector<int> rows;  // rows on each page
  };
  const Case cases[] = {{0, 1, {0}}, {1, 1, {0}}, {50, 1, {49}}, {51, 2, {50, 0}}, {512, 11, {50, 50}}};
  for (const Case& c : cases) {
    auto r = ReportHv(c.points);
    CWDXPrint builder;
    int page = 3;
    static_cast<PrintProbe&>(builder).PrintPage1DataList(nullptr, nullptr, page, 20, r.get());
    EXPECT_EQ(page, 3 + c.pages) << c.points;
    ASSERT_EQ(builder.GetBlockCount(), c.pages) << c.points;
    for (int p = 0; p < static_cast<int>(c.rows.size()); ++p) {
      const Page q = ReadPage(builder, p);
      EXPECT_EQ(q.At(0, 0), p == 0 ? "[ Data List ]" : "<none>") << c.points;
      EXPECT_EQ(q.At(0, 80), "No.");
      EXPECT_EQ(q.At(200, 80), "Elapsed time");
      EXPECT_EQ(q.At(600, 80), "Unit moisture");
      EXPECT_EQ(q.At(1200, 80), "Accumulated moisture");
      EXPECT_EQ(q.lines, 1);
      EXPECT_EQ(q.At(0, 2200), std::to_string(3 + p) + " / 20");
      // Four headings, the page number and four texts a row (and the title).
      EXPECT_EQ(static_cast<int>(q.texts.size()), 5 + (p == 0) + 4 * c.rows[p]) << c.points;
      if (c.rows[p] > 0) {
        const int j = 50 * p + 1;
        EXPECT_EQ(q.At(0, 120), std::to_string(j));
        EXPECT_EQ(q.At(150, 120), S(r->GetFormattedDataListTime(static_cast<short>(j))));
        EXPECT_EQ(q.At(700, 120), S(r->GetFormattedDataListUnitMois(static_cast<short>(j))));
        EXPECT_EQ(q.At(1200, 120), S(r->GetFormattedDataListTotalMois(static_cast<short>(j))));
        EXPECT_EQ(q.Find(std::to_string(j))->align, 4);
      }
    }
  }
}

std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A page the document refuses is logged and dropped, and the numbering goes
// on; an accepted one is logged too.
TEST(WDXPrintTest, ARefusedPageStillAdvancesTheNumbering) {
  orv::test::TempFolder dir;
  const std::string log = dir.File("kf.log");
  CLog::SetLogFile(log.c_str());
  CLog::SetLogLevel(2);
  auto r = ReportHc(60);
  CWDXPrint builder;
  COrvPrintJobQueueData foreign;
  foreign.GetPageStyle().SetStyleName("another print");
  ASSERT_EQ(builder.CheckAndAddJobFile(foreign), 1);
  int page = 1;
  auto& probe = static_cast<PrintProbe&>(builder);
  probe.PrintPage1Result(nullptr, nullptr, page, 3, r.get());
  EXPECT_EQ(page, 2);
  probe.PrintPage1DataList(nullptr, nullptr, page, 3, r.get());
  EXPECT_EQ(page, 4);
  EXPECT_EQ(builder.GetBlockCount(), 1);
  CLog::SetLogFile("");
  const std::string text = ReadText(log);
  size_t failed = 0;
  for (size_t at = text.find("Add PrintJob failed."); at != std::string::npos;
       at = text.find("Add PrintJob failed.", at + 1))
    ++failed;
  EXPECT_EQ(failed, 3u);
  EXPECT_NE(text.find("Add PrintJob successed."), std::string::npos);

  // After Initialize the same pages join and keep their numbers.
  builder.Initialize();
  EXPECT_EQ(builder.PrintPage1Data(nullptr, nullptr, r.get()), 1);
  ASSERT_EQ(builder.GetBlockCount(), 3);
  EXPECT_EQ(ReadPage(builder, 0).At(0, 2200), "1 / 3");
  EXPECT_EQ(ReadPage(builder, 1).At(0, 2200), "2 / 3");
  EXPECT_EQ(ReadPage(builder, 2).At(0, 2200), "3 / 3");
  // A copy holds the same pages.
  CWDXPrint copy(builder);
  EXPECT_EQ(copy.GetBlockCount(), 3);
  EXPECT_EQ(ReadPage(copy, 2).At(0, 2200), "3 / 3");
  CLog::SetLogLevel(0);
}

}  // namespace
