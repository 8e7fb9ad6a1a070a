#include "DPUResultRecord.h"

#include <algorithm>

#include "DPUTextTable.h"

namespace {

// The level of the fields that version 2 files add.
constexpr short kLaterLevel = 1;
// Instrument text of the default sample-size unit.
constexpr unsigned short kDefaultSizeUnitText = 5611;

}  // namespace

ORV_DPU_IMPLEMENT_RECORD(CDPUReagentInfo, ORV_DPU_REAGENT_INFO_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUSampleInfo, ORV_DPU_SAMPLE_INFO_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUDecimal, ORV_DPU_DECIMAL_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUGraphPara, ORV_DPU_GRAPH_PARA_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUDataPoint, ORV_DPU_DATA_POINT_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUCandidate, ORV_DPU_CANDIDATE_FIELDS)
ORV_DPU_IMPLEMENT_RECORD(CDPUEPData, ORV_DPU_EP_DATA_FIELDS)

CDPUSampleUnit::CDPUSampleUnit(CDPUTextTable* text, CDPUFieldTable* table, short recordSet,
                               short level, int)
    : m_pText(text) {
  if (table) {
    ORV_DPU_SAMPLE_UNIT_FIELDS(ORV_DPU_REGISTER)
  }
  Clear();
}

CDPUSampleUnit::~CDPUSampleUnit() = default;

void CDPUSampleUnit::Clear() {
  ORV_DPU_SAMPLE_UNIT_FIELDS(ORV_DPU_CLEAR)
  if (m_pText) m_SizeUnit = m_pText->GetText(kDefaultSizeUnitText);
}

CDPUSample::CDPUSample(CDPUTextTable* text, CDPUFieldTable* table, short recordSet, short level,
                       int guard)
    : m_SampleInfo(text, table, recordSet, level, guard),
      m_SampleUnit(text, table, recordSet, level, guard) {}

CDPUSample::~CDPUSample() = default;

void CDPUSample::Clear() {
  m_SampleInfo.Clear();
  m_SampleUnit.Clear();
}

CDPUCalcVarTable::CDPUCalcVarTable(int) {}

CDPUCalcVarTable::~CDPUCalcVarTable() = default;

void CDPUCalcVarTable::Clear() {
  for (CDPUCalcVar& var : m_Vars) var.Clear();
}

void CDPUCalcVarTable::SetDefaultNames() {
  static const char* const kNames[kVariables] = {
      "EP1", "EP2",  "EP3", "EP4",  "EP5",  "CEP1", "CEP2", "CEP3", "CEP4", "CEP5", "CO1", "CO2",
      "CO3", "CO4",  "CO5", "FCO1", "FCO2", "FCO3", "FCO4", "FCO5", "FI",   "C1",   "C2",  "C3",
      "C4",  "C5",   "R",   "K1",   "K2",   "K3",   "K4",   "K5",   "FA",   "BL1",  "BL2", "BL3",
      "BL4", "BL5",  "BL6", "BL7",  "BL8",  "BL9",  "BL10", "S",    "SMW",  "SEQN", "S1",  "S2",
      "TF",  "TN",   "TMW", "TEQN", "PD1",  "PD2",  "PD3",  "PD4",  "PD5",  "PD6",  "PD7", "PD8",
      "PD9", "PD10", "PK1", "PK2",  "PK3",  "PK4",  "PK5",  "CAVE", "FV",   "DV",   "TM",  "IP",
      "FP",  "CONC", "VT1", "VT2",  "VT3",  "VT4",  "VT5"};
  for (int i = 0; i < kVariables; ++i) {
    m_Vars[i].SetName(kNames[i]);
    m_Vars[i].SetValue(0.0);
  }
}

double CDPUCalcVarTable::GetValue(short index) const {
  return index >= 0 && index < kVariables ? m_Vars[index].GetValue() : 0.0;
}

CDPUResultRecord::CDPUResultRecord(CDPUTextTable* text, CDPUFieldTable* table, short recordSet,
                                   short level, int guard)
    : m_UnitInfo(text, table, recordSet, level, guard),
      m_WordRecord(text, table, recordSet, kLaterLevel, guard),
      m_Method(text, table, recordSet, level, guard),
      m_ReagentInfo(text, table, recordSet, level, guard),
      m_Sample(text, table, recordSet, level, guard),
      m_Decimal(text, table, recordSet, level, guard),
      m_GraphPara(text, table, recordSet, level, guard),
      m_CalcVarTable(guard),
      m_EditInfo(text, table, recordSet, level, guard),
      m_DataPoint(text, table, recordSet, level, guard),
      m_Candidate(text, table, recordSet, level, guard),
      m_EPData(text, table, recordSet, level, guard) {
  if (table) {
    ORV_DPU_RESULT_FIELDS(ORV_DPU_REGISTER)
  }
  Clear();
}

CDPUResultRecord::~CDPUResultRecord() = default;

void CDPUResultRecord::Clear() {
  m_UnitInfo.Clear();
  m_WordRecord.Clear();
  m_Method.Clear();
  m_ReagentInfo.Clear();
  m_Sample.Clear();
  m_Decimal.Clear();
  m_GraphPara.Clear();
  m_CalcVarTable.Clear();
  m_CalcVarTable.SetDefaultNames();
  m_EditInfo.Clear();
  m_DataPoint.Clear();
  m_Candidate.Clear();
  m_EPData.Clear();
  ORV_DPU_RESULT_FIELDS(ORV_DPU_CLEAR)
}

const CDPUDataPoint& CDPUResultRecord::GetDataPoint(short index) const {
  const int count = std::min<int>(m_DataListCnt, kDataPoints);
  return index >= 0 && index < count ? m_DataPoint[static_cast<std::size_t>(index)]
                                     : m_DataPoint[0];
}

const CDPUEPData& CDPUResultRecord::GetEPDataEP(short index) const {
  return index >= 0 && index < kEndPoints ? m_EPData[static_cast<std::size_t>(index)] : m_EPData[0];
}

const CDPUEPData& CDPUResultRecord::GetEPDataLv(short index) const {
  return index >= 0 && index < kEndPoints ? m_EPData[static_cast<std::size_t>(kEndPoints + index)]
                                          : m_EPData[kEndPoints];
}

short CDPUResultRecord::GetGraphSubChGraph() const {
  return m_Method.m_TitrPara.m_DetectSub == 0 ? 0 : m_GraphPara.m_SubChGraph;
}
