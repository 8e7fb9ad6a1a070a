// The PT-42 result mapped onto the PT-83 record, checked field by field
// against values written at the layout's offsets by the test-side builder.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ImpPT42Ext.h"
#include "NumText.h"
#include "PT42CardBuilder.h"
#include "PT42ImportEngine.h"
#include "TestSupport.h"

namespace {

using namespace orv::test::pt42card;
using orv::test::TempFolder;
using R = CTdocPT83TitrData;

// The engine over a card of the test's own.
struct Importer {
  Importer() : card(folder.Path()), engine(std::make_unique<CPT42ImportEngine>()) {
    engine->GetReader().SetDataRoot(folder.Path().c_str());
    card.WriteDirInfo("SN000042");
  }
  // Reads the file as the card's only result and maps it: MapResult's answer.
  int Map(const ResultFile& file) {
    std::filesystem::remove_all(card.MeasData());
    card.WriteResult("001.OMD", file);
    engine->ScanResultFiles();
    EXPECT_EQ(engine->ReadResult(0), 0);
    return engine->MapResult();
  }
  const R& Rec() const { return engine->GetRecord(); }

  TempFolder folder;
  Card card;
  std::unique_ptr<CPT42ImportEngine> engine;
};

// Sentinels: a number text at offset o reads o + 0.5 (a whole number o), a
// byte the value the test gives it, a text "T<o>" padded to its width.
std::string NumberText(std::size_t offset) { return orv::FormatC("%zu.5 ", offset); }
std::string WholeText(std::size_t offset) { return orv::FormatC("%zu.9 ", offset); }
std::string TextSentinel(std::size_t offset, std::size_t width) {
  std::string s = orv::FormatC("T%zu", offset);
  while (s.size() + 1 < width) s.push_back(static_cast<char>('a' + s.size() % 26));
  return s;
}

using Getter = double (*)(const R&);
using TextGetter = CString (*)(const R&);
#define GET(expr) [](const R& r) -> double { return static_cast<double>(r.expr); }
#define GETS(expr) [](const R& r) -> CString { return r.expr; }

struct NumberRow {
  std::size_t offset;
  std::size_t width;
  Getter get;
  bool whole = false;
};
struct ByteRow {
  std::size_t offset;
  int value;
  Getter get;
  double expected;  // after the field's translation
};
struct TextRow {
  std::size_t offset;
  std::size_t width;
  TextGetter get;
};

NumberRow W(std::size_t offset, Getter get) { return {offset, 7, get, true}; }

void Put(ResultFile& file, const std::vector<NumberRow>& rows) {
  for (const NumberRow& row : rows) {
    file.Text(row.offset, row.width, row.whole ? WholeText(row.offset) : NumberText(row.offset));
  }
}
void Check(const R& r, const std::vector<NumberRow>& rows) {
  for (const NumberRow& row : rows) {
    EXPECT_EQ(row.get(r), static_cast<double>(row.offset) + (row.whole ? 0.0 : 0.5))
        << "number at " << row.offset;
  }
}

// --- Rows of the first half (method) ------------------------------------------------

const std::vector<NumberRow>& MethodNumberRows() {
  static const std::vector<NumberRow> rows = {
      {55, 9, GET(GetTitrParaMaxVolume())},
      W(66, GET(GetTitrParaWaitTime())),
      {76, 9, GET(GetDoseParaMaxVolume())},
      {97, 9, GET(GetDoseParaStopLev())},
      {106, 9, GET(GetDoseParaDiffStopLev())},
      W(115, GET(GetDoseParaCutOffTime())),
      {122, 9, GET(GetDoseParaDispVolume())},
      W(131, GET(GetDoseParaDispSpeed())),
      W(138, GET(GetDoseParaWaitTime())),
      {173, 9, GET(GetCtrlParaEndLev1st())},
      {182, 9, GET(GetCtrlParaEndLev2nd())},
      {147, 9, GET(GetCtrlParaESence())},
      {156, 9, GET(GetCtrlParaESenceDiff())},
      {165, 8, GET(GetCtrlParaESenceDeg())},
      {201, 9, GET(GetCtrlParaDataSampPot())},
      {210, 9, GET(GetCtrlParaDataSampVol())},
      {238, 9, GET(GetCtrlParaVolLower())},
      {247, 9, GET(GetCtrlParaVolUpper())},
      {220, 9, GET(GetCtrlParaLevLower())},
      {229, 9, GET(GetCtrlParaLevUpper())},
      {257, 9, GET(GetCtrlParaSepaLev())},
      {267, 9, GET(GetCtrlParaSepaEndLev())},
      {277, 9, GET(GetCtrlParaOverVol())},
      {760, 9, GET(GetCalcParaConstC1())},
      {769, 9, GET(GetCalcParaConstC2())},
      {778, 9, GET(GetCalcParaConstC3())},
      {787, 9, GET(GetCalcParaConstC4())},
      {796, 9, GET(GetCalcParaConstC5())},
      {850, 9, GET(GetCalcParaConstR())},
      {715, 9, GET(GetCalcParaConstK1())},
      {724, 9, GET(GetCalcParaConstK2())},
      {733, 9, GET(GetCalcParaConstK3())},
      {742, 9, GET(GetCalcParaConstK4())},
      {751, 9, GET(GetCalcParaConstK5())},
      {681, 8, GET(GetCalcParaLiquTemp())},
      {689, 8, GET(GetCalcParaCompTemp())},
      {1041, 9, GET(GetReagentFactor())},
      {1050, 9, GET(GetReagentConstN())},
      {1059, 9, GET(GetReagentConstMW())},
      {1068, 9, GET(GetReagentConstEQN())},
      {697, 9, GET(GetReagentTempCoefA())},
      {706, 9, GET(GetReagentTempCoefB())},
      {989, 9, GET(GetSampleSize1())},
      {999, 9, GET(GetSampleConstMW())},
      {1008, 9, GET(GetSampleConstEQN())},
      {925, 9, GET(GetGraphMinVolume())},
      {916, 9, GET(GetGraphMaxVolume())},
      // Detector unit byte 44 = 1: the pH range.
      {952, 9, GET(GetGraphMinLevPH())},
      {943, 9, GET(GetGraphMaxLevPH())},
  };
  return rows;
}

// Bytes; the detection bytes, kind and form are set by the fixture itself.
const std::vector<ByteRow>& MethodByteRows() {
  static const std::vector<ByteRow> rows = {
      {4836, 3, GET(GetPreampCode()), 4},
      {977, 11, GET(GetMethodNo()), 11},
      {977, 11, GET(GetSampleMethodNo()), 11},
      {41, 6, GET(GetTitrParaBuretteNo()), 6},
      {74, 6, GET(GetTitrParaBuretteNo()), 6},  // the dose step's burette: the same
      {64, 2, GET(GetTitrParaDirection()), 2},
      {73, 3, GET(GetTitrParaDoseMode()), 3},
      {145, 4, GET(GetCtrlParaEPCount()), 4},
      {65, 12, GET(GetCtrlParaDirecDeg()), 12},
      {200, 13, GET(GetCtrlParaGain()), 13},
      {219, 14, GET(GetCtrlParaEPArea()), 14},
      {256, 15, GET(GetCtrlParaSeparation()), 15},
      {266, 16, GET(GetCtrlParaSepaLevStop()), 16},
      {276, 17, GET(GetCtrlParaAutoSimu()), 17},
      {373, 1, GET(GetCalcParaMeasContents()), 2},
      {373, 1, GET(GetCalcParaTargetEP()), 2},
      {680, 2, GET(GetCalcParaLiquComp()), 1},
      {886, 1, GET(GetPrintParaFormat()), 2},
      {913, 20, GET(GetPrintParaGraph()), 20},
      {912, 21, GET(GetPrintParaDataList()), 21},
      {887, 22, GET(GetPrintParaModelSerial()), 22},
      {888, 23, GET(GetPrintParaSampleNo()), 23},
      {889, 24, GET(GetPrintParaTitrDate()), 24},
      {890, 25, GET(GetPrintParaSampleID()), 25},
      {893, 26, GET(GetPrintParaMethodName()), 26},
      {894, 27, GET(GetPrintParaReagentName()), 27},
      {895, 28, GET(GetPrintParaTitrPara()), 28},
      {896, 29, GET(GetPrintParaCtrlPara()), 29},
      {897, 30, GET(GetPrintParaCalcPara()), 30},
      {898, 31, GET(GetPrintParaConstant()), 31},
      {899, 32, GET(GetPrintParaReagentConst()), 32},
      {900, 33, GET(GetPrintParaBlank()), 33},
      {904, 34, GET(GetPrintParaInitInfo()), 34},
      {905, 35, GET(GetPrintParaFinalInfo()), 35},
      {902, 36, GET(GetPrintParaDoseVolume()), 36},
      {906, 37, GET(GetPrintParaFinalVolume()), 37},
      {907, 38, GET(GetPrintParaTitrTime()), 38},
      {908, 39, GET(GetPrintParaSampleSize()), 39},
      {909, 40, GET(GetPrintParaEPData()), 40},
      {910, 41, GET(GetPrintParaResult()), 41},
      {911, 42, GET(GetPrintParaOperator()), 42},
      {998, 1, 0, 0},  // size unit "mg": checked as a text
      {914, 5, GET(GetGraphAutoRange()), 1},
      {915, 1, GET(GetGraphDiff1stGraph()), 1},
      {970, 3, GET(GetGraphPLOTMode()), 1},
  };
  return rows;
}

const std::vector<TextRow>& TextRows() {
  static const std::vector<TextRow> rows = {
      {4, 17, GETS(GetCMethodName())},
      {21, 17, GETS(GetMethodName())},
      {1020, 21, GETS(GetReagentName())},
      {978, 11, GETS(GetSampleID())},
      {4837, 16, GETS(GetEditInfoCreateOprator())},
      {4837, 16, GETS(GetEditInfoEditOprator())},
      {374 + 52, 7, GETS(GetCalcParaUnit(0))},
      {435 + 52, 7, GETS(GetCalcParaUnit(1))},
      {496 + 52, 7, GETS(GetCalcParaUnit(2))},
      {557 + 52, 7, GETS(GetCalcParaUnit(3))},
      {618 + 52, 7, GETS(GetCalcParaUnit(4))},
  };
  return rows;
}

// The kind-dependent control block by titration mode.
std::vector<NumberRow> CtrlRows(int mode) {
  switch (mode) {
    case 0:
    case 2:
      return {W(286, GET(GetCtrlParaLimitTime())), {293, 9, GET(GetCtrlParaStability())},
              W(302, GET(GetCtrlParaDelayTime()))};
    case 1:
      return {{287, 9, GET(GetCtrlParaCtrlSpd())}};
    case 3:
    case 4:
    case 6:
      return {{286, 9, GET(GetCtrlParaRelChgLev())},  W(295, GET(GetCtrlParaRelChgLevSpd())),
              W(302, GET(GetCtrlParaLagTime())),      {309, 9, GET(GetCtrlParaStatLev())},
              W(318, GET(GetCtrlParaEndTime())),      {325, 9, GET(GetCtrlParaEndLev())},
              W(334, GET(GetCtrlParaEdLimitTime())),  W(341, GET(GetCtrlParaCutOffTime())),
              {348, 9, GET(GetCtrlParaUnitVol())},    W(357, GET(GetCtrlParaDispSpd())),
              {364, 9, GET(GetCtrlParaOffSetPot())}};
    case 5:
      return {W(286, GET(GetCtrlParaIntegTime())), W(293, GET(GetCtrlParaStLimitTime())),
              W(300, GET(GetCtrlParaLimitTime())), {307, 9, GET(GetCtrlParaDisp1st())},
              {316, 9, GET(GetCtrlParaDisp2nd())}, {325, 9, GET(GetCtrlParaStabLev())},
              {334, 9, GET(GetCtrlParaChangLev())}};
    case 8:
      return {W(287, GET(GetCtrlParaPe2IntegTime())),
              W(294, GET(GetCtrlParaPe2LimitTime())),
              {301, 9, GET(GetCtrlParaPe2StabLev())},
              W(310, GET(GetCtrlParaPe2FastCutOffTime())),
              {317, 9, GET(GetCtrlParaPe2FastUnitVol())},
              W(326, GET(GetCtrlParaPe2FastDispSpd())),
              W(333, GET(GetCtrlParaPe2SecoCutOffTime())),
              {340, 9, GET(GetCtrlParaPe2SecoUnitVol())},
              W(349, GET(GetCtrlParaPe2SecoDispSpd())),
              {356, 9, GET(GetCtrlParaP2ChangLev())},
              W(365, GET(GetCtrlParaP2ChangWaitTime()))};
    default:
      return {};
  }
}

// Every field both halves map, each with its sentinel: kind 0, form 0, the
// dose step dosing with the titration's detection (Ch1 pH) and burette.
ResultFile SentinelFile() {
  ResultFile file;
  file.Byte(38, 0).Byte(39, 0).Byte(40, 0);
  file.Byte(43, 1).Byte(44, 1).Byte(45, 0);  // Ch1, pH
  file.Byte(85, 1).Byte(86, 1).Byte(87, 0);  // the dose step: the same
  Put(file, MethodNumberRows());
  Put(file, CtrlRows(0));
  for (const ByteRow& row : MethodByteRows()) file.Byte(row.offset, row.value);
  for (const TextRow& row : TextRows()) {
    file.Text(row.offset, row.width, TextSentinel(row.offset, row.width));
  }
  file.Text(971, 2, "07").Text(974, 2, "12");
  file.Text(4853, 16, "2012/05/02 07:21");
  file.Double(1080, 1080.25);
  file.Formula(0, 1, {32, 3, 80, 4, 48}, TextSentinel(426, 7), 1)
      .Formula(1, 2, {5, 16, 2, 112, 6}, TextSentinel(487, 7), 3)
      .Formula(2, 0, {37}, TextSentinel(548, 7), 5)
      .Formula(3, 0, {}, TextSentinel(609, 7), 0)
      .Formula(4, 0, {38, 4, 48}, TextSentinel(670, 7), 2);

  // Second half: numbers of the variables and measured values.
  for (std::size_t at : {805, 814, 823, 832, 841, 859, 2945, 2954, 2963, 2972, 4892, 4901}) {
    file.Text(at, 9, NumberText(at));
  }
  file.Text(868, 9, NumberText(868));
  for (std::size_t k = 0; k < 10; ++k) {
    file.Text(4934 + 9 * k, 9, NumberText(4934 + 9 * k));
    file.Text(5024 + 9 * k, 9, NumberText(5024 + 9 * k));
  }
  file.Text(4876, 8, NumberText(4876)).Text(4884, 8, NumberText(4884));
  file.Text(4910, 12, NumberText(4910)).Text(4922, 12, NumberText(4922));
  file.Double(4828, 4828.25).BE32(4872, 3725);
  for (int j = 0; j < 5; ++j) {
    file.Double(5120 + 8 * j, 1.0 + 2 * j).Double(5200 + 8 * j, 100.0 + j);
    file.Double(5288 + 8 * j, 5288.0 + j);
  }
  for (int i : {0, 2}) file.Byte(5280 + i, 1);
  file.Byte(5281, 0).Byte(5283, 2).Byte(5284, -1);
  // Five points; status bytes 0, 3, 0, 6, 3; two candidates.
  const int status[] = {0, 3, 0, 6, 3};
  for (int p = 0; p < 5; ++p) {
    file.Point(p, 0.5F * static_cast<float>(p), 200.0F + static_cast<float>(p),
               -1.0F - static_cast<float>(p), status[p]);
  }
  file.BE16(5328, 5).BE32(8660, 2);
  for (int k = 0; k < 40; ++k) file.Float(8664 + 4 * k, 10.0F + static_cast<float>(k));
  // End-point flags 1, 0, 1, 0, 0.
  file.Byte(5115, 1).Byte(5117, 1);
  return file;
}

// The variable names of the list, as the instrument's formulas know them.
std::vector<std::string> VariableNames() {
  std::vector<std::string> names;
  auto series = [&](const char* stem, int count, int from = 1) {
    for (int k = 0; k < count; ++k) names.push_back(stem + std::to_string(from + k));
  };
  series("EP", 5);
  series("CEP", 5);
  series("CO", 5);
  series("FCO", 5);
  names.push_back("FI");
  series("C", 5);
  names.push_back("R");
  series("K", 5);
  names.push_back("FA");
  series("BL", 10);
  names.insert(names.end(), {"S", "SMW", "SEQN", "S1", "S2", "TF", "TN", "TMW", "TEQN"});
  series("PD", 10);
  series("PK", 5);
  names.insert(names.end(), {"CAVE", "FV", "DV", "TM", "IP", "FP", "CONC"});
  series("VT", 5);
  series("BL", 10, 11);
  series("N", 5);
  names.insert(names.end(), {"MW", "EQN", "DF", "DN", "DMW", "DEQN"});
  return names;
}

// The file through the importer into a document, loaded back.
TEST(CPT42ImportEngine, EveryMappedFieldOfTheDocumentHoldsItsSentinel) {
  TempFolder cardFolder;
  TempFolder data;
  Card card(cardFolder.Path());
  card.WriteDirInfo("SN000042");
  card.WriteResult("001.OMD", SentinelFile());
  CImpPT42Ext importer;
  importer.GetTitrDataDirInfo(cardFolder.Path().c_str());
  ASSERT_EQ(importer.ConvertTitrData(nullptr, CString(data.Path().c_str())), 0);
  ASSERT_EQ(data.Entries(), std::vector<std::string>{"PT42SN00004220120502072100.tda"});
  auto doc = std::make_unique<R>();
  ASSERT_EQ(doc->LoadTitrDataFile(data.File(data.Entries()[0]).c_str()), 0);
  const R& r = *doc;

  // Header.
  EXPECT_EQ(r.GetUnitModel(), CString("PT-42"));
  EXPECT_EQ(r.GetUnitSerial(), CString("SN000042"));
  EXPECT_EQ(r.GetFlagRecalc(), 0);
  EXPECT_EQ(r.GetFlagBeforeWt(), 0);
  EXPECT_EQ(r.GetFlagCombine(), 0);
  EXPECT_EQ(r.GetStopByReset(), 0);
  EXPECT_EQ(r.GetStopByError(), 0);
  EXPECT_EQ(r.GetIgnoreAlarm(), 0);
  EXPECT_EQ(r.GetFlagLearn(), 0);
  EXPECT_EQ(r.GetDListOver(), 0);
  EXPECT_EQ(r.GetTitrDate().Format("%Y%m%d%H%M%S"), CString("20120502072100"));
  EXPECT_EQ(r.GetConnectCh(), 1);
  EXPECT_EQ(r.GetSizeInpMode(), 0);
  EXPECT_EQ(r.GetModeParaTitrMode(), 0);
  EXPECT_EQ(r.GetModeParaTitrForm(), 0);

  Check(r, MethodNumberRows());
  Check(r, CtrlRows(0));
  for (const ByteRow& row : MethodByteRows()) {
    if (row.get) {
      EXPECT_EQ(row.get(r), row.expected) << "byte at " << row.offset;
    }
  }
  for (const TextRow& row : TextRows()) {
    EXPECT_EQ(row.get(r), CString(TextSentinel(row.offset, row.width).c_str()))
        << "text at " << row.offset;
  }

  // Titration, dose step, control.
  EXPECT_EQ(r.GetTitrParaDetectMain(), 2);
  EXPECT_EQ(r.GetTitrParaDetectSub(), 0);
  EXPECT_EQ(r.GetTitrParaPhPola(), 0);
  EXPECT_EQ(r.GetBefoParaCount(), 0);
  for (short i : {0, 9}) {
    EXPECT_EQ(r.GetBefoParaDoseMode(i), 0);
    EXPECT_EQ(r.GetBefoParaBuretteNo(i), 1);
    EXPECT_EQ(r.GetBefoParaDetectMode(i), 1);
    EXPECT_EQ(r.GetBefoParaMaxVolume(i), 20.0);
    EXPECT_EQ(r.GetBefoParaDispVolume(i), 0.1);
    EXPECT_EQ(r.GetBefoParaDispSpeed(i), 50);
    EXPECT_EQ(r.GetBefoParaStirSpeed(i), 4);
  }
  EXPECT_EQ(r.GetCtrlParaESenceMode(), 1);
  EXPECT_EQ(r.GetCtrlParaDataSampMode(), 1);
  EXPECT_EQ(r.GetCtrlParaCtrlSpdMode(), 3);
  EXPECT_EQ(r.GetCtrlParaOtherMode(), 1);
  EXPECT_EQ(r.GetCtrlParaUnitVol1st(), 2);
  EXPECT_EQ(r.GetCtrlParaUnitVol4th(), 5);
  EXPECT_EQ(r.GetCtrlParaChgDiff1st(), 20.0);
  EXPECT_EQ(r.GetCtrlParaChgDiff2nd(), 60.0);
  EXPECT_EQ(r.GetCtrlParaChgDiff3rd(), 100.0);
  EXPECT_EQ(r.GetCtrlParaSampTime1(), 0);
  EXPECT_EQ(r.GetCtrlParaSampTime5(), 0);
  EXPECT_EQ(r.GetCtrlParaStirSpeed(), 4);

  // Formulas.
  const char* formulas[] = {"CO1*K1/S", "(EP1-BL1)", "DV", "", "TM/S"};
  const short flags[] = {1, 2, 0, 0, 0};
  const short positions[] = {0, 2, 4, -1, 1};
  for (short i = 0; i < 5; ++i) {
    EXPECT_EQ(r.GetCalcParaFormula(i), CString(formulas[i])) << i;
    EXPECT_EQ(r.GetCalcParaFormulaFlag(i), flags[i]) << i;
    EXPECT_EQ(r.GetCalcParaEPPosition(i), positions[i]) << i;
    EXPECT_EQ(r.GetCalcParaDigit(i), 4);
    EXPECT_EQ(r.GetCalcParaFraction(i), 0);
    EXPECT_EQ(r.GetCalcParaBlankNo(i), 1);
    EXPECT_EQ(r.GetCalcParaCalcCheck(i), 0);
    EXPECT_EQ(r.GetCalcParaStdValue(i), 0.0);
    EXPECT_EQ(r.GetCalcParaPermit(i), 0.0);
  }
  EXPECT_EQ(r.GetCalcParaConstFA(), 1.0);
  EXPECT_EQ(r.GetPrintParaBefoRslt(), 0);

  // Reagent, sample, decimals, graph.
  EXPECT_EQ(r.GetReagentRest(), 1080.25);
  EXPECT_EQ(r.GetSampleHighSampleNo(), 7);
  EXPECT_EQ(r.GetSampleLowSampleNo(), 12);
  EXPECT_EQ(r.GetSampleSize2(), 0.0);
  EXPECT_EQ(r.GetSampleSizeUnit(), CString("mg"));
  EXPECT_EQ(r.GetDecimalSampDigit(), 4);
  EXPECT_EQ(r.GetDecimalSampFraction(), 0);
  EXPECT_EQ(r.GetDecimalStatisDigit(), 4);
  EXPECT_EQ(r.GetDecimalStatisFraction(), 0);
  EXPECT_EQ(r.GetGraphStatType(), 0);
  EXPECT_EQ(r.GetGraphSubChGraph(), 0);
  EXPECT_EQ(r.GetGraphXGradCount(), 10);
  EXPECT_EQ(r.GetGraphYGradCount(), 10);
  EXPECT_EQ(r.GetGraphMaxLevMV(), 100.0);
  EXPECT_EQ(r.GetGraphMaxLevUA(), 10.0);
  EXPECT_EQ(r.GetGraphMaxLevPT(), 100.0);
  EXPECT_EQ(r.GetGraphMaxLevABS(), 1.0);
  EXPECT_EQ(r.GetGraphMaxLevUS(), 100.0);
  EXPECT_EQ(r.GetGraphMaxTemp(), 25.0);
  EXPECT_EQ(r.GetGraphMaxTime(), 60.0);
  EXPECT_EQ(r.GetGraphMaxAllVol(), 1.0);
  EXPECT_EQ(r.GetGraphMaxUniVol(), 1.0);
  EXPECT_EQ(r.GetGraphMinLevMV(), 0.0);
  EXPECT_EQ(r.GetGraphMinTime(), 0.0);

  // Variables: names, values (EP, CEP and PK from the end points), use
  // flags from the one enabled formula, CO1*K1/S.
  const std::vector<std::string> names = VariableNames();
  ASSERT_EQ(names.size(), 100U);
  std::map<std::string, double> values;
  for (int k = 0; k < 5; ++k) {
    values["CO" + std::to_string(k + 1)] = 5288.0 + k;
    values["C" + std::to_string(k + 1)] = 760.5 + 9 * k;
    values["K" + std::to_string(k + 1)] = 715.5 + 9 * k;
    values["N" + std::to_string(k + 1)] = 805.5 + 9 * k;
  }
  for (int k = 0; k < 10; ++k) {
    values["BL" + std::to_string(k + 1)] = 4934.5 + 9 * k;
    values["BL" + std::to_string(k + 11)] = 5024.5 + 9 * k;
  }
  values.insert({{"FI", 4828.25}, {"R", 850.5}, {"S", 989.5}, {"SMW", 999.5}, {"SEQN", 1008.5},
                 {"TF", 1041.5}, {"TN", 1050.5}, {"TMW", 1059.5}, {"TEQN", 1068.5},
                 {"FV", 4910.5}, {"DV", 4922.5}, {"TM", 3725.0}, {"IP", 4892.5},
                 {"FP", 4901.5}, {"MW", 859.5}, {"EQN", 868.5}, {"DF", 2945.5},
                 {"DN", 2954.5}, {"DMW", 2963.5}, {"DEQN", 2972.5}});
  // End points from positions 0 and 2.
  values["EP1"] = 1.0;
  values["EP2"] = 5.0;
  for (short i = 0; i < 100; ++i) {
    const std::string& name = names[static_cast<std::size_t>(i)];
    EXPECT_EQ(r.GetVarlistCalcVarName(i), CString(name.c_str())) << i;
    EXPECT_EQ(r.GetVarlistCalcVarMode(i), 0) << name;
    EXPECT_EQ(r.GetVarlistCalcVar42Flag(i), i >= 79 ? 1 : 0) << name;
    const bool used = name == "CO1" || name == "K1" || name == "S";
    EXPECT_EQ(r.GetVarlistCalcVarUseFlag(i), used ? 1 : 0) << name;
    if (name.rfind("CEP", 0) == 0) {
      EXPECT_DOUBLE_EQ(r.GetVarlistCalcVarValue(i), r.GetCorrectedEPVolume(i - 5)) << name;
    } else if (name.rfind("PK", 0) == 0) {
      EXPECT_DOUBLE_EQ(r.GetVarlistCalcVarValue(i), r.GetPKFromEPData(i - 62)) << name;
    } else {
      const auto it = values.find(name);
      EXPECT_EQ(r.GetVarlistCalcVarValue(i), it == values.end() ? 0.0 : it->second) << name;
    }
  }
  EXPECT_EQ(r.GetVarlistRoundUpFlag(), 1);
  EXPECT_EQ(r.GetVarlistRoundUpDigit(), 8);
  // Compensation is on (byte 680 = 2): the corrected volume differs.
  EXPECT_NE(r.GetCorrectedEPVolume(1), 5.0);

  // Blanks, measured values, results.
  for (short k = 0; k < 10; ++k) {
    EXPECT_EQ(r.GetCommonBlank(k), 4934.5 + 9 * k);
    EXPECT_EQ(r.GetBefoBuretNo(k), 0);
    EXPECT_EQ(r.GetBefoVolume(k), 0.0);
  }
  EXPECT_EQ(r.GetBefoRsltCnt(), 0);
  EXPECT_EQ(r.GetLastVolume(), 0.0);
  EXPECT_EQ(r.GetInitTempFlag(), 1);
  EXPECT_EQ(r.GetInitTemp(), 4884.5);
  EXPECT_EQ(r.GetInitLevel(), 4892.5);
  EXPECT_EQ(r.GetFinalTempFlag(), 0);
  EXPECT_EQ(r.GetFinalTemp(), 0.0);
  EXPECT_EQ(r.GetFinalLevel(), 4901.5);
  EXPECT_EQ(r.GetDoseVolume(), 4922.5);
  EXPECT_EQ(r.GetFinalVolume(), 4910.5);
  EXPECT_EQ(r.GetMeasTime().Format("%Y-%m-%d %H:%M:%S"), CString("2001-01-01 01:02:05"));
  EXPECT_EQ(r.GetBuretTempFlag(), 1);
  EXPECT_EQ(r.GetBuretTemp(), 4876.5);
  EXPECT_EQ(r.GetCalcResultCnt(), 2);
  const short errors[] = {0, 1, 0, 1, 1};
  for (short i = 0; i < 5; ++i) {
    EXPECT_EQ(r.GetCalcError(i), errors[i]) << i;
    EXPECT_EQ(r.GetCalcResult(i), 5288.0 + i) << i;
  }
  EXPECT_EQ(r.GetBeforeFVolume(), 4828.25);

  // Curve points.
  ASSERT_EQ(r.GetDataListCnt(), 5);
  const short status[] = {0, 3, 0, 6, 3};
  for (short p = 0; p < 5; ++p) {
    EXPECT_EQ(r.GetDataListVolume(p), 0.5 * p);
    EXPECT_EQ(r.GetDataListLevel(p), 200.0 + p);
    EXPECT_EQ(r.GetDataListDiff(p), -1.0 - p);
    EXPECT_EQ(r.GetDataListSubVal(p), 0.0);
    EXPECT_EQ(r.GetDataListStatus(p), status[p]);
    EXPECT_EQ(r.GetDataListDegVal(p), -1.0);  // not mapped: the reset value
    EXPECT_EQ(r.GetDataListTime(p), -1.0);
  }

  // Candidates: the first at point 2 (status 3); the second stops at point
  // 4 (status 6).
  ASSERT_EQ(r.GetCandidateCnt(), 2);
  EXPECT_EQ(r.GetCandidateDLNo(0), 2);
  EXPECT_EQ(r.GetCandidateStatus(0), 3);
  EXPECT_EQ(r.GetCandidateDLNo(1), 4);
  EXPECT_EQ(r.GetCandidateStatus(1), 6);
  for (short i = 0; i < 2; ++i) {
    EXPECT_EQ(r.GetCandidateDLNo2(i), 0);
    EXPECT_EQ(r.GetCandidateType(i), 0);
    EXPECT_EQ(r.GetCandidateE6Val(i), 10.0 + i);
    EXPECT_EQ(r.GetCandidateE7Val(i), 30.0 + i);
    EXPECT_EQ(r.GetCandidateDegVal(i), 0.0);
  }

  // End points from positions 0 and 2; no level entries.
  ASSERT_EQ(r.GetEPDataEPCnt(), 2);
  EXPECT_EQ(r.GetEPDataLvCnt(), 0);
  EXPECT_EQ(r.GetEPDataEPVolume(0), 1.0);
  EXPECT_EQ(r.GetEPDataEPLevel(0), 100.0);
  EXPECT_EQ(r.GetEPDataEPVolume(1), 5.0);
  EXPECT_EQ(r.GetEPDataEPLevel(1), 102.0);
  for (short i = 0; i < 5; ++i) {
    EXPECT_EQ(r.GetEPDataEPType(i), 0);
    EXPECT_EQ(r.GetEPDataEPEnable(i), i < 2 ? 1 : 0);
    EXPECT_EQ(r.GetEPDataEPTanVol1(i), 0.0);
    EXPECT_EQ(r.GetEPDataEPTanLev4(i), 0.0);
    EXPECT_EQ(r.GetEPDataLvType(i), 1);
    EXPECT_EQ(r.GetEPDataLvEnable(i), 0);
  }
  EXPECT_EQ(r.GetEditInfoEditCount(), 1);
}

TEST(CPT42ImportEngine, CodeTranslations) {
  using E = CPT42ImportEngine;
  // MapTitrMode: forms 4 and 5 decide; else the kind; else the form byte.
  const int kindModes[] = {0, 1, 2, 3, -1, 4, 5, 8, 1};
  for (int kind = -2; kind <= 10; ++kind) {
    for (int form : {0, 1, 2, 3, 6, 7, 8}) {
      const int expected = kind >= 0 && kind <= 8 && kindModes[kind] >= 0 ? kindModes[kind] : form;
      EXPECT_EQ(E::MapTitrMode(kind, form), expected) << kind << "/" << form;
    }
    EXPECT_EQ(E::MapTitrMode(kind, 4), 2);
    EXPECT_EQ(E::MapTitrMode(kind, 5), 6);
  }
  const int forms[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {5, 6},
                          {6, 6}, {7, 5}, {8, 4}, {9, 9}, {-3, -3}};
  for (const auto& f : forms) EXPECT_EQ(E::MapTitrForm(f[0]), f[1]) << f[0];

  struct Detect {
    int a, b, c, code;
  };
  const Detect detects[] = {
      {1, 1, 0, 2}, {1, 0, 0, 1}, {1, 5, 2, 1}, {2, 0, 0, 3}, {2, 4, 1, 3}, {3, 0, 0, 4},
      {3, 1, 0, 5}, {3, 2, 0, 6}, {3, 3, 0, 7}, {3, 4, 0, 8}, {3, 5, 0, 9}, {3, 5, 1, 10},
      {3, 5, 2, 11}, {3, 5, 3, 1}, {3, 6, 0, 1}, {3, -1, 0, 1}, {0, 1, 0, 1}, {4, 0, 0, 1},
  };
  for (const Detect& d : detects) {
    EXPECT_EQ(E::MapDetect(d.a, d.b, d.c), d.code) << d.a << d.b << d.c;
  }
  const int swap12[][2] = {{0, 0}, {1, 2}, {2, 1}, {3, 0}, {-1, 0}};
  for (const auto& s : swap12) EXPECT_EQ(E::MapSwap12(s[0]), s[1]);
  const int format[][2] = {{0, 0}, {1, 2}, {2, 1}, {3, 3}, {4, 0}, {-1, 0}};
  for (const auto& s : format) EXPECT_EQ(E::MapPrintFormat(s[0]), s[1]);
  const int preamp[][2] = {{0, 0}, {1, 0}, {2, 2}, {3, 4}, {4, 1},
                           {5, 5}, {6, 3}, {7, 0}, {-1, 0}};
  for (const auto& s : preamp) EXPECT_EQ(E::MapPreamp(s[0]), s[1]);
}

TEST(CPT42ImportEngine, ControlBlockByKindAndForm) {
  struct Case {
    int kind;
    int form;
    short mode;
    short formCode;
  };
  const Case cases[] = {
      {0, 0, 0, 0}, {2, 0, 2, 0}, {1, 0, 1, 0}, {3, 0, 3, 0}, {5, 0, 4, 0},
      {6, 0, 5, 0}, {7, 0, 8, 0}, {2, 4, 2, 3}, {3, 5, 6, 6}, {8, 8, 1, 4},
      {9, 1, 1, 1}, {9, 6, 6, 6},
  };
  Importer importer;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " form " << c.form);
    ResultFile file;
    file.Byte(39, c.kind).Byte(40, c.form);
    const std::vector<NumberRow> rows = CtrlRows(c.mode);
    Put(file, rows);
    if (c.mode == 8) file.Byte(286, 7);
    ASSERT_EQ(importer.Map(file), 1);
    const R& r = importer.Rec();
    EXPECT_EQ(r.GetModeParaTitrMode(), c.mode);
    EXPECT_EQ(r.GetModeParaTitrForm(), c.formCode);
    if (c.kind == 8 || c.kind == 9) {
      // The block is not read for these kinds: the mode's fields read 0.
      for (const NumberRow& row : rows) EXPECT_EQ(row.get(r), 0.0) << row.offset;
      continue;
    }
    Check(r, rows);
    if (c.mode == 8) {
      EXPECT_EQ(r.GetCtrlParaPe2Stab(), 7);
    }
    // Fields of the other modes keep the record's defaults.
    if (c.mode != 1) {
      EXPECT_EQ(r.GetCtrlParaCtrlSpd(), 2.0);
    }
    if (c.mode != 5) {
      EXPECT_EQ(r.GetCtrlParaIntegTime(), 60);
    }
  }
}

