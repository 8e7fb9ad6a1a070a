#include "PT9xMethodViewContent.h"

#include <initializer_list>

#include "MethodViewIds.h"
#include "TdocPT83Common.h"
#include "TdocPT95Method.h"

namespace orv::pt {
namespace {

constexpr int kModeIndexAutoIntermit = 1;
constexpr int kModeIndexIntermit = 2;
constexpr int kModeIndexStat = 3;
// Form indexes (MethodFormConv): EP Stop (and every other form), Level Stop,
// Full, Stat.
constexpr int kFormIndexEPStop = 0;
constexpr int kFormIndexLevelStop = 1;
constexpr int kFormIndexFull = 2;
constexpr int kFormIndexStat = 3;
constexpr short kDoseLevelStop = 2;
constexpr short kDosePump = 4;

void Set(ControlStates& states, std::initializer_list<int> ids, bool enabled) {
  for (int id : ids) states.emplace_back(id, enabled);
}

std::vector<CString> Texts(CString (*text)(int), std::initializer_list<int> codes) {
  std::vector<CString> items;
  for (int code : codes) items.push_back(text(code));
  return items;
}

int DetectorIndex(short code) { return CTdocPT83Common::DetectModeConv(code, 0); }

}  // namespace

bool IsControlEnabled(const ControlStates& states, int id) {
  bool enabled = true;
  for (const auto& [key, on] : states)
    if (key == id) enabled = on;
  return enabled;
}

std::vector<CString> PT9xModeItems() { return Texts(CTdocPT83Common::ItoaMethodModeParaTitrMode, {1, 2, 3, 6}); }

std::vector<CString> PT9xDetectorItems() {
  return Texts(CTdocPT83Common::ItoaMethodTitrParaDetectMode, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
}

std::vector<CString> PT9xDirectionItems() { return Texts(CTdocPT83Common::ItoaMethodTitrParaDirection, {0, 1, 2}); }

CString PT9xDetectorUnit(short detectorCode) { return CTdocPT83Common::GetStrUnitFromDetectMode(detectorCode); }

// --- Titration / Dose page --------------------------------------------------------

PT9xTitrPageValues PT9xTitrPageValuesOf(const CTdocPT95Method& m) {
  PT9xTitrPageValues v;
  v.modeIndex = CTdocPT83Common::MethodModeConv(m.GetTitrParaTitrMode(), 0);
  v.formIndex = CTdocPT83Common::MethodFormConv(m.GetTitrParaTitrForm(), 0);
  v.blankMode = m.GetTitrParaBlankMode();
  v.buretteNo = m.GetTitrParaBuretteNo();
  v.detectorCode = m.GetTitrParaDetectMain();
  v.detectorIndex = DetectorIndex(v.detectorCode);
  v.maxVolume = m.GetTitrParaMaxVolume();
  v.waitTime = m.GetTitrParaWaitTime();
  v.direction = m.GetTitrParaDirection();
  v.afterMode = m.GetAfterMode();
  v.methodNo = m.GetAfterMethodNo() + 1;
  v.doseMode = m.GetTitrParaDoseMode();
  v.doseVolume = m.GetDoseParaMaxVolume();
  v.stopLevel = m.GetDoseParaStopLev();
  v.cutOffTime = m.GetDoseParaCutOffTime();
  v.dispVolume = m.GetDoseParaDispVolume();
  v.dispSpeed = m.GetDoseParaDispSpeed();
  v.doseWaitTime = m.GetDoseParaWaitTime();
  return v;
}

std::vector<CString> PT9xFormItems(int modeIndex) {
  if (modeIndex == kModeIndexStat) return Texts(CTdocPT83Common::ItoaMethodModeParaTitrForm, {6});
  return Texts(CTdocPT83Common::ItoaMethodModeParaTitrForm, {0, 1, 3});
}

int PT9xFormSelection(int modeIndex, int formIndex) {
  if (modeIndex == kModeIndexStat) return 0;
  return formIndex >= 0 && formIndex < 3 ? formIndex : -1;
}

std::vector<CString> PT9xBlankModeItems() {
  CString off;
  CString on;
  off.LoadString(IDS_BLANK_OFF);
  on.LoadString(IDS_BLANK_ON);
  return {off, on};
}

std::vector<CString> PT9xTitrDoseModeItems() { return Texts(CTdocPT83Common::ItoaMethodTitrParaDoseMode, {0, 1, 2}); }

ControlStates PT9xTitrPageEnabling(const PT9xTitrPageValues& v) {
  ControlStates s;
  Set(s, {IDC_P9T_BLANK_LABEL, IDC_P9T_BLANK}, v.modeIndex == kModeIndexAutoIntermit);
  const bool doses = v.doseMode != 0;
  Set(s, {1858, IDC_P9T_VOLUME, 1859}, doses);
  Set(s, {1388, IDC_P9_UNIT_VOLUME, 1802}, doses);
  Set(s, {1800, IDC_P9_CUTOFF, 1801}, doses);
  Set(s, {1798, IDC_P9_DISP_SPEED, 1799}, doses);
  Set(s, {1861, IDC_P9T_DOSE_WAIT_TIME, 1862}, doses);
  Set(s, {1864, IDC_P9T_STOP_LEVEL, IDC_P9T_STOP_LEVEL_UNIT}, v.doseMode == kDoseLevelStop);
  Set(s, {IDC_P9T_DOSE_MODE_LABEL, IDC_P9T_DOSE_MODE}, true);
  if (doses) Set(s, {1388, IDC_P9_UNIT_VOLUME, 1802}, v.cutOffTime > 0);
  Set(s, {IDC_P9T_METHOD_NO_LABEL, IDC_P9T_METHOD_NO}, v.afterMode != 0);
  Set(s, {IDC_P9T_FORM_LABEL, IDC_P9T_FORM}, true);
  return s;
}

// --- Control page -----------------------------------------------------------------

PT9xCtrlPageValues PT9xCtrlPageValuesOf(const CTdocPT95Method& m) {
  PT9xCtrlPageValues v;
  v.modeIndex = CTdocPT83Common::MethodModeConv(m.GetTitrParaTitrMode(), 0);
  v.formIndex = CTdocPT83Common::MethodFormConv(m.GetTitrParaTitrForm(), 0);
  v.epCount = m.GetCtrlParaEPCount();
  v.detectorCode = m.GetTitrParaDetectMain();
  v.endLevel1st = m.GetCtrlParaEndLev1st();
  v.endLevel2nd = m.GetCtrlParaEndLev2nd();
  v.gain = m.GetCtrlParaGain();
  v.speedMode = m.GetCtrlParaCtrlSpd();
  v.cutOffTime = m.GetCtrlParaCutOffTime();
  v.unitVolume = m.GetCtrlParaUnitVol();
  v.dispSpeed = m.GetCtrlParaDispSpd();
  v.stirSpeed = m.GetCtrlParaStirSpeed();
  v.relChangeLevel = m.GetCtrlParaRelChgLev();
  v.changeSpeed = m.GetCtrlParaRelChgLevSpd();
  v.lagTime = m.GetCtrlParaLagTime();
  v.statLevel = m.GetCtrlParaStatLev();
  v.limitTime = m.GetCtrlParaEdLimitTime();
  v.offsetPotential = m.GetCtrlParaOffSetPot();
  v.samplingTime = {m.GetCtrlParaSampTime1(), m.GetCtrlParaSampTime2(), m.GetCtrlParaSampTime3(),
                    m.GetCtrlParaSampTime4(), m.GetCtrlParaSampTime5()};
  v.endSense = m.GetCtrlParaESenceFlag();
  v.eSense = m.GetCtrlParaESence();
  v.eSenseDiff = m.GetCtrlParaESenceDiff();
  v.autoSimulation = m.GetCtrlParaAutoSimu();
  return v;
}

std::vector<CString> PT9xEPCountItems(int formIndex) {
  if (formIndex == kFormIndexEPStop) return {"1", "2", "3", "4", "5"};
  return {"1", "2"};
}

int PT9xEPCountSelection(int formIndex, int epCount) {
  const int shown = formIndex != kFormIndexEPStop && epCount > 2 ? 1 : epCount;
  const int items = static_cast<int>(PT9xEPCountItems(formIndex).size());
  return shown >= 1 && shown <= items ? shown - 1 : -1;
}

std::vector<CString> PT9xSpeedModeItems() { return Texts(CTdocPT83Common::ItoaMethodCtrlParaCtrlSpdMode, {0, 1, 2}); }
std::vector<CString> PT9xEndSenseItems() { return Texts(CTdocPT83Common::ItoaMethodCtrlParaESenceMode, {0, 1}); }
std::vector<CString> PT9xAutoSimuItems() { return Texts(CTdocPT83Common::ItoaMethodCtrlParaAutoSimu, {0, 1}); }

ControlStates PT9xCtrlPageEnabling(const PT9xCtrlPageValues& v) {
  ControlStates s;
  const std::initializer_list<int> epNumber = {1795, IDC_P9C_EP_COUNT};
  const std::initializer_list<int> level1st = {1796, IDC_P9C_END_LEVEL_1ST, IDC_P9C_UNIT_1ST};
  const std::initializer_list<int> level2nd = {1797, IDC_P9C_END_LEVEL_2ND, IDC_P9C_UNIT_2ND};
  const std::initializer_list<int> speedMode = {1823, IDC_P9C_SPEED_MODE};
  const std::initializer_list<int> dispSpeed = {1798, IDC_P9_DISP_SPEED, 1799};
  const std::initializer_list<int> cutOff = {1800, IDC_P9_CUTOFF, 1801};
  const std::initializer_list<int> unitVolume = {1388, IDC_P9_UNIT_VOLUME, 1802};
  const std::initializer_list<int> relChange = {1803, IDC_P9C_REL_CHANGE, IDC_P9C_UNIT_REL_CHANGE};
  const std::initializer_list<int> changeSpeed = {1804, 1805, IDC_P9C_CHANGE_SPEED, 1811};
  const std::initializer_list<int> lagTime = {1806, IDC_P9C_LAG_TIME, 1807};
  const std::initializer_list<int> statLevel = {1808, IDC_P9C_STAT_LEVEL, IDC_P9C_UNIT_STAT};
  const std::initializer_list<int> limitTime = {1809, IDC_P9C_LIMIT_TIME, 1768};
  const std::initializer_list<int> offset = {1810, IDC_P9C_OFFSET, IDC_P9C_UNIT_OFFSET};
  const std::initializer_list<int> sampling = {1812, 1813, 1783, 1814, 1815, 1784, 1816, 1817,
                                               1785, 1818, 1819, 1786, 1820, 1821, 1787, 1822};
  const int m = v.modeIndex;
  const int f = v.formIndex;
  // Forms without end levels: all but Level Stop.
  const bool noLevels = f == kFormIndexEPStop || f == kFormIndexFull || f == kFormIndexStat;

  // 1. By the mode index.
  if (m == 0 || m == kModeIndexAutoIntermit) {
    if (f == kFormIndexFull) Set(s, epNumber, false);
    if (noLevels) {
      Set(s, level1st, false);
      Set(s, level2nd, false);
    }
    for (const auto& row : {dispSpeed, cutOff, unitVolume, relChange, changeSpeed, lagTime, statLevel, limitTime,
                            offset, sampling})
      Set(s, row, false);
  } else if (m == kModeIndexIntermit) {
    if (noLevels) {
      Set(s, level1st, false);
      Set(s, level2nd, false);
    }
    for (const auto& row : {speedMode, relChange, changeSpeed, lagTime, statLevel, limitTime, offset, sampling})
      Set(s, row, false);
  } else if (m == kModeIndexStat) {
    Set(s, speedMode, false);
    Set(s, level1st, false);
    Set(s, level2nd, false);
    Set(s, epNumber, false);
  }
  // 2. The 2nd end level only for Level Stop with two end points.
  const int shownCount = PT9xEPCountSelection(f, v.epCount) + 1;
  Set(s, level2nd, f == kFormIndexLevelStop && shownCount == 2);
  // 3. The end sense.
  const bool senseForm = f == kFormIndexEPStop || f == kFormIndexFull;
  Set(s, {IDC_P9C_END_SENSE_LABEL, IDC_P9C_END_SENSE}, senseForm);
  const bool sense = senseForm && v.endSense != 0;
  Set(s, {1825, IDC_P9C_ESENSE, 1826}, sense);
  Set(s, {1827, IDC_P9C_ESENSE_DIFF, 1828}, sense);
  Set(s, {IDC_P9C_AUTO_SIMU_LABEL, IDC_P9C_AUTO_SIMU}, sense);
  // 4. The unit volume.
  if (m == kModeIndexIntermit || m == kModeIndexStat) {
    Set(s, unitVolume, v.cutOffTime > 0);
  } else if (m == 0 || m == kModeIndexAutoIntermit) {
    Set(s, unitVolume, false);
  }
  return s;
}

// --- Pre-Dose page and the pre-dose dialog ----------------------------------------

PT9xPreDoseStep PT9xPreDoseStepOf(const CTdocPT95Method& m, short i) {
  PT9xPreDoseStep step;
  step.doseMode = m.GetPreParaDoseMode(i);
  step.buretteNo = m.GetPreParaBuretteNo(i);
  step.detectorCode = m.GetPreParaDetectMode(i);
  step.detectorIndex = DetectorIndex(step.detectorCode);
  step.maxVolume = m.GetPreParaMaxVolume(i);
  step.stopLevel = m.GetPreParaStopLev(i);
  step.cutOffTime = m.GetPreParaCutOffTime(i);
  step.dispVolume = m.GetPreParaDispVolume(i);
  step.dispSpeed = m.GetPreParaDispSpeed(i);
  step.direction = m.GetPreParaDispDirec(i);
  step.waitTime = m.GetPreParaWaitTime(i);
  step.stirSpeed = m.GetPreParaStirSpeed(i);
  return step;
}

std::vector<CString> PT9xPreDoseModeItems() { return Texts(CTdocPT83Common::ItoaMethodBefoParaDoseMode, {0, 1, 2, 4}); }

int PT9xPreDoseModeSelection(int doseMode) { return doseMode <= 3 ? doseMode : doseMode - 1; }

bool PT9xPreDoseDetailsEnabled(int doseMode) { return doseMode != 0; }

ControlStates PT9xPreDoseParaEnabling(const PT9xPreDoseStep& step) {
  ControlStates s;
  const int d = step.doseMode;
  Set(s, {1880, IDC_PDP_STOP_LEVEL, IDC_PDP_STOP_LEVEL_UNIT}, d == kDoseLevelStop);
  if (d == kDosePump) {
    Set(s, {1912, IDC_PDP_BURETTE, IDC_PDP_BURETTE_SPIN}, false);
    Set(s, {1880, IDC_PDP_STOP_LEVEL, IDC_PDP_STOP_LEVEL_UNIT}, false);
    Set(s, {1914, IDC_PDP_CUTOFF, 1189}, false);
    Set(s, {IDC_PDP_DETECTOR}, false);
    Set(s, {1917, IDC_PDP_DISP_SPEED, 1922}, false);
    Set(s, {1918, IDC_PDP_DIRECTION}, false);
  }
  Set(s, {1388, IDC_PDP_UNIT_VOLUME, 1190}, d != kDosePump && step.cutOffTime > 0);
  return s;
}

}  // namespace orv::pt
