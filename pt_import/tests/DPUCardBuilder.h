// Test-side builder of a DPU-83 card holding PT-83 results, written by hand
// from the card's layout tables (block offsets, field offsets, widths, kinds
// and defaults), never from the importer's field-descriptor table. Every
// field has a key ("Method.CtrlPara.ESence", "Method.BefoPara[3].MaxVolume",
// "DataPoint[511].Status", "Result.CalcResult[2]"); a result file holds the
// defaults of a new record, or a distinct value in every field, and single
// fields can be fixed. Card writes the card tree: DIRINFO, FILEINFO and
// result files.
#pragma once

#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "DPUCardLayout.h"

namespace orv::test::pt83card {

using orv::test::dpu::CardImage;

using orv::test::dpu::A;
using orv::test::dpu::Block;
using orv::test::dpu::D;
using orv::test::dpu::DA;
using orv::test::dpu::EditInfoBlock;
using orv::test::dpu::Field;
using orv::test::dpu::FileEntry;
using orv::test::dpu::H;
using orv::test::dpu::HA;
using orv::test::dpu::I;
using orv::test::dpu::Row;
using orv::test::dpu::T;
using orv::test::dpu::TA;
using orv::test::dpu::UnitInfoBlock;
using orv::test::dpu::WordBlock;

// Block layouts, offsets from the block's first byte.
inline const Block& ModeParaBlock() {
  static const Block b{4, {H(0, "TitrMode", 1), H(2, "TitrForm", 0)}};
  return b;
}
inline const Block& BefoParaOneBlock() {
  static const Block b{52,
                       {H(0, "DoseMode", 0), H(2, "BuretteNo", 1), H(4, "DetectMode", 1),
                        D(6, "MaxVolume", 20), D(14, "StopLev", 0), D(22, "DiffStopLev", 0),
                        I(30, "CutOffTime", 0), D(34, "DispVolume", 0.1), H(42, "DispSpeed", 50),
                        H(44, "DispDirec", 0), I(46, "WaitTime", 0), H(50, "StirSpeed", 4)}};
  return b;
}
// The pre-titration block's own field after its ten steps.
inline const Block& BefoParaOwnBlock() {
  static const Block b{2, {H(0, "BefoParaCount", 0)}};
  return b;
}
inline const Block& TitrParaBlock() {
  static const Block b{
      24,
      {H(0, "BuretteNo", 1), D(2, "MaxVolume", 20), H(10, "DetectMain", 1), H(12, "DetectSub", 0),
       H(14, "PhPola", 0), H(16, "Direction", 0), I(18, "WaitTime", 0), H(22, "DoseMode", 0)}};
  return b;
}
inline const Block& DoseParaBlock() {
  static const Block b{
      42,
      {D(0, "MaxVolume", 20), D(8, "StopLev", 0), D(16, "DiffStopLev", 0), I(24, "CutOffTime", 0),
       D(28, "DispVolume", 0.1), H(36, "DispSpeed", 50), I(38, "WaitTime", 0)}};
  return b;
}
inline const Block& CtrlParaBlock() {
  static const Block b{
      316, {H(0, "EPCount", 1),         D(2, "EndLev1st", 0),     D(10, "EndLev2nd", 0),
            H(18, "ESenceMode", 0),     D(20, "ESence", 50),      D(28, "ESenceDiff", 100),
            H(36, "DirecDeg", 0),       D(38, "ESenceDeg", 30),   H(46, "AutoSimu", 1),
            H(48, "Gain", 1),           H(50, "DataSampMode", 0), D(52, "DataSampPot", 4),
            D(60, "DataSampVol", 0.5),  H(68, "CtrlSpdMode", 1),  D(70, "Stability", 0.5),
            I(78, "DelayTime", 1),      I(82, "LimitTime", 30),   H(86, "UnitVol1st", 2),
            H(88, "UnitVol2nd", 3),     H(90, "UnitVol3rd", 4),   H(92, "UnitVol4th", 5),
            D(94, "ChgDiff1st", 20),    D(102, "ChgDiff2nd", 60), D(110, "ChgDiff3rd", 100),
            D(118, "CtrlSpd", 2),       I(126, "CutOffTime", 0),  D(130, "UnitVol", 0.05),
            I(138, "DispSpd", 100),     I(142, "IntegTime", 60),  I(146, "StLimitTime", 0),
            D(150, "Disp1st", 0.1),     D(158, "Disp2nd", 0.05),  D(166, "StabLev", 5),
            D(174, "ChangLev", 30),     H(182, "OtherMode", 0),   D(184, "OverVol", 0),
            H(192, "EPArea", 0),        D(194, "VolLower", 0),    D(202, "VolUpper", 20),
            D(210, "LevLower", -2400),  D(218, "LevUpper", 2400), H(226, "Separation", 0),
            D(228, "SepaLev", 0),       H(236, "SepaLevStop", 0), D(238, "SepaEndLev", 0),
            D(246, "RelChgLev", 0),     I(254, "EndTime", 30),    D(258, "EndLev", 660),
            I(266, "RelChgLevSpd", 50), I(270, "LagTime", 30),    D(274, "StatLev", 0),
            I(282, "EdLimitTime", 0),   D(286, "OffSetPot", 0),   I(294, "SampTime1", 0),
            I(298, "SampTime2", 0),     I(302, "SampTime3", 0),   I(306, "SampTime4", 0),
            I(310, "SampTime5", 0),     H(314, "StirSpeed", 4)}};
  return b;
}
inline const Block& CalcParaBlock() {
  static const Block b{
      998,
      {H(0, "MeasContents", 0),
       H(2, "TargetEP", 0),
       HA(4, "FormulaFlag", 5, {1, 0, 0, 0, 0}),
       TA(14, "Formula", 64, 5,
          {u"(EP1-BL1)*TF*K1*C1/S", u"(EP2-BL1)*TF*K2*C2/S", u"(EP3-BL1)*TF*K3*C3/S",
           u"(EP4-BL1)*TF*K4*C4/S", u"(EP5-BL1)*TF*K5*C5/S"}),
       TA(654, "Unit", 10, 5),
       HA(754, "EPPosition", 5, {0, 1, 2, 3, 4}),
       HA(764, "Digit", 5, {5}),
       HA(774, "Fraction", 5, {0}),
       HA(784, "BlankNo", 5, {1}),
       HA(794, "CalcCheck", 5, {0}),
       DA(804, "StdValue", 5),
       DA(844, "Permit", 5),
       D(884, "ConstC1", 1),
       D(892, "ConstC2", 1),
       D(900, "ConstC3", 1),
       D(908, "ConstC4", 1),
       D(916, "ConstC5", 1),
       D(924, "ConstR", 1),
       D(932, "ConstK1", 0.1),
       D(940, "ConstK2", 0.1),
       D(948, "ConstK3", 0.1),
       D(956, "ConstK4", 0.1),
       D(964, "ConstK5", 0.1),
       D(972, "ConstFA", 1),
       H(980, "LiquComp", 0),
       D(982, "LiquTemp", 25),
       D(990, "CompTemp", 20)}};
  return b;
}
inline const Block& PrintParaBlock() {
  static const Block b{50,
                       {H(0, "Format", 2),      H(2, "Graph", 0),         H(4, "DataList", 0),
                        H(6, "ModelSerial", 0), H(8, "SampleNo", 1),      H(10, "TitrDate", 1),
                        H(12, "SampleID", 1),   H(14, "MethodName", 1),   H(16, "ReagentName", 1),
                        H(18, "TitrPara", 0),   H(20, "CtrlPara", 0),     H(22, "CalcPara", 0),
                        H(24, "Constant", 0),   H(26, "ReagentConst", 0), H(28, "Blank", 0),
                        H(30, "BefoRslt", 0),   H(32, "InitInfo", 0),     H(34, "FinalInfo", 0),
                        H(36, "DoseVolume", 0), H(38, "FinalVolume", 0),  H(40, "TitrTime", 1),
                        H(42, "SampleSize", 1), H(44, "EPData", 1),       H(46, "Result", 1),
                        H(48, "Operator", 0)}};
  return b;
}
inline const Block& ReagentParaBlock() {
  static const Block b{20, {HA(0, "ReagentNo", 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9})}};
  return b;
}
inline const Block& OptionParaBlock() {
  static const Block b{42, {HA(0, "SeqStep", 20, {0}), H(40, "A2Sequence", 0)}};
  return b;
}
inline const Block& Check80ParaBlock() {
  static const Block b{
      60,
      {D(0, "MinimamUnit", 0.01), I(8, "DeleteLoop", 4), I(12, "EPLoop", 8), D(16, "Delete", 10),
       D(24, "Parameter1", 0), D(32, "Parameter2", 0), D(40, "Parameter3", 0),
       H(48, "E8Parameter", 0), H(50, "E9Parameter", 0), D(52, "SIETempCoef", 2)}};
  return b;
}
inline const Block& MethodOwnBlock() {
  static const Block b{40, {T(0, "MethodName", 20)}};
  return b;
}
inline const Block& ReagentInfoBlock() {
  static const Block b{
      130,
      {T(0, "ReagentName", 20), D(40, "Factor", 1), D(48, "ReagentRest", 1000),
       H(56, "ReagentRestAlarm", 0), D(58, "ReagentRestLimit", 50), H(66, "NextExchgAlarm", 0),
       D(68, "NextExchg", 0), H(76, "ExchgInterval", 7), H(78, "ExchgPistonAlarm", 0),
       D(80, "ExchgPiston", 0), H(88, "ExchgPistonInt", 90), D(90, "ConstN", 1),
       D(98, "ConstMW", 1), D(106, "ConstEQN", 1), D(114, "TempCoefA", 1), D(122, "TempCoefB", 0)}};
  return b;
}
inline const Block& SampleInfoBlock() {
  static const Block b{
      122,
      {H(0, "HighSampleNo", 1), H(2, "LowSampleNo", 1), T(4, "SampleName", 20),
       T(44, "SampleID", 20), H(84, "MethodNo", 0), D(86, "Size1", 5), H(94, "Size1Input", 0),
       D(96, "Size2", 0), H(104, "Size2Input", 0), D(106, "ConstMW", 0), D(114, "ConstEQN", 0)}};
  return b;
}
inline const Block& SampleUnitBlock() {
  static const Block b{24, {T(0, "SizeUnit", 10, u"g"), H(20, "Changer", 0), H(22, "SeqMode", 0)}};
  return b;
}
inline const Block& DecimalBlock() {
  static const Block b{8,
                       {H(0, "SampDigit", 4), H(2, "SampFraction", 0), H(4, "StatisDigit", 4),
                        H(6, "StatisFraction", 0)}};
  return b;
}
inline const Block& GraphParaBlock() {
  static const Block b{188,
                       {H(0, "AutoRange", 0),   H(2, "StatType", 0),     H(4, "Diff1stGraph", 0),
                        H(6, "SubChGraph", 0),  H(8, "XGradCount", 9),   H(10, "YGradCount", 9),
                        D(12, "MinVolume", 0),  D(20, "MaxVolume", 1),   D(28, "MinLevMV", 0),
                        D(36, "MaxLevMV", 100), D(44, "MinLevPH", 0),    D(52, "MaxLevPH", 1),
                        D(60, "MinLevUA", 0),   D(68, "MaxLevUA", 10),   D(76, "MinLevPT", 0),
                        D(84, "MaxLevPT", 100), D(92, "MinLevABS", 0),   D(100, "MaxLevABS", 1),
                        D(108, "MinLevUS", 0),  D(116, "MaxLevUS", 100), D(124, "MinTemp", 0),
                        D(132, "MaxTemp", 25),  D(140, "MinTime", 0),    D(148, "MaxTime", 60),
                        D(156, "MinAllVol", 0), D(164, "MaxAllVol", 1),  D(172, "MinUniVol", 0),
                        D(180, "MaxUniVol", 1)}};
  return b;
}
inline const Block& DataPointBlock() {
  static const Block b{50,
                       {D(0, "Volume"), D(8, "Level"), D(16, "Diff"), D(24, "DegVal"),
                        D(32, "Time"), D(40, "SubVal"), H(48, "Status")}};
  return b;
}
inline const Block& CandidateBlock() {
  static const Block b{32,
                       {H(0, "DLNo"), H(2, "DLNo2"), H(4, "Type"), H(6, "Status"), D(8, "E6Val"),
                        D(16, "E7Val"), D(24, "DegVal")}};
  return b;
}
inline const Block& EPDataBlock() {
  static const Block b{84,
                       {H(0, "Type"), H(2, "Enable"), D(4, "Volume"), D(12, "Level"),
                        D(20, "TanVol1"), D(28, "TanLev1"), D(36, "TanVol2"), D(44, "TanLev2"),
                        D(52, "TanVol3"), D(60, "TanLev3"), D(68, "TanVol4"), D(76, "TanLev4")}};
  return b;
}
inline const Block& ResultOwnBlock() {
  static const Block b{454,
                       {H(0, "Valid"),
                        H(2, "FlagRecalc"),
                        H(4, "FlagBeforeWt"),
                        H(6, "FlagCombine"),
                        H(8, "StopByReset"),
                        H(10, "StopByError"),
                        H(12, "IgnoreAlarm"),
                        H(14, "FlagLearn"),
                        H(16, "DListOver"),
                        D(18, "TitrDate"),
                        D(26, "RecalcDate"),
                        H(34, "ConnectCh", 1),
                        H(36, "PreampCode"),
                        H(38, "MethodNo"),
                        T(40, "CMethodName", 20),
                        H(80, "CombGroupNo"),
                        H(82, "CombGrIndex"),
                        H(84, "SizeInpMode"),
                        DA(86, "CommonBlank", 10),
                        H(166, "BefoRsltCnt"),
                        HA(168, "BefoBuretNo", 10, {0}),
                        DA(188, "BefoVolume", 10),
                        D(268, "LastVolume"),
                        H(276, "InitTempFlag"),
                        D(278, "InitTemp"),
                        D(286, "InitLevel"),
                        H(294, "FinalTempFlag"),
                        D(296, "FinalTemp"),
                        D(304, "FinalLevel"),
                        D(312, "DoseVolume"),
                        D(320, "FinalVolume"),
                        D(328, "MeasTime"),
                        H(336, "BuretTempFlag"),
                        D(338, "BuretTemp"),
                        DA(346, "CalcResult", 5),
                        HA(386, "CalcError", 5, {0}),
                        H(396, "CalcResultCnt"),
                        H(398, "DataListCnt"),
                        H(400, "CandidateCnt"),
                        H(402, "EPDataEPCnt"),
                        H(404, "EPDataLvCnt"),
                        DA(406, "BeforeResult", 5),
                        D(446, "BeforeFVolume")}};
  return b;
}

