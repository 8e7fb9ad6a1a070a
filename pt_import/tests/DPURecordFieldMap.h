// Test side: finds the member of a DPU-83 result record that a card-builder
// field names (block, index, field name, element). The record's field lists
// give each member's name; which bytes of the file land there is left to the
// card builder's layout tables, so the two are checked against each other.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "DPUCardBuilder.h"
#include "DPUResultRecord.h"

namespace orv::test::pt83card {

struct Value {
  double number = 0.0;
  std::u16string text;
  bool isText = false;

  static Value Num(double v) { return Value{v, u"", false}; }
  static Value Txt(const CDPUWString& s) { return Value{0.0, s.GetText(), true}; }
};

// Plain function pointers (the lambdas capture nothing): hundreds of
// std::function instances made every file that reads a record slow to build.
template <class B>
using FieldMap = std::map<std::string, Value (*)(const B&, int)>;

#define ORV_TEST_MAP(tag, ...) ORV_TEST_MAP_##tag(__VA_ARGS__)
#define ORV_TEST_MAP_NUM(type, name, def) \
  m[#name] = [](const B& b, int) { return Value::Num(static_cast<double>(b.m_##name)); };
#define ORV_TEST_MAP_EFF ORV_TEST_MAP_NUM
#define ORV_TEST_MAP_TEXT(name, chars) \
  m[#name] = [](const B& b, int) { return Value::Txt(b.m_##name); };
#define ORV_TEST_MAP_NUMS(type, name, count, def) \
  m[#name] = [](const B& b, int i) { return Value::Num(static_cast<double>(b.m_##name[i])); };
#define ORV_TEST_MAP_TEXTS(name, chars, count) \
  m[#name] = [](const B& b, int i) { return Value::Txt(b.m_##name[i]); };
#define ORV_TEST_FIELD_MAP(Class, LIST) \
  [] {                                  \
    using B = Class;                    \
    FieldMap<B> m;                      \
    LIST(ORV_TEST_MAP)                  \
    return m;                           \
  }()

template <class B>
std::optional<Value> Lookup(const FieldMap<B>& map, const B& block, const Field& f) {
  const auto it = map.find(f.name);
  if (it == map.end()) return std::nullopt;
  return it->second(block, f.element < 0 ? 0 : f.element);
}

// The stored value of the member that field f names; nothing when the record
// has no member of that name.
inline std::optional<Value> MemberValue(const CDPUResultRecord& r, const Field& f) {
  static const auto unit = ORV_TEST_FIELD_MAP(CDPUUnitInfo, ORV_DPU_UNIT_INFO_FIELDS);
  static const auto mode = ORV_TEST_FIELD_MAP(CDPUModePara, ORV_DPU_MODE_PARA_FIELDS);
  static const auto befoOne = ORV_TEST_FIELD_MAP(CDPUBefoParaOne, ORV_DPU_BEFO_PARA_ONE_FIELDS);
  static const auto befo = ORV_TEST_FIELD_MAP(CDPUBefoPara, ORV_DPU_BEFO_PARA_FIELDS);
  static const auto titr = ORV_TEST_FIELD_MAP(CDPUTitrPara, ORV_DPU_TITR_PARA_FIELDS);
  static const auto dose = ORV_TEST_FIELD_MAP(CDPUDosePara, ORV_DPU_DOSE_PARA_FIELDS);
  static const auto ctrl = ORV_TEST_FIELD_MAP(CDPUCtrlPara, ORV_DPU_CTRL_PARA_FIELDS);
  static const auto calc = ORV_TEST_FIELD_MAP(CDPUCalcPara, ORV_DPU_CALC_PARA_FIELDS);
  static const auto print = ORV_TEST_FIELD_MAP(CDPUPrintPara, ORV_DPU_PRINT_PARA_FIELDS);
  static const auto reagentPara = ORV_TEST_FIELD_MAP(CDPUReagentPara, ORV_DPU_REAGENT_PARA_FIELDS);
  static const auto seq = ORV_TEST_FIELD_MAP(CDPUSeqStepList, ORV_DPU_SEQ_STEP_LIST_FIELDS);
  static const auto option = ORV_TEST_FIELD_MAP(CDPUOptionPara, ORV_DPU_OPTION_PARA_FIELDS);
  static const auto check80 = ORV_TEST_FIELD_MAP(CDPUCheck80Para, ORV_DPU_CHECK80_PARA_FIELDS);
  static const auto edit = ORV_TEST_FIELD_MAP(CDPUEditInfo, ORV_DPU_EDIT_INFO_FIELDS);
  static const auto method = ORV_TEST_FIELD_MAP(CDPUMethodRecord, ORV_DPU_METHOD_FIELDS);
  static const auto reagent = ORV_TEST_FIELD_MAP(CDPUReagentInfo, ORV_DPU_REAGENT_INFO_FIELDS);
  static const auto sampleInfo = ORV_TEST_FIELD_MAP(CDPUSampleInfo, ORV_DPU_SAMPLE_INFO_FIELDS);
  static const auto sampleUnit = ORV_TEST_FIELD_MAP(CDPUSampleUnit, ORV_DPU_SAMPLE_UNIT_FIELDS);
  static const auto decimal = ORV_TEST_FIELD_MAP(CDPUDecimal, ORV_DPU_DECIMAL_FIELDS);
  static const auto graph = ORV_TEST_FIELD_MAP(CDPUGraphPara, ORV_DPU_GRAPH_PARA_FIELDS);
  static const auto point = ORV_TEST_FIELD_MAP(CDPUDataPoint, ORV_DPU_DATA_POINT_FIELDS);
  static const auto candidate = ORV_TEST_FIELD_MAP(CDPUCandidate, ORV_DPU_CANDIDATE_FIELDS);
  static const auto ep = ORV_TEST_FIELD_MAP(CDPUEPData, ORV_DPU_EP_DATA_FIELDS);
  static const auto result = ORV_TEST_FIELD_MAP(CDPUResultRecord, ORV_DPU_RESULT_FIELDS);
  static const auto word = ORV_TEST_FIELD_MAP(CDPUWordRecord, ORV_DPU_WORD_RECORD_FIELDS);

  const CDPUMethodRecord& m = r.m_Method;
  const std::string& b = f.block;
  const std::size_t i = f.blockIndex < 0 ? 0 : static_cast<std::size_t>(f.blockIndex);
  if (b == "Unit") return Lookup(unit, r.m_UnitInfo[i], f);
  if (b == "Method.ModePara") return Lookup(mode, m.m_ModePara, f);
  if (b == "Method.BefoPara") {
    return f.blockIndex >= 0 ? Lookup(befoOne, m.m_BefoPara.m_Steps[i], f)
                             : Lookup(befo, m.m_BefoPara, f);
  }
  if (b == "Method.TitrPara") return Lookup(titr, m.m_TitrPara, f);
  if (b == "Method.DosePara") return Lookup(dose, m.m_DosePara, f);
  if (b == "Method.CtrlPara") return Lookup(ctrl, m.m_CtrlPara, f);
  if (b == "Method.CalcPara") return Lookup(calc, m.m_CalcPara, f);
  if (b == "Method.PrintPara") return Lookup(print, m.m_PrintPara, f);
  if (b == "Method.ReagentPara") return Lookup(reagentPara, m.m_ReagentPara, f);
  if (b == "Method.OptionPara") {
    return f.name == "SeqStep" ? Lookup(seq, m.m_OptionPara.m_SeqStepList, f)
                               : Lookup(option, m.m_OptionPara, f);
  }
  if (b == "Method.Check80Para") return Lookup(check80, m.m_Check80Para, f);
  if (b == "Method.EditInfo") return Lookup(edit, m.m_EditInfo, f);
  if (b == "Method") return Lookup(method, m, f);
  if (b == "ReagentInfo") return Lookup(reagent, r.m_ReagentInfo, f);
  if (b == "SampleInfo") return Lookup(sampleInfo, r.m_Sample.m_SampleInfo, f);
  if (b == "SampleUnit") return Lookup(sampleUnit, r.m_Sample.m_SampleUnit, f);
  if (b == "Decimal") return Lookup(decimal, r.m_Decimal, f);
  if (b == "GraphPara") return Lookup(graph, r.m_GraphPara, f);
  if (b == "EditInfo") return Lookup(edit, r.m_EditInfo, f);
  if (b == "DataPoint") return Lookup(point, r.m_DataPoint[i], f);
  if (b == "Candidate") return Lookup(candidate, r.m_Candidate[i], f);
  if (b == "EPData") return Lookup(ep, r.m_EPData[i], f);
  if (b == "Result") return Lookup(result, r, f);
  if (b == "WordRecord") return Lookup(word, r.m_WordRecord, f);
  if (b == "MethodWord") return Lookup(word, static_cast<const CDPUWordRecord&>(m.m_MethodWord), f);
  return std::nullopt;
}

}  // namespace orv::test::pt83card