TEST(CPT42ImportEngine, ImageOfThePreviousFileNeverReachesTheNext) {
  Importer importer;
  // Kind 3 fills the whole control block.
  ResultFile full;
  full.Byte(39, 3);
  Put(full, CtrlRows(3));
  full.Text(4837, 16, "FIRST").BE16(5328, 3);
  ASSERT_EQ(importer.Map(full), 1);
  EXPECT_EQ(importer.Rec().GetCtrlParaOffSetPot(), 364.5);

  // Kind 1 reads the block only up to 295, yet form 5 makes it a stat
  // titration whose fields lie beyond: they read 0, not the last file's.
  ResultFile next;
  next.Byte(39, 1).Byte(40, 5);
  ASSERT_EQ(importer.Map(next), 1);
  const R& r = importer.Rec();
  EXPECT_EQ(r.GetModeParaTitrMode(), 6);
  EXPECT_EQ(r.GetCtrlParaRelChgLev(), 0.0);
  EXPECT_EQ(r.GetCtrlParaOffSetPot(), 0.0);
  EXPECT_EQ(r.GetCtrlParaUnitVol(), 0.0);
  EXPECT_EQ(r.GetEditInfoEditOprator(), CString());
  EXPECT_EQ(r.GetDataListCnt(), 0);
}

