// Native record parts that the HV-83 and HC-83 import libraries both read
// from a KF result file: the option block and the data point (the HC-83
// reads them with the HV-83 classes), the calculation-value table of 25
// entries, the print-format rule, and the declaration of a block whose reset
// depends on a method kind. Kept here, once, so that both libraries share one
// definition.
#pragma once

#include <cstdint>

#include "DPUCalcVar.h"
#include "DPUFieldTable.h"

class CDPUTextTable;

// A record class of one field list whose Clear takes a method kind; the
// kind's adjustments are written by hand in Clear.
#define ORV_DPU_DECLARE_KIND_RECORD(Class, FIELDS) \
 public:                                           \
  explicit Class(ORV_DPU_RECORD_CONSTRUCTOR_ARGS); \
  virtual ~Class();                                \
  Class(const Class&) = delete;                    \
  Class& operator=(const Class&) = delete;         \
  void Clear(short kind = 0);                      \
  FIELDS(ORV_DPU_GETTER)                           \
  FIELDS(ORV_DPU_MEMBER)

#define ORV_DPU_IMPLEMENT_KIND_RECORD(Class, FIELDS)                                       \
  Class::Class(CDPUTextTable*, CDPUFieldTable* table, short recordSet, short level, int) { \
    if (table) {                                                                           \
      FIELDS(ORV_DPU_REGISTER)                                                             \
    }                                                                                      \
    Clear();                                                                               \
  }                                                                                        \
  Class::~Class() = default;

#define ORV_DPU_KF_OPTION_FIELDS(X)  \
  X(NUM, short, PreTreat, 2)         \
  X(NUM, std::int32_t, CellPurge, 120)   \
  X(NUM, std::int32_t, BackPurge, 180)   \
  X(NUM, std::int32_t, SamplePurge, 180) \
  X(NUM, short, TempSeekMode, 1)     \
  X(NUM, std::int32_t, OvenTemp, 150)    \
  X(NUM, double, Coef1, 20.0)        \
  X(NUM, double, StTemp, 70.0)       \
  X(NUM, double, EndTemp, 300.0)     \
  X(NUM, double, Coef2, 0.0)         \
  X(NUM, double, Coef3, 0.0)         \
  X(NUM, short, Oven, 0)

class CDPUHV83OptionPara {
  ORV_DPU_DECLARE_RECORD(CDPUHV83OptionPara, ORV_DPU_KF_OPTION_FIELDS)
};

#define ORV_DPU_KF_DATA_POINT_FIELDS(X) \
  X(NUM, double, Time, 0.0)             \
  X(NUM, double, UnitMois, 0.0)         \
  X(NUM, double, TotalMois, 0.0)        \
  X(NUM, double, Level, 0.0)            \
  X(NUM, double, Temp, 0.0)

class CDPUHV83DataPoint {
  ORV_DPU_DECLARE_RECORD(CDPUHV83DataPoint, ORV_DPU_KF_DATA_POINT_FIELDS)
};

// The repeat block, the same in both models.
#define ORV_DPU_KF_REPEAT_FIELDS(X) \
  X(NUM, short, Repeat, 0)          \
  X(NUM, std::int32_t, Count, 3)    \
  X(NUM, double, Permit, 0.0)

// The graph block, the same in both models.
#define ORV_DPU_KF_GRAPH_FIELDS(X)  \
  X(NUM, short, AutoRange, 0)       \
  X(NUM, short, GraphType, 0)       \
  X(NUM, double, MinTime, 0.0)      \
  X(NUM, double, MaxTime, 1800.0)   \
  X(NUM, double, MinUniMois, 0.0)   \
  X(NUM, double, MaxUniMois, 1000.0) \
  X(NUM, double, MinTtlMois, 0.0)   \
  X(NUM, double, MaxTtlMois, 5000.0)

// The display digits both models hold.
#define ORV_DPU_KF_DECIMAL_FIELDS(X) \
  X(NUM, short, SampDigit, 4)        \
  X(NUM, short, SampFraction, 0)     \
  X(NUM, short, StatisDigit, 4)      \
  X(NUM, short, StatisFraction, 0)

