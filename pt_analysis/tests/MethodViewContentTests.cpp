// What the method views show and grey, without a window: the control page a
// PT-83/PT-42 method gets, the enabling rules of its pages and detail
// dialogs for methods of each mode and form, the unit labels, the pre-dose
// list, and the values, lists and enabling of the PT-95 sheet's pages.
#include <gtest/gtest.h>

#include <set>

#include "AnalysisTestSupport.h"
#include "MethodViewContent.h"
#include "MethodViewIds.h"
#include "PT9xMethodViewContent.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95Method.h"

using orv::test::AnalysisTest;

namespace {

// Titration modes and forms.
enum : short { kBlank, kAutoTitration, kAutoIntermit, kIntermit, kCOD, kPetroleum, kStat, kLearn, kPetroleum2 };
enum : short { kEPStop, kLevelStop, kIntersect, kFull, kLevelEP };

class MethodViewTest : public AnalysisTest {
 protected:
  CTdocPT83TitrData Method(short mode, short form) {
    CTdocPT83TitrData d;
    d.InitParameter();
    d.SetModeParaTitrMode(mode);
    d.SetModeParaTitrForm(form);
    return d;
  }
};

// The label, value and unit ids of the pane's row of valueId.
std::vector<int> RowIds(UINT pane, int valueId) {
  for (const orv::pt::MethodViewRow& row : orv::pt::FindMethodViewPane(pane)->rows) {
    if (row.valueId != valueId) continue;
    std::vector<int> ids{orv::pt::MethodRowLabelId(row), valueId};
    if (row.unitKind != orv::pt::MethodUnit::None) ids.push_back(orv::pt::MethodRowUnitId(row));
    return ids;
  }
  return {};
}

// The ids a pane's enabling names (to check that nothing else is touched).
std::set<int> NamedIds(const orv::pt::MethodViewContent& c) {
  std::set<int> ids;
  for (const auto& [id, on] : c.enabled) ids.insert(id);
  return ids;
}

}  // namespace

TEST(MethodViewChoice, TheControlPageFollowsTheModeFirstThenTheForm) {
  const struct {
    short mode;
    short form;
    UINT page;
  } cases[] = {
      {kStat, kEPStop, IDD_METHOD_CTRL_STAT},          {kStat, kLevelStop, IDD_METHOD_CTRL_STAT},
      {kStat, kLevelEP, IDD_METHOD_CTRL_STAT},         {kCOD, kLevelStop, IDD_METHOD_CTRL_COD},
      {kCOD, 5, IDD_METHOD_CTRL_COD},                  {kLearn, kLevelEP, IDD_METHOD_CTRL_LEARN},
      {kAutoTitration, kLevelStop, IDD_METHOD_CTRL_LEVEL}, {kAutoTitration, kFull, IDD_METHOD_CTRL},
      {kAutoTitration, kLevelEP, IDD_METHOD_CTRL_LEVEL_EP}, {kPetroleum, kLevelEP, IDD_METHOD_CTRL_LEVEL_EP},
      {kBlank, kEPStop, IDD_METHOD_CTRL},              {kIntermit, kIntersect, IDD_METHOD_CTRL},
      {kPetroleum2, kLevelStop, IDD_METHOD_CTRL_LEVEL}, {9, 7, IDD_METHOD_CTRL},
  };
  for (const auto& c : cases)
    EXPECT_EQ(orv::pt::MethodCtrlPageFor(c.mode, c.form), c.page) << c.mode << "/" << c.form;
}

TEST_F(MethodViewTest, DetailsButtonsOpenTheDialogOfTheModeAndForm) {
  const struct {
    int button;
    short mode;
    short form;
    UINT dialog;
  } cases[] = {
      {IDC_DETAILS_END_SENSE, kAutoTitration, kEPStop, IDD_EP_SENSE},
      {IDC_DETAILS_END_SENSE, kAutoTitration, kFull, IDD_EP_SENSE},
      {IDC_DETAILS_END_SENSE, kAutoTitration, kIntersect, IDD_EP_SENSE_ANGLE},
      {IDC_DETAILS_END_SENSE, kAutoTitration, kLevelStop, 0},
      {IDC_DETAILS_DATA_SAMPLING, kLearn, kEPStop, IDD_DATA_SAMPLING},
      {IDC_DETAILS_CTRL_SPEED, kBlank, kEPStop, IDD_CTRL_SPEED},
      {IDC_DETAILS_CTRL_SPEED, kAutoIntermit, kEPStop, IDD_CTRL_SPEED},
      {IDC_DETAILS_CTRL_SPEED, kAutoTitration, kEPStop, IDD_CTRL_SPEED_VALUE},
      {IDC_DETAILS_CTRL_SPEED, kIntermit, kEPStop, IDD_CTRL_SPEED_CUTOFF},
      {IDC_DETAILS_CTRL_SPEED, kPetroleum, kLevelEP, IDD_CTRL_MODE},
      {IDC_DETAILS_CTRL_SPEED, kPetroleum2, kEPStop, IDD_CTRL_MODE2},
      {IDC_DETAILS_CTRL_SPEED, kLearn, kEPStop, 0},
      {IDC_DETAILS_CTRL_SPEED, kCOD, kEPStop, 0},
      {IDC_DETAILS_OTHER, kAutoTitration, kLevelStop, IDD_OTHER_CTRL},
      {IDC_DETAILS_SAMPLING_TIME, kStat, kEPStop, IDD_DOSING_TIME},
      {IDC_DOSE_SETTING, kAutoTitration, kEPStop, IDD_DOSE_PARA},
      {IDOK, kAutoTitration, kEPStop, 0},
  };
  for (const auto& c : cases) {
    const CTdocPT83TitrData d = Method(c.mode, c.form);
    EXPECT_EQ(orv::pt::MethodDetailDialogFor(c.button, d), c.dialog) << c.button << " " << c.mode << "/" << c.form;
  }
}

