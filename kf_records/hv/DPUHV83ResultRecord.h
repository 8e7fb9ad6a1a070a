// The HV-83 measuring unit's own view of one result, as its control unit
// stores it in a result file: the result record with the three unit
// descriptions, the method and its ten blocks, the sample, the display
// digits, the graph settings, the calculation-value table, the edit
// information and 512 data points. Each class registers its fields in the
// engine's field table in file order, so the registration order is the
// layout of an HV-83 result file; the card file layer fills the members, the
// mapping reads them through the getters.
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

#define ORV_DPU_HV83_TITR_FIELDS(X) \
  X(NUM, short, TitrMode, 0)        \
  X(NUM, std::int32_t, Tstir, 0)    \
  X(NUM, std::int32_t, Twait, 0)    \
  X(NUM, std::int32_t, Tmax, 0)     \
  X(NUM, std::int32_t, Tinterval, 0) \
  X(NUM, double, MaxVolume, 10.0)   \
  X(NUM, short, TitrBuretNo, 1)     \
  X(NUM, short, DoseMode, 0)        \
  X(NUM, short, DoseBuretNo, 2)     \
  X(NUM, double, DoseVolume, 3.0)

class CDPUHV83TitrPara {
  ORV_DPU_DECLARE_KIND_RECORD(CDPUHV83TitrPara, ORV_DPU_HV83_TITR_FIELDS)
};

#define ORV_DPU_HV83_CTRL_FIELDS(X)   \
  X(NUM, std::int32_t, EndTime, 30)   \
  X(NUM, double, FinalVolume, 0.01)   \
  X(NUM, short, TitrSpeed, 3)         \
  X(NUM, short, DetectorMode, 1)      \
  X(NUM, double, EndLevel, 75.0)      \
  X(NUM, std::int32_t, LagTime, 5)    \
  X(NUM, std::int32_t, StirrerSpd, 4) \
  X(NUM, short, DriftTitr, 0)         \
  X(NUM, short, Start, 0)

class CDPUHV83CtrlPara {
  ORV_DPU_DECLARE_KIND_RECORD(CDPUHV83CtrlPara, ORV_DPU_HV83_CTRL_FIELDS)
};

// Formula is an 8-bit text of 100 characters on the card; Unit a unit code.
#define ORV_DPU_HV83_CALC_HEAD_FIELDS(X) \
  X(NUM, short, MeasContents, 0)         \
  X(NUM, short, BlankNo, 1)              \
  X(NUM, short, CalcNo, 2)               \
  X(NUM, short, BackCalcNo, 2)           \
  X(NUM, short, DoseCalcNo, 2)
#define ORV_DPU_HV83_CALC_TAIL_FIELDS(X) \
  X(NUM, short, Unit, 56)                \
  ORV_DPU_HV83_CALC_VALUE_FIELDS(X)
// After the unit code.
#define ORV_DPU_HV83_CALC_VALUE_FIELDS(X) \
  X(NUM, short, Digit, 4)               \
  X(NUM, short, Fraction, 0)            \
  X(NUM, short, DriftComp, 0)           \
  X(NUM, double, Drift, 0.0)            \
  X(NUM, short, CalcCheck, 0)           \
  X(NUM, double, StdValue, 0.0)         \
  X(NUM, double, Permit, 0.0)           \
  X(NUM, double, CoefK, 0.1)

// The calculation block: numbers 0 to 8 have formulas (DPUKFCalcPara.h).
class CDPUHV83CalcPara : public orv::dpu::KFCalcRules<CDPUHV83CalcPara> {
 public:
  explicit CDPUHV83CalcPara(ORV_DPU_RECORD_CONSTRUCTOR_ARGS);
  virtual ~CDPUHV83CalcPara();
  void Clear(short kind = 0);

  // 0 when nothing was to be done, else 1.
  int SetMeasContents(short value, int force);

  ORV_DPU_HV83_CALC_HEAD_FIELDS(ORV_DPU_GETTER)
  ORV_DPU_HV83_CALC_TAIL_FIELDS(ORV_DPU_GETTER)

  ORV_DPU_HV83_CALC_HEAD_FIELDS(ORV_DPU_MEMBER)
  ORV_DPU_HV83_CALC_TAIL_FIELDS(ORV_DPU_MEMBER)

 private:
  friend class orv::dpu::KFCalcRules<CDPUHV83CalcPara>;
  static constexpr short kFirstCalcNo = 0;
  static short UnitOfCalcNo(short number);
  static bool CoefKOfUnit(short unit, double& k);
};

