// The .tda7 writer's layouts, document and fixture values
// (Tda7DocumentBuilder.h), compiled once for every program that builds
// documents with them.
#include "Tda7DocumentBuilder.h"

#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace orv::test::tda7 {

const std::vector<Field> kStart = {
    {'s', "InitTempFlag", 0, ""},  {'t', "InitTemp", 0, "0.0"},  {'t', "InitLevel", 0, "0.0"},
    {'s', "FinalTempFlag", 0, ""}, {'t', "FinalTemp", 0, "0.0"}, {'t', "FinalLevel", 0, "0.0"}};

const std::vector<Field> kResult = {
    {'t', "CalcResult", 0, "0.0"}, {'t', "CalcUnit", 0, ""}, {'s', "CalcSuccess", 0, ""}};

const std::vector<Field> kEPData = {
    {'s', "Type", 0, ""},           {'s', "Enable", 0, ""},         {'t', "Volume", 0, "0.0000"},
    {'t', "CVolume", 0, "0.0000"},  {'t', "Level", 0, "0.0000"},    {'t', "TanVol1", 0, "0.0000"},
    {'t', "TanLev1", 0, "0.0000"},  {'t', "TanVol2", 0, "0.0000"},  {'t', "TanLev2", 0, "0.0000"},
    {'t', "TanVol3", 0, "0.0000"},  {'t', "TanLev3", 0, "0.0000"},  {'t', "TanVol4", 0, "0.0000"},
    {'t', "TanLev4", 0, "0.0000"}};

const std::vector<Field> kFinal = {
    {'T', "TitrDate", 0, ""},       {'T', "MeasTime", 0, ""},     {'t', "FinalVolume", 0, "0.0"},
    {'t', "BuretTemp", 0, "0.0"},   {'s', "BuretTempFlag", 0, ""}, {'s', "DataListCnt", 0, ""},
    {'s', "DListOver", 0, ""}};

const std::vector<Field> kDataListData = {{'d', "Volume", -1, ""},
                                                 {'d', "Level", -1, ""},
                                                 {'d', "Diff", -1, ""},
                                                 {'i', "Time", -1, ""},
                                                 {'s', "Status", -1, ""}};

const std::vector<std::pair<const char*, int>> kConstants = {
    {"ConstPK", 5}, {"ConstFCO", 5}, {"ConstFI", 0}, {"ConstPD", 5},
    {"ConstVTi", 5}, {"ConstDV", 0}, {"ConstBL", 10}, {"ConstTF", 10}};

const std::vector<Field> kStop = {{'s', "StopByReset", 0, ""}, {'s', "AfterTitrNum", 0, ""}};

const std::vector<Field> kSample = {
    {'s', "HighSampleNo", 1, ""}, {'s', "LowSampleNo", 1, ""}, {'t', "Size", 0, ""},
    {'t', "SampleUnit", 0, ""},   {'t', "SampleName", 0, ""},  {'s', "MethodNo", 0, ""},
    {'t', "MethodName", 0, ""},   {'s', "Changer", 0, ""},     {'s', "SeqMode", 0, ""},
    {'t', "ConstMW", 0, ""},      {'t', "ConstEQN", 0, ""}};

const std::vector<Field> kVariable = {{'t', "Name", 0, ""},
                                             {'t', "Value", 0, "0.0"},
                                             {'i', "Mode", -1, ""},
                                             {'b', "UseFlag", 0, ""},
                                             {'b', "42Flag", 0, ""}};

const std::vector<Field> kRecalc = {
    {'s', "FlagRecalc", 0, ""}, {'T', "RecalcDate", 0, ""}, {'s', "PreampCode", 1, ""}};

// ---------------------------------------------------------------------------

