// The result pages of layout 1 (types 1 and 2), built for a recording
// printer of 254 dpi, where a printer dot is 0.1 mm: every command of a page
// is compared, row by row, with the rows of the layout tables; the curve
// that follows them must be the record's PT graph in its rectangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CodePage.h"
#include "PtUiTestSupport.h"
#include "PtxPrintTestSupport.h"

using namespace ptxprinttest;  // NOLINT: the tests speak in rows and commands

namespace {

// The header rows of the PT-83 result page from top (80; 120 on the type 2
// page), for the fixture record.
std::vector<Cmd> Pt83Header(int top, const std::string& liquid, const std::string& comp) {
  const int d = top - 80;
  std::vector<Cmd> e;
  LeftText(e, 80 + d, "Sample No.", "03-07");
  RightText(e, 80 + d, "Date & Time", "05/17/2024 09:41");
  LeftText(e, 120 + d, "Model / Serial No.", "PT-83 / A1234");
  RightText(e, 120 + d, "Titration time", "00:12:34");
  LeftText(e, 160 + d, "Operator", "Suzuki", 1650);
  LeftText(e, 240 + d, "Method name", "NaOH assay", 1650);
  LeftText(e, 280 + d, "Titration mode", "Auto Titration");
  RightText(e, 280 + d, "Titration form", "EP Stop");
  LeftText(e, 320 + d, "Titration burette", "2");
  RightText(e, 320 + d, "Detection method", "Ch1,mV");
  LeftText(e, 360 + d, "Titration reagent", "0.1 mol/L HCl", 1650);
  LeftNumber(e, 400 + d, "Titr. liquid temp.", liquid, "C");
  RightNumber(e, 400 + d, "Liquid comp.temp.", comp, "C");
  LeftText(e, 480 + d, "Sample name", "Caustic lye", 1650);
  LeftText(e, 520 + d, "Sample ID", "LOT-0042", 880);
  RightNumber(e, 520 + d, "Sample size", "5.0123", "g");
  LeftNumber(e, 560 + d, "Init. temp.", "23.4", "C");
  RightNumber(e, 560 + d, "Final volume", "15.0000", "mL");
  LeftNumber(e, 600 + d, "Init. level", "120.3", "mV");
  RightNumber(e, 600 + d, "Final level", "385.1", "mV");
  Item(e, 0, 640 + d, "Note");
  e.push_back(T(450, 640 + d, 1650, 720 + d, "", 96));
  return e;
}

// The same for the PT-95 fixture: no reagent and no sample-ID row, the
// sample size on the sample-name row, the rows below 80 higher.
std::vector<Cmd> Pt95Header(int top) {
  const int d = top - 80;
  std::vector<Cmd> e;
  LeftText(e, 80 + d, "Sample No.", "03-07");
  RightText(e, 80 + d, "Date & Time", "05/17/2024 09:41");
  LeftText(e, 120 + d, "Model / Serial No.", "PT-95 / B7781");
  RightText(e, 120 + d, "Titration time", "00:12:34");
  LeftText(e, 160 + d, "Operator", "Suzuki", 1650);
  LeftText(e, 240 + d, "Method name", "NaOH assay", 1650);
  LeftText(e, 280 + d, "Titration mode", "Auto Titration");
  RightText(e, 280 + d, "Titration form", "EP Stop");
  LeftText(e, 320 + d, "Titration burette", "1");
  RightText(e, 320 + d, "Detection method", "Ch1,mV");
  LeftNumber(e, 360 + d, "Titr. liquid temp.", "23.0", "C");
  RightNumber(e, 360 + d, "Liquid comp.temp.", "20.0", "C");
  LeftText(e, 440 + d, "Sample name", "Caustic lye", 1650);
  RightNumber(e, 440 + d, "Sample size", "5.0123", "g");
  LeftNumber(e, 480 + d, "Init. temp.", "23.4", "C");
  RightNumber(e, 480 + d, "Final volume", "15.0000", "mL");
  LeftNumber(e, 520 + d, "Init. level", "120.3", "mV");
  RightNumber(e, 520 + d, "Final level", "385.1", "mV");
  Item(e, 0, 560 + d, "Note");
  e.push_back(T(450, 560 + d, 1650, 640 + d, "", 96));
  return e;
}

// The results row block of the type 1 page at r for the fixture's results:
// result 3 failed, result 2 without a unit.
void Type1Results(std::vector<Cmd>& e, int r) {
  e.push_back(T(0, r, 600, r + 40, "[Result]"));
  const char* names[5] = {"CO1", "CO2", "CO3", "CO4", "CO5"};
  const char* units[5] = {"[%]", "[ - ]", "", "[mg/L]", "[g/L]"};
  const char* values[5] = {"1.41", "2.50", "", "3.98", "12.00"};
  for (int i = 0; i < 5; ++i) {
    const int x = 300 * i;
    if (i == 2) {
      e.push_back(T(x, r + 40, x + 300, r + 80, "-", 2));
      e.push_back(T(x, r + 120, x + 300, r + 160, "-", 2));
      continue;
    }
    e.push_back(T(x, r + 40, x + 300, r + 80, names[i], 2));
    e.push_back(T(x, r + 80, x + 300, r + 120, units[i], 2));
    e.push_back(T(x, r + 120, x + 300, r + 160, values[i], 4));
  }
  e.push_back(L(0, r + 117, 1500, r + 117));
}

const std::vector<EndPointColumn> kTwoEndPoints = {{"5.0000", "", "195.0"},
                                                   {"11.0000", "", "325.0"}};
// The PT-95 record shows its levels as the instrument's texts.
const std::vector<EndPointColumn> kTwoEndPoints95 = {{"5.0000", "", "195.0000"},
                                                     {"11.0000", "", "325.0000"}};

// The page's commands after the report's own: exactly the curve, inside
// its rectangle.
void ExpectCurve(const std::vector<Cmd>& page, size_t reportCommands,
                 const std::vector<Cmd>& curve, CRect rect) {
  ASSERT_GT(page.size(), reportCommands);
  const std::vector<Cmd> tail(page.begin() + reportCommands, page.end());
  EXPECT_EQ(tail, curve);
  int drawn = 0;
  for (const Cmd& c : tail) {
    if (c.kind == '?') continue;
    ++drawn;
    EXPECT_TRUE(c.left >= rect.left && c.right <= rect.right && c.top >= rect.top &&
                c.bottom <= rect.bottom)
        << ::testing::PrintToString(c);
  }
  EXPECT_GT(drawn, 100);  // frame, scales, the curve of 151 points
}

class PTXPrintResultPage : public ::testing::Test {
 protected:
  ptuitest::ProgramInForce program_;
  RecordedPrint print_;
  PtxPrintProbe builder_;
};

TEST_F(PTXPrintResultPage, PT83WithTwoEndPointsFollowsTheTablesRowByRow) {
  auto r = ReportRecord();
  int page = 1;
  builder_.PrintPage1Result(&print_.dc, &print_.info, page, 1, r.get());
  EXPECT_EQ(page, 2);
  ASSERT_EQ(builder_.GetBlockCount(), 1);

  std::vector<Cmd> e = {T(0, 0, 600, 40, "<< Titration result >>")};
  for (const Cmd& c : Pt83Header(80, "---.-", "---.-")) e.push_back(c);
  // Columns 3 to 5 show dashes: centred for the volume, right for the level.
  EndPointTable(e, 760, false, "mV", kTwoEndPoints);
  Type1Results(e, 920);
  e.push_back(T(0, 1160, 600, 1200, "[Titration curve]"));
  e.push_back(T(0, 2200, 1700, 2240, "1/1", 2));

  const std::vector<Cmd> cmds = PageCommands(builder_, 0);
  ExpectRows(cmds, e);
  const CRect curve(350, 1240, 1350, 2080);
  ExpectCurve(cmds, e.size(), CurveOf(*r, print_, curve), curve);
}

TEST_F(PTXPrintResultPage, CompensationAddsTheCorrectedRowAndMovesTheResultsDown) {
  auto r = ReportRecord();
  r->SetCalcParaLiquComp(1);
  r->SetEPDataEPEnable(0, 1);
  r->SetEPDataEPEnable(1, 0);  // shown as the record gives it: dashes
  int page = 1;
  builder_.PrintPage1Result(&print_.dc, &print_.info, page, 1, r.get());

  std::vector<Cmd> e = {T(0, 0, 600, 40, "<< Titration result >>")};
  for (const Cmd& c : Pt83Header(80, "23.0", "20.0")) e.push_back(c);
  const std::string corrected = U8(r->GetFormattedCorrectedEPDataVolume(0));
  EXPECT_NE(corrected, "5.0000");  // 3 degrees below the compensation point
  EndPointTable(e, 760, true, "mV",
                {{"5.0000", corrected, "195.0"}, {"----.----", "----.----", "-----"}});
  Type1Results(e, 960);  // the results label one row lower
  e.push_back(T(0, 1160, 600, 1200, "[Titration curve]"));  // the curve stays
  e.push_back(T(0, 2200, 1700, 2240, "1/1", 2));

  const std::vector<Cmd> cmds = PageCommands(builder_, 0);
  ExpectRows(cmds, e);
  const CRect curve(350, 1240, 1350, 2080);
  ExpectCurve(cmds, e.size(), CurveOf(*r, print_, curve), curve);
}

TEST_F(PTXPrintResultPage, RecalculatedCombinedSampleShowsItsGroup) {
  auto r = ReportRecord();
  r->SetFlagRecalc(1);
  r->SetFlagCombine(1);
  int page = 2;
  builder_.PrintPage1Result(&print_.dc, &print_.info, page, 4, r.get());
  EXPECT_EQ(page, 3);

  std::vector<Cmd> e = {T(0, 0, 600, 40, "<< Re-Calculation >>")};
  LeftText(e, 80, "Sample No. (Group)", "03-07 (2)");
  const std::vector<Cmd> cmds = PageCommands(builder_, 0);
  ExpectRows(cmds, e);
  const auto number = std::find(cmds.begin(), cmds.end(), T(0, 2200, 1700, 2240, "2/4", 2));
  EXPECT_NE(number, cmds.end());
}

TEST_F(PTXPrintResultPage, PT95RowsMoveUpWithoutReagentAndSampleId) {
  auto r = ReportRecord95();
  int page = 1;
  builder_.PrintPage1Result(&print_.dc, &print_.info, page, 1, r.get());
  ASSERT_EQ(builder_.GetBlockCount(), 1);

  std::vector<Cmd> e = {T(0, 0, 600, 40, "<< Titration result >>")};
  for (const Cmd& c : Pt95Header(80)) e.push_back(c);
  EndPointTable(e, 680, false, "mV", kTwoEndPoints95);
  Type1Results(e, 840);
  e.push_back(T(0, 1080, 600, 1120, "[Titration curve]"));
  e.push_back(T(0, 2200, 1700, 2240, "1/1", 2));

  const std::vector<Cmd> cmds = PageCommands(builder_, 0);
  ExpectRows(cmds, e);
  const CRect curve(350, 1160, 1350, 2000);
  ExpectCurve(cmds, e.size(), CurveOf(*r, print_, curve), curve);
}

TEST_F(PTXPrintResultPage, PT95CompensationShowsTheRecordsCorrectedVolume) {
  auto r = ReportRecord95();
  r->SetCalcParaCalcTempComp(1);
  r->SetCalcParaParameterA("0.5");
  int page = 1;
  builder_.PrintPage1Result(&print_.dc, &print_.info, page, 1, r.get());
  std::vector<Cmd> e = {T(0, 0, 600, 40, "<< Titration result >>")};
  for (const Cmd& c : Pt95Header(80)) e.push_back(c);
  EndPointTable(e, 680, true, "mV",
                {{"5.0000", U8(r->GetCorrectedEPVolume(0)), "195.0000"},
                 {"11.0000", U8(r->GetCorrectedEPVolume(1)), "325.0000"}});
  Type1Results(e, 880);
  e.push_back(T(0, 1080, 600, 1120, "[Titration curve]"));
  ExpectRows(PageCommands(builder_, 0), e);
  EXPECT_NE(U8(r->GetCorrectedEPVolume(0)), "5.0000");
}

TEST_F(PTXPrintResultPage, PreviewDrawsAsThePrintAndTheResolutionIsThePrinters) {
  auto r = ReportRecord();
  RecordedPrint preview(254, TRUE);
  int page = 1;
  builder_.PrintPage1Result(&preview.dc, &preview.info, page, 1, r.get());
  PtxPrintProbe printed;
  page = 1;
  printed.PrintPage1Result(&print_.dc, &print_.info, page, 1, r.get());
  EXPECT_EQ(PageCommands(builder_, 0), PageCommands(printed, 0));

  // At 600 dpi every rectangle is converted: 0.1 mm x 600 / 254, cut.
  RecordedPrint fine(600);
  PtxPrintProbe at600;
  page = 1;
  at600.PrintPage1Result(&fine.dc, &fine.info, page, 1, r.get());
  const std::vector<Cmd> cmds = PageCommands(at600, 0);
  ASSERT_FALSE(cmds.empty());
  EXPECT_EQ(cmds[0], T(0, 0, 1417, 94, "<< Titration result >>"));
  EXPECT_NE(std::find(cmds.begin(), cmds.end(), T(0, 5196, 4015, 5291, "1/1", 2)), cmds.end());
  const CRect curve(350, 1240, 1350, 2080);
  const std::vector<Cmd> expected = CurveOf(*r, fine, curve);
  ASSERT_LT(expected.size(), cmds.size());
  EXPECT_EQ(std::vector<Cmd>(cmds.end() - expected.size(), cmds.end()), expected);
}

TEST_F(PTXPrintResultPage, JapaneseLabelsAndFontComeFromTheProgramsTable) {
  orv::SetUILanguage(orv::UILanguage::Japanese);
  auto r = ReportRecord();
  r->SetSampleName(orv::FromUtf8("苛性ソーダ液").c_str());
  int page = 1;
  builder_.PrintPage1Result(&print_.dc, &print_.info, page, 1, r.get());
  const COrvPrintJobBlockData* block = builder_.m_PrintJobDocument.GetBlock(0);
  ASSERT_NE(block, nullptr);
  COrvPrintJobBlockData copy = *block;
  COrvPrintJobCommand first;
  ASSERT_EQ(copy.GetNextCommand(first), 1);
  EXPECT_EQ(orv::ToUtf8(first.Font.lfFaceName), "ＭＳ Ｐ明朝");
  EXPECT_EQ(first.Font.lfHeight, 90);
  const std::vector<Cmd> cmds = PageCommands(builder_, 0);
  orv::ResetLocaleSettings();

  std::vector<Cmd> e = {T(0, 0, 600, 40, "<< 滴定結果 >>")};
  LeftText(e, 80, "サンプルNo.", "03-07");
  RightText(e, 80, "滴定日時", "2024/05/17 09:41");
  for (Cmd& c : e)
    if (c.text == ":") c.text = "：";
  ExpectRows(cmds, e);
  EXPECT_NE(std::find(cmds.begin(), cmds.end(), T(450, 480, 1650, 520, "苛性ソーダ液")), cmds.end());
  EXPECT_NE(std::find(cmds.begin(), cmds.end(), T(500, 760, 720, 800, "終点1", 2)), cmds.end());
  EXPECT_NE(std::find(cmds.begin(), cmds.end(), T(670, 400, 870, 440, "ﾟC")), cmds.end());
}

// --- Type 2 ---------------------------------------------------------------------

// The used variables of the type 2 fixture: results and measured values
// that are no constants, a constant co1 of value 1, an unused one, and 26
// more constants of which 19 fit under the cap of 20.
void AddVariables(CTdocPT83TitrData& r) {
  auto add = [&](short k, const char* name, double value, int used) {
    r.SetVarlistCalcVarName(k, name);
    r.SetVarlistCalcVarValue(k, value);
    r.SetVarlistCalcVarUseFlag(k, used);
  };
  add(0, "CO1", 1.41234, 1);
  add(1, "co1", 1.0, 1);
  add(2, "TM", 754.0, 1);
  add(3, "F1", 2.0, 0);
  for (short k = 4; k < 30; ++k) add(k, ("K" + std::to_string(k)).c_str(), k / 8.0, 1);
}

std::vector<Cmd> Type2Constants(int top) {
  std::vector<Cmd> e = {T(0, top, 600, top + 40, "[Constant List]")};
  int y = top + 40;
  auto line = [&](const std::string& name, const std::string& value) {
    e.push_back(T(0, y, 150, y + 40, name));
    e.push_back(T(200, y, 250, y + 40, ":", 2));
    e.push_back(T(250, y, 500, y + 40, value, 4));
    y += 40;
  };
  line("co1", "1.00000000");
  for (int k = 4; k < 23; ++k) line("K" + std::to_string(k), CQVariant::DoubleToStr(k / 8.0, 8, 0).GetString());
  return e;
}

TEST_F(PTXPrintResultPage, Type2ListsSuccessfulResultsAndTheFirstTwentyConstants) {
  auto r = ReportRecord();
  r->SetCalcError(0, 1);  // results 1 and 3 failed
  AddVariables(*r);
  const COleDateTime before = COleDateTime::GetCurrentTime();
  int page = 1;
  builder_.PrintPage1T2Result(&print_.dc, &print_.info, page, 3, r.get());
  const COleDateTime after = COleDateTime::GetCurrentTime();
  EXPECT_EQ(page, 2);
  ASSERT_EQ(builder_.GetBlockCount(), 1);

  std::vector<Cmd> e = {T(0, 0, 600, 40, "<< Titration result >>")};
  Item(e, 0, 80, "Data filename");
  for (const Cmd& c : Pt83Header(120, "---.-", "---.-")) e.push_back(c);
  e.push_back(T(0, 760, 600, 800, "[End point]"));
  EndPointTable(e, 800, false, "mV", kTwoEndPoints);
  e.push_back(T(0, 960, 600, 1000, "[Result]"));
  // Results 2, 4 and 5 directly under each other.
  struct Line {
    const char* name;
    const char* value;
    const char* unit;
    const char* formula;
  } lines[3] = {{"Result2", "2.50", "[ - ]", "EP2*TF*C2/S"},
                {"Result4", "3.98", "[mg/L]", "(EP2-EP1)*C3"},
                {"Result5", "12.00", "[g/L]", "FV*C4"}};
  int y = 1000;
  for (const Line& l : lines) {
    e.push_back(T(0, y, 150, y + 40, l.name));
    e.push_back(T(200, y, 250, y + 40, ":", 2));
    e.push_back(T(250, y, 500, y + 40, l.value, 4));
    e.push_back(T(520, y, 780, y + 40, l.unit));
    e.push_back(T(780, y, 820, y + 40, "="));
    e.push_back(T(820, y, 1700, y + 40, l.formula));
    y += 40;
  }
  for (const Cmd& c : Type2Constants(1240)) e.push_back(c);
  e.push_back(T(700, 2200, 1000, 2240, "1/3", 2));
  e.push_back(T(1280, 2200, 1450, 2240, "[Print date]"));

  const std::vector<Cmd> cmds = PageCommands(builder_, 0);
  ExpectRows(cmds, e);
  // The print date, taken as the page was built.
  ASSERT_GT(cmds.size(), e.size());
  const Cmd date = cmds[e.size()];
  EXPECT_EQ(date.left, 1450);
  EXPECT_EQ(date.right, 1700);
  EXPECT_EQ(date.top, 2200);
  EXPECT_EQ(date.format, 4);
  EXPECT_TRUE(date.text == before.Format("%m/%d/%Y %H:%M").GetString() ||
              date.text == after.Format("%m/%d/%Y %H:%M").GetString())
      << date.text;
  // The curve right of the constants, without a label.
  const CRect curve(750, 1360, 1600, 2000);
  ExpectCurve(cmds, e.size() + 1, CurveOf(*r, print_, curve), curve);
  for (const Cmd& c : cmds) EXPECT_NE(c.text, "[Titration curve]");
}

TEST_F(PTXPrintResultPage, Type2PT95WithCompensationKeepsTheConstantTexts) {
  auto r = ReportRecord95();
  r->SetCalcParaCalcTempComp(1);
  r->SetVarlistCalcVarName(0, "S");
  r->SetVarlistCalcVarValue(0, "5.0123");
  r->SetVarlistCalcVarUseFlag(0, 1);
  r->SetVarlistCalcVarName(75, "C5");
  r->SetVarlistCalcVarValue(75, "0.0012345678901");
  r->SetVarlistCalcVarUseFlag(75, 1);
  int page = 1;
  builder_.PrintPage1T2Result(&print_.dc, &print_.info, page, 1, r.get());

  std::vector<Cmd> e = {T(0, 0, 600, 40, "<< Titration result >>")};
  Item(e, 0, 80, "Data filename");
  for (const Cmd& c : Pt95Header(120)) e.push_back(c);
  e.push_back(T(0, 680, 600, 720, "[End point]"));
  EndPointTable(e, 720, true, "mV",
                {{"5.0000", U8(r->GetCorrectedEPVolume(0)), "195.0000"},
                 {"11.0000", U8(r->GetCorrectedEPVolume(1)), "325.0000"}});
  // R = 880 + 40: the results, then the constants at R + 280.
  e.push_back(T(0, 920, 600, 960, "[Result]"));
  const std::vector<Cmd> cmds = PageCommands(builder_, 0);
  ExpectRows(cmds, e);
  EXPECT_NE(std::find(cmds.begin(), cmds.end(), T(0, 1200, 600, 1240, "[Constant List]")), cmds.end());
  EXPECT_NE(std::find(cmds.begin(), cmds.end(), T(250, 1240, 500, 1280, "0.0012345678901", 4)),
            cmds.end());
  EXPECT_EQ(std::find(cmds.begin(), cmds.end(), T(0, 1240, 150, 1280, "S")), cmds.end());
  const CRect curve(750, 1320, 1600, 1960);
  const std::vector<Cmd> expected = CurveOf(*r, print_, curve);
  ASSERT_LT(expected.size(), cmds.size());
  ExpectCurve(cmds, cmds.size() - expected.size(), expected, curve);
}

TEST(PTXPrintCheckVariable, ResultsEndPointsAndMeasuredValuesAreNoConstants) {
  PtxPrintProbe builder;
  CTdocPT83TitrData r83;
  CTdocPT95TitrData r95;
  const char* notConstants[] = {"CO1", "CO2", "CO3", "CO4", "CO5", "EP1", "EP2", "EP3",
                                "EP4", "EP5", "FV",  "IP",  "FP",  "TM",  "S"};
  for (const char* name : notConstants) {
    EXPECT_EQ(builder.CheckVariablePrint(&r83, name), 0) << name;
    EXPECT_EQ(builder.CheckVariablePrint(&r95, name), 0) << name;
  }
  const char* constants[] = {"co1", "CO6", "EP", "S1", " S", "F1", "TM ", ""};
  for (const char* name : constants) {
    EXPECT_EQ(builder.CheckVariablePrint(&r83, name), 1) << name;
    EXPECT_EQ(builder.CheckVariablePrint(&r95, name), 1) << name;
  }
}

}  // namespace
