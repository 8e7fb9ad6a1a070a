// The rows of the KF record parts' tables (KFLayouts.h).
#include "KFLayouts.h"

#include <string>
#include <vector>

namespace orv::test {

namespace {

// Rows of the parts both libraries hold.
template <typename T>
std::vector<FieldRow<T>> UnitInfoRows() {
  return {
      ORV_TEXT_ROW(T, Model, "", "HV-83"),
      ORV_TEXT_ROW(T, Serial, "", "A1234567"),
      ORV_TEXT_ROW(T, Version, "", "1.02"),
  };
}

template <typename T>
std::vector<FieldRow<T>> GraphRows() {
  return {
      ORV_NUM_ROW(T, 's', AutoRange, 0, 1),
      ORV_NUM_ROW(T, 's', GraphType, 0, 2),
      ORV_NUM_ROW(T, 's', XGradCount, 10, 12),
      ORV_NUM_ROW(T, 's', YGradCount, 10, -5),
      ORV_NUM_ROW(T, 'u', LColorUniMois, 255, 0x00FF8040),
      ORV_NUM_ROW(T, 'i', LStyleUniMois, 0, 2),
      ORV_NUM_ROW(T, 'i', LWidthUniMois, 2, 3),
      ORV_NUM_ROW(T, 'u', LColorTtlMois, 0x8000, 0x00123456),
      ORV_NUM_ROW(T, 'i', LStyleTtlMois, 0, 1),
      ORV_NUM_ROW(T, 'i', LWidthTtlMois, 2, 4),
      ORV_NUM_ROW(T, 'u', PColorUniMois, 255, 0x00FFFFFF),
      ORV_NUM_ROW(T, 'i', PStyleUniMois, 0, 3),
      ORV_NUM_ROW(T, 'i', PWidthUniMois, 2, 5),
      ORV_NUM_ROW(T, 'u', PColorTtlMois, 0x8000, 0x00000000),
      ORV_NUM_ROW(T, 'i', PStyleTtlMois, 0, 4),
      ORV_NUM_ROW(T, 'i', PWidthTtlMois, 2, 6),
      ORV_NUM_ROW(T, 'd', MinTime, 0.0, 10.0),
      ORV_NUM_ROW(T, 'd', MaxTime, 1800.0, 600.0),
      ORV_NUM_ROW(T, 'd', MinUniMois, 0.0, -1.5),
      ORV_NUM_ROW(T, 'd', MaxUniMois, 1000.0, 250.0),
      ORV_NUM_ROW(T, 'd', MinTtlMois, 0.0, 1.25),
      ORV_NUM_ROW(T, 'd', MaxTtlMois, 5000.0, 7500.0),
  };
}

template <typename T>
std::vector<FieldRow<T>> OptionRows() {
  return {
      ORV_NUM_ROW(T, 's', PreTreat, 2, -1),       ORV_NUM_ROW(T, 'i', CellPurge, 120, 60),
      ORV_NUM_ROW(T, 'i', BackPurge, 180, 90),    ORV_NUM_ROW(T, 'i', SamplePurge, 180, 240),
      ORV_NUM_ROW(T, 's', TempSeekMode, 1, 0),    ORV_NUM_ROW(T, 'i', OvenTemp, 150, 210),
      ORV_NUM_ROW(T, 'd', Coef1, 20.0, 5.5),      ORV_NUM_ROW(T, 'd', StTemp, 70.0, 50.25),
      ORV_NUM_ROW(T, 'd', EndTemp, 300.0, 250.5), ORV_NUM_ROW(T, 'd', Coef2, 0.0, 1.75),
      ORV_NUM_ROW(T, 'd', Coef3, 0.0, -2.5),      ORV_NUM_ROW(T, 's', Oven, 0, 1),
  };
}

template <typename T>
std::vector<FieldRow<T>> RepeatRows() {
  return {
      ORV_NUM_ROW(T, 's', Repeat, 0, 1),
      ORV_NUM_ROW(T, 'i', Count, 3, 10),
      ORV_NUM_ROW(T, 'd', Permit, 0.0, 0.05),
  };
}

// UseFlag travels as one byte.
template <typename T>
std::vector<FieldRow<T>> VariableRows() {
  return {
      ORV_TEXT_ROW(T, Name, "", "H2O"),
      ORV_NUM_ROW(T, 'd', Value, -1.0, 523.4),
      ORV_NUM_ROW(T, 'i', Mode, -1, 70000),
      ORV_NUM_ROW(T, 'b', UseFlag, 0, 1),
  };
}

// Brace lists cannot pass through a macro argument whole, so the tables of
// one class come from functions.
std::vector<FieldRow<CTdocHV83MethodTitrPara>> TitrRows() {
  using T = CTdocHV83MethodTitrPara;
  return {
      ORV_NUM_ROW(T, 's', TitrMode, 0, -2),  // stored FE FF FF FF
      ORV_NUM_ROW(T, 'i', Tstir, 0, 30),          ORV_NUM_ROW(T, 'i', Twait, 0, 15),
      ORV_NUM_ROW(T, 'i', Tmax, 0, 900),          ORV_NUM_ROW(T, 'i', Tinterval, 0, 5),
      ORV_NUM_ROW(T, 'd', MaxVolume, 10.0, 25.5), ORV_NUM_ROW(T, 's', TitrBuretNo, 1, 2),
      ORV_NUM_ROW(T, 's', DoseMode, 0, 1),        ORV_NUM_ROW(T, 's', DoseBuretNo, 2, 1),
      ORV_NUM_ROW(T, 'd', DoseVolume, 3.0, 4.25),
  };
}

std::vector<FieldRow<CTdocHV83MethodCtrlPara>> CtrlRows() {
  using T = CTdocHV83MethodCtrlPara;
  return {
      ORV_NUM_ROW(T, 'i', EndTime, 30, 45),      ORV_NUM_ROW(T, 'd', FinalVolume, 0.01, 0.05),
      ORV_NUM_ROW(T, 's', TitrSpeed, 3, 5),      ORV_NUM_ROW(T, 's', DetectorMode, 1, 2),
      ORV_NUM_ROW(T, 's', DriftTitr, 0, 1),      ORV_NUM_ROW(T, 's', Start, 0, 1),
      ORV_NUM_ROW(T, 'd', EndLevel, 75.0, 80.5), ORV_NUM_ROW(T, 'i', LagTime, 5, 10),
      ORV_NUM_ROW(T, 'i', StirrerSpd, 4, 7),
  };
}

std::vector<FieldRow<CTdocHV83MethodCalcPara>> CalcRows() {
  using T = CTdocHV83MethodCalcPara;
  return {
      ORV_NUM_ROW(T, 's', MeasContents, 0, 2),  ORV_NUM_ROW(T, 's', BlankNo, 1, 3),
      ORV_NUM_ROW(T, 's', CalcNo, 2, 7),        ORV_NUM_ROW(T, 's', BackCalcNo, 2, 4),
      ORV_NUM_ROW(T, 's', DoseCalcNo, 2, 8),    ORV_TEXT_ROW(T, Formula, "", "(C1*SIZE)/DATA*10"),
      ORV_TEXT_ROW(T, Unit, "", "mg/mL"),       ORV_NUM_ROW(T, 's', Digit, 4, 2),
      ORV_NUM_ROW(T, 's', Fraction, 0, -1),     ORV_NUM_ROW(T, 's', DriftComp, 0, 1),
      ORV_NUM_ROW(T, 'd', Drift, 0.0, 12.5),    ORV_NUM_ROW(T, 's', CalcCheck, 0, 1),
      ORV_NUM_ROW(T, 'd', StdValue, 0.0, 10.0), ORV_NUM_ROW(T, 'd', Permit, 0.0, 0.5),
      ORV_NUM_ROW(T, 'd', CoefK, 0.1, 1.0),
  };
}

// The other values set Format 3, so the item getters then answer the stored
// switches; the defaults are Format 2's standard set.
std::vector<FieldRow<CTdocHV83MethodPrintPara>> PrintRows() {
  using T = CTdocHV83MethodPrintPara;
  return {
      ORV_NUM_ROW(T, 's', Format, 2, 3),   ORV_NUM_ROW(T, 's', Graph, 0, 1),
      ORV_NUM_ROW(T, 's', DataList, 0, 1), ORV_NUM_ROW(T, 's', ModelSerial, 0, 1),
      ORV_NUM_ROW(T, 's', SampleNo, 1, 0), ORV_NUM_ROW(T, 's', TitrDate, 1, 0),
      ORV_NUM_ROW(T, 's', SampleID, 0, 1), ORV_NUM_ROW(T, 's', MethodName, 0, 1),
      ORV_NUM_ROW(T, 's', CalcNo, 0, 1),   ORV_NUM_ROW(T, 's', SampleSize, 1, 0),
      ORV_NUM_ROW(T, 's', Result, 1, 0),   ORV_NUM_ROW(T, 's', Drift, 1, 0),
      ORV_NUM_ROW(T, 's', Blank, 0, 1),    ORV_NUM_ROW(T, 's', ReagentName, 0, 1),
      ORV_NUM_ROW(T, 's', Factor, 0, 1),   ORV_NUM_ROW(T, 's', TitrTime, 1, 0),
      ORV_NUM_ROW(T, 's', EndTime, 0, 1),  ORV_NUM_ROW(T, 's', IniPotenial, 0, 1),
      ORV_NUM_ROW(T, 's', IniResis, 0, 1), ORV_NUM_ROW(T, 's', Operator, 0, -1),
  };
}

std::vector<FieldRow<CTdocHV83MethodReagentPara>> HV83ReagentRows() {
  using T = CTdocHV83MethodReagentPara;
  return {ORV_NUM_ROW(T, 's', TitrUnitNo, 0, 2), ORV_NUM_ROW(T, 's', DoseUnitNo, 1, 3)};
}

std::vector<FieldRow<CTdocHC83MethodReagentPara>> HC83ReagentRows() {
  using T = CTdocHC83MethodReagentPara;
  return {ORV_NUM_ROW(T, 's', AnoUnitNo, 0, 2), ORV_NUM_ROW(T, 's', CthUnitNo, 1, 3)};
}

std::vector<FieldRow<CTdocHV83MethodServicePara>> ServiceRows() {
  using T = CTdocHV83MethodServicePara;
  return {
      ORV_NUM_ROW(T, 'd', PotenOpen, 5000.0, 4500.0), ORV_NUM_ROW(T, 'd', PotenOver, 10.0, 12.5),
      ORV_NUM_ROW(T, 'd', RegisOver, 200.0, 150.0),   ORV_NUM_ROW(T, 'd', EPLevel, 75.0, 70.0),
      ORV_NUM_ROW(T, 'd', BackEPLev, 75.0, 65.0),     ORV_NUM_ROW(T, 'd', ConcNo, 4.0, 3.0),
      ORV_NUM_ROW(T, 'd', CtrlSpeed, 15.0, 20.0),
  };
}

std::vector<FieldRow<CTdocHV83MethodMakerPara>> MakerRows() {
  using T = CTdocHV83MethodMakerPara;
  return {
      ORV_NUM_ROW(T, 'd', HighDetect, 40.0, 45.5),
      ORV_NUM_ROW(T, 'd', LowDetect, 4.0, 3.5),
      ORV_NUM_ROW(T, 's', Derection, 0, 1),
      ORV_NUM_ROW(T, 's', OddSetEnd, 0, -3),
  };
}

std::vector<FieldRow<CTdocHV83MethodConstPara>> ConstRows() {
  using T = CTdocHV83MethodConstPara;
  return {
      ORV_NUM_ROW(T, 'd', Wt0, 5.0, 2.5),    ORV_NUM_ROW(T, 'd', B, 0.0, 1.5),
      ORV_NUM_ROW(T, 'd', A, 0.0, 0.25),     ORV_NUM_ROW(T, 'd', V1, 1.0, 2.0),
      ORV_NUM_ROW(T, 'd', Dens, 1.0, 0.87),  ORV_NUM_ROW(T, 'd', V2, 1.0, 3.0),
      ORV_NUM_ROW(T, 'd', Temp, 25.0, 20.5), ORV_NUM_ROW(T, 'd', C1, 100.0, 98.5),
  };
}

std::vector<FieldRow<CTdocHV83Sample>> SampleRows() {
  using T = CTdocHV83Sample;
  return {
      ORV_NUM_ROW(T, 's', Option, 0, 1),        ORV_NUM_ROW(T, 's', HighSampleNo, 1, 3),
      ORV_NUM_ROW(T, 's', LowSampleNo, 1, -12), ORV_TEXT_ROW(T, SampleName, "", "Toluene"),
      ORV_TEXT_ROW(T, SampleID, "", "Lot-42"),  ORV_NUM_ROW(T, 'd', Blank, 0.0, 0.125),
      ORV_NUM_ROW(T, 's', MethodNo, 0, 9),      ORV_NUM_ROW(T, 'd', Wt1, 5.0, 10.5),
      ORV_NUM_ROW(T, 's', Wt1Input, 0, 1),      ORV_NUM_ROW(T, 'd', Wt2, 0.0, 12.0),
      ORV_NUM_ROW(T, 's', Wt2Input, 0, 2),      ORV_NUM_ROW(T, 'd', Wt0, 5.0, 4.5),
      ORV_NUM_ROW(T, 'd', B, 0.0, 1.25),        ORV_NUM_ROW(T, 'd', A, 0.0, 0.5),
      ORV_NUM_ROW(T, 'd', V1, 1.0, 2.5),        ORV_NUM_ROW(T, 'd', Dens, 1.0, 0.79),
      ORV_NUM_ROW(T, 'd', V2, 1.0, 1.5),        ORV_NUM_ROW(T, 'd', Temp, 25.0, 21.75),
      ORV_NUM_ROW(T, 'd', C1, 1.0, 5.5),
  };
}

std::vector<FieldRow<CTdocHV83Decimal>> DecimalRows() {
  using T = CTdocHV83Decimal;
  return {
      ORV_NUM_ROW(T, 's', SampDigit, 4, 2),   ORV_NUM_ROW(T, 's', SampFraction, 0, -1),
      ORV_NUM_ROW(T, 's', StatisDigit, 4, 3), ORV_NUM_ROW(T, 's', StatisFraction, 0, 1),
      ORV_NUM_ROW(T, 's', VolumeDigit, 4, 5), ORV_NUM_ROW(T, 's', VolumeFraction, 0, -1),
  };
}

template <typename T>
std::vector<FieldRow<T>> DataListRows() {
  return {
      ORV_NUM_ROW(T, 'd', Time, 0.0, 3725.9),     ORV_NUM_ROW(T, 'd', UnitMois, 0.0, 12.345),
      ORV_NUM_ROW(T, 'd', TotalMois, 0.0, 523.4), ORV_NUM_ROW(T, 'd', Level, 0.0, 75.4),
      ORV_NUM_ROW(T, 'd', Temp, 0.0, 24.5),
  };
}

// The HC-83 blocks that differ from their HV-83 twins.
std::vector<FieldRow<CTdocHC83MethodTitrPara>> HC83TitrRows() {
  using T = CTdocHC83MethodTitrPara;
  return {
      ORV_NUM_ROW(T, 's', TitrMode, 0, 1),    ORV_NUM_ROW(T, 'i', Tstir, 0, 20),
      ORV_NUM_ROW(T, 'i', Twait, 15, 30),     ORV_NUM_ROW(T, 'i', Tmax, 0, 600),
      ORV_NUM_ROW(T, 's', DriftStop, 1, -2),  ORV_NUM_ROW(T, 'd', Rel, 0.1, 0.125),
      ORV_NUM_ROW(T, 'd', Abs, 0.1, 0.35),
  };
}

std::vector<FieldRow<CTdocHC83MethodCtrlPara>> HC83CtrlRows() {
  using T = CTdocHC83MethodCtrlPara;
  return {
      ORV_NUM_ROW(T, 's', CellType, 0, 1),        ORV_NUM_ROW(T, 'd', Stable, 0.1, 0.25),
      ORV_NUM_ROW(T, 'd', CtrlGain, 5.0, 7.5),    ORV_NUM_ROW(T, 's', ElecMode, 0, 1),
      ORV_NUM_ROW(T, 's', Start, 0, 1),           ORV_NUM_ROW(T, 'd', EndLevel, 200.0, 150.5),
      ORV_NUM_ROW(T, 'i', LagTime, 5, 12),        ORV_NUM_ROW(T, 'i', StirrerSpd, 3, 6),
      ORV_NUM_ROW(T, 's', DetectorMode, 0, 3),
  };
}

std::vector<FieldRow<CTdocHC83MethodCalcPara>> HC83CalcRows() {
  using T = CTdocHC83MethodCalcPara;
  return {
      ORV_NUM_ROW(T, 's', MeasContents, 0, 2),    ORV_NUM_ROW(T, 's', BlankNo, 1, 4),
      ORV_NUM_ROW(T, 's', CalcNo, 2, 8),          ORV_TEXT_ROW(T, Formula, "", "FA*K*(H2O/(V1*DENS))*D"),
      ORV_TEXT_ROW(T, Unit, "", "mg/100g"),       ORV_NUM_ROW(T, 's', Digit, 4, 1),
      ORV_NUM_ROW(T, 's', Fraction, 0, 1),        ORV_NUM_ROW(T, 's', DriftComp, 2, 0),
      ORV_NUM_ROW(T, 'd', Drift, 0.0, 3.5),       ORV_NUM_ROW(T, 's', CalcCheck, 0, 1),
      ORV_NUM_ROW(T, 'd', StdValue, 0.0, 440.0),  ORV_NUM_ROW(T, 'd', Permit, 0.0, 2.5),
      ORV_NUM_ROW(T, 'd', CoefK, 0.0001, 0.1),
  };
}

// The other values set Format 3, as for the HV-83 block.
std::vector<FieldRow<CTdocHC83MethodPrintPara>> HC83PrintRows() {
  using T = CTdocHC83MethodPrintPara;
  return {
      ORV_NUM_ROW(T, 's', Format, 2, 3),     ORV_NUM_ROW(T, 's', Graph, 0, 1),
      ORV_NUM_ROW(T, 's', DataList, 0, 1),   ORV_NUM_ROW(T, 's', ModelSerial, 0, 1),
      ORV_NUM_ROW(T, 's', SampleNo, 1, 0),   ORV_NUM_ROW(T, 's', TitrDate, 1, 0),
      ORV_NUM_ROW(T, 's', SampleID, 0, 1),   ORV_NUM_ROW(T, 's', MethodName, 0, 1),
      ORV_NUM_ROW(T, 's', CalcNo, 0, 1),     ORV_NUM_ROW(T, 's', SampleSize, 1, 0),
      ORV_NUM_ROW(T, 's', Result, 1, 0),     ORV_NUM_ROW(T, 's', Drift, 1, 0),
      ORV_NUM_ROW(T, 's', Blank, 0, 1),      ORV_NUM_ROW(T, 's', ReagentName, 0, 1),
      ORV_NUM_ROW(T, 's', ReagentLife, 0, 1), ORV_NUM_ROW(T, 's', TitrTime, 1, 0),
      ORV_NUM_ROW(T, 's', Factor, 0, 1),     ORV_NUM_ROW(T, 's', Operator, 0, -1),
  };
}

std::vector<FieldRow<CTdocHC83MethodServicePara>> HC83ServiceRows() {
  using T = CTdocHC83MethodServicePara;
  return {
      ORV_NUM_ROW(T, 'd', ReadyLevel, 8.3, 9.5),     ORV_NUM_ROW(T, 'd', ShortLevel, 30.0, 25.0),
      ORV_NUM_ROW(T, 'd', OpenLevel, 600.0, 550.0),  ORV_NUM_ROW(T, 'd', OverTitr, 150.0, 175.0),
      ORV_NUM_ROW(T, 'd', MeasOver, 100.0, 90.0),    ORV_NUM_ROW(T, 'd', CurrentErr, 20.0, 22.5),
      ORV_NUM_ROW(T, 'd', PotEPLevel, 200.0, 210.0),
  };
}

std::vector<FieldRow<CTdocHC83MethodMakerPara>> HC83MakerRows() {
  using T = CTdocHC83MethodMakerPara;
  return {
      ORV_NUM_ROW(T, 'd', PotMinLevel, 0.0, 12.5),
      ORV_NUM_ROW(T, 's', PotBuff, 7, 9),
      ORV_NUM_ROW(T, 's', PotCut, 2, -4),
  };
}

std::vector<FieldRow<CTdocHC83MethodConstPara>> HC83ConstRows() {
  using T = CTdocHC83MethodConstPara;
  return {
      ORV_NUM_ROW(T, 'd', Wt0, 5.0, 2.5),    ORV_NUM_ROW(T, 'd', B, 0.0, 1.5),
      ORV_NUM_ROW(T, 'd', A, 0.0, 0.25),     ORV_NUM_ROW(T, 'd', V1, 1.0, 2.0),
      ORV_NUM_ROW(T, 'd', Dens, 1.0, 0.87),  ORV_NUM_ROW(T, 'd', V2, 1.0, 3.0),
      ORV_NUM_ROW(T, 'd', Temp, 25.0, 20.5), ORV_NUM_ROW(T, 'd', D, 1.0, 1.25),
      ORV_NUM_ROW(T, 'd', FA, 1.0, 0.98),
  };
}

std::vector<FieldRow<CTdocHC83Sample>> HC83SampleRows() {
  using T = CTdocHC83Sample;
  return {
      ORV_NUM_ROW(T, 's', Option, 0, 2),        ORV_NUM_ROW(T, 's', HighSampleNo, 1, 12),
      ORV_NUM_ROW(T, 's', LowSampleNo, 1, 3),   ORV_TEXT_ROW(T, SampleName, "", "Xylene"),
      ORV_TEXT_ROW(T, SampleID, "", "B-7"),     ORV_NUM_ROW(T, 'd', Blank, 0.0, 2.0),
      ORV_NUM_ROW(T, 's', MethodNo, 0, 4),      ORV_NUM_ROW(T, 'd', Wt1, 5.0, 5.0),
      ORV_NUM_ROW(T, 's', Wt1Input, 0, 1),      ORV_NUM_ROW(T, 'd', Wt2, 0.0, 5.5),
      ORV_NUM_ROW(T, 's', Wt2Input, 0, -1),     ORV_NUM_ROW(T, 'd', Wt0, 5.0, 4.0),
      ORV_NUM_ROW(T, 'd', B, 0.0, 0.75),        ORV_NUM_ROW(T, 'd', A, 0.0, 0.125),
      ORV_NUM_ROW(T, 'd', V1, 1.0, 1.5),        ORV_NUM_ROW(T, 'd', Dens, 1.0, 0.86),
      ORV_NUM_ROW(T, 'd', V2, 1.0, 2.5),        ORV_NUM_ROW(T, 'd', Temp, 25.0, 22.0),
      ORV_NUM_ROW(T, 'd', D, 1.0, 0.5),         ORV_NUM_ROW(T, 'd', Factor, 1.0, 1.02),
  };
}

std::vector<FieldRow<CTdocHC83Decimal>> HC83DecimalRows() {
  using T = CTdocHC83Decimal;
  return {
      ORV_NUM_ROW(T, 's', SampDigit, 4, 1),   ORV_NUM_ROW(T, 's', SampFraction, 0, 1),
      ORV_NUM_ROW(T, 's', StatisDigit, 4, 2), ORV_NUM_ROW(T, 's', StatisFraction, 0, -1),
  };
}

}  // namespace

#define ORV_KF_LAYOUT_ROWS(Class, rows)                            \
  auto KFLayout<Class>::Rows() -> const std::vector<FieldRow<T>>& { \
    static const std::vector<FieldRow<T>> table = rows;             \
    return table;                                                   \
  }

ORV_KF_LAYOUT_ROWS(CTdocHV83TitrDataUnitInfo, UnitInfoRows<T>())
ORV_KF_LAYOUT_ROWS(CTdocHC83TitrDataUnitInfo, UnitInfoRows<T>())
ORV_KF_LAYOUT_ROWS(CTdocHV83GraphPara, GraphRows<T>())
ORV_KF_LAYOUT_ROWS(CTdocHC83GraphPara, GraphRows<T>())
ORV_KF_LAYOUT_ROWS(CTdocHV83MethodOptionPara, OptionRows<T>())
ORV_KF_LAYOUT_ROWS(CTdocHC83MethodOptionPara, OptionRows<T>())
ORV_KF_LAYOUT_ROWS(CTdocHV83MethodRepeatPara, RepeatRows<T>())
ORV_KF_LAYOUT_ROWS(CTdocHC83MethodRepeatPara, RepeatRows<T>())
ORV_KF_LAYOUT_ROWS(CTdocHV83Variable, VariableRows<T>())
ORV_KF_LAYOUT_ROWS(CTdocHC83Variable, VariableRows<T>())
ORV_KF_LAYOUT_ROWS(CTdocHV83MethodTitrPara, TitrRows())
ORV_KF_LAYOUT_ROWS(CTdocHV83MethodCtrlPara, CtrlRows())
ORV_KF_LAYOUT_ROWS(CTdocHV83MethodCalcPara, CalcRows())
ORV_KF_LAYOUT_ROWS(CTdocHV83MethodPrintPara, PrintRows())
ORV_KF_LAYOUT_ROWS(CTdocHV83MethodReagentPara, HV83ReagentRows())
ORV_KF_LAYOUT_ROWS(CTdocHC83MethodReagentPara, HC83ReagentRows())
ORV_KF_LAYOUT_ROWS(CTdocHV83MethodServicePara, ServiceRows())
ORV_KF_LAYOUT_ROWS(CTdocHV83MethodMakerPara, MakerRows())
ORV_KF_LAYOUT_ROWS(CTdocHV83MethodConstPara, ConstRows())
ORV_KF_LAYOUT_ROWS(CTdocHV83Sample, SampleRows())
ORV_KF_LAYOUT_ROWS(CTdocHV83Decimal, DecimalRows())
ORV_KF_LAYOUT_ROWS(CTdocHV83DataListData, DataListRows<T>())
ORV_KF_LAYOUT_ROWS(CTdocHC83DataListData, DataListRows<T>())
ORV_KF_LAYOUT_ROWS(CTdocHC83MethodTitrPara, HC83TitrRows())
ORV_KF_LAYOUT_ROWS(CTdocHC83MethodCtrlPara, HC83CtrlRows())
ORV_KF_LAYOUT_ROWS(CTdocHC83MethodCalcPara, HC83CalcRows())
ORV_KF_LAYOUT_ROWS(CTdocHC83MethodPrintPara, HC83PrintRows())
ORV_KF_LAYOUT_ROWS(CTdocHC83MethodServicePara, HC83ServiceRows())
ORV_KF_LAYOUT_ROWS(CTdocHC83MethodMakerPara, HC83MakerRows())
ORV_KF_LAYOUT_ROWS(CTdocHC83MethodConstPara, HC83ConstRows())
ORV_KF_LAYOUT_ROWS(CTdocHC83Sample, HC83SampleRows())
ORV_KF_LAYOUT_ROWS(CTdocHC83Decimal, HC83DecimalRows())

#undef ORV_KF_LAYOUT_ROWS

}  // namespace orv::test
