// The list pages of layout 1 (data list, formulas and constants, end
// sense), built for the recording printer of 254 dpi and compared command
// by command with the rows of the layout tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PtUiTestSupport.h"
#include "PtxPrintTestSupport.h"

using namespace ptxprinttest;  // NOLINT: the tests speak in rows and commands

namespace {

class PTXPrintListPage : public ::testing::Test {
 protected:
  std::vector<Cmd> Page(int index) const { return PageCommands(builder_, index); }

  ptuitest::ProgramInForce program_;
  RecordedPrint print_;
  PtxPrintProbe builder_;
};

// --- Data list -------------------------------------------------------------------

// A data-list column: its box, heading and unit ("" for none).
struct Column {
  int x0, x1;
  std::string heading, unit;
};

std::vector<Column> Standard83(const std::string& subUnit) {
  return {{0, 150, "No.", ""},          {150, 400, "Volume", "mL"},
          {450, 700, "Potential", "mV"}, {750, 1000, "Sub Channel", subUnit},
          {1050, 1300, "Diff.Pot.", "mV/mL"}, {1350, 1600, "Status", ""}};
}

std::vector<Cmd> ListHead(bool first, const std::vector<Column>& columns) {
  std::vector<Cmd> e;
  if (first) e.push_back(T(0, 0, 600, 40, "[Data List]"));
  for (const Column& c : columns) {
    e.push_back(T(c.x0, 80, c.x1, 120, c.heading, 2));
    if (!c.unit.empty()) e.push_back(T(c.x0, 120, c.x1, 160, "[" + c.unit + "]", 2));
  }
  e.push_back(L(0, 157, 1600, 157));
  return e;
}

TEST_F(PTXPrintListPage, HundredTwentyPointsTakeThreePagesOf50_50_20) {
  auto r = ptxtest::StandardRecord(120);
  r->SetTitrParaDetectSub(2);  // pH on the sub channel
  const std::vector<Column> kStandard83 = Standard83(U8(r->GetStrTitrParaDetectSubUnit()));
  EXPECT_EQ(U8(r->GetStrTitrParaDetectSubUnit()), "pH");
  int page = 2;
  builder_.PrintPage1DataList(&print_.dc, &print_.info, page, 6, r.get());
  EXPECT_EQ(page, 5);
  ASSERT_EQ(builder_.GetBlockCount(), 3);

  const int rows[3] = {50, 50, 20};
  int j = 0;
  for (int p = 0; p < 3; ++p) {
    std::vector<Cmd> e = ListHead(p == 0, kStandard83);
    for (int n = 0; n < rows[p]; ++n, ++j) {
      const int y = 160 + 40 * n;
      e.push_back(T(0, y, 150, y + 40, std::to_string(j + 1), 4));
      e.push_back(T(150, y, 400, y + 40, U8(r->GetFormattedDataListVolume(j)), 4));
      e.push_back(T(450, y, 700, y + 40, U8(r->GetFormattedDataListLevel(j)), 4));
      e.push_back(T(750, y, 1000, y + 40, U8(r->GetFormattedDataListSubVal(j)), 4));
      e.push_back(T(1050, y, 1300, y + 40, U8(r->GetFormattedDataListDiff(j)), 4));
      e.push_back(T(1350, y, 1600, y + 40, U8(r->GetFormattedDataListStatus(j)), 4));
    }
    e.push_back(T(0, 2200, 1700, 2240, std::to_string(p + 2) + "/6", 2));
    EXPECT_EQ(Page(p), e) << "page " << p;
  }
  // The 50th row of a page ends at 2160, the last one numbers 120.
  EXPECT_EQ(Page(0)[Page(0).size() - 7], T(0, 2120, 150, 2160, "50", 4));
  EXPECT_EQ(Page(2)[Page(2).size() - 7], T(0, 920, 150, 960, "120", 4));
  EXPECT_EQ(Page(0)[ListHead(true, kStandard83).size() + 1].text, "0.0000");
}

TEST_F(PTXPrintListPage, ColumnsFollowTheKindOfTitration) {
  struct Case {
    const char* name;
    bool pt95, stat, intersection;
    std::vector<Column> columns;
  };
  const std::vector<Case> cases = {
      {"PT-83 intersection: the angle column", false, false, true,
       {{0, 150, "No.", ""},
        {150, 400, "Volume", "mL"},
        {450, 700, "Potential", "mV"},
        {750, 1000, "Sub Channel", "mV"},
        {1050, 1300, "degree", "deg"},
        {1350, 1600, "Status", ""}}},
      {"PT-95: no sub channel", true, false, false,
       {{0, 150, "No.", ""},
        {150, 400, "Volume", "mL"},
        {450, 700, "Potential", "mV"},
        {1050, 1300, "Diff.Pot.", "mV/mL"},
        {1350, 1600, "Status", ""}}},
      {"PT-83 stat", false, true, false,
       {{0, 150, "No.", ""},
        {150, 400, "Elapsed time", ""},
        {450, 700, "Volume", "mL"},
        {750, 1000, "Unit", "mL"},
        {1050, 1300, "Potential", "mV"},
        {1350, 1600, "Sub Channel", "pH"}}},
      {"PT-95 stat", true, true, false,
       {{0, 150, "No.", ""},
        {150, 400, "Elapsed time", ""},
        {450, 700, "Volume", "mL"},
        {750, 1000, "Unit", "mL"},
        {1050, 1300, "Potential", "mV"}}},
  };
  for (const Case& c : cases) {
    PtxPrintProbe builder;
    // An empty list: one page with its headings and line, and no row; a
    // stat titration takes the stat columns all the same.
    auto r83 = c.stat ? ptxtest::StatRecord(0) : ptxtest::StandardRecord(0);
    // The stat list's sub channel measures pH: its unit is not the main one.
    r83->SetTitrParaDetectSub(c.stat ? 2 : 1);
    if (c.intersection) r83->SetModeParaTitrForm(2);
    auto r95 = ptxtest::Pt95Like(*r83);
    int page = 1;
    if (c.pt95)
      builder.PrintPage1DataList(&print_.dc, &print_.info, page, 1, r95.get());
    else
      builder.PrintPage1DataList(&print_.dc, &print_.info, page, 1, r83.get());
    EXPECT_EQ(page, 2) << c.name;
    ASSERT_EQ(builder.GetBlockCount(), 1) << c.name;
    std::vector<Cmd> e = ListHead(true, c.columns);
    e.push_back(T(0, 2200, 1700, 2240, "1/1", 2));
    EXPECT_EQ(PageCommands(builder, 0), e) << c.name;
  }
}

TEST_F(PTXPrintListPage, StatRowsShowTheElapsedTimeAndUnitVolume) {
  auto r = ptxtest::StatRecord(3);
  auto r95 = ptxtest::Pt95Like(*r);
  int page = 1;
  builder_.PrintPage1DataList(&print_.dc, &print_.info, page, 1, r95.get());
  ASSERT_EQ(builder_.GetBlockCount(), 1);
  const std::vector<Cmd> cmds = Page(0);
  const size_t head = 1 + 5 + 3 + 1;  // label, headings, units, line
  ASSERT_EQ(cmds.size(), head + 3 * 5 + 1);
  EXPECT_EQ(cmds[head + 5], T(0, 200, 150, 240, "2", 4));
  EXPECT_EQ(cmds[head + 6], T(150, 200, 400, 240, U8(r95->GetFormattedDataListTime(1)), 4));
  EXPECT_EQ(cmds[head + 8], T(750, 200, 1000, 240, U8(r95->GetFormattedDataListUnitVol(1)), 4));
  EXPECT_EQ(cmds[head + 9], T(1050, 200, 1300, 240, U8(r95->GetFormattedDataListLevel(1)), 4));
  EXPECT_EQ(U8(r95->GetFormattedDataListTime(1)), "0:00:10");
}

// --- Formulas and constants ---------------------------------------------------------

// n used variables V0, V1, ... every other index, of values k / 4.
void UseVariables(CTdocPT83TitrData& r, int n) {
  for (short k = 0; k < 100; ++k) r.SetVarlistCalcVarUseFlag(k, 0);
  for (int i = 0; i < n; ++i) {
    const short k = static_cast<short>(2 * i);
    r.SetVarlistCalcVarName(k, ("V" + std::to_string(k)).c_str());
    r.SetVarlistCalcVarValue(k, k / 4.0);
    r.SetVarlistCalcVarUseFlag(k, 1);
  }
}

void ConstantLine(std::vector<Cmd>& e, int y, int k) {
  e.push_back(T(0, y, 300, y + 40, "V" + std::to_string(k)));
  e.push_back(T(350, y, 400, y + 40, ":", 2));
  e.push_back(T(400, y, 650, y + 40, CQVariant::DoubleToStr(k / 4.0, 8, 0).GetString(), 4));
}

TEST_F(PTXPrintListPage, FormulasOfSuccessfulResultsThenTheConstantsCappedPerPage) {
  auto r = ReportRecord();  // result 3 failed
  r->SetCalcError(1, 1);    // and result 2
  UseVariables(*r, 44);
  ASSERT_EQ(r->GetVarlistUseVariableCount(), 44);
  int page = 2;
  builder_.PrintPage1Calc(&print_.dc, &print_.info, page, 3, r.get());
  EXPECT_EQ(page, 4);
  ASSERT_EQ(builder_.GetBlockCount(), 2);

  std::vector<Cmd> e = {T(0, 0, 600, 40, "[Formula]")};
  const char* formulas[5] = {"EP1*TF*C1/S", "", "", "(EP2-EP1)*C3", "FV*C4"};
  int y = 40;
  for (int i : {0, 3, 4}) {  // results 1, 4 and 5 at 40, 80 and 120
    e.push_back(T(0, y, 150, y + 40, "Formula" + std::to_string(i + 1)));
    e.push_back(T(150, y, 200, y + 40, ":"));
    e.push_back(T(200, y, 450, y + 40, "CO" + std::to_string(i + 1)));
    e.push_back(T(450, y, 500, y + 40, "="));
    e.push_back(T(500, y, 1700, y + 40, formulas[i]));
    y += 40;
  }
  e.push_back(T(0, 280, 600, 320, "[Constant List]"));
  for (int n = 0; n < 43; ++n) ConstantLine(e, 320 + 40 * n, 2 * n);  // the last at 2000
  e.push_back(T(0, 2200, 1700, 2240, "2/3", 2));
  EXPECT_EQ(Page(0), e);

  // The 44th variable alone under the heading of the next page.
  std::vector<Cmd> second = {T(0, 0, 600, 40, "[Constant List]")};
  ConstantLine(second, 40, 86);
  second.push_back(T(0, 2200, 1700, 2240, "3/3", 2));
  EXPECT_EQ(Page(1), second);
}

TEST_F(PTXPrintListPage, ConstantPagesCountAndFillAsThePageCountSays) {
  // used variables: pages, variables on the last page
  const int cases[][3] = {{0, 1, 0}, {43, 1, 43}, {93, 2, 50}, {94, 3, 1}, {100, 3, 7}};
  for (const auto& c : cases) {
    PtxPrintProbe builder;
    auto r = ReportRecord();
    for (short i = 0; i < 5; ++i) r->SetCalcError(i, 1);
    for (short k = 0; k < 100; ++k) {
      r->SetVarlistCalcVarName(k, ("W" + std::to_string(k)).c_str());
      r->SetVarlistCalcVarUseFlag(k, k < c[0] ? 1 : 0);
    }
    int page = 1;
    builder.PrintPage1Calc(&print_.dc, &print_.info, page, c[1], r.get());
    ASSERT_EQ(builder.GetBlockCount(), c[1]) << c[0];
    EXPECT_EQ(page, 1 + c[1]);
    const std::vector<Cmd> first = PageCommands(builder, 0);
    // Every result failed: the formula heading stands alone above the list.
    ASSERT_GE(first.size(), 2u);
    EXPECT_EQ(first[1], T(0, 280, 600, 320, "[Constant List]")) << c[0];
    const std::vector<Cmd> last = PageCommands(builder, c[1] - 1);
    const size_t heading = c[1] == 1 ? 2 : 1;
    EXPECT_EQ(last.size(), heading + 3 * c[2] + 1) << c[0];
    if (c[0] == 100) {
      EXPECT_EQ(last[heading + 3 * 6], T(0, 280, 300, 320, "W99"));
    }
  }
}

TEST_F(PTXPrintListPage, PT95ConstantsKeepTheirTexts) {
  auto r = ReportRecord95();
  r->SetVarlistCalcVarName(75, "C5");
  r->SetVarlistCalcVarValue(75, "0.0012345678901");
  r->SetVarlistCalcVarUseFlag(75, 1);
  ASSERT_EQ(r->GetVarlistUseVariableCount(), 1);
  int page = 1;
  builder_.PrintPage1Calc(&print_.dc, &print_.info, page, 1, r.get());
  ASSERT_EQ(builder_.GetBlockCount(), 1);
  const std::vector<Cmd> cmds = Page(0);
  ASSERT_GE(cmds.size(), 4u);
  const std::vector<Cmd> tail(cmds.end() - 4, cmds.end());
  EXPECT_EQ(tail, (std::vector<Cmd>{T(0, 320, 300, 360, "C5"), T(350, 320, 400, 360, ":", 2),
                                    T(400, 320, 650, 360, "0.0012345678901", 4),
                                    T(0, 2200, 1700, 2240, "1/1", 2)}));
}

// --- End sense -------------------------------------------------------------------------

CTdocPT83CandidateData Candidate(short dl, short dl2, short type, short status, double e6,
                                 double e7, double deg) {
  CTdocPT83CandidateData c;
  c.SetDLNo(dl);
  c.SetDLNo2(dl2);
  c.SetType(type);
  c.SetStatus(status);
  c.SetE6Val(e6);
  c.SetE7Val(e7);
  c.SetDegVal(deg);
  return c;
}

TEST_F(PTXPrintListPage, TwentyAutomaticCandidatesFillRowsDownTo960) {
  auto r = ReportRecord();
  r->InitCandidateData();
  for (short i = 0; i < 20; ++i)
    r->AddCandidateData(Candidate(static_cast<short>(10 + i), -1, 1, static_cast<short>(i % 3),
                                  1.5 * i, 250.0 + i, 0.0));
  int page = 3;
  builder_.PrintPage1EPJudge(&print_.dc, &print_.info, page, 3, r.get());
  EXPECT_EQ(page, 4);
  ASSERT_EQ(builder_.GetBlockCount(), 1);

  std::vector<Cmd> e = {T(0, 0, 600, 40, "[End Sense (Auto EP)]"),
                        T(0, 80, 150, 120, "No.", 2),
                        T(150, 80, 450, 120, "Potential difference", 2),
                        T(150, 120, 450, 160, "[dmV]", 2),
                        T(500, 80, 800, 120, "Differential difference", 2),
                        T(500, 120, 800, 160, "[dmV/dmL]", 2),
                        T(850, 80, 1150, 120, "Status", 2),
                        L(0, 157, 1150, 157)};
  for (int i = 0; i < 20; ++i) {
    const int y = 160 + 40 * i;
    e.push_back(T(0, y, 150, y + 40, std::to_string(10 + i), 4));
    e.push_back(T(150, y, 450, y + 40, U8(r->GetFormattedCandidateE6Val(i)), 4));
    e.push_back(T(500, y, 800, y + 40, U8(r->GetFormattedCandidateE7Val(i)), 4));
    e.push_back(T(850, y, 1150, y + 40, std::to_string(i % 3), 4));
  }
  e.push_back(T(0, 2200, 1700, 2240, "3/3", 2));
  EXPECT_EQ(Page(0), e);
  EXPECT_EQ(e[e.size() - 2].bottom, 960);
}

TEST_F(PTXPrintListPage, IntersectionCandidatesShowTheirRangeAndAngle) {
  auto r = ReportRecord();
  r->SetModeParaTitrForm(2);
  r->InitCandidateData();
  r->AddCandidateData(Candidate(12, 18, 3, 0, 0.0, 0.0, 37.25));
  r->AddCandidateData(Candidate(40, 47, 6, 0, 0.0, 0.0, 121.0));
  int page = 1;
  builder_.PrintPage1EPJudge(&print_.dc, &print_.info, page, 1, r.get());
  ASSERT_EQ(builder_.GetBlockCount(), 1);
  const std::vector<Cmd> e = {T(0, 0, 600, 40, "[End Sense (Intersect)]"),
                              T(0, 80, 150, 120, "Range", 2),
                              T(0, 120, 150, 160, "[No.]", 2),
                              T(150, 80, 450, 120, "Angle", 2),
                              T(150, 120, 450, 160, "[deg.]", 2),
                              L(0, 157, 450, 157),
                              T(0, 160, 150, 200, "12 - 18", 2),
                              T(150, 160, 450, 200, U8(r->GetFormattedCandidateDegVal(0)), 4),
                              T(0, 200, 150, 240, "40 - 47", 2),
                              T(150, 200, 450, 240, U8(r->GetFormattedCandidateDegVal(1)), 4),
                              T(0, 2200, 1700, 2240, "1/1", 2)};
  EXPECT_EQ(Page(0), e);
  EXPECT_EQ(U8(r->GetFormattedCandidateDegVal(0)), "37.3");
}

TEST_F(PTXPrintListPage, WithoutCandidatesTheNoticeStandsRightAligned) {
  struct Case {
    const char* name;
    const char* heading;
    std::function<void(PtxPrintProbe&, int&)> print;
  };
  auto intersection = ReportRecord();
  intersection->SetModeParaTitrForm(2);
  intersection->InitCandidateData();
  // An automatic candidate does not count for the intersection form.
  intersection->AddCandidateData(Candidate(5, -1, 1, 0, 1.0, 2.0, 0.0));
  auto automatic = ReportRecord();
  automatic->InitCandidateData();
  // A PT-95 intersection titration still shows the automatic form.
  auto r95 = ReportRecord95();
  r95->SetTitrParaTitrForm(2);
  r95->InitCandidateData();
  const std::vector<Case> cases = {
      {"PT-83 intersection", "[End Sense (Intersect)]",
       [&](PtxPrintProbe& b, int& page) {
         b.PrintPage1EPJudge(&print_.dc, &print_.info, page, 1, intersection.get());
       }},
      {"PT-83 automatic", "[End Sense (Auto EP)]",
       [&](PtxPrintProbe& b, int& page) {
         b.PrintPage1EPJudge(&print_.dc, &print_.info, page, 1, automatic.get());
       }},
      {"PT-95", "[End Sense (Auto EP)]",
       [&](PtxPrintProbe& b, int& page) {
         b.PrintPage1EPJudge(&print_.dc, &print_.info, page, 1, r95.get());
       }},
  };
  for (const Case& c : cases) {
    PtxPrintProbe builder;
    int page = 1;
    c.print(builder, page);
    EXPECT_EQ(page, 2) << c.name;
    const std::vector<Cmd> e = {T(0, 0, 600, 40, c.heading),
                                T(0, 80, 500, 120, "End Sense is not found.", 4),
                                T(0, 2200, 1700, 2240, "1/1", 2)};
    EXPECT_EQ(PageCommands(builder, 0), e) << c.name;
  }
}

// The driver numbers the list pages after the result page.
TEST_F(PTXPrintListPage, DriverNumbersEveryBlockOverThePrint) {
  IniFile ini(
      "[RecalMode]\n"
      "Print1ResultCalcBlock=1\n"
      "Print1ResultDataListBlock=1\n"
      "Print1ResultEPInfoBlock=1\n");
  builder_.SetIniFileName(ini.Path());
  builder_.SetIniSection("RecalMode");
  auto r = ReportRecord();  // 151 points: four list pages
  ASSERT_EQ(builder_.PrintPage1Data(&print_.dc, &print_.info, r.get()), 1);
  ASSERT_EQ(builder_.GetBlockCount(), 7);
  const char* firsts[7] = {"<< Titration result >>", "[Formula]", "[Data List]", "No.",
                           "No.", "No.", "[End Sense (Auto EP)]"};
  for (int p = 0; p < 7; ++p) {
    const std::vector<Cmd> cmds = Page(p);
    ASSERT_FALSE(cmds.empty());
    EXPECT_EQ(cmds[0].text, firsts[p]) << p;
    const std::string number = std::to_string(p + 1) + "/7";
    EXPECT_NE(std::find(cmds.begin(), cmds.end(), T(0, 2200, 1700, 2240, number, 2)), cmds.end())
        << p;
  }
}

}  // namespace
