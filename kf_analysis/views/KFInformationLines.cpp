#include "KFInformationLines.h"

#include "QVariant.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"

namespace orv::kf {

namespace {

constexpr int kTop = 50;
constexpr int kLineHeight = 16;
constexpr double kLowestDetectionTemp = 40.0;

class Plan {
 public:
  explicit Plan(InfoPlan& plan) : plan_(plan) {}
  void Value(int line, UINT label, const CString& value, int unitCode = 0) {
    InfoLine l;
    l.line = line;
    l.label = label;
    l.value = value;
    l.unitCode = unitCode;
    plan_.lines.push_back(l);
  }
  void Result(int line, UINT label, const CString& value, const CString& formulaUnit) {
    InfoLine l;
    l.line = line;
    l.label = label;
    l.value = value;
    l.formulaUnit = true;
    l.unitText = formulaUnit;
    plan_.lines.push_back(l);
  }
  void Range(int line, const CString& value) {
    InfoLine l;
    l.line = line;
    l.label = IDS_KF_INFO_CRITERIA_LOW;
    l.value = value;
    l.kind = InfoKind::kRange;
    plan_.lines.push_back(l);
  }
  void Note(int line, UINT label) {
    InfoLine l;
    l.line = line;
    l.label = label;
    l.kind = InfoKind::kNote;
    plan_.lines.push_back(l);
  }

