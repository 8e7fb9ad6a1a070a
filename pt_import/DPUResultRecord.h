// One PT-83 measurement as the DPU-83 control unit stores it in a result
// file (.OMD): unit identifications, the method, reagent, sample, decimals,
// graph settings, the result's edit information, the curve, the end-point
// candidates and end points, and the result's own values, registered in file
// order in the engine's field table.
#pragma once

#include <cstdint>

#include "DPUCalcVar.h"
#include "DPUEditInfo.h"
#include "DPUFieldTable.h"
#include "DPUMethodRecord.h"
#include "DPUUnitInfo.h"
#include "DPUWordRecord.h"

#define ORV_DPU_REAGENT_INFO_FIELDS(X)   \
  X(TEXT, ReagentName, 20)               \
  X(NUM, double, Factor, 1.0)            \
  X(NUM, double, ReagentRest, 1000.0)    \
  X(NUM, short, ReagentRestAlarm, 0)     \
  X(NUM, double, ReagentRestLimit, 50.0) \
  X(NUM, short, NextExchgAlarm, 0)       \
  X(NUM, double, NextExchg, 0.0)         \
  X(NUM, short, ExchgInterval, 7)        \
  X(NUM, short, ExchgPistonAlarm, 0)     \
  X(NUM, double, ExchgPiston, 0.0)       \
  X(NUM, short, ExchgPistonInt, 90)      \
  X(NUM, double, ConstN, 1.0)            \
  X(NUM, double, ConstMW, 1.0)           \
  X(NUM, double, ConstEQN, 1.0)          \
  X(NUM, double, TempCoefA, 1.0)         \
  X(NUM, double, TempCoefB, 0.0)

class CDPUReagentInfo {
  ORV_DPU_DECLARE_RECORD(CDPUReagentInfo, ORV_DPU_REAGENT_INFO_FIELDS)
};

#define ORV_DPU_SAMPLE_INFO_FIELDS(X) \
  X(NUM, short, HighSampleNo, 1)      \
  X(NUM, short, LowSampleNo, 1)       \
  X(TEXT, SampleName, 20)             \
  X(TEXT, SampleID, 20)               \
  X(NUM, short, MethodNo, 0)          \
  X(NUM, double, Size1, 5.0)          \
  X(NUM, short, Size1Input, 0)        \
  X(NUM, double, Size2, 0.0)          \
  X(NUM, short, Size2Input, 0)        \
  X(NUM, double, ConstMW, 0.0)        \
  X(NUM, double, ConstEQN, 0.0)

class CDPUSampleInfo {
  ORV_DPU_DECLARE_RECORD(CDPUSampleInfo, ORV_DPU_SAMPLE_INFO_FIELDS)
};

// SizeUnit defaults to an instrument text.
#define ORV_DPU_SAMPLE_UNIT_FIELDS(X) \
  X(TEXT, SizeUnit, 10)               \
  X(NUM, short, Changer, 0)           \
  X(NUM, short, SeqMode, 0)

class CDPUSampleUnit {
  ORV_DPU_DECLARE_RECORD(CDPUSampleUnit, ORV_DPU_SAMPLE_UNIT_FIELDS)

 private:
  CDPUTextTable* m_pText;
};

class CDPUSample {
 public:
  explicit CDPUSample(ORV_DPU_RECORD_CONSTRUCTOR_ARGS);
  virtual ~CDPUSample();
  CDPUSample(const CDPUSample&) = delete;
  CDPUSample& operator=(const CDPUSample&) = delete;
  void Clear();

  const CDPUSampleInfo& GetSampleInfo() const { return m_SampleInfo; }
  const CDPUSampleUnit& GetSampleUnit() const { return m_SampleUnit; }

  CDPUSampleInfo m_SampleInfo;
  CDPUSampleUnit m_SampleUnit;
};

#define ORV_DPU_DECIMAL_FIELDS(X) \
  X(NUM, short, SampDigit, 4)     \
  X(NUM, short, SampFraction, 0)  \
  X(NUM, short, StatisDigit, 4)   \
  X(NUM, short, StatisFraction, 0)

class CDPUDecimal {
  ORV_DPU_DECLARE_RECORD(CDPUDecimal, ORV_DPU_DECIMAL_FIELDS)
};

