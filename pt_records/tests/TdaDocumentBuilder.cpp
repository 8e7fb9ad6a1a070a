// The .tda writer's layouts, document and fixture values (TdaDocumentBuilder.h),
// compiled once for every program that builds documents with them.
#include "TdaDocumentBuilder.h"

#include <string>
#include <vector>

namespace orv::test::tda {

const std::vector<Field> kUnitInfo = {{'t', "Model", 0}, {'t', "Serial", 0}, {'t', "Version", 0}};

const std::vector<Field> kModePara = {{'s', "TitrMode", 1}, {'s', "TitrForm", 0}};

const std::vector<Field> kBefoParaOne = {
    {'s', "DoseMode", 0},   {'s', "BuretteNo", 1},   {'s', "DetectMode", 1},
    {'d', "MaxVolume", 20}, {'d', "StopLev", 0},     {'d', "DiffStopLev", 0},
    {'i', "CutOffTime", 0}, {'d', "DispVolume", 0.1}, {'s', "DispSpeed", 50},
    {'s', "DispDirec", 0},  {'i', "WaitTime", 0},    {'s', "StirSpeed", 4}};

const std::vector<Field> kTitrPara = {
    {'s', "BuretteNo", 1}, {'d', "MaxVolume", 20}, {'s', "DetectMain", 1}, {'s', "DetectSub", 0},
    {'s', "PhPola", 0},    {'s', "Direction", 0},  {'i', "WaitTime", 0},   {'s', "DoseMode", 0}};

const std::vector<Field> kDosePara = {
    {'d', "MaxVolume", 20},   {'d', "StopLev", 0},    {'d', "DiffStopLev", 0}, {'i', "CutOffTime", 0},
    {'d', "DispVolume", 0.1}, {'s', "DispSpeed", 50}, {'i', "WaitTime", 0}};

const std::vector<Field> kCtrlPara = {
    {'s', "EPCount", 1},         {'d', "EndLev1st", 0},        {'d', "EndLev2nd", 0},
    {'s', "ESenceMode", 0},      {'d', "ESence", 50},          {'d', "ESenceDiff", 100},
    {'s', "DirecDeg", 0},        {'d', "ESenceDeg", 30},       {'s', "AutoSimu", 1},
    {'s', "Gain", 1},            {'s', "DataSampMode", 0},     {'d', "DataSampPot", 4},
    {'d', "DataSampVol", 0.5},   {'s', "CtrlSpdMode", 1},      {'d', "Stability", 0.5},
    {'i', "DelayTime", 1},       {'i', "LimitTime", 30},       {'s', "UnitVol1st", 2},
    {'s', "UnitVol2nd", 3},      {'s', "UnitVol3rd", 4},       {'s', "UnitVol4th", 5},
    {'d', "ChgDiff1st", 20},     {'d', "ChgDiff2nd", 60},      {'d', "ChgDiff3rd", 100},
    {'d', "CtrlSpd", 2},         {'i', "CutOffTime", 0},       {'d', "UnitVol", 0.05},
    {'i', "DispSpd", 100},       {'i', "IntegTime", 60},       {'i', "StLimitTime", 0},
    {'d', "Disp1st", 0.1},       {'d', "Disp2nd", 0.05},       {'d', "StabLev", 5},
    {'d', "ChangLev", 30},       {'s', "OtherMode", 0},        {'d', "OverVol", 0},
    {'s', "EPArea", 0},          {'d', "VolLower", 0},         {'d', "VolUpper", 20},
    {'d', "LevLower", -2400},    {'d', "LevUpper", 2400},      {'s', "Separation", 0},
    {'d', "SepaLev", 0},         {'s', "SepaLevStop", 0},      {'d', "SepaEndLev", 0},
    {'d', "RelChgLev", 0},       {'i', "EndTime", 30},         {'d', "EndLev", 660},
    {'i', "RelChgLevSpd", 50},   {'i', "LagTime", 30},         {'d', "StatLev", 0},
    {'i', "EdLimitTime", 0},     {'d', "OffSetPot", 0},        {'i', "SampTime1", 0},
    {'i', "SampTime2", 0},       {'i', "SampTime3", 0},        {'i', "SampTime4", 0},
    {'i', "SampTime5", 0},       {'s', "StirSpeed", 4},        {'s', "Pe2Stab", 0},
    {'i', "Pe2IntegTime", 60},   {'i', "Pe2LimitTime", 0},     {'d', "Pe2StabLev", 0.1},
    {'i', "Pe2FastCutOffTime", 1}, {'d', "Pe2FastUnitVol", 0.05}, {'i', "Pe2FastDispSpd", 100},
    {'i', "Pe2SecoCutOffTime", 1}, {'d', "Pe2SecoUnitVol", 0.05}, {'i', "Pe2SecoDispSpd", 100},
    {'d', "P2ChangLev", 0},      {'i', "P2ChangWaitTime", 0}};

const std::vector<Field> kCalcParaHead = {{'s', "MeasContents", 0}, {'s', "TargetEP", 0}};

const std::vector<Field> kCalcParaFormula = {
    {'s', "FormulaFlag", 0}, {'t', "Formula", 0},   {'t', "Unit", 0},      {'s', "EPPosition", 0},
    {'s', "Digit", 5},       {'s', "Fraction", 0},  {'s', "BlankNo", 1},   {'s', "CalcCheck", 0},
    {'d', "StdValue", 0},    {'d', "Permit", 0}};

const std::vector<Field> kCalcParaTail = {
    {'d', "ConstC1", 1},   {'d', "ConstC2", 1},   {'d', "ConstC3", 1},   {'d', "ConstC4", 1},
    {'d', "ConstC5", 1},   {'d', "ConstR", 0},    {'d', "ConstK1", 0.1}, {'d', "ConstK2", 0.1},
    {'d', "ConstK3", 0.1}, {'d', "ConstK4", 0.1}, {'d', "ConstK5", 0.1}, {'d', "ConstFA", 1},
    {'s', "LiquComp", 0},  {'d', "LiquTemp", 25}, {'d', "CompTemp", 20}};

const std::vector<Field> kPrintPara = {
    {'s', "Format", 2},      {'s', "Graph", 0},        {'s', "DataList", 0},    {'s', "ModelSerial", 0},
    {'s', "SampleNo", 1},    {'s', "TitrDate", 1},     {'s', "SampleID", 1},    {'s', "MethodName", 1},
    {'s', "ReagentName", 1}, {'s', "TitrPara", 0},     {'s', "CtrlPara", 0},    {'s', "CalcPara", 0},
    {'s', "Constant", 0},    {'s', "ReagentConst", 0}, {'s', "Blank", 0},       {'s', "BefoRslt", 0},
    {'s', "InitInfo", 0},    {'s', "FinalInfo", 0},    {'s', "DoseVolume", 0},  {'s', "FinalVolume", 0},
    {'s', "TitrTime", 1},    {'s', "SampleSize", 1},   {'s', "EPData", 1},      {'s', "Result", 1},
    {'s', "Operator", 0},    {'s', "DataListSub", 0}};

const std::vector<Field> kCheck80Para = {
    {'d', "MinimamUnit", 0.01}, {'i', "DeleteLoop", 4}, {'i', "EPLoop", 8},       {'d', "Delete", 10},
    {'d', "Parameter1", 0},     {'d', "Parameter2", 0}, {'d', "Parameter3", 0},   {'s', "E8Parameter", 0},
    {'s', "E9Parameter", 0},    {'d', "SIETempCoef", 2}};

const std::vector<Field> kReagent = {
    {'t', "Name", 0},         {'d', "Factor", 1},        {'d', "Rest", 1000},         {'s', "RestAlarm", 0},
    {'d', "RestLimit", 50},   {'s', "NextExchgAlarm", 0}, {'d', "NextExchg", 0},       {'s', "ExchgInterval", 7},
    {'s', "ExchgPistonAlarm", 0}, {'d', "ExchgPiston", 0}, {'s', "ExchgPistonInt", 90}, {'d', "ConstN", 1},
    {'d', "ConstMW", 1},      {'d', "ConstEQN", 1},      {'d', "TempCoefA", 1},       {'d', "TempCoefB", 0}};

const std::vector<Field> kSample = {
    {'s', "HighSampleNo", 1}, {'s', "LowSampleNo", 1}, {'t', "Name", 0},      {'t', "ID", 0},
    {'s', "MethodNo", 1},     {'d', "Size1", 5},       {'s', "Size1Input", 0}, {'d', "Size2", 0},
    {'s', "Size2Input", 0},   {'d', "ConstMW", 0},     {'d', "ConstEQN", 0},  {'t', "SizeUnit", 0},
    {'s', "Changer", 0},      {'s', "SeqMode", 0}};

const std::vector<Field> kDecimal = {
    {'s', "SampDigit", -1}, {'s', "SampFraction", -1}, {'s', "StatisDigit", -1}, {'s', "StatisFraction", -1}};

std::vector<Field> GraphLayout() {
  std::vector<Field> f = {{'s', "AutoRange", 0},    {'s', "StatType", 0},   {'s', "Diff1stGraph", 0},
                          {'s', "SubChGraph", 0},   {'s', "XGradCount", 10}, {'s', "YGradCount", 10}};
  static const char* const kPens[] = {"LColorMain", "LStyleMain", "LWidthMain", "LColorSub",
                                      "LStyleSub",  "LWidthSub",  "LColorDiff", "LStyleDiff",
                                      "LWidthDiff", "LColorTang", "LStyleTang", "LWidthTang",
                                      "PColorMain", "PStyleMain", "PWidthMain", "PColorSub",
                                      "PStyleSub",  "PWidthSub",  "PColorDiff", "PStyleDiff",
                                      "PWidthDiff", "PColorTang", "PStyleTang", "PWidthTang"};
  // Red, green, blue, dark green (red in the low byte); styles 0, widths 2.
  static const double kColors[] = {255, 0x8000, 0xFF0000, 0x6400};
  for (int k = 0; k < 24; ++k) {
    const int pen = (k / 3) % 4;
    if (k % 3 == 0)
      f.push_back({'u', kPens[k], kColors[pen]});
    else
      f.push_back({'i', kPens[k], k % 3 == 1 ? 0.0 : 2.0});
  }
  static const char* const kRanges[] = {"MinVolume", "MaxVolume", "MinLevMV",  "MaxLevMV",  "MinLevPH",
                                        "MaxLevPH",  "MinLevUA",  "MaxLevUA",  "MinLevPT",  "MaxLevPT",
                                        "MinLevABS", "MaxLevABS", "MinLevUS",  "MaxLevUS",  "MinTemp",
                                        "MaxTemp",   "MinTime",   "MaxTime",   "MinAllVol", "MaxAllVol",
                                        "MinUniVol", "MaxUniVol"};
  for (int k = 0; k < 22; ++k) {
    double def = k % 2 == 0 ? 0.0 : 1.0;
    if (k == 3) def = 100.0;  // MaxLevMV
    if (k == 17) def = 60.0;  // MaxTime
    f.push_back({'d', kRanges[k], def});
  }
  f.push_back({'s', "PLOTMode", 0});
  return f;
}

const std::vector<Field> kVariable = {
    {'t', "Name", 0}, {'d', "Value", -1}, {'m', "Mode", -1}, {'b', "UseFlag", 0}, {'b', "42Flag", 0}};

const std::vector<Field> kDataListData = {
    {'d', "Volume", -1}, {'d', "Level", -1}, {'d', "Diff", -1},  {'d', "DegVal", -1},
    {'d', "Time", -1},   {'d', "SubVal", -1}, {'s', "Status", -1}};

const std::vector<Field> kCandidateData = {
    {'s', "DLNo", -1},   {'s', "DLNo2", -1},  {'s', "Type", -1},  {'s', "Status", -1},
    {'d', "E6Val", -1},  {'d', "E7Val", -1},  {'d', "DegVal", -1}};

const std::vector<Field> kEPData = {
    {'s', "Type", 0},    {'s', "Enable", 0},  {'d', "Volume", 0},  {'d', "Level", 0},
    {'d', "TanVol1", 0}, {'d', "TanLev1", 0}, {'d', "TanVol2", 0}, {'d', "TanLev2", 0},
    {'d', "TanVol3", 0}, {'d', "TanLev3", 0}, {'d', "TanVol4", 0}, {'d', "TanLev4", 0}};

const std::vector<Field> kRecordFlags = {
    {'s', "Valid", -1},       {'s', "FlagRecalc", 0},  {'s', "FlagBeforeWt", 0},
    {'s', "FlagCombine", -1}, {'s', "StopByReset", 0}, {'s', "StopByError", -1},
    {'s', "IgnoreAlarm", -1}, {'s', "FlagLearn", -1},  {'s', "DListOver", 0},
    {'T', "TitrDate", 0},     {'T', "RecalcDate", 0},  {'s', "ConnectCh", 1},
    {'s', "PreampCode", 3},   {'s', "MethodNo", 1},    {'t', "CMethodName", 0},
    {'s', "CombGroupNo", 0},  {'s', "CombGrIndex", 0}, {'s', "SizeInpMode", 0}};

// MeasTime: 1 January 2001 00:00:00, day 36892.
const std::vector<Field> kRecordFinal = {
    {'d', "LastVolume", 0},  {'s', "InitTempFlag", 0},  {'d', "InitTemp", 0},
    {'d', "InitLevel", 0},   {'s', "FinalTempFlag", 0}, {'d', "FinalTemp", 0},
    {'d', "FinalLevel", 0},  {'d', "DoseVolume", 0},    {'d', "FinalVolume", 0},
    {'T', "MeasTime", 36892}, {'s', "BuretTempFlag", 0}, {'d', "BuretTemp", 0}};

const std::vector<Field> kRecordCounts = {{'s', "CalcResultCnt", 0}, {'s', "DataListCnt", 0},
                                          {'s', "CandidateCnt", 0},  {'s', "EPDataEPCnt", 0},
                                          {'s', "EPDataLvCnt", 0}};

// ---------------------------------------------------------------------------

ByteBuilder DocumentBuilder::Build(const std::string& version, bool waitSkip) {
  b_ = ByteBuilder();
  pointOffsets_.clear();
  b_.Header("CTdocPT83TitrData", version);
  for (const char* unit : {"DPU", "Unit", "PAmp", "NUX", "DRU"})
    Block("CTdocPT83TitrDataUnitInfo", "1.00", unit, kUnitInfo);
  Fields("Record", kRecordFlags);
  Method();
  Block("CTdocPT83ReagentInfo", "1.00", "Reagent", kReagent);
  Block("CTdocPT83Sample", "1.00", "Sample", kSample);
  Block("CTdocPT83Decimal", "1.00", "Decimal", kDecimal);
  Block("CTdocPT83GraphPara", "1.10", "Graph", GraphLayout());
  VariableList();
  for (int k = 0; k < 10; ++k) Put('d', Key("Record", k, "CommonBlank"), 0);
  Put('s', "Record.BefoRsltCnt", 0);
  for (int k = 0; k < 10; ++k) {
    Put('s', Key("Record", k, "BefoBuretNo"), 1);
    Put('d', Key("Record", k, "BefoVolume"), 0);
  }
  Fields("Record", kRecordFinal);
  for (int k = 0; k < 5; ++k) {
    Put('d', Key("Record", k, "CalcResult"), 0);
    Put('s', Key("Record", k, "CalcError"), 1);
  }
  Fields("Record", kRecordCounts);
  for (int k = 0; k < 5; ++k) Put('d', Key("Record", k, "BeforeResult"), 0);
  Put('d', "Record.BeforeFVolume", 0);
  for (int i = 0; i < 512; ++i) {
    pointOffsets_.push_back(b_.Size());
    Element("CTdocPT83DataListData", "DataList", i, kDataListData);
  }
  for (int i = 0; i < 20; ++i) Element("CTdocPT83CandidateData", "Candidate", i, kCandidateData);
  for (int i = 0; i < 5; ++i) Element("CTdocPT83EPData", "EPDataEP", i, kEPData);
  for (int i = 0; i < 5; ++i) Element("CTdocPT83EPData", "EPDataLv", i, kEPData);
  Block("CTdocEditInformation", "1.00", "EditInfo", kEditInfo);
  if (waitSkip) Put('s', "Record.WaitSkip", 0);
  return b_;
}

void DocumentBuilder::Method() {
  b_.Header("CTdocPT83Method", "1.00");
  Put('t', "Method.MethodName", 0);
  Block("CTdocPT83MethodModePara", "1.00", "ModePara", kModePara);
  b_.Header("CTdocPT83MethodBefoPara", "1.00");
  Put('s', "BefoPara.Count", 0);
  for (int i = 0; i < 10; ++i) Element("CTdocPT83MethodBefoParaOne", "BefoPara", i, kBefoParaOne);
  Block("CTdocPT83MethodTitrPara", "1.00", "TitrPara", kTitrPara);
  Block("CTdocPT83MethodDosePara", "1.00", "DosePara", kDosePara);
  Block("CTdocPT83MethodCtrlPara", "1.10", "CtrlPara", kCtrlPara);
  Block("CTdocPT83MethodCalcPara", "1.00", "CalcPara", kCalcParaHead);
  for (int i = 0; i < 5; ++i) {
    for (const Field& f : kCalcParaFormula) {
      double def = f.def;
      if (std::string(f.name) == "FormulaFlag") def = i == 0 ? 1 : 0;
      if (std::string(f.name) == "EPPosition") def = i;
      Put(f.kind, Key("CalcPara", i, f.name), def);
    }
  }
  Fields("CalcPara", kCalcParaTail);
  Block("CTdocPT83MethodPrintPara", "2.00", "PrintPara", kPrintPara);
  b_.Header("CTdocPT83MethodReagentPara", "1.00");
  for (int i = 0; i < 10; ++i) Put('s', Key("ReagentPara", i, "ReagentNo"), 0);
  b_.Header("CTdocPT83MethodOptionPara", "1.00");
  Put('s', "OptionPara.A2Sequence", 0);
  b_.Header("CTdocPT83ChangerSequenceStep", "1.00");
  for (int i = 0; i < 20; ++i) Put('s', Key("OptionPara", i, "A2SeqStep"), -1);
  Block("CTdocPT83MethodCheck80Para", "1.00", "Check80Para", kCheck80Para);
  Block("CTdocEditInformation", "1.00", "MEditInfo", kEditInfo);
}

void DocumentBuilder::VariableList() {
  b_.Header("CTdocPT83VariableList", "1.00");
  Put('b', "Varlist.RoundUpFlag", 1);
  Put('s', "Varlist.RoundUpDigit", 8);
  for (int i = 0; i < 100; ++i) Element("CTdocPT83Variable", "Varlist", i, kVariable);
}

// ---------------------------------------------------------------------------

Values DefaultValues(double day) {
  Values v(Values::kDefaults);
  v.Fix("Record.TitrDate", day).Fix("Record.RecalcDate", day);
  return v;
}

Values FullValues() {
  Values v(Values::kFull);
  v.Fix("Record.BefoRsltCnt", 7)
      .Fix("Record.CalcResultCnt", 4)
      .Fix("Record.DataListCnt", 300)
      .Fix("Record.CandidateCnt", 20)
      .Fix("Record.EPDataEPCnt", 5)
      .Fix("Record.EPDataLvCnt", 3)
      .Fix("Record.WaitSkip", 1);
  std::string longName;
  for (int k = 0; k < 150; ++k) longName += "\x83\x41";  // katakana A
  v.FixText("Record.CMethodName", longName);
  return v;
}

void FillRecord(CTdocPT83TitrData& r, const Values& values) {
  const Filler f(values);
#define TDA_SET(Setter, type, key) r.Setter(f.Get<type>(key));
#define TDA_RECORD(type, name, def) TDA_SET(Set##name, type, "Record." #name)
#define TDA_COUNT(name, limit) TDA_SET(Set##name, short, "Record." #name)
#define TDA_BLOCK(Block, type, name) TDA_SET(Set##Block##name, type, #Block "." #name)
#define TDA_MODE(type, name, def) TDA_BLOCK(ModePara, type, name)
#define TDA_TITR(type, name, def) TDA_BLOCK(TitrPara, type, name)
#define TDA_DOSE(type, name, def) TDA_BLOCK(DosePara, type, name)
#define TDA_CTRL(type, name, def) TDA_BLOCK(CtrlPara, type, name)
#define TDA_CALC(type, name, def) TDA_BLOCK(CalcPara, type, name)
#define TDA_PRINT(type, name, def) TDA_BLOCK(PrintPara, type, name)
#define TDA_CHECK(type, name, def) TDA_BLOCK(Check80Para, type, name)
#define TDA_DECIMAL(type, name, def) TDA_BLOCK(Decimal, type, name)
#define TDA_GRAPH(type, name, def) TDA_BLOCK(Graph, type, name)
#define TDA_AT(Array, type, name) r.Set##Array##name(i, f.Get<type>(#Array, i, #name));
#define TDA_STEP(type, name, def) TDA_AT(BefoPara, type, name)
#define TDA_FORMULA(type, name, count) TDA_AT(CalcPara, type, name)
#define TDA_POINT(type, name, def) TDA_AT(DataList, type, name)
#define TDA_CANDIDATE(type, name, def) TDA_AT(Candidate, type, name)
#define TDA_EPDATAEP(type, name, def) TDA_AT(EPDataEP, type, name)
#define TDA_EPDATALV(type, name, def) TDA_AT(EPDataLv, type, name)
#define TDA_UNIT(Prefix)                      \
  TDA_BLOCK(Prefix, CString, Model)           \
  TDA_BLOCK(Prefix, CString, Serial)          \
  TDA_BLOCK(Prefix, CString, Version)

  ORV_PT83_TITRDATA_FLAG_FIELDS(TDA_RECORD)
  ORV_PT83_TITRDATA_ADDED_FIELDS(TDA_RECORD)
  ORV_PT83_TITRDATA_HEAD_FIELDS(TDA_RECORD)
  ORV_PT83_TITRDATA_FINAL_FIELDS(TDA_RECORD)
  ORV_PT83_TITRDATA_BEFORE_FVOLUME_FIELDS(TDA_RECORD)
  ORV_PT83_TITRDATA_COUNTS(TDA_COUNT)
  for (short k = 0; k < 10; ++k) {
    r.SetCommonBlank(k, f.Get<double>("Record", k, "CommonBlank"));
    r.SetBefoBuretNo(k, f.Get<short>("Record", k, "BefoBuretNo"));
    r.SetBefoVolume(k, f.Get<double>("Record", k, "BefoVolume"));
  }
  for (short k = 0; k < 5; ++k) {
    r.SetCalcResult(k, f.Get<double>("Record", k, "CalcResult"));
    r.SetCalcError(k, f.Get<short>("Record", k, "CalcError"));
    r.SetBeforeResult(k, f.Get<double>("Record", k, "BeforeResult"));
  }

  TDA_UNIT(DPU)
  TDA_UNIT(Unit)
  TDA_UNIT(PAmp)
  TDA_UNIT(NUX)
  TDA_UNIT(DRU)

  r.SetMethodName(f.Get<CString>("Method.MethodName"));
  ORV_PT83_MODE_FIELDS(TDA_MODE)
  TDA_BLOCK(BefoPara, short, Count)
  for (short i = 0; i < 10; ++i) {
    ORV_PT83_BEFOPARAONE_FIELDS(TDA_STEP)
  }
  ORV_PT83_TITR_FIELDS(TDA_TITR)
  ORV_PT83_DOSE_FIELDS(TDA_DOSE)
  ORV_PT83_CTRL_FIELDS(TDA_CTRL)
  ORV_PT83_CALC_FIELDS(TDA_CALC)
  for (short i = 0; i < 5; ++i) {
    ORV_PT83_CALC_ARRAYS(TDA_FORMULA)
  }
  ORV_PT83_PRINT_FIELDS(TDA_PRINT)
  for (short i = 0; i < 10; ++i) TDA_AT(ReagentPara, short, ReagentNo)
  TDA_BLOCK(OptionPara, short, A2Sequence)
  for (short i = 0; i < 20; ++i) TDA_AT(OptionPara, short, A2SeqStep)
  ORV_PT83_CHECK80_FIELDS(TDA_CHECK)
  r.SetMEditInfoCreateDate(f.Number('T', "MEditInfo.CreateDate"));
  TDA_BLOCK(MEditInfo, CString, CreateOprator)
  r.SetMEditInfoEditDate(f.Number('T', "MEditInfo.EditDate"));
  TDA_BLOCK(MEditInfo, CString, EditOprator)
  TDA_BLOCK(MEditInfo, int, EditCount)

  TDA_BLOCK(Reagent, CString, Name)
  TDA_BLOCK(Reagent, double, Factor)
  TDA_BLOCK(Reagent, double, Rest)
  TDA_BLOCK(Reagent, short, RestAlarm)
  TDA_BLOCK(Reagent, double, RestLimit)
  TDA_BLOCK(Reagent, short, NextExchgAlarm)
  TDA_BLOCK(Reagent, double, NextExchg)
  TDA_BLOCK(Reagent, short, ExchgInterval)
  TDA_BLOCK(Reagent, short, ExchgPistonAlarm)
  TDA_BLOCK(Reagent, double, ExchgPiston)
  TDA_BLOCK(Reagent, short, ExchgPistonInt)
  TDA_BLOCK(Reagent, double, ConstN)
  TDA_BLOCK(Reagent, double, ConstMW)
  TDA_BLOCK(Reagent, double, ConstEQN)
  TDA_BLOCK(Reagent, double, TempCoefA)
  TDA_BLOCK(Reagent, double, TempCoefB)

  TDA_BLOCK(Sample, short, HighSampleNo)
  TDA_BLOCK(Sample, short, LowSampleNo)
  TDA_BLOCK(Sample, CString, Name)
  TDA_BLOCK(Sample, CString, ID)
  TDA_BLOCK(Sample, short, MethodNo)
  TDA_BLOCK(Sample, double, Size1)
  TDA_BLOCK(Sample, short, Size1Input)
  TDA_BLOCK(Sample, double, Size2)
  TDA_BLOCK(Sample, short, Size2Input)
  TDA_BLOCK(Sample, double, ConstMW)
  TDA_BLOCK(Sample, double, ConstEQN)
  TDA_BLOCK(Sample, CString, SizeUnit)
  TDA_BLOCK(Sample, short, Changer)
  TDA_BLOCK(Sample, short, SeqMode)

  ORV_PT83_DECIMAL_FIELDS(TDA_DECIMAL)
  ORV_PT83_GRAPH_FIELDS(TDA_GRAPH)

  r.SetVarlistRoundUpFlag(static_cast<int>(f.Number('b', "Varlist.RoundUpFlag")));
  TDA_BLOCK(Varlist, short, RoundUpDigit)
  for (short i = 0; i < 100; ++i) {
    r.SetVarlistCalcVarName(i, f.Get<CString>("Varlist", i, "Name"));
    r.SetVarlistCalcVarValue(i, f.Get<double>("Varlist", i, "Value"));
    r.SetVarlistCalcVarMode(i, static_cast<int>(f.Number('m', Key("Varlist", i, "Mode"))));
    r.SetVarlistCalcVarUseFlag(i, static_cast<int>(f.Number('b', Key("Varlist", i, "UseFlag"))));
    r.SetVarlistCalcVar42Flag(i, static_cast<int>(f.Number('b', Key("Varlist", i, "42Flag"))));
  }

  for (short i = 0; i < 512; ++i) {
    ORV_PT83_DATALIST_FIELDS(TDA_POINT)
  }
  for (short i = 0; i < 20; ++i) {
    ORV_PT83_CANDIDATE_FIELDS(TDA_CANDIDATE)
  }
  for (short i = 0; i < 5; ++i) {
    ORV_PT83_EPDATA_FIELDS(TDA_EPDATAEP)
    ORV_PT83_EPDATA_FIELDS(TDA_EPDATALV)
  }

  TDA_BLOCK(EditInfo, COleDateTime, CreateDate)
  TDA_BLOCK(EditInfo, CString, CreateOprator)
  TDA_BLOCK(EditInfo, COleDateTime, EditDate)
  TDA_BLOCK(EditInfo, CString, EditOprator)
  TDA_BLOCK(EditInfo, int, EditCount)

#undef TDA_SET
#undef TDA_RECORD
#undef TDA_COUNT
#undef TDA_BLOCK
#undef TDA_MODE
#undef TDA_TITR
#undef TDA_DOSE
#undef TDA_CTRL
#undef TDA_CALC
#undef TDA_PRINT
#undef TDA_CHECK
#undef TDA_DECIMAL
#undef TDA_GRAPH
#undef TDA_AT
#undef TDA_STEP
#undef TDA_FORMULA
#undef TDA_POINT
#undef TDA_CANDIDATE
#undef TDA_EPDATAEP
#undef TDA_EPDATALV
#undef TDA_UNIT
}

}  // namespace orv::test::tda