 private:
  InfoPlan& plan_;
};

CString Dashes() { return CQVariant::NoNumericStr(3, 0); }

// The evaluation lines and the remarks after the results (e: the line after
// the results); both programs end their plan alike.
template <class Record>
void AddEvaluationAndNotes(Plan& plan, const Record& r, int e, bool beforeWeight) {
  int f = e + 1;
  if (r.GetCalcParaCalcCheck() == 1) {
    plan.Value(e + 1, IDS_KF_INFO_EVALUATION, r.IsPassCalcResultCheck() ? CString("OK") : CString("NG"));
    plan.Value(e + 2, IDS_KF_INFO_CRITERIA, r.GetFormattedCalcParaUpperTolerance());
    plan.Range(e + 3, r.GetFormattedCalcParaLowerTolerance());
    f = e + 4;
  }
  int line = f + 1;
  if (r.IsStopByReset()) plan.Note(line++, IDS_KF_INFO_STOP_BY_RESET);
  if (r.IsOverTitr()) plan.Note(line++, IDS_KF_INFO_OVER_TITR);
  if (beforeWeight) plan.Note(line++, IDS_KF_INFO_BEFORE_WEIGHT);
  if (r.IsWaitSkip()) plan.Note(line++, IDS_KF_INFO_WAIT_SKIP);
}

template <class Record>
UINT Title(const Record& r) {
  return r.GetFlagRecalc() != 0 ? IDS_KF_INFO_TITLE_RECALC : IDS_KF_INFO_TITLE;
}

}  // namespace

InfoPlan BuildInformation(const CTdocHV83TitrData& r) {
  InfoPlan result;
  result.title = Title(r);
  Plan plan(result);
  plan.Value(0, IDS_HV_INFO_TITR_MODE, r.GetStrTitrParaTitrMode());
  plan.Value(1, IDS_HV_INFO_TITR_BURET, r.GetFormattedTitrParaTitrBuretNo());
  plan.Value(2, IDS_HV_INFO_DOSE_MODE, r.GetStrTitrParaDoseMode());
  plan.Value(3, IDS_HV_INFO_DOSE_BURET, r.GetFormattedTitrParaDoseBuretNo());
  int a = 4;
  const bool seek = r.GetOptionParaTempSeekMode() != 0;
  if (r.GetSampleOption() != 0) {
    plan.Value(4, IDS_KF_INFO_OVEN, r.GetOptionModel());
    if (seek) {
      plan.Value(5, IDS_KF_INFO_OVEN_TEMP, r.GetFormattedOptionOvenTemp(), kUnitCelsius);
      a = 6;
    } else {
      plan.Value(5, IDS_HV_INFO_HEATING_SPEED, r.GetFormattedOptionCoef1(), kUnitHeatingSpeed);
      plan.Value(6, IDS_HV_INFO_START_TEMP, r.GetFormattedOptionStTemp(), kUnitCelsius);
      plan.Value(7, IDS_HV_INFO_END_TEMP, r.GetFormattedOptionEndTemp(), kUnitCelsius);
      a = 8;
    }
  }
  plan.Value(a + 1, IDS_KF_INFO_SAMPLE_NO, r.GetFormattedSampleNo());
  plan.Value(a + 2, IDS_KF_INFO_SAMPLE_ID, r.GetSampleID());
  plan.Value(a + 4, IDS_HV_INFO_TITR_VOLUME, r.GetFormattedTitrationVolume(), kUnitMl);
  int line = a + 5;
  if (r.GetTitrParaTitrMode() != 0 || r.GetTitrParaDoseMode() != 0)
    plan.Value(line++, IDS_HV_INFO_DOSE_VOLUME, r.GetFormattedDoseVolume(), kUnitMl);
  // A factor determination has no moisture.
  if (r.GetCalcParaMeasContents() != 2) plan.Value(line++, IDS_KF_INFO_MOISTURE, r.GetFormattedMoisture(), kUnitMoistureHV);
  plan.Result(line, IDS_KF_INFO_RESULT, r.GetFormattedCalcResult(), r.GetCalcParaUnit());
  int e = line + 1;
  if (!seek) {
    plan.Value(e, IDS_HV_INFO_DETECTION_TEMP,
               r.GetPeakTemp() > kLowestDetectionTemp ? r.GetFormattedPeakTemp() : Dashes(), kUnitCelsius);
    e = line + 2;
  }
  AddEvaluationAndNotes(plan, r, e, r.GetFlagBeforeWt() == 1);
  return result;
}

InfoPlan BuildInformation(const CTdocHC83TitrData& r) {
  InfoPlan result;
  result.title = Title(r);
  Plan plan(result);
  plan.Value(0, IDS_HC_INFO_CELL_TYPE, r.GetStrCtrlParaCellType());
  int n = 1;
  const bool seek = r.GetOptionParaTempSeekMode() != 0;
  if (r.GetSampleOption() != 0) {
    plan.Value(1, IDS_KF_INFO_OVEN, r.GetOptionModel());
    if (!seek) {
      plan.Value(2, IDS_HC_INFO_HEATING_SPEED, r.GetFormattedOptionCoef1(), kUnitHeatingSpeed);
      plan.Value(3, IDS_HC_INFO_START_TEMP, r.GetFormattedOptionStTemp(), kUnitCelsius);
      plan.Value(4, IDS_HC_INFO_END_TEMP, r.GetFormattedOptionEndTemp(), kUnitCelsius);
      n = 5;
    } else {
      plan.Value(2, IDS_KF_INFO_OVEN_TEMP, r.GetFormattedOptionOvenTemp(), kUnitCelsius);
      n = 3;
    }
  }
  plan.Value(n + 1, IDS_KF_INFO_SAMPLE_NO, r.GetFormattedSampleNo());
  plan.Value(n + 2, IDS_KF_INFO_SAMPLE_ID, r.GetSampleID());
  plan.Value(n + 4, IDS_KF_INFO_MOISTURE, r.GetFormattedMoisture(), kUnitMoistureHC);
  plan.Result(n + 5, IDS_KF_INFO_RESULT, r.GetFormattedCalcResult(), r.GetCalcParaUnit());
  const int line = n + 5;
  int e = line + 1;
  if (!seek) {
    const bool dashes = r.GetSampleOption() == 1 && !(r.GetPeakTemp() > kLowestDetectionTemp);
    plan.Value(e, IDS_HC_INFO_DETECTION_TEMP, dashes ? Dashes() : r.GetFormattedPeakTemp(), kUnitCelsius);
    e = line + 2;
  }
  AddEvaluationAndNotes(plan, r, e, r.IsBeforeWeight() != 0);
  return result;
}

CRect InfoTitleRect() { return CRect(0, 0, 310, 40); }

CRect InfoLabelRect(int line) { return CRect(20, kTop + kLineHeight * line, 140, kTop + kLineHeight * (line + 1)); }

CRect InfoValueRect(const InfoLine& line) {
  const CRect label = InfoLabelRect(line.line);
  const int left = label.left + (line.HasUnit() ? 120 : 150);
  return CRect(left, label.top, left + 110, label.bottom);
}

CRect InfoUnitRect(const InfoLine& line) {
  const CRect value = InfoValueRect(line);
  return CRect(value.left + 112, value.top, value.left + 112 + 60, value.bottom);
}

CRect InfoNoteRect(int line) { return CRect(0, kTop + kLineHeight * line, 310, kTop + kLineHeight * (line + 1)); }

int InfoTotalHeight(const InfoPlan& plan) {
  int last = 0;
  for (const InfoLine& line : plan.lines) last = line.line > last ? line.line : last;
  return kTop + kLineHeight * (last + 1);
}

}  // namespace orv::kf
