// PT-95 method block: the control of the titration (end-point sensing,
// dosing speeds and unit volumes, data sampling, limits and times), as the
// instrument reported it; its numbers stay the texts it wrote.
#pragma once

#include "Object.h"
#include "OrvString.h"
#include "TdocBlock.h"

// Fields in class and stored order: X(type, Name, default).
#define ORV_PT95_CTRL_FIELDS(X)     \
  X(short, EPCount, 0)              \
  X(short, Gain, 0)                 \
  X(short, CtrlSpd, 1)              \
  X(short, StirSpeed, 4)            \
  X(CString, EndLev1st, "0.00")     \
  X(CString, EndLev2nd, "0.00")     \
  X(CString, RelChgLev, "0.00")     \
  X(int, RelChgLevSpd, 50)          \
  X(int, LagTime, 30)               \
  X(CString, StatLev, "0.00")       \
  X(int, EdLimitTime, 0)            \
  X(CString, OffSetPot, "0.00")     \
  X(int, SampTime1, 0)              \
  X(int, SampTime2, 0)              \
  X(int, SampTime3, 0)              \
  X(int, SampTime4, 0)              \
  X(int, SampTime5, 0)              \
  X(CString, ESence, "50.0")        \
  X(short, DirecDeg, 0)             \
  X(CString, ESenceDeg, "30.0")     \
  X(CString, ESenceDiff, "100.0")   \
  X(short, AutoSimu, 0)             \
  X(short, ESenceFlag, 0)           \
  X(CString, DataSampPot, "4.5")    \
  X(CString, DataSampVol, "0.5000") \
  X(CString, Stability, "0.5")      \
  X(int, DelayTime, 1)              \
  X(int, LimitTime, 30)             \
  X(CString, UnitVol1st, "0.2000")  \
  X(CString, UnitVol2nd, "0.1000")  \
  X(CString, UnitVol3rd, "0.0750")  \
  X(CString, UnitVol4th, "0.0500")  \
  X(CString, ChgDiff1st, "20.0")    \
  X(CString, ChgDiff2nd, "60.0")    \
  X(CString, ChgDiff3rd, "100.0")   \
  X(CString, CtrlSpdSet, "2.0")     \
  X(int, CutOffTime, 0)             \
  X(CString, UnitVol, "0.1000")     \
  X(int, DispSpd, 100)              \
  X(int, IntegTime, 60)             \
  X(int, StLimitTime, 0)            \
  X(CString, Disp1st, "0.10")       \
  X(CString, Disp2nd, "0.05")       \
  X(CString, StabirityOIL, "5.0")   \
  X(CString, ChangLev, "0.0")       \
  X(CString, OverVol, "0.0000")     \
  X(short, EPArea, 0)               \
  X(CString, VolLower, "0.0000")    \
  X(CString, VolUpper, "20.0000")   \
  X(CString, LevLower, "-2400.0")   \
  X(CString, LevUpper, "2400.0")    \
  X(short, Separation, 0)           \
  X(CString, SepaLev, "0.0")        \
  X(short, SepaLevStop, 0)          \
  X(CString, EndLev, "0.0")         \
  X(int, EndTime, 30)

// Codes shown as text, GetStr<Text>: X(Text, field, code-table operation).
#define ORV_PT95_CTRL_CODE_TEXTS(X)                       \
  X(CtrlSpdMode, CtrlSpd, ItoaMethodCtrlParaCtrlSpdMode)  \
  X(DirecDeg, DirecDeg, ItoaMethodCtrlParaDirecDeg)       \
  X(AutoSimu, AutoSimu, ItoaMethodCtrlParaAutoSimu)       \
  X(ESenceMode, ESenceFlag, ItoaMethodCtrlParaESenceMode) \
  X(EPArea, EPArea, ItoaMethodCtrlParaEPArea)             \
  X(Separation, Separation, ItoaMethodCtrlParaSeparation) \
  X(SepaLevStop, SepaLevStop, ItoaMethodCtrlParaSepaLevStop)

class CTdocPT95MethodCtrlPara : public CObject {
  ORV_TDOC_DECLARE_BLOCK(CTdocPT95MethodCtrlPara, ORV_PT95_CTRL_FIELDS)

#define ORV_PT95_CTRL_DECLARE_STR(text, field, itoa) CString GetStr##text() const;
  ORV_PT95_CTRL_CODE_TEXTS(ORV_PT95_CTRL_DECLARE_STR)
#undef ORV_PT95_CTRL_DECLARE_STR
};
