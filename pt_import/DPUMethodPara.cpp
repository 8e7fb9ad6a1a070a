#include "DPUMethodPara.h"

#include "DPUTextTable.h"

namespace {

// Ids of the instrument texts the defaults come from.
constexpr unsigned short kDefaultFormulaText = 5593;

}  // namespace

ORV_DPU_IMPLEMENT_RECORD(CDPUModePara, ORV_DPU_MODE_PARA_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUBefoParaOne, ORV_DPU_BEFO_PARA_ONE_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUTitrPara, ORV_DPU_TITR_PARA_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUDosePara, ORV_DPU_DOSE_PARA_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUCtrlPara, ORV_DPU_CTRL_PARA_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUPrintPara, ORV_DPU_PRINT_PARA_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUReagentPara, ORV_DPU_REAGENT_PARA_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUSeqStepList, ORV_DPU_SEQ_STEP_LIST_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUCheck80Para, ORV_DPU_CHECK80_PARA_FIELDS)

// Pre-titration steps: the ten steps register before the count.
CDPUBefoPara::CDPUBefoPara(CDPUTextTable* text, CDPUFieldTable* table, short recordSet, short level,
                           int guard)
    : m_Steps(text, table, recordSet, level, guard) {
  if (table) {
    ORV_DPU_BEFO_PARA_FIELDS(ORV_DPU_REGISTER)
  }
  Clear();
}

CDPUBefoPara::~CDPUBefoPara() = default;

void CDPUBefoPara::Clear() {
  m_Steps.Clear();
  ORV_DPU_BEFO_PARA_FIELDS(ORV_DPU_CLEAR)
}

// Option block: the changer sequence, then A2Sequence.
CDPUOptionPara::CDPUOptionPara(CDPUTextTable* text, CDPUFieldTable* table, short recordSet,
                               short level, int guard)
    : m_SeqStepList(text, table, recordSet, level, guard) {
  if (table) {
    ORV_DPU_OPTION_PARA_FIELDS(ORV_DPU_REGISTER)
  }
  Clear();
}

CDPUOptionPara::~CDPUOptionPara() = default;

void CDPUOptionPara::Clear() {
  m_SeqStepList.Clear();
  ORV_DPU_OPTION_PARA_FIELDS(ORV_DPU_CLEAR)
}

// Calculation parameters: the default formulas come from the instrument text
// table, with the result number in each placeholder.
CDPUCalcPara::CDPUCalcPara(CDPUTextTable* text, CDPUFieldTable* table, short recordSet, short level,
                           int)
    : m_pText(text) {
  if (table) {
    ORV_DPU_CALC_PARA_FIELDS(ORV_DPU_REGISTER)
  }
  Clear();
}

CDPUCalcPara::~CDPUCalcPara() = default;

void CDPUCalcPara::Clear() {
  ORV_DPU_CALC_PARA_FIELDS(ORV_DPU_CLEAR)
  const char16_t* formula = m_pText ? m_pText->GetText(kDefaultFormulaText) : nullptr;
  if (!formula) return;
  for (int n = 1; n <= 5; ++n) m_Formula[n - 1].Format(formula, n, n, n);
}

// Control parameters: presets of the mode fields.
short CDPUCtrlPara::TitrMode() const { return m_pModePara ? m_pModePara->m_TitrMode : 1; }

int CDPUCtrlPara::SpeedPreset() const {
  return m_CtrlSpdMode >= 0 && m_CtrlSpdMode <= 2 ? m_CtrlSpdMode : -1;
}

double CDPUCtrlPara::GetESence() const { return m_ESenceMode == 0 ? 50.0 : m_ESence; }
double CDPUCtrlPara::GetESenceDiff() const { return m_ESenceMode == 0 ? 100.0 : m_ESenceDiff; }
short CDPUCtrlPara::GetDirecDeg() const { return m_ESenceMode == 0 ? 0 : m_DirecDeg; }
double CDPUCtrlPara::GetESenceDeg() const { return m_ESenceMode == 0 ? 30.0 : m_ESenceDeg; }
short CDPUCtrlPara::GetAutoSimu() const { return m_ESenceMode == 0 ? 1 : m_AutoSimu; }