TEST_F(MethodViewTest, TheTitrationFormIsGreyedForCODStatAndLearn) {
  for (short mode = 0; mode <= 8; ++mode) {
    const CTdocPT83TitrData d = Method(mode, kEPStop);
    const auto c = orv::pt::MethodViewContentOf(IDD_METHOD_VIEW, d);
    const bool greyed = mode == kCOD || mode == kStat || mode == kLearn;
    EXPECT_EQ(c.IsEnabled(IDC_METHOD_TITR_FORM), !greyed) << mode;
    EXPECT_EQ(c.IsEnabled(IDC_METHOD_TITR_FORM_LABEL), !greyed) << mode;
  }
  CTdocPT83TitrData d = Method(kStat, kLevelStop);
  d.SetMethodName("NaOH 0.1 mol/L");
  const auto c = orv::pt::MethodViewContentOf(IDD_METHOD_VIEW, d);
  EXPECT_EQ(c.Value(IDC_METHOD_NAME), "NaOH 0.1 mol/L");
  EXPECT_EQ(c.Value(IDC_METHOD_TITR_MODE), "Stat");
  EXPECT_EQ(c.Value(IDC_METHOD_TITR_FORM), "Level Stop");
}

TEST_F(MethodViewTest, TheTitrationPageAndTheDoseDialogFollowModeAndDoseMode) {
  const std::vector<int> waitRow = RowIds(IDD_METHOD_TITR, IDC_TITR_WAIT_TIME);
  ASSERT_EQ(waitRow.size(), 3u);
  // COD: wait time, dose mode and Dose setting greyed, whatever the dose mode.
  CTdocPT83TitrData cod = Method(kCOD, 5);
  cod.SetTitrParaDoseMode(2);
  auto c = orv::pt::MethodViewContentOf(IDD_METHOD_TITR, cod);
  for (int id : waitRow) EXPECT_FALSE(c.IsEnabled(id)) << id;
  EXPECT_FALSE(c.IsEnabled(IDC_TITR_DOSE_MODE));
  EXPECT_FALSE(c.IsEnabled(IDC_DOSE_SETTING));
  EXPECT_TRUE(c.IsEnabled(IDC_TITR_MAX_VOLUME));

  for (short dose = 0; dose <= 3; ++dose) {
    CTdocPT83TitrData d = Method(kAutoTitration, kEPStop);
    d.SetTitrParaDoseMode(dose);
    d.SetDoseParaCutOffTime(dose == 1 ? 0 : 5);
    c = orv::pt::MethodViewContentOf(IDD_METHOD_TITR, d);
    for (int id : waitRow) EXPECT_TRUE(c.IsEnabled(id)) << id;
    EXPECT_EQ(c.IsEnabled(IDC_DOSE_SETTING), dose != 0) << dose;

    c = orv::pt::MethodViewContentOf(IDD_DOSE_PARA, d);
    for (int id : {IDC_DOSE_STOP_LEVEL_LABEL, IDC_DOSE_STOP_LEVEL, IDC_DOSE_STOP_LEVEL_UNIT})
      EXPECT_EQ(c.IsEnabled(id), dose == 2) << dose << " " << id;
    for (int id : {IDC_DOSE_STOP_DIFF_LABEL, IDC_DOSE_STOP_DIFF, IDC_DOSE_STOP_DIFF_UNIT})
      EXPECT_EQ(c.IsEnabled(id), dose == 3) << dose << " " << id;
    for (int id : {IDC_DOSE_UNIT_VOLUME_LABEL, IDC_DOSE_UNIT_VOLUME, IDC_DOSE_UNIT_VOLUME_UNIT})
      EXPECT_EQ(c.IsEnabled(id), dose != 1) << dose << " " << id;
  }
}

TEST_F(MethodViewTest, TheTitrationPageShowsTheTitrationParameters) {
  CTdocPT83TitrData d = Method(kAutoTitration, kEPStop);
  d.SetTitrParaBuretteNo(3);
  d.SetTitrParaDetectMain(2);
  d.SetTitrParaDetectSub(12);
  d.SetTitrParaDirection(2);
  d.SetTitrParaWaitTime(15);
  d.SetTitrParaDoseMode(1);
  const auto c = orv::pt::MethodViewContentOf(IDD_METHOD_TITR, d);
  EXPECT_EQ(c.Value(IDC_TITR_BURETTE), "3");
  EXPECT_EQ(c.Value(1137), "Ch1,pH");
  EXPECT_EQ(c.Value(1140), "Temp.");
  EXPECT_EQ(c.Value(1141), "Negative");
  EXPECT_EQ(c.Value(IDC_TITR_WAIT_TIME), "15");
  EXPECT_EQ(c.Value(IDC_TITR_DOSE_MODE), "Volume stop");
  EXPECT_EQ(c.Value(IDC_TITR_MAX_VOLUME), d.GetFormattedTitrParaMaxVolume());
}

