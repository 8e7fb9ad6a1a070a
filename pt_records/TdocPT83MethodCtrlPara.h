// The control block of a PT-83 method: end-point detection, sensitivities,
// sampling, speeds, unit volumes, times and levels of the titration control.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"

// Fields of version "1.00", in class and stored order: X(type, Name, default).
#define ORV_PT83_CTRL_FIELDS_100(X) \
  X(short, EPCount, 1)              \
  X(double, EndLev1st, 0.0)         \
  X(double, EndLev2nd, 0.0)         \
  X(short, ESenceMode, 0)           \
  X(double, ESence, 50.0)           \
  X(double, ESenceDiff, 100.0)      \
  X(short, DirecDeg, 0)             \
  X(double, ESenceDeg, 30.0)        \
  X(short, AutoSimu, 1)             \
  X(short, Gain, 1)                 \
  X(short, DataSampMode, 0)         \
  X(double, DataSampPot, 4.0)       \
  X(double, DataSampVol, 0.5)       \
  X(short, CtrlSpdMode, 1)          \
  X(double, Stability, 0.5)         \
  X(int, DelayTime, 1)              \
  X(int, LimitTime, 30)             \
  X(short, UnitVol1st, 2)           \
  X(short, UnitVol2nd, 3)           \
  X(short, UnitVol3rd, 4)           \
  X(short, UnitVol4th, 5)           \
  X(double, ChgDiff1st, 20.0)       \
  X(double, ChgDiff2nd, 60.0)       \
  X(double, ChgDiff3rd, 100.0)      \
  X(double, CtrlSpd, 2.0)           \
  X(int, CutOffTime, 0)             \
  X(double, UnitVol, 0.05)          \
  X(int, DispSpd, 100)              \
  X(int, IntegTime, 60)             \
  X(int, StLimitTime, 0)            \
  X(double, Disp1st, 0.1)           \
  X(double, Disp2nd, 0.05)          \
  X(double, StabLev, 5.0)           \
  X(double, ChangLev, 30.0)         \
  X(short, OtherMode, 0)            \
  X(double, OverVol, 0.0)           \
  X(short, EPArea, 0)               \
  X(double, VolLower, 0.0)          \
  X(double, VolUpper, 20.0)         \
  X(double, LevLower, -2400.0)      \
  X(double, LevUpper, 2400.0)       \
  X(short, Separation, 0)           \
  X(double, SepaLev, 0.0)           \
  X(short, SepaLevStop, 0)          \
  X(double, SepaEndLev, 0.0)        \
  X(double, RelChgLev, 0.0)         \
  X(int, EndTime, 30)               \
  X(double, EndLev, 660.0)          \
  X(int, RelChgLevSpd, 50)          \
  X(int, LagTime, 30)               \
  X(double, StatLev, 0.0)           \
  X(int, EdLimitTime, 0)            \
  X(double, OffSetPot, 0.0)         \
  X(int, SampTime1, 0)              \
  X(int, SampTime2, 0)              \
  X(int, SampTime3, 0)              \
  X(int, SampTime4, 0)              \
  X(int, SampTime5, 0)              \
  X(short, StirSpeed, 4)

// Fields added by version "1.10"; a "1.00" block resets them to these defaults.
#define ORV_PT83_CTRL_FIELDS_110(X) \
  X(short, Pe2Stab, 0)              \
  X(int, Pe2IntegTime, 60)          \
  X(int, Pe2LimitTime, 0)           \
  X(double, Pe2StabLev, 0.1)        \
  X(int, Pe2FastCutOffTime, 1)      \
  X(double, Pe2FastUnitVol, 0.05)   \
  X(int, Pe2FastDispSpd, 100)       \
  X(int, Pe2SecoCutOffTime, 1)      \
  X(double, Pe2SecoUnitVol, 0.05)   \
  X(int, Pe2SecoDispSpd, 100)       \
  X(double, P2ChangLev, 0.0)        \
  X(int, P2ChangWaitTime, 0)