TEST(CPT42ImportEngine, DoseStepBecomesDosingOrAPreTitrationStep) {
  Importer importer;
  auto file = [](int noDose, int detect, int burette) {
    ResultFile f;
    f.Byte(38, noDose).Byte(41, 2).Byte(43, 2);  // titration: Ch2 mV, burette 2
    f.Byte(73, 2).Byte(74, burette).Byte(85, detect).Byte(64, 1);
    for (std::size_t at : {76, 97, 106, 122}) f.Text(at, 9, NumberText(at));
    for (std::size_t at : {115, 131, 138}) f.Text(at, 7, WholeText(at));
    return f;
  };
  // No dose step.
  ASSERT_EQ(importer.Map(file(1, 2, 2)), 1);
  EXPECT_EQ(importer.Rec().GetTitrParaDoseMode(), 0);
  EXPECT_EQ(importer.Rec().GetDoseParaMaxVolume(), 20.0);
  EXPECT_EQ(importer.Rec().GetBefoParaCount(), 0);

  // Same detection and burette: the titration's dosing.
  ASSERT_EQ(importer.Map(file(0, 2, 2)), 1);
  const R& r = importer.Rec();
  EXPECT_EQ(r.GetTitrParaDoseMode(), 2);
  EXPECT_EQ(r.GetDoseParaMaxVolume(), 76.5);
  EXPECT_EQ(r.GetDoseParaCutOffTime(), 115);
  EXPECT_EQ(r.GetDoseParaDispSpeed(), 131);
  EXPECT_EQ(r.GetBefoParaCount(), 0);

  // Another burette (or another detection): a pre-titration step.
  for (auto [detect, burette] : {std::pair{2, 3}, std::pair{1, 2}}) {
    ASSERT_EQ(importer.Map(file(0, detect, burette)), 1);
    EXPECT_EQ(r.GetTitrParaDoseMode(), 0);
    EXPECT_EQ(r.GetDoseParaMaxVolume(), 20.0);
    ASSERT_EQ(r.GetBefoParaCount(), 1);
    EXPECT_EQ(r.GetBefoParaDoseMode(0), 2);
    EXPECT_EQ(r.GetBefoParaBuretteNo(0), burette);
    EXPECT_EQ(r.GetBefoParaDetectMode(0), detect == 2 ? 3 : 1);
    EXPECT_EQ(r.GetBefoParaMaxVolume(0), 76.5);
    EXPECT_EQ(r.GetBefoParaStopLev(0), 97.5);
    EXPECT_EQ(r.GetBefoParaDiffStopLev(0), 106.5);
    EXPECT_EQ(r.GetBefoParaCutOffTime(0), 115);
    EXPECT_EQ(r.GetBefoParaDispVolume(0), 122.5);
    EXPECT_EQ(r.GetBefoParaDispSpeed(0), 131);
    EXPECT_EQ(r.GetBefoParaDispDirec(0), 1);
    EXPECT_EQ(r.GetBefoParaWaitTime(0), 138);
    EXPECT_EQ(r.GetBefoParaStirSpeed(0), 4);
    EXPECT_EQ(r.GetBefoParaMaxVolume(1), 20.0);
  }
}