TEST_F(MethodViewTest, TheStandardControlPageGreysByFormAndSwitches) {
  const struct {
    short form;
    short eSense, dataSamp, ctrlSpd, other;
    bool epCount, endSenseDetails, dataDetails, speedDetails, otherRow, otherDetails;
  } cases[] = {
      {kEPStop, 1, 1, 3, 1, true, true, true, true, true, true},
      {kFull, 0, 0, 1, 1, false, false, false, false, true, true},
      {kIntersect, 1, 0, 2, 1, true, true, false, false, false, false},
      {kEPStop, 0, 1, 0, 0, true, false, true, false, true, false},
  };
  for (const auto& k : cases) {
    CTdocPT83TitrData d = Method(kAutoTitration, k.form);
    d.SetCtrlParaESenceMode(k.eSense);
    d.SetCtrlParaDataSampMode(k.dataSamp);
    d.SetCtrlParaCtrlSpdMode(k.ctrlSpd);
    d.SetCtrlParaOtherMode(k.other);
    const auto c = orv::pt::MethodViewContentOf(IDD_METHOD_CTRL, d);
    SCOPED_TRACE(k.form);
    EXPECT_EQ(c.IsEnabled(IDC_CTRL_EP_COUNT_LABEL), k.epCount);
    EXPECT_EQ(c.IsEnabled(IDC_CTRL_EP_COUNT), k.epCount);
    EXPECT_EQ(c.IsEnabled(IDC_DETAILS_END_SENSE), k.endSenseDetails);
    EXPECT_EQ(c.IsEnabled(IDC_DETAILS_DATA_SAMPLING), k.dataDetails);
    EXPECT_EQ(c.IsEnabled(IDC_DETAILS_CTRL_SPEED), k.speedDetails);
    EXPECT_EQ(c.IsEnabled(IDC_CTRL_OTHER_LABEL), k.otherRow);
    EXPECT_EQ(c.IsEnabled(IDC_CTRL_OTHER), k.otherRow);
    EXPECT_EQ(c.IsEnabled(IDC_DETAILS_OTHER), k.otherDetails);
    // The rest of the page stays as it is.
    EXPECT_EQ(NamedIds(c), (std::set<int>{IDC_CTRL_EP_COUNT_LABEL, IDC_CTRL_EP_COUNT, IDC_DETAILS_END_SENSE,
                                          IDC_DETAILS_DATA_SAMPLING, IDC_DETAILS_CTRL_SPEED, IDC_CTRL_OTHER_LABEL,
                                          IDC_CTRL_OTHER, IDC_DETAILS_OTHER}));
  }
}

TEST_F(MethodViewTest, TheSecondEndLevelNeedsTwoEndPointsAndTheSpeedLabelFollowsTheMode) {
  for (short count : {1, 2, 3}) {
    CTdocPT83TitrData d = Method(kAutoTitration, kLevelStop);
    d.SetCtrlParaEPCount(count);
    d.SetCtrlParaOtherMode(1);
    auto c = orv::pt::MethodViewContentOf(IDD_METHOD_CTRL_LEVEL, d);
    for (int id : {IDC_CTRL_END_LEVEL_2ND_LABEL, IDC_CTRL_END_LEVEL_2ND, IDC_CTRL_END_LEVEL_2ND_UNIT})
      EXPECT_EQ(c.IsEnabled(id), count > 1) << count;
    // Level Stop: "Other control" details need OtherMode alone.
    EXPECT_TRUE(c.IsEnabled(IDC_DETAILS_OTHER));

    d.SetModeParaTitrForm(kLevelEP);
    c = orv::pt::MethodViewContentOf(IDD_METHOD_CTRL_LEVEL_EP, d);
    EXPECT_EQ(c.IsEnabled(IDC_CTRL_END_LEVEL_2ND), count >= 2) << count;
    EXPECT_EQ(c.Text(IDC_CTRL_SPEED_MODE_LABEL), "Control speed mode");
  }
  const CTdocPT83TitrData petroleum = Method(kPetroleum, kLevelEP);
  EXPECT_EQ(orv::pt::MethodViewContentOf(IDD_METHOD_CTRL_LEVEL_EP, petroleum).Text(IDC_CTRL_SPEED_MODE_LABEL),
            "Control mode");
  UseLanguage(orv::UILanguage::Japanese);
  EXPECT_EQ(orv::pt::MethodViewContentOf(IDD_METHOD_CTRL_LEVEL_EP, petroleum).Text(IDC_CTRL_SPEED_MODE_LABEL),
            CString(orv::FromUtf8("制御モード").c_str()));
}

TEST_F(MethodViewTest, StatPageAndCutOffDialogGreyTheUnitVolumeWithoutACutOffTime) {
  for (UINT pane : {IDD_METHOD_CTRL_STAT, IDD_CTRL_SPEED_CUTOFF}) {
    for (int cutOff : {0, 2}) {
      CTdocPT83TitrData d = Method(kStat, kEPStop);
      d.SetCtrlParaCutOffTime(cutOff);
      const auto c = orv::pt::MethodViewContentOf(pane, d);
      for (int id : {IDC_CTRL_UNIT_VOLUME_LABEL, IDC_CTRL_UNIT_VOLUME, IDC_CTRL_UNIT_VOLUME_UNIT})
        EXPECT_EQ(c.IsEnabled(id), cutOff != 0) << pane << " " << id;
      EXPECT_TRUE(c.IsEnabled(IDC_DETAILS_SAMPLING_TIME));
      EXPECT_EQ(c.Value(IDC_CTRL_CUTOFF), cutOff == 0 ? "0" : "2");
    }
  }
}

