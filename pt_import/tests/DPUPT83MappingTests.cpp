// The mapping of a DPU-83 result onto the PT-83 record, seen in the written
// document: a card with a distinct value in every field, each mapped field
// found again under its name with the listed conversions; the worked
// examples of the conversions; what a mapping leaves alone.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "CodePage.h"
#include "DPUPT83ImportTestSupport.h"
#include "DPUResultRecord.h"

namespace {

using namespace orv::test::pt83card;

struct DocValue {
  double number = 0.0;
  std::string text;
  bool isText = false;
};
DocValue Num(double v) { return {v, "", false}; }
DocValue Txt(const CString& s) { return {0.0, s.str(), true}; }
DocValue Secs(const COleDateTime& d) { return Num(static_cast<double>(CardSeconds(d))); }

using R = CTdocPT83TitrData;
using Getter = std::function<DocValue(const R&, int)>;
using Getters = std::map<std::string, Getter>;

// The record's getter of a field, found by the native field's name: a block
// copied by name has Get<prefix><Name> (DOC_PREFIX), with the element's
// index where DOC_ARGS passes it.
#define DOC_FIELD(tag, ...) DOC_FIELD_##tag(__VA_ARGS__)
#define DOC_FIELD_NUM(type, name, def) \
  g[#name] = [](const R& r, [[maybe_unused]] int i) { return Num(r.DOC_PREFIX(name)(DOC_ARGS)); };
#define DOC_FIELD_EFF DOC_FIELD_NUM
#define DOC_FIELD_TEXT(name, chars) \
  g[#name] = [](const R& r, [[maybe_unused]] int i) { return Txt(r.DOC_PREFIX(name)(DOC_ARGS)); };
#define DOC_FIELD_NUMS(type, name, count, def) \
  g[#name] = [](const R& r, int i) { return Num(r.DOC_PREFIX(name)(static_cast<short>(i))); };
#define DOC_FIELD_TEXTS(name, chars, count) \
  g[#name] = [](const R& r, int i) { return Txt(r.DOC_PREFIX(name)(static_cast<short>(i))); };
#define DOC_ARGS

Getters ByName(const char* block) {
  Getters g;
  const std::string b = block;
  if (b == "Method.ModePara") {
#define DOC_PREFIX(name) GetModePara##name
    ORV_DPU_MODE_PARA_FIELDS(DOC_FIELD)
#undef DOC_PREFIX
  } else if (b == "Method.TitrPara") {
#define DOC_PREFIX(name) GetTitrPara##name
    ORV_DPU_TITR_PARA_FIELDS(DOC_FIELD)
#undef DOC_PREFIX
  } else if (b == "Method.DosePara") {
#define DOC_PREFIX(name) GetDosePara##name
    ORV_DPU_DOSE_PARA_FIELDS(DOC_FIELD)
#undef DOC_PREFIX
  } else if (b == "Method.CtrlPara") {
#define DOC_PREFIX(name) GetCtrlPara##name
    ORV_DPU_CTRL_PARA_FIELDS(DOC_FIELD)
#undef DOC_PREFIX
  } else if (b == "Method.CalcPara") {
#define DOC_PREFIX(name) GetCalcPara##name
    ORV_DPU_CALC_PARA_FIELDS(DOC_FIELD)
#undef DOC_PREFIX
  } else if (b == "Method.PrintPara") {
#define DOC_PREFIX(name) GetPrintPara##name
    ORV_DPU_PRINT_PARA_FIELDS(DOC_FIELD)
#undef DOC_PREFIX
  } else if (b == "Method.ReagentPara") {
#define DOC_PREFIX(name) GetReagentPara##name
    ORV_DPU_REAGENT_PARA_FIELDS(DOC_FIELD)
#undef DOC_PREFIX
  } else if (b == "Decimal") {
#define DOC_PREFIX(name) GetDecimal##name
    ORV_DPU_DECIMAL_FIELDS(DOC_FIELD)
#undef DOC_PREFIX
  } else if (b == "GraphPara") {
#define DOC_PREFIX(name) GetGraph##name
    ORV_DPU_GRAPH_PARA_FIELDS(DOC_FIELD)
#undef DOC_PREFIX
  } else if (b == "Result") {
#define DOC_PREFIX(name) Get##name
    ORV_DPU_RESULT_FIELDS(DOC_FIELD)
#undef DOC_PREFIX
#undef DOC_ARGS
#define DOC_ARGS static_cast<short>(i)
  } else if (b == "Method.BefoPara") {
#define DOC_PREFIX(name) GetBefoPara##name
    ORV_DPU_BEFO_PARA_ONE_FIELDS(DOC_FIELD)
#undef DOC_PREFIX
  } else if (b == "DataPoint") {
#define DOC_PREFIX(name) GetDataList##name
    ORV_DPU_DATA_POINT_FIELDS(DOC_FIELD)
#undef DOC_PREFIX
  } else if (b == "Candidate") {
#define DOC_PREFIX(name) GetCandidate##name
    ORV_DPU_CANDIDATE_FIELDS(DOC_FIELD)
#undef DOC_PREFIX
  } else if (b == "EPData") {
#define DOC_PREFIX(name) GetEPDataEP##name
    ORV_DPU_EP_DATA_FIELDS(DOC_FIELD)
#undef DOC_PREFIX
  }
#undef DOC_ARGS
  return g;
}

// The document's value for a card field: its getter, and whether the
// mapping sets that field at all.
struct Counterpart {
  Getter get;
  bool mapped = true;
};

std::optional<Counterpart> Find(const Field& f) {
  static std::map<std::string, Getters> byName;
  const std::string& b = f.block;
  const std::string& n = f.name;
  const int index = f.blockIndex;
  auto unmapped = [](Getter g) { return Counterpart{std::move(g), false}; };

  if (b == "Unit") {
    static const char* prefixes[] = {"DPU", "Unit", "PAmp", "NUX", "DRU"};
    const std::string p = prefixes[index];
    return Counterpart{[p, n](const R& r, int) {
      if (p == "DPU") return Txt(n == "Model" ? r.GetDPUModel() : n == "Serial" ? r.GetDPUSerial() : r.GetDPUVersion());
      if (p == "Unit") return Txt(n == "Model" ? r.GetUnitModel() : n == "Serial" ? r.GetUnitSerial() : r.GetUnitVersion());
      if (p == "PAmp") return Txt(n == "Model" ? r.GetPAmpModel() : n == "Serial" ? r.GetPAmpSerial() : r.GetPAmpVersion());
      if (p == "NUX") return Txt(n == "Model" ? r.GetNUXModel() : n == "Serial" ? r.GetNUXSerial() : r.GetNUXVersion());
      return Txt(n == "Model" ? r.GetDRUModel() : n == "Serial" ? r.GetDRUSerial() : r.GetDRUVersion());
    }};
  }
  if (b == "Method.BefoPara" && index < 0) return Counterpart{[](const R& r, int) { return Num(r.GetBefoParaCount()); }};
  if (b == "Method.OptionPara") {
    if (n == "A2Sequence") return unmapped([](const R& r, int) { return Num(r.GetOptionParaA2Sequence()); });
    return unmapped([](const R& r, int i) { return Num(r.GetOptionParaA2SeqStep(static_cast<short>(i))); });
  }
  if (b == "Method.Check80Para") {
    static const Getters check = {
        {"MinimamUnit", [](const R& r, int) { return Num(r.GetCheck80ParaMinimamUnit()); }},
        {"DeleteLoop", [](const R& r, int) { return Num(r.GetCheck80ParaDeleteLoop()); }},
        {"EPLoop", [](const R& r, int) { return Num(r.GetCheck80ParaEPLoop()); }},
        {"Delete", [](const R& r, int) { return Num(r.GetCheck80ParaDelete()); }},
        {"Parameter1", [](const R& r, int) { return Num(r.GetCheck80ParaParameter1()); }},
        {"Parameter2", [](const R& r, int) { return Num(r.GetCheck80ParaParameter2()); }},
        {"Parameter3", [](const R& r, int) { return Num(r.GetCheck80ParaParameter3()); }},
        {"E8Parameter", [](const R& r, int) { return Num(r.GetCheck80ParaE8Parameter()); }},
        {"E9Parameter", [](const R& r, int) { return Num(r.GetCheck80ParaE9Parameter()); }},
        {"SIETempCoef", [](const R& r, int) { return Num(r.GetCheck80ParaSIETempCoef()); }},
    };
    const bool mapped = n == "DeleteLoop" || n == "EPLoop" || n == "Delete" || n == "E8Parameter" || n == "E9Parameter";
    return Counterpart{check.at(n), mapped};
  }
  if (b == "Method.EditInfo") {
    if (n == "CreateDate") return unmapped([](const R& r, int) { return Num(r.GetMEditInfoCreateDate()); });
    if (n == "CreateOprator") return unmapped([](const R& r, int) { return Txt(r.GetMEditInfoCreateOprator()); });
    if (n == "EditDate") return unmapped([](const R& r, int) { return Num(r.GetMEditInfoEditDate()); });
    if (n == "EditOprator") return unmapped([](const R& r, int) { return Txt(r.GetMEditInfoEditOprator()); });
    return unmapped([](const R& r, int) { return Num(r.GetMEditInfoEditCount()); });
  }
  if (b == "Method") return Counterpart{[](const R& r, int) { return Txt(r.GetMethodName()); }};
  if (b == "ReagentInfo") {
    static const Getters reagent = {
        {"ReagentName", [](const R& r, int) { return Txt(r.GetReagentName()); }},
        {"Factor", [](const R& r, int) { return Num(r.GetReagentFactor()); }},
        {"ReagentRest", [](const R& r, int) { return Num(r.GetReagentRest()); }},
        {"ConstN", [](const R& r, int) { return Num(r.GetReagentConstN()); }},
        {"ConstMW", [](const R& r, int) { return Num(r.GetReagentConstMW()); }},
        {"ConstEQN", [](const R& r, int) { return Num(r.GetReagentConstEQN()); }},
        {"TempCoefA", [](const R& r, int) { return Num(r.GetReagentTempCoefA()); }},
        {"TempCoefB", [](const R& r, int) { return Num(r.GetReagentTempCoefB()); }},
    };
    static const Getters reagentKept = {
        {"ReagentRestAlarm", [](const R& r, int) { return Num(r.GetReagentRestAlarm()); }},
        {"ReagentRestLimit", [](const R& r, int) { return Num(r.GetReagentRestLimit()); }},
        {"NextExchgAlarm", [](const R& r, int) { return Num(r.GetReagentNextExchgAlarm()); }},
        {"NextExchg", [](const R& r, int) { return Num(r.GetReagentNextExchg()); }},
        {"ExchgInterval", [](const R& r, int) { return Num(r.GetReagentExchgInterval()); }},
        {"ExchgPistonAlarm", [](const R& r, int) { return Num(r.GetReagentExchgPistonAlarm()); }},
        {"ExchgPiston", [](const R& r, int) { return Num(r.GetReagentExchgPiston()); }},
        {"ExchgPistonInt", [](const R& r, int) { return Num(r.GetReagentExchgPistonInt()); }},
    };
    if (reagent.count(n)) return Counterpart{reagent.at(n)};
    return unmapped(reagentKept.at(n));
  }
  if (b == "SampleInfo") {
    static const Getters sample = {
        {"HighSampleNo", [](const R& r, int) { return Num(r.GetSampleHighSampleNo()); }},
        {"LowSampleNo", [](const R& r, int) { return Num(r.GetSampleLowSampleNo()); }},
        {"SampleName", [](const R& r, int) { return Txt(r.GetSampleName()); }},
        {"SampleID", [](const R& r, int) { return Txt(r.GetSampleID()); }},
        {"MethodNo", [](const R& r, int) { return Num(r.GetSampleMethodNo()); }},
        {"Size1", [](const R& r, int) { return Num(r.GetSampleSize1()); }},
        {"Size1Input", [](const R& r, int) { return Num(r.GetSampleSize1Input()); }},
        {"Size2", [](const R& r, int) { return Num(r.GetSampleSize2()); }},
        {"Size2Input", [](const R& r, int) { return Num(r.GetSampleSize2Input()); }},
        {"ConstMW", [](const R& r, int) { return Num(r.GetSampleConstMW()); }},
        {"ConstEQN", [](const R& r, int) { return Num(r.GetSampleConstEQN()); }},
    };
    return Counterpart{sample.at(n)};
  }
  if (b == "SampleUnit") {
    if (n == "SizeUnit") return Counterpart{[](const R& r, int) { return Txt(r.GetSampleSizeUnit()); }};
    if (n == "Changer") return unmapped([](const R& r, int) { return Num(r.GetSampleChanger()); });
    return unmapped([](const R& r, int) { return Num(r.GetSampleSeqMode()); });
  }
  if (b == "EditInfo") {
    if (n == "CreateDate") return Counterpart{[](const R& r, int) { return Secs(r.GetEditInfoCreateDate()); }};
    if (n == "CreateOprator") return Counterpart{[](const R& r, int) { return Txt(r.GetEditInfoCreateOprator()); }};
    if (n == "EditDate") return Counterpart{[](const R& r, int) { return Secs(r.GetEditInfoEditDate()); }};
    if (n == "EditOprator") return Counterpart{[](const R& r, int) { return Txt(r.GetEditInfoEditOprator()); }};
    return Counterpart{[](const R& r, int) { return Num(r.GetEditInfoEditCount()); }};
  }
  if (b == "EPData" && index >= 5) {
    static const Getters level = {
        {"Type", [](const R& r, int i) { return Num(r.GetEPDataLvType(static_cast<short>(i))); }},
        {"Enable", [](const R& r, int i) { return Num(r.GetEPDataLvEnable(static_cast<short>(i))); }},
        {"Volume", [](const R& r, int i) { return Num(r.GetEPDataLvVolume(static_cast<short>(i))); }},
        {"Level", [](const R& r, int i) { return Num(r.GetEPDataLvLevel(static_cast<short>(i))); }},
    };
    if (level.count(n)) {
      const Getter g = level.at(n);
      return Counterpart{[g](const R& r, int i) { return g(r, i - 5); }};
    }
    return unmapped([n](const R& r, int i) {
      const short k = static_cast<short>(i - 5);
      if (n == "TanVol1") return Num(r.GetEPDataLvTanVol1(k));
      if (n == "TanLev1") return Num(r.GetEPDataLvTanLev1(k));
      if (n == "TanVol2") return Num(r.GetEPDataLvTanVol2(k));
      if (n == "TanLev2") return Num(r.GetEPDataLvTanLev2(k));
      if (n == "TanVol3") return Num(r.GetEPDataLvTanVol3(k));
      if (n == "TanLev3") return Num(r.GetEPDataLvTanLev3(k));
      if (n == "TanVol4") return Num(r.GetEPDataLvTanVol4(k));
      return Num(r.GetEPDataLvTanLev4(k));
    });
  }
  if (b == "WordRecord" || b == "MethodWord") return std::nullopt;  // no counterpart in the record
  if (b == "Result" && (n == "TitrDate" || n == "RecalcDate" || n == "MeasTime")) {
    if (n == "TitrDate") return Counterpart{[](const R& r, int) { return Secs(r.GetTitrDate()); }};
    if (n == "RecalcDate") return Counterpart{[](const R& r, int) { return Secs(r.GetRecalcDate()); }};
    return Counterpart{[](const R& r, int) { return Secs(r.GetMeasTime()); }};
  }

  if (!byName.count(b)) byName[b] = ByName(b.c_str());
  const Getters& g = byName.at(b);
  const auto it = g.find(n);
  if (it == g.end()) return std::nullopt;
  return Counterpart{it->second};
}

// The card's value as the document must hold it.
DocValue Expected(const ResultFile& card, const Field& f) {
  if (f.kind == 't') {
    const std::u16string& t = card.Text(f.key);
    return Txt(CString(std::string(t.begin(), t.end())));
  }
  const double v = card.Number(f.key);
  const std::string key = f.key;
  if (key == "Result.ConnectCh" || key == "GraphPara.XGradCount" || key == "GraphPara.YGradCount") return Num(v + 1);
  if (key == "Result.TitrDate" || key == "Result.RecalcDate" || key == "Result.MeasTime" ||
      key == "EditInfo.CreateDate" || key == "EditInfo.EditDate")
    return Num(std::floor(v));
  const std::map<std::string, double> capacity = {{"Result.BefoRsltCnt", 10},   {"Result.DataListCnt", 512},
                                                  {"Result.CandidateCnt", 20},  {"Result.EPDataEPCnt", 5},
                                                  {"Result.EPDataLvCnt", 5}};
  if (capacity.count(key)) return Num(std::clamp(v, 0.0, capacity.at(key)));
  return Num(v);
}

class DPUPT83Mapping : public ImportTest {};

// Every field of a card with a distinct value in each: the document holds
// the value under the field's name, with the listed conversions; the fields
// the mapping leaves alone hold what the record held before.
TEST_F(DPUPT83Mapping, EveryMappedFieldHoldsItsCardValue) {
  const CTdocPT83TitrData before = ConvertOne(Result(u"B", kMay2, u"before"));

  ResultFile card(ResultFile::kDistinct);
  // Values whose meaning the test needs: the stored print switches, and one
  // formula over a constant, evaluated at an end point that is enabled.
  card.Set("Method.PrintPara.Format", 3)
      .Set("Method.CalcPara.FormulaFlag[0]", 1)
      .SetText("Method.CalcPara.Formula[0]", u"C1*2")
      .Set("Method.CalcPara.EPPosition[0]", 0)
      .Set("EPData[0].Enable", 1);
  const CTdocPT83TitrData doc = ConvertOne(card);

  int mapped = 0;
  int kept = 0;
  for (const Field& f : Fields()) {
    const std::optional<Counterpart> c = Find(f);
    if (f.block == "WordRecord" || f.block == "MethodWord") {
      EXPECT_FALSE(c) << f.key;
      continue;
    }
    ASSERT_TRUE(c) << f.key;
    const int i = f.element >= 0 ? f.element : f.blockIndex;
    const DocValue got = c->get(doc, i);
    if (!c->mapped) {
      const DocValue earlier = c->get(before, i);
      EXPECT_EQ(got.number, earlier.number) << f.key;
      EXPECT_EQ(got.text, earlier.text) << f.key;
      ++kept;
      continue;
    }
    ++mapped;
    // Recomputed by the record's recalculation (below).
    if (f.key.rfind("Result.CalcResult", 0) == 0 || f.key.rfind("Result.CalcError", 0) == 0) continue;
    const DocValue want = Expected(card, f);
    if (want.isText) {
      EXPECT_EQ(got.text, want.text) << f.key;
    } else {
      EXPECT_EQ(got.number, want.number) << f.key;
    }
  }
  EXPECT_GT(mapped, 4000);
  EXPECT_GT(kept, 40);

  // ConcCalculation(0): formula 1 evaluated, the others without their flag
  // keep the card's results and count as not calculated; the result is not
  // marked as recalculated.
  EXPECT_EQ(doc.GetCalcResult(0), 2 * card.Number("Method.CalcPara.ConstC1"));
  EXPECT_EQ(doc.GetCalcError(0), 0);
  for (short r = 1; r < 5; ++r) {
    EXPECT_EQ(doc.GetCalcResult(r), card.Number("Result.CalcResult[" + std::to_string(r) + "]"));
    EXPECT_EQ(doc.GetCalcError(r), 1);
  }
  EXPECT_EQ(doc.GetCalcResultCnt(), 1);
  EXPECT_EQ(doc.GetFlagRecalc(), card.Number("Result.FlagRecalc"));

  // The variable list: the 100 names, the PT-42 variables at 0.0 with their flag.
  const char* const names[] = {
      "EP1",  "EP2",  "EP3",  "EP4",  "EP5",  "CEP1", "CEP2", "CEP3", "CEP4", "CEP5", "CO1",  "CO2",  "CO3",
      "CO4",  "CO5",  "FCO1", "FCO2", "FCO3", "FCO4", "FCO5", "FI",   "C1",   "C2",   "C3",   "C4",   "C5",
      "R",    "K1",   "K2",   "K3",   "K4",   "K5",   "FA",   "BL1",  "BL2",  "BL3",  "BL4",  "BL5",  "BL6",
      "BL7",  "BL8",  "BL9",  "BL10", "S",    "SMW",  "SEQN", "S1",   "S2",   "TF",   "TN",   "TMW",  "TEQN",
      "PD1",  "PD2",  "PD3",  "PD4",  "PD5",  "PD6",  "PD7",  "PD8",  "PD9",  "PD10", "PK1",  "PK2",  "PK3",
      "PK4",  "PK5",  "CAVE", "FV",   "DV",   "TM",   "IP",   "FP",   "CONC", "VT1",  "VT2",  "VT3",  "VT4",
      "VT5",  "BL11", "BL12", "BL13", "BL14", "BL15", "BL16", "BL17", "BL18", "BL19", "BL20", "N1",   "N2",
      "N3",   "N4",   "N5",   "MW",   "EQN",  "DF",   "DN",   "DMW",  "DEQN"};
  EXPECT_EQ(doc.GetVarlistRoundUpFlag(), 1);
  EXPECT_EQ(doc.GetVarlistRoundUpDigit(), 8);
  for (short k = 0; k < 100; ++k) {
    EXPECT_EQ(doc.GetVarlistCalcVarName(k), names[k]) << k;
    EXPECT_EQ(doc.GetVarlistCalcVarMode(k), 0) << k;
    EXPECT_EQ(doc.GetVarlistCalcVar42Flag(k), k >= 79 ? 1 : before.GetVarlistCalcVar42Flag(k)) << k;
    if (k >= 79) {
      EXPECT_EQ(doc.GetVarlistCalcVarValue(k), 0.0) << k;
      EXPECT_EQ(doc.GetVarlistCalcVarUseFlag(k), 0) << k;
    }
  }
  EXPECT_EQ(doc.GetVarlistCalcVarValue(21), card.Number("Method.CalcPara.ConstC1"));  // C1
  EXPECT_EQ(doc.GetVarlistCalcVarValue(10), doc.GetCalcResult(0));                    // CO1
}

// The worked examples of the conversions and effective values.
TEST_F(DPUPT83Mapping, ConversionExamples) {
  ResultFile r = Result(u"A", kMay2, u"x");
  r.Set("Result.ConnectCh", 0)
      .Set("GraphPara.XGradCount", 9)
      .Set("GraphPara.YGradCount", 9)
      .Set("Result.MeasTime", 754)
      .Set("Result.RecalcDate", 0)
      .Set("Method.CtrlPara.CtrlSpdMode", 1)
      .Set("Method.CtrlPara.IntegTime", 15)
      .Set("Method.PrintPara.Format", 2)
      .Set("Method.PrintPara.ModelSerial", 1)
      .Set("Method.PrintPara.SampleNo", 0)
      .Set("Method.TitrPara.DetectSub", 0)
      .Set("GraphPara.SubChGraph", 1)
      .Set("EditInfo.EditCount", 0)
      .SetText("EditInfo.CreateOprator", u"creator")
      .SetText("EditInfo.EditOprator", u"editor");
  CTdocPT83TitrData doc = ConvertOne(r);
  EXPECT_EQ(doc.GetConnectCh(), 1);
  EXPECT_EQ(doc.GetGraphXGradCount(), 10);
  EXPECT_EQ(doc.GetGraphYGradCount(), 10);
  const COleDateTime titr = doc.GetTitrDate();
  EXPECT_EQ(titr.Format("%Y-%m-%d %H:%M:%S"), "2012-05-02 07:21:30");
  EXPECT_EQ(doc.GetMeasTime().Format("%Y-%m-%d %H:%M:%S"), "2001-01-01 00:12:34");
  EXPECT_EQ(doc.GetRecalcDate().Format("%Y-%m-%d %H:%M:%S"), "2001-01-01 00:00:00");
  EXPECT_EQ(doc.GetCtrlParaIntegTime(), 60);
  EXPECT_EQ(doc.GetGraphSubChGraph(), 0);
  EXPECT_EQ(doc.GetEditInfoEditOprator(), "creator");
  // Format 2: SampleNo to ReagentName and TitrTime to Result, whatever is stored.
  const short printed[] = {doc.GetPrintParaModelSerial(), doc.GetPrintParaSampleNo(), doc.GetPrintParaTitrDate(),
                           doc.GetPrintParaSampleID(),    doc.GetPrintParaMethodName(), doc.GetPrintParaReagentName(),
                           doc.GetPrintParaTitrPara(),    doc.GetPrintParaTitrTime(), doc.GetPrintParaSampleSize(),
                           doc.GetPrintParaEPData(),      doc.GetPrintParaResult(),   doc.GetPrintParaOperator()};
  EXPECT_EQ(std::vector<short>(std::begin(printed), std::end(printed)),
            (std::vector<short>{0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 0}));

  r.Set("Method.CtrlPara.CtrlSpdMode", 3).Set("EditInfo.EditCount", 3).Set("Result.TitrDate", kMay2 + 1);
  doc = ConvertOne(r);
  EXPECT_EQ(doc.GetCtrlParaIntegTime(), 15);
  EXPECT_EQ(doc.GetEditInfoEditOprator(), "editor");
  EXPECT_EQ(doc.GetEditInfoEditCount(), 3);
}

// End points past the count are cleared; curve points past the count keep
// what the record held.
TEST_F(DPUPT83Mapping, ListsPastTheirCounts) {
  ResultFile first = Result(u"A", kMay2, u"first");
  first.Set("Result.DataListCnt", 300).Set("Result.EPDataEPCnt", 5);
  for (int p = 0; p < 300; ++p) first.Set("DataPoint[" + std::to_string(p) + "].Volume", p + 0.5);
  for (int e = 0; e < 5; ++e)
    first.Set("EPData[" + std::to_string(e) + "].Volume", 10 + e).Set("EPData[" + std::to_string(e) + "].Type", 1);
  ConvertOne(first);

  ResultFile second = Result(u"A", kMay2 + 1, u"second");
  second.Set("Result.DataListCnt", 100).Set("Result.EPDataEPCnt", 2);
  for (int p = 0; p < 100; ++p) second.Set("DataPoint[" + std::to_string(p) + "].Volume", -p - 0.5);
  second.Set("EPData[0].Volume", 1).Set("EPData[1].Volume", 2).Set("EPData[2].Volume", 3);
  const CTdocPT83TitrData doc = ConvertOne(second);
  EXPECT_EQ(doc.GetDataListCnt(), 100);
  EXPECT_EQ(doc.GetDataListVolume(99), -99.5);
  EXPECT_EQ(doc.GetDataListVolume(100), 100.5);
  EXPECT_EQ(doc.GetDataListVolume(299), 299.5);
  EXPECT_EQ(doc.GetEPDataEPCnt(), 2);
  EXPECT_EQ(doc.GetEPDataEPVolume(1), 2);
  for (short e = 2; e < 5; ++e) {
    EXPECT_EQ(doc.GetEPDataEPVolume(e), 0.0) << e;
    EXPECT_EQ(doc.GetEPDataEPType(e), 0) << e;
  }

  ResultFile none = Result(u"A", kMay2 + 2, u"none");
  none.Set("Result.EPDataEPCnt", 0).Set("EPData[0].Volume", 7).Set("EPData[0].Enable", 1);
  const CTdocPT83TitrData empty = ConvertOne(none);
  for (short e = 0; e < 5; ++e) {
    EXPECT_EQ(empty.GetEPDataEPVolume(e), 0.0) << e;
    EXPECT_EQ(empty.GetEPDataEPEnable(e), 0) << e;
  }
}

// Counts from the card beyond the record's capacity (or below 0) are held to
// it before any element is copied.
TEST_F(DPUPT83Mapping, CountsAreHeldToTheRecordsCapacity) {
  ResultFile r = Result(u"A", kMay2, u"x");
  r.Set("Result.DataListCnt", 30000)
      .Set("Result.CandidateCnt", 500)
      .Set("Result.EPDataEPCnt", 99)
      .Set("Result.EPDataLvCnt", -3)
      .Set("DataPoint[511].Volume", 5.5)
      .Set("Candidate[19].DLNo", 77)
      .Set("EPData[4].Volume", 4.5);
  const CTdocPT83TitrData doc = ConvertOne(r);
  EXPECT_EQ(doc.GetDataListCnt(), 512);
  EXPECT_EQ(doc.GetCandidateCnt(), 20);
  EXPECT_EQ(doc.GetEPDataEPCnt(), 5);
  EXPECT_EQ(doc.GetEPDataLvCnt(), 0);
  EXPECT_EQ(doc.GetDataListVolume(511), 5.5);
  EXPECT_EQ(doc.GetCandidateDLNo(19), 77);
  EXPECT_EQ(doc.GetEPDataEPVolume(4), 4.5);
}

// Texts go from UTF-16 into the code page in force: code page 932 for a
// Japanese system, 1252 for a Western one; a character the code page cannot
// hold becomes "?".
TEST_F(DPUPT83Mapping, TextsIntoTheCodePage) {
  const struct {
    UINT codePage;
    std::u16string sample;
    const char* bytes;
  } cases[] = {
      {932, u"試料Ａ", "\x8E\x8E\x97\xBF\x82\x60"},
      {932, u"ソ", "\x83\x5C"},
      {1252, u"Température µ°", "Temp\xE9rature \xB5\xB0"},
      {1252, u"試", "?"},
  };
  double date = kMay2;
  for (const auto& c : cases) {
    orv::SetACP(c.codePage);
    ResultFile r = Result(u"A", date++, c.sample);
    r.SetText("EditInfo.CreateOprator", c.sample);
    const CTdocPT83TitrData doc = ConvertOne(r);
    EXPECT_EQ(doc.GetSampleName().str(), c.bytes) << c.codePage;
    EXPECT_EQ(doc.GetEditInfoCreateOprator().str(), c.bytes) << c.codePage;
  }
  orv::ResetLocaleSettings();
}

}  // namespace
