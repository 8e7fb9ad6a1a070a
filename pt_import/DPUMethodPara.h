// The parameter blocks of a DPU-83 method as the control unit stores them in
// a PT-83 result file, in file order. Each block registers its fields in the
// engine's field table (DPUFieldTable.h); getters of fields that a mode
// field can override answer the value the instrument used.
#pragma once

#include <cstdint>

#include "DPUFieldTable.h"

class CDPUTextTable;

#define ORV_DPU_MODE_PARA_FIELDS(X) \
  X(NUM, short, TitrMode, 1)        \
  X(NUM, short, TitrForm, 0)

class CDPUModePara {
  ORV_DPU_DECLARE_RECORD(CDPUModePara, ORV_DPU_MODE_PARA_FIELDS)
};

// One pre-titration step.
#define ORV_DPU_BEFO_PARA_ONE_FIELDS(X) \
  X(NUM, short, DoseMode, 0)            \
  X(NUM, short, BuretteNo, 1)           \
  X(NUM, short, DetectMode, 1)          \
  X(NUM, double, MaxVolume, 20.0)       \
  X(NUM, double, StopLev, 0.0)          \
  X(NUM, double, DiffStopLev, 0.0)      \
  X(NUM, std::int32_t, CutOffTime, 0)   \
  X(NUM, double, DispVolume, 0.1)       \
  X(NUM, short, DispSpeed, 50)          \
  X(NUM, short, DispDirec, 0)           \
  X(NUM, std::int32_t, WaitTime, 0)     \
  X(NUM, short, StirSpeed, 4)

class CDPUBefoParaOne {
  ORV_DPU_DECLARE_RECORD(CDPUBefoParaOne, ORV_DPU_BEFO_PARA_ONE_FIELDS)
};

#define ORV_DPU_BEFO_PARA_FIELDS(X) X(NUM, short, BefoParaCount, 0)

// Ten pre-titration steps and the number in use.
class CDPUBefoPara {
 public:
  static constexpr int kSteps = 10;

  explicit CDPUBefoPara(ORV_DPU_RECORD_CONSTRUCTOR_ARGS);
  virtual ~CDPUBefoPara();
  CDPUBefoPara(const CDPUBefoPara&) = delete;
  CDPUBefoPara& operator=(const CDPUBefoPara&) = delete;
  void Clear();

  // Step index (0 to 9); step 0 for any other index.
  const CDPUBefoParaOne& GetBefoParaOne(short index) const { return m_Steps.At(index); }

  CDPURecordArray<CDPUBefoParaOne, kSteps> m_Steps;
  ORV_DPU_BEFO_PARA_FIELDS(ORV_DPU_GETTER)
  ORV_DPU_BEFO_PARA_FIELDS(ORV_DPU_MEMBER)
};

#define ORV_DPU_TITR_PARA_FIELDS(X) \
  X(NUM, short, BuretteNo, 1)       \
  X(NUM, double, MaxVolume, 20.0)   \
  X(NUM, short, DetectMain, 1)      \
  X(NUM, short, DetectSub, 0)       \
  X(NUM, short, PhPola, 0)          \
  X(NUM, short, Direction, 0)       \
  X(NUM, std::int32_t, WaitTime, 0) \
  X(NUM, short, DoseMode, 0)

class CDPUTitrPara {
  ORV_DPU_DECLARE_RECORD(CDPUTitrPara, ORV_DPU_TITR_PARA_FIELDS)
};

#define ORV_DPU_DOSE_PARA_FIELDS(X)   \
  X(NUM, double, MaxVolume, 20.0)     \
  X(NUM, double, StopLev, 0.0)        \
  X(NUM, double, DiffStopLev, 0.0)    \
  X(NUM, std::int32_t, CutOffTime, 0) \
  X(NUM, double, DispVolume, 0.1)     \
  X(NUM, short, DispSpeed, 50)        \
  X(NUM, std::int32_t, WaitTime, 0)

class CDPUDosePara {
  ORV_DPU_DECLARE_RECORD(CDPUDosePara, ORV_DPU_DOSE_PARA_FIELDS)
};