TEST_F(MethodViewTest, DetailDialogsGreyTheirRowsByTheirRules) {
  // Control speed: the volume and difference rows need a mode other than Blank.
  for (short mode : {kBlank, kAutoIntermit}) {
    const auto c = orv::pt::MethodViewContentOf(IDD_CTRL_SPEED, Method(mode, kEPStop));
    for (int id : {1158, IDC_SPEED_VOLUME_1ST, 1053, IDC_SPEED_VOLUME_2ND, 1054, IDC_SPEED_VOLUME_3RD, 1055,
                   IDC_SPEED_VOLUME_4TH, 1159, IDC_SPEED_DIFF_1ST, 1160, 1060, IDC_SPEED_DIFF_2ND, 1061, 1062,
                   IDC_SPEED_DIFF_3RD, 1063})
      EXPECT_EQ(c.IsEnabled(id), mode != kBlank) << mode << " " << id;
    EXPECT_TRUE(c.IsEnabled(1044));
  }
  // Petroleum 2: three edits need a stability setting; their labels stay.
  for (short stab : {0, 1}) {
    CTdocPT83TitrData d = Method(kPetroleum2, kEPStop);
    d.SetCtrlParaPe2Stab(stab);
    const auto c = orv::pt::MethodViewContentOf(IDD_CTRL_MODE2, d);
    EXPECT_EQ(NamedIds(c), (std::set<int>{IDC_MODE2_LIMIT_TIME, IDC_MODE2_INTEG_TIME, IDC_MODE2_STAB_POT}));
    EXPECT_EQ(c.IsEnabled(IDC_MODE2_INTEG_TIME), stab != 0);
  }
  // Detail dialogs without rules leave everything enabled.
  for (UINT pane : {IDD_EP_SENSE, IDD_EP_SENSE_ANGLE, IDD_DATA_SAMPLING, IDD_CTRL_SPEED_VALUE, IDD_CTRL_MODE,
                    IDD_DOSING_TIME, IDD_METHOD_CTRL_COD, IDD_METHOD_CTRL_LEARN})
    EXPECT_TRUE(orv::pt::MethodViewContentOf(pane, Method(kAutoTitration, kEPStop)).enabled.empty()) << pane;
}

TEST_F(MethodViewTest, TheOtherControlDialogFollowsFormEPAreaAndSeparation) {
  const struct {
    short form;
    short area, separation, levelStop;
    bool over, epArea, limits, sep, sepLevel, endLevel;
  } cases[] = {
      {kLevelStop, 1, 1, 1, true, false, false, false, false, false},
      {kEPStop, 1, 1, 1, true, true, true, true, true, true},
      {kEPStop, 0, 1, 0, true, true, false, true, true, false},
      {kEPStop, 1, 0, 1, true, true, true, true, false, false},
      {kFull, 1, 1, 1, false, true, true, false, false, false},
      {kIntersect, 1, 1, 1, false, false, false, false, false, false},
  };
  for (const auto& k : cases) {
    CTdocPT83TitrData d = Method(kAutoTitration, k.form);
    d.SetCtrlParaEPArea(k.area);
    d.SetCtrlParaSeparation(k.separation);
    d.SetCtrlParaSepaLevStop(k.levelStop);
    const auto c = orv::pt::MethodViewContentOf(IDD_OTHER_CTRL, d);
    SCOPED_TRACE(testing::Message() << k.form << " " << k.area << k.separation << k.levelStop);
    for (int id : {1096, IDC_OTHER_OVER_VOLUME, 1097}) EXPECT_EQ(c.IsEnabled(id), k.over);
    for (int id : {1095, IDC_OTHER_EP_AREA}) EXPECT_EQ(c.IsEnabled(id), k.epArea);
    for (int id : {1085, IDC_OTHER_VOL_LOWER, 1086, 1088, IDC_OTHER_LEV_LOWER, 1076, 1090, IDC_OTHER_LEV_UPPER, 1078})
      EXPECT_EQ(c.IsEnabled(id), k.limits) << id;
    for (int id : {1091, IDC_OTHER_SEPARATION}) EXPECT_EQ(c.IsEnabled(id), k.sep);
    for (int id : {1092, IDC_OTHER_SEPA_LEVEL, 1083, 1093, IDC_OTHER_LEVEL_STOP}) EXPECT_EQ(c.IsEnabled(id), k.sepLevel);
    for (int id : {1094, IDC_OTHER_END_LEVEL, 1084}) EXPECT_EQ(c.IsEnabled(id), k.endLevel);
  }
}