// Where the blocks stand in the file (the whole-file table of the layout).
inline const std::vector<Field>& Fields() {
  static const std::vector<Field> fields = [] {
    std::vector<Field> out;
    auto place = [&](const std::string& block, int index, const Block& layout, std::size_t base,
                     int level) { orv::test::dpu::PlaceBlock(out, block, index, layout, base, level); };
    for (int u = 0; u < 5; ++u) place("Unit", u, UnitInfoBlock(), 64 + 48 * u, 0);
    const std::size_t method = 304;
    place("Method.ModePara", -1, ModeParaBlock(), method + 0, 0);
    for (int s = 0; s < 10; ++s)
      place("Method.BefoPara", s, BefoParaOneBlock(), method + 4 + 52 * s, 0);
    place("Method.BefoPara", -1, BefoParaOwnBlock(), method + 4 + 520, 0);
    place("Method.TitrPara", -1, TitrParaBlock(), method + 526, 0);
    place("Method.DosePara", -1, DoseParaBlock(), method + 550, 0);
    place("Method.CtrlPara", -1, CtrlParaBlock(), method + 592, 0);
    place("Method.CalcPara", -1, CalcParaBlock(), method + 908, 0);
    place("Method.PrintPara", -1, PrintParaBlock(), method + 1906, 0);
    place("Method.ReagentPara", -1, ReagentParaBlock(), method + 1956, 0);
    place("Method.OptionPara", -1, OptionParaBlock(), method + 1976, 0);
    place("Method.Check80Para", -1, Check80ParaBlock(), method + 2018, 0);
    place("Method.EditInfo", -1, EditInfoBlock(), method + 2078, 0);
    place("Method", -1, MethodOwnBlock(), method + 2354, 0);
    place("ReagentInfo", -1, ReagentInfoBlock(), 2698, 0);
    place("SampleInfo", -1, SampleInfoBlock(), 2828, 0);
    place("SampleUnit", -1, SampleUnitBlock(), 2828 + 122, 0);
    place("Decimal", -1, DecimalBlock(), 2974, 0);
    place("GraphPara", -1, GraphParaBlock(), 2982, 0);
    place("EditInfo", -1, EditInfoBlock(), 3170, 0);
    for (int p = 0; p < 512; ++p) place("DataPoint", p, DataPointBlock(), 3446 + 50 * p, 0);
    for (int c = 0; c < 20; ++c) place("Candidate", c, CandidateBlock(), 29046 + 32 * c, 0);
    for (int e = 0; e < 10; ++e) place("EPData", e, EPDataBlock(), 29686 + 84 * e, 0);
    place("Result", -1, ResultOwnBlock(), 30526, 0);
    place("WordRecord", -1, WordBlock(), 30980, 1);
    place("MethodWord", -1, WordBlock(), 30982, 1);
    return out;
  }();
  return fields;
}

constexpr std::size_t kVersion1Size = 30980;
constexpr std::size_t kVersion2Size = 30984;

// The PT-83 model of the shared card description.
struct PT83Model {
  static constexpr const char* kUnitFolder = "PT83";
  static const orv::test::dpu::ResultLayout& Layout() {
    static const orv::test::dpu::ResultLayout layout{&Fields(), kVersion1Size, kVersion2Size,
                                                     "PT-83   "};
    return layout;
  }
  static CardImage FileInfo(const std::vector<FileEntry>& entries, int count) {
    return orv::test::dpu::FileInfoImage(entries, count, 100, 80, "PT-83   ");
  }
};

using ResultFile = orv::test::dpu::ResultFileOf<PT83Model>;
using Card = orv::test::dpu::CardOf<PT83Model>;

// A FILEINFO file: header with the file count, then 100 entries of 80 bytes
// from offset 64: word 1, word 2, short text (12 characters), date, word 3,
// word 4, long text (20 characters).
inline CardImage FileInfoImage(const std::vector<FileEntry>& entries, int count) {
  return PT83Model::FileInfo(entries, count);
}

}  // namespace orv::test::pt83card