// Control parameters. EFF fields answer a preset while their mode field
// (ESenceMode, DataSampMode, CtrlSpdMode, OtherMode, or the method's
// TitrMode) selects one.
#define ORV_DPU_CTRL_PARA_FIELDS(X)      \
  X(NUM, short, EPCount, 1)              \
  X(NUM, double, EndLev1st, 0.0)         \
  X(NUM, double, EndLev2nd, 0.0)         \
  X(NUM, short, ESenceMode, 0)           \
  X(EFF, double, ESence, 50.0)           \
  X(EFF, double, ESenceDiff, 100.0)      \
  X(EFF, short, DirecDeg, 0)             \
  X(EFF, double, ESenceDeg, 30.0)        \
  X(EFF, short, AutoSimu, 1)             \
  X(NUM, short, Gain, 1)                 \
  X(NUM, short, DataSampMode, 0)         \
  X(EFF, double, DataSampPot, 4.0)       \
  X(EFF, double, DataSampVol, 0.5)       \
  X(NUM, short, CtrlSpdMode, 1)          \
  X(EFF, double, Stability, 0.5)         \
  X(EFF, std::int32_t, DelayTime, 1)     \
  X(EFF, std::int32_t, LimitTime, 30)    \
  X(EFF, short, UnitVol1st, 2)           \
  X(EFF, short, UnitVol2nd, 3)           \
  X(EFF, short, UnitVol3rd, 4)           \
  X(EFF, short, UnitVol4th, 5)           \
  X(EFF, double, ChgDiff1st, 20.0)       \
  X(EFF, double, ChgDiff2nd, 60.0)       \
  X(EFF, double, ChgDiff3rd, 100.0)      \
  X(EFF, double, CtrlSpd, 2.0)           \
  X(EFF, std::int32_t, CutOffTime, 0)    \
  X(EFF, double, UnitVol, 0.05)          \
  X(EFF, std::int32_t, DispSpd, 100)     \
  X(EFF, std::int32_t, IntegTime, 60)    \
  X(EFF, std::int32_t, StLimitTime, 0)   \
  X(EFF, double, Disp1st, 0.1)           \
  X(EFF, double, Disp2nd, 0.05)          \
  X(EFF, double, StabLev, 5.0)           \
  X(EFF, double, ChangLev, 30.0)         \
  X(NUM, short, OtherMode, 0)            \
  X(EFF, double, OverVol, 0.0)           \
  X(EFF, short, EPArea, 0)               \
  X(EFF, double, VolLower, 0.0)          \
  X(EFF, double, VolUpper, 20.0)         \
  X(EFF, double, LevLower, -2400.0)      \
  X(EFF, double, LevUpper, 2400.0)       \
  X(EFF, short, Separation, 0)           \
  X(EFF, double, SepaLev, 0.0)           \
  X(EFF, short, SepaLevStop, 0)          \
  X(EFF, double, SepaEndLev, 0.0)        \
  X(NUM, double, RelChgLev, 0.0)         \
  X(NUM, std::int32_t, EndTime, 30)      \
  X(NUM, double, EndLev, 660.0)          \
  X(NUM, std::int32_t, RelChgLevSpd, 50) \
  X(NUM, std::int32_t, LagTime, 30)      \
  X(NUM, double, StatLev, 0.0)           \
  X(NUM, std::int32_t, EdLimitTime, 0)   \
  X(NUM, double, OffSetPot, 0.0)         \
  X(NUM, std::int32_t, SampTime1, 0)     \
  X(NUM, std::int32_t, SampTime2, 0)     \
  X(NUM, std::int32_t, SampTime3, 0)     \
  X(NUM, std::int32_t, SampTime4, 0)     \
  X(NUM, std::int32_t, SampTime5, 0)     \
  X(NUM, short, StirSpeed, 4)

class CDPUCtrlPara {
  ORV_DPU_DECLARE_RECORD(CDPUCtrlPara, ORV_DPU_CTRL_PARA_FIELDS)

  // The method's mode block, whose TitrMode some presets depend on. Unbound,
  // TitrMode counts as the mode block's default (1).
  void BindModePara(const CDPUModePara* mode) { m_pModePara = mode; }

 private:
  short TitrMode() const;
  // The preset of a control-speed mode 0, 1 or 2; -1 for any other mode.
  int SpeedPreset() const;

  const CDPUModePara* m_pModePara = nullptr;
};

// Calculation parameters of the five results.
#define ORV_DPU_CALC_PARA_FIELDS(X)              \
  X(NUM, short, MeasContents, 0)                 \
  X(NUM, short, TargetEP, 0)                     \
  X(NUMS, short, FormulaFlag, 5, i == 0 ? 1 : 0) \
  X(TEXTS, Formula, 64, 5)                       \
  X(TEXTS, Unit, 10, 5)                          \
  X(NUMS, short, EPPosition, 5, i)               \
  X(NUMS, short, Digit, 5, 5)                    \
  X(NUMS, short, Fraction, 5, 0)                 \
  X(NUMS, short, BlankNo, 5, 1)                  \
  X(NUMS, short, CalcCheck, 5, 0)                \
  X(NUMS, double, StdValue, 5, 0.0)              \
  X(NUMS, double, Permit, 5, 0.0)                \
  X(NUM, double, ConstC1, 1.0)                   \
  X(NUM, double, ConstC2, 1.0)                   \
  X(NUM, double, ConstC3, 1.0)                   \
  X(NUM, double, ConstC4, 1.0)                   \
  X(NUM, double, ConstC5, 1.0)                   \
  X(NUM, double, ConstR, 1.0)                    \
  X(NUM, double, ConstK1, 0.1)                   \
  X(NUM, double, ConstK2, 0.1)                   \
  X(NUM, double, ConstK3, 0.1)                   \
  X(NUM, double, ConstK4, 0.1)                   \
  X(NUM, double, ConstK5, 0.1)                   \
  X(NUM, double, ConstFA, 1.0)                   \
  X(NUM, short, LiquComp, 0)                     \
  X(NUM, double, LiquTemp, 25.0)                 \
  X(NUM, double, CompTemp, 20.0)