#define ORV_DPU_HV83_PRINT_FIELDS(X) \
  X(NUM, short, Format, 2)           \
  X(NUM, short, Graph, 0)            \
  X(NUM, short, DataList, 0)         \
  X(NUMS, short, Switch, 17, (kDPUKFShortReport >> i) & 1u)

class CDPUHV83PrintPara {
  ORV_DPU_DECLARE_RECORD(CDPUHV83PrintPara, ORV_DPU_HV83_PRINT_FIELDS)

  static constexpr int kItems = 17;
  // Item 0 to 16 after the print-format rule (DPUKFPrintItem).
  short GetItem(int item) const;
};

#define ORV_DPU_HV83_REAGENT_FIELDS(X) \
  X(NUM, short, TitrUnitNo, 0)         \
  X(NUM, short, DoseUnitNo, 1)

class CDPUHV83ReagentPara {
  ORV_DPU_DECLARE_KIND_RECORD(CDPUHV83ReagentPara, ORV_DPU_HV83_REAGENT_FIELDS)
};

class CDPUHV83RepeatPara {
  ORV_DPU_DECLARE_KIND_RECORD(CDPUHV83RepeatPara, ORV_DPU_KF_REPEAT_FIELDS)
};

#define ORV_DPU_HV83_SERVICE_FIELDS(X) \
  X(NUM, double, PotenOpen, 5000.0)    \
  X(NUM, double, PotenOver, 10.0)      \
  X(NUM, double, RegisOver, 200.0)     \
  X(NUM, double, EPLevel, 75.0)        \
  X(NUM, double, BackEPLev, 75.0)      \
  X(NUM, double, ConcNo, 4.0)          \
  X(NUM, double, CtrlSpeed, 15.0)

class CDPUHV83ServicePara {
  ORV_DPU_DECLARE_RECORD(CDPUHV83ServicePara, ORV_DPU_HV83_SERVICE_FIELDS)
};

#define ORV_DPU_HV83_MAKER_FIELDS(X) \
  X(NUM, double, HighDetect, 40.0)   \
  X(NUM, double, LowDetect, 4.0)     \
  X(NUM, short, Derection, 0)        \
  X(NUM, short, OddSetEnd, 0)

class CDPUHV83MakerPara {
  ORV_DPU_DECLARE_RECORD(CDPUHV83MakerPara, ORV_DPU_HV83_MAKER_FIELDS)
};

#define ORV_DPU_HV83_CONST_FIELDS(X) \
  X(NUM, double, Wt0, 5.0)           \
  X(NUM, double, B, 0.0)             \
  X(NUM, double, A, 0.0)             \
  X(NUM, double, V1, 1.0)            \
  X(NUM, double, Dens, 1.0)          \
  X(NUM, double, V2, 1.0)            \
  X(NUM, double, Temp, 25.0)         \
  X(NUM, double, C1, 100.0)

class CDPUHV83ConstPara {
  ORV_DPU_DECLARE_RECORD(CDPUHV83ConstPara, ORV_DPU_HV83_CONST_FIELDS)
};

class CDPUHV83MethodRecord {
 public:
  explicit CDPUHV83MethodRecord(ORV_DPU_RECORD_CONSTRUCTOR_ARGS);
  virtual ~CDPUHV83MethodRecord();
  CDPUHV83MethodRecord(const CDPUHV83MethodRecord&) = delete;
  CDPUHV83MethodRecord& operator=(const CDPUHV83MethodRecord&) = delete;
  // The name of method kind k (1 to 7 the instrument's names, 8 to 50
  // "MethodNN", else empty), then every block reset for that kind.
  void Clear(short kind = 0);
  CDPUWString GetMethodName() const { return m_MethodName; }

  CDPUHV83TitrPara m_TitrPara;
  CDPUHV83CtrlPara m_CtrlPara;
  CDPUHV83CalcPara m_CalcPara;
  CDPUHV83PrintPara m_PrintPara;
  CDPUHV83ReagentPara m_ReagentPara;
  CDPUHV83OptionPara m_OptionPara;
  CDPUHV83RepeatPara m_RepeatPara;
  CDPUHV83ServicePara m_ServicePara;
  CDPUHV83MakerPara m_MakerPara;
  CDPUHV83ConstPara m_ConstPara;
  CDPUEditInfo m_EditInfo;
  CDPUWString m_MethodName;

 private:
  CDPUTextTable* m_pText;
};