TEST_F(MethodViewTest, DetectionUnitLabelsFollowTheMainChannelAndFixedOnesStay) {
  CTdocPT83TitrData d = Method(kAutoTitration, kLevelEP);
  d.SetTitrParaDetectMain(2);  // Ch1,pH
  d.SetCtrlParaEndLev1st(7.0);
  d.SetCtrlParaEndLev2nd(9.5);
  auto c = orv::pt::MethodViewContentOf(IDD_METHOD_CTRL_LEVEL_EP, d);
  EXPECT_EQ(c.Text(IDC_CTRL_END_LEVEL_1ST_UNIT), "pH");   // beside End sense(dE)
  EXPECT_EQ(c.Text(IDC_CTRL_END_LEVEL_2ND_UNIT), "pH");
  EXPECT_EQ(c.Text(1104), "");  // "mV" beside the 1st End Level is fixed
  EXPECT_EQ(c.Text(1105), "");  // "dE/dmL" is fixed
  EXPECT_EQ(c.Value(IDC_CTRL_END_LEVEL_1ST), "7.00");
  EXPECT_EQ(c.Value(IDC_CTRL_END_LEVEL_2ND), "9.50");

  c = orv::pt::MethodViewContentOf(IDD_DOSE_PARA, d);
  EXPECT_EQ(c.Text(IDC_DOSE_STOP_LEVEL_UNIT), "pH");
  EXPECT_EQ(c.Text(IDC_DOSE_STOP_DIFF_UNIT), "pH/mL");
  c = orv::pt::MethodViewContentOf(IDD_METHOD_CTRL_COD, d);
  EXPECT_EQ(c.Text(1135), "pH");
  EXPECT_EQ(c.Text(1134), "pH");
  EXPECT_EQ(c.Text(RowIds(IDD_METHOD_CTRL_COD, 1129).back()), "");  // "mV" beside Data sampling pot. is fixed

  d.SetTitrParaDetectMain(1);  // Ch1,mV
  c = orv::pt::MethodViewContentOf(IDD_OTHER_CTRL, d);
  for (int id : {1076, 1078, 1083, 1084}) EXPECT_EQ(c.Text(id), "mV") << id;
}

