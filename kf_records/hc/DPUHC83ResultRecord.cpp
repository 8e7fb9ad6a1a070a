#include "DPUHC83ResultRecord.h"

#include <iterator>

#include "DPUTextTable.h"

namespace {

// The level of the fields that version 2 files add.
constexpr short kLaterLevel = 1;

}  // namespace

ORV_DPU_IMPLEMENT_RECORD(CDPUHC83TitrPara, ORV_DPU_HC83_TITR_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUHC83CtrlPara, ORV_DPU_HC83_CTRL_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUHC83PrintPara, ORV_DPU_HC83_PRINT_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUHC83ReagentPara, ORV_DPU_HC83_REAGENT_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUHC83RepeatPara, ORV_DPU_KF_REPEAT_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUHC83ServicePara, ORV_DPU_HC83_SERVICE_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUHC83MakerPara, ORV_DPU_HC83_MAKER_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUHC83ConstPara, ORV_DPU_HC83_CONST_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUHC83SampleData, ORV_DPU_HC83_SAMPLE_DATA_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUHC83Decimal, ORV_DPU_KF_DECIMAL_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUHC83GraphPara, ORV_DPU_KF_GRAPH_FIELDS)

CDPUHC83CalcPara::CDPUHC83CalcPara(CDPUTextTable* text, CDPUFieldTable* table, short recordSet,
                                   short level, int)
    : KFCalcRules(text) {
  if (table) {
    ORV_DPU_HC83_CALC_HEAD_FIELDS(ORV_DPU_REGISTER)
    RegisterFormula(table, level, recordSet);
    table->Add(m_Unit, level, recordSet);
    ORV_DPU_HC83_CALC_VALUE_FIELDS(ORV_DPU_REGISTER)
  }
  Clear();
}

CDPUHC83CalcPara::~CDPUHC83CalcPara() = default;

void CDPUHC83CalcPara::Clear() {
  ORV_DPU_HC83_CALC_HEAD_FIELDS(ORV_DPU_CLEAR)
  ORV_DPU_HC83_CALC_VALUE_FIELDS(ORV_DPU_CLEAR)
  m_Formula.Empty();
  m_Unit = 0;
  SetCalcNo(2, 1);
  m_BlankNo = 1;
  m_Drift = 0.0;
  m_MeasContents = 0;
  m_Fraction = 0;
  m_CalcCheck = 0;
  m_StdValue = 0.0;
  m_Permit = 0.0;
  m_Digit = 4;
  m_DriftComp = 2;
}

int CDPUHC83CalcPara::SetMeasContents(short value, int force) {
  if (!force && value == m_MeasContents) return 0;
  m_MeasContents = value;
  return 1;
}

short CDPUHC83CalcPara::UnitOfCalcNo(short number) {
  if (number == 1) return 49;
  if (number == 2) return 56;
  if (number == 7 || number == 8) return 96;
  return 55;
}

bool CDPUHC83CalcPara::CoefKOfUnit(short unit, double& k) {
  switch (unit) {
    case 49:
    case 55:
      k = 1.0;
      return true;
    case 50:
      k = 0.001;
      return true;
    case 56:
      k = 0.0001;
      return true;
    default:
      return false;
  }
}

short CDPUHC83PrintPara::GetItem(int item) const {
  return DPUKFPrintItem(m_Format, m_Switch, kItems, item, kDPUKFShortReport);
}

CDPUHC83MethodRecord::CDPUHC83MethodRecord(CDPUTextTable* text, CDPUFieldTable* table,
                                           short recordSet, short level, int guard)
    : m_TitrPara(text, table, recordSet, level, guard),
      m_CtrlPara(text, table, recordSet, level, guard),
      m_CalcPara(text, table, recordSet, level, guard),
      m_PrintPara(text, table, recordSet, level, guard),
      m_ReagentPara(text, table, recordSet, level, guard),
      m_OptionPara(text, table, recordSet, level, guard),
      m_RepeatPara(text, table, recordSet, level, guard),
      m_ServicePara(text, table, recordSet, level, guard),
      m_MakerPara(text, table, recordSet, level, guard),
      m_ConstPara(text, table, recordSet, kLaterLevel, guard),
      m_EditInfo(text, table, recordSet, level, guard) {
  if (table) table->AddText(m_MethodName, 20, level, recordSet);
  Clear();
}

CDPUHC83MethodRecord::~CDPUHC83MethodRecord() = default;

void CDPUHC83MethodRecord::Clear(short) {
  m_MethodName.Empty();
  m_TitrPara.Clear();
  m_CtrlPara.Clear();
  m_CalcPara.Clear();
  m_PrintPara.Clear();
  m_ReagentPara.Clear();
  m_OptionPara.Clear();
  m_RepeatPara.Clear();
  m_ServicePara.Clear();
  m_MakerPara.Clear();
  m_ConstPara.Clear();
  m_EditInfo.Clear();
}

void CDPUHC83CalcVarTable::Clear() {
  static const Default kDefaults[] = {
      {"FA", 1.0},   {"H2O", 0.0},  {"WT1", 5.0},   {"WT2", 0.0},  {"BL", 0.0},   {"WT0", 5.0},
      {"B", 0.0},    {"A", 0.0},    {"V1", 0.0},    {"DENS", 0.0}, {"V2", 0.0},   {"TEMP", 0.0},
      {"D", 0.0},    {"K", 0.0},    {"C1", 8.879},  {"TM", 0.0},   {"DRIFT", 0.0}, {"CAVE", 0.0},
      {"FAVE", 0.0}, {"BAVE", 0.0}, {"SIZE", 0.0},  {"CONC", 0.0}};
  SetDefaults(kDefaults, static_cast<int>(std::size(kDefaults)));
}

CDPUHC83ResultRecord::CDPUHC83ResultRecord(CDPUTextTable* text, CDPUFieldTable* table,
                                           short recordSet, short level, int guard)
    : m_DPUInfo(text, table, recordSet, level, guard),
      m_UnitInfo(text, table, recordSet, level, guard),
      m_OptionInfo(text, table, recordSet, level, guard),
      m_WordRecord(text, table, recordSet, kLaterLevel, guard),
      m_Method(text, table, recordSet, level, guard),
      m_Sample(text, table, recordSet, level, guard),
      m_Decimal(text, table, recordSet, level, guard),
      m_GraphPara(text, table, recordSet, level, guard),
      m_CalcVarTable(text, guard),
      m_EditInfo(text, table, recordSet, level, guard),
      m_DataPoint(text, table, recordSet, level, guard) {
  if (table) {
    ORV_DPU_HC83_RESULT_FIELDS(ORV_DPU_REGISTER)
  }
  Clear();
}

CDPUHC83ResultRecord::~CDPUHC83ResultRecord() = default;

void CDPUHC83ResultRecord::Clear() {
  m_DPUInfo.Clear();
  m_UnitInfo.Clear();
  m_OptionInfo.Clear();
  m_WordRecord.Clear();
  m_Method.Clear(0);
  m_Sample.Clear();
  m_Decimal.Clear();
  m_GraphPara.Clear();
  m_CalcVarTable.Clear();
  m_EditInfo.Clear();
  m_DataPoint.Clear();
  ORV_DPU_HC83_RESULT_FIELDS(ORV_DPU_CLEAR)
}