double CDPUCtrlPara::GetDataSampPot() const { return m_DataSampMode == 0 ? 4.0 : m_DataSampPot; }
double CDPUCtrlPara::GetDataSampVol() const {
  if (m_DataSampMode != 0) return m_DataSampVol;
  return TitrMode() == 0 ? 0.1 : 0.5;
}

double CDPUCtrlPara::GetStability() const {
  static const double preset[] = {10.0, 3.0, 0.5};
  const int mode = SpeedPreset();
  return mode < 0 ? m_Stability : preset[mode];
}
std::int32_t CDPUCtrlPara::GetDelayTime() const {
  static const std::int32_t preset[] = {0, 0, 1};
  const int mode = SpeedPreset();
  return mode < 0 ? m_DelayTime : preset[mode];
}
std::int32_t CDPUCtrlPara::GetLimitTime() const {
  if (SpeedPreset() < 0) return m_LimitTime;
  return TitrMode() == 5 ? 0 : 30;
}
short CDPUCtrlPara::GetUnitVol1st() const {
  if (SpeedPreset() < 0) return m_UnitVol1st;
  return TitrMode() == 0 ? 9 : 2;
}
short CDPUCtrlPara::GetUnitVol2nd() const {
  if (SpeedPreset() < 0) return m_UnitVol2nd;
  return TitrMode() == 0 ? 8 : 3;
}
short CDPUCtrlPara::GetUnitVol3rd() const { return SpeedPreset() < 0 ? m_UnitVol3rd : 4; }
short CDPUCtrlPara::GetUnitVol4th() const { return SpeedPreset() < 0 ? m_UnitVol4th : 5; }
double CDPUCtrlPara::GetChgDiff1st() const { return SpeedPreset() < 0 ? m_ChgDiff1st : 20.0; }
double CDPUCtrlPara::GetChgDiff2nd() const { return SpeedPreset() < 0 ? m_ChgDiff2nd : 60.0; }
double CDPUCtrlPara::GetChgDiff3rd() const { return SpeedPreset() < 0 ? m_ChgDiff3rd : 100.0; }
double CDPUCtrlPara::GetCtrlSpd() const {
  static const double preset[] = {4.0, 2.0, 0.5};
  const int mode = SpeedPreset();
  return mode < 0 ? m_CtrlSpd : preset[mode];
}
std::int32_t CDPUCtrlPara::GetCutOffTime() const {
  static const std::int32_t preset[] = {1, 5, 10};
  const int mode = SpeedPreset();
  return mode < 0 ? m_CutOffTime : preset[mode];
}
double CDPUCtrlPara::GetUnitVol() const {
  static const double preset[] = {0.05, 0.02, 0.01};
  const int mode = SpeedPreset();
  return mode < 0 ? m_UnitVol : preset[mode];
}
std::int32_t CDPUCtrlPara::GetDispSpd() const { return SpeedPreset() < 0 ? m_DispSpd : 1; }

// Mode 1 alone fixes the integration and stability settings.
std::int32_t CDPUCtrlPara::GetIntegTime() const { return m_CtrlSpdMode == 1 ? 60 : m_IntegTime; }
std::int32_t CDPUCtrlPara::GetStLimitTime() const { return m_CtrlSpdMode == 1 ? 0 : m_StLimitTime; }
double CDPUCtrlPara::GetDisp1st() const { return m_CtrlSpdMode == 1 ? 0.1 : m_Disp1st; }
double CDPUCtrlPara::GetDisp2nd() const { return m_CtrlSpdMode == 1 ? 0.05 : m_Disp2nd; }
double CDPUCtrlPara::GetStabLev() const { return m_CtrlSpdMode == 1 ? 5.0 : m_StabLev; }
double CDPUCtrlPara::GetChangLev() const { return m_CtrlSpdMode == 1 ? 30.0 : m_ChangLev; }

