// The HC-83 measuring unit's own view of one result, as its control unit
// stores it in a result file; built like the HV-83 model
// (DPUHV83ResultRecord.h), whose option block and data point it reads with
// the same classes. Registration order is the layout of an HC-83 result
// file: the level-1 word follows the unit descriptions and the constant
// block is registered at level 1, so version 2 files carry both after the
// level-0 fields.
#pragma once

#include <cstdint>

#include "DPUEditInfo.h"
#include "DPUFieldTable.h"
#include "DPUKFCalcPara.h"
#include "DPUKFRecords.h"
#include "DPUUnitInfo.h"
#include "DPUWString.h"
#include "DPUWordRecord.h"

class CDPUTextTable;

#define ORV_DPU_HC83_TITR_FIELDS(X) \
  X(NUM, short, TitrMode, 0)        \
  X(NUM, std::int32_t, Tstir, 0)    \
  X(NUM, std::int32_t, Twait, 15)   \
  X(NUM, std::int32_t, Tmax, 0)     \
  X(NUM, short, DriftStop, 1)       \
  X(NUM, double, Rel, 0.1)          \
  X(NUM, double, Abs, 0.1)

class CDPUHC83TitrPara {
  ORV_DPU_DECLARE_RECORD(CDPUHC83TitrPara, ORV_DPU_HC83_TITR_FIELDS)
};

#define ORV_DPU_HC83_CTRL_FIELDS(X)   \
  X(NUM, short, CellType, 0)          \
  X(NUM, double, Stable, 0.1)         \
  X(NUM, double, CtrlGain, 5.0)       \
  X(NUM, short, ElecMode, 0)          \
  X(NUM, short, Start, 0)             \
  X(NUM, double, EndLevel, 200.0)     \
  X(NUM, std::int32_t, LagTime, 5)    \
  X(NUM, std::int32_t, StirrerSpd, 3) \
  X(NUM, short, DetectorMode, 0)

class CDPUHC83CtrlPara {
  ORV_DPU_DECLARE_RECORD(CDPUHC83CtrlPara, ORV_DPU_HC83_CTRL_FIELDS)
};

#define ORV_DPU_HC83_CALC_HEAD_FIELDS(X) \
  X(NUM, short, MeasContents, 0)         \
  X(NUM, short, BlankNo, 1)              \
  X(NUM, short, CalcNo, 2)
#define ORV_DPU_HC83_CALC_VALUE_FIELDS(X) \
  X(NUM, short, Digit, 4)                 \
  X(NUM, short, Fraction, 0)              \
  X(NUM, short, DriftComp, 2)             \
  X(NUM, double, Drift, 0.0)              \
  X(NUM, short, CalcCheck, 0)             \
  X(NUM, double, StdValue, 0.0)           \
  X(NUM, double, Permit, 0.0)             \
  X(NUM, double, CoefK, 0.0001)

// The calculation block: numbers 1 to 8 have formulas (DPUKFCalcPara.h).
class CDPUHC83CalcPara : public orv::dpu::KFCalcRules<CDPUHC83CalcPara> {
 public:
  explicit CDPUHC83CalcPara(ORV_DPU_RECORD_CONSTRUCTOR_ARGS);
  virtual ~CDPUHC83CalcPara();
  void Clear();

  // 0 when nothing was to be done, else 1.
  int SetMeasContents(short value, int force);

  short GetUnit() const { return m_Unit; }
  ORV_DPU_HC83_CALC_HEAD_FIELDS(ORV_DPU_GETTER)
  ORV_DPU_HC83_CALC_VALUE_FIELDS(ORV_DPU_GETTER)

  ORV_DPU_HC83_CALC_HEAD_FIELDS(ORV_DPU_MEMBER)
  short m_Unit;
  ORV_DPU_HC83_CALC_VALUE_FIELDS(ORV_DPU_MEMBER)

 private:
  friend class orv::dpu::KFCalcRules<CDPUHC83CalcPara>;
  static constexpr short kFirstCalcNo = 1;
  static short UnitOfCalcNo(short number);
  static bool CoefKOfUnit(short unit, double& k);
};