TEST(CPT42ImportEngine, SampleUnitAndGraphRanges) {
  Importer importer;
  // Size unit 2: "mL"; 7: the record's own default.
  ASSERT_EQ(importer.Map(ResultFile().Byte(998, 2)), 1);
  EXPECT_EQ(importer.Rec().GetSampleSizeUnit(), CString("mL"));
  const CString resetUnit = R().GetSampleSizeUnit();
  ASSERT_EQ(importer.Map(ResultFile().Byte(998, 7)), 1);
  EXPECT_EQ(importer.Rec().GetSampleSizeUnit(), resetUnit);

  auto ranges = [](int form, int unit) {
    ResultFile f;
    f.Byte(40, form).Byte(44, unit).Byte(915, 1).Byte(970, 1);
    for (std::size_t at : {916, 925, 943, 952}) f.Text(at, 9, NumberText(at));
    return f;
  };
  // Form 6 (bytes 5 and 6): the time axis takes the range.
  for (int form : {5, 6}) {
    ASSERT_EQ(importer.Map(ranges(form, 1)), 1);
    const R& r = importer.Rec();
    EXPECT_EQ(r.GetGraphMinTime(), 925.5);
    EXPECT_EQ(r.GetGraphMaxTime(), 916.5);
    EXPECT_EQ(r.GetGraphMinVolume(), R().GetGraphMinVolume());
    EXPECT_EQ(r.GetGraphMaxLevPH(), 1.0);
  }
  // Each detector unit selects its level range; the others keep the defaults.
  struct Unit {
    int byte;
    double (R::*max)() const;
  };
  const Unit units[] = {{0, &R::GetGraphMaxLevMV},  {1, &R::GetGraphMaxLevPH},
                        {2, &R::GetGraphMaxLevPT},  {3, &R::GetGraphMaxLevABS},
                        {4, &R::GetGraphMaxLevUA},  {5, &R::GetGraphMaxLevUS}};
  const double defaults[] = {100.0, 1.0, 100.0, 1.0, 10.0, 100.0};
  for (int unit = 0; unit <= 6; ++unit) {
    ASSERT_EQ(importer.Map(ranges(0, unit)), 1);
    const R& r = importer.Rec();
    EXPECT_EQ(r.GetGraphMinVolume(), 925.5);
    EXPECT_EQ(r.GetGraphMaxVolume(), 916.5);
    EXPECT_EQ(r.GetGraphMaxTime(), 60.0);
    for (const Unit& u : units) {
      EXPECT_EQ((r.*u.max)(), u.byte == unit ? 943.5 : defaults[u.byte]) << unit << "/" << u.byte;
    }
    EXPECT_EQ(r.GetGraphDiff1stGraph(), 1);
  }
  // No first-derivative curve in form 2; version 1.00 has no plot mode.
  ASSERT_EQ(importer.Map(ranges(2, 0)), 1);
  EXPECT_EQ(importer.Rec().GetGraphDiff1stGraph(), 0);
  EXPECT_EQ(importer.Rec().GetGraphPLOTMode(), 1);
  ASSERT_EQ(importer.Map(ranges(0, 0).Version("1.00")), 1);
  EXPECT_EQ(importer.Rec().GetGraphPLOTMode(), 0);
}

