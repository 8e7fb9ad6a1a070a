#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "OleDateTime.h"
#include "PT95ResultFileBuilder.h"
#include "PT95ResultFileReader.h"
#include "PT95ResultMapping.h"
#include "TdocPT95TitrData.h"
#include "TestSupport.h"

namespace {

using orv::test::TempFolder;
using orv::test::pt95::Card;
using orv::test::pt95::HexByte;
using orv::test::pt95::HexBytes;
using orv::test::pt95::ResultFile;
using Record = CTdocPT95TitrData;

std::string Str(const CString& text) { return std::string(text.GetString(), text.GetLength()); }

// Reads file from a card and maps it onto a record.
struct Mapped {
  explicit Mapped(const ResultFile& file) : card(folder.Path()) {
    card.Write("R.pdf", file);
    reader.SetDataRoot(folder.Path().c_str());
    EXPECT_EQ(reader.ListResultFiles(), 1);
    EXPECT_EQ(reader.ReadResultFile(0, *image), CPT95ResultFileReader::kRead);
    // A record that held another result before: the mapping starts afresh.
    record->SetSampleSize("99.9");
    record->SetCtrlParaLagTime(12345);
    EXPECT_EQ(orv::pt95::MapResult(*image, *record), 1);
  }
  TempFolder folder;
  Card card;
  CPT95ResultFileReader reader;
  std::unique_ptr<PT95_RESULT_IMAGE> image = std::make_unique<PT95_RESULT_IMAGE>();
  std::unique_ptr<Record> record = std::make_unique<Record>();
};

TEST(PT95ResultMapping, TidyValueText) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {" 25.3 C", "25."},  {"-12.345", "-12.34"}, {"12", "12"},           {"", ""},
      {" 1", " 1"},        {"   ", ""},           {"10.0000 ", "10.000"}, {"  7.50 mL", "7.5"},
      {"+1.5 mV", "+1."},  {" 0.0100", "0.010"},  {"1 2 3", "1"},         {"abc", "ab"},
      {"\t5.25", "\t5.2"},
  };
  for (const auto& c : cases) EXPECT_EQ(Str(orv::pt95::TidyValueText(c.in)), c.out) << c.in;
}

// ---------------------------------------------------------------------------
// A file with a sentinel in every group the mapping reads.

// One mapped field: the line that carries it and what the record must hold.
struct Row {
  std::string field;
  int group;
  int index;
  std::string value;     // the line's value
  std::string expected;  // the record's value as text
  std::function<std::string(const Record&)> get;
};

// Value texts "-<group>.<index>7" tidy to "-<group>.<index>".
std::string ValueText(int g, int i) { return "-" + std::to_string(g) + "." + std::to_string(i); }
std::string ValueLine(int g, int i) { return ValueText(g, i) + "7"; }
// Whole numbers "<group><index>9" tidy to "<group><index>".
std::string WholeText(int g, int i) { return std::to_string(g) + std::to_string(i); }
std::string WholeLine(int g, int i) { return WholeText(g, i) + "9"; }
// Plain texts stand as they are.
std::string TextLine(int g, int i) { return "T" + std::to_string(g) + "_" + std::to_string(i); }
// Bytes: a signed value of its own per group and index.
int ByteValue(int g, int i) { return static_cast<std::int8_t>((g * 7 + i * 3) & 0xFF); }

template <typename T>
std::string Number(T v) {
  return std::to_string(v);
}
std::string Number(double v) {
  char text[40];
  std::snprintf(text, sizeof text, "%.17g", v);
  return text;
}