#define ORV_DPU_HC83_PRINT_FIELDS(X) \
  X(NUM, short, Format, 2)           \
  X(NUM, short, Graph, 0)            \
  X(NUM, short, DataList, 0)         \
  X(NUMS, short, Switch, 15, (kDPUKFShortReport >> i) & 1u)

class CDPUHC83PrintPara {
  ORV_DPU_DECLARE_RECORD(CDPUHC83PrintPara, ORV_DPU_HC83_PRINT_FIELDS)

  static constexpr int kItems = 15;
  // Item 0 to 14 after the print-format rule (DPUKFPrintItem).
  short GetItem(int item) const;
};

#define ORV_DPU_HC83_REAGENT_FIELDS(X) \
  X(NUM, short, AnoUnitNo, 0)          \
  X(NUM, short, CthUnitNo, 1)

class CDPUHC83ReagentPara {
  ORV_DPU_DECLARE_RECORD(CDPUHC83ReagentPara, ORV_DPU_HC83_REAGENT_FIELDS)
};

class CDPUHC83RepeatPara {
  ORV_DPU_DECLARE_RECORD(CDPUHC83RepeatPara, ORV_DPU_KF_REPEAT_FIELDS)
};

#define ORV_DPU_HC83_SERVICE_FIELDS(X) \
  X(NUM, double, ReadyLevel, 8.3)      \
  X(NUM, double, ShortLevel, 30.0)     \
  X(NUM, double, OpenLevel, 600.0)     \
  X(NUM, double, OverTitr, 150.0)      \
  X(NUM, double, MeasOver, 100.0)      \
  X(NUM, double, CurrentErr, 20.0)     \
  X(NUM, double, PotEPLevel, 200.0)

class CDPUHC83ServicePara {
  ORV_DPU_DECLARE_RECORD(CDPUHC83ServicePara, ORV_DPU_HC83_SERVICE_FIELDS)
};

#define ORV_DPU_HC83_MAKER_FIELDS(X) \
  X(NUM, double, PotMinLevel, 0.0)   \
  X(NUM, short, PotBuff, 7)          \
  X(NUM, short, PotCut, 2)

class CDPUHC83MakerPara {
  ORV_DPU_DECLARE_RECORD(CDPUHC83MakerPara, ORV_DPU_HC83_MAKER_FIELDS)
};

// The last nine values of the sample data, with their defaults.
#define ORV_DPU_HC83_CONST_FIELDS(X) \
  X(NUM, double, Wt0, 5.0)           \
  X(NUM, double, B, 0.0)             \
  X(NUM, double, A, 0.0)             \
  X(NUM, double, V1, 1.0)            \
  X(NUM, double, Dens, 1.0)          \
  X(NUM, double, V2, 1.0)            \
  X(NUM, double, Temp, 25.0)         \
  X(NUM, double, D, 1.0)             \
  X(NUM, double, Factor, 1.0)

class CDPUHC83ConstPara {
  ORV_DPU_DECLARE_RECORD(CDPUHC83ConstPara, ORV_DPU_HC83_CONST_FIELDS)
};

class CDPUHC83MethodRecord {
 public:
  explicit CDPUHC83MethodRecord(ORV_DPU_RECORD_CONSTRUCTOR_ARGS);
  virtual ~CDPUHC83MethodRecord();
  CDPUHC83MethodRecord(const CDPUHC83MethodRecord&) = delete;
  CDPUHC83MethodRecord& operator=(const CDPUHC83MethodRecord&) = delete;
  // The import passes kind 0: an empty name and the blocks' defaults.
  void Clear(short kind = 0);
  CDPUWString GetMethodName() const { return m_MethodName; }

  CDPUHC83TitrPara m_TitrPara;
  CDPUHC83CtrlPara m_CtrlPara;
  CDPUHC83CalcPara m_CalcPara;
  CDPUHC83PrintPara m_PrintPara;
  CDPUHC83ReagentPara m_ReagentPara;
  CDPUHV83OptionPara m_OptionPara;
  CDPUHC83RepeatPara m_RepeatPara;
  CDPUHC83ServicePara m_ServicePara;
  CDPUHC83MakerPara m_MakerPara;
  CDPUHC83ConstPara m_ConstPara;  // level 1
  CDPUEditInfo m_EditInfo;
  CDPUWString m_MethodName;
};