TEST(CPT42ImportEngine, TemperaturesAndTitrationTime) {
  Importer importer;
  struct Case {
    const char* temp;
    short flag;
    double value;
  };
  const Case cases[] = {{"120.0 ", 0, 0.0}, {" 25.0 ", 1, 25.0}, {"", 1, 0.0}};
  for (const Case& c : cases) {
    ASSERT_EQ(importer.Map(ResultFile().Text(4884, 8, c.temp).Text(4876, 8, c.temp)), 1);
    EXPECT_EQ(importer.Rec().GetInitTempFlag(), c.flag) << c.temp;
    EXPECT_EQ(importer.Rec().GetInitTemp(), c.value) << c.temp;
    EXPECT_EQ(importer.Rec().GetBuretTempFlag(), c.flag) << c.temp;
    EXPECT_EQ(importer.Rec().GetBuretTemp(), c.value) << c.temp;
  }
  struct Time {
    std::int32_t seconds;
    const char* text;  // empty: not a valid date-time
  };
  const Time times[] = {{3725, "2001-01-01 01:02:05"},
                        {90061, "2001-01-02 01:01:01"},
                        {0, "2001-01-01 00:00:00"},
                        {31 * 86400 - 1, "2001-01-31 23:59:59"},
                        {31 * 86400, ""},
                        {-5, ""}};
  for (const Time& t : times) {
    ASSERT_EQ(importer.Map(ResultFile().BE32(4872, t.seconds)), 1);
    const COleDateTime measTime = importer.Rec().GetMeasTime();
    if (*t.text) {
      EXPECT_EQ(measTime.Format("%Y-%m-%d %H:%M:%S"), CString(t.text)) << t.seconds;
    } else {
      EXPECT_EQ(measTime.GetStatus(), COleDateTime::invalid) << t.seconds;
    }
    EXPECT_EQ(importer.Rec().GetVarlistCalcVarValue(70), static_cast<double>(t.seconds));
  }
}