ByteBuilder DocumentBuilder::Build(const std::string& graphVersion) {
  b_ = ByteBuilder();
  pointOffsets_.clear();
  b_.Header("CTdocPT95TitrData", "1.00");
  Block("CTdocPT95TitrDataUnitInfo", "1.00", "Unit", tda::kUnitInfo);
  Block("CTdocPT95TitrDataUnitInfo", "1.00", "NUX", tda::kUnitInfo);
  for (int i = 0; i < 10; ++i) Element("CTdocPT95TitrDataUnitInfo", "DRU", i, tda::kUnitInfo);
  Fields("Record", kStart);
  for (int i = 0; i < 5; ++i)
    for (const Field& f : kResult) Put(f, Key("Record", i, f.name));
  Put({'s', "EPDataEPCnt", 0, ""}, "Record.EPDataEPCnt");
  for (int i = 0; i < 5; ++i) Element("CTdocPT95EPData", "EPDataEP", i, kEPData);
  Fields("Record", kFinal);
  for (int i = 0; i < kPoints; ++i) {
    pointOffsets_.push_back(b_.Size());
    Element("CTdocPT95DataListData", "DataList", i, kDataListData);
  }
  Put({'s', "CandidateCnt", 0, ""}, "Record.CandidateCnt");
  for (int i = 0; i < 20; ++i)
    Element("CTdocPT95CandidateData", "Candidate", i, tda::kCandidateData);
  for (const auto& [name, count] : kConstants) {
    const Field constant{'t', name, 0, "0.0"};
    if (count == 0) Put(constant, Key("Record", name));
    for (int i = 0; i < count; ++i) Put(constant, Key("Record", i, name));
  }
  Fields("Record", kStop);
  Method();
  Block("CTdocPT95Sample", "1.00", "Sample", kSample);
  Block("CTdocPT95Decimal", "1.00", "Decimal", tda::kDecimal);
  std::vector<Field> graph = tda::GraphLayout();
  if (graphVersion == "1.00") graph.pop_back();  // no PLOTMode
  Block("CTdocPT95GraphPara", graphVersion.c_str(), "Graph", graph);
  VariableList();
  Fields("Record", kRecalc);
  Block("CTdocEditInformation", "1.00", "EditInfo", tda::kEditInfo);
  return b_;
}

template <typename T>
void DocumentBuilder::MethodBlock(const std::string& prefix) {
  const auto& rows = pt95::Layout<T>::Rows();
  b_.Header(pt95::Layout<T>::kClass, "1.00");
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const std::string key = Key(prefix, static_cast<int>(k), rows[k].name);
    Put(rows[k].kind, key, rows[k].def, rows[k].defText);
  }
}

void DocumentBuilder::Method() {
  b_.Header("CTdocPT95Method", "1.00");
  Put('s', "Method.MethodNo", 0);
  Put('t', "Method.MethodName", 0);
  MethodBlock<CTdocPT95MethodTitrPara>("TitrPara");
  MethodBlock<CTdocPT95MethodDosePara>("DosePara");
  MethodBlock<CTdocPT95MethodCtrlPara>("CtrlPara");
  MethodBlock<CTdocPT95MethodCalcPara>("CalcPara");
  MethodBlock<CTdocPT95MethodReportPara>("ReportPara");
  MethodBlock<CTdocPT95MethodConstPara>("ConstPara");
  b_.Header("CTdocPT95MethodPrePara", "1.00");
  for (int step = 0; step < 5; ++step)
    MethodBlock<CTdocPT95MethodPreParaOne>(Key("PrePara", step, "Step"));
  MethodBlock<CTdocPT95MethodAfterPara>("AfterPara");
  Block("CTdocEditInformation", "1.00", "MEditInfo", tda::kEditInfo);
}

void DocumentBuilder::VariableList() {
  b_.Header("CTdocPT95VariableList", "1.00");
  Put('b', "Varlist.RoundUpFlag", 1);
  Put('s', "Varlist.RoundUpDigit", 8);
  for (int i = 0; i < 76; ++i) Element("CTdocPT95Variable", "Varlist", i, kVariable);
}

