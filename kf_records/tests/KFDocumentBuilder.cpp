// The KF writers' tables, documents and fixture values (KFDocumentBuilder.h),
// compiled once for every program that builds KF documents with them.
#include "KFDocumentBuilder.h"

#include <string>
#include <utility>
#include <vector>

namespace orv::test::kf {

const std::vector<Field> kRecordFlags = {
    {'s', "Valid", 0},       {'s', "FlagRecalc", 0},  {'s', "FlagBeforeWt", 0}, {'s', "FlagDriStab", 0},
    {'s', "StopByReset", 0}, {'s', "IgnoreAlarm", 0}, {'s', "OverTitr", 0}};

const std::vector<Field> kRecordHead = {
    {'T', "TitrDate", -1}, {'T', "RecalcDate", -1}, {'s', "ConnectCh", 1}, {'s', "MethodNo", 0}};

const std::vector<Field> kRecordMeasured = {{'T', "MeasTime", -1},
                                            {'d', "Moisture", 0},
                                            {'d', "TotalMois", 0},
                                            {'d', "PeakTemp", 0},
                                            {'d', "Drift", 0}};


std::vector<Part> HV83::MethodBlocks() {
  return {{"CTdocHV83MethodTitrPara", "TitrPara", LayoutFields<CTdocHV83MethodTitrPara>()},
          {"CTdocHV83MethodCtrlPara", "CtrlPara", LayoutFields<CTdocHV83MethodCtrlPara>()},
          {"CTdocHV83MethodCalcPara", "CalcPara", LayoutFields<CTdocHV83MethodCalcPara>()},
          {"CTdocHV83MethodPrintPara", "PrintPara", LayoutFields<CTdocHV83MethodPrintPara>()},
          {"CTdocHV83MethodReagentPara", "ReagentPara", LayoutFields<CTdocHV83MethodReagentPara>()},
          {"CTdocHV83MethodOptionPara", "OptionPara", LayoutFields<CTdocHV83MethodOptionPara>()},
          {"CTdocHV83MethodRepeatPara", "RepeatPara", LayoutFields<CTdocHV83MethodRepeatPara>()},
          {"CTdocHV83MethodServicePara", "ServicePara", LayoutFields<CTdocHV83MethodServicePara>()},
          {"CTdocHV83MethodMakerPara", "MakerPara", LayoutFields<CTdocHV83MethodMakerPara>()}};
}
Part HV83::ConstBlock() {
  return {"CTdocHV83MethodConstPara", "ConstPara", LayoutFields<CTdocHV83MethodConstPara>()};
}
std::vector<Part> HV83::BodyParts() {
  return {{"CTdocHV83Sample", "Sample", LayoutFields<CTdocHV83Sample>()},
          {"CTdocHV83Decimal", "Decimal", LayoutFields<CTdocHV83Decimal>()},
          {"CTdocHV83GraphPara", "Graph", LayoutFields<CTdocHV83GraphPara>()}};
}
std::vector<Field> HV83::Measured() {
  return {{'d', "DRU1Volume", 0}, {'d', "DRU2Volume", 0},      {'d', "IniLevel", 0},
          {'d', "IniResis", 0},   {'t', "TitrReagentName", 0}, {'d', "TitrFactor", 0},
          {'t', "DoseReagentName", 0}, {'d', "DoseFactor", 0}};
}
std::vector<Field> HV83::Variable() { return LayoutFields<CTdocHV83Variable>(); }
std::vector<Field> HV83::Point() { return LayoutFields<CTdocHV83DataListData>(); }

std::vector<Part> HC83::MethodBlocks() {
  return {{"CTdocHC83MethodTitrPara", "TitrPara", LayoutFields<CTdocHC83MethodTitrPara>()},
          {"CTdocHC83MethodCtrlPara", "CtrlPara", LayoutFields<CTdocHC83MethodCtrlPara>()},
          {"CTdocHC83MethodCalcPara", "CalcPara", LayoutFields<CTdocHC83MethodCalcPara>()},
          {"CTdocHC83MethodPrintPara", "PrintPara", LayoutFields<CTdocHC83MethodPrintPara>()},
          {"CTdocHC83MethodReagentPara", "ReagentPara", LayoutFields<CTdocHC83MethodReagentPara>()},
          {"CTdocHC83MethodOptionPara", "OptionPara", LayoutFields<CTdocHC83MethodOptionPara>()},
          {"CTdocHC83MethodRepeatPara", "RepeatPara", LayoutFields<CTdocHC83MethodRepeatPara>()},
          {"CTdocHC83MethodServicePara", "ServicePara", LayoutFields<CTdocHC83MethodServicePara>()},
          {"CTdocHC83MethodMakerPara", "MakerPara", LayoutFields<CTdocHC83MethodMakerPara>()}};
}
Part HC83::ConstBlock() {
  return {"CTdocHC83MethodConstPara", "ConstPara", LayoutFields<CTdocHC83MethodConstPara>()};
}
std::vector<Part> HC83::BodyParts() {
  return {{"CTdocHC83Sample", "Sample", LayoutFields<CTdocHC83Sample>()},
          {"CTdocHC83Decimal", "Decimal", LayoutFields<CTdocHC83Decimal>()},
          {"CTdocHC83GraphPara", "Graph", LayoutFields<CTdocHC83GraphPara>()}};
}
std::vector<Field> HC83::Measured() {
  return {{'d', "Factor", 0},
          {'t', "AnoReagentName", 0},
          {'d', "AnodeCapa", 0},
          {'t', "CathReagentName", 0},
          {'d', "CathodeCapa", 0}};
}
std::vector<Field> HC83::Variable() { return LayoutFields<CTdocHC83Variable>(); }
std::vector<Field> HC83::Point() { return LayoutFields<CTdocHC83DataListData>(); }

// ---------------------------------------------------------------------------

ByteBuilder ModelDocumentWriter::Write(const std::string& version, bool waitSkip) {
  b_ = ByteBuilder();
  pointOffsets_.clear();
  b_.Header(model_.record, version);
  for (const char* unit : {"DPUInfo", "UnitInfo", "OptionInfo"})
    Block(model_.unitInfo, "1.00", unit, model_.unitInfoFields);
  Fields("Record", kRecordFlags);
  Fields("Record", kRecordHead);
  Method();
  for (const Part& part : model_.bodyParts) Block(part.cls, "1.00", part.prefix, part.fields);
  VariableList();
  Fields("Record", kRecordMeasured);
  Fields("Record", model_.measured);
  Put('s', "Record.DataListCnt", 1);
  for (int i = 0; i < 512; ++i) {
    pointOffsets_.push_back(b_.Size());
    Element(model_.dataListData, "DataList", i, model_.point);
  }
  Put('d', "Record.CalcResult", 0);
  Put('s', "Record.FlagCalcErr", 0);
  Block("CTdocEditInformation", "1.00", "EditInfo", doc::kEditInfo);
  if (waitSkip) Put('s', "Record.WaitSkip", 0);
  return b_;
}

void ModelDocumentWriter::Method() {
  b_.Header(model_.method, "2.00");
  Put('t', "Method.MethodName", 0);
  for (const Part& block : model_.methodBlocks)
    Block(block.cls, "1.00", block.prefix, block.fields);
  Block("CTdocEditInformation", "1.00", "MEditInfo", doc::kEditInfo);
  Block(model_.constBlock.cls, "1.00", model_.constBlock.prefix, model_.constBlock.fields);
}

void ModelDocumentWriter::VariableList() {
  b_.Header(model_.variableList, "1.00");
  Put('b', "Varlist.RoundUpFlag", 1);
  Put('s', "Varlist.RoundUpDigit", 8);
  for (int i = 0; i < 25; ++i) Element(model_.variable, "Varlist", i, model_.variableFields);
}

// ---------------------------------------------------------------------------

Values DefaultValues() { return Values(Values::kDefaults); }

Values FullValues(const char* longText) {
  Values v(Values::kFull);
  v.Fix("Record.DataListCnt", 300).Fix("Record.WaitSkip", 1);
  std::string name;
  for (int k = 0; k < 150; ++k) name += "\x83\x41";  // katakana A
  v.FixText(longText, name);
  return v;
}
Values FullValues(HV83) { return FullValues("Record.TitrReagentName"); }
Values FullValues(HC83) { return FullValues("Record.AnoReagentName"); }

#define ORV_KF_FILL(Setter, type, key) r.Setter(f.Get<type>(key));
#define ORV_KF_FILL_RECORD(type, name, def) ORV_KF_FILL(Set##name, type, "Record." #name)
#define ORV_KF_FILL_BLOCK(Block, type, name) ORV_KF_FILL(Set##Block##name, type, #Block "." #name)
#define ORV_KF_FILL_TITR(type, name, def) ORV_KF_FILL_BLOCK(TitrPara, type, name)
#define ORV_KF_FILL_CTRL(type, name, def) ORV_KF_FILL_BLOCK(CtrlPara, type, name)
#define ORV_KF_FILL_CALC(type, name, def) ORV_KF_FILL_BLOCK(CalcPara, type, name)
#define ORV_KF_FILL_PRINT(type, name, def) ORV_KF_FILL_BLOCK(PrintPara, type, name)
#define ORV_KF_FILL_REAGENT(type, name, def) ORV_KF_FILL_BLOCK(ReagentPara, type, name)
#define ORV_KF_FILL_OPTION(type, name, def) ORV_KF_FILL_BLOCK(OptionPara, type, name)
#define ORV_KF_FILL_REPEAT(type, name, def) ORV_KF_FILL_BLOCK(RepeatPara, type, name)
#define ORV_KF_FILL_SERVICE(type, name, def) ORV_KF_FILL_BLOCK(ServicePara, type, name)
#define ORV_KF_FILL_MAKER(type, name, def) ORV_KF_FILL_BLOCK(MakerPara, type, name)
#define ORV_KF_FILL_DECIMAL(type, name, def) ORV_KF_FILL_BLOCK(Decimal, type, name)
#define ORV_KF_FILL_GRAPH(type, name, def) ORV_KF_FILL_BLOCK(Graph, type, name)
#define ORV_KF_FILL_SAMPLE(type, flat, field) ORV_KF_FILL(SetSample##flat, type, "Sample." #field)
#define ORV_KF_FILL_EDIT_INFO(type, name) ORV_KF_FILL_BLOCK(EditInfo, type, name)
#define ORV_KF_FILL_MEDIT_INFO(type, name) ORV_KF_FILL_BLOCK(MEditInfo, type, name)
#define ORV_KF_FILL_POINT(type, name, def) \
  r.SetDataList##name(i, f.Get<type>("DataList", i, #name));
#define ORV_KF_FILL_CONST(type, name, def) method.SetConstPara##name(f.Get<type>("ConstPara." #name));
#define ORV_KF_FILL_UNIT(part, prefix)                     \
  r.Set##prefix##Model(f.Get<CString>(#part ".Model"));    \
  r.Set##prefix##Serial(f.Get<CString>(#part ".Serial"));  \
  r.Set##prefix##Version(f.Get<CString>(#part ".Version"));

namespace {

// What both records fill alike.
template <typename Record>
void FillShared(Record& r, const Filler& f) {
  ORV_KF_TITRDATA_FLAG_FIELDS(ORV_KF_FILL_RECORD)
  ORV_KF_TITRDATA_ADDED_FIELDS(ORV_KF_FILL_RECORD)
  ORV_KF_TITRDATA_HEAD_FIELDS(ORV_KF_FILL_RECORD)
  ORV_KF_TITRDATA_MEASURED_FIELDS(ORV_KF_FILL_RECORD)
  ORV_KF_TITRDATA_RESULT_FIELDS(ORV_KF_FILL_RECORD)
  r.SetDataListCnt(f.Get<short>("Record.DataListCnt"));
  ORV_KF_FILL_UNIT(DPUInfo, DPU)
  ORV_KF_FILL_UNIT(UnitInfo, Unit)
  ORV_KF_FILL_UNIT(OptionInfo, Option)
  r.SetMethodName(f.Get<CString>("Method.MethodName"));
  ORV_KF_OPTION_FIELDS(ORV_KF_FILL_OPTION)
  ORV_KF_REPEAT_FIELDS(ORV_KF_FILL_REPEAT)
  ORV_KF_EDIT_INFO_FIELDS(ORV_KF_FILL_MEDIT_INFO)
  ORV_KF_TITRDATA_SAMPLE_FIELDS(ORV_KF_FILL_SAMPLE)
  ORV_KF_FILL_DECIMAL(short, SampDigit, 0)
  ORV_KF_FILL_DECIMAL(short, SampFraction, 0)
  ORV_KF_FILL_DECIMAL(short, StatisDigit, 0)
  ORV_KF_FILL_DECIMAL(short, StatisFraction, 0)
  ORV_KF_GRAPH_FIELDS(ORV_KF_FILL_GRAPH)
  r.SetVarlistRoundUpFlag(static_cast<int>(f.Number('b', "Varlist.RoundUpFlag")));
  ORV_KF_FILL_BLOCK(Varlist, short, RoundUpDigit)
  for (short i = 0; i < 25; ++i) {
    r.SetVarlistCalcVarName(i, f.Get<CString>("Varlist", i, "Name"));
    r.SetVarlistCalcVarValue(i, f.Get<double>("Varlist", i, "Value"));
    r.SetVarlistCalcVarMode(i, f.Get<int>("Varlist", i, "Mode"));
    r.SetVarlistCalcVarUseFlag(i, static_cast<int>(f.Number('b', Key("Varlist", i, "UseFlag"))));
  }
  for (short i = 0; i < 512; ++i) {
    ORV_KF_DATALIST_FIELDS(ORV_KF_FILL_POINT)
  }
  ORV_KF_EDIT_INFO_FIELDS(ORV_KF_FILL_EDIT_INFO)
}

}  // namespace

void FillRecord(CTdocHV83TitrData& r, const Values& values) {
  const Filler f(values);
  FillShared(r, f);
  ORV_HV83_TITRDATA_MODEL_FIELDS(ORV_KF_FILL_RECORD)
  ORV_HV83_TITR_FIELDS(ORV_KF_FILL_TITR)
  ORV_HV83_CTRL_FIELDS(ORV_KF_FILL_CTRL)
  ORV_HV83_CALC_FIELDS(ORV_KF_FILL_CALC)
  ORV_HV83_PRINT_FIELDS(ORV_KF_FILL_PRINT)
  ORV_HV83_REAGENT_FIELDS(ORV_KF_FILL_REAGENT)
  ORV_HV83_SERVICE_FIELDS(ORV_KF_FILL_SERVICE)
  ORV_HV83_MAKER_FIELDS(ORV_KF_FILL_MAKER)
  ORV_KF_FILL_SAMPLE(double, C1, C1)
  ORV_KF_FILL_DECIMAL(short, VolumeDigit, 0)
  ORV_KF_FILL_DECIMAL(short, VolumeFraction, 0)
  CTdocHV83Method method = r.GetMethod();
  ORV_HV83_CONST_FIELDS(ORV_KF_FILL_CONST)
  r.SetMethod(method);
}

void FillRecord(CTdocHC83TitrData& r, const Values& values) {
  const Filler f(values);
  FillShared(r, f);
  ORV_HC83_TITRDATA_MODEL_FIELDS(ORV_KF_FILL_RECORD)
  ORV_HC83_TITR_FIELDS(ORV_KF_FILL_TITR)
  ORV_HC83_CTRL_FIELDS(ORV_KF_FILL_CTRL)
  ORV_HC83_CALC_FIELDS(ORV_KF_FILL_CALC)
  ORV_HC83_PRINT_FIELDS(ORV_KF_FILL_PRINT)
  ORV_HC83_REAGENT_FIELDS(ORV_KF_FILL_REAGENT)
  ORV_HC83_SERVICE_FIELDS(ORV_KF_FILL_SERVICE)
  ORV_HC83_MAKER_FIELDS(ORV_KF_FILL_MAKER)
  ORV_KF_FILL_SAMPLE(double, D, D)
  ORV_KF_FILL_SAMPLE(double, Factor, Factor)
  CTdocHC83Method method = r.GetMethod();
  ORV_HC83_CONST_FIELDS(ORV_KF_FILL_CONST)
  r.SetMethod(method);
}

#undef ORV_KF_FILL
#undef ORV_KF_FILL_RECORD
#undef ORV_KF_FILL_BLOCK
#undef ORV_KF_FILL_TITR
#undef ORV_KF_FILL_CTRL
#undef ORV_KF_FILL_CALC
#undef ORV_KF_FILL_PRINT
#undef ORV_KF_FILL_REAGENT
#undef ORV_KF_FILL_OPTION
#undef ORV_KF_FILL_REPEAT
#undef ORV_KF_FILL_SERVICE
#undef ORV_KF_FILL_MAKER
#undef ORV_KF_FILL_DECIMAL
#undef ORV_KF_FILL_GRAPH
#undef ORV_KF_FILL_SAMPLE
#undef ORV_KF_FILL_EDIT_INFO
#undef ORV_KF_FILL_MEDIT_INFO
#undef ORV_KF_FILL_POINT
#undef ORV_KF_FILL_CONST
#undef ORV_KF_FILL_UNIT

}  // namespace orv::test::kf
