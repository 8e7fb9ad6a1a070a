// The result blocks of layouts 2 and 4 (two or four results to a page),
// built for the recording printer of 254 dpi: every command of a block is
// compared with the rows of the layout tables, then the curve in its
// rectangle.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "PtUiTestSupport.h"
#include "PtxPrintTestSupport.h"

using namespace ptxprinttest;  // NOLINT: the tests speak in rows and commands

namespace {

class PTXPrintLayout : public ::testing::Test {
 protected:
  // How many times the print loop's page (from 1) draws text.
  int CountOnSheet(int page, const std::string& text) {
    print_.dc.Recorder().Clear();
    print_.info.m_nCurPage = static_cast<UINT>(page);
    builder_.OnPrint(&print_.dc, &print_.info);
    int count = 0;
    for (const auto& call : print_.dc.Recorder().CallsNamed("DrawText")) count += call.text == text;
    return count;
  }

  ptuitest::ProgramInForce program_;
  RecordedPrint print_;
  PtxPrintProbe builder_;
};

// All five end-point columns as the record's getters give them, whatever
// its end-point count.
template <class Record>
std::vector<EndPointColumn> AllColumns(const Record& r, bool compensated) {
  std::vector<EndPointColumn> columns;
  for (int c = 0; c < 5; ++c) {
    std::string corrected;
    if (compensated) {
      if constexpr (std::is_same_v<Record, CTdocPT83TitrData>)
        corrected = U8(r.GetFormattedCorrectedEPDataVolume(c));
      else
        corrected = U8(r.GetCorrectedEPVolume(c));
    }
    columns.push_back({U8(r.GetFormattedEPDataVolume(c)), corrected,
                       U8(r.GetFormattedEPDataLevel(c))});
  }
  return columns;
}

// The result rows of layout 2 from r: result 3 of the fixtures failed and
// leaves its row empty.
void Layout2Results(std::vector<Cmd>& e, int r) {
  e.push_back(T(0, r, 600, r + 40, "[Result]"));
  const char* units[5] = {"%", "", "", "mg/L", "g/L"};
  const char* values[5] = {"1.41", "2.50", "", "3.98", "12.00"};
  for (int i = 0; i < 5; ++i) {
    if (i == 2) continue;
    const int t = r + 40 + 40 * i;
    e.push_back(T(0, t, 100, t + 40, std::to_string(i + 1) + ".", 4));
    e.push_back(T(100, t, 400, t + 40, "CO" + std::to_string(i + 1)));
    e.push_back(T(400, t, 450, t + 40, "="));
    e.push_back(T(450, t, 750, t + 40, values[i], 4));
    e.push_back(T(770, t, 1070, t + 40, units[i]));
  }
}

void ExpectCurveAfter(const std::vector<Cmd>& block, size_t rows, const std::vector<Cmd>& curve) {
  ASSERT_GT(block.size(), rows);
  EXPECT_EQ(std::vector<Cmd>(block.begin() + rows, block.end()), curve);
  EXPECT_GT(curve.size(), 100u);
}

TEST_F(PTXPrintLayout, Layout2PT83FollowsTheTablesAndAThirdResultStartsANewSheet) {
  auto r = ReportRecord();
  EXPECT_EQ(builder_.PrintPage2Data(&print_.dc, &print_.info, r.get()), 1);
  ASSERT_EQ(builder_.GetBlockCount(), 1);

  std::vector<Cmd> e = {T(0, 0, 600, 40, "<< Titration result >>")};
  LeftText(e, 80, "Sample No.", "03-07");
  RightText(e, 80, "Date & Time", "05/17/2024 09:41");
  LeftText(e, 120, "Model / Serial No.", "PT-83 / A1234");
  RightText(e, 120, "Titration time", "00:12:34");
  LeftText(e, 160, "Operator", "Suzuki", 1650);
  LeftText(e, 200, "Method name", "NaOH assay", 1650);
  LeftText(e, 240, "Titration reagent", "0.1 mol/L HCl", 1650);
  LeftNumber(e, 280, "Titr. liquid temp.", "---.-", "C");
  RightNumber(e, 280, "Liquid comp.temp.", "---.-", "C");
  LeftText(e, 320, "Sample name", "Caustic lye", 1650);
  LeftText(e, 360, "Sample ID", "LOT-0042", 900);
  RightNumber(e, 360, "Sample size", "5.0123", "g");
  Item(e, 0, 400, "Note");
  e.push_back(T(450, 400, 1650, 480, "", 96));
  // Two end points, yet five columns of what the record gives.
  const std::vector<EndPointColumn> columns = AllColumns(*r, false);
  EXPECT_EQ(columns[0].volume, "5.0000");
  EXPECT_EQ(columns[1].level, "325.0");
  EndPointTable(e, 480, false, "mV", columns);
  Layout2Results(e, 680);

  const std::vector<Cmd> block = PageCommands(builder_, 0);
  ExpectRows(block, e);
  ExpectCurveAfter(block, e.size(), CurveOf(*r, print_, CRect(1050, 720, 1700, 1160)));

  // Two blocks to a sheet, one under the other, no page number.
  const COrvPrintJobPageStyle& style = builder_.m_PrintJobDocument.GetPageStyle();
  EXPECT_EQ(style.GetPrintBlock(), CSize(1, 2));
  EXPECT_EQ(style.GetTopMargin(), 200);
  EXPECT_STREQ(style.GetStyleName().GetString(), "ORV PTX Result List Print");
  EXPECT_EQ(builder_.IsPrintOutPageExist(0), 0);
  auto r95 = ReportRecord95();
  builder_.PrintPage2Data(&print_.dc, &print_.info, r95.get());
  EXPECT_EQ(builder_.IsPrintOutPageExist(0), 1);
  builder_.PrintPage2Data(&print_.dc, &print_.info, r.get());
  EXPECT_EQ(builder_.GetBlockCount(), 3);
  EXPECT_EQ(CountOnSheet(1, "PT-83 / A1234"), 1);
  EXPECT_EQ(CountOnSheet(1, "PT-95 / B7781"), 1);
  EXPECT_EQ(CountOnSheet(2, "PT-83 / A1234"), 1);  // the third on a sheet of its own
  EXPECT_EQ(CountOnSheet(2, "<< Titration result >>"), 1);
  for (int b = 0; b < 3; ++b)
    for (const Cmd& c : PageCommands(builder_, b)) EXPECT_NE(c.top, 2200) << b;
}

TEST_F(PTXPrintLayout, Layout2PT95PartsStand80Higher) {
  auto r = ReportRecord95();
  builder_.PrintPage2Data(&print_.dc, &print_.info, r.get());
  ASSERT_EQ(builder_.GetBlockCount(), 1);

  std::vector<Cmd> e = {T(0, 0, 600, 40, "<< Titration result >>")};
  LeftText(e, 80, "Sample No.", "03-07");
  RightText(e, 80, "Date & Time", "05/17/2024 09:41");
  LeftText(e, 120, "Model / Serial No.", "PT-95 / B7781");
  RightText(e, 120, "Titration time", "00:12:34");
  LeftText(e, 160, "Operator", "Suzuki", 1650);
  LeftText(e, 200, "Method name", "NaOH assay", 1650);
  LeftNumber(e, 240, "Titr. liquid temp.", "23.0", "C");
  RightNumber(e, 240, "Liquid comp.temp.", "20.0", "C");
  LeftText(e, 280, "Sample name", "Caustic lye", 1650);
  RightNumber(e, 280, "Sample size", "5.0123", "g");
  Item(e, 0, 320, "Note");
  e.push_back(T(450, 320, 1650, 400, "", 96));
  EndPointTable(e, 400, false, "mV", AllColumns(*r, false));
  Layout2Results(e, 600);

  const std::vector<Cmd> block = PageCommands(builder_, 0);
  ExpectRows(block, e);
  ExpectCurveAfter(block, e.size(), CurveOf(*r, print_, CRect(1050, 640, 1700, 1080)));
}

TEST_F(PTXPrintLayout, Layout2CompensationAddsARowAndMovesNothingElse) {
  auto r = ReportRecord();
  r->SetCalcParaLiquComp(1);
  r->SetFlagRecalc(1);
  r->SetFlagCombine(1);
  builder_.PrintPage2Data(&print_.dc, &print_.info, r.get());
  const std::vector<Cmd> block = PageCommands(builder_, 0);

  std::vector<Cmd> head = {T(0, 0, 600, 40, "<< Re-Calculation >>")};
  LeftText(head, 80, "Sample No. (Group)", "03-07 (2)");
  ExpectRows(block, head);

  std::vector<Cmd> e;
  EndPointTable(e, 480, true, "mV", AllColumns(*r, true));
  Layout2Results(e, 680);
  const size_t header = 1 + 6 + 6 + 3 + 3 + 3 + 8 + 3 + 7 + 3;  // title to note
  ASSERT_GE(block.size(), header + e.size());
  EXPECT_EQ(std::vector<Cmd>(block.begin() + header, block.begin() + header + e.size()), e);
  ExpectCurveAfter(block, header + e.size(), CurveOf(*r, print_, CRect(1050, 720, 1700, 1160)));
}

// The rows of layout 4 for the fixtures: values from 450 to 1050.
void Layout4Row(std::vector<Cmd>& e, int y, const std::string& label, const std::string& value) {
  Item(e, 0, y, label);
  e.push_back(T(450, y, 1050, y + 40, value));
}

void Layout4Results(std::vector<Cmd>& e, int r) {
  const char* units[5] = {"%", "", "", "mg/L", "g/L"};
  const char* values[5] = {"1.41", "2.50", "", "3.98", "12.00"};
  for (int i = 0; i < 5; ++i) {
    if (i == 2) continue;  // failed: its row stays empty, nothing renumbered
    const int t = r + 40 * i;
    e.push_back(T(0, t, 300, t + 40, "Result" + std::to_string(i + 1)));
    e.push_back(T(300, t, 350, t + 40, "="));
    e.push_back(T(350, t, 650, t + 40, values[i], 4));
    e.push_back(T(670, t, 970, t + 40, units[i]));
  }
}

TEST_F(PTXPrintLayout, Layout4BlocksForBothRecordsAndAFifthResultStartsANewSheet) {
  auto r = ReportRecord();
  auto r95 = ReportRecord95();
  EXPECT_EQ(builder_.PrintPage4Data(&print_.dc, &print_.info, r.get()), 1);
  EXPECT_EQ(builder_.PrintPage4Data(&print_.dc, &print_.info, r95.get()), 1);
  ASSERT_EQ(builder_.GetBlockCount(), 2);

  std::vector<Cmd> e = {T(0, 0, 600, 40, "<< Titration result >>")};
  Layout4Row(e, 80, "Sample No.", "03-07");
  Layout4Row(e, 120, "Method name", "NaOH assay");
  Layout4Row(e, 160, "Sample name", "Caustic lye");
  Layout4Row(e, 200, "Sample ID", "LOT-0042");
  LeftNumber(e, 240, "Sample size", "5.0123", "g");
  Layout4Row(e, 280, "Operator", "Suzuki");
  Layout4Results(e, 320);
  const CRect curve(1050, 80, 1700, 520);
  std::vector<Cmd> block = PageCommands(builder_, 0);
  ExpectRows(block, e);
  ExpectCurveAfter(block, e.size(), CurveOf(*r, print_, curve));

  // The PT-95: no sample ID, the rows below 40 higher, the curve in place.
  std::vector<Cmd> e95 = {T(0, 0, 600, 40, "<< Titration result >>")};
  Layout4Row(e95, 80, "Sample No.", "03-07");
  Layout4Row(e95, 120, "Method name", "NaOH assay");
  Layout4Row(e95, 160, "Sample name", "Caustic lye");
  LeftNumber(e95, 200, "Sample size", "5.0123", "g");
  Layout4Row(e95, 240, "Operator", "Suzuki");
  Layout4Results(e95, 280);
  block = PageCommands(builder_, 1);
  ExpectRows(block, e95);
  ExpectCurveAfter(block, e95.size(), CurveOf(*r95, print_, curve));

  EXPECT_EQ(builder_.m_PrintJobDocument.GetPageStyle().GetPrintBlock(), CSize(1, 4));
  for (int i = 0; i < 2; ++i) builder_.PrintPage4Data(&print_.dc, &print_.info, r.get());
  EXPECT_EQ(builder_.IsPrintOutPageExist(0), 1);
  builder_.PrintPage4Data(&print_.dc, &print_.info, r95.get());
  EXPECT_EQ(CountOnSheet(1, "<< Titration result >>"), 4);
  EXPECT_EQ(CountOnSheet(2, "<< Titration result >>"), 1);  // the fifth begins a sheet

  // A null record adds nothing.
  const CTdocPT83TitrData* none = nullptr;
  EXPECT_EQ(builder_.PrintPage4Data(&print_.dc, &print_.info, none), 1);
  EXPECT_EQ(builder_.PrintPage2Data(&print_.dc, &print_.info, none), 1);
  EXPECT_EQ(builder_.GetBlockCount(), 5);
}

TEST_F(PTXPrintLayout, Layout4CombinedSampleShowsItsGroup) {
  auto r = ReportRecord();
  r->SetFlagCombine(1);
  builder_.PrintPage4Data(&print_.dc, &print_.info, r.get());
  std::vector<Cmd> e = {T(0, 0, 600, 40, "<< Titration result >>")};
  Layout4Row(e, 80, "Sample No. (Group)", "03-07 (2)");
  ExpectRows(PageCommands(builder_, 0), e);
}

}  // namespace
