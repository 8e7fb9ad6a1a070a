#include "KFMethodViewContent.h"

#include <initializer_list>

#include "MethodViewIds.h"
#include "QVariant.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"
#include "UiTypes.h"

namespace orv::kf {
namespace {

using HV = CTdocHV83TitrData;
using HC = CTdocHC83TitrData;

#define ORV_INT(Record, getter) [](const Record& r) { return CQVariant::IntToStr(r.getter()); }
#define ORV_TEXT(Record, getter) [](const Record& r) { return r.getter(); }

template <class Record>
MethodViewContent ValuesOf(const Record& record, std::initializer_list<const std::vector<MethodRow<Record>>*> panes) {
  MethodViewContent content;
  for (const auto* rows : panes)
    for (const MethodRow<Record>& row : *rows) content.values.emplace_back(row.valueId, row.value(record));
  return content;
}

void Enable(MethodViewContent& content, std::initializer_list<int> ids, bool enabled) {
  for (int id : ids) content.enabled.emplace_back(id, enabled);
}

}  // namespace

const std::vector<MethodRow<HV>>& HVTitrParaRows() {
  static const std::vector<MethodRow<HV>> rows = {
      {IDC_STATIC, "Titration mode", "滴定モード", IDC_HV_TITR_MODE, ORV_TEXT(HV, GetStrTitrParaTitrMode)},
      {IDC_STATIC, "t(stir)", "t(stir)", IDC_HV_TSTIR, ORV_INT(HV, GetTitrParaTstir), "s"},
      {IDC_STATIC, "t(wait)", "t(wait)", IDC_HV_TWAIT, ORV_INT(HV, GetTitrParaTwait), "s"},
      {IDC_STATIC, "t(max)", "t(max)", IDC_HV_TMAX, ORV_INT(HV, GetTitrParaTmax), "s"},
      {IDC_HV_TINTERVAL_LABEL, "t(interval)", "t(interval)", IDC_HV_TINTERVAL, ORV_INT(HV, GetTitrParaTinterval), "s",
       IDC_HV_TINTERVAL_UNIT},
      {IDC_STATIC, "Max.volume", "最大滴定量", IDC_HV_MAX_VOLUME,
       [](const HV& r) {
         return r.GetFormattedTitrParaMaxVolume(r.GetDecimalVolumeDigit(), r.GetDecimalVolumeFraction());
       },
       "mL"},
      {IDC_STATIC, "Titr.burette No.", "滴定ビュレットNo.", IDC_HV_TITR_BURET, ORV_INT(HV, GetTitrParaTitrBuretNo)},
      {IDC_STATIC, "Dose mode", "ドーズモード", IDC_HV_DOSE_MODE, ORV_TEXT(HV, GetStrTitrParaDoseMode)},
      {IDC_HV_DOSE_BURET_LABEL, "Dose burette No.", "ドーズビュレットNo.", IDC_HV_DOSE_BURET,
       ORV_INT(HV, GetTitrParaDoseBuretNo)},
      {IDC_HV_DOSE_VOLUME_LABEL, "Dose volume", "ドーズ量", IDC_HV_DOSE_VOLUME,
       ORV_TEXT(HV, GetFormattedTitrParaDoseVolume), "mL", IDC_HV_DOSE_VOLUME_UNIT},
  };
  return rows;
}

const std::vector<MethodRow<HV>>& HVCtrlParaRows() {
  static const std::vector<MethodRow<HV>> rows = {
      {IDC_STATIC, "End time", "終了時間", IDC_HV_END_TIME, ORV_INT(HV, GetCtrlParaEndTime), "s"},
      {IDC_STATIC, "Final volume", "終点判定量", IDC_HV_FINAL_VOLUME, ORV_TEXT(HV, GetFormattedCtrlParaFinalVolume),
       "mL"},
      {IDC_STATIC, "Titration speed", "滴定速度", IDC_HV_TITR_SPEED, ORV_INT(HV, GetCtrlParaTitrSpeed)},
      {IDC_STATIC, "Detector mode", "検出モード", IDC_HV_DETECTOR_MODE, ORV_INT(HV, GetCtrlParaDetectorMode)},
      {IDC_STATIC, "Drift titr.", "ドリフト滴定", IDC_HV_DRIFT_TITR, ORV_TEXT(HV, GetStrCtrlParaDriftTitr)},
      {IDC_HV_START_LABEL, "Start mode", "スタートモード", IDC_HV_START, ORV_TEXT(HV, GetStrCtrlParaStart)},
      {IDC_STATIC, "End level", "終点レベル", IDC_HV_END_LEVEL, ORV_TEXT(HV, GetFormattedCtrlParaEndLevel), "mV"},
      {IDC_STATIC, "Data samping time", "データサンプリング時間", IDC_HV_LAG_TIME, ORV_INT(HV, GetCtrlParaLagTime), "s"},
      {IDC_STATIC, "Stir.speed", "撹拌速度", IDC_HV_STIRRER, ORV_INT(HV, GetCtrlParaStirrerSpd)},
  };
  return rows;
}

const std::vector<MethodRow<HC>>& HCTitrParaRows() {
  static const std::vector<MethodRow<HC>> rows = {
      {IDC_STATIC, "Titration mode", "滴定モード", IDC_HC_TITR_MODE, ORV_TEXT(HC, GetStrTitrParaTitrMode)},
      {IDC_STATIC, "t(stir)", "t(stir)", IDC_HC_TSTIR, ORV_INT(HC, GetTitrParaTstir), "s"},
      {IDC_STATIC, "t(wait)", "t(wait)", IDC_HC_TWAIT, ORV_INT(HC, GetTitrParaTwait), "s"},
      {IDC_STATIC, "t(max)", "t(max)", IDC_HC_TMAX, ORV_INT(HC, GetTitrParaTmax), "s"},
      {IDC_STATIC, "Drift stop", "ドリフトストップ", IDC_HC_DRIFT_STOP, ORV_TEXT(HC, GetStrTitrParaDriftStop)},
      {IDC_HC_REL_LABEL, "Rel.", "相対", IDC_HC_REL, ORV_TEXT(HC, GetFormattedTitrParaRel), "ug/s", IDC_HC_REL_UNIT},
      {IDC_HC_ABS_LABEL, "Abs.", "絶対", IDC_HC_ABS, ORV_TEXT(HC, GetFormattedTitrParaAbs), "ug/s", IDC_HC_ABS_UNIT},
  };
  return rows;
}

const std::vector<MethodRow<HC>>& HCCtrlParaRows() {
  static const std::vector<MethodRow<HC>> rows = {
      {IDC_HC_CELL_TYPE_LABEL, "Cell type", "セルタイプ", IDC_HC_CELL_TYPE, ORV_TEXT(HC, GetStrCtrlParaCellType)},
      {IDC_STATIC, "Stable", "安定", IDC_HC_STABLE, ORV_TEXT(HC, GetFormattedCtrlParaStable), "ug/min"},
      {IDC_STATIC, "Control gain", "制御ゲイン", IDC_HC_CTRL_GAIN, ORV_TEXT(HC, GetFormattedCtrlParaCtrlGain)},
      {IDC_STATIC, "Electrolysis speed", "電解速度", IDC_HC_ELEC_MODE, ORV_TEXT(HC, GetStrCtrlParElecModa)},
      {IDC_STATIC, "Start mode", "スタートモード", IDC_HC_START, ORV_TEXT(HC, GetStrCtrlParaStart)},
      {IDC_STATIC, "End level", "終点レベル", IDC_HC_END_LEVEL, ORV_TEXT(HC, GetFormattedCtrlParaEndLevel), "mV"},
      {IDC_STATIC, "Data sampling time", "データサンプリング時間", IDC_HC_LAG_TIME, ORV_INT(HC, GetCtrlParaLagTime),
       "s"},
      {IDC_STATIC, "Stirrer speed", "撹拌速度", IDC_HC_STIRRER, ORV_INT(HC, GetCtrlParaStirrerSpd)},
  };
  return rows;
}

#undef ORV_INT
#undef ORV_TEXT

CString MethodViewContent::Value(int id) const {
  for (const auto& [valueId, text] : values)
    if (valueId == id) return text;
  return CString();
}

bool MethodViewContent::IsEnabled(int id) const {
  bool state = true;
  for (const auto& [controlId, on] : enabled)
    if (controlId == id) state = on;
  return state;
}

MethodViewContent HVTitrParaContent(const HV& record) {
  MethodViewContent content = ValuesOf(record, {&HVTitrParaRows()});
  Enable(content, {IDC_HV_TINTERVAL_LABEL, IDC_HV_TINTERVAL, IDC_HV_TINTERVAL_UNIT}, record.GetTitrParaTwait() == 0);
  const short doseMode = record.GetTitrParaDoseMode();
  Enable(content, {IDC_HV_DOSE_BURET_LABEL, IDC_HV_DOSE_BURET}, doseMode == 1);
  Enable(content, {IDC_HV_DOSE_VOLUME_LABEL, IDC_HV_DOSE_VOLUME, IDC_HV_DOSE_VOLUME_UNIT},
         doseMode == 1 || doseMode == 2);
  return content;
}

MethodViewContent HVCtrlParaContent(const HV& record) {
  MethodViewContent content = ValuesOf(record, {&HVCtrlParaRows()});
  Enable(content, {IDC_HV_START_LABEL, IDC_HV_START}, record.GetCtrlParaDriftTitr() == 1);
  return content;
}

MethodViewContent HCMethodContent(const HC& record) {
  MethodViewContent content;
  content.values.emplace_back(IDC_HC_METHOD_NAME, record.GetMethodName());
  const MethodViewContent rows = ValuesOf(record, {&HCTitrParaRows(), &HCCtrlParaRows()});
  content.values.insert(content.values.end(), rows.values.begin(), rows.values.end());
  const short driftStop = record.GetTitrParaDriftStop();
  Enable(content, {IDC_HC_REL_LABEL, IDC_HC_REL, IDC_HC_REL_UNIT}, driftStop == 1);
  Enable(content, {IDC_HC_ABS_LABEL, IDC_HC_ABS, IDC_HC_ABS_UNIT}, driftStop == 2);
  Enable(content, {IDC_HC_CELL_TYPE_LABEL, IDC_HC_CELL_TYPE}, record.GetTitrParaTitrMode() == 0);
  return content;
}

}  // namespace orv::kf
