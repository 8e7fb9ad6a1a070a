// Calculation and print blocks.
#include <gtest/gtest.h>

#include "ByteBuilder.h"
#include "TdocPT83MethodCalcPara.h"
#include "TdocPT83MethodPrintPara.h"

namespace {

using orv::test::ByteBuilder;
using orv::test::LoadBytes;
using orv::test::StoreBytes;

// A calculation block stream built from the layout: the head, then each
// formula's ten values together, then the constants and compensation.
ByteBuilder CalcStream(bool defaults) {
  ByteBuilder b;
  b.Header("CTdocPT83MethodCalcPara", "1.00");
  if (defaults) {
    b.I32(0).I32(0);
    for (int i = 0; i < 5; ++i)
      b.I32(i == 0 ? 1 : 0).Text("").Text("").I32(i).I32(5).I32(0).I32(1).I32(0)
          .Double(0.0).Double(0.0);
    for (int c = 0; c < 5; ++c) b.Double(1.0);
    b.Double(0.0);
    for (int k = 0; k < 5; ++k) b.Double(0.1);
    b.Double(1.0).I32(0).Double(25.0).Double(20.0);
    return b;
  }
  b.I32(2).I32(3);
  for (int i = 0; i < 5; ++i)
    b.I32(10 + i)
        .Text("C1*EP" + std::to_string(i + 1))
        .Text(i == 4 ? std::string(300, 'u') : "mg/L" + std::to_string(i))
        .I32(20 + i)
        .I32(30 + i)
        .I32(-1 - i)
        .I32(40 + i)
        .I32(50 + i)
        .Double(60.5 + i)
        .Double(70.5 + i);
  for (int c = 0; c < 5; ++c) b.Double(101.0 + c);  // ConstC1..C5
  b.Double(106.0);                                    // ConstR
  for (int k = 0; k < 5; ++k) b.Double(107.0 + k);  // ConstK1..K5
  b.Double(112.0).I32(2).Double(23.5).Double(21.5);
  return b;
}

TEST(CalcBlock, DefaultsAndStoredForm) {
  CTdocPT83MethodCalcPara calc;
  EXPECT_EQ(calc.GetMeasContents(), 0);
  EXPECT_EQ(calc.GetTargetEP(), 0);
  for (short i = 0; i < 5; ++i) {
    EXPECT_EQ(calc.GetFormulaFlag(i), i == 0 ? 1 : 0);
    EXPECT_EQ(calc.GetEPPosition(i), i);
    EXPECT_EQ(calc.GetDigit(i), 5);
    EXPECT_EQ(calc.GetBlankNo(i), 1);
    EXPECT_EQ(calc.GetFormula(i), "");
  }
  EXPECT_DOUBLE_EQ(calc.GetConstC3(), 1.0);
  EXPECT_DOUBLE_EQ(calc.GetConstR(), 0.0);
  EXPECT_DOUBLE_EQ(calc.GetConstK5(), 0.1);
  EXPECT_DOUBLE_EQ(calc.GetConstFA(), 1.0);
  EXPECT_DOUBLE_EQ(calc.GetLiquTemp(), 25.0);
  EXPECT_DOUBLE_EQ(calc.GetCompTemp(), 20.0);
  EXPECT_EQ(StoreBytes(calc), CalcStream(true).Bytes());
}

TEST(CalcBlock, ReadsTheFormulasInterleaved) {
  const ByteBuilder stream = CalcStream(false);
  CTdocPT83MethodCalcPara calc;
  EXPECT_EQ(LoadBytes(calc, stream.Bytes()), stream.Size());
  EXPECT_EQ(calc.GetMeasContents(), 2);
  EXPECT_EQ(calc.GetTargetEP(), 3);
  for (short i = 0; i < 5; ++i) {
    EXPECT_EQ(calc.GetFormulaFlag(i), 10 + i);
    EXPECT_EQ(calc.GetFormula(i), ("C1*EP" + std::to_string(i + 1)).c_str());
    EXPECT_EQ(calc.GetEPPosition(i), 20 + i);
    EXPECT_EQ(calc.GetDigit(i), 30 + i);
    EXPECT_EQ(calc.GetFraction(i), -1 - i);
    EXPECT_EQ(calc.GetBlankNo(i), 40 + i);
    EXPECT_EQ(calc.GetCalcCheck(i), 50 + i);
    EXPECT_DOUBLE_EQ(calc.GetStdValue(i), 60.5 + i);
    EXPECT_DOUBLE_EQ(calc.GetPermit(i), 70.5 + i);
  }
  EXPECT_EQ(calc.GetUnit(0), "mg/L0");
  EXPECT_EQ(calc.GetUnit(4).GetLength(), 300);  // a text with the long length prefix
  EXPECT_DOUBLE_EQ(calc.GetConstC1(), 101.0);
  EXPECT_DOUBLE_EQ(calc.GetConstC5(), 105.0);
  EXPECT_DOUBLE_EQ(calc.GetConstR(), 106.0);
  EXPECT_DOUBLE_EQ(calc.GetConstK1(), 107.0);
  EXPECT_DOUBLE_EQ(calc.GetConstK5(), 111.0);
  EXPECT_DOUBLE_EQ(calc.GetConstFA(), 112.0);
  EXPECT_EQ(calc.GetLiquComp(), 2);
  EXPECT_DOUBLE_EQ(calc.GetLiquTemp(), 23.5);
  EXPECT_DOUBLE_EQ(calc.GetCompTemp(), 21.5);
  EXPECT_EQ(StoreBytes(calc), stream.Bytes());
}

TEST(CalcBlock, IndexGuardsAndDeepCopies) {
  CTdocPT83MethodCalcPara calc;
  calc.SetFormula(0, "C1*2");
  calc.SetFormula(4, "C2");
  EXPECT_EQ(calc.GetFormula(5), "C1*2");
  EXPECT_EQ(calc.GetFormula(-1), "C1*2");
  calc.SetUnit(7, "g");
  calc.SetStdValue(-1, 9.0);
  for (short i = 0; i < 5; ++i) {
    EXPECT_EQ(calc.GetUnit(i), "");
    EXPECT_DOUBLE_EQ(calc.GetStdValue(i), 0.0);
  }

  CTdocPT83MethodCalcPara copy(calc);
  copy.SetFormula(0, "C3");
  EXPECT_EQ(calc.GetFormula(0), "C1*2");
  CTdocPT83MethodCalcPara assigned;
  assigned = calc;
  assigned.SetFormula(4, "K1");
  EXPECT_EQ(calc.GetFormula(4), "C2");
  EXPECT_EQ(assigned.GetFormula(0), "C1*2");
}

TEST(CalcBlock, CompensationTemperatureText) {
  CTdocPT83MethodCalcPara calc;
  EXPECT_EQ(calc.GetFormattedCompTemp(), "---.-");
  calc.SetCompTemp(31.25);
  EXPECT_EQ(calc.GetFormattedCompTemp(), "---.-");
  calc.SetLiquComp(1);
  EXPECT_EQ(calc.GetFormattedCompTemp(), "31.3");
  calc.SetCompTemp(20.0);
  EXPECT_EQ(calc.GetFormattedCompTemp(), "20.0");
}

// Print switches in the stored order of the layout, with their defaults.
struct Switch {
  const char* name;  // for the reader: the switch the value belongs to
  short def;
};
const Switch kStoredSwitches[] = {
    {"Format", 2},      {"Graph", 0},        {"DataList", 0},     {"ModelSerial", 0},
    {"SampleNo", 1},    {"TitrDate", 1},     {"SampleID", 1},     {"MethodName", 1},
    {"ReagentName", 1}, {"TitrPara", 0},     {"CtrlPara", 0},     {"CalcPara", 0},
    {"Constant", 0},    {"ReagentConst", 0}, {"Blank", 0},        {"BefoRslt", 0},
    {"InitInfo", 0},    {"FinalInfo", 0},    {"DoseVolume", 0},   {"FinalVolume", 0},
    {"TitrTime", 1},    {"SampleSize", 1},   {"EPData", 1},       {"Result", 1},
    {"Operator", 0}};

// The stored switches read back in stored order, DataListSub last.
std::vector<short> StoredOrder(const CTdocPT83MethodPrintPara& p) {
  return {p.GetFormat(),      p.GetGraph(),       p.GetDataList(),     p.GetModelSerial(),
          p.GetSampleNo(),    p.GetTitrDate(),    p.GetSampleID(),     p.GetMethodName(),
          p.GetReagentName(), p.GetTitrPara(),    p.GetCtrlPara(),     p.GetCalcPara(),
          p.GetConstant(),    p.GetReagentConst(), p.GetBlank(),       p.GetBefoRslt(),
          p.GetInitInfo(),    p.GetFinalInfo(),   p.GetDoseVolume(),   p.GetFinalVolume(),
          p.GetTitrTime(),    p.GetSampleSize(),  p.GetEPData(),       p.GetResult(),
          p.GetOperator(),    p.GetDataListSub()};
}

TEST(PrintBlock, DefaultsAndStoredFormWithDataListSubLast) {
  CTdocPT83MethodPrintPara print;
  ByteBuilder expected;
  expected.Header("CTdocPT83MethodPrintPara", "2.00");
  std::vector<short> defaults;
  for (const Switch& s : kStoredSwitches) {
    expected.I32(s.def);
    defaults.push_back(s.def);
  }
  expected.I32(0);  // DataListSub
  defaults.push_back(0);
  EXPECT_EQ(StoredOrder(print), defaults);
  EXPECT_EQ(StoreBytes(print), expected.Bytes());

  print.SetDataListSub(1);
  const std::vector<uint8_t> stored = StoreBytes(print);
  ASSERT_EQ(stored.size(), expected.Size());
  EXPECT_EQ(std::vector<uint8_t>(stored.end() - 4, stored.end()),
            (std::vector<uint8_t>{1, 0, 0, 0}));
}

TEST(PrintBlock, ReadsBothVersions) {
  for (const char* version : {"1.00", "2.00"}) {
    SCOPED_TRACE(version);
    const bool v2 = std::string(version) == "2.00";
    ByteBuilder stream;
    stream.Header("CTdocPT83MethodPrintPara", version);
    std::vector<short> values;
    for (short k = 0; k < 25; ++k) {
      stream.I32(100 + k);
      values.push_back(static_cast<short>(100 + k));
    }
    if (v2) stream.I32(7);
    values.push_back(v2 ? 7 : 0);
    stream.I32(0x33333333);  // the next object's bytes: not read

    CTdocPT83MethodPrintPara print;
    print.SetDataListSub(5);
    EXPECT_EQ(LoadBytes(print, stream.Bytes()), stream.Size() - 4);
    EXPECT_EQ(StoredOrder(print), values);
  }
}

}  // namespace