TEST_F(MethodViewTest, ThePreDoseListHasTenRowsWhateverTheStepCount) {
  CTdocPT83TitrData d = Method(kAutoTitration, kEPStop);
  d.SetBefoParaCount(2);
  d.SetBefoParaDoseMode(0, 1);
  d.SetBefoParaBuretteNo(0, 2);
  d.SetBefoParaDoseMode(1, 4);
  d.SetBefoParaBuretteNo(1, 5);
  const auto rows = orv::pt::MethodPreDoseRows(d);
  ASSERT_EQ(rows.size(), 10u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(rows[static_cast<size_t>(i)][0], CQVariant::IntToStr(i + 1));
  EXPECT_EQ(rows[0][1], "Volume stop");
  EXPECT_EQ(rows[0][2], "2");
  EXPECT_EQ(rows[1][1], "Pump");
  EXPECT_EQ(rows[1][2], "5");
  EXPECT_EQ(rows[9][1], "None");
  EXPECT_EQ(rows[9][2], d.GetFormattedBefoParaBuretteNo(9));
}

TEST_F(MethodViewTest, EveryRowOfEveryPaneHasItsOwnIds) {
  // Labels, values, units and buttons of a pane never share an id: the
  // enabling rules and the data exchange reach each by its id.
  for (const orv::pt::MethodViewPane& pane : orv::pt::MethodViewPanes()) {
    std::set<int> ids;
    size_t count = 0;
    for (const orv::pt::MethodViewRow& row : pane.rows) {
      for (int id : {row.label ? orv::pt::MethodRowLabelId(row) : 0, row.valueId,
                     row.unitKind != orv::pt::MethodUnit::None ? orv::pt::MethodRowUnitId(row) : 0, row.buttonId}) {
        if (id == 0) continue;
        ids.insert(id);
        ++count;
      }
    }
    EXPECT_EQ(ids.size(), count) << pane.templateId;
    EXPECT_FALSE(ids.count(IDOK)) << pane.templateId;
  }
}

// --- PT-95 -----------------------------------------------------------------------------

namespace {

CTdocPT95Method PT95Method(short mode, short form) {
  CTdocPT95Method m;
  m.InitParameter();
  m.SetTitrParaTitrMode(mode);
  m.SetTitrParaTitrForm(form);
  return m;
}

std::vector<std::string> Strings(const std::vector<CString>& texts) {
  std::vector<std::string> out;
  for (const CString& t : texts) out.push_back(t.str());
  return out;
}

using Ids = std::initializer_list<int>;

void ExpectStates(const orv::pt::ControlStates& states, Ids ids, bool enabled, const char* what) {
  for (int id : ids) EXPECT_EQ(orv::pt::IsControlEnabled(states, id), enabled) << what << " " << id;
}

}  // namespace

TEST_F(MethodViewTest, PT95StatMethodShowsStatAloneAndGreysTheEndPointRows) {
  CTdocPT95Method m = PT95Method(6, 6);
  m.SetCtrlParaEPCount(1);
  m.SetCtrlParaCutOffTime(3);
  const auto t = orv::pt::PT9xTitrPageValuesOf(m);
  EXPECT_EQ(t.modeIndex, 3);
  EXPECT_EQ(t.formIndex, 3);
  EXPECT_EQ(Strings(orv::pt::PT9xModeItems()),
            (std::vector<std::string>{"Auto Titration", "Auto Intermit", "Intermit", "Stat"}));
  EXPECT_EQ(Strings(orv::pt::PT9xFormItems(t.modeIndex)), (std::vector<std::string>{"Stat"}));
  EXPECT_EQ(orv::pt::PT9xFormSelection(t.modeIndex, t.formIndex), 0);

  const auto c = orv::pt::PT9xCtrlPageValuesOf(m);
  const auto s = orv::pt::PT9xCtrlPageEnabling(c);
  ExpectStates(s, {1823, IDC_P9C_SPEED_MODE}, false, "speed mode");
  ExpectStates(s, {1796, IDC_P9C_END_LEVEL_1ST, IDC_P9C_UNIT_1ST, 1797, IDC_P9C_END_LEVEL_2ND, IDC_P9C_UNIT_2ND},
               false, "end levels");
  ExpectStates(s, {1795, IDC_P9C_EP_COUNT}, false, "end-point number");
  ExpectStates(s,
               {1798, IDC_P9_DISP_SPEED, 1800, IDC_P9_CUTOFF, 1388, IDC_P9_UNIT_VOLUME, 1802, 1803,
                IDC_P9C_REL_CHANGE, 1804, 1805, IDC_P9C_CHANGE_SPEED, 1811, 1806, IDC_P9C_LAG_TIME, 1808,
                IDC_P9C_STAT_LEVEL, 1809, IDC_P9C_LIMIT_TIME, 1810, IDC_P9C_OFFSET, 1812, 1783, 1787, 1822},
               true, "stat rows");
  // Form index 3 has no end sense.
  ExpectStates(s, {IDC_P9C_END_SENSE_LABEL, IDC_P9C_END_SENSE, IDC_P9C_ESENSE, IDC_P9C_AUTO_SIMU}, false, "sense");
}

TEST_F(MethodViewTest, PT95FormListsAndTheEndPointList) {
  EXPECT_EQ(Strings(orv::pt::PT9xFormItems(0)), (std::vector<std::string>{"EP Stop", "Level Stop", "Full"}));
  EXPECT_EQ(orv::pt::PT9xFormSelection(1, 2), 2);
  EXPECT_EQ(orv::pt::PT9xFormSelection(1, 3), -1);  // Stat form without the Stat mode
  // Intersect (code 2) and any code without an index count as EP Stop.
  for (short form : {0, 2, 4, 7}) {
    EXPECT_EQ(orv::pt::PT9xCtrlPageValuesOf(PT95Method(1, form)).formIndex, 0) << form;
    EXPECT_EQ(orv::pt::PT9xEPCountItems(0).size(), 5u);
  }
  const struct {
    int formIndex;
    int count;
    int selection;
  } cases[] = {{0, 4, 3}, {0, 5, 4}, {0, 0, -1}, {0, 6, -1}, {1, 4, 0}, {1, 2, 1}, {2, 3, 0}, {1, 0, -1}};
  for (const auto& c : cases)
    EXPECT_EQ(orv::pt::PT9xEPCountSelection(c.formIndex, c.count), c.selection) << c.formIndex << "/" << c.count;
  EXPECT_EQ(Strings(orv::pt::PT9xEPCountItems(1)), (std::vector<std::string>{"1", "2"}));
}

TEST_F(MethodViewTest, PT95AutoIntermitWithBlankOnEnablesTheBlankList) {
  for (short mode : {1, 2, 3, 6}) {
    CTdocPT95Method m = PT95Method(mode, 0);
    m.SetTitrParaBlankMode(1);
    const auto v = orv::pt::PT9xTitrPageValuesOf(m);
    EXPECT_EQ(v.blankMode, 1);
    ExpectStates(orv::pt::PT9xTitrPageEnabling(v), {IDC_P9T_BLANK_LABEL, IDC_P9T_BLANK}, mode == 2, "blank");
  }
  EXPECT_EQ(Strings(orv::pt::PT9xBlankModeItems()), (std::vector<std::string>{"OFF", "ON"}));
}

TEST_F(MethodViewTest, PT95AfterTitrationShowsTheNextMethodCountedFromOne) {
  CTdocPT95Method m = PT95Method(1, 0);
  m.SetAfterMode(1);
  m.SetAfterMethodNo(4);
  auto v = orv::pt::PT9xTitrPageValuesOf(m);
  EXPECT_EQ(v.afterMode, 1);
  EXPECT_EQ(v.methodNo, 5);
  ExpectStates(orv::pt::PT9xTitrPageEnabling(v), {IDC_P9T_METHOD_NO_LABEL, IDC_P9T_METHOD_NO}, true, "after");
  m.SetAfterMode(0);
  v = orv::pt::PT9xTitrPageValuesOf(m);
  ExpectStates(orv::pt::PT9xTitrPageEnabling(v), {IDC_P9T_METHOD_NO_LABEL, IDC_P9T_METHOD_NO}, false, "no after");
}

TEST_F(MethodViewTest, PT95DoseModeGreysTheDoseRows) {
  const Ids dosing = {1858, IDC_P9T_VOLUME, 1859, 1800, IDC_P9_CUTOFF, 1801, 1798, IDC_P9_DISP_SPEED,
                      1799, 1861, IDC_P9T_DOSE_WAIT_TIME, 1862};
  const Ids unitVolume = {1388, IDC_P9_UNIT_VOLUME, 1802};
  const Ids stopLevel = {1864, IDC_P9T_STOP_LEVEL, IDC_P9T_STOP_LEVEL_UNIT};
  for (short dose : {0, 1, 2}) {
    for (int cutOff : {0, 4}) {
      CTdocPT95Method m = PT95Method(1, 0);
      m.SetTitrParaDoseMode(dose);
      m.SetDoseParaCutOffTime(cutOff);
      const auto s = orv::pt::PT9xTitrPageEnabling(orv::pt::PT9xTitrPageValuesOf(m));
      SCOPED_TRACE(testing::Message() << dose << " " << cutOff);
      ExpectStates(s, dosing, dose != 0, "dosing");
      ExpectStates(s, unitVolume, dose != 0 && cutOff > 0, "unit volume");
      ExpectStates(s, stopLevel, dose == 2, "stop level");
      ExpectStates(s, {IDC_P9T_DOSE_MODE_LABEL, IDC_P9T_DOSE_MODE, IDC_P9T_FORM_LABEL, IDC_P9T_FORM}, true, "always");
    }
  }
}

TEST_F(MethodViewTest, PT95ControlPageByModeAndForm) {
  const Ids level1st = {1796, IDC_P9C_END_LEVEL_1ST};
  const Ids level2nd = {1797, IDC_P9C_END_LEVEL_2ND};
  const struct {
    short mode;
    short form;
    short count;
    short endSense;
    bool epNumber, first, second, speed, dispense, unitVolume, sense, senseRows;
  } cases[] = {
      // Auto Titration: end levels only for Level Stop; the 2nd with two end points.
      {1, 0, 3, 1, true, false, false, true, false, false, true, true},
      {1, 1, 2, 0, true, true, true, true, false, false, false, false},
      {1, 1, 1, 0, true, true, false, true, false, false, false, false},
      {1, 1, 4, 0, true, true, false, true, false, false, false, false},  // 4 shows as 1
      {1, 3, 1, 0, false, false, false, true, false, false, true, false},  // Full
      // Auto Intermit: as Auto Titration.
      {2, 3, 1, 1, false, false, false, true, false, false, true, true},
      // Intermit: speed mode off, dispense on, the unit volume with a cut-off time.
      {3, 0, 2, 0, true, false, false, false, true, true, true, false},
      {3, 1, 2, 0, true, true, true, false, true, true, false, false},
      // Stat.
      {6, 6, 2, 1, false, false, false, false, true, true, false, false},
  };
  for (const auto& k : cases) {
    CTdocPT95Method m = PT95Method(k.mode, k.form);
    m.SetCtrlParaEPCount(k.count);
    m.SetCtrlParaESenceFlag(k.endSense);
    m.SetCtrlParaCutOffTime(5);
    const auto s = orv::pt::PT9xCtrlPageEnabling(orv::pt::PT9xCtrlPageValuesOf(m));
    SCOPED_TRACE(testing::Message() << "mode " << k.mode << " form " << k.form << " count " << k.count);
    ExpectStates(s, {1795, IDC_P9C_EP_COUNT}, k.epNumber, "end-point number");
    ExpectStates(s, level1st, k.first, "1st level");
    ExpectStates(s, level2nd, k.second, "2nd level");
    ExpectStates(s, {1823, IDC_P9C_SPEED_MODE}, k.speed, "speed mode");
    ExpectStates(s, {1798, IDC_P9_DISP_SPEED, 1800, IDC_P9_CUTOFF}, k.dispense, "dispense");
    ExpectStates(s, {1388, IDC_P9_UNIT_VOLUME, 1802}, k.unitVolume, "unit volume");
    ExpectStates(s, {IDC_P9C_END_SENSE_LABEL, IDC_P9C_END_SENSE}, k.sense, "end sense");
    ExpectStates(s, {1825, IDC_P9C_ESENSE, 1826, 1827, IDC_P9C_ESENSE_DIFF, 1828, IDC_P9C_AUTO_SIMU_LABEL,
                     IDC_P9C_AUTO_SIMU},
                 k.senseRows, "sense rows");
  }
  // Intermit and Stat without a cut-off time grey the unit volume.
  for (short mode : {3, 6}) {
    CTdocPT95Method m = PT95Method(mode, 0);
    m.SetCtrlParaCutOffTime(0);
    ExpectStates(orv::pt::PT9xCtrlPageEnabling(orv::pt::PT9xCtrlPageValuesOf(m)), {IDC_P9_UNIT_VOLUME}, false,
                 "no cut-off");
  }
}

TEST_F(MethodViewTest, PT95PumpPreDoseStepGreysTheDosingRows) {
  CTdocPT95Method m = PT95Method(1, 0);
  const short codes[] = {0, 1, 2, 3, 4};
  for (short i = 0; i < 5; ++i) {
    m.SetPreParaDoseMode(i, codes[i]);
    m.SetPreParaCutOffTime(i, 6);
  }
  EXPECT_EQ(Strings(orv::pt::PT9xPreDoseModeItems()),
            (std::vector<std::string>{"None", "Volume stop", "Level stop", "Pump"}));
  const int selections[] = {0, 1, 2, 3, 3};
  for (short i = 0; i < 5; ++i) {
    const auto step = orv::pt::PT9xPreDoseStepOf(m, i);
    EXPECT_EQ(orv::pt::PT9xPreDoseModeSelection(step.doseMode), selections[i]) << i;
    EXPECT_EQ(orv::pt::PT9xPreDoseDetailsEnabled(step.doseMode), i != 0) << i;
  }
  const auto pump = orv::pt::PT9xPreDoseParaEnabling(orv::pt::PT9xPreDoseStepOf(m, 4));
  ExpectStates(pump,
               {1912, IDC_PDP_BURETTE, IDC_PDP_BURETTE_SPIN, 1880, IDC_PDP_STOP_LEVEL, IDC_PDP_STOP_LEVEL_UNIT, 1914,
                IDC_PDP_CUTOFF, 1189, IDC_PDP_DETECTOR, 1917, IDC_PDP_DISP_SPEED, 1922, 1918, IDC_PDP_DIRECTION, 1388,
                IDC_PDP_UNIT_VOLUME, 1190},
               false, "pump");
  ExpectStates(pump, {IDC_PDP_MAX_VOLUME, IDC_PDP_WAIT_TIME, IDC_PDP_STIR_SPEED}, true, "pump keeps");
  const auto level = orv::pt::PT9xPreDoseParaEnabling(orv::pt::PT9xPreDoseStepOf(m, 2));
  ExpectStates(level, {1880, IDC_PDP_STOP_LEVEL, IDC_PDP_STOP_LEVEL_UNIT, 1388, IDC_PDP_UNIT_VOLUME,
                       IDC_PDP_DETECTOR, IDC_PDP_BURETTE},
               true, "level stop");
  m.SetPreParaCutOffTime(1, 0);
  ExpectStates(orv::pt::PT9xPreDoseParaEnabling(orv::pt::PT9xPreDoseStepOf(m, 1)),
               {1880, IDC_PDP_STOP_LEVEL, 1388, IDC_PDP_UNIT_VOLUME}, false, "volume stop without cut-off");
}

TEST_F(MethodViewTest, PT95DetectorIndexesAndUnits) {
  EXPECT_EQ(orv::pt::PT9xDetectorItems().size(), 11u);
  EXPECT_EQ(orv::pt::PT9xDetectorItems()[8], "Ch3,100uS");
  const struct {
    short code;
    int index;
    const char* unit;
  } cases[] = {{9, 8, "uS"}, {2, 1, "pH"}, {1, 0, "mV"}, {0, -1, ""}, {12, 11, "C"}};
  for (const auto& c : cases) {
    CTdocPT95Method m = PT95Method(1, 0);
    m.SetTitrParaDetectMain(c.code);
    m.SetPreParaDetectMode(0, c.code);
    const auto v = orv::pt::PT9xTitrPageValuesOf(m);
    EXPECT_EQ(v.detectorIndex, c.index) << c.code;
    EXPECT_EQ(orv::pt::PT9xDetectorUnit(v.detectorCode), c.unit) << c.code;
    EXPECT_EQ(orv::pt::PT9xPreDoseStepOf(m, 0).detectorIndex, c.index) << c.code;
    EXPECT_EQ(orv::pt::PT9xCtrlPageValuesOf(m).detectorCode, c.code);
  }
}

TEST_F(MethodViewTest, PT95PagesKeepTheMethodsValuesAsStored) {
  CTdocPT95Method m = PT95Method(2, 1);
  m.SetTitrParaBuretteNo(4);
  m.SetTitrParaMaxVolume("25.0000");
  m.SetTitrParaWaitTime(12);
  m.SetTitrParaDirection(1);
  m.SetDoseParaMaxVolume("1.5000");
  m.SetDoseParaStopLev("650.0");
  m.SetDoseParaDispVolume("0.0500");
  m.SetDoseParaDispSpeed(30);
  m.SetDoseParaWaitTime(8);
  m.SetCtrlParaGain(3);
  m.SetCtrlParaEndLev1st("7.00");
  m.SetCtrlParaSampTime3(120);
  m.SetCtrlParaESence("45.5");
  m.SetPreParaMaxVolume(2, "3.2500");
  m.SetPreParaStirSpeed(2, 6);
  const auto t = orv::pt::PT9xTitrPageValuesOf(m);
  EXPECT_EQ(t.buretteNo, 4);
  EXPECT_EQ(t.maxVolume, "25.0000");
  EXPECT_EQ(t.waitTime, 12);
  EXPECT_EQ(t.direction, 1);
  EXPECT_EQ(t.doseVolume, "1.5000");
  EXPECT_EQ(t.stopLevel, "650.0");
  EXPECT_EQ(t.dispVolume, "0.0500");
  EXPECT_EQ(t.dispSpeed, 30);
  EXPECT_EQ(t.doseWaitTime, 8);
  EXPECT_EQ(t.titrParaCheck, 1);
  EXPECT_EQ(t.doseParaCheck, 1);
  const auto c = orv::pt::PT9xCtrlPageValuesOf(m);
  EXPECT_EQ(c.gain, 3);
  EXPECT_EQ(c.endLevel1st, "7.00");
  EXPECT_EQ(c.samplingTime[2], 120);
  EXPECT_EQ(c.eSense, "45.5");
  const auto p = orv::pt::PT9xPreDoseStepOf(m, 2);
  EXPECT_EQ(p.maxVolume, "3.2500");
  EXPECT_EQ(p.stirSpeed, 6);
}
