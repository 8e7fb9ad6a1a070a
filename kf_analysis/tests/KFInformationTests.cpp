// The result information's line plans of both programs, one row per branch:
// which lines show, on which line, with which label, value and unit; and
// the data list's rows (point 0 never listed).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "KFInformationLines.h"
#include "KFTestSupport.h"
#include "KFViews.h"
#include "KfUiTestSupport.h"
#include "QVariant.h"

using namespace orv::kf;
using orv::test::KFTest;

namespace {

// One line as "line:label" with "=value" for the lines whose value the row
// checks and "[unit]" for a unit code ("[f]" the formula's unit).
std::string Describe(const InfoLine& l) {
  std::string s = std::to_string(l.line) + ":" + std::to_string(l.label);
  if (l.kind == InfoKind::kNote) s += "!";
  if (l.kind == InfoKind::kRange) s += "~";
  if (l.unitCode) s += "[" + std::to_string(l.unitCode) + "]";
  if (l.formulaUnit) s += "[f]";
  return s;
}

std::vector<std::string> Lines(const InfoPlan& plan) {
  std::vector<std::string> lines;
  for (const InfoLine& l : plan.lines) lines.push_back(Describe(l));
  return lines;
}

const InfoLine* Find(const InfoPlan& plan, UINT label) {
  for (const InfoLine& l : plan.lines)
    if (l.label == label) return &l;
  return nullptr;
}

template <class Record>
void Base(Record& r) {
  r.SetSampleOption(0);
  r.SetOptionParaTempSeekMode(1);
  r.SetCalcParaCalcCheck(0);
  r.SetCalcParaUnit("ppm");
  r.SetPeakTemp(0.0);
}

}  // namespace

