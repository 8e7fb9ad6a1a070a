#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DPUCardBuilder.h"
#include "DPUFileReader.h"
#include "DPURecordFieldMap.h"
#include "DPUResultRecord.h"
#include "DPUTextTable.h"

namespace {

using namespace orv::test::pt83card;

std::u16string Text(const CDPUWString& s) { return s.GetText(); }

// The engine's parts in the order the importer builds them.
struct Engine {
  explicit Engine(short language = CDPUTextTable::kJapanese)
      : text(DPUInstrumentTextTable(), language), record(&text, &table, 1, 0, 0) {}
  CDPUTextTable text;
  CDPUFieldTable table;
  CDPUResultRecord record;
};

TEST(DPUResultRecord, DescriptorTableFollowsTheFileLayout) {
  auto e = std::make_unique<Engine>();
  const CDPUResultRecord& r = e->record;
  // File offsets of the descriptors: level 0 from the header on, then level 1.
  std::map<std::size_t, DPUFieldDesc> byOffset;
  std::vector<DPUFieldDesc> level1;
  std::size_t at = 64;
  for (int i = 1; i < e->table.GetCount(); ++i) {
    const DPUFieldDesc& d = e->table.GetEntry(i);
    EXPECT_EQ(d.recordSet, 1);
    if (d.level == 0) {
      byOffset[at] = d;
      at += d.size;
    } else {
      level1.push_back(d);
    }
  }
  EXPECT_EQ(at - 64, 30916u);
  ASSERT_EQ(level1.size(), 2u);
  EXPECT_EQ(level1[0].level, 1);
  EXPECT_EQ(level1[0].member, &r.m_WordRecord.m_Value);
  EXPECT_EQ(level1[1].member, &r.m_Method.m_MethodWord.m_Value);
  for (const DPUFieldDesc& d : level1) {
    byOffset[at] = d;
    at += d.size;
  }
  EXPECT_EQ(at, kVersion2Size);

  // Every field of the layout tables has a descriptor at its offset, of its
  // width and kind, and there are no others.
  EXPECT_EQ(byOffset.size(), Fields().size());
  for (const Field& f : Fields()) {
    const auto d = byOffset.find(f.offset);
    ASSERT_NE(d, byOffset.end()) << f.key;
    const std::size_t width = f.kind == 't'   ? 2u * f.chars
                              : f.kind == 'h' ? 2u
                              : f.kind == 'i' ? 4u
                                              : 8u;
    EXPECT_EQ(d->second.size, width) << f.key;
    EXPECT_EQ(d->second.kind, f.kind == 't' ? DPU_FIELD_UTF16 : DPU_FIELD_RAW) << f.key;
  }

  // The sub-records start where the whole-file table puts them.
  const struct {
    std::size_t offset;
    const void* member;
  } starts[] = {
      {64, &r.m_UnitInfo[0].m_Model},
      {304, &r.m_Method.m_ModePara.m_TitrMode},
      {308, &r.m_Method.m_BefoPara.m_Steps[0].m_DoseMode},
      {828, &r.m_Method.m_BefoPara.m_BefoParaCount},
      {830, &r.m_Method.m_TitrPara.m_BuretteNo},
      {854, &r.m_Method.m_DosePara.m_MaxVolume},
      {896, &r.m_Method.m_CtrlPara.m_EPCount},
      {1212, &r.m_Method.m_CalcPara.m_MeasContents},
      {2210, &r.m_Method.m_PrintPara.m_Format},
      {2260, &r.m_Method.m_ReagentPara.m_ReagentNo[0]},
      {2280, &r.m_Method.m_OptionPara.m_SeqStepList.m_SeqStep[0]},
      {2322, &r.m_Method.m_Check80Para.m_MinimamUnit},
      {2382, &r.m_Method.m_EditInfo.m_CreateDate},
      {2658, &r.m_Method.m_MethodName},
      {2698, &r.m_ReagentInfo.m_ReagentName},
      {2828, &r.m_Sample.m_SampleInfo.m_HighSampleNo},
      {2950, &r.m_Sample.m_SampleUnit.m_SizeUnit},
      {2974, &r.m_Decimal.m_SampDigit},
      {2982, &r.m_GraphPara.m_AutoRange},
      {3170, &r.m_EditInfo.m_CreateDate},
      {3446, &r.m_DataPoint[0].m_Volume},
      {29046, &r.m_Candidate[0].m_DLNo},
      {29686, &r.m_EPData[0].m_Type},
      {30526, &r.m_Valid},
  };
  for (const auto& s : starts) {
    const auto d = byOffset.find(s.offset);
    ASSERT_NE(d, byOffset.end()) << s.offset;
    EXPECT_EQ(d->second.member, s.member) << s.offset;
  }
}

TEST(DPUResultRecord, ClearSetsTheDefaultsInEitherLanguage) {
  for (short language : {CDPUTextTable::kJapanese, CDPUTextTable::kEnglish}) {
    auto e = std::make_unique<Engine>(language);
    for (const Field& f : Fields()) {
      const std::optional<Value> v = MemberValue(e->record, f);
      ASSERT_TRUE(v) << f.key;
      if (f.kind == 't') {
        EXPECT_EQ(v->text, f.textDef) << f.key;
      } else {
        EXPECT_EQ(v->number, f.def) << f.key;
      }
    }
    const CDPUCalcVarTable& vars = e->record.GetCalcVarTable();
    EXPECT_STREQ(vars.GetVar(0).GetName(), "EP1");
    EXPECT_STREQ(vars.GetVar(20).GetName(), "FI");
    EXPECT_STREQ(vars.GetVar(43).GetName(), "S");
    EXPECT_STREQ(vars.GetVar(73).GetName(), "CONC");
    EXPECT_STREQ(vars.GetVar(78).GetName(), "VT5");
  }
  // Without a text table the texts that come from it stay empty.
  CDPUCalcPara calc;
  CDPUSampleUnit unit;
  EXPECT_EQ(Text(calc.GetFormula(0)), u"");
  EXPECT_EQ(Text(unit.GetSizeUnit()), u"");
  EXPECT_EQ(calc.GetFormulaFlag(0), 1);
  EXPECT_EQ(calc.GetEPPosition(4), 4);
}

// Stored values chosen apart from every preset, so a getter that answers
// the stored value shows it.
void StoreApart(CDPUCtrlPara& c) {
  c.m_ESence = 51, c.m_ESenceDiff = 101, c.m_DirecDeg = 7, c.m_ESenceDeg = 31, c.m_AutoSimu = 9;
  c.m_DataSampPot = 4.5, c.m_DataSampVol = 7.5;
  c.m_Stability = 0.7, c.m_DelayTime = 77, c.m_LimitTime = 77, c.m_UnitVol1st = 77;
  c.m_UnitVol2nd = 77, c.m_UnitVol3rd = 77, c.m_UnitVol4th = 77, c.m_ChgDiff1st = 7.7;
  c.m_ChgDiff2nd = 7.7, c.m_ChgDiff3rd = 7.7, c.m_CtrlSpd = 7.7, c.m_CutOffTime = 77;
  c.m_UnitVol = 7.7, c.m_DispSpd = 77, c.m_IntegTime = 15, c.m_StLimitTime = 77;
  c.m_Disp1st = 7.7, c.m_Disp2nd = 7.7, c.m_StabLev = 7.7, c.m_ChangLev = 7.7;
  c.m_OverVol = 7.7, c.m_EPArea = 77, c.m_VolLower = 7.7, c.m_VolUpper = 7.7, c.m_LevLower = 7.7;
  c.m_LevUpper = 7.7, c.m_Separation = 77, c.m_SepaLev = 7.7, c.m_SepaLevStop = 77;
  c.m_SepaEndLev = 7.7;
}

std::vector<double> SpeedValues(const CDPUCtrlPara& c) {
  return {c.GetStability(),
          static_cast<double>(c.GetDelayTime()),
          static_cast<double>(c.GetLimitTime()),
          static_cast<double>(c.GetUnitVol1st()),
          static_cast<double>(c.GetUnitVol2nd()),
          static_cast<double>(c.GetUnitVol3rd()),
          static_cast<double>(c.GetUnitVol4th()),
          c.GetChgDiff1st(),
          c.GetChgDiff2nd(),
          c.GetChgDiff3rd(),
          c.GetCtrlSpd(),
          static_cast<double>(c.GetCutOffTime()),
          c.GetUnitVol(),
          static_cast<double>(c.GetDispSpd()),
          static_cast<double>(c.GetIntegTime()),
          static_cast<double>(c.GetStLimitTime()),
          c.GetDisp1st(),
          c.GetDisp2nd(),
          c.GetStabLev(),
          c.GetChangLev()};
}

TEST(CDPUCtrlPara, SpeedPresetsAnswerTheValuesTheInstrumentUsed) {
  CDPUMethodRecord method;
  CDPUCtrlPara& c = method.m_CtrlPara;
  StoreApart(c);
  const std::vector<double> stored = {0.7, 77, 77,  77, 77, 77, 77,  7.7, 7.7, 7.7,
                                      7.7, 77, 7.7, 77, 15, 77, 7.7, 7.7, 7.7, 7.7};
  const struct {
    short speedMode, titrMode;
    std::vector<double> expected;
  } cases[] = {
      {0, 2, {10, 0, 30, 2, 3, 4, 5, 20, 60, 100, 4, 1, 0.05, 1, 15, 77, 7.7, 7.7, 7.7, 7.7}},
      {1, 2, {3, 0, 30, 2, 3, 4, 5, 20, 60, 100, 2, 5, 0.02, 1, 60, 0, 0.1, 0.05, 5, 30}},
      {2, 2, {0.5, 1, 30, 2, 3, 4, 5, 20, 60, 100, 0.5, 10, 0.01, 1, 15, 77, 7.7, 7.7, 7.7, 7.7}},
      {2, 0, {0.5, 1, 30, 9, 8, 4, 5, 20, 60, 100, 0.5, 10, 0.01, 1, 15, 77, 7.7, 7.7, 7.7, 7.7}},
      {2, 5, {0.5, 1, 0, 2, 3, 4, 5, 20, 60, 100, 0.5, 10, 0.01, 1, 15, 77, 7.7, 7.7, 7.7, 7.7}},
      {3, 0, stored},
      {-1, 5, stored},
  };
  for (const auto& k : cases) {
    c.m_CtrlSpdMode = k.speedMode;
    method.m_ModePara.m_TitrMode = k.titrMode;
    EXPECT_EQ(SpeedValues(c), k.expected)
        << "speed mode " << k.speedMode << " titration mode " << k.titrMode;
  }
}

TEST(CDPUCtrlPara, SenseSamplingAndOtherModes) {
  CDPUMethodRecord method;
  CDPUCtrlPara& c = method.m_CtrlPara;
  StoreApart(c);
  c.m_ESenceMode = 0;
  EXPECT_EQ((std::vector<double>{c.GetESence(), c.GetESenceDiff(), double(c.GetDirecDeg()),
                                 c.GetESenceDeg(), double(c.GetAutoSimu())}),
            (std::vector<double>{50, 100, 0, 30, 1}));
  c.m_ESenceMode = 1;
  EXPECT_EQ((std::vector<double>{c.GetESence(), c.GetESenceDiff(), double(c.GetDirecDeg()),
                                 c.GetESenceDeg(), double(c.GetAutoSimu())}),
            (std::vector<double>{51, 101, 7, 31, 9}));

  // DataSampMode 0 fixes the sampling whatever is stored.
  c.m_DataSampMode = 0;
  method.m_ModePara.m_TitrMode = 0;
  EXPECT_EQ(c.GetDataSampVol(), 0.1);
  method.m_ModePara.m_TitrMode = 2;
  EXPECT_EQ(c.GetDataSampVol(), 0.5);
  EXPECT_EQ(c.GetDataSampPot(), 4.0);
  c.m_DataSampMode = 1;
  EXPECT_EQ(c.GetDataSampVol(), 7.5);
  EXPECT_EQ(c.GetDataSampPot(), 4.5);

  const auto others = [&] {
    return std::vector<double>{c.GetOverVol(),
                               double(c.GetEPArea()),
                               c.GetVolLower(),
                               c.GetVolUpper(),
                               c.GetLevLower(),
                               c.GetLevUpper(),
                               double(c.GetSeparation()),
                               c.GetSepaLev(),
                               double(c.GetSepaLevStop()),
                               c.GetSepaEndLev()};
  };
  c.m_OtherMode = 0;
  EXPECT_EQ(others(), std::vector<double>(10, 0.0));
  c.m_OtherMode = 1;
  EXPECT_EQ(others(), (std::vector<double>{7.7, 77, 7.7, 7.7, 7.7, 7.7, 77, 7.7, 77, 7.7}));

  // A control block outside a method takes the mode block's default TitrMode 1.
  CDPUCtrlPara alone;
  alone.m_DataSampMode = 0;
  EXPECT_EQ(alone.GetDataSampVol(), 0.5);
}

TEST(CDPUPrintPara, ItemsAnswerByFormat) {
  CDPUPrintPara p;
  // Stored switches opposite to the Format 2 set.
  const std::vector<short> stored = {1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1,
                                     1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 1};
  short* items[] = {&p.m_ModelSerial, &p.m_SampleNo,    &p.m_TitrDate,     &p.m_SampleID,
                    &p.m_MethodName,  &p.m_ReagentName, &p.m_TitrPara,     &p.m_CtrlPara,
                    &p.m_CalcPara,    &p.m_Constant,    &p.m_ReagentConst, &p.m_Blank,
                    &p.m_BefoRslt,    &p.m_InitInfo,    &p.m_FinalInfo,    &p.m_DoseVolume,
                    &p.m_FinalVolume, &p.m_TitrTime,    &p.m_SampleSize,   &p.m_EPData,
                    &p.m_Result,      &p.m_Operator};
  for (int k = 0; k < 22; ++k) *items[k] = stored[k];
  const auto answers = [&] {
    return std::vector<short>{
        p.GetModelSerial(), p.GetSampleNo(),    p.GetTitrDate(),     p.GetSampleID(),
        p.GetMethodName(),  p.GetReagentName(), p.GetTitrPara(),     p.GetCtrlPara(),
        p.GetCalcPara(),    p.GetConstant(),    p.GetReagentConst(), p.GetBlank(),
        p.GetBefoRslt(),    p.GetInitInfo(),    p.GetFinalInfo(),    p.GetDoseVolume(),
        p.GetFinalVolume(), p.GetTitrTime(),    p.GetSampleSize(),   p.GetEPData(),
        p.GetResult(),      p.GetOperator()};
  };
  const std::vector<short> format2 = {0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0,
                                      0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0};
  const struct {
    short format;
    std::vector<short> expected;
  } cases[] = {
      {0, std::vector<short>(22, 0)}, {1, std::vector<short>(22, 1)}, {2, format2}, {3, stored},
      {7, std::vector<short>(22, 0)}, {-1, std::vector<short>(22, 0)}};
  for (const auto& c : cases) {
    p.m_Format = c.format;
    EXPECT_EQ(answers(), c.expected) << "format " << c.format;
    EXPECT_EQ(p.GetFormat(), c.format);
  }
  EXPECT_EQ(p.GetItem(22), 0);
  EXPECT_EQ(p.GetItem(-1), 0);
}

TEST(DPUResultRecord, GettersOfIndexesSubChannelAndOperator) {
  auto e = std::make_unique<Engine>();
  CDPUResultRecord& r = e->record;
  for (int i = 0; i < 512; ++i) r.m_DataPoint[static_cast<std::size_t>(i)].m_Volume = i;
  const struct {
    short count, index;
    double volume;
  } points[] = {{3, 2, 2}, {3, 3, 0}, {3, -1, 0}, {600, 511, 511}, {600, 512, 0}, {-4, 0, 0}};
  for (const auto& p : points) {
    r.m_DataListCnt = p.count;
    EXPECT_EQ(r.GetDataPoint(p.index).m_Volume, p.volume) << p.count << "/" << p.index;
  }
  r.m_EPData[7].m_Volume = 7;
  r.m_EPData[2].m_Volume = 2;
  EXPECT_EQ(r.GetEPDataLv(2).m_Volume, 7);
  EXPECT_EQ(r.GetEPDataEP(2).m_Volume, 2);
  EXPECT_EQ(r.GetEPDataEP(5).m_Volume, r.GetEPData(0).m_Volume);
  r.m_Candidate[19].m_DLNo = 19;
  EXPECT_EQ(r.GetCandidate(19).m_DLNo, 19);
  EXPECT_EQ(r.GetCandidate(20).m_DLNo, 0);
  EXPECT_EQ(&r.GetUnitInfo(5), &r.GetUnitInfo(0));
  EXPECT_EQ(r.GetMethod().GetBefoPara().GetBefoParaOne(10).GetBuretteNo(), 1);
  r.m_CommonBlank[9] = 9.5;
  EXPECT_EQ(r.GetCommonBlank(9), 9.5);
  EXPECT_EQ(r.GetCommonBlank(10), r.GetCommonBlank(0));

  // The sub-channel graph counts only with a sub detector.
  r.m_GraphPara.m_SubChGraph = 1;
  r.m_Method.m_TitrPara.m_DetectSub = 0;
  EXPECT_EQ(r.GetGraphSubChGraph(), 0);
  r.m_Method.m_TitrPara.m_DetectSub = 2;
  EXPECT_EQ(r.GetGraphSubChGraph(), 1);

  // The last operator: the editor once edited, else the creator.
  r.m_EditInfo.m_CreateOprator = u"Creator";
  r.m_EditInfo.m_EditOprator = u"Editor";
  r.m_EditInfo.m_EditCount = 0;
  EXPECT_EQ(Text(r.GetEditInfo().GetLastOperator()), u"Creator");
  r.m_EditInfo.m_EditCount = 3;
  EXPECT_EQ(Text(r.GetEditInfo().GetLastOperator()), u"Editor");

  const CDPUCalcVarTable& vars = r.GetCalcVarTable();
  EXPECT_EQ(vars.GetValue(0), 0.0);
  EXPECT_EQ(vars.GetValue(78), 0.0);
  EXPECT_EQ(vars.GetValue(79), 0.0);
  EXPECT_EQ(vars.GetValue(-1), 0.0);
}

}  // namespace