#define ORV_DPU_HV83_SAMPLE_DATA_FIELDS(X) \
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
  X(NUM, double, Wt0, 5.0)                 \
  X(NUM, double, B, 0.0)                   \
  X(NUM, double, A, 0.0)                   \
  X(NUM, double, V1, 1.0)                  \
  X(NUM, double, Dens, 1.0)                \
  X(NUM, double, V2, 1.0)                  \
  X(NUM, double, Temp, 25.0)               \
  X(NUM, double, C1, 100.0)

class CDPUHV83SampleData {
  ORV_DPU_DECLARE_RECORD(CDPUHV83SampleData, ORV_DPU_HV83_SAMPLE_DATA_FIELDS)
};

class CDPUHV83SampleRecord : public orv::dpu::KFSampleRecord<CDPUHV83SampleData> {
 public:
  using KFSampleRecord::KFSampleRecord;
};

#define ORV_DPU_HV83_DECIMAL_FIELDS(X) \
  ORV_DPU_KF_DECIMAL_FIELDS(X)         \
  X(NUM, short, VolumeDigit, 4)        \
  X(NUM, short, VolumeFraction, 0)

class CDPUHV83Decimal {
  ORV_DPU_DECLARE_RECORD(CDPUHV83Decimal, ORV_DPU_HV83_DECIMAL_FIELDS)
};

class CDPUHV83GraphPara {
  ORV_DPU_DECLARE_RECORD(CDPUHV83GraphPara, ORV_DPU_KF_GRAPH_FIELDS)
};

class CDPUHV83CalcVarTable : public CDPUKFCalcVarTable {
 public:
  explicit CDPUHV83CalcVarTable(CDPUTextTable* = nullptr, int guard = 0)
      : CDPUKFCalcVarTable(guard) {
    SetDefaultNames();
  }
  // Entries 0 to 23 named "DATA" to "CONC"; WT1, WT0, TF and DF 5.0.
  void SetDefaultNames();
};

// The result's own fields between the drift and the data count.
#define ORV_DPU_HV83_RESULT_MODEL_FIELDS(X) \
  X(NUM, double, DRU1Volume, 0.0)           \
  X(NUM, double, DRU2Volume, 0.0)           \
  X(NUM, double, IniLevel, 0.0)             \
  X(NUM, double, IniResis, 0.0)             \
  X(TEXT, TitrReagentName, 20)              \
  X(NUM, double, TitrFactor, 0.0)           \
  X(TEXT, DoseReagentName, 20)              \
  X(NUM, double, DoseFactor, 0.0)

#define ORV_DPU_HV83_RESULT_FIELDS(X) \
  ORV_DPU_KF_RESULT_HEAD_FIELDS(X)    \
  ORV_DPU_HV83_RESULT_MODEL_FIELDS(X) \
  ORV_DPU_KF_RESULT_TAIL_FIELDS(X)

class CDPUHV83ResultRecord {
 public:
  static constexpr int kDataPoints = 512;

  explicit CDPUHV83ResultRecord(ORV_DPU_RECORD_CONSTRUCTOR_ARGS);
  virtual ~CDPUHV83ResultRecord();
  CDPUHV83ResultRecord(const CDPUHV83ResultRecord&) = delete;
  CDPUHV83ResultRecord& operator=(const CDPUHV83ResultRecord&) = delete;
  void Clear();

  // Point index for 0 <= index < the data count (at most 512), else point 0.
  const CDPUHV83DataPoint& GetDataPoint(short index) const {
    return orv::dpu::KFDataPointAt(m_DataPoint, m_DataListCnt, index);
  }

  CDPUUnitInfo m_DPUInfo;
  CDPUUnitInfo m_UnitInfo;
  CDPUUnitInfo m_OptionInfo;
  CDPUHV83MethodRecord m_Method;
  CDPUHV83SampleRecord m_Sample;
  CDPUHV83Decimal m_Decimal;
  CDPUHV83GraphPara m_GraphPara;
  CDPUHV83CalcVarTable m_CalcVarTable;
  CDPUWordRecord m_WordRecord;  // level 1: version 2 files only
  CDPUEditInfo m_EditInfo;
  CDPURecordArray<CDPUHV83DataPoint, kDataPoints> m_DataPoint;
  ORV_DPU_HV83_RESULT_FIELDS(ORV_DPU_GETTER)
  ORV_DPU_HV83_RESULT_FIELDS(ORV_DPU_MEMBER)
};