TEST(CPT42ImportEngine, TitrationDateTexts) {
  struct Case {
    const char* text;
    const char* date;  // empty: invalid
  };
  const Case cases[] = {
      {"2012/05/02 07:21", "2012-05-02 07:21:00"},
      {"2012-5-2 7:21:30", "2012-05-02 07:21:30"},
      {"12/05/02 07:21", "2012-05-02 07:21:00"},
      {"99.12.31", "1999-12-31 00:00:00"},
      {" 2012 05 02", "2012-05-02 00:00:00"},
      {"2012/13/02 07:21", ""},
      {"2012/02/30", ""},
      {"2012/05", ""},
      {"", ""},
      {"ERROR", ""},
      {"20120502", ""},
      {"1/2/3/4/5/6/7", ""},
      // The orders the instrument can be set to; a year of four digits
      // shows where the year stands.
      {"05/02/2012 07:21", "2012-05-02 07:21:00"},
      {"25/12/2012 07:21", "2012-12-25 07:21:00"},
      {"12/25/2012", "2012-12-25 00:00:00"},
      {"02.05.2012 07:21", "2012-05-02 07:21:00"},
      {"13/13/2012", ""},
      // Two-digit years: year first, else month first, else day first;
      // 00-29 are 2000-2029, 30-99 1930-1999.
      {"05/31/12", "2012-05-31 00:00:00"},
      {"31.12.99", "1999-12-31 00:00:00"},
      {"40/1/1", "1940-01-01 00:00:00"},
      {"29/1/1", "2029-01-01 00:00:00"},
      {"30/1/1", "1930-01-01 00:00:00"},
  };
  for (const Case& c : cases) {
    const COleDateTime date = PT42TextToDate(c.text);
    if (*c.date) {
      EXPECT_EQ(date.GetStatus(), COleDateTime::valid) << c.text;
      EXPECT_EQ(date.Format("%Y-%m-%d %H:%M:%S"), CString(c.date)) << c.text;
    } else {
      EXPECT_EQ(date.GetStatus(), COleDateTime::invalid) << c.text;
    }
  }
  EXPECT_EQ(PT42TextToDate(nullptr).GetStatus(), COleDateTime::invalid);
}

