#include "DPUKFRecords.h"

ORV_DPU_IMPLEMENT_RECORD(CDPUHV83OptionPara, ORV_DPU_KF_OPTION_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUHV83DataPoint, ORV_DPU_KF_DATA_POINT_FIELDS)

CDPUKFCalcVarTable::CDPUKFCalcVarTable(int guard) : m_Guard(guard) {}

CDPUKFCalcVarTable::~CDPUKFCalcVarTable() = default;

void CDPUKFCalcVarTable::SetDefaults(const Default* defaults, int count) {
  m_Value1 = 1;
  m_Value2 = 8;
  for (CDPUCalcVar& var : m_Vars) var.Clear();
  for (int i = 0; i < count && i < kVariables; ++i) {
    m_Vars[i].SetName(defaults[i].name);
    m_Vars[i].SetValue(defaults[i].value);
  }
}

double CDPUKFCalcVarTable::GetValue(short index) const {
  return index >= 0 && index < kVariables ? m_Vars[index].GetValue() : 0.0;
}

const CDPUCalcVar& CDPUKFCalcVarTable::GetEntry(short index) const {
  return index >= 0 && index < kVariables ? m_Vars[index] : m_Vars[0];
}

short DPUKFPrintItem(short format, const short* stored, int items, int item,
                     std::uint32_t shortItems) {
  if (item < 0 || item >= items) return 0;
  switch (format) {
    case 1:
      return 1;
    case 2:
      return (shortItems >> item) & 1u ? 1 : 0;
    case 3:
      return stored[item];
    default:
      return 0;
  }
}
