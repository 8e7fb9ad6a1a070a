// The PT-83 result record in memory: defaults, copies, the index rules of its
// accessors, the counts, and the flat accessors into its parts.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ByteBuilder.h"
#include "TdaDocumentBuilder.h"
#include "TdocPT83TitrData.h"

namespace {

using orv::test::StoreBytes;
using orv::test::tda::DocumentBuilder;
using orv::test::tda::FillRecord;
using orv::test::tda::FullValues;

constexpr double kFixedDay = 45429.5;  // 17 May 2024 12:00

TEST(TitrData, NewRecordHoldsItsDefaults) {
  const COleDateTime before = COleDateTime::GetCurrentTime();
  CTdocPT83TitrData r;
  const COleDateTime after = COleDateTime::GetCurrentTime();

  EXPECT_EQ(r.GetValid(), -1);
  EXPECT_EQ(r.GetConnectCh(), 1);
  EXPECT_EQ(r.GetPreampCode(), 3);
  EXPECT_EQ(r.GetMethodNo(), 1);
  EXPECT_EQ(r.GetFlagCombine(), -1);
  EXPECT_EQ(r.GetStopByError(), -1);
  EXPECT_EQ(r.GetIgnoreAlarm(), -1);
  EXPECT_EQ(r.GetFlagLearn(), -1);
  EXPECT_EQ(r.GetWaitSkip(), 0);
  EXPECT_EQ(r.GetBefoBuretNo(9), 1);
  EXPECT_EQ(r.GetCalcError(4), 1);
  EXPECT_EQ(r.GetDataListCnt(), 0);
  EXPECT_EQ(r.GetCMethodName(), "");

  const COleDateTime meas = r.GetMeasTime();
  EXPECT_EQ(meas.GetStatus(), COleDateTime::valid);
  EXPECT_EQ(meas.m_dt, 36892.0);  // 1 January 2001 00:00:00
  EXPECT_EQ(meas.GetYear(), 2001);
  EXPECT_EQ(meas.GetHour() + meas.GetMinute() + meas.GetSecond(), 0);

  EXPECT_TRUE(r.GetTitrDate() == r.GetRecalcDate());
  EXPECT_EQ(r.GetTitrDate().GetStatus(), COleDateTime::valid);
  EXPECT_GE(r.GetTitrDate().m_dt, before.m_dt);
  EXPECT_LE(r.GetTitrDate().m_dt, after.m_dt);

  // The parts carry their own defaults.
  EXPECT_EQ(r.GetModeParaTitrMode(), 1);
  EXPECT_EQ(r.GetCalcParaFormulaFlag(0), 1);
  EXPECT_EQ(r.GetDataListStatus(511), -1);
  EXPECT_EQ(r.GetCandidateType(19), -1);
  EXPECT_EQ(r.GetEPDataLvEnable(4), 0);
  EXPECT_EQ(r.GetVarlistRoundUpDigit(), 8);
  EXPECT_EQ(r.GetEditInfoEditCount(), -1);
  EXPECT_EQ(r.GetMEditInfoEditCount(), -1);
}

// Every member back to its default, checked through the whole stored form.
TEST(TitrData, InitParameterResetsEveryMember) {
  CTdocPT83TitrData r;
  FillRecord(r, FullValues());
  r.InitParameter();
  r.SetTitrDate(COleDateTime(kFixedDay));
  r.SetRecalcDate(COleDateTime(kFixedDay));
  DocumentBuilder defaults(orv::test::tda::DefaultValues(kFixedDay));
  EXPECT_EQ(StoreBytes(r), defaults.Build().Bytes());
}

TEST(TitrData, CopiesCarryEveryMemberAndStayIndependent) {
  CTdocPT83TitrData source;
  FillRecord(source, FullValues());
  const std::vector<uint8_t> stored = StoreBytes(source);

  CTdocPT83TitrData constructed(source);
  CTdocPT83TitrData assigned;
  assigned = source;
  EXPECT_EQ(StoreBytes(constructed), stored);
  EXPECT_EQ(StoreBytes(assigned), stored);

  assigned.SetDataListLevel(511, 1.5);
  assigned.SetEditInfoEditOprator("someone else");
  assigned.SetSampleName("changed");
  constructed.SetEPDataLvVolume(4, 9.0);
  EXPECT_EQ(StoreBytes(source), stored);
}

// Whole values and elements by index: outside the array the getter answers
// element 0 and the setter changes nothing.
TEST(TitrData, WholeElementAccessorsHoldTheIndexToTheArray) {
  struct Case {
    const char* name;
    short length;
    std::function<void(CTdocPT83TitrData&, short)> set;  // a value unlike any other
    std::function<double(const CTdocPT83TitrData&, short)> get;
  };
  const std::vector<Case> cases = {
      {"CommonBlank", 10, [](auto& r, short i) { r.SetCommonBlank(i, 7.5); },
       [](const auto& r, short i) { return r.GetCommonBlank(i); }},
      {"BefoBuretNo", 10, [](auto& r, short i) { r.SetBefoBuretNo(i, 7); },
       [](const auto& r, short i) { return double(r.GetBefoBuretNo(i)); }},
      {"BefoVolume", 10, [](auto& r, short i) { r.SetBefoVolume(i, 7.5); },
       [](const auto& r, short i) { return r.GetBefoVolume(i); }},
      {"CalcResult", 5, [](auto& r, short i) { r.SetCalcResult(i, 1.0); },
       [](const auto& r, short i) { return r.GetCalcResult(i); }},
      {"CalcError", 5, [](auto& r, short i) { r.SetCalcError(i, 0); },
       [](const auto& r, short i) { return double(r.GetCalcError(i)); }},
      {"BeforeResult", 5, [](auto& r, short i) { r.SetBeforeResult(i, 7.5); },
       [](const auto& r, short i) { return r.GetBeforeResult(i); }},
      {"DataList", 512,
       [](auto& r, short i) {
         CTdocPT83DataListData p;
         p.SetLevel(7.5);
         r.SetDataList(i, p);
       },
       [](const auto& r, short i) { return r.GetDataList(i).GetLevel(); }},
      {"Candidate", 20,
       [](auto& r, short i) {
         CTdocPT83CandidateData c;
         c.SetE6Val(7.5);
         r.SetCandidate(i, c);
       },
       [](const auto& r, short i) { return r.GetCandidate(i).GetE6Val(); }},
      {"EPDataEP", 5,
       [](auto& r, short i) {
         CTdocPT83EPData e;
         e.SetVolume(7.5);
         r.SetEPDataEP(i, e);
       },
       [](const auto& r, short i) { return r.GetEPDataEP(i).GetVolume(); }},
      {"EPDataLv", 5,
       [](auto& r, short i) {
         CTdocPT83EPData e;
         e.SetVolume(7.5);
         r.SetEPDataLv(i, e);
       },
       [](const auto& r, short i) { return r.GetEPDataLv(i).GetVolume(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTdocPT83TitrData r;
    const std::vector<uint8_t> fresh = StoreBytes(r);
    for (short outside : {short(-1), c.length, short(32767), short(-32768)}) c.set(r, outside);
    EXPECT_EQ(StoreBytes(r), fresh);

    const double first = c.get(r, 0);
    c.set(r, static_cast<short>(c.length - 1));
    EXPECT_NE(c.get(r, static_cast<short>(c.length - 1)), first);
    c.set(r, 0);
    EXPECT_EQ(c.get(r, c.length), c.get(r, 0));
    EXPECT_EQ(c.get(r, -1), c.get(r, 0));
    EXPECT_NE(c.get(r, -1), first);
  }
}

// The record's invariant: every count lies within its array, whatever a
// writer hands over.
TEST(TitrData, CountSettersKeepCountsWithinTheirArrays) {
  struct Case {
    const char* name;
    short length;
    void (CTdocPT83TitrData::*set)(const short&);
    short (CTdocPT83TitrData::*get)() const;
  };
  const Case cases[] = {
      {"DataListCnt", 512, &CTdocPT83TitrData::SetDataListCnt, &CTdocPT83TitrData::GetDataListCnt},
      {"CandidateCnt", 20, &CTdocPT83TitrData::SetCandidateCnt, &CTdocPT83TitrData::GetCandidateCnt},
      {"EPDataEPCnt", 5, &CTdocPT83TitrData::SetEPDataEPCnt, &CTdocPT83TitrData::GetEPDataEPCnt},
      {"EPDataLvCnt", 5, &CTdocPT83TitrData::SetEPDataLvCnt, &CTdocPT83TitrData::GetEPDataLvCnt},
      {"BefoRsltCnt", 10, &CTdocPT83TitrData::SetBefoRsltCnt, &CTdocPT83TitrData::GetBefoRsltCnt},
      {"CalcResultCnt", 5, &CTdocPT83TitrData::SetCalcResultCnt,
       &CTdocPT83TitrData::GetCalcResultCnt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTdocPT83TitrData r;
    const struct {
      short in, out;
    } values[] = {{0, 0},         {3, 3},          {c.length, c.length}, {short(c.length + 1), c.length},
                  {32767, c.length}, {-1, 0}, {-32768, 0}};
    for (const auto& v : values) {
      (r.*c.set)(v.in);
      EXPECT_EQ((r.*c.get)(), v.out) << v.in;
    }
  }
}

TEST(TitrData, FlatAccessorsOfTheMethodKeepTheBlocksIndexRules) {
  CTdocPT83TitrData r;
  r.SetCalcParaFormulaFlag(0, 4);
  r.SetCalcParaFormulaFlag(5, 9);
  EXPECT_EQ(r.GetCalcParaFormulaFlag(7), 4);
  for (short i = 1; i < 5; ++i) EXPECT_EQ(r.GetCalcParaFormulaFlag(i), 0) << i;

  r.SetReagentParaReagentNo(0, 3);
  EXPECT_EQ(r.GetReagentParaReagentNo(-1), 3);
  r.SetOptionParaA2SeqStep(20, 6);
  for (short i = 0; i < 20; ++i) EXPECT_EQ(r.GetOptionParaA2SeqStep(i), -1) << i;

  r.SetCalcParaFormula(2, "EP1*TF");
  EXPECT_EQ(r.GetMethod().GetCalcPara().GetFormula(2), "EP1*TF");
  EXPECT_EQ(r.GetCalcParaFormula(9), r.GetCalcParaFormula(0));
}

TEST(TitrData, FlatElementFieldsNeverReachOutsideTheirArrays) {
  CTdocPT83TitrData r;
  r.SetDataListLevel(0, 12.5);
  r.SetCandidateDLNo(0, 7);
  r.SetEPDataEPTanLev4(0, 2.5);
  const std::vector<uint8_t> before = StoreBytes(r);
  r.SetDataListLevel(512, 1.0);
  r.SetDataListStatus(-1, 1);
  r.SetCandidateDLNo(20, 1);
  r.SetEPDataEPTanLev4(5, 1.0);
  r.SetEPDataLvType(-3, 1);
  EXPECT_EQ(StoreBytes(r), before);
  EXPECT_EQ(r.GetDataListLevel(512), 12.5);
  EXPECT_EQ(r.GetCandidateDLNo(-1), 7);
  EXPECT_EQ(r.GetEPDataEPTanLev4(5), 2.5);
}

// The method's edit dates travel as day numbers; a date set becomes valid.
TEST(TitrData, FlatAccessorsWithTheirOwnRules) {
  CTdocPT83TitrData r;
  CTdocPT83Method method = r.GetMethod();
  CTdocEditInformation info;
  COleDateTime invalid(3.0);
  invalid.SetStatus(COleDateTime::invalid);
  info.SetEditDate(invalid);
  method.SetEditInfo(info);
  r.SetMethod(method);
  r.SetMEditInfoEditDate(45001.75);
  EXPECT_EQ(r.GetMEditInfoEditDate(), 45001.75);
  EXPECT_EQ(r.GetMethod().GetEditInfo().GetEditDate().GetStatus(), COleDateTime::valid);

  // |Size1 - Size2| either way round.
  r.SetSampleSize1(12.5);
  r.SetSampleSize2(10.0);
  EXPECT_EQ(r.GetSampleSize(), 2.5);
  r.SetSampleSize1(10.0);
  r.SetSampleSize2(12.5);
  EXPECT_EQ(r.GetSampleSize(), 2.5);

  // The rounding setter of a variable value follows the list's setting.
  r.SetCalcVarListCalcVarValueIndex(3, 1.123456789);
  EXPECT_DOUBLE_EQ(r.GetVarlistCalcVarValue(3), 1.12345679);
  r.SetVarlistCalcVarValue(3, 1.123456789);
  EXPECT_EQ(r.GetVarlistCalcVarValue(3), 1.123456789);
  r.SetVarlistCalcVarUseFlag(5, 2);
  EXPECT_EQ(r.GetVarlistUseVariableCount(), 1);
}

TEST(TitrData, AModelIsToldOnlyByItsMeasuringUnitText) {
  CTdocPT83TitrData pt83;
  CTdocPT83TitrData pt42(pt83);
  pt42.SetUnitModel("PT-42");
  EXPECT_EQ(pt42.GetUnitModel(), "PT-42");
  EXPECT_EQ(pt42.GetDPUModel(), "");
  EXPECT_NE(StoreBytes(pt42), StoreBytes(pt83));
  pt42.SetUnitModel("");
  EXPECT_EQ(StoreBytes(pt42), StoreBytes(pt83));
}

// Texts from the library's English string table and number formats.
TEST(TitrData, DisplayTextsOfThePartsAndCodeTables) {
  CTdocPT83TitrData r;
  EXPECT_EQ(r.GetStrPreamp(), "STD");
  r.SetPreampCode(99);
  EXPECT_EQ(r.GetStrPreamp(), "");
  EXPECT_EQ(r.GetStrModeParaTitrMode(), "Auto Titration");
  EXPECT_EQ(r.GetStrCalcParaMeasContents(), "Sample");
  EXPECT_EQ(r.GetStrTitrParaDetectMainUnit(), "mV");
  EXPECT_EQ(r.GetStrTitrParaDetectMainUnitDiff(), "mV/mL");
  EXPECT_EQ(r.GetStrCtrlParaStrUnitVol1st(), "0.2 mL");
  EXPECT_EQ(r.GetFormattedCtrlParaVolUpper(), "20.0000");
  EXPECT_EQ(r.GetFormattedTitrParaBuretteNo(), "No.1");
  EXPECT_EQ(r.GetFormattedBefoParaBuretteNo(0), "-");
  EXPECT_EQ(r.GetFormattedCalcParaCompTemp(), "---.-");
  EXPECT_EQ(r.GetFormattedReagentFactor(), "1.00000");
  r.SetSampleHighSampleNo(12);
  r.SetSampleLowSampleNo(3);
  EXPECT_EQ(r.GetFormattedSampleNo(), "12 - 03");
  r.SetSampleConstMW(36.4606);
  EXPECT_EQ(r.GetFormattedSampleConstMW(), "36.46060");
}

}  // namespace
