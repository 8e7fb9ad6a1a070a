#include "DPUHV83ResultRecord.h"

#include <iterator>

#include "DPUTextTable.h"

namespace {

// The level of the field that version 2 files add.
constexpr short kLaterLevel = 1;
// Instrument texts: method names.
constexpr unsigned short kMethodNameText = 5520;

}  // namespace

ORV_DPU_IMPLEMENT_KIND_RECORD(CDPUHV83TitrPara, ORV_DPU_HV83_TITR_FIELDS)
ORV_DPU_IMPLEMENT_KIND_RECORD(CDPUHV83CtrlPara, ORV_DPU_HV83_CTRL_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUHV83PrintPara, ORV_DPU_HV83_PRINT_FIELDS)
ORV_DPU_IMPLEMENT_KIND_RECORD(CDPUHV83ReagentPara, ORV_DPU_HV83_REAGENT_FIELDS)
ORV_DPU_IMPLEMENT_KIND_RECORD(CDPUHV83RepeatPara, ORV_DPU_KF_REPEAT_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUHV83ServicePara, ORV_DPU_HV83_SERVICE_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUHV83MakerPara, ORV_DPU_HV83_MAKER_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUHV83ConstPara, ORV_DPU_HV83_CONST_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUHV83SampleData, ORV_DPU_HV83_SAMPLE_DATA_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUHV83Decimal, ORV_DPU_HV83_DECIMAL_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUHV83GraphPara, ORV_DPU_KF_GRAPH_FIELDS)

void CDPUHV83TitrPara::Clear(short kind) {
  ORV_DPU_HV83_TITR_FIELDS(ORV_DPU_CLEAR)
  switch (kind) {
    case 3:
      m_TitrMode = 1;
      m_Tstir = 120;
      m_TitrBuretNo = 2;
      m_DoseMode = 2;
      m_DoseBuretNo = 1;
      break;
    case 4:
      m_Tmax = 1200;
      break;
    case 6:
      m_Tstir = 10;
      m_DoseMode = 1;
      break;
    case 7:
      m_TitrMode = 1;
      m_Tstir = 120;
      m_MaxVolume = 40.0;
      m_TitrBuretNo = 2;
      m_DoseMode = 1;
      m_DoseBuretNo = 1;
      m_DoseVolume = 10.0;
      break;
    default:
      break;
  }
}

void CDPUHV83CtrlPara::Clear(short kind) {
  ORV_DPU_HV83_CTRL_FIELDS(ORV_DPU_CLEAR)
  switch (kind) {
    case 3:
    case 7:
      m_EndTime = 10;
      m_DriftTitr = 1;
      break;
    case 4:
      m_EndTime = 0;
      m_DriftTitr = 1;
      m_Start = 1;
      m_LagTime = 10;
      break;
    case 6:
      m_DriftTitr = 1;
      m_Start = 1;
      break;
    default:
      break;
  }
}

CDPUHV83CalcPara::CDPUHV83CalcPara(CDPUTextTable* text, CDPUFieldTable* table, short recordSet,
                                   short level, int)
    : KFCalcRules(text) {
  if (table) {
    ORV_DPU_HV83_CALC_HEAD_FIELDS(ORV_DPU_REGISTER)
    RegisterFormula(table, level, recordSet);
    ORV_DPU_HV83_CALC_TAIL_FIELDS(ORV_DPU_REGISTER)
  }
  Clear();
}

CDPUHV83CalcPara::~CDPUHV83CalcPara() = default;

void CDPUHV83CalcPara::Clear(short kind) {
  ORV_DPU_HV83_CALC_HEAD_FIELDS(ORV_DPU_CLEAR)
  ORV_DPU_HV83_CALC_TAIL_FIELDS(ORV_DPU_CLEAR)
  m_Formula.Empty();
  m_CalcNo = 0;
  SetCalcNo(2, 1);
  switch (kind) {
    case 2:
      SetMeasContents(3, 1);
      break;
    case 5:
      SetMeasContents(2, 1);
      SetCalcNo(7, 1);
      break;
    case 6:
    case 7:
      SetMeasContents(2, 1);
      SetCalcNo(8, 1);
      break;
    case 1:
    case 3:
    case 4:
      SetCalcNo(2, 1);
      break;
    default:
      break;
  }
}

int CDPUHV83CalcPara::SetMeasContents(short value, int force) {
  if (!force && value == m_MeasContents) return 0;
  m_MeasContents = value;
  switch (value) {
    case 1:
      SetCalcNo(1, 0);
      return 1;
    case 2:
      SetCalcNo(8, 0);
      return 1;
    case 0:
    case 3:
      if (m_CalcNo == 7 || m_CalcNo == 8) {
        SetCalcNo(2, 0);
        return 1;
      }
      return value == 0 ? 0 : 1;
    default:
      return 1;
  }
}

short CDPUHV83CalcPara::UnitOfCalcNo(short number) {
  if (number == 0) return 53;
  if (number == 1) return 50;
  if (number == 7 || number == 8) return 62;
  return 56;
}