Values DefaultValues(double day) {
  Values v(Values::kDefaults);
  v.Fix("Record.TitrDate", day).Fix("Record.MeasTime", day).Fix("Record.RecalcDate", day);
  return v;
}

Values FullValues() {
  Values v(Values::kFull);
  v.Fix("Record.EPDataEPCnt", 4).Fix("Record.DataListCnt", 200).Fix("Record.CandidateCnt", 13);
  std::string longName;
  for (int k = 0; k < 150; ++k) longName += "\x83\x41";  // katakana A
  v.FixText("Sample.SampleName", longName);
  return v;
}

// ---------------------------------------------------------------------------

namespace {

// A method block from its table's setters.
template <typename T>
T MethodBlockOf(const Values& v, const std::string& prefix) {
  T block;
  const auto& rows = pt95::Layout<T>::Rows();
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const std::string key = Key(prefix, static_cast<int>(k), rows[k].name);
    if (rows[k].kind == 't')
      rows[k].setText(block, v.Text(key, rows[k].defText));
    else
      rows[k].set(block, v.Number(rows[k].kind, key, rows[k].def));
  }
  return block;
}

// A field's value by the accessor's type; a text with its default.
template <typename T, typename Default>
T ValueOf(const Values& v, const std::string& key, const Default& def) {
  if constexpr (std::is_same_v<T, CString>)
    return CString(v.Text(key, def).c_str());
  else
    return tda::Filler(v).Get<T>(key);
}

}  // namespace

CTdocPT95Method MethodOf(const Values& v) {
  CTdocPT95Method m;
  m.SetMethodNo(static_cast<short>(v.Number('s', "Method.MethodNo", 0)));
  m.SetMethodName(v.Text("Method.MethodName").c_str());
  m.SetTitrPara(MethodBlockOf<CTdocPT95MethodTitrPara>(v, "TitrPara"));
  m.SetDosePara(MethodBlockOf<CTdocPT95MethodDosePara>(v, "DosePara"));
  m.SetCtrlPara(MethodBlockOf<CTdocPT95MethodCtrlPara>(v, "CtrlPara"));
  m.SetCalcPara(MethodBlockOf<CTdocPT95MethodCalcPara>(v, "CalcPara"));
  m.SetReportPara(MethodBlockOf<CTdocPT95MethodReportPara>(v, "ReportPara"));
  m.SetConstPara(MethodBlockOf<CTdocPT95MethodConstPara>(v, "ConstPara"));
  CTdocPT95MethodPrePara steps;
  for (short step = 0; step < 5; ++step)
    steps.SetPreParaOne(step, MethodBlockOf<CTdocPT95MethodPreParaOne>(
                                  v, Key("PrePara", step, "Step")));
  m.SetPrePara(steps);
  m.SetAfterPara(MethodBlockOf<CTdocPT95MethodAfterPara>(v, "AfterPara"));
  return m;
}