// The result flags both models hold first among their own fields.
#define ORV_DPU_KF_RESULT_HEAD_FIELDS(X) \
  X(NUM, short, Valid, 0)                \
  X(NUM, short, FlagRecalc, 0)           \
  X(NUM, short, FlagBeforeWt, 0)         \
  X(NUM, short, FlagDriStab, 0)          \
  X(NUM, short, StopByReset, 0)          \
  X(NUM, short, IgnoreAlarm, 0)          \
  X(NUM, short, OverTitr, 0)             \
  X(NUM, double, TitrDate, 0.0)          \
  X(NUM, double, RecalcDate, 0.0)        \
  X(NUM, short, ConnectCh, 1)            \
  X(NUM, short, MethodNo, 0)             \
  X(NUM, double, MeasTime, 0.0)          \
  X(NUM, double, Moisture, 0.0)          \
  X(NUM, double, TotalMois, 0.0)         \
  X(NUM, double, PeakTemp, 0.0)          \
  X(NUM, double, Drift, 0.0)

// The result fields both models hold last.
#define ORV_DPU_KF_RESULT_TAIL_FIELDS(X) \
  X(NUM, short, DataListCnt, 1)          \
  X(NUM, double, CalcResult, 0.0)        \
  X(NUM, short, FlagCalcErr, 0)

// The sample record of either model: its sample data, then its option-use
// word.
#define ORV_DPU_KF_SAMPLE_RECORD_FIELDS(X) X(NUM, short, Option, 0)

namespace orv::dpu {

template <class Data>
class KFSampleRecord {
 public:
  explicit KFSampleRecord(ORV_DPU_RECORD_CONSTRUCTOR_ARGS)
      : m_SampleData(text, table, recordSet, level, guard) {
    if (table) {
      ORV_DPU_KF_SAMPLE_RECORD_FIELDS(ORV_DPU_REGISTER)
    }
    Clear();
  }
  virtual ~KFSampleRecord() = default;
  KFSampleRecord(const KFSampleRecord&) = delete;
  KFSampleRecord& operator=(const KFSampleRecord&) = delete;
  void Clear() {
    m_SampleData.Clear();
    ORV_DPU_KF_SAMPLE_RECORD_FIELDS(ORV_DPU_CLEAR)
  }

  Data m_SampleData;
  ORV_DPU_KF_SAMPLE_RECORD_FIELDS(ORV_DPU_GETTER)
  ORV_DPU_KF_SAMPLE_RECORD_FIELDS(ORV_DPU_MEMBER)
};

// Point index of a result's points for 0 <= index < its data count (held to
// the points there are), else point 0.
template <class Points>
const auto& KFDataPointAt(const Points& points, short count, short index) {
  const int held = count < static_cast<int>(Points::size()) ? count : static_cast<int>(Points::size());
  return index >= 0 && index < held ? points[static_cast<std::size_t>(index)] : points[0];
}

}  // namespace orv::dpu

// A calculation-value table of 25 entries that nothing on the card fills:
// it holds the names and values its model's reset gives it.
class CDPUKFCalcVarTable {
 public:
  static constexpr int kVariables = 25;
  struct Default {
    const char* name;
    double value;
  };

  explicit CDPUKFCalcVarTable(int guard = 0);
  virtual ~CDPUKFCalcVarTable();

  // Every entry cleared, then the defaults from entry 0 on.
  void SetDefaults(const Default* defaults, int count);
  // Entry index (0 to 24); 0.0 for any other index.
  double GetValue(short index) const;
  const CDPUCalcVar& GetEntry(short index) const;

 protected:
  int m_Guard;
  std::int32_t m_Value1 = 1;
  std::int32_t m_Value2 = 8;
  CDPUCalcVar m_Vars[kVariables];
};

// The print-format rule of the KF print blocks: format 1 every item on,
// format 2 the items of the short report (shortItems, a bit per item),
// format 3 the stored switch, any other format (or an item outside 0 to
// items - 1) off.
short DPUKFPrintItem(short format, const short* stored, int items, int item,
                     std::uint32_t shortItems);
// Items 1, 2, 6, 7, 8 and 12: sample number, titration date, sample size,
// result, drift and titration time.
constexpr std::uint32_t kDPUKFShortReport = (1u << 1) | (1u << 2) | (1u << 6) | (1u << 7) |
                                            (1u << 8) | (1u << 12);
