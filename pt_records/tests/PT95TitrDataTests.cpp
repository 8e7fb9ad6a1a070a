// The PT-95 result record: defaults, copies and comparison, index rules,
// counts, the end-point and candidate lists, tests, graph ranges, display
// texts and the accessors that reach into the method.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ByteBuilder.h"
#include "PT95MethodLayouts.h"
#include "Tda7DocumentBuilder.h"
#include "TdocPT95TitrData.h"

namespace {

using orv::test::StoreBytes;
using Bytes = std::vector<uint8_t>;

CTdocPT95TitrData FullRecord() {
  CTdocPT95TitrData r;
  orv::test::tda7::FillRecord(r, orv::test::tda7::FullValues());
  return r;
}

CTdocPT95EPData EndPoint(short type, const char* volume, short enable = 1) {
  CTdocPT95EPData ep;
  ep.SetType(type);
  ep.SetEnable(enable);
  ep.SetVolume(volume);
  return ep;
}

std::vector<std::string> Volumes(const CTdocPT95TitrData& r) {
  std::vector<std::string> volumes;
  for (short i = 0; i < r.GetEPCount(); ++i) volumes.push_back(r.GetEPDataVolume(i).GetString());
  return volumes;
}

// --- Defaults, copies, comparison -----------------------------------------------

TEST(PT95TitrData, NewRecordHoldsTheDefaults) {
  const CTdocPT95TitrData r;
  EXPECT_EQ(r.GetUnitModel(), "");
  EXPECT_EQ(r.GetNUXSerial(), "");
  EXPECT_EQ(r.GetDRUVersion(9), "");
  for (const CString& text : {r.GetInitTemp(), r.GetInitLevel(), r.GetFinalTemp(),
                              r.GetFinalLevel(), r.GetFinalVolume(), r.GetBuretTemp(),
                              r.GetConstFI(), r.GetConstDV(), r.GetCalcResult(4),
                              r.GetConstPK(4), r.GetConstFCO(0), r.GetConstPD(2),
                              r.GetConstVTi(3), r.GetConstBL(9), r.GetConstTF(9)})
    EXPECT_EQ(text, "0.0");
  for (short i = 0; i < 5; ++i) {
    EXPECT_EQ(r.GetCalcUnit(i), "");
    EXPECT_EQ(r.GetCalcSuccess(i), 0);
    EXPECT_EQ(r.GetEPDataVolume(i), "0.0000");
  }
  EXPECT_EQ(r.GetEPDataEPCnt(), 0);
  EXPECT_EQ(r.GetDataListCnt(), 0);
  EXPECT_EQ(r.GetCandidateCnt(), 0);
  EXPECT_EQ(r.GetPreampCode(), 1);
  EXPECT_EQ(r.GetFlagRecalc(), 0);
  EXPECT_EQ(r.GetDataListTime(255), -1);
  EXPECT_EQ(r.GetCandidateType(19), -1);
  EXPECT_EQ(r.GetSampleHighSampleNo(), 1);
  EXPECT_EQ(r.GetDecimalSampDigit(), -1);
  EXPECT_EQ(r.GetGraphMaxLevMV(), 100.0);
  EXPECT_EQ(r.GetVarlistRoundUpDigit(), 8);
  EXPECT_EQ(r.GetVarlistCalcVarValue(75), "0.0");
  EXPECT_EQ(r.GetCalcParaFormula(0), "(EP1-BL1)*TF1*C1*K1/S");
  EXPECT_EQ(r.GetEditInfoEditCount(), -1);
  EXPECT_EQ(r.GetMeasTime(), r.GetTitrDate());
  EXPECT_EQ(r.GetRecalcDate(), r.GetTitrDate());
  EXPECT_EQ(r.GetTitrDate().GetStatus(), COleDateTime::valid);
}

TEST(PT95TitrData, CopiesAreDeepAndInitParameterRestoresTheDefaults) {
  const CTdocPT95TitrData source = FullRecord();
  const Bytes stored = StoreBytes(const_cast<CTdocPT95TitrData&>(source));
  CTdocPT95TitrData copy(source);
  EXPECT_EQ(StoreBytes(copy), stored);
  CTdocPT95TitrData assigned;
  assigned = source;
  EXPECT_EQ(StoreBytes(assigned), stored);

  assigned.SetDataListLevel(3, 1.5);
  assigned.SetCalcParaFormula(2, "EP1");
  assigned.SetConstBL(9, "7");
  EXPECT_EQ(StoreBytes(const_cast<CTdocPT95TitrData&>(source)), stored);

  assigned.InitParameter();
  CTdocPT95TitrData fresh;
  fresh.SetTitrDate(assigned.GetTitrDate());
  fresh.SetMeasTime(assigned.GetMeasTime());
  fresh.SetRecalcDate(assigned.GetRecalcDate());
  EXPECT_EQ(StoreBytes(assigned), StoreBytes(fresh));
}

// The same titration: the titrator's unit information and the titration
// date; nothing else counts.
TEST(PT95TitrData, EqualWhenUnitAndTitrationDateAreEqual) {
  CTdocPT95TitrData a = FullRecord();
  CTdocPT95TitrData b;
  b.SetUnitInfo(a.GetUnitInfo());
  b.SetTitrDate(a.GetTitrDate());
  EXPECT_EQ(a == b, 1);
  EXPECT_EQ(a != b, 0);
  b.SetNUXSerial("other changer");
  EXPECT_EQ(a == b, 1);

  CTdocPT95TitrData c(b);
  c.SetUnitSerial(CString(a.GetUnitSerial()).MakeLower());
  EXPECT_EQ(a == c, 0);
  c = b;
  COleDateTime date = a.GetTitrDate();
  date.SetStatus(COleDateTime::invalid);
  c.SetTitrDate(date);
  EXPECT_EQ(a != c, 1);
}

TEST(PT95TitrData, StatisticsAgreeByMethodNameAndAsAsked) {
  CTdocPT95TitrData a;
  a.SetMethodName("Acid value");
  a.SetSampleName("Oil A");
  a.SetSampleHighSampleNo(3);
  CTdocPT95TitrData b(a);
  b.SetSampleName("Oil B");
  b.SetSampleHighSampleNo(4);
  EXPECT_EQ(a.IsAgreeStatistics(b, 0, 0, 1), 1);
  EXPECT_EQ(a.IsAgreeStatistics(b, 1, 0, 0), 0);
  EXPECT_EQ(a.IsAgreeStatistics(b, 0, 1, 0), 0);
  b.SetSampleName("Oil A");
  EXPECT_EQ(a.IsAgreeStatistics(b, 1, 0, 0), 1);
  b.SetMethodName("acid value");
  EXPECT_EQ(a.IsAgreeStatistics(b, 0, 0, 0), 0);
}

// --- Index rules and counts -----------------------------------------------------

TEST(PT95TitrData, IndexesOutsideTheArraysReadElementZeroAndWriteNothing) {
  CTdocPT95TitrData r = FullRecord();
  EXPECT_EQ(r.GetCalcResult(7), r.GetCalcResult(0));
  EXPECT_EQ(r.GetConstTF(10), r.GetConstTF(0));
  EXPECT_EQ(r.GetDRUInfo(10) == r.GetDRUInfo(0), 1);
  EXPECT_EQ(r.GetDRUModel(-1), r.GetDRUModel(0));
  EXPECT_EQ(r.GetDataListVolume(256), r.GetDataListVolume(0));
  EXPECT_EQ(r.GetCandidateE7Val(20), r.GetCandidateE7Val(0));
  EXPECT_EQ(r.GetEPDataTanLev4(5), r.GetEPDataTanLev4(0));
  EXPECT_EQ(r.GetEPVolume(70000), r.GetEPVolume(0));
  EXPECT_EQ(r.GetTanVol2(-1), r.GetTanVol2(0));
  EXPECT_EQ(r.GetVarlistCalcVarName(76), r.GetVarlistCalcVarName(0));
  EXPECT_EQ(r.GetPreParaMaxVolume(5), r.GetPreParaMaxVolume(0));
  EXPECT_EQ(r.GetCalcParaDigit(5), r.GetCalcParaDigit(0));

  const Bytes before = StoreBytes(r);
  r.SetCalcResult(-1, "1");
  r.SetCalcSuccess(5, 1);
  r.SetConstBL(10, "1");
  r.SetDRUInfo(10, CTdocPT95TitrDataUnitInfo());
  r.SetDRUSerial(10, "x");
  r.SetEPDataEP(5, CTdocPT95EPData());
  r.SetEPDataVolume(-1, "x");
  r.SetDataList(256, CTdocPT95DataListData());
  r.SetDataListLevel(300, 1.0);
  r.SetCandidate(20, CTdocPT95CandidateData());
  r.SetCandidateType(-2, 1);
  r.SetVarlistCalcVar(76, CTdocPT95Variable());
  r.SetVarlistCalcVarValue(-1, "x");
  r.SetCalcVarListCalcVarValueIndex(76, "x");
  r.SetCalcParaFormula(5, "x");
  r.SetConstParaUnitCoeff(-1, "x");
  r.SetPreParaStopLev(5, "x");
  EXPECT_EQ(StoreBytes(r), before);
}

TEST(PT95TitrData, CountSettersHoldTheCountsToTheirArrays) {
  CTdocPT95TitrData r;
  r.SetDataListCnt(300);
  r.SetCandidateCnt(21);
  r.SetEPDataEPCnt(6);
  EXPECT_EQ(r.GetDataListCnt(), 256);
  EXPECT_EQ(r.GetCandidateCnt(), 20);
  EXPECT_EQ(r.GetEPDataEPCnt(), 5);
  r.SetDataListCnt(-1);
  r.SetCandidateCnt(-20);
  r.SetEPDataEPCnt(-32768);
  EXPECT_EQ(r.GetDataListCnt(), 0);
  EXPECT_EQ(r.GetCandidateCnt(), 0);
  EXPECT_EQ(r.GetEPCount(), 0);
  r.SetDataListCnt(256);
  EXPECT_EQ(r.GetFormattedDataListVolume(255), "-1.0000");
  EXPECT_EQ(r.GetFormattedDataListVolume(256), "----.----");
}

TEST(PT95TitrData, VariableValuesAreStoredWithoutSurroundingBlanks) {
  CTdocPT95TitrData r;
  r.SetCalcVarListCalcVarValueIndex(43, " \t0.5012  ");
  EXPECT_EQ(r.GetVarlistCalcVarValue(43), "0.5012");
  r.SetCalcVarListCalcVarValueIndex(10, "   ");
  EXPECT_EQ(r.GetVarlistCalcVarValue(10), "");
}

// --- End points and candidates ----------------------------------------------------

TEST(PT95TitrData, EndPointsAreAddedAtTheEndAndDeletedByPosition) {
  CTdocPT95TitrData r;
  for (const char* v : {"1.0000", "2.0000", "3.0000", "4.0000", "5.0000"})
    r.AddEPDataEP(EndPoint(1, v));
  r.AddEPData(EndPoint(1, "6.0000"));
  EXPECT_EQ(Volumes(r),
            (std::vector<std::string>{"1.0000", "2.0000", "3.0000", "4.0000", "5.0000"}));

  r.InitEPData();
  EXPECT_EQ(r.GetEPCount(), 0);
  EXPECT_EQ(r.GetEPDataVolume(4), "0.0000");
  for (const char* v : {"1.0000", "2.0000", "3.0000"}) r.AddEPData(EndPoint(2, v));
  const Bytes before = StoreBytes(r);
  for (short k : {0, 4, -1}) r.DeleteEPDataEP(k);
  EXPECT_EQ(StoreBytes(r), before);
  r.DeleteEPDataEP(1);
  EXPECT_EQ(Volumes(r), (std::vector<std::string>{"2.0000", "3.0000"}));
  EXPECT_EQ(r.GetEPDataVolume(2), "0.0000");
  EXPECT_EQ(r.GetEPDataEPType(2), 0);
  r.DeleteEPData(2);
  EXPECT_EQ(Volumes(r), (std::vector<std::string>{"2.0000"}));
}

// Forced end points go in by their volumes as numbers: 9.800 before 12.500,
// equal volumes in the order they came.
TEST(PT95TitrData, ForcedEndPointsGoInByTheirVolumesAsNumbers) {
  CTdocPT95TitrData r;
  r.AddForceEPDataEP(EndPoint(5, "12.500"));
  r.AddForceEPDataEP(EndPoint(6, "9.800"));
  EXPECT_EQ(Volumes(r), (std::vector<std::string>{"9.800", "12.500"}));
  r.AddForceEPData(EndPoint(5, "9.8"));
  r.AddForceEPDataEP(EndPoint(6, " 100.0"));
  r.AddForceEPDataEP(EndPoint(1, "0.5"));  // not forced: ignored
  r.AddForceEPDataEP(EndPoint(0, "0.5"));
  EXPECT_EQ(Volumes(r), (std::vector<std::string>{"9.800", "9.8", "12.500", " 100.0"}));
  EXPECT_EQ(r.GetEPDataType(1), 5);
  r.AddForceEPDataEP(EndPoint(6, "0.0100"));
  r.AddForceEPDataEP(EndPoint(6, "0.0050"));  // the list is full
  EXPECT_EQ(Volumes(r),
            (std::vector<std::string>{"0.0100", "9.800", "9.8", "12.500", " 100.0"}));
}

TEST(PT95TitrData, ForcedEndPointsAreCountedAndDeletedByTheirOwnPosition) {
  CTdocPT95TitrData r;
  r.AddEPDataEP(EndPoint(1, "1"));
  r.AddEPDataEP(EndPoint(5, "2"));
  r.AddEPDataEP(EndPoint(1, "3"));
  r.AddEPDataEP(EndPoint(6, "4"));
  EXPECT_EQ(r.GetEPCountForcib(), 2);
  EXPECT_EQ(r.IsEPDataForcib(1), 1);
  EXPECT_EQ(r.IsEPDataForcib(2), 0);
  const Bytes before = StoreBytes(r);
  r.DeleteForceEPDataEP(3);
  r.DeleteForceEPDataEP(0);
  EXPECT_EQ(StoreBytes(r), before);
  r.DeleteForceEPDataEP(2);
  EXPECT_EQ(Volumes(r), (std::vector<std::string>{"1", "2", "3"}));
  r.DeleteForceEPData(1);
  EXPECT_EQ(Volumes(r), (std::vector<std::string>{"1", "3"}));
  EXPECT_EQ(r.GetEPCountForcib(), 0);
}

TEST(PT95TitrData, CandidatesAreAddedUpToTwentyAndCountedByKind) {
  CTdocPT95TitrData r;
  for (short k = 0; k < 21; ++k) {
    CTdocPT95CandidateData c;
    c.SetType(static_cast<short>(k % 7));
    c.SetDLNo(k);
    r.AddCandidateData(c);
  }
  EXPECT_EQ(r.GetCandidateCnt(), 20);
  EXPECT_EQ(r.GetCandidateDLNo(19), 19);
  // Types 3 and 6 among 0..6, 0..6, 0..5: intersections 3, 6, 3, 6, 3.
  EXPECT_EQ(r.GetIntersecCandidateCount(), 5);
  EXPECT_EQ(r.GetAutoEPCandidateCount(), 15);
  EXPECT_EQ(r.IsIntersecCandidate(3), 1);
  EXPECT_EQ(r.IsAutoEPCandidate(3), 0);
  EXPECT_EQ(r.IsAutoEPCandidate(4), 1);
  EXPECT_EQ(r.GetFormattedCandidateDegVal(19), "-1.0");
  EXPECT_EQ(r.GetFormattedCandidateDegVal(20), "---.-");
  r.InitCandidateData();
  EXPECT_EQ(r.GetCandidateCnt(), 0);
  EXPECT_EQ(r.GetCandidateDLNo(0), -1);
  EXPECT_EQ(r.GetIntersecCandidateCount(), 0);
  EXPECT_EQ(r.GetFormattedCandidateE6Val(0), "-----");
}

// --- Tests --------------------------------------------------------------------------

TEST(PT95TitrData, TestsOfModeFormFlagsAndResults) {
  CTdocPT95TitrData r;
  EXPECT_EQ(r.IsStat(), 0);
  EXPECT_EQ(r.IsIntersection(), 0);
  EXPECT_EQ(r.IsEPDataEP(), 1);
  r.SetTitrParaTitrMode(6);
  r.SetTitrParaTitrForm(2);
  EXPECT_EQ(r.IsStat(), 1);
  EXPECT_EQ(r.IsIntersection(), 1);
  r.SetTitrParaTitrForm(1);
  EXPECT_EQ(r.IsEPDataEP(), 0);

  EXPECT_EQ(r.IsStopByReset(), 0);
  EXPECT_EQ(r.IsDataListOver(), 0);
  r.SetStopByReset(2);
  r.SetDListOver(-1);
  EXPECT_EQ(r.IsStopByReset(), 1);
  EXPECT_EQ(r.IsDataListOver(), 1);

  EXPECT_EQ(r.IsCalcResultError(4), 1);
  r.SetCalcSuccess(4, 1);
  EXPECT_EQ(r.IsCalcResultError(4), 0);
  EXPECT_EQ(r.IsCalcResultError(5), r.IsCalcResultError(0));
}

TEST(PT95TitrData, EndPointOfAFormulaIsEnabledOrTheTitrationIsStat) {
  CTdocPT95TitrData r;
  r.SetCalcParaEPPosition(1, 2);
  EXPECT_EQ(r.IsEPPositionEnable(1), 0);
  r.SetEPDataEPEnable(2, 1);
  EXPECT_EQ(r.IsEPPositionEnable(1), 1);
  r.SetEPDataEPEnable(2, 2);
  EXPECT_EQ(r.IsEPPositionEnable(1), 0);
  // Formula index outside 0..4: formula 0's end point (0, disabled).
  EXPECT_EQ(r.IsEPPositionEnable(7), 0);
  r.SetEPDataEPEnable(0, 1);
  EXPECT_EQ(r.IsEPPositionEnable(7), 1);
  // A position beyond the end points is not enabled.
  for (short position : {5, -1, 300}) {
    r.SetCalcParaEPPosition(3, position);
    EXPECT_EQ(r.IsEPPositionEnable(3), 0) << position;
  }
  // In Stat mode every formula may run, even without end points.
  r.SetTitrParaTitrMode(6);
  for (short i : {0, 1, 3, 4, 9}) EXPECT_EQ(r.IsEPPositionEnable(i), 1) << i;
}

// --- Graph ranges and texts ------------------------------------------------------------

TEST(PT95TitrData, GraphRangesFollowTheUnitOfTheDetectionMode) {
  CTdocPT95TitrData r;
  r.SetGraphMinLevMV(-1);
  r.SetGraphMaxLevMV(1);
  r.SetGraphMinLevPH(-2);
  r.SetGraphMaxLevPH(2);
  r.SetGraphMinLevPT(-3);
  r.SetGraphMaxLevPT(3);
  r.SetGraphMinLevABS(-4);
  r.SetGraphMaxLevABS(4);
  r.SetGraphMinLevUA(-5);
  r.SetGraphMaxLevUA(5);
  r.SetGraphMinLevUS(-6);
  r.SetGraphMaxLevUS(6);
  r.SetGraphMinTemp(-7);
  r.SetGraphMaxTemp(7);
  const struct {
    short mode;
    double min;
  } cases[] = {{0, -1}, {1, -1}, {2, -2}, {3, -1}, {4, -1}, {5, -2},  {6, -3},
               {7, -4}, {8, -5}, {9, -6}, {10, -6}, {11, -6}, {12, -7}, {13, -1}};
  for (const auto& c : cases) {
    r.SetTitrParaDetectMain(c.mode);
    r.SetTitrParaDetectSub(static_cast<short>(12 - c.mode));
    EXPECT_EQ(r.GraphMinLevMain(), c.min) << c.mode;
    EXPECT_EQ(r.GraphMaxLevMain(), -c.min) << c.mode;
    if (c.mode <= 12) {
      r.SetTitrParaDetectMain(static_cast<short>(12 - c.mode));
      r.SetTitrParaDetectSub(c.mode);
      EXPECT_EQ(r.GraphMinLevSub(), c.min) << c.mode;
      EXPECT_EQ(r.GraphMaxLevSub(), -c.min) << c.mode;
    }
  }
}

TEST(PT95TitrData, DisplayTextsOfTheCodes) {
  CTdocPT95TitrData r;
  r.SetTitrParaTitrMode(6);
  r.SetTitrParaTitrForm(2);
  r.SetTitrParaDetectMain(5);
  r.SetTitrParaDetectSub(12);
  r.SetCalcParaCalcType(2);
  r.SetPreampCode(3);
  r.SetPreParaDoseMode(2, 4);
  EXPECT_EQ(r.GetStrTitrParaTitrMode(), "Stat");
  EXPECT_EQ(r.GetStrTitrParaTitrForm(), "Intersect");
  EXPECT_EQ(r.GetStrTitrParaDetectMain(), "Ch3,pH");
  EXPECT_EQ(r.GetStrTitrParaDetectSub(), "Temp.");
  EXPECT_EQ(r.GetStrTitrParaDetectMainUnit(), "pH");
  EXPECT_EQ(r.GetStrTitrParaDetectSubUnit(), "C");
  EXPECT_EQ(r.GetStrTitrParaDetectMainUnitDiff(), "pH/mL");
  EXPECT_EQ(r.GetStrTitrParaDetectMainCh(), "3");
  EXPECT_EQ(r.GetConnectCh(), 3);
  EXPECT_EQ(r.GetStrCalcParaCalcType(), "Factor");
  EXPECT_EQ(r.GetStrPreamp(), CTdocPT83Common::ItoaPreamp(3));
  EXPECT_EQ(r.GetStrPreParaDoseMode(2), "Pump");
  EXPECT_EQ(r.GetStrTitrParaPhPola(), "Standard");
  EXPECT_EQ(r.GetStrCtrlParaCtrlSpdMode(), "Standard");
  EXPECT_EQ(r.GetFormattedTitrParaBuretteNo(), "No.1");
  EXPECT_EQ(r.GetFormattedPreParaBuretteNo(0), "-");
  EXPECT_EQ(r.GetFormattedSampleNo(), "01 - 01");

  r.SetTitrParaDetectMain(0);
  r.SetTitrParaTitrMode(9);
  EXPECT_EQ(r.GetStrTitrParaDetectMainCh(), "-");
  EXPECT_EQ(r.GetConnectCh(), 0);
  EXPECT_EQ(r.GetStrTitrParaTitrMode(), "");
  EXPECT_EQ(r.GetStrTitrParaDetectMainUnit(), "");
}

TEST(PT95TitrData, PointsEndPointsAndCandidatesShowTheirTextsOrDashes) {
  CTdocPT95TitrData r;
  r.SetTitrParaDetectMain(2);  // pH: 2 decimals
  CTdocPT95DataListData point;
  point.SetVolume(1.25);
  point.SetLevel(6.876);
  point.SetDiff(-0.00123);
  point.SetTime(754);
  point.SetStatus(2);
  r.SetDataList(0, point);
  point.SetVolume(2.0);
  r.SetDataList(1, point);
  r.SetDataListCnt(2);
  EXPECT_EQ(r.GetFormattedDataListVolume(0), "1.2500");
  EXPECT_EQ(r.GetFormattedDataListLevel(0), "6.88");
  EXPECT_EQ(r.GetFormattedDataListDiff(0), " -1.230E-03");
  EXPECT_EQ(r.GetFormattedDataListTime(1), "0:12:34");
  EXPECT_EQ(r.GetFormattedDataListStatus(1), "2");
  EXPECT_EQ(r.GetFormattedDataListUnitVol(0), "1.2500");
  EXPECT_EQ(r.GetFormattedDataListUnitVol(1), "0.7500");
  const struct {
    int i;
  } outside[] = {{2}, {-1}, {256}};
  for (const auto& o : outside) {
    EXPECT_EQ(r.GetFormattedDataListVolume(o.i), "----.----");
    EXPECT_EQ(r.GetFormattedDataListLevel(o.i), "-----");
    EXPECT_EQ(r.GetFormattedDataListDiff(o.i), "-----");
    EXPECT_EQ(r.GetFormattedDataListTime(o.i), "--:--:--");
    EXPECT_EQ(r.GetFormattedDataListStatus(o.i), "-");
    EXPECT_EQ(r.GetFormattedDataListUnitVol(o.i), "----.----");
  }

  r.AddEPDataEP(EndPoint(1, "4.1250"));
  r.SetEPDataLevel(0, "6.87");
  EXPECT_EQ(r.GetFormattedEPDataVolume(0), "4.1250");
  EXPECT_EQ(r.GetFormattedEPDataLevel(0), "6.87");
  EXPECT_EQ(r.GetFormattedEPDataVolume(1), "----.----");
  EXPECT_EQ(r.GetFormattedEPDataLevel(1), "-----");
}

// The record's flat accessors reach the same-named fields of the method's
// blocks: every field set through the record holds its own value in the
// method, and reads back through the record.
TEST(PT95TitrData, MethodFieldsThroughTheRecord) {
  CTdocPT95TitrData r;
  int k = 0;
  auto value = [](int n, auto typed) {
    using T = decltype(typed);
    if constexpr (std::is_same_v<T, CString>)
      return CString(("m" + std::to_string(n)).c_str());
    else if constexpr (std::is_same_v<T, short>)
      return static_cast<short>(-300 - n);
    else
      return static_cast<T>(70000 + n);
  };
#define SET(Block, type, name) r.Set##Block##name(value(++k, type()));
#define SET_AT(Block, type, name) r.Set##Block##name(i, value(++k, type()));
#define SET_TITR(type, name, def) SET(TitrPara, type, name)
#define SET_DOSE(type, name, def) SET(DosePara, type, name)
#define SET_CTRL(type, name, def) SET(CtrlPara, type, name)
#define SET_CALC(type, name, def) SET(CalcPara, type, name)
#define SET_REPORT(type, name, def) SET(ReportPara, type, name)
#define SET_CONST(type, name, def) SET(ConstPara, type, name)
#define SET_CALC_ARRAY(type, name, count) SET_AT(CalcPara, type, name)
#define SET_CONST_ARRAY(type, name, count) SET_AT(ConstPara, type, name)
#define SET_STEP(type, name, def) SET_AT(PrePara, type, name)
  ORV_PT95_TITR_FIELDS(SET_TITR)
  ORV_PT95_DOSE_FIELDS(SET_DOSE)
  ORV_PT95_CTRL_FIELDS(SET_CTRL)
  ORV_PT95_CALC_FIELDS(SET_CALC)
  ORV_PT95_REPORT_FIELDS(SET_REPORT)
  ORV_PT95_CONST_FIELDS(SET_CONST)
  for (short i = 0; i < 5; ++i) {
    ORV_PT95_CALC_ARRAYS(SET_CALC_ARRAY)
    ORV_PT95_CONST_ARRAYS(SET_CONST_ARRAY)
    ORV_PT95_PREPARAONE_FIELDS(SET_STEP)
  }
  r.SetMethodNo(value(++k, short()));
  r.SetMethodName(value(++k, CString()));
  r.SetAfterMode(value(++k, short()));
  r.SetAfterMethodNo(value(++k, short()));
  r.SetAfterTitrCunt(value(++k, short()));
  r.SetMEditInfoCreateDate(45000.25);
  r.SetMEditInfoEditOprator("Kato");
  r.SetMEditInfoEditCount(7);

  const CTdocPT95Method m = r.GetMethod();
  k = 0;
#define SAME(Block, type, name)                                                 \
  {                                                                             \
    const type expected = value(++k, type());                                   \
    EXPECT_EQ(m.Get##Block().Get##name(), expected) << #Block #name;            \
    EXPECT_EQ(r.Get##Block##name(), expected) << #Block #name;                  \
  }
#define SAME_AT(Block, type, name)                                              \
  {                                                                             \
    const type expected = value(++k, type());                                   \
    EXPECT_EQ(m.Get##Block##name(i), expected) << #Block #name << i;            \
    EXPECT_EQ(r.Get##Block##name(i), expected) << #Block #name << i;            \
  }
#define SAME_TITR(type, name, def) SAME(TitrPara, type, name)
#define SAME_DOSE(type, name, def) SAME(DosePara, type, name)
#define SAME_CTRL(type, name, def) SAME(CtrlPara, type, name)
#define SAME_CALC(type, name, def) SAME(CalcPara, type, name)
#define SAME_REPORT(type, name, def) SAME(ReportPara, type, name)
#define SAME_CONST(type, name, def) SAME(ConstPara, type, name)
#define SAME_CALC_ARRAY(type, name, count) SAME_AT(CalcPara, type, name)
#define SAME_CONST_ARRAY(type, name, count) SAME_AT(ConstPara, type, name)
#define SAME_STEP(type, name, def) SAME_AT(PrePara, type, name)
  ORV_PT95_TITR_FIELDS(SAME_TITR)
  ORV_PT95_DOSE_FIELDS(SAME_DOSE)
  ORV_PT95_CTRL_FIELDS(SAME_CTRL)
  ORV_PT95_CALC_FIELDS(SAME_CALC)
  ORV_PT95_REPORT_FIELDS(SAME_REPORT)
  ORV_PT95_CONST_FIELDS(SAME_CONST)
  for (short i = 0; i < 5; ++i) {
    ORV_PT95_CALC_ARRAYS(SAME_CALC_ARRAY)
    ORV_PT95_CONST_ARRAYS(SAME_CONST_ARRAY)
    ORV_PT95_PREPARAONE_FIELDS(SAME_STEP)
  }
  EXPECT_EQ(m.GetMethodNo(), value(++k, short()));
  EXPECT_EQ(m.GetMethodName(), value(++k, CString()));
  EXPECT_EQ(m.GetAfterPara().GetMode(), value(++k, short()));
  EXPECT_EQ(m.GetAfterPara().GetMethodNo(), value(++k, short()));
  EXPECT_EQ(m.GetAfterPara().GetTitrCunt(), value(++k, short()));
  EXPECT_EQ(r.GetAfterTitrCunt(), value(k, short()));
  EXPECT_EQ(m.GetEditInfo().GetCreateDate(), COleDateTime(45000.25));
  EXPECT_EQ(r.GetMEditInfoCreateDate(), 45000.25);
  EXPECT_EQ(m.GetEditInfo().GetEditOprator(), "Kato");
  EXPECT_EQ(r.GetMEditInfoEditCount(), 7);
#undef SET
#undef SET_AT
#undef SAME
#undef SAME_AT
}

}  // namespace