void FillRecord(CTdocPT95TitrData& r, const Values& values) {
  const tda::Filler f(values);
  const double now = 0;  // the date-times' default in the field lists; fixed by the values
  r.SetMethod(MethodOf(values));
  r.SetMEditInfoCreateDate(f.Number('T', "MEditInfo.CreateDate"));
  r.SetMEditInfoCreateOprator(f.Get<CString>("MEditInfo.CreateOprator"));
  r.SetMEditInfoEditDate(f.Number('T', "MEditInfo.EditDate"));
  r.SetMEditInfoEditOprator(f.Get<CString>("MEditInfo.EditOprator"));
  r.SetMEditInfoEditCount(f.Get<int>("MEditInfo.EditCount"));

#define TDA7_SET(Setter, type, key) r.Setter(f.Get<type>(key));
#define TDA7_RECORD(type, name, def) r.Set##name(ValueOf<type>(values, "Record." #name, def));
#define TDA7_COUNT(name, limit) TDA7_SET(Set##name, short, "Record." #name)
#define TDA7_BLOCK(Block, type, name) TDA7_SET(Set##Block##name, type, #Block "." #name)
#define TDA7_DECIMAL(type, name, def) TDA7_BLOCK(Decimal, type, name)
#define TDA7_GRAPH(type, name, def) TDA7_BLOCK(Graph, type, name)
#define TDA7_AT(Setter, type, array, name) r.Setter(i, f.Get<type>(#array, i, #name));
#define TDA7_POINT(type, name, def) TDA7_AT(SetDataList##name, type, DataList, name)
#define TDA7_CANDIDATE(type, name, def) TDA7_AT(SetCandidate##name, type, Candidate, name)
#define TDA7_CONSTANTS(type, name, count) \
  for (short i = 0; i < (count); ++i)     \
    r.Set##name(i, ValueOf<type>(values, Key("Record", i, #name), "0.0"));
#define TDA7_EP_TEXT(name) \
  r.SetEPData##name(i, ValueOf<CString>(values, Key("EPDataEP", i, #name), "0.0000"));
#define TDA7_UNIT(Prefix)            \
  TDA7_BLOCK(Prefix, CString, Model)  \
  TDA7_BLOCK(Prefix, CString, Serial) \
  TDA7_BLOCK(Prefix, CString, Version)

  ORV_PT95_TITRDATA_START_FIELDS(TDA7_RECORD)
  ORV_PT95_TITRDATA_FINAL_FIELDS(TDA7_RECORD)
  ORV_PT95_TITRDATA_OVER_FIELDS(TDA7_RECORD)
  ORV_PT95_TITRDATA_STOP_FIELDS(TDA7_RECORD)
  ORV_PT95_TITRDATA_RECALC_FIELDS(TDA7_RECORD)
  ORV_PT95_TITRDATA_SINGLE_CONSTANTS(TDA7_RECORD)
  ORV_PT95_TITRDATA_COUNTS(TDA7_COUNT)
  for (short i = 0; i < 5; ++i) {
    r.SetCalcResult(i, ValueOf<CString>(values, Key("Record", i, "CalcResult"), "0.0"));
    TDA7_AT(SetCalcUnit, CString, Record, CalcUnit)
    TDA7_AT(SetCalcSuccess, short, Record, CalcSuccess)
  }
  ORV_PT95_TITRDATA_CONST_ARRAYS(TDA7_CONSTANTS)

  TDA7_UNIT(Unit)
  TDA7_UNIT(NUX)
  for (short i = 0; i < 10; ++i) {
    TDA7_AT(SetDRUModel, CString, DRU, Model)
    TDA7_AT(SetDRUSerial, CString, DRU, Serial)
    TDA7_AT(SetDRUVersion, CString, DRU, Version)
  }
  for (short i = 0; i < 5; ++i) {
    TDA7_AT(SetEPDataEPType, short, EPDataEP, Type)
    TDA7_AT(SetEPDataEPEnable, short, EPDataEP, Enable)
    TDA7_EP_TEXT(Volume)
    TDA7_EP_TEXT(CVolume)
    TDA7_EP_TEXT(Level)
    TDA7_EP_TEXT(TanVol1)
    TDA7_EP_TEXT(TanLev1)
    TDA7_EP_TEXT(TanVol2)
    TDA7_EP_TEXT(TanLev2)
    TDA7_EP_TEXT(TanVol3)
    TDA7_EP_TEXT(TanLev3)
    TDA7_EP_TEXT(TanVol4)
    TDA7_EP_TEXT(TanLev4)
  }
  for (short i = 0; i < kPoints; ++i) {
    ORV_PT95_DATALIST_FIELDS(TDA7_POINT)
  }
  for (short i = 0; i < 20; ++i) {
    ORV_PT95_CANDIDATE_FIELDS(TDA7_CANDIDATE)
  }

  r.SetSampleHighSampleNo(f.Get<short>("Sample.HighSampleNo"));
  r.SetSampleLowSampleNo(f.Get<short>("Sample.LowSampleNo"));
  r.SetSampleSize(f.Get<CString>("Sample.Size"));
  r.SetSampleUnit(f.Get<CString>("Sample.SampleUnit"));
  r.SetSampleName(f.Get<CString>("Sample.SampleName"));
  r.SetSampleMethodNo(f.Get<short>("Sample.MethodNo"));
  r.SetSampleMethodName(f.Get<CString>("Sample.MethodName"));
  r.SetSampleChanger(f.Get<short>("Sample.Changer"));
  r.SetSampleSeqMode(f.Get<short>("Sample.SeqMode"));
  r.SetSampleConstMW(f.Get<CString>("Sample.ConstMW"));
  r.SetSampleConstEQN(f.Get<CString>("Sample.ConstEQN"));
  ORV_PT95_DECIMAL_FIELDS(TDA7_DECIMAL)
  ORV_PT95_GRAPH_FIELDS(TDA7_GRAPH)

  r.SetVarlistRoundUpFlag(static_cast<int>(f.Number('b', "Varlist.RoundUpFlag")));
  TDA7_BLOCK(Varlist, short, RoundUpDigit)
  for (short i = 0; i < 76; ++i) {
    r.SetVarlistCalcVarName(i, f.Get<CString>("Varlist", i, "Name"));
    r.SetVarlistCalcVarValue(i, ValueOf<CString>(values, Key("Varlist", i, "Value"), "0.0"));
    r.SetVarlistCalcVarMode(i, f.Get<int>("Varlist", i, "Mode"));
    r.SetVarlistCalcVarUseFlag(i, static_cast<int>(f.Number('b', Key("Varlist", i, "UseFlag"))));
    r.SetVarlistCalcVar42Flag(i, static_cast<int>(f.Number('b', Key("Varlist", i, "42Flag"))));
  }

  TDA7_BLOCK(EditInfo, COleDateTime, CreateDate)
  TDA7_BLOCK(EditInfo, CString, CreateOprator)
  TDA7_BLOCK(EditInfo, COleDateTime, EditDate)
  TDA7_BLOCK(EditInfo, CString, EditOprator)
  TDA7_BLOCK(EditInfo, int, EditCount)

#undef TDA7_SET
#undef TDA7_RECORD
#undef TDA7_COUNT
#undef TDA7_BLOCK
#undef TDA7_DECIMAL
#undef TDA7_GRAPH
#undef TDA7_AT
#undef TDA7_POINT
#undef TDA7_CANDIDATE
#undef TDA7_EP_TEXT
#undef TDA7_CONSTANTS
#undef TDA7_UNIT
}

std::vector<std::string> VariableNames() {
  std::vector<std::string> names;
  auto numbered = [&names](const char* stem, int count) {
    for (int n = 1; n <= count; ++n) names.push_back(stem + std::to_string(n));
  };
  numbered("EP", 5);
  numbered("CEP", 5);
  numbered("CO", 5);
  numbered("FCO", 5);
  names.push_back("FI");
  numbered("C", 5);
  names.push_back("R");
  numbered("K", 5);
  names.push_back("FA");
  numbered("BL", 10);
  names.push_back("S");
  numbered("TF", 10);
  numbered("PD", 5);
  numbered("PK", 5);
  for (const char* name : {"CAVE", "FV", "DV", "TM", "IP", "FP", "CONC"}) names.push_back(name);
  numbered("VT", 5);
  return names;
}

void NameVariables(CTdocPT95TitrData& r) {
  const std::vector<std::string> names = VariableNames();
  for (short i = 0; i < static_cast<short>(names.size()); ++i)
    r.SetVarlistCalcVarName(i, names[static_cast<std::size_t>(i)].c_str());
}

}  // namespace orv::test::tda7