#define ORV_DPU_GRAPH_PARA_FIELDS(X) \
  X(NUM, short, AutoRange, 0)        \
  X(NUM, short, StatType, 0)         \
  X(NUM, short, Diff1stGraph, 0)     \
  X(NUM, short, SubChGraph, 0)       \
  X(NUM, short, XGradCount, 9)       \
  X(NUM, short, YGradCount, 9)       \
  X(NUM, double, MinVolume, 0.0)     \
  X(NUM, double, MaxVolume, 1.0)     \
  X(NUM, double, MinLevMV, 0.0)      \
  X(NUM, double, MaxLevMV, 100.0)    \
  X(NUM, double, MinLevPH, 0.0)      \
  X(NUM, double, MaxLevPH, 1.0)      \
  X(NUM, double, MinLevUA, 0.0)      \
  X(NUM, double, MaxLevUA, 10.0)     \
  X(NUM, double, MinLevPT, 0.0)      \
  X(NUM, double, MaxLevPT, 100.0)    \
  X(NUM, double, MinLevABS, 0.0)     \
  X(NUM, double, MaxLevABS, 1.0)     \
  X(NUM, double, MinLevUS, 0.0)      \
  X(NUM, double, MaxLevUS, 100.0)    \
  X(NUM, double, MinTemp, 0.0)       \
  X(NUM, double, MaxTemp, 25.0)      \
  X(NUM, double, MinTime, 0.0)       \
  X(NUM, double, MaxTime, 60.0)      \
  X(NUM, double, MinAllVol, 0.0)     \
  X(NUM, double, MaxAllVol, 1.0)     \
  X(NUM, double, MinUniVol, 0.0)     \
  X(NUM, double, MaxUniVol, 1.0)

class CDPUGraphPara {
  ORV_DPU_DECLARE_RECORD(CDPUGraphPara, ORV_DPU_GRAPH_PARA_FIELDS)
};

// One point of the titration curve.
#define ORV_DPU_DATA_POINT_FIELDS(X) \
  X(NUM, double, Volume, 0.0)        \
  X(NUM, double, Level, 0.0)         \
  X(NUM, double, Diff, 0.0)          \
  X(NUM, double, DegVal, 0.0)        \
  X(NUM, double, Time, 0.0)          \
  X(NUM, double, SubVal, 0.0)        \
  X(NUM, short, Status, 0)

class CDPUDataPoint {
  ORV_DPU_DECLARE_RECORD(CDPUDataPoint, ORV_DPU_DATA_POINT_FIELDS)
};

// One end-point candidate.
#define ORV_DPU_CANDIDATE_FIELDS(X) \
  X(NUM, short, DLNo, 0)            \
  X(NUM, short, DLNo2, 0)           \
  X(NUM, short, Type, 0)            \
  X(NUM, short, Status, 0)          \
  X(NUM, double, E6Val, 0.0)        \
  X(NUM, double, E7Val, 0.0)        \
  X(NUM, double, DegVal, 0.0)

class CDPUCandidate {
  ORV_DPU_DECLARE_RECORD(CDPUCandidate, ORV_DPU_CANDIDATE_FIELDS)
};

// One end point with its tangents.
#define ORV_DPU_EP_DATA_FIELDS(X) \
  X(NUM, short, Type, 0)          \
  X(NUM, short, Enable, 0)        \
  X(NUM, double, Volume, 0.0)     \
  X(NUM, double, Level, 0.0)      \
  X(NUM, double, TanVol1, 0.0)    \
  X(NUM, double, TanLev1, 0.0)    \
  X(NUM, double, TanVol2, 0.0)    \
  X(NUM, double, TanLev2, 0.0)    \
  X(NUM, double, TanVol3, 0.0)    \
  X(NUM, double, TanLev3, 0.0)    \
  X(NUM, double, TanVol4, 0.0)    \
  X(NUM, double, TanLev4, 0.0)

class CDPUEPData {
  ORV_DPU_DECLARE_RECORD(CDPUEPData, ORV_DPU_EP_DATA_FIELDS)
};

// The calculation variables of a result. No file holds them: they are named
// when the result record is cleared and keep the value 0.0.
class CDPUCalcVarTable {
 public:
  static constexpr int kVariables = 79;

  explicit CDPUCalcVarTable(int guard = 0);
  virtual ~CDPUCalcVarTable();

  void Clear();
  // EP1 to EP5, CEP1 to CEP5, CO1 to CO5, FCO1 to FCO5, FI, C1 to C5, R, K1
  // to K5, FA, BL1 to BL10, S, SMW, SEQN, S1, S2, TF, TN, TMW, TEQN, PD1 to
  // PD10, PK1 to PK5, CAVE, FV, DV, TM, IP, FP, CONC, VT1 to VT5; all 0.0.
  void SetDefaultNames();
  // Entry index (0 to 78); 0.0 for any other index.
  double GetValue(short index) const;
  const CDPUCalcVar& GetVar(short index) const { return DPUElementAt(m_Vars, index); }

 private:
  CDPUCalcVar m_Vars[kVariables];
};