#define ORV_PT83_CTRL_FIELDS(X) ORV_PT83_CTRL_FIELDS_100(X) ORV_PT83_CTRL_FIELDS_110(X)

// Code fields shown as text (GetStr + Name): X(Name, code-table operation).
#define ORV_PT83_CTRL_CODE_TEXTS(X)               \
  X(ESenceMode, ItoaMethodCtrlParaESenceMode)     \
  X(AutoSimu, ItoaMethodCtrlParaAutoSimu)         \
  X(DirecDeg, ItoaMethodCtrlParaDirecDeg)         \
  X(DataSampMode, ItoaMethodCtrlParaDataSampMode) \
  X(CtrlSpdMode, ItoaMethodCtrlParaCtrlSpdMode)   \
  X(OtherMode, ItoaMethodCtrlParaOtherMode)       \
  X(EPArea, ItoaMethodCtrlParaEPArea)             \
  X(Separation, ItoaMethodCtrlParaSeparation)     \
  X(SepaLevStop, ItoaMethodCtrlParaSepaLevStop)   \
  X(Pe2Stab, ItoaMethodCtrlParaStab)

// Unit-volume codes shown as text (GetStr + Name): X(Name).
#define ORV_PT83_CTRL_UNITVOL_TEXTS(X) X(UnitVol1st) X(UnitVol2nd) X(UnitVol3rd) X(UnitVol4th)

// Numbers shown as text (GetFormatted + Name): X(Name, decimals).
#define ORV_PT83_CTRL_FORMATTED(X) \
  X(ESence, 1)                     \
  X(ESenceDiff, 1)                 \
  X(ESenceDeg, 1)                  \
  X(DataSampPot, 1)                \
  X(Stability, 1)                  \
  X(ChgDiff1st, 1)                 \
  X(ChgDiff2nd, 1)                 \
  X(ChgDiff3rd, 1)                 \
  X(CtrlSpd, 1)                    \
  X(StabLev, 1)                    \
  X(Pe2StabLev, 1)                 \
  X(DataSampVol, 2)                \
  X(UnitVol, 2)                    \
  X(Disp1st, 2)                    \
  X(Disp2nd, 2)                    \
  X(OverVol, 2)                    \
  X(Pe2FastUnitVol, 2)             \
  X(Pe2SecoUnitVol, 2)             \
  X(VolLower, 4)                   \
  X(VolUpper, 4)

class CTdocPT83MethodCtrlPara : public CObject {
  ORV_TDOC_DECLARE_LIFECYCLE(CTdocPT83MethodCtrlPara)

  ORV_PT83_CTRL_FIELDS(ORV_TDOC_ACCESSORS)

#define ORV_PT83_CTRL_DECLARE_STR(name, itoa) CString GetStr##name() const;
  ORV_PT83_CTRL_CODE_TEXTS(ORV_PT83_CTRL_DECLARE_STR)
#undef ORV_PT83_CTRL_DECLARE_STR
#define ORV_PT83_CTRL_DECLARE_STR(name) CString GetStr##name() const;
  ORV_PT83_CTRL_UNITVOL_TEXTS(ORV_PT83_CTRL_DECLARE_STR)
#undef ORV_PT83_CTRL_DECLARE_STR
#define ORV_PT83_CTRL_DECLARE_FORMATTED(name, decimals) CString GetFormatted##name() const;
  ORV_PT83_CTRL_FORMATTED(ORV_PT83_CTRL_DECLARE_FORMATTED)
#undef ORV_PT83_CTRL_DECLARE_FORMATTED

  // The block where it lies whole in the buffer, only in the version
  // written now (TdocRecordMacros.h).
  ORV_TDOC_DECLARE_BLOCK_SPAN(CTdocPT83MethodCtrlPara)
  void LoadFields(CArchive& ar, const CString& version);

  ORV_PT83_CTRL_FIELDS(ORV_TDOC_MEMBER)
};