bool CDPUHV83CalcPara::CoefKOfUnit(short unit, double& k) {
  switch (unit) {
    case 50:
    case 53:
    case 62:
    case 81:
      k = 1.0;
      return true;
    case 55:
      k = 1000.0;
      return true;
    case 56:
      k = 0.1;
      return true;
    default:
      return false;
  }
}

short CDPUHV83PrintPara::GetItem(int item) const {
  return DPUKFPrintItem(m_Format, m_Switch, kItems, item, kDPUKFShortReport);
}

void CDPUHV83ReagentPara::Clear(short kind) {
  ORV_DPU_HV83_REAGENT_FIELDS(ORV_DPU_CLEAR)
  if (kind == 3 || kind == 7) {
    m_TitrUnitNo = 1;
    m_DoseUnitNo = 0;
  }
}

void CDPUHV83RepeatPara::Clear(short kind) {
  ORV_DPU_KF_REPEAT_FIELDS(ORV_DPU_CLEAR)
  if (kind == 6) m_Repeat = 1;
}

CDPUHV83MethodRecord::CDPUHV83MethodRecord(CDPUTextTable* text, CDPUFieldTable* table,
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
      m_ConstPara(text, table, recordSet, level, guard),
      m_EditInfo(text, table, recordSet, level, guard),
      m_pText(text) {
  if (table) table->AddText(m_MethodName, 20, level, recordSet);
  Clear();
}

CDPUHV83MethodRecord::~CDPUHV83MethodRecord() = default;

void CDPUHV83MethodRecord::Clear(short kind) {
  m_MethodName.Empty();
  if (m_pText && kind >= 1 && kind <= 7) {
    m_MethodName = m_pText->GetText(static_cast<unsigned short>(kMethodNameText + kind));
  } else if (m_pText && kind >= 8 && kind <= 50) {
    if (const char16_t* format = m_pText->GetText(kMethodNameText)) m_MethodName.Format(format, kind);
  }
  m_TitrPara.Clear(kind);
  m_CtrlPara.Clear(kind);
  m_CalcPara.Clear(kind);
  m_PrintPara.Clear();
  m_ReagentPara.Clear(kind);
  m_OptionPara.Clear();
  m_RepeatPara.Clear(kind);
  m_ServicePara.Clear();
  m_MakerPara.Clear();
  m_ConstPara.Clear();
  m_EditInfo.Clear();
}

void CDPUHV83CalcVarTable::SetDefaultNames() {
  static const Default kDefaults[] = {
      {"DATA", 0.0}, {"H2O", 0.0},   {"WT1", 5.0},  {"WT2", 0.0},  {"BL", 0.0},   {"WT0", 5.0},
      {"B", 0.0},    {"A", 0.0},     {"V1", 0.0},   {"DENS", 0.0}, {"V2", 0.0},   {"TEMP", 0.0},
      {"K", 0.0},    {"C1", 0.0},    {"TM", 0.0},   {"DRIFT", 0.0}, {"CAVE", 0.0}, {"FAVE", 0.0},
      {"BAVE", 0.0}, {"TF", 5.0},    {"DF", 5.0},   {"SIZE", 0.0}, {"DVOL", 0.0}, {"CONC", 0.0}};
  SetDefaults(kDefaults, static_cast<int>(std::size(kDefaults)));
}

CDPUHV83ResultRecord::CDPUHV83ResultRecord(CDPUTextTable* text, CDPUFieldTable* table,
                                           short recordSet, short level, int guard)
    : m_DPUInfo(text, table, recordSet, level, guard),
      m_UnitInfo(text, table, recordSet, level, guard),
      m_OptionInfo(text, table, recordSet, level, guard),
      m_Method(text, table, recordSet, level, guard),
      m_Sample(text, table, recordSet, level, guard),
      m_Decimal(text, table, recordSet, level, guard),
      m_GraphPara(text, table, recordSet, level, guard),
      m_CalcVarTable(text, guard),
      m_WordRecord(text, table, recordSet, kLaterLevel, guard),
      m_EditInfo(text, table, recordSet, level, guard),
      m_DataPoint(text, table, recordSet, level, guard) {
  if (table) {
    ORV_DPU_HV83_RESULT_FIELDS(ORV_DPU_REGISTER)
  }
  Clear();
}

CDPUHV83ResultRecord::~CDPUHV83ResultRecord() = default;

void CDPUHV83ResultRecord::Clear() {
  m_DPUInfo.Clear();
  m_UnitInfo.Clear();
  m_OptionInfo.Clear();
  m_Method.Clear(0);
  m_Sample.Clear();
  m_Decimal.Clear();
  m_GraphPara.Clear();
  m_CalcVarTable.SetDefaultNames();
  m_WordRecord.Clear();
  m_EditInfo.Clear();
  m_DataPoint.Clear();
  ORV_DPU_HV83_RESULT_FIELDS(ORV_DPU_CLEAR)
}