// The result's own fields, after every sub-record.
#define ORV_DPU_RESULT_FIELDS(X)        \
  X(NUM, short, Valid, 0)               \
  X(NUM, short, FlagRecalc, 0)          \
  X(NUM, short, FlagBeforeWt, 0)        \
  X(NUM, short, FlagCombine, 0)         \
  X(NUM, short, StopByReset, 0)         \
  X(NUM, short, StopByError, 0)         \
  X(NUM, short, IgnoreAlarm, 0)         \
  X(NUM, short, FlagLearn, 0)           \
  X(NUM, short, DListOver, 0)           \
  X(NUM, double, TitrDate, 0.0)         \
  X(NUM, double, RecalcDate, 0.0)       \
  X(NUM, short, ConnectCh, 1)           \
  X(NUM, short, PreampCode, 0)          \
  X(NUM, short, MethodNo, 0)            \
  X(TEXT, CMethodName, 20)              \
  X(NUM, short, CombGroupNo, 0)         \
  X(NUM, short, CombGrIndex, 0)         \
  X(NUM, short, SizeInpMode, 0)         \
  X(NUMS, double, CommonBlank, 10, 0.0) \
  X(NUM, short, BefoRsltCnt, 0)         \
  X(NUMS, short, BefoBuretNo, 10, 0)    \
  X(NUMS, double, BefoVolume, 10, 0.0)  \
  X(NUM, double, LastVolume, 0.0)       \
  X(NUM, short, InitTempFlag, 0)        \
  X(NUM, double, InitTemp, 0.0)         \
  X(NUM, double, InitLevel, 0.0)        \
  X(NUM, short, FinalTempFlag, 0)       \
  X(NUM, double, FinalTemp, 0.0)        \
  X(NUM, double, FinalLevel, 0.0)       \
  X(NUM, double, DoseVolume, 0.0)       \
  X(NUM, double, FinalVolume, 0.0)      \
  X(NUM, double, MeasTime, 0.0)         \
  X(NUM, short, BuretTempFlag, 0)       \
  X(NUM, double, BuretTemp, 0.0)        \
  X(NUMS, double, CalcResult, 5, 0.0)   \
  X(NUMS, short, CalcError, 5, 0)       \
  X(NUM, short, CalcResultCnt, 0)       \
  X(NUM, short, DataListCnt, 0)         \
  X(NUM, short, CandidateCnt, 0)        \
  X(NUM, short, EPDataEPCnt, 0)         \
  X(NUM, short, EPDataLvCnt, 0)         \
  X(NUMS, double, BeforeResult, 5, 0.0) \
  X(NUM, double, BeforeFVolume, 0.0)

class CDPUResultRecord {
 public:
  static constexpr int kUnits = 5;  // control unit, measuring unit, preamplifier, changer, burette
  static constexpr int kDataPoints = 512;
  static constexpr int kCandidates = 20;
  static constexpr int kEndPoints = 5;  // by end point, then as many by level

  explicit CDPUResultRecord(ORV_DPU_RECORD_CONSTRUCTOR_ARGS);
  virtual ~CDPUResultRecord();
  CDPUResultRecord(const CDPUResultRecord&) = delete;
  CDPUResultRecord& operator=(const CDPUResultRecord&) = delete;

  // Clears every member and names the calculation variables.
  void Clear();

  // Indexed parts answer element 0 for an index outside their range.
  const CDPUUnitInfo& GetUnitInfo(short index) const { return m_UnitInfo.At(index); }
  const CDPUWordRecord& GetWordRecord() const { return m_WordRecord; }
  const CDPUMethodRecord& GetMethod() const { return m_Method; }
  const CDPUReagentInfo& GetReagentInfo() const { return m_ReagentInfo; }
  const CDPUSample& GetSample() const { return m_Sample; }
  const CDPUDecimal& GetDecimal() const { return m_Decimal; }
  const CDPUGraphPara& GetGraphPara() const { return m_GraphPara; }
  const CDPUCalcVarTable& GetCalcVarTable() const { return m_CalcVarTable; }
  const CDPUEditInfo& GetEditInfo() const { return m_EditInfo; }
  // Point index below DataListCnt (and the 512 points held); point 0 for any
  // other index.
  const CDPUDataPoint& GetDataPoint(short index) const;
  const CDPUCandidate& GetCandidate(short index) const { return m_Candidate.At(index); }
  // End points 0 to 9: five by end point, then five by level.
  const CDPUEPData& GetEPData(short index) const { return m_EPData.At(index); }
  const CDPUEPData& GetEPDataEP(short index) const;
  const CDPUEPData& GetEPDataLv(short index) const;
  // The graph's sub-channel switch: 0 when the method has no sub detector.
  short GetGraphSubChGraph() const;
  ORV_DPU_RESULT_FIELDS(ORV_DPU_GETTER)

  // In construction (and registration) order.
  CDPURecordArray<CDPUUnitInfo, kUnits> m_UnitInfo;
  CDPUWordRecord m_WordRecord;  // level 1
  CDPUMethodRecord m_Method;
  CDPUReagentInfo m_ReagentInfo;
  CDPUSample m_Sample;
  CDPUDecimal m_Decimal;
  CDPUGraphPara m_GraphPara;
  CDPUCalcVarTable m_CalcVarTable;
  CDPUEditInfo m_EditInfo;
  CDPURecordArray<CDPUDataPoint, kDataPoints> m_DataPoint;
  CDPURecordArray<CDPUCandidate, kCandidates> m_Candidate;
  CDPURecordArray<CDPUEPData, 2 * kEndPoints> m_EPData;
  ORV_DPU_RESULT_FIELDS(ORV_DPU_MEMBER)
};
