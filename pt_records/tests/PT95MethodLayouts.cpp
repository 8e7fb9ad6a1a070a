// The rows of the PT-95 method blocks' tables (PT95MethodLayouts.h).
#include "PT95MethodLayouts.h"

#include <string>
#include <vector>

namespace orv::test::pt95 {

// Element i of an array member, as a row: the accessors get i back as the
// row's index.
#define PT95_INDEXED_NUM_ROW(T, kind, Name, i, def, other)                                         \
  ::orv::test::FieldRow<T> {                                                                       \
    kind, #Name, static_cast<double>(def), static_cast<double>(other), "", "",                     \
        [](const T& o, int k) { return static_cast<double>(o.Get##Name(static_cast<short>(k))); }, \
        nullptr,                                                                                   \
        [](T& o, double v, int k) {                                                                \
          o.Set##Name(static_cast<short>(k), static_cast<decltype(o.Get##Name(0))>(v));            \
        },                                                                                         \
        nullptr, i                                                                                 \
  }
#define PT95_INDEXED_TEXT_ROW(T, Name, i, def, other)                         \
  ::orv::test::FieldRow<T> {                                                  \
    't', #Name, 0, 0, def, other, nullptr,                                    \
        [](const T& o, int k) {                                               \
          return std::string(o.Get##Name(static_cast<short>(k)).GetString()); \
        },                                                                    \
        nullptr,                                                              \
        [](T& o, const std::string& v, int k) {                               \
          o.Set##Name(static_cast<short>(k), CString(v.c_str()));             \
        },                                                                    \
        i                                                                     \
  }

auto Layout<CTdocPT95MethodTitrPara>::Rows() -> const std::vector<FieldRow<T>>& {
  static const std::vector<FieldRow<T>> rows = {
      ORV_NUM_ROW(T, 's', TitrMode, 1, 6),
      ORV_NUM_ROW(T, 's', TitrForm, 0, 2),
      ORV_NUM_ROW(T, 's', BlankMode, 0, 1),
      ORV_NUM_ROW(T, 's', BuretteNo, 1, 3),
      ORV_NUM_ROW(T, 's', DetectMain, 1, 5),
      ORV_NUM_ROW(T, 's', DetectSub, 1, -1),  // stored FF FF FF FF
      ORV_NUM_ROW(T, 's', PhPola, 0, 1),
      ORV_NUM_ROW(T, 's', Direction, 0, 2),
      ORV_TEXT_ROW(T, MaxVolume, "20.0000", "10.0000"),
      ORV_NUM_ROW(T, 's', DoseMode, 0, 3),
      ORV_NUM_ROW(T, 'i', WaitTime, 0, 70000),
  };
  return rows;
}

auto Layout<CTdocPT95MethodDosePara>::Rows() -> const std::vector<FieldRow<T>>& {
  static const std::vector<FieldRow<T>> rows = {
      ORV_TEXT_ROW(T, MaxVolume, "20.0000", "5.0000"), ORV_TEXT_ROW(T, StopLev, "0.00", "250.00"),
      ORV_TEXT_ROW(T, DiffStopLev, "0.00", "-12.50"),  ORV_NUM_ROW(T, 'i', CutOffTime, 0, 15),
      ORV_TEXT_ROW(T, DispVolume, "0.1000", "0.0250"), ORV_NUM_ROW(T, 's', DispSpeed, 0, 40),
      ORV_NUM_ROW(T, 'i', WaitTime, 50, -7),
  };
  return rows;
}

auto Layout<CTdocPT95MethodPreParaOne>::Rows() -> const std::vector<FieldRow<T>>& {
  static const std::vector<FieldRow<T>> rows = {
      ORV_NUM_ROW(T, 's', DoseMode, 0, 4),      ORV_NUM_ROW(T, 's', BuretteNo, 1, 2),
      ORV_NUM_ROW(T, 's', DetectMode, 1, 12),   ORV_TEXT_ROW(T, MaxVolume, "20.0000", "2.5000"),
      ORV_TEXT_ROW(T, StopLev, "0.00", "7.00"), ORV_TEXT_ROW(T, DiffStopLev, "0.00", "3.25"),
      ORV_NUM_ROW(T, 'i', CutOffTime, 0, 9),    ORV_TEXT_ROW(T, DispVolume, "0.1000", "1.0000"),
      ORV_NUM_ROW(T, 's', DispDirec, 0, 1),     ORV_NUM_ROW(T, 'i', WaitTime, 0, 40000),
      ORV_NUM_ROW(T, 's', DispSpeed, 50, 80),   ORV_NUM_ROW(T, 's', StirSpeed, 4, -3),
  };
  return rows;
}

auto Layout<CTdocPT95MethodAfterPara>::Rows() -> const std::vector<FieldRow<T>>& {
  static const std::vector<FieldRow<T>> rows = {
      ORV_NUM_ROW(T, 's', Mode, 0, 1),
      ORV_NUM_ROW(T, 's', MethodNo, 0, 19),
      ORV_NUM_ROW(T, 's', TitrCunt, 0, 3),
  };
  return rows;
}

// DataList is off by default, every other switch on; the other values
// count up from 2 so that no two switches hold the same value.
auto Layout<CTdocPT95MethodReportPara>::Rows() -> const std::vector<FieldRow<T>>& {
  static const std::vector<FieldRow<T>> rows = {
      ORV_NUM_ROW(T, 's', Format, 1, 2),       ORV_NUM_ROW(T, 's', DataList, 0, 3),
      ORV_NUM_ROW(T, 's', Graph, 1, 4),        ORV_NUM_ROW(T, 's', ModelSerial, 1, 5),
      ORV_NUM_ROW(T, 's', MethodName, 1, 6),   ORV_NUM_ROW(T, 's', SampleNo, 1, 7),
      ORV_NUM_ROW(T, 's', SampleID, 1, 8),     ORV_NUM_ROW(T, 's', TitrDate, 1, 9),
      ORV_NUM_ROW(T, 's', ReagentName, 1, 10), ORV_NUM_ROW(T, 's', TitrPara, 1, 11),
      ORV_NUM_ROW(T, 's', CtrlPara, 1, 12),    ORV_NUM_ROW(T, 's', CalcPara, 1, 13),
      ORV_NUM_ROW(T, 's', Constant, 1, 14),    ORV_NUM_ROW(T, 's', Blank, 1, 15),
      ORV_NUM_ROW(T, 's', PreRslt, 1, 16),     ORV_NUM_ROW(T, 's', InitInfo, 1, 17),
      ORV_NUM_ROW(T, 's', FinalInfo, 1, 18),   ORV_NUM_ROW(T, 's', DoseVolume, 1, 19),
      ORV_NUM_ROW(T, 's', FinalVolume, 1, 20), ORV_NUM_ROW(T, 's', TitrTime, 1, 21),
      ORV_NUM_ROW(T, 's', SampleSize, 1, 22),  ORV_NUM_ROW(T, 's', SampleConst, 1, 23),
      ORV_NUM_ROW(T, 's', EPData, 1, 24),      ORV_NUM_ROW(T, 's', Result, 1, 25),
      ORV_NUM_ROW(T, 's', Operator, 1, -26),
  };
  return rows;
}

auto Layout<CTdocPT95MethodCtrlPara>::Rows() -> const std::vector<FieldRow<T>>& {
  static const std::vector<FieldRow<T>> rows = {
      ORV_NUM_ROW(T, 's', EPCount, 0, 5),
      ORV_NUM_ROW(T, 's', Gain, 0, 2),
      ORV_NUM_ROW(T, 's', CtrlSpd, 1, 3),
      ORV_NUM_ROW(T, 's', StirSpeed, 4, -8),
      ORV_TEXT_ROW(T, EndLev1st, "0.00", "150.00"),
      ORV_TEXT_ROW(T, EndLev2nd, "0.00", "300.00"),
      ORV_TEXT_ROW(T, RelChgLev, "0.00", "12.50"),
      ORV_NUM_ROW(T, 'i', RelChgLevSpd, 50, 51),
      ORV_NUM_ROW(T, 'i', LagTime, 30, 31),
      ORV_TEXT_ROW(T, StatLev, "0.00", "7.00"),
      ORV_NUM_ROW(T, 'i', EdLimitTime, 0, 600),
      ORV_TEXT_ROW(T, OffSetPot, "0.00", "-5.00"),
      ORV_NUM_ROW(T, 'i', SampTime1, 0, 101),
      ORV_NUM_ROW(T, 'i', SampTime2, 0, 102),
      ORV_NUM_ROW(T, 'i', SampTime3, 0, 103),
      ORV_NUM_ROW(T, 'i', SampTime4, 0, 104),
      ORV_NUM_ROW(T, 'i', SampTime5, 0, 105),
      ORV_TEXT_ROW(T, ESence, "50.0", "55.0"),
      ORV_NUM_ROW(T, 's', DirecDeg, 0, 2),
      ORV_TEXT_ROW(T, ESenceDeg, "30.0", "35.0"),
      ORV_TEXT_ROW(T, ESenceDiff, "100.0", "110.0"),
      ORV_NUM_ROW(T, 's', AutoSimu, 0, 1),
      ORV_NUM_ROW(T, 's', ESenceFlag, 0, 1),
      ORV_TEXT_ROW(T, DataSampPot, "4.5", "4.6"),
      ORV_TEXT_ROW(T, DataSampVol, "0.5000", "0.5500"),
      ORV_TEXT_ROW(T, Stability, "0.5", "0.6"),
      ORV_NUM_ROW(T, 'i', DelayTime, 1, 2),
      ORV_NUM_ROW(T, 'i', LimitTime, 30, 32),
      ORV_TEXT_ROW(T, UnitVol1st, "0.2000", "0.2100"),
      ORV_TEXT_ROW(T, UnitVol2nd, "0.1000", "0.1100"),
      ORV_TEXT_ROW(T, UnitVol3rd, "0.0750", "0.0760"),
      ORV_TEXT_ROW(T, UnitVol4th, "0.0500", "0.0510"),
      ORV_TEXT_ROW(T, ChgDiff1st, "20.0", "21.0"),
      ORV_TEXT_ROW(T, ChgDiff2nd, "60.0", "61.0"),
      ORV_TEXT_ROW(T, ChgDiff3rd, "100.0", "101.0"),
      ORV_TEXT_ROW(T, CtrlSpdSet, "2.0", "2.5"),
      ORV_NUM_ROW(T, 'i', CutOffTime, 0, 3),
      ORV_TEXT_ROW(T, UnitVol, "0.1000", "0.1200"),
      ORV_NUM_ROW(T, 'i', DispSpd, 100, 90),
      ORV_NUM_ROW(T, 'i', IntegTime, 60, 61),
      ORV_NUM_ROW(T, 'i', StLimitTime, 0, 62),
      ORV_TEXT_ROW(T, Disp1st, "0.10", "0.11"),
      ORV_TEXT_ROW(T, Disp2nd, "0.05", "0.06"),
      ORV_TEXT_ROW(T, StabirityOIL, "5.0", "5.5"),
      ORV_TEXT_ROW(T, ChangLev, "0.0", "0.5"),
      ORV_TEXT_ROW(T, OverVol, "0.0000", "0.0100"),
      ORV_NUM_ROW(T, 's', EPArea, 0, 1),
      ORV_TEXT_ROW(T, VolLower, "0.0000", "1.0000"),
      ORV_TEXT_ROW(T, VolUpper, "20.0000", "19.0000"),
      ORV_TEXT_ROW(T, LevLower, "-2400.0", "-2000.0"),
      ORV_TEXT_ROW(T, LevUpper, "2400.0", "2000.0"),
      ORV_NUM_ROW(T, 's', Separation, 0, 1),
      ORV_TEXT_ROW(T, SepaLev, "0.0", "0.7"),
      ORV_NUM_ROW(T, 's', SepaLevStop, 0, 1),
      ORV_TEXT_ROW(T, EndLev, "0.0", "0.8"),
      ORV_NUM_ROW(T, 'i', EndTime, 30, 33),
  };
  return rows;
}

auto Layout<CTdocPT95MethodCalcPara>::Rows() -> const std::vector<FieldRow<T>>& {
  static const std::vector<FieldRow<T>> rows = [] {
    std::vector<FieldRow<T>> r = {
        ORV_NUM_ROW(T, 's', CalcType, 0, 2),
        ORV_NUM_ROW(T, 's', CalcFormula, 0, -2),
    };
    // Per formula, the nine members of formula i together.
    for (short i = 0; i < 5; ++i) {
      const std::string n = std::to_string(i + 1);
      r.push_back(PT95_INDEXED_NUM_ROW(T, 's', EpPositionSet, i, i == 0 ? 1 : 0, i == 0 ? 0 : 1));
      r.push_back(PT95_INDEXED_TEXT_ROW(
          T, Formula, i, "(EP" + n + "-BL1)*TF1*C" + n + "*K" + n + "/S", "EP" + n + "*FA/S"));
      r.push_back(PT95_INDEXED_TEXT_ROW(T, Unit, i, "       ", "mg/L " + n));
      r.push_back(PT95_INDEXED_NUM_ROW(T, 's', EPPosition, i, i, 10 + i));
      r.push_back(PT95_INDEXED_NUM_ROW(T, 's', Digit, i, 0, 2 + i));
      r.push_back(PT95_INDEXED_NUM_ROW(T, 's', Fraction, i, 0, -1 - i));
      r.push_back(PT95_INDEXED_NUM_ROW(T, 's', CalcCheck, i, 0, 20 + i));
      r.push_back(PT95_INDEXED_TEXT_ROW(T, StdValue, i, "0", "10." + n));
      r.push_back(PT95_INDEXED_TEXT_ROW(T, Permit, i, "0.0000", "0.5" + n));
    }
    const std::vector<FieldRow<T>> tail = {
        ORV_NUM_ROW(T, 's', CalcTempComp, 0, 2),
        ORV_TEXT_ROW(T, CorrTemp, "20.00", "21.50"),
        ORV_TEXT_ROW(T, LiquTemp, "20.00", "25.00"),
        ORV_TEXT_ROW(T, CompTemp, "20.00", "19.00"),
        ORV_TEXT_ROW(T, ParameterA, "0.00000", "0.10000"),
        ORV_TEXT_ROW(T, ParameterB, "0.00000", "-0.00100"),
        ORV_NUM_ROW(T, 's', BlankReplace, 0, 1),
        ORV_NUM_ROW(T, 's', FactorReplace, 0, 3),
    };
    r.insert(r.end(), tail.begin(), tail.end());
    return r;
  }();
  return rows;
}

auto Layout<CTdocPT95MethodConstPara>::Rows() -> const std::vector<FieldRow<T>>& {
  static const std::vector<FieldRow<T>> rows = [] {
    std::vector<FieldRow<T>> r;
    for (short i = 0; i < 5; ++i) {
      const std::string n = std::to_string(i + 1);
      r.push_back(PT95_INDEXED_TEXT_ROW(T, ConcCoeff, i, "1.00000", "2.0000" + n));
      r.push_back(PT95_INDEXED_TEXT_ROW(T, UnitCoeff, i, "1.00000", "0.1000" + n));
    }
    r.push_back(ORV_TEXT_ROW(T, Constant, "1.00000", "3.14159"));
    r.push_back(ORV_TEXT_ROW(T, LocalFactor, "1.00000", "0.99870"));
    return r;
  }();
  return rows;
}

#undef PT95_INDEXED_NUM_ROW
#undef PT95_INDEXED_TEXT_ROW

}  // namespace orv::test::pt95