class CDPUCalcPara {
  ORV_DPU_DECLARE_RECORD(CDPUCalcPara, ORV_DPU_CALC_PARA_FIELDS)

 private:
  CDPUTextTable* m_pText;
};

// Print switches. The 22 items from ModelSerial to Operator answer by Format:
// 0 (and any other value) none, 1 all, 2 a fixed set, 3 the stored switches.
#define ORV_DPU_PRINT_PARA_FIELDS(X) \
  X(NUM, short, Format, 2)           \
  X(NUM, short, Graph, 0)            \
  X(NUM, short, DataList, 0)         \
  X(EFF, short, ModelSerial, 0)      \
  X(EFF, short, SampleNo, 1)         \
  X(EFF, short, TitrDate, 1)         \
  X(EFF, short, SampleID, 1)         \
  X(EFF, short, MethodName, 1)       \
  X(EFF, short, ReagentName, 1)      \
  X(EFF, short, TitrPara, 0)         \
  X(EFF, short, CtrlPara, 0)         \
  X(EFF, short, CalcPara, 0)         \
  X(EFF, short, Constant, 0)         \
  X(EFF, short, ReagentConst, 0)     \
  X(EFF, short, Blank, 0)            \
  X(EFF, short, BefoRslt, 0)         \
  X(EFF, short, InitInfo, 0)         \
  X(EFF, short, FinalInfo, 0)        \
  X(EFF, short, DoseVolume, 0)       \
  X(EFF, short, FinalVolume, 0)      \
  X(EFF, short, TitrTime, 1)         \
  X(EFF, short, SampleSize, 1)       \
  X(EFF, short, EPData, 1)           \
  X(EFF, short, Result, 1)           \
  X(EFF, short, Operator, 0)

class CDPUPrintPara {
  ORV_DPU_DECLARE_RECORD(CDPUPrintPara, ORV_DPU_PRINT_PARA_FIELDS)

  static constexpr int kItems = 22;
  // Item k (0 = ModelSerial ... 21 = Operator) as the format selects it; 0
  // for any other k.
  short GetItem(int item) const;

 private:
  short StoredItem(int item) const;
};

#define ORV_DPU_REAGENT_PARA_FIELDS(X) X(NUMS, short, ReagentNo, 10, i)

class CDPUReagentPara {
  ORV_DPU_DECLARE_RECORD(CDPUReagentPara, ORV_DPU_REAGENT_PARA_FIELDS)
};

// The sample changer's sequence.
#define ORV_DPU_SEQ_STEP_LIST_FIELDS(X) X(NUMS, short, SeqStep, 20, 0)

class CDPUSeqStepList {
  ORV_DPU_DECLARE_RECORD(CDPUSeqStepList, ORV_DPU_SEQ_STEP_LIST_FIELDS)
};

#define ORV_DPU_OPTION_PARA_FIELDS(X) X(NUM, short, A2Sequence, 0)

class CDPUOptionPara {
 public:
  explicit CDPUOptionPara(ORV_DPU_RECORD_CONSTRUCTOR_ARGS);
  virtual ~CDPUOptionPara();
  CDPUOptionPara(const CDPUOptionPara&) = delete;
  CDPUOptionPara& operator=(const CDPUOptionPara&) = delete;
  void Clear();

  const CDPUSeqStepList& GetSeqStepList() const { return m_SeqStepList; }

  CDPUSeqStepList m_SeqStepList;
  ORV_DPU_OPTION_PARA_FIELDS(ORV_DPU_GETTER)
  ORV_DPU_OPTION_PARA_FIELDS(ORV_DPU_MEMBER)
};

#define ORV_DPU_CHECK80_PARA_FIELDS(X) \
  X(NUM, double, MinimamUnit, 0.01)    \
  X(NUM, std::int32_t, DeleteLoop, 4)  \
  X(NUM, std::int32_t, EPLoop, 8)      \
  X(NUM, double, Delete, 10.0)         \
  X(NUM, double, Parameter1, 0.0)      \
  X(NUM, double, Parameter2, 0.0)      \
  X(NUM, double, Parameter3, 0.0)      \
  X(NUM, short, E8Parameter, 0)        \
  X(NUM, short, E9Parameter, 0)        \
  X(NUM, double, SIETempCoef, 2.0)

class CDPUCheck80Para {
  ORV_DPU_DECLARE_RECORD(CDPUCheck80Para, ORV_DPU_CHECK80_PARA_FIELDS)
};