TEST(CPT42ImportEngine, CurvePointsByForm) {
  Importer importer;
  auto file = [](int form) {
    ResultFile f;
    f.Byte(40, form).BE16(5328, 2);
    f.Point(0, 1.5F, 2.5F, 3.5F, -13).Point(1, 4.5F, 5.5F, 6.5F, 27);
    return f;
  };
  // Time axis (form 6): time, level, volume; nothing else.
  ASSERT_EQ(importer.Map(file(6)), 1);
  const R& r = importer.Rec();
  EXPECT_EQ(r.GetDataListTime(1), 4.5);
  EXPECT_EQ(r.GetDataListLevel(1), 5.5);
  EXPECT_EQ(r.GetDataListVolume(1), 6.5);
  EXPECT_EQ(r.GetDataListStatus(1), -1);
  EXPECT_EQ(r.GetDataListSubVal(1), -1.0);

  // Intersection (form 2): the third column is the angle.
  ASSERT_EQ(importer.Map(file(2)), 1);
  EXPECT_EQ(r.GetDataListVolume(0), 1.5);
  EXPECT_EQ(r.GetDataListLevel(0), 2.5);
  EXPECT_EQ(r.GetDataListDegVal(0), 3.5);
  EXPECT_EQ(r.GetDataListDiff(0), 0.0);
  EXPECT_EQ(r.GetDataListSubVal(0), 0.0);
  EXPECT_EQ(r.GetDataListTime(0), -1.0);

  // Other forms: the third column is the derivative; the status keeps the
  // remainder of its division by 10, sign included.
  ASSERT_EQ(importer.Map(file(0)), 1);
  EXPECT_EQ(r.GetDataListDiff(0), 3.5);
  EXPECT_EQ(r.GetDataListDegVal(0), -1.0);
  EXPECT_EQ(r.GetDataListStatus(0), -3);
  EXPECT_EQ(r.GetDataListStatus(1), 7);
}