#define ORV_DPU_HC83_SAMPLE_DATA_FIELDS(X) \
  X(NUM, short, HighSampleNo, 1)           \
  X(NUM, short, LowSampleNo, 1)            \
  X(TEXT, Name, 20)                        \
  X(TEXT, ID, 20)                          \
  X(NUM, double, Blank, 0.0)               \
  X(NUM, short, MethodNo, 0)               \
  X(NUM, double, Wt1, 5.0)                 \
  X(NUM, short, Wt1Input, 0)               \
  X(NUM, double, Wt2, 0.0)                 \
  X(NUM, short, Wt2Input, 0)               \
  ORV_DPU_HC83_CONST_FIELDS(X)

class CDPUHC83SampleData {
  ORV_DPU_DECLARE_RECORD(CDPUHC83SampleData, ORV_DPU_HC83_SAMPLE_DATA_FIELDS)
};

class CDPUHC83SampleRecord : public orv::dpu::KFSampleRecord<CDPUHC83SampleData> {
 public:
  using KFSampleRecord::KFSampleRecord;
};

class CDPUHC83Decimal {
  ORV_DPU_DECLARE_RECORD(CDPUHC83Decimal, ORV_DPU_KF_DECIMAL_FIELDS)
};

class CDPUHC83GraphPara {
  ORV_DPU_DECLARE_RECORD(CDPUHC83GraphPara, ORV_DPU_KF_GRAPH_FIELDS)
};

class CDPUHC83CalcVarTable : public CDPUKFCalcVarTable {
 public:
  explicit CDPUHC83CalcVarTable(CDPUTextTable* = nullptr, int guard = 0)
      : CDPUKFCalcVarTable(guard) {
    Clear();
  }
  // Entries 0 to 21 named "FA" to "CONC" ("FA" 1.0, "WT1" and "WT0" 5.0,
  // "C1" 8.879), entries 22 to 24 empty.
  void Clear();
};

#define ORV_DPU_HC83_RESULT_MODEL_FIELDS(X) \
  X(NUM, double, Factor, 0.0)               \
  X(TEXT, AnoReagentName, 20)               \
  X(NUM, double, AnodeCapa, 0.0)            \
  X(TEXT, CathReagentName, 20)              \
  X(NUM, double, CathodeCapa, 0.0)

#define ORV_DPU_HC83_RESULT_FIELDS(X) \
  ORV_DPU_KF_RESULT_HEAD_FIELDS(X)    \
  ORV_DPU_HC83_RESULT_MODEL_FIELDS(X) \
  ORV_DPU_KF_RESULT_TAIL_FIELDS(X)

class CDPUHC83ResultRecord {
 public:
  static constexpr int kDataPoints = 512;

  explicit CDPUHC83ResultRecord(ORV_DPU_RECORD_CONSTRUCTOR_ARGS);
  virtual ~CDPUHC83ResultRecord();
  CDPUHC83ResultRecord(const CDPUHC83ResultRecord&) = delete;
  CDPUHC83ResultRecord& operator=(const CDPUHC83ResultRecord&) = delete;
  void Clear();

  // Point index for 0 <= index < the data count (at most 512), else point 0.
  const CDPUHV83DataPoint& GetDataPoint(short index) const {
    return orv::dpu::KFDataPointAt(m_DataPoint, m_DataListCnt, index);
  }

  CDPUUnitInfo m_DPUInfo;
  CDPUUnitInfo m_UnitInfo;
  CDPUUnitInfo m_OptionInfo;
  CDPUWordRecord m_WordRecord;  // level 1: version 2 files only
  CDPUHC83MethodRecord m_Method;
  CDPUHC83SampleRecord m_Sample;
  CDPUHC83Decimal m_Decimal;
  CDPUHC83GraphPara m_GraphPara;
  CDPUHC83CalcVarTable m_CalcVarTable;
  CDPUEditInfo m_EditInfo;
  CDPURecordArray<CDPUHV83DataPoint, kDataPoints> m_DataPoint;
  ORV_DPU_HC83_RESULT_FIELDS(ORV_DPU_GETTER)
  ORV_DPU_HC83_RESULT_FIELDS(ORV_DPU_MEMBER)
};