#define ROW(Name, g, value, expected) \
  rows.push_back(                     \
      {#Name, g, 0, value, expected, [](const Record& r) { return Show(r.Get##Name()); }})
#define ROWS(Name, g, n, valueOf, expectedOf)                   \
  for (short i = 0; i < (n); ++i)                               \
  rows.push_back({#Name, g, i, valueOf(g, i), expectedOf(g, i), \
                  [i](const Record& r) { return Show(r.Get##Name(i)); }})

std::string Show(const CString& text) { return Str(text); }
template <typename T>
std::string Show(T value) {
  return Number(value);
}

std::string ByteLine(int g, int i) { return HexByte(ByteValue(g, i)); }
std::string ByteText(int g, int i) { return std::to_string(ByteValue(g, i)); }
std::string BytePlusOneText(int g, int i) { return std::to_string(ByteValue(g, i) + 1); }

std::vector<Row> SentinelRows() {
  std::vector<Row> rows;
  // Table 1.
  ROW(UnitSerial, 211, TextLine(211, 0), TextLine(211, 0));
  ROW(UnitVersion, 212, TextLine(212, 0), TextLine(212, 0));
  ROW(NUXSerial, 215, TextLine(215, 0), TextLine(215, 0));
  ROW(NUXVersion, 216, TextLine(216, 0), TextLine(216, 0));
  ROWS(DRUSerial, 213, 10, TextLine, TextLine);
  ROWS(DRUVersion, 214, 10, TextLine, TextLine);
  ROW(InitTempFlag, 2, ByteLine(2, 0), ByteText(2, 0));
  ROW(InitTemp, 3, ValueLine(3, 0), ValueText(3, 0));
  ROW(InitLevel, 4, ValueLine(4, 0), ValueText(4, 0));
  ROW(FinalTempFlag, 5, ByteLine(5, 0), ByteText(5, 0));
  ROW(FinalTemp, 6, ValueLine(6, 0), ValueText(6, 0));
  ROW(FinalLevel, 7, ValueLine(7, 0), ValueText(7, 0));
  ROWS(CalcResult, 8, 5, ValueLine, ValueText);
  ROWS(CalcUnit, 9, 5, TextLine, TextLine);
  ROWS(CalcSuccess, 10, 5, ByteLine, ByteText);
  ROW(EPDataEPCnt, 11, "04", "4");
  ROW(FinalVolume, 28, ValueLine(28, 0), ValueText(28, 0));
  ROW(BuretTemp, 29, ValueLine(29, 0), ValueText(29, 0));
  ROW(BuretTempFlag, 30, ByteLine(30, 0), ByteText(30, 0));
  // Table 3.
  ROWS(ConstPK, 47, 5, ValueLine, ValueText);
  ROWS(ConstFCO, 48, 5, ValueLine, ValueText);
  ROW(ConstFI, 49, ValueLine(49, 0), ValueText(49, 0));
  ROWS(ConstPD, 50, 5, ValueLine, ValueText);
  ROWS(ConstVTi, 51, 5, ValueLine, ValueText);
  ROW(ConstDV, 52, ValueLine(52, 0), ValueText(52, 0));
  ROWS(ConstBL, 53, 10, ValueLine, ValueText);
  ROWS(ConstTF, 54, 10, ValueLine, ValueText);
  ROW(StopByReset, 56, ByteLine(56, 0), ByteText(56, 0));
  ROW(AfterTitrNum, 57, ByteLine(57, 0), ByteText(57, 0));
  ROW(PreampCode, 217, "C8", "200");
  ROW(MethodNo, 58, ByteLine(58, 0), ByteText(58, 0));
  ROW(MethodName, 59, TextLine(59, 0), TextLine(59, 0));
  // Table 4, the translated codes with instrument codes of their tables.
  ROW(TitrParaTitrMode, 62, "03", "6");
  ROW(TitrParaTitrForm, 63, "02", "3");
  ROW(TitrParaBlankMode, 64, ByteLine(64, 0), ByteText(64, 0));
  ROW(TitrParaBuretteNo, 65, ByteLine(65, 0), BytePlusOneText(65, 0));
  ROW(TitrParaDetectMain, 66, "04", "5");
  ROW(TitrParaDetectSub, 67, "07", "8");
  ROW(TitrParaPhPola, 68, ByteLine(68, 0), ByteText(68, 0));
  ROW(TitrParaDirection, 69, ByteLine(69, 0), ByteText(69, 0));
  ROW(TitrParaMaxVolume, 70, ValueLine(70, 0), ValueText(70, 0));
  ROW(TitrParaDoseMode, 71, ByteLine(71, 0), ByteText(71, 0));
  ROW(TitrParaWaitTime, 72, WholeLine(72, 0), WholeText(72, 0));
  ROW(DoseParaMaxVolume, 73, ValueLine(73, 0), ValueText(73, 0));
  ROW(DoseParaStopLev, 74, ValueLine(74, 0), ValueText(74, 0));
  ROW(DoseParaDiffStopLev, 75, ValueLine(75, 0), ValueText(75, 0));
  ROW(DoseParaCutOffTime, 76, WholeLine(76, 0), WholeText(76, 0));
  ROW(DoseParaDispVolume, 77, ValueLine(77, 0), ValueText(77, 0));
  ROW(DoseParaWaitTime, 78, WholeLine(78, 0), WholeText(78, 0));
  ROW(DoseParaDispSpeed, 79, WholeLine(79, 0), WholeText(79, 0));
  // Table 5.
  ROW(CtrlParaEPCount, 80, ByteLine(80, 0), BytePlusOneText(80, 0));
  ROW(CtrlParaGain, 81, ByteLine(81, 0), BytePlusOneText(81, 0));
  ROW(CtrlParaCtrlSpd, 82, ByteLine(82, 0), ByteText(82, 0));
  ROW(CtrlParaStirSpeed, 83, ByteLine(83, 0), ByteText(83, 0));
  ROW(CtrlParaEndLev1st, 84, ValueLine(84, 0), ValueText(84, 0));
  ROW(CtrlParaEndLev2nd, 85, ValueLine(85, 0), ValueText(85, 0));
  ROW(CtrlParaRelChgLev, 86, ValueLine(86, 0), ValueText(86, 0));
  ROW(CtrlParaRelChgLevSpd, 88, WholeLine(88, 0), WholeText(88, 0));
  ROW(CtrlParaLagTime, 89, WholeLine(89, 0), WholeText(89, 0));
  ROW(CtrlParaStatLev, 90, ValueLine(90, 0), ValueText(90, 0));
  ROW(CtrlParaEdLimitTime, 91, WholeLine(91, 0), WholeText(91, 0));
  ROW(CtrlParaOffSetPot, 92, ValueLine(92, 0), ValueText(92, 0));
  rows.push_back({"CtrlParaSampTime1", 94, 0, WholeLine(94, 0), WholeText(94, 0),
                  [](const Record& r) { return Show(r.GetCtrlParaSampTime1()); }});
  rows.push_back({"CtrlParaSampTime2", 94, 1, WholeLine(94, 1), WholeText(94, 1),
                  [](const Record& r) { return Show(r.GetCtrlParaSampTime2()); }});
  rows.push_back({"CtrlParaSampTime3", 94, 2, WholeLine(94, 2), WholeText(94, 2),
                  [](const Record& r) { return Show(r.GetCtrlParaSampTime3()); }});
  rows.push_back({"CtrlParaSampTime4", 94, 3, WholeLine(94, 3), WholeText(94, 3),
                  [](const Record& r) { return Show(r.GetCtrlParaSampTime4()); }});
  rows.push_back({"CtrlParaSampTime5", 94, 4, WholeLine(94, 4), WholeText(94, 4),
                  [](const Record& r) { return Show(r.GetCtrlParaSampTime5()); }});
  ROW(CtrlParaESence, 95, ValueLine(95, 0), ValueText(95, 0));
  ROW(CtrlParaDirecDeg, 96, ByteLine(96, 0), ByteText(96, 0));
  ROW(CtrlParaESenceDeg, 97, ValueLine(97, 0), ValueText(97, 0));
  ROW(CtrlParaESenceDiff, 98, ValueLine(98, 0), ValueText(98, 0));
  ROW(CtrlParaAutoSimu, 61, "FD", "-3");  // index 0 of group 61 in a file of version 3
  ROW(CtrlParaESenceFlag, 99, "05", "5");
  ROW(CtrlParaDataSampPot, 100, ValueLine(100, 0), ValueText(100, 0));
  ROW(CtrlParaDataSampVol, 101, ValueLine(101, 0), ValueText(101, 0));
  ROW(CtrlParaStability, 102, ValueLine(102, 0), ValueText(102, 0));
  ROW(CtrlParaDelayTime, 103, WholeLine(103, 0), WholeText(103, 0));
  ROW(CtrlParaLimitTime, 104, WholeLine(104, 0), WholeText(104, 0));
  ROW(CtrlParaUnitVol1st, 105, ValueLine(105, 0), ValueText(105, 0));
  ROW(CtrlParaUnitVol2nd, 106, ValueLine(106, 0), ValueText(106, 0));
  ROW(CtrlParaUnitVol3rd, 107, ValueLine(107, 0), ValueText(107, 0));
  ROW(CtrlParaUnitVol4th, 108, ValueLine(108, 0), ValueText(108, 0));
  ROW(CtrlParaChgDiff1st, 109, ValueLine(109, 0), ValueText(109, 0));
  ROW(CtrlParaChgDiff2nd, 110, ValueLine(110, 0), ValueText(110, 0));
  ROW(CtrlParaChgDiff3rd, 111, ValueLine(111, 0), ValueText(111, 0));
  ROW(CtrlParaCtrlSpdSet, 112, ValueLine(112, 0), ValueText(112, 0));
  ROW(CtrlParaCutOffTime, 113, WholeLine(113, 0), WholeText(113, 0));
  ROW(CtrlParaUnitVol, 114, ValueLine(114, 0), ValueText(114, 0));
  ROW(CtrlParaDispSpd, 115, WholeLine(115, 0), WholeText(115, 0));
  ROW(CtrlParaIntegTime, 116, WholeLine(116, 0), WholeText(116, 0));
  ROW(CtrlParaStLimitTime, 117, WholeLine(117, 0), WholeText(117, 0));
  ROW(CtrlParaDisp1st, 118, ValueLine(118, 0), ValueText(118, 0));
  ROW(CtrlParaDisp2nd, 119, ValueLine(119, 0), ValueText(119, 0));
  ROW(CtrlParaStabirityOIL, 120, ValueLine(120, 0), ValueText(120, 0));
  ROW(CtrlParaChangLev, 121, ValueLine(121, 0), ValueText(121, 0));
  ROW(CtrlParaOverVol, 122, ValueLine(122, 0), ValueText(122, 0));
  ROW(CtrlParaEPArea, 123, ByteLine(123, 0), ByteText(123, 0));
  ROW(CtrlParaVolLower, 124, ValueLine(124, 0), ValueText(124, 0));
  ROW(CtrlParaVolUpper, 125, ValueLine(125, 0), ValueText(125, 0));
  ROW(CtrlParaLevLower, 126, ValueLine(126, 0), ValueText(126, 0));
  ROW(CtrlParaLevUpper, 127, ValueLine(127, 0), ValueText(127, 0));
  ROW(CtrlParaSeparation, 128, ByteLine(128, 0), ByteText(128, 0));
  ROW(CtrlParaSepaLev, 129, ValueLine(129, 0), ValueText(129, 0));
  ROW(CtrlParaSepaLevStop, 130, ByteLine(130, 0), ByteText(130, 0));
  ROW(CtrlParaEndLev, 131, ValueLine(131, 0), ValueText(131, 0));
  ROW(CtrlParaEndTime, 132, WholeLine(132, 0), WholeText(132, 0));
  // Table 6, calculation type 0: every result stands.
  ROW(CalcParaCalcType, 133, "00", "0");
  ROW(CalcParaCalcFormula, 134, ByteLine(134, 0), ByteText(134, 0));
  ROWS(CalcParaEpPositionSet, 135, 5, ByteLine, ByteText);
  ROWS(CalcParaFormula, 136, 5, TextLine, TextLine);
  ROWS(CalcParaUnit, 137, 5, TextLine, TextLine);
  ROWS(CalcParaEPPosition, 138, 5, ByteLine, ByteText);
  ROWS(CalcParaDigit, 140, 5, ByteLine, [](int, int) { return std::string("4"); });
  ROWS(CalcParaFraction, 141, 5, ByteLine, ByteText);
  ROWS(CalcParaCalcCheck, 142, 5, ByteLine, ByteText);
  ROWS(CalcParaStdValue, 143, 5, ValueLine, ValueText);
  ROWS(CalcParaPermit, 144, 5, ValueLine, ValueText);
  ROW(CalcParaCalcTempComp, 145, ByteLine(145, 0), ByteText(145, 0));
  ROW(CalcParaCorrTemp, 146, ValueLine(146, 0), ValueText(146, 0));
  ROW(CalcParaLiquTemp, 147, ValueLine(147, 0), ValueText(147, 0));
  ROW(CalcParaCompTemp, 148, ValueLine(148, 0), ValueText(148, 0));
  ROW(CalcParaParameterA, 149, ValueLine(149, 0), ValueText(149, 0));
  ROW(CalcParaParameterB, 150, ValueLine(150, 0), ValueText(150, 0));
  ROW(CalcParaBlankReplace, 151, ByteLine(151, 0), ByteText(151, 0));
  ROW(CalcParaFactorReplace, 152, ByteLine(152, 0), ByteText(152, 0));
  // Table 7.
  ROW(ReportParaFormat, 153, ByteLine(153, 0), ByteText(153, 0));
  ROW(ReportParaDataList, 154, ByteLine(154, 0), ByteText(154, 0));
  ROW(ReportParaGraph, 155, "02", "2");
  ROW(ReportParaModelSerial, 156, ByteLine(156, 0), ByteText(156, 0));
  ROW(ReportParaMethodName, 157, ByteLine(157, 0), ByteText(157, 0));
  ROW(ReportParaSampleNo, 158, ByteLine(158, 0), ByteText(158, 0));
  ROW(ReportParaSampleID, 159, ByteLine(159, 0), ByteText(159, 0));
  ROW(ReportParaTitrDate, 160, ByteLine(160, 0), ByteText(160, 0));
  ROW(ReportParaReagentName, 161, ByteLine(161, 0), ByteText(161, 0));
  ROW(ReportParaTitrPara, 162, ByteLine(162, 0), ByteText(162, 0));
  ROW(ReportParaCtrlPara, 163, ByteLine(163, 0), ByteText(163, 0));
  ROW(ReportParaCalcPara, 164, ByteLine(164, 0), ByteText(164, 0));
  ROW(ReportParaConstant, 165, ByteLine(165, 0), ByteText(165, 0));
  ROW(ReportParaBlank, 166, ByteLine(166, 0), ByteText(166, 0));
  ROW(ReportParaPreRslt, 167, ByteLine(167, 0), ByteText(167, 0));
  ROW(ReportParaInitInfo, 168, ByteLine(168, 0), ByteText(168, 0));
  ROW(ReportParaFinalInfo, 169, ByteLine(169, 0), ByteText(169, 0));
  ROW(ReportParaDoseVolume, 170, ByteLine(170, 0), ByteText(170, 0));
  ROW(ReportParaFinalVolume, 171, ByteLine(171, 0), ByteText(171, 0));
  ROW(ReportParaTitrTime, 172, ByteLine(172, 0), ByteText(172, 0));
  ROW(ReportParaSampleSize, 173, ByteLine(173, 0), ByteText(173, 0));
  ROW(ReportParaSampleConst, 174, ByteLine(174, 0), ByteText(174, 0));
  ROW(ReportParaEPData, 175, ByteLine(175, 0), ByteText(175, 0));
  ROW(ReportParaResult, 176, ByteLine(176, 0), ByteText(176, 0));
  ROW(ReportParaOperator, 177, ByteLine(177, 0), ByteText(177, 0));
  // Table 8.
  ROWS(ConstParaConcCoeff, 178, 5, ValueLine, ValueText);
  ROWS(ConstParaUnitCoeff, 179, 5, ValueLine, ValueText);
  ROW(ConstParaConstant, 180, ValueLine(180, 0), ValueText(180, 0));
  ROW(ConstParaLocalFactor, 181, ValueLine(181, 0), ValueText(181, 0));
  // Table 9.
  ROWS(PreParaDoseMode, 182, 5, ByteLine, ByteText);
  ROWS(PreParaBuretteNo, 183, 5, ByteLine, BytePlusOneText);
  ROWS(
      PreParaDetectMode, 184, 5, [](int, int i) { return HexByte(i + 2); },
      [](int, int i) { return std::to_string(i + 3); });
  ROWS(PreParaMaxVolume, 185, 5, ValueLine, ValueText);
  ROWS(PreParaStopLev, 186, 5, ValueLine, ValueText);
  ROWS(PreParaDiffStopLev, 187, 5, ValueLine, ValueText);
  ROWS(PreParaCutOffTime, 188, 5, WholeLine, WholeText);
  ROWS(PreParaDispVolume, 189, 5, ValueLine, ValueText);
  ROWS(PreParaDispDirec, 190, 5, ByteLine, ByteText);
  ROWS(PreParaWaitTime, 191, 5, WholeLine, WholeText);
  ROWS(PreParaDispSpeed, 192, 5, WholeLine, WholeText);
  ROWS(PreParaStirSpeed, 193, 5, ByteLine, ByteText);
  ROW(AfterMode, 194, ByteLine(194, 0), ByteText(194, 0));
  ROW(AfterMethodNo, 195, ByteLine(195, 0), ByteText(195, 0));
  ROW(AfterTitrCunt, 196, ByteLine(196, 0), ByteText(196, 0));
  // Table 10: numbers without the tidying.
  ROW(SampleHighSampleNo, 198, "123", "123");
  ROW(SampleLowSampleNo, 199, "045", "45");
  ROW(SampleSize, 200, ValueLine(200, 0), ValueText(200, 0));
  ROW(SampleUnit, 201, "02", "mg");
  ROW(SampleName, 202, TextLine(202, 0), TextLine(202, 0));
  ROW(SampleMethodNo, 203, ByteLine(203, 0), ByteText(203, 0));
  ROW(SampleMethodName, 204, TextLine(204, 0), TextLine(204, 0));
  ROW(SampleChanger, 205, ByteLine(205, 0), ByteText(205, 0));
  ROW(SampleSeqMode, 206, ByteLine(206, 0), ByteText(206, 0));
  ROW(SampleConstMW, 207, "35", "5");
  ROW(SampleConstEQN, 208, "41", "A");
  // Table 13.
  ROW(DataListCnt, 31, HexBytes<std::int16_t>(200), "200");
  ROW(DListOver, 33, HexBytes<std::int16_t>(0x0102), "258");
  ROW(CandidateCnt, 39, HexBytes<std::int16_t>(13), "13");
  ROWS(
      DataListVolume, 34, 256, [](int, int i) { return HexBytes(i + 0.25); },
      [](int, int i) { return Number(i + 0.25); });
  ROWS(
      DataListLevel, 35, 256, [](int, int i) { return HexBytes(-1.5 * i); },
      [](int, int i) { return Number(-1.5 * i); });
  ROWS(
      DataListDiff, 36, 256, [](int, int i) { return HexBytes(i / 1024.0); },
      [](int, int i) { return Number(i / 1024.0); });
  ROWS(
      DataListTime, 37, 256, [](int, int i) { return HexBytes<std::int32_t>(i * 100000 + 7); },
      [](int, int i) { return std::to_string(i * 100000 + 7); });
  ROWS(
      DataListStatus, 38, 256, [](int, int i) { return HexBytes<std::int16_t>(i % 7 - 3); },
      [](int, int i) { return std::to_string(i % 7 - 3); });
  ROWS(
      CandidateDLNo, 40, 20, [](int, int i) { return HexBytes<std::int16_t>(i + 300); },
      [](int, int i) { return std::to_string(i + 300); });
  ROWS(
      CandidateDLNo2, 41, 20, [](int, int i) { return HexBytes<std::int16_t>(-i - 1); },
      [](int, int i) { return std::to_string(-i - 1); });
  ROWS(
      CandidateType, 42, 20, [](int, int i) { return HexBytes<std::int16_t>(i % 7); },
      [](int, int i) { return std::to_string(i % 7); });
  ROWS(
      CandidateStatus, 43, 20, [](int, int i) { return HexBytes<std::int16_t>(1000 * i); },
      [](int, int i) { return std::to_string(1000 * i); });
  ROWS(
      CandidateE6Val, 44, 20, [](int, int i) { return HexBytes(1.0e6 + i); },
      [](int, int i) { return Number(1.0e6 + i); });
  ROWS(
      CandidateE7Val, 45, 20, [](int, int i) { return HexBytes(-2.5e-7 * (i + 1)); },
      [](int, int i) { return Number(-2.5e-7 * (i + 1)); });
  ROWS(
      CandidateDegVal, 46, 20, [](int, int i) { return HexBytes(45.5 + i); },
      [](int, int i) { return Number(45.5 + i); });
  ROWS(EPDataEPType, 13, 5, ByteLine, ByteText);
  ROWS(EPDataEPEnable, 12, 5, ByteLine, ByteText);
  ROWS(EPDataVolume, 14, 5, ValueLine, ValueText);
  ROWS(EPDataLevel, 15, 5, ValueLine, ValueText);
  ROWS(EPDataCVolume, 16, 5, ValueLine, ValueText);
  ROWS(EPDataTanVol1, 17, 5, ValueLine, ValueText);
  ROWS(EPDataTanLev1, 18, 5, ValueLine, ValueText);
  ROWS(EPDataTanVol2, 19, 5, ValueLine, ValueText);
  ROWS(EPDataTanLev2, 20, 5, ValueLine, ValueText);
  ROWS(EPDataTanVol3, 21, 5, ValueLine, ValueText);
  ROWS(EPDataTanLev3, 22, 5, ValueLine, ValueText);
  ROWS(EPDataTanVol4, 23, 5, ValueLine, ValueText);
  ROWS(EPDataTanLev4, 24, 5, ValueLine, ValueText);
  // Step 7: the operator of group 210.
  ROW(EditInfoCreateOprator, 210, "Operator A", "Operator A");
  rows.push_back({"EditInfoEditOprator", -1, 0, "", "Operator A",
                  [](const Record& r) { return Show(r.GetEditInfoEditOprator()); }});
  return rows;
}

TEST(PT95ResultMapping, EveryMappedFieldHoldsTheSentinelOfItsGroup) {
  const std::vector<Row> rows = SentinelRows();
  ResultFile file(3);
  for (const Row& row : rows)
    if (row.group >= 0) file.Data(row.group, row.index, row.value);
  // Table 2's dates.
  file.Data(26, 0, "20120502").Data(27, 0, "072130").Data(25, 0, "011234");
  const Mapped m(file);
  const Record& r = *m.record;
  for (const Row& row : rows)
    EXPECT_EQ(row.get(r), row.expected) << row.field << "(" << row.index << ")";

  EXPECT_EQ(Str(r.GetUnitModel()), "PT-95");
  EXPECT_EQ(r.GetFlagRecalc(), 0);
  EXPECT_EQ(r.GetTitrDate().GetStatus(), COleDateTime::valid);
  EXPECT_EQ(Str(r.GetTitrDate().Format("%Y-%m-%d %H:%M:%S")), "2012-05-02 07:21:30");
  EXPECT_EQ(Str(r.GetMeasTime().Format("%Y-%m-%d %H:%M:%S")), "2001-01-01 01:12:34");
  EXPECT_EQ(r.GetEditInfoEditCount(), 1);
  // Table 11: the display settings the file does not carry; Diff1stGraph
  // follows the report's graph switch 2.
  EXPECT_EQ(r.GetGraphDiff1stGraph(), 1);
  // Fields the tables do not name keep their defaults, whatever the record
  // held before.
  const auto fresh = std::make_unique<Record>();
  EXPECT_EQ(Str(r.GetNUXModel()), Str(fresh->GetNUXModel()));
  EXPECT_EQ(Str(r.GetDRUModel(3)), Str(fresh->GetDRUModel(3)));
  EXPECT_EQ(r.GetGraphLColorMain(), fresh->GetGraphLColorMain());
  EXPECT_EQ(r.GetGraphMinVolume(), fresh->GetGraphMinVolume());
  EXPECT_EQ(r.GetGraphMaxVolume(), fresh->GetGraphMaxVolume());
  EXPECT_EQ(Str(r.GetVarlistCalcVarValue(43)), Str(fresh->GetVarlistCalcVarValue(43)));
}

TEST(PT95ResultMapping, AnEmptyFileGivesTheRecordsDefaultsWithTheFixedSettings) {
  // No data lines: version 0.
  const Mapped m(ResultFile(-1));
  const Record& r = *m.record;
  const auto fresh = std::make_unique<Record>();
  EXPECT_EQ(Str(r.GetUnitModel()), "PT-95");
  EXPECT_EQ(Str(r.GetUnitSerial()), "");
  EXPECT_EQ(Str(r.GetNUXSerial()), "");
  EXPECT_EQ(Str(r.GetDRUSerial(9)), "");
  EXPECT_EQ(r.GetTitrParaBuretteNo(), 1);
  EXPECT_EQ(r.GetCtrlParaEPCount(), 1);
  EXPECT_EQ(r.GetCtrlParaGain(), 1);
  EXPECT_EQ(r.GetTitrParaTitrMode(), 1);
  EXPECT_EQ(r.GetTitrParaTitrForm(), 0);
  EXPECT_EQ(r.GetTitrParaDetectMain(), 1);
  EXPECT_EQ(r.GetTitrParaDetectSub(), 1);
  EXPECT_EQ(r.GetPreParaDetectMode(4), 1);
  EXPECT_EQ(r.GetPreampCode(), 3);
  EXPECT_EQ(r.GetCtrlParaESenceFlag(), 0);
  EXPECT_EQ(r.GetCtrlParaAutoSimu(), 0);
  EXPECT_EQ(Str(r.GetSampleUnit()), "mL");
  EXPECT_EQ(r.GetSampleHighSampleNo(), 0);
  EXPECT_EQ(Str(r.GetSampleConstMW()), std::string(1, '\0'));
  EXPECT_EQ(r.GetTitrDate().GetStatus(), COleDateTime::invalid);
  EXPECT_EQ(r.GetMeasTime().GetStatus(), COleDateTime::valid);  // 0:00:00 on 1 January 2001
  EXPECT_EQ(Str(r.GetInitTemp()), "");
  EXPECT_EQ(Str(r.GetCalcResult(0)), "");
  EXPECT_EQ(r.GetDataListCnt(), 0);
  EXPECT_EQ(r.GetDataListVolume(255), 0.0);
  EXPECT_EQ(r.GetCandidateType(19), 0);
  EXPECT_EQ(r.GetEditInfoEditCount(), 1);
  EXPECT_EQ(Str(r.GetEditInfoCreateOprator()), "");
  // Table 11.
  EXPECT_EQ(r.GetDecimalSampDigit(), 4);
  EXPECT_EQ(r.GetDecimalStatisDigit(), 4);
  EXPECT_EQ(r.GetDecimalSampFraction(), 0);
  EXPECT_EQ(r.GetDecimalStatisFraction(), 0);
  EXPECT_EQ(r.GetGraphAutoRange(), 0);
  EXPECT_EQ(r.GetGraphStatType(), 0);
  EXPECT_EQ(r.GetGraphSubChGraph(), 0);
  EXPECT_EQ(r.GetGraphPLOTMode(), 0);
  EXPECT_EQ(r.GetGraphDiff1stGraph(), 0);
  EXPECT_EQ(r.GetGraphXGradCount(), 10);
  EXPECT_EQ(r.GetGraphYGradCount(), 10);
  for (double v :
       {r.GetGraphMinLevMV(), r.GetGraphMinLevPH(), r.GetGraphMinLevUA(), r.GetGraphMinLevPT(),
        r.GetGraphMinLevABS(), r.GetGraphMinLevUS(), r.GetGraphMinTemp(), r.GetGraphMinTime(),
        r.GetGraphMinAllVol(), r.GetGraphMinUniVol()})
    EXPECT_EQ(v, 0.0);
  EXPECT_EQ(r.GetGraphMaxLevMV(), 100.0);
  EXPECT_EQ(r.GetGraphMaxLevPT(), 100.0);
  EXPECT_EQ(r.GetGraphMaxLevUS(), 100.0);
  EXPECT_EQ(r.GetGraphMaxLevPH(), 1.0);
  EXPECT_EQ(r.GetGraphMaxLevABS(), 1.0);
  EXPECT_EQ(r.GetGraphMaxAllVol(), 1.0);
  EXPECT_EQ(r.GetGraphMaxUniVol(), 1.0);
  EXPECT_EQ(r.GetGraphMaxLevUA(), 10.0);
  EXPECT_EQ(r.GetGraphMaxTemp(), 25.0);
  EXPECT_EQ(r.GetGraphMaxTime(), 60.0);
  EXPECT_EQ(r.GetVarlistRoundUpFlag(), 1);
  EXPECT_EQ(r.GetVarlistRoundUpDigit(), 4);
  // Table 12.
  std::istringstream slots(
      "EP1 EP2 EP3 EP4 EP5 CEP1 CEP2 CEP3 CEP4 CEP5 CO1 CO2 CO3 CO4 CO5 FCO1 FCO2 FCO3 FCO4 FCO5 "
      "FI C1 C2 C3 C4 C5 R K1 K2 K3 K4 K5 FA BL1 BL2 BL3 BL4 BL5 BL6 BL7 BL8 BL9 BL10 S TF1 TF2 "
      "TF3 TF4 TF5 TF6 TF7 TF8 TF9 TF10 PD1 PD2 PD3 PD4 PD5 PK1 PK2 PK3 PK4 PK5 CAVE FV DV TM IP "
      "FP CONC VT1 VT2 VT3 VT4 VT5");
  short slot = 0;
  for (std::string name; slots >> name; ++slot)
    EXPECT_EQ(Str(r.GetVarlistCalcVarName(slot)), name) << slot;
  EXPECT_EQ(slot, 76);
  // Defaults the tables leave alone.
  EXPECT_EQ(Str(r.GetCtrlParaESence()), "");  // a value text of an absent group
  EXPECT_EQ(r.GetRecalcDate().GetStatus(), COleDateTime::valid);
  EXPECT_EQ(Str(r.GetVarlistCalcVarValue(0)), Str(fresh->GetVarlistCalcVarValue(0)));
}

TEST(PT95ResultMapping, CalculationTypeOneKeepsOnlyTheFirstResult) {
  ResultFile file(3);
  file.Data(133, 0, "01");
  for (int i = 0; i < 5; ++i) {
    file.Data(8, i, ValueLine(8, i)).Data(9, i, "mg").Data(10, i, "01").Data(135, i, "01");
    file.Data(136, i, "EP1*2");
  }
  const Mapped m(file);
  const Record& r = *m.record;
  EXPECT_EQ(r.GetCalcParaCalcType(), 2);
  EXPECT_EQ(Str(r.GetCalcResult(0)), ValueText(8, 0));
  EXPECT_EQ(Str(r.GetCalcUnit(0)), "mg");
  EXPECT_EQ(r.GetCalcSuccess(0), 1);
  EXPECT_EQ(r.GetCalcParaEpPositionSet(0), 1);
  for (short i = 1; i < 5; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Str(r.GetCalcResult(i)), "");
    EXPECT_EQ(Str(r.GetCalcUnit(i)), "");
    EXPECT_EQ(r.GetCalcSuccess(i), 0);
    EXPECT_EQ(r.GetCalcParaEpPositionSet(i), 0);
    EXPECT_EQ(Str(r.GetCalcParaFormula(i)), "EP1*2");  // the formulas stay
  }

  const struct {
    const char* code;
    int stored;
  } types[] = {{"02", 1}, {"03", 3}, {"FF", -1}, {"00", 0}};
  for (const auto& t : types) {
    const Mapped other(ResultFile(3).Data(133, 0, t.code).Data(8, 4, "12.345").Data(135, 4, "01"));
    EXPECT_EQ(other.record->GetCalcParaCalcType(), t.stored) << t.code;
    EXPECT_EQ(Str(other.record->GetCalcResult(4)), t.stored == 0 ? "12.34" : "") << t.code;
  }
}

TEST(PT95ResultMapping, VersionedGroupsDigitsSampleCodesAndCounts) {
  // Version 2: automatic simulation from group 61, end sense from group 99.
  const Mapped v2(ResultFile(2).Data(61, 0, "01").Data(99, 0, "00"));
  EXPECT_EQ(v2.record->GetCtrlParaAutoSimu(), 1);
  EXPECT_EQ(v2.record->GetCtrlParaESenceFlag(), 0);
  EXPECT_EQ(v2.record->GetPreampCode(), 3);
  // Version 1: 0 and 1 whatever the lines hold; group 145 absent.
  const Mapped v1(ResultFile(1).Data(61, 0, "01").Data(99, 0, "00").Data(145, 0, "02"));
  EXPECT_EQ(v1.record->GetCtrlParaAutoSimu(), 0);
  EXPECT_EQ(v1.record->GetCtrlParaESenceFlag(), 1);
  EXPECT_EQ(v1.record->GetCalcParaCalcTempComp(), 0);

  // Group 140 only for index 2.
  const Mapped digits(ResultFile(3).Data(140, 2, "00"));
  for (short i = 0; i < 5; ++i) EXPECT_EQ(digits.record->GetCalcParaDigit(i), i == 2 ? 4 : 0) << i;

  // Group 207 holding 0x35 and 0; group 201 with code 3 and 1.
  const Mapped sample(ResultFile(3).Data(207, 0, "35").Data(208, 0, "00").Data(201, 0, "03"));
  EXPECT_EQ(Str(sample.record->GetSampleConstMW()), "5");
  EXPECT_EQ(Str(sample.record->GetSampleConstEQN()), std::string(1, '\0'));
  EXPECT_EQ(Str(sample.record->GetSampleUnit()), Str(std::make_unique<Record>()->GetSampleUnit()));
  EXPECT_EQ(Str(Mapped(ResultFile(3).Data(201, 0, "01")).record->GetSampleUnit()), "g");

  // Counts beyond the record's lists are held to them; negative gives 0.
  const struct {
    std::string epCount, points, candidates;
    int ep, dl, cand;
  } counts[] = {{"09", HexBytes<std::int16_t>(512), HexBytes<std::int16_t>(21), 5, 256, 20},
                {"FF", HexBytes<std::int16_t>(-1), HexBytes<std::int16_t>(-300), 0, 0, 0},
                {"05", HexBytes<std::int16_t>(256), HexBytes<std::int16_t>(20), 5, 256, 20}};
  for (const auto& c : counts) {
    const Mapped m(
        ResultFile(3).Data(11, 0, c.epCount).Data(31, 0, c.points).Data(39, 0, c.candidates));
    EXPECT_EQ(m.record->GetEPDataEPCnt(), c.ep);
    EXPECT_EQ(m.record->GetDataListCnt(), c.dl);
    EXPECT_EQ(m.record->GetCandidateCnt(), c.cand);
  }
}

TEST(PT95ResultMapping, DatesFromTheirTextParts) {
  const struct {
    const char* date;
    const char* time;
    const char* expected;  // empty: no valid date
  } cases[] = {{"20120502", "072130", "2012/05/02 07:21:30"},
               {"20121231", "235959", "2012/12/31 23:59:59"},
               {"20120502", "0721", "2012/05/02 07:21:00"},
               {"20121302", "072130", ""},
               {"20120230", "000000", ""},
               {"20120502", "250000", ""},
               {"", "", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.date) + " " + c.time);
    const Mapped m(ResultFile(3).Data(26, 0, c.date).Data(27, 0, c.time));
    const COleDateTime date = m.record->GetTitrDate();
    if (*c.expected) {
      EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
      EXPECT_EQ(Str(date.Format("%Y/%m/%d %H:%M:%S")), c.expected);
    } else {
      EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
    }
  }
  // The measuring time of a 0:12:34 titration: the variable TM is 754 after
  // a recalculation.
  const Mapped m(ResultFile(3).Data(25, 0, "001234"));
  m.record->UpdateCalcVarList();
  EXPECT_EQ(Str(m.record->GetVarlistCalcVarValue(67)), "754");
}

}  // namespace