TEST(CPT42ImportEngine, CountsFromTheCardAreHeldToTheArrays) {
  Importer importer;
  struct Case {
    int form;
    std::int16_t points;
    std::int32_t candidates;
    short keptPoints;
    short keptCandidates;
  };
  const Case cases[] = {
      {0, 300, 30, 256, 20}, {0, -4, -1, 0, 0},   {2, 256, 12, 256, 8},
      {0, 10, 0x10003, 10, 3}, {0, 10, 0x7FFF0000, 10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    ResultFile f;
    f.Byte(40, c.form).BE16(5328, c.points).BE32(8660, c.candidates);
    f.Point(255, 2.0F, 3.0F, 4.0F, 3);
    ASSERT_EQ(importer.Map(f), 1);
    const R& r = importer.Rec();
    EXPECT_EQ(r.GetDataListCnt(), c.keptPoints);
    EXPECT_EQ(r.GetCandidateCnt(), c.keptCandidates);
    if (c.keptPoints == 256) {
      EXPECT_EQ(r.GetDataListVolume(255), 2.0);
      EXPECT_EQ(r.GetDataListVolume(256), -1.0);
    }
  }
  // 20 candidates over 256 points with no status 3: each search runs to the
  // end; none reads past the status bytes.
  ResultFile f;
  f.BE16(5328, 256).BE32(8660, 20);
  ASSERT_EQ(importer.Map(f), 1);
  const R& r = importer.Rec();
  EXPECT_EQ(r.GetCandidateDLNo(0), 257);
  EXPECT_EQ(r.GetCandidateDLNo(19), 276);
  EXPECT_EQ(r.GetCandidateStatus(19), 0);
}

// Each candidate's search stops at the next point marked 3, 6 or 7.
TEST(CPT42ImportEngine, CandidateSearchStopsAtStatusSevenToo) {
  Importer importer;
  ResultFile f;
  f.BE16(5328, 5).BE32(8660, 3);
  const int status[] = {0, 7, 3, 0, 6};
  for (int p = 0; p < 5; ++p) f.Point(p, 0.5F * p, 1.0F, 0.0F, status[p]);
  ASSERT_EQ(importer.Map(f), 1);
  const R& r = importer.Rec();
  ASSERT_EQ(r.GetCandidateCnt(), 3);
  const short points[] = {2, 3, 5};
  for (short i = 0; i < 3; ++i) {
    EXPECT_EQ(r.GetCandidateDLNo(i), points[i]) << i;
    EXPECT_EQ(r.GetCandidateStatus(i), status[points[i] - 1]) << i;
  }
}

TEST(CPT42ImportEngine, EndPointFlagsByForm) {
  Importer importer;
  struct Case {
    int formByte;
    std::vector<int> flags;
    std::vector<int> epPositions;
    std::vector<int> levelPositions;
  };
  const Case cases[] = {
      {0, {1, 0, 1, 0, 0}, {0, 2}, {}},
      {8, {1, 2, 3, 2, 0}, {0, 2}, {1, 3}},  // form 4
      {1, {3, 3, 0, 0, 0}, {}, {0, 1}},
      {3, {0, 0, 0, 0, 9}, {4}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.formByte);
    ResultFile f;
    f.Byte(40, c.formByte);
    for (int j = 0; j < 5; ++j) {
      f.Byte(5115 + j, c.flags[j]).Double(5120 + 8 * j, 10.0 + j).Double(5200 + 8 * j, 50.0 + j);
    }
    ASSERT_EQ(importer.Map(f), 1);
    const R& r = importer.Rec();
    ASSERT_EQ(r.GetEPDataEPCnt(), static_cast<short>(c.epPositions.size()));
    ASSERT_EQ(r.GetEPDataLvCnt(), static_cast<short>(c.levelPositions.size()));
    for (short i = 0; i < 5; ++i) {
      const bool ep = i < static_cast<short>(c.epPositions.size());
      EXPECT_EQ(r.GetEPDataEPType(i), 0);
      EXPECT_EQ(r.GetEPDataEPEnable(i), ep ? 1 : 0);
      EXPECT_EQ(r.GetEPDataEPVolume(i), ep ? 10.0 + c.epPositions[i] : 0.0);
      EXPECT_EQ(r.GetEPDataEPLevel(i), ep ? 50.0 + c.epPositions[i] : 0.0);
      const bool lv = i < static_cast<short>(c.levelPositions.size());
      EXPECT_EQ(r.GetEPDataLvType(i), 1);
      EXPECT_EQ(r.GetEPDataLvEnable(i), lv ? 1 : 0);
      EXPECT_EQ(r.GetEPDataLvVolume(i), lv ? 10.0 + c.levelPositions[i] : 0.0);
      EXPECT_EQ(r.GetEPDataLvLevel(i), lv ? 50.0 + c.levelPositions[i] : 0.0);
    }
    // EP1 to EP5 read back from the list in force.
    for (short i = 0; i < 5; ++i) {
      EXPECT_EQ(r.GetVarlistCalcVarValue(i), r.GetEPEnable(i) ? r.GetEPVolume(i) : 0.0);
    }
  }
}

TEST(CPT42ImportEngine, IntersectionLinesAndCandidates) {
  Importer importer;
  // Two lines, level = volume and level = -volume + 10, over data from
  // volume 0 to 10: they cross at 5; the tangents span ±2.
  ResultFile f;
  f.Byte(40, 2).Byte(5115, 1).Byte(5116, 1).BE16(5328, 3).BE32(8660, 2);
  f.Point(0, 0.0F, 0.0F, 0.0F, 0).Point(1, 5.0F, 5.0F, 0.0F, 0).Point(2, 10.0F, 0.0F, 0.0F, 0);
  f.Float(8664, 1.0F).Float(8696, 0.0F).Float(8728, -1.0F).Float(8760, 10.0F);
  // End point 1: parallel lines.
  f.Float(8668, 2.0F).Float(8700, 1.0F).Float(8732, 2.0F).Float(8764, 3.0F);
  f.Float(8792, 45.5F).Float(8796, 30.25F);
  for (int k = 0; k < 20; ++k) f.BE16(9004 + 2 * k, static_cast<std::int16_t>(100 + k));
  ASSERT_EQ(importer.Map(f), 1);
  const R& r = importer.Rec();
  ASSERT_EQ(r.GetEPDataEPCnt(), 2);
  EXPECT_EQ(r.GetEPDataEPType(0), 3);
  EXPECT_EQ(r.GetEPDataEPEnable(0), 1);
  EXPECT_EQ(r.GetEPDataEPTanVol1(0), 3.0);
  EXPECT_EQ(r.GetEPDataEPTanLev1(0), 3.0);
  EXPECT_EQ(r.GetEPDataEPTanVol2(0), 7.0);
  EXPECT_EQ(r.GetEPDataEPTanLev2(0), 7.0);
  EXPECT_EQ(r.GetEPDataEPTanVol3(0), 3.0);
  EXPECT_EQ(r.GetEPDataEPTanLev3(0), 7.0);
  EXPECT_EQ(r.GetEPDataEPTanVol4(0), 7.0);
  EXPECT_EQ(r.GetEPDataEPTanLev4(0), 3.0);
  // Parallel lines do not cross: an end point that is not enabled.
  EXPECT_EQ(r.GetEPDataEPType(1), 3);
  EXPECT_EQ(r.GetEPDataEPEnable(1), 0);
  EXPECT_EQ(r.GetEPDataEPTanVol1(1), 0.0);
  EXPECT_EQ(r.GetEPDataEPTanLev4(1), 0.0);
  EXPECT_EQ(r.GetVarlistCalcVarValue(1), 0.0);

  ASSERT_EQ(r.GetCandidateCnt(), 2);
  for (short i = 0; i < 2; ++i) {
    EXPECT_EQ(r.GetCandidateDLNo(i), 100 + i);
    EXPECT_EQ(r.GetCandidateDLNo2(i), 100 + 2 * i + 1);
    EXPECT_EQ(r.GetCandidateType(i), 3);
    EXPECT_EQ(r.GetCandidateStatus(i), 0);
    EXPECT_EQ(r.GetCandidateE6Val(i), 0.0);
    EXPECT_EQ(r.GetCandidateE7Val(i), 0.0);
  }
  EXPECT_EQ(r.GetCandidateDegVal(0), 45.5);
  EXPECT_EQ(r.GetCandidateDegVal(1), 30.25);
}

TEST(CPT42ImportEngine, KindFourIsRefusedAfterTheHeader) {
  Importer importer;
  ResultFile f = SentinelFile();
  f.Byte(39, 4);
  EXPECT_EQ(importer.Map(f), 0);
  const R& r = importer.Rec();
  const R reset;
  EXPECT_EQ(r.GetUnitModel(), CString("PT-42"));
  EXPECT_EQ(r.GetUnitSerial(), CString("SN000042"));
  EXPECT_EQ(r.GetPreampCode(), 4);
  EXPECT_EQ(r.GetMethodName(), CString(TextSentinel(21, 17).c_str()));
  EXPECT_EQ(r.GetTitrParaMaxVolume(), reset.GetTitrParaMaxVolume());
  EXPECT_EQ(r.GetModeParaTitrMode(), reset.GetModeParaTitrMode());
  EXPECT_EQ(r.GetDataListCnt(), 0);
}

}  // namespace
