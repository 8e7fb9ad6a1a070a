#include "MethodViewContent.h"

#include <algorithm>
#include <initializer_list>

#include "MethodViewIds.h"
#include "QVariant.h"
#include "TdocPT83TitrData.h"

namespace orv::pt {
namespace {

using Data = CTdocPT83TitrData;

// Titration modes and forms the view's rules name.
constexpr short kModeBlank = 0;
constexpr short kModeAutoTitration = 1;
constexpr short kModeAutoIntermit = 2;
constexpr short kModeIntermit = 3;
constexpr short kModeCOD = 4;
constexpr short kModePetroleum = 5;
constexpr short kModeStat = 6;
constexpr short kModeLearn = 7;
constexpr short kModePetroleum2 = 8;
constexpr short kFormEPStop = 0;
constexpr short kFormLevelStop = 1;
constexpr short kFormIntersect = 2;
constexpr short kFormFull = 3;
constexpr short kFormLevelEP = 4;
// Switches of the control block: 1 is "Set" or "On".
constexpr short kSet = 1;
// Dose modes of the titration block.
constexpr short kDoseLevelStop = 2;
constexpr short kDoseDiffStop = 3;

// Derived ids of labels and units the resources give no id of their own.
constexpr int kDerivedLabel = 2000;
constexpr int kDerivedUnit = 3000;

// A row under construction.
struct R {
  MethodViewRow row;
  R(int labelId, const char* label, const char* labelJa, int valueId, MethodFieldText value)
      : row{labelId, label, labelJa, valueId, value} {}
  // A row that is a button only (its text the button's).
  static R Button(int buttonId, const char* text, const char* textJa) {
    R r(0, nullptr, nullptr, 0, nullptr);
    r.row.buttonId = buttonId;
    r.row.button = text;
    r.row.buttonJa = textJa;
    return r;
  }
  // A label with a Details button and no value.
  static R LabelDetails(const char* label, const char* labelJa, int buttonId) {
    R r(0, label, labelJa, 0, nullptr);
    r.row.buttonId = buttonId;
    return r;
  }
  R& Unit(const char* text, int id = 0) {
    row.unitKind = MethodUnit::Fixed;
    row.unit = text;
    row.unitId = id;
    return *this;
  }
  R& Detection(int id = 0) {
    row.unitKind = MethodUnit::Detection;
    row.unit = "mV";
    row.unitId = id;
    return *this;
  }
  R& DetectionPerML(int id = 0) {
    row.unitKind = MethodUnit::DetectionPerML;
    row.unit = "mV/mL";
    row.unitId = id;
    return *this;
  }
  R& Details(int id) {
    row.buttonId = id;
    return *this;
  }
  operator MethodViewRow() const { return row; }  // NOLINT: rows are built in place
};

#define ORV_INT(getter) [](const Data& d) { return CQVariant::IntToStr(d.getter()); }
#define ORV_TEXT(getter) [](const Data& d) { return d.getter(); }

// Rows several panes share.
R EPCount(int labelId = 0) { return R(labelId, "Number of EP", "終点数", IDC_CTRL_EP_COUNT, ORV_INT(GetCtrlParaEPCount)); }
R Gain() { return R(0, "Gain", "ゲイン", 1024, ORV_INT(GetCtrlParaGain)); }
R DataSampling() {
  return R(0, "Data sampling", "データサンプリング", IDC_CTRL_DATA_SAMPLING, ORV_TEXT(GetStrCtrlParaDataSampMode))
      .Details(IDC_DETAILS_DATA_SAMPLING);
}
R SpeedMode(int labelId = 0) {
  return R(labelId, "Control speed mode", "制御速度モード", IDC_CTRL_SPEED_MODE, ORV_TEXT(GetStrCtrlParaCtrlSpdMode))
      .Details(IDC_DETAILS_CTRL_SPEED);
}
R OtherControl(int labelId = 0) {
  return R(labelId, "Other control", "その他の制御", IDC_CTRL_OTHER, ORV_TEXT(GetStrCtrlParaOtherMode))
      .Details(IDC_DETAILS_OTHER);
}
R StirSpeed(int id) { return R(0, "Stirrer speed", "撹拌速度", id, ORV_INT(GetCtrlParaStirSpeed)); }
R EndLevel1st(int labelId = 0) {
  return R(labelId, "1st End Level", "第1終点レベル", IDC_CTRL_END_LEVEL_1ST, ORV_TEXT(GetFormattedCtrlParaEndLev1st));
}
R EndLevel2nd() {
  return R(IDC_CTRL_END_LEVEL_2ND_LABEL, "2nd End Level", "第2終点レベル", IDC_CTRL_END_LEVEL_2ND,
           ORV_TEXT(GetFormattedCtrlParaEndLev2nd))
      .Detection(IDC_CTRL_END_LEVEL_2ND_UNIT);
}
R CutOffTime(int id, MethodFieldText value) { return R(0, "Cut-off time", "カットオフ時間", id, value).Unit("s"); }
R UnitVolume(int labelId, int id, MethodFieldText value, int unitId) {
  return R(labelId, "Unit volume", "単位注入量", id, value).Unit("mL", unitId);
}
R DispenseSpeed(int id, MethodFieldText value) { return R(0, "Dispense speed", "注入速度", id, value).Unit("s/mL"); }
R RelChangeLevel(int id, MethodFieldText value, int unitId) {
  return R(0, "Rel.change level", "相対変化レベル", id, value).Detection(unitId);
}
R LimitTime(int id, MethodFieldText value) { return R(0, "Limit time", "リミット時間", id, value).Unit("s"); }
R WaitTime(int id, MethodFieldText value) { return R(0, "Wait time", "待ち時間", id, value).Unit("s"); }
R AutoSimulation() {
  return R(0, "Auto simulation", "オートシミュレーション", 1038, ORV_TEXT(GetStrCtrlParaAutoSimu));
}

std::vector<MethodViewPane> BuildPanes() {
  std::vector<MethodViewPane> panes;
  // The method dialog's rows above its tabs.
  panes.push_back({IDD_METHOD_VIEW,
                   "Method",
                   "メソッド",
                   {R(0, "Method name", "メソッド名", IDC_METHOD_NAME, ORV_TEXT(GetMethodName)),
                    R(0, "Titr.mode", "滴定モード", IDC_METHOD_TITR_MODE, ORV_TEXT(GetStrModeParaTitrMode)),
                    R(IDC_METHOD_TITR_FORM_LABEL, "Titr.form", "滴定形式", IDC_METHOD_TITR_FORM,
                      ORV_TEXT(GetStrModeParaTitrForm))}});
  panes.push_back({IDD_METHOD_PREDOSE, nullptr, nullptr, {}});
  panes.push_back(
      {IDD_METHOD_TITR,
       nullptr,
       nullptr,
       {R(0, "Burette No.", "ビュレットNo.", IDC_TITR_BURETTE, ORV_INT(GetTitrParaBuretteNo)),
        R(0, "Channel,Unit(ctrl.)", "チャンネル,単位(制御)", 1137, ORV_TEXT(GetStrTitrParaDetectMain)),
        R(0, "Channel,Unit(ref.)", "チャンネル,単位(参照)", 1140, ORV_TEXT(GetStrTitrParaDetectSub)),
        R(0, "pH polarity", "pH極性", 1138, ORV_TEXT(GetStrTitrParaPhPola)),
        R(0, "Direction", "滴定方向", 1141, ORV_TEXT(GetStrTitrParaDirection)),
        WaitTime(IDC_TITR_WAIT_TIME, ORV_INT(GetTitrParaWaitTime)),
        R(0, "Dose mode", "定量注入モード", IDC_TITR_DOSE_MODE, ORV_TEXT(GetStrTitrParaDoseMode)),
        R(0, "Max.volume", "最大滴定量", IDC_TITR_MAX_VOLUME, ORV_TEXT(GetFormattedTitrParaMaxVolume)).Unit("mL"),
        R::Button(IDC_DOSE_SETTING, "Dose setting", "定量注入設定")}});
  panes.push_back(
      {IDD_DOSE_PARA,
       "Dose parameter",
       "定量注入パラメータ",
       {R(0, "Stop volume", "停止量", 1139, ORV_TEXT(GetFormattedDoseParaMaxVolume)).Unit("mL"),
        R(IDC_DOSE_STOP_LEVEL_LABEL, "Stop level", "停止レベル", IDC_DOSE_STOP_LEVEL,
          ORV_TEXT(GetFormattedDoseParaStopLev))
            .Detection(IDC_DOSE_STOP_LEVEL_UNIT),
        R(IDC_DOSE_STOP_DIFF_LABEL, "Stop differential", "停止微分値", IDC_DOSE_STOP_DIFF,
          ORV_TEXT(GetFormattedDoseParaDiffStopLev))
            .DetectionPerML(IDC_DOSE_STOP_DIFF_UNIT),
        CutOffTime(1048, ORV_INT(GetDoseParaCutOffTime)),
        UnitVolume(IDC_DOSE_UNIT_VOLUME_LABEL, IDC_DOSE_UNIT_VOLUME, ORV_TEXT(GetFormattedDoseParaDispVolume),
                   IDC_DOSE_UNIT_VOLUME_UNIT),
        DispenseSpeed(1148, ORV_INT(GetDoseParaDispSpeed)), WaitTime(1142, ORV_INT(GetDoseParaWaitTime))}});
  panes.push_back(
      {IDD_METHOD_CTRL,
       nullptr,
       nullptr,
       {EPCount(IDC_CTRL_EP_COUNT_LABEL),
        R(0, "End sense", "終点感度", IDC_CTRL_END_SENSE, ORV_TEXT(GetStrCtrlParaESenceMode))
            .Details(IDC_DETAILS_END_SENSE),
        Gain(), DataSampling(), SpeedMode(), OtherControl(IDC_CTRL_OTHER_LABEL), StirSpeed(1031)}});
  panes.push_back({IDD_METHOD_CTRL_LEVEL,
                   nullptr,
                   nullptr,
                   {EPCount(), EndLevel1st().Detection(IDC_CTRL_END_LEVEL_1ST_UNIT), EndLevel2nd(), Gain(),
                    DataSampling(), SpeedMode(), OtherControl(), StirSpeed(1031)}});
  panes.push_back(
      {IDD_METHOD_CTRL_LEVEL_EP,
       nullptr,
       nullptr,
       {EPCount(),
        R(0, "End sense(dE)", "終点感度(dE)", IDC_CTRL_ESENSE, ORV_TEXT(GetFormattedCtrlParaESence))
            .Detection(IDC_CTRL_END_LEVEL_1ST_UNIT),
        R(0, "End sense(dE/dmL)", "終点感度(dE/dmL)", IDC_CTRL_ESENSE_DIFF, ORV_TEXT(GetFormattedCtrlParaESenceDiff))
            .Unit("dE/dmL", 1105),
        Gain(), DataSampling(), SpeedMode(IDC_CTRL_SPEED_MODE_LABEL), StirSpeed(1031),
        EndLevel1st(1109).Unit("mV", 1104), EndLevel2nd()}});
  panes.push_back(
      {IDD_METHOD_CTRL_STAT,
       nullptr,
       nullptr,
       {Gain(), CutOffTime(IDC_CTRL_CUTOFF, ORV_INT(GetCtrlParaCutOffTime)),
        UnitVolume(IDC_CTRL_UNIT_VOLUME_LABEL, IDC_CTRL_UNIT_VOLUME, ORV_TEXT(GetFormattedCtrlParaUnitVol),
                   IDC_CTRL_UNIT_VOLUME_UNIT),
        DispenseSpeed(1050, ORV_INT(GetCtrlParaDispSpd)),
        RelChangeLevel(1111, ORV_TEXT(GetFormattedCtrlParaRelChgLev), 1118),
        R(0, "1st Dispense speed", "第1注入速度", 1112, ORV_INT(GetCtrlParaRelChgLevSpd)).Unit("s/mL"),
        R(0, "Lag time", "ラグタイム", 1113, ORV_INT(GetCtrlParaLagTime)).Unit("s"),
        R(0, "Stat level", "スタットレベル", 1114, ORV_TEXT(GetFormattedCtrlParaStatLev)).Detection(1119),
        LimitTime(1115, ORV_INT(GetCtrlParaEdLimitTime)),
        R(0, "Offset potential", "オフセット電位", 1116, ORV_TEXT(GetFormattedCtrlParaOffSetPot)).Detection(1120),
        StirSpeed(1117), R::LabelDetails("Vol.sampling time", "体積サンプリング時間", IDC_DETAILS_SAMPLING_TIME)}});
  panes.push_back(
      {IDD_METHOD_CTRL_COD,
       nullptr,
       nullptr,
       {R(0, "Data sampling pot.", "データサンプリング電位", 1129, ORV_TEXT(GetFormattedCtrlParaDataSampPot)).Unit("mV"),
        R(0, "Data sampling vol.", "データサンプリング量", 1130, ORV_TEXT(GetFormattedCtrlParaDataSampVol)).Unit("mL"),
        RelChangeLevel(1131, ORV_TEXT(GetFormattedCtrlParaRelChgLev), 1135),
        R(0, "End time", "終了時間", 1132, ORV_INT(GetCtrlParaEndTime)).Unit("s"),
        R(0, "EP level", "終点レベル", 1133, ORV_TEXT(GetFormattedCtrlParaEndLev)).Detection(1134),
        R(0, "1st Dispense speed", "第1注入速度", 1112, ORV_INT(GetCtrlParaRelChgLevSpd)).Unit("s/mL"),
        LimitTime(1115, ORV_INT(GetCtrlParaEdLimitTime)), StirSpeed(1117)}});
  panes.push_back({IDD_METHOD_CTRL_LEARN, nullptr, nullptr, {EPCount(), StirSpeed(1031)}});

  // Detail dialogs.
  panes.push_back({IDD_EP_SENSE,
                   "EP sense method",
                   "終点検出方法",
                   {R(0, "End sense(dE)", "終点感度(dE)", IDC_CTRL_ESENSE, ORV_TEXT(GetFormattedCtrlParaESence)).Unit("dE"),
                    R(0, "End sense(dE/dmL)", "終点感度(dE/dmL)", IDC_CTRL_ESENSE_DIFF,
                      ORV_TEXT(GetFormattedCtrlParaESenceDiff))
                        .Unit("dE/dmL"),
                    AutoSimulation()}});
  panes.push_back(
      {IDD_EP_SENSE_ANGLE,
       "EP sense method",
       "終点検出方法",
       {R(0, "EP stop mode", "終点停止モード", 1039, ORV_TEXT(GetStrCtrlParaDirecDeg)),
        R(0, "End sense(dAngle)", "終点感度(d角度)", 1040, ORV_TEXT(GetFormattedCtrlParaESenceDeg)).Unit("degrees"),
        AutoSimulation()}});
  panes.push_back(
      {IDD_DATA_SAMPLING,
       "Data sampling condition",
       "データサンプリング条件",
       {R(0, "Data sampling pot.", "データサンプリング電位", 1041, ORV_TEXT(GetFormattedCtrlParaDataSampPot)).Unit("mV"),
        R(0, "Data sampling vol.", "データサンプリング量", 1042, ORV_TEXT(GetFormattedCtrlParaDataSampVol)).Unit("mL")}});
  panes.push_back(
      {IDD_CTRL_SPEED,
       "Control speed mode",
       "制御速度モード",
       {R(0, "Stability", "安定度", 1044, ORV_TEXT(GetFormattedCtrlParaStability)).Unit("mV/s"),
        R(0, "Delay time", "遅延時間", 1045, ORV_INT(GetCtrlParaDelayTime)).Unit("s"),
        LimitTime(1046, ORV_INT(GetCtrlParaLimitTime)),
        R(1158, "1st volume", "第1注入量", IDC_SPEED_VOLUME_1ST, ORV_TEXT(GetStrCtrlParaStrUnitVol1st)),
        R(1053, "2nd volume", "第2注入量", IDC_SPEED_VOLUME_2ND, ORV_TEXT(GetStrCtrlParaStrUnitVol2nd)),
        R(1054, "3rd volume", "第3注入量", IDC_SPEED_VOLUME_3RD, ORV_TEXT(GetStrCtrlParaStrUnitVol3rd)),
        R(1055, "4th volume", "第4注入量", IDC_SPEED_VOLUME_4TH, ORV_TEXT(GetStrCtrlParaStrUnitVol4th)),
        R(1159, "1st > 2nd diff.", "第1 > 第2 微分値", IDC_SPEED_DIFF_1ST, ORV_TEXT(GetFormattedCtrlParaChgDiff1st))
            .Unit("dE/mL", 1160),
        R(1060, "2nd > 3rd diff.", "第2 > 第3 微分値", IDC_SPEED_DIFF_2ND, ORV_TEXT(GetFormattedCtrlParaChgDiff2nd))
            .Unit("dE/mL", 1061),
        R(1062, "3rd > 4th diff.", "第3 > 第4 微分値", IDC_SPEED_DIFF_3RD, ORV_TEXT(GetFormattedCtrlParaChgDiff3rd))
            .Unit("dE/mL", 1063)}});
  panes.push_back({IDD_CTRL_SPEED_VALUE,
                   "Control speed mode",
                   "制御速度モード",
                   {R(0, "Control speed", "制御速度", 1047, ORV_TEXT(GetFormattedCtrlParaCtrlSpd))}});
  panes.push_back({IDD_CTRL_SPEED_CUTOFF,
                   "Control speed mode",
                   "制御速度モード",
                   {CutOffTime(IDC_CTRL_CUTOFF, ORV_INT(GetCtrlParaCutOffTime)),
                    UnitVolume(IDC_CTRL_UNIT_VOLUME_LABEL, IDC_CTRL_UNIT_VOLUME, ORV_TEXT(GetFormattedCtrlParaUnitVol),
                               IDC_CTRL_UNIT_VOLUME_UNIT),
                    DispenseSpeed(1050, ORV_INT(GetCtrlParaDispSpd))}});
  panes.push_back(
      {IDD_CTRL_MODE,
       "Control mode",
       "制御モード",
       {R(0, "Limit time", "リミット時間", 1046, ORV_INT(GetCtrlParaLimitTime)),
        R(0, "Integral time (Por. reading time)", "積分時間(電位読取時間)", 1065, ORV_INT(GetCtrlParaIntegTime)).Unit("s"),
        R(0, "Limit time at start or titr.", "開始時リミット時間", 1066, ORV_INT(GetCtrlParaStLimitTime)).Unit("s"),
        R(0, "1st Delivery volume", "第1注入量", 1067, ORV_TEXT(GetFormattedCtrlParaDisp1st)).Unit("mL"),
        R(0, "2nd Delivery volume", "第2注入量", 1068, ORV_TEXT(GetFormattedCtrlParaDisp2nd)).Unit("mL"),
        R(0, "Stability", "安定度", 1069, ORV_TEXT(GetFormattedCtrlParaStabLev)).Unit("mV/min"),
        RelChangeLevel(1047, ORV_TEXT(GetFormattedCtrlParaChangLev), 1070)}});
  panes.push_back(
      {IDD_CTRL_MODE2,
       "Control mode",
       "制御モード",
       {R(0, "Stability", "安定度", 1048, ORV_TEXT(GetStrCtrlParaPe2Stab)),
        LimitTime(IDC_MODE2_LIMIT_TIME, ORV_INT(GetCtrlParaPe2LimitTime)),
        R(0, "Integral time (Por. reading time)", "積分時間(電位読取時間)", IDC_MODE2_INTEG_TIME,
          ORV_INT(GetCtrlParaPe2IntegTime))
            .Unit("s"),
        R(0, "Stability pot.", "安定電位", IDC_MODE2_STAB_POT, ORV_TEXT(GetFormattedCtrlParaPe2StabLev)).Unit("mV/min"),
        RelChangeLevel(1047, ORV_TEXT(GetFormattedCtrlParaP2ChangLev), 1070),
        WaitTime(1142, ORV_INT(GetCtrlParaP2ChangWaitTime)),
        R(1166, "1st Unit volume", "第1単位注入量", 1180, ORV_TEXT(GetFormattedCtrlParaPe2FastUnitVol)).Unit("mL"),
        R(0, "1st Dispense speed", "第1注入速度", 1179, ORV_INT(GetCtrlParaPe2FastDispSpd)).Unit("s/mL"),
        R(1052, "1st Cut-off time", "第1カットオフ時間", 1178, ORV_INT(GetCtrlParaPe2FastCutOffTime)).Unit("s"),
        R(1168, "2nd Unit volume", "第2単位注入量", 1123, ORV_TEXT(GetFormattedCtrlParaPe2SecoUnitVol)).Unit("mL"),
        R(0, "2nd Dispense speed", "第2注入速度", 1051, ORV_INT(GetCtrlParaPe2SecoDispSpd)).Unit("s/mL"),
        R(1054, "2nd Cut-off time", "第2カットオフ時間", 1112, ORV_INT(GetCtrlParaPe2SecoCutOffTime)).Unit("s")}});
  panes.push_back(
      {IDD_OTHER_CTRL,
       "Other control",
       "その他の制御",
       {R(1096, "Titr.over volume", "滴定オーバー量", IDC_OTHER_OVER_VOLUME, ORV_TEXT(GetFormattedCtrlParaOverVol))
            .Unit("mL", 1097),
        R(1095, "EP Area", "終点範囲", IDC_OTHER_EP_AREA, ORV_TEXT(GetStrCtrlParaEPArea)),
        R(1085, "Lower volume", "下限量", IDC_OTHER_VOL_LOWER, ORV_TEXT(GetFormattedCtrlParaVolLower)).Unit("mL", 1086),
        R(1087, "Upper volume", "上限量", IDC_OTHER_VOL_UPPER, ORV_TEXT(GetFormattedCtrlParaVolUpper)).Unit("mL", 1088),
        R(1089, "Lower potential", "下限電位", IDC_OTHER_LEV_LOWER, ORV_TEXT(GetFormattedCtrlParaLevLower)).Detection(1076),
        R(1090, "Upper potential", "上限電位", IDC_OTHER_LEV_UPPER, ORV_TEXT(GetFormattedCtrlParaLevUpper)).Detection(1078),
        R(1091, "Separation", "セパレーション", IDC_OTHER_SEPARATION, ORV_TEXT(GetStrCtrlParaSeparation)),
        R(1092, "Separation level", "セパレーションレベル", IDC_OTHER_SEPA_LEVEL, ORV_TEXT(GetFormattedCtrlParaSepaLev))
            .Detection(1083),
        R(1093, "Level stop", "レベル停止", IDC_OTHER_LEVEL_STOP, ORV_TEXT(GetStrCtrlParaSepaLevStop)),
        R(1094, "End level", "終了レベル", IDC_OTHER_END_LEVEL, ORV_TEXT(GetFormattedCtrlParaSepaEndLev)).Detection(1084)}});
  panes.push_back(
      {IDD_DOSING_TIME,
       "Dosing time setting",
       "注入時間設定",
       {R(0, "Vol.sampling time 1 (VT1)", "体積サンプリング時間1 (VT1)", 1123, ORV_INT(GetCtrlParaSampTime1)).Unit("s"),
        R(0, "Vol.sampling time 2 (VT2)", "体積サンプリング時間2 (VT2)", 1124, ORV_INT(GetCtrlParaSampTime2)).Unit("s"),
        R(0, "Vol.sampling time 3 (VT3)", "体積サンプリング時間3 (VT3)", 1125, ORV_INT(GetCtrlParaSampTime3)).Unit("s"),
        R(0, "Vol.sampling time 4 (VT4)", "体積サンプリング時間4 (VT4)", 1126, ORV_INT(GetCtrlParaSampTime4)).Unit("s"),
        R(0, "Vol.sampling time 5 (VT5)", "体積サンプリング時間5 (VT5)", 1127, ORV_INT(GetCtrlParaSampTime5)).Unit("s")}});
  return panes;
}

#undef ORV_INT
#undef ORV_TEXT

const MethodViewRow* FindRow(const MethodViewPane& pane, int id) {
  for (const MethodViewRow& row : pane.rows)
    if ((row.valueId != 0 && row.valueId == id) || (row.valueId == 0 && row.buttonId == id)) return &row;
  return nullptr;
}

// Builds the enabling of one pane.
struct Rules {
  const MethodViewPane& pane;
  MethodViewContent& content;