TEST_F(KFTest, VolumetricLinePlanForEveryBranch) {
  using V = CTdocHV83TitrData;
  const struct {
    const char* what;
    std::function<void(V&)> set;
    std::vector<std::string> lines;
  } cases[] = {
      {"no oven, seek on, no dosing, sample",
       [](V& r) { r.SetTitrParaTitrMode(0), r.SetTitrParaDoseMode(0), r.SetCalcParaMeasContents(0); },
       {"0:12614", "1:12615", "2:12616", "3:12617", "5:12605", "6:12606", "8:12618[53]", "9:12607[50]",
        "10:12608[f]"}},
      {"oven with seek: oven temperature; titration mode: dose volume",
       [](V& r) { r.SetSampleOption(1), r.SetTitrParaTitrMode(1), r.SetCalcParaMeasContents(0); },
       {"0:12614", "1:12615", "2:12616", "3:12617", "4:12603", "5:12604[54]", "7:12605", "8:12606", "10:12618[53]",
        "11:12619[53]", "12:12607[50]", "13:12608[f]"}},
      {"oven without seek: ramp and detection temperature; dose mode; factor has no moisture",
       [](V& r) {
         r.SetSampleOption(1), r.SetOptionParaTempSeekMode(0), r.SetTitrParaTitrMode(0), r.SetTitrParaDoseMode(2);
         r.SetCalcParaMeasContents(2), r.SetPeakTemp(85.5);
       },
       {"0:12614", "1:12615", "2:12616", "3:12617", "4:12603", "5:12622[122]", "6:12620[54]", "7:12621[54]",
        "9:12605", "10:12606", "12:12618[53]", "13:12619[53]", "14:12608[f]", "15:12623[54]"}},
      {"evaluation and every note",
       [](V& r) {
         r.SetTitrParaTitrMode(0), r.SetTitrParaDoseMode(0), r.SetCalcParaMeasContents(1), r.SetCalcParaCalcCheck(1);
         r.SetStopByReset(1), r.SetOverTitr(1), r.SetFlagBeforeWt(1), r.SetWaitSkip(1);
       },
       {"0:12614", "1:12615", "2:12616", "3:12617", "5:12605", "6:12606", "8:12618[53]", "9:12607[50]",
        "10:12608[f]", "12:12609", "13:12610", "14:12611~", "16:12655!", "17:12656!", "18:12653!", "19:12654!"}},
      {"without seek and oven: detection line, then evaluation after it, one note",
       [](V& r) {
         r.SetOptionParaTempSeekMode(0), r.SetTitrParaTitrMode(0), r.SetTitrParaDoseMode(0);
         r.SetCalcParaMeasContents(0), r.SetCalcParaCalcCheck(1), r.SetWaitSkip(1);
       },
       {"0:12614", "1:12615", "2:12616", "3:12617", "5:12605", "6:12606", "8:12618[53]", "9:12607[50]",
        "10:12608[f]", "11:12623[54]", "13:12609", "14:12610", "15:12611~", "17:12654!"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    V r;
    Base(r);
    c.set(r);
    const InfoPlan plan = BuildInformation(r);
    EXPECT_EQ(Lines(plan), c.lines);
    EXPECT_EQ(plan.title, static_cast<UINT>(IDS_KF_INFO_TITLE));
  }
}

TEST_F(KFTest, VolumetricValuesTitleAndTheFortyDegreeBoundary) {
  CTdocHV83TitrData r;
  Base(r);
  r.SetOptionParaTempSeekMode(0);
  r.SetCalcParaCalcCheck(1);
  for (const auto& [peak, dashes] : {std::pair{40.0, true}, {40.01, false}, {-5.0, true}}) {
    r.SetPeakTemp(peak);
    const InfoPlan plan = BuildInformation(r);
    const InfoLine* line = Find(plan, IDS_HV_INFO_DETECTION_TEMP);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->value, dashes ? CString("---") : r.GetFormattedPeakTemp()) << peak;
  }
  // The evaluation reads the record's check; the result's unit is the formula's.
  const InfoPlan plan = BuildInformation(r);
  EXPECT_EQ(Find(plan, IDS_KF_INFO_EVALUATION)->value, r.IsPassCalcResultCheck() ? "OK" : "NG");
  EXPECT_EQ(Find(plan, IDS_KF_INFO_RESULT)->unitText, "ppm");
  EXPECT_EQ(Find(plan, IDS_KF_INFO_RESULT)->value, r.GetFormattedCalcResult());
  EXPECT_EQ(Find(plan, IDS_KF_INFO_CRITERIA_LOW)->value, r.GetFormattedCalcParaLowerTolerance());
  r.SetFlagRecalc(1);
  EXPECT_EQ(BuildInformation(r).title, static_cast<UINT>(IDS_KF_INFO_TITLE_RECALC));
}

TEST_F(KFTest, CoulometricLinePlanForEveryBranch) {
  using C = CTdocHC83TitrData;
  const struct {
    const char* what;
    std::function<void(C&)> set;
    std::vector<std::string> lines;
  } cases[] = {
      {"no oven, seek on", [](C&) {}, {"0:12601", "2:12605", "3:12606", "5:12607[49]", "6:12608[f]"}},
      {"oven with seek", [](C& r) { r.SetSampleOption(2); },
       {"0:12601", "1:12603", "2:12604[54]", "4:12605", "5:12606", "7:12607[49]", "8:12608[f]"}},
      {"oven without seek, evaluation, notes",
       [](C& r) {
         r.SetSampleOption(1), r.SetOptionParaTempSeekMode(0), r.SetCalcParaCalcCheck(1);
         r.SetOverTitr(1), r.SetFlagBeforeWt(1);
       },
       {"0:12601", "1:12603", "2:12616[122]", "3:12614[54]", "4:12615[54]", "6:12605", "7:12606", "9:12607[49]",
        "10:12608[f]", "11:12617[54]", "13:12609", "14:12610", "15:12611~", "17:12656!", "18:12653!"}},
      {"reset and skipped stirring", [](C& r) { r.SetStopByReset(1), r.SetWaitSkip(1); },
       {"0:12601", "2:12605", "3:12606", "5:12607[49]", "6:12608[f]", "9:12655!", "10:12654!"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    C r;
    Base(r);
    c.set(r);
    EXPECT_EQ(Lines(BuildInformation(r)), c.lines);
  }
  // Dashes only for the OPV oven at 40 degrees or less.
  const struct {
    short oven;
    double peak;
    bool dashes;
  } temps[] = {{1, 40.0, true}, {1, 41.0, false}, {2, 30.0, false}, {0, 30.0, false}};
  for (const auto& t : temps) {
    C r;
    Base(r);
    r.SetOptionParaTempSeekMode(0);
    r.SetSampleOption(t.oven);
    r.SetPeakTemp(t.peak);
    const InfoPlan plan = BuildInformation(r);
    const InfoLine* line = Find(plan, IDS_HC_INFO_DETECTION_TEMP);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->value, t.dashes ? CString("---") : r.GetFormattedPeakTemp()) << t.oven << " " << t.peak;
  }
}

TEST_F(KFTest, InformationBoxesFollowTheUnitOfTheLine) {
  InfoLine withUnit;
  withUnit.line = 2;
  withUnit.unitCode = kUnitMl;
  InfoLine withoutUnit;
  withoutUnit.line = 2;
  EXPECT_EQ(InfoLabelRect(2), CRect(20, 82, 140, 98));
  EXPECT_EQ(InfoValueRect(withUnit), CRect(140, 82, 250, 98));
  EXPECT_EQ(InfoUnitRect(withUnit), CRect(252, 82, 312, 98));
  EXPECT_EQ(InfoValueRect(withoutUnit), CRect(170, 82, 280, 98));
  EXPECT_EQ(InfoNoteRect(2), CRect(0, 82, 310, 98));
}

TEST_F(KFTest, DataListRowsSkipPointZero) {
  auto r = kfuitest::HvRecord(4);
  CString text;
  ASSERT_EQ(DataListRowCount(r->GetDataListCnt()), 3);
  for (int row = 0; row < 3; ++row) {
    ASSERT_TRUE(DataListCell(*r, row, 0, text));
    EXPECT_EQ(text, CString(std::to_string(row + 1).c_str()));
    ASSERT_TRUE(DataListCell(*r, row, 1, text));
    EXPECT_EQ(text, r->GetFormattedDataListTime(row + 1));
    ASSERT_TRUE(DataListCell(*r, row, 2, text));
    EXPECT_EQ(text, r->GetFormattedDataListUnitMois(row + 1));
    ASSERT_TRUE(DataListCell(*r, row, 3, text));
    EXPECT_EQ(text, r->GetFormattedDataListTotalMois(row + 1));
  }
  EXPECT_FALSE(DataListCell(*r, 3, 0, text));
  EXPECT_FALSE(DataListCell(*r, -1, 0, text));
  EXPECT_FALSE(DataListCell(*r, 0, 4, text));
  // The columns' texts, as the list reads them.
  EXPECT_EQ(orv::test::ProgramText(12701), "No.,40,RIGHT");
  EXPECT_EQ(orv::test::ProgramText(12704), "Accumulated moisture,120,RIGHT");
}