double CDPUCtrlPara::GetOverVol() const { return m_OtherMode == 0 ? 0.0 : m_OverVol; }
short CDPUCtrlPara::GetEPArea() const { return m_OtherMode == 0 ? 0 : m_EPArea; }
double CDPUCtrlPara::GetVolLower() const { return m_OtherMode == 0 ? 0.0 : m_VolLower; }
double CDPUCtrlPara::GetVolUpper() const { return m_OtherMode == 0 ? 0.0 : m_VolUpper; }
double CDPUCtrlPara::GetLevLower() const { return m_OtherMode == 0 ? 0.0 : m_LevLower; }
double CDPUCtrlPara::GetLevUpper() const { return m_OtherMode == 0 ? 0.0 : m_LevUpper; }
short CDPUCtrlPara::GetSeparation() const { return m_OtherMode == 0 ? 0 : m_Separation; }
double CDPUCtrlPara::GetSepaLev() const { return m_OtherMode == 0 ? 0.0 : m_SepaLev; }
short CDPUCtrlPara::GetSepaLevStop() const { return m_OtherMode == 0 ? 0 : m_SepaLevStop; }
double CDPUCtrlPara::GetSepaEndLev() const { return m_OtherMode == 0 ? 0.0 : m_SepaEndLev; }

// Print switches.
short CDPUPrintPara::StoredItem(int item) const {
  const short* items[kItems] = {
      &m_ModelSerial, &m_SampleNo, &m_TitrDate,  &m_SampleID,   &m_MethodName,   &m_ReagentName,
      &m_TitrPara,    &m_CtrlPara, &m_CalcPara,  &m_Constant,   &m_ReagentConst, &m_Blank,
      &m_BefoRslt,    &m_InitInfo, &m_FinalInfo, &m_DoseVolume, &m_FinalVolume,  &m_TitrTime,
      &m_SampleSize,  &m_EPData,   &m_Result,    &m_Operator};
  return *items[item];
}

short CDPUPrintPara::GetItem(int item) const {
  if (item < 0 || item >= kItems) return 0;
  switch (m_Format) {
    case 1:
      return 1;
    case 2:
      // SampleNo to ReagentName, TitrTime to Result.
      return (item >= 1 && item <= 5) || (item >= 17 && item <= 20) ? 1 : 0;
    case 3:
      return StoredItem(item);
    default:
      return 0;
  }
}

short CDPUPrintPara::GetModelSerial() const { return GetItem(0); }
short CDPUPrintPara::GetSampleNo() const { return GetItem(1); }
short CDPUPrintPara::GetTitrDate() const { return GetItem(2); }
short CDPUPrintPara::GetSampleID() const { return GetItem(3); }
short CDPUPrintPara::GetMethodName() const { return GetItem(4); }
short CDPUPrintPara::GetReagentName() const { return GetItem(5); }
short CDPUPrintPara::GetTitrPara() const { return GetItem(6); }
short CDPUPrintPara::GetCtrlPara() const { return GetItem(7); }
short CDPUPrintPara::GetCalcPara() const { return GetItem(8); }
short CDPUPrintPara::GetConstant() const { return GetItem(9); }
short CDPUPrintPara::GetReagentConst() const { return GetItem(10); }
short CDPUPrintPara::GetBlank() const { return GetItem(11); }
short CDPUPrintPara::GetBefoRslt() const { return GetItem(12); }
short CDPUPrintPara::GetInitInfo() const { return GetItem(13); }
short CDPUPrintPara::GetFinalInfo() const { return GetItem(14); }
short CDPUPrintPara::GetDoseVolume() const { return GetItem(15); }
short CDPUPrintPara::GetFinalVolume() const { return GetItem(16); }
short CDPUPrintPara::GetTitrTime() const { return GetItem(17); }
short CDPUPrintPara::GetSampleSize() const { return GetItem(18); }
short CDPUPrintPara::GetEPData() const { return GetItem(19); }
short CDPUPrintPara::GetResult() const { return GetItem(20); }
short CDPUPrintPara::GetOperator() const { return GetItem(21); }
