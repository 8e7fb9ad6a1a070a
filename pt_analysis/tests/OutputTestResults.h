// The results the export tests build: a PT-83 result (EP Stop, two end
// points, formulas 1 and 3), a PT-42 result (Intersect, no end point) and a
// PT-95 result. The CSV files of testdata/csv were written by hand for them.
#pragma once

#include "OleDateTime.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"

namespace orv::test {

inline CTdocPT83EPData EP83(double volume, double level) {
  CTdocPT83EPData ep;
  ep.SetType(0);
  ep.SetEnable(1);
  ep.SetVolume(volume);
  ep.SetLevel(level);
  return ep;
}

inline void Variable83(CTdocPT83TitrData& r, short i, const char* name, double value, int used = 1) {
  r.SetVarlistCalcVarName(i, name);
  r.SetVarlistCalcVarValue(i, value);
  r.SetVarlistCalcVarUseFlag(i, used);
}

inline void Point83(CTdocPT83TitrData& r, short i, double volume, double level, double sub, double diff, double deg,
             short status) {
  r.SetDataListVolume(i, volume);
  r.SetDataListLevel(i, level);
  r.SetDataListSubVal(i, sub);
  r.SetDataListDiff(i, diff);
  r.SetDataListDegVal(i, deg);
  r.SetDataListStatus(i, status);
  r.SetDataListTime(i, 0.0);
}

// The variables both PT-83 results use: CONC (73) is used but never
// listed, BL11 and DEQN only for PT-42 results, CEP1 not used.
inline void Constants83(CTdocPT83TitrData& r) {
  Variable83(r, 5, "CEP1", 7.0, 0);
  Variable83(r, 20, "FI", 1.0);
  Variable83(r, 48, "TF", 1.00235);
  Variable83(r, 73, "CONC", 5.0);
  Variable83(r, 78, "VT5", 2.5);
  Variable83(r, 79, "BL11", 0.125);
  Variable83(r, 99, "DEQN", -3.0);
}

inline CTdocPT83TitrData PT83Result() {
  CTdocPT83TitrData r;
  r.SetTitrDate(COleDateTime(2011, 1, 31, 12, 34, 56));
  r.SetConnectCh(2);
  r.SetMethodName("Acid, strong");
  r.SetMeasTime(COleDateTime(1899, 12, 30, 0, 5, 30));
  r.SetSampleName("NaOH 0.1 mol/L");
  r.SetSampleSize1(1.2345);
  r.SetSampleSize2(0.0);
  r.SetDecimalSampDigit(4);
  r.SetDecimalSampFraction(0);
  r.SetSampleSizeUnit("g");
  r.SetReagentName("HCl \"A\"");
  r.SetTitrParaDetectMain(1);
  r.SetTitrParaDetectSub(0);
  r.SetModeParaTitrMode(1);
  r.SetModeParaTitrForm(0);
  r.SetEPDataEP(0, EP83(5.1234, 123.4));
  r.SetEPDataEP(1, EP83(9.8765, -45.6));
  r.SetEPDataEPCnt(2);
  for (short i = 0; i < 5; ++i) r.SetCalcError(i, 1);
  r.SetCalcError(0, 0);
  r.SetCalcResult(0, 12.3456);
  r.SetCalcParaDigit(0, 2);
  r.SetCalcParaFraction(0, 0);
  r.SetCalcParaFormula(0, "EP1*TF*10/S");
  r.SetCalcParaUnit(0, "mg/L");
  r.SetCalcError(2, 0);
  r.SetCalcResult(2, 0.5);
  r.SetCalcParaDigit(2, 3);
  r.SetCalcParaFraction(2, 0);
  r.SetCalcParaFormula(2, "CO1-BL1");
  r.SetCalcParaUnit(2, "%");
  Constants83(r);
  Point83(r, 0, 0.0, 100.0, 0.0, 0.0, 0.0, 0);
  Point83(r, 1, 0.5, 150.2, 0.0, 100.0, 0.0, 3);
  Point83(r, 2, 1.25, 200.0, 0.0, -12.5, 0.0, 2);
  r.SetDataListCnt(3);
  // Values only the word-processor report shows.
  r.SetUnitModel("PT-83");
  r.SetUnitSerial("A1234");
  r.SetSampleID("Lot 7");
  r.SetSampleHighSampleNo(1);
  r.SetSampleLowSampleNo(3);
  r.SetTitrParaBuretteNo(2);
  r.SetInitLevel(12.3);
  r.SetInitTempFlag(1);
  r.SetInitTemp(25.0);
  r.SetFinalLevel(456.7);
  r.SetFinalVolume(10.5);
  r.SetEditInfoEditOprator("Suzuki");
  return r;
}

inline CTdocPT83TitrData PT42Result() {
  CTdocPT83TitrData r;
  r.SetUnitModel("PT-42");
  r.SetTitrDate(COleDateTime(2012, 7, 4, 8, 9, 10));
  r.SetConnectCh(1);
  r.SetMethodName("Vinegar");
  r.SetMeasTime(COleDateTime(1899, 12, 30, 0, 2, 3));
  r.SetSampleName("Vinegar*2");
  r.SetSampleSize1(10.0);
  r.SetSampleSize2(0.0);
  r.SetDecimalSampDigit(2);
  r.SetDecimalSampFraction(0);
  r.SetSampleSizeUnit("mL");
  r.SetReagentName("NaOH");
  r.SetTitrParaDetectMain(2);
  r.SetTitrParaDetectSub(1);
  r.SetModeParaTitrMode(1);
  r.SetModeParaTitrForm(2);
  r.SetEPDataEPCnt(0);
  for (short i = 0; i < 5; ++i) r.SetCalcError(i, 1);
  Constants83(r);
  Point83(r, 0, 0.0, 3.45, 12.5, 1.0, 45.0, 0);
  Point83(r, 1, 0.1, 4.5, 20.0, 2.0, 30.5, 1);
  r.SetDataListCnt(2);
  return r;
}

inline CTdocPT95TitrData PT95Result() {
  CTdocPT95TitrData r;
  r.SetTitrDate(COleDateTime(2013, 11, 22, 15, 16, 17));
  r.SetTitrParaDetectMain(2);
  r.SetMethodName("Oil TAN");
  r.SetMeasTime(COleDateTime(1899, 12, 30, 1, 0, 0));
  r.SetSampleName("Oil; lot 7");
  r.SetSampleSize("2.0005");
  r.SetSampleUnit("g");
  r.SetTitrParaTitrMode(1);
  r.SetTitrParaTitrForm(0);
  CTdocPT95EPData ep;
  ep.SetType(0);
  ep.SetEnable(1);
  ep.SetVolume("3.2100");
  ep.SetLevel("7.85");
  r.SetEPDataEP(0, ep);
  r.SetEPDataEPCnt(1);
  for (short i = 0; i < 5; ++i) r.SetCalcSuccess(i, 0);
  r.SetCalcSuccess(0, 1);
  r.SetCalcResult(0, "0.4567");
  r.SetCalcParaFormula(0, "(EP1-BL1)*TF*5.611/S");
  r.SetCalcParaUnit(0, "mgKOH/g");
  const struct {
    short index;
    const char* name;
    const char* value;
    int used;
  } variables[] = {{0, "EP1", "3.2100", 1}, {1, "EP2", "9.9", 0}, {73, "TITR", "1", 1}, {75, "LAST", "0.5", 1}};
  for (const auto& v : variables) {
    r.SetVarlistCalcVarName(v.index, v.name);
    r.SetVarlistCalcVarValue(v.index, v.value);
    r.SetVarlistCalcVarUseFlag(v.index, v.used);
  }
  const struct {
    double volume, level, diff;
    short status;
  } points[] = {{0.0, 3.0, 0.0, 0}, {0.5, 3.25, 0.5, 2}};
  for (short i = 0; i < 2; ++i) {
    r.SetDataListVolume(i, points[i].volume);
    r.SetDataListLevel(i, points[i].level);
    r.SetDataListDiff(i, points[i].diff);
    r.SetDataListStatus(i, points[i].status);
    r.SetDataListTime(i, 0);
  }
  r.SetDataListCnt(2);
  // Values only the word-processor report shows.
  r.SetUnitModel("PT-95");
  r.SetUnitSerial("B5678");
  r.SetTitrParaBuretteNo(3);
  r.SetInitLevel("3.00");
  r.SetInitTemp("24.5");
  r.SetFinalLevel("9.10");
  r.SetFinalVolume("4.0000");
  r.SetEditInfoEditOprator("Tanaka");
  return r;
}

}  // namespace orv::test