  void Set(std::initializer_list<int> ids, bool enabled) {
    for (int id : ids) content.enabled.emplace_back(id, enabled);
  }
  // The row's label, value and unit (a button-only row: its button); not a
  // Details button beside the value.
  void Row(int id, bool enabled) {
    const MethodViewRow* row = FindRow(pane, id);
    if (!row) return;
    if (row->label) Set({MethodRowLabelId(*row)}, enabled);
    Set({row->valueId != 0 ? row->valueId : row->buttonId}, enabled);
    if (row->unitKind != MethodUnit::None) Set({MethodRowUnitId(*row)}, enabled);
  }
};

bool OneOf(short value, std::initializer_list<short> values) {
  return std::find(values.begin(), values.end(), value) != values.end();
}

void ApplyRules(UINT templateId, const Data& d, Rules& r) {
  const short mode = d.GetModeParaTitrMode();
  const short form = d.GetModeParaTitrForm();
  switch (templateId) {
    case IDD_METHOD_VIEW:
      r.Row(IDC_METHOD_TITR_FORM, !OneOf(mode, {kModeCOD, kModeStat, kModeLearn}));
      break;
    case IDD_METHOD_TITR: {
      const bool cod = mode == kModeCOD;
      r.Row(IDC_TITR_WAIT_TIME, !cod);
      r.Row(IDC_TITR_DOSE_MODE, !cod);
      r.Row(IDC_DOSE_SETTING, !cod && d.GetTitrParaDoseMode() != 0);
      break;
    }
    case IDD_DOSE_PARA:
      r.Row(IDC_DOSE_STOP_LEVEL, d.GetTitrParaDoseMode() == kDoseLevelStop);
      r.Row(IDC_DOSE_STOP_DIFF, d.GetTitrParaDoseMode() == kDoseDiffStop);
      r.Row(IDC_DOSE_UNIT_VOLUME, d.GetDoseParaCutOffTime() != 0);
      break;
    case IDD_METHOD_CTRL: {
      r.Row(IDC_CTRL_EP_COUNT, form != kFormFull);
      r.Set({IDC_DETAILS_END_SENSE}, d.GetCtrlParaESenceMode() == kSet);
      r.Set({IDC_DETAILS_DATA_SAMPLING}, d.GetCtrlParaDataSampMode() == kSet);
      r.Set({IDC_DETAILS_CTRL_SPEED}, d.GetCtrlParaCtrlSpdMode() == 3);
      const bool other = OneOf(form, {kFormEPStop, kFormFull});
      r.Row(IDC_CTRL_OTHER, other);
      r.Set({IDC_DETAILS_OTHER}, other && d.GetCtrlParaOtherMode() == kSet);
      break;
    }
    case IDD_METHOD_CTRL_LEVEL:
      r.Row(IDC_CTRL_END_LEVEL_2ND, d.GetCtrlParaEPCount() > 1);
      r.Set({IDC_DETAILS_DATA_SAMPLING}, d.GetCtrlParaDataSampMode() == kSet);
      r.Set({IDC_DETAILS_CTRL_SPEED}, d.GetCtrlParaCtrlSpdMode() == 3);
      r.Set({IDC_DETAILS_OTHER}, d.GetCtrlParaOtherMode() == kSet);
      break;
    case IDD_METHOD_CTRL_LEVEL_EP:
      r.Row(IDC_CTRL_END_LEVEL_2ND, d.GetCtrlParaEPCount() >= 2);
      r.Set({IDC_DETAILS_DATA_SAMPLING}, d.GetCtrlParaDataSampMode() == kSet);
      r.Set({IDC_DETAILS_CTRL_SPEED}, d.GetCtrlParaCtrlSpdMode() == 3);
      break;
    case IDD_METHOD_CTRL_STAT:
    case IDD_CTRL_SPEED_CUTOFF:
      r.Row(IDC_CTRL_UNIT_VOLUME, d.GetCtrlParaCutOffTime() != 0);
      break;
    case IDD_CTRL_SPEED:
      for (int id : {IDC_SPEED_VOLUME_1ST, IDC_SPEED_VOLUME_2ND, IDC_SPEED_VOLUME_3RD, IDC_SPEED_VOLUME_4TH,
                     IDC_SPEED_DIFF_1ST, IDC_SPEED_DIFF_2ND, IDC_SPEED_DIFF_3RD})
        r.Row(id, mode != kModeBlank);
      break;
    case IDD_CTRL_MODE2:
      r.Set({IDC_MODE2_LIMIT_TIME, IDC_MODE2_INTEG_TIME, IDC_MODE2_STAB_POT}, d.GetCtrlParaPe2Stab() != 0);
      break;
    case IDD_OTHER_CTRL: {
      r.Row(IDC_OTHER_OVER_VOLUME, OneOf(form, {kFormEPStop, kFormLevelStop}));
      const bool area = OneOf(form, {kFormEPStop, kFormFull});
      r.Row(IDC_OTHER_EP_AREA, area);
      for (int id : {IDC_OTHER_VOL_LOWER, IDC_OTHER_VOL_UPPER, IDC_OTHER_LEV_LOWER, IDC_OTHER_LEV_UPPER})
        r.Row(id, area && d.GetCtrlParaEPArea() == kSet);
      r.Row(IDC_OTHER_SEPARATION, form == kFormEPStop);
      const bool separation = form == kFormEPStop && d.GetCtrlParaSeparation() == kSet;
      r.Row(IDC_OTHER_SEPA_LEVEL, separation);
      r.Row(IDC_OTHER_LEVEL_STOP, separation);
      r.Row(IDC_OTHER_END_LEVEL, separation && d.GetCtrlParaSepaLevStop() == kSet);
      break;
    }
    default:
      break;
  }
}

}  // namespace

const std::vector<MethodViewPane>& MethodViewPanes() {
  static const std::vector<MethodViewPane> panes = BuildPanes();
  return panes;
}

const MethodViewPane* FindMethodViewPane(UINT templateId) {
  for (const MethodViewPane& pane : MethodViewPanes())
    if (pane.templateId == templateId) return &pane;
  return nullptr;
}

int MethodRowLabelId(const MethodViewRow& row) {
  if (row.labelId != 0) return row.labelId;
  return kDerivedLabel + (row.valueId != 0 ? row.valueId : row.buttonId);
}

int MethodRowUnitId(const MethodViewRow& row) {
  if (row.unitId != 0) return row.unitId;
  return kDerivedUnit + row.valueId;
}

CString MethodViewContent::Value(int id) const {
  for (const auto& [key, text] : values)
    if (key == id) return text;
  return CString();
}

CString MethodViewContent::Text(int id) const {
  for (const auto& [key, text] : texts)
    if (key == id) return text;
  return CString();
}

bool MethodViewContent::IsEnabled(int id) const {
  bool state = true;
  for (const auto& [key, on] : enabled)
    if (key == id) state = on;
  return state;
}

MethodViewContent MethodViewContentOf(UINT templateId, const CTdocPT83TitrData& data) {
  MethodViewContent content;
  const MethodViewPane* pane = FindMethodViewPane(templateId);
  if (!pane) return content;
  for (const MethodViewRow& row : pane->rows) {
    if (row.valueId != 0 && row.value) content.values.emplace_back(row.valueId, row.value(data));
    if (row.unitKind == MethodUnit::Detection) {
      content.texts.emplace_back(MethodRowUnitId(row), data.GetStrTitrParaDetectMainUnit());
    } else if (row.unitKind == MethodUnit::DetectionPerML) {
      content.texts.emplace_back(MethodRowUnitId(row), data.GetStrTitrParaDetectMainUnitDiff());
    }
  }
  if (templateId == IDD_METHOD_CTRL_LEVEL_EP) {
    CString label;
    label.LoadString(data.GetModeParaTitrMode() == kModePetroleum ? IDS_CONTROL_MODE : IDS_CONTROL_SPEED_MODE);
    content.texts.emplace_back(IDC_CTRL_SPEED_MODE_LABEL, label);
  }
  Rules rules{*pane, content};
  ApplyRules(templateId, data, rules);
  return content;
}

UINT MethodCtrlPageFor(short titrMode, short titrForm) {
  switch (titrMode) {
    case kModeStat: return IDD_METHOD_CTRL_STAT;
    case kModeCOD: return IDD_METHOD_CTRL_COD;
    case kModeLearn: return IDD_METHOD_CTRL_LEARN;
    default: break;
  }
  if (titrForm == kFormLevelStop) return IDD_METHOD_CTRL_LEVEL;
  if (titrForm == kFormLevelEP) return IDD_METHOD_CTRL_LEVEL_EP;
  return IDD_METHOD_CTRL;
}

UINT MethodDetailDialogFor(int buttonId, const CTdocPT83TitrData& data) {
  const short mode = data.GetModeParaTitrMode();
  const short form = data.GetModeParaTitrForm();
  switch (buttonId) {
    case IDC_DETAILS_END_SENSE:
      if (OneOf(form, {kFormEPStop, kFormFull})) return IDD_EP_SENSE;
      if (form == kFormIntersect) return IDD_EP_SENSE_ANGLE;
      return 0;
    case IDC_DETAILS_DATA_SAMPLING: return IDD_DATA_SAMPLING;
    case IDC_DETAILS_CTRL_SPEED:
      switch (mode) {
        case kModeBlank:
        case kModeAutoIntermit: return IDD_CTRL_SPEED;
        case kModeAutoTitration: return IDD_CTRL_SPEED_VALUE;
        case kModeIntermit: return IDD_CTRL_SPEED_CUTOFF;
        case kModePetroleum: return IDD_CTRL_MODE;
        case kModePetroleum2: return IDD_CTRL_MODE2;
        default: return 0;
      }
    case IDC_DETAILS_OTHER: return IDD_OTHER_CTRL;
    case IDC_DETAILS_SAMPLING_TIME: return IDD_DOSING_TIME;
    case IDC_DOSE_SETTING: return IDD_DOSE_PARA;
    default: return 0;
  }
}

std::vector<std::array<CString, 3>> MethodPreDoseRows(const CTdocPT83TitrData& data) {
  std::vector<std::array<CString, 3>> rows;
  for (short i = 0; i < kPreDoseRowCount; ++i)
    rows.push_back({CQVariant::IntToStr(i + 1), data.GetStrBefoParaDoseMode(i), data.GetFormattedBefoParaBuretteNo(i)});
  return rows;
}

}  // namespace orv::pt
