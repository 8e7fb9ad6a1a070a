// Test-side builder of the HV-83 and HC-83 cards of a DPU-83 control unit,
// written by hand from the result-file layout tables (absolute offsets,
// widths, kinds and defaults), never from the importers' field tables. Keys
// name the fields ("Method.CalcPara.CoefK", "DataPoint[511].Temp",
// "Result.ConnectCh"); HV83Card and HC83Card write DIRINFO, FILEINFO (300
// entries of 120 bytes) and result files.
#pragma once

#include <string>
#include <vector>

#include "DPUCardLayout.h"

namespace orv::test::kfcard {

using namespace orv::test::dpu;

inline std::vector<double> ShortReport(int items) {
  std::vector<double> on(static_cast<std::size_t>(items), 0.0);
  for (int i : {1, 2, 6, 7, 8, 12}) on[static_cast<std::size_t>(i)] = 1.0;
  return on;
}

// Blocks both models hold.
inline const Block& OptionBlock() {
  static const Block b{62,
                       {H(0, "PreTreat", 2), I(2, "CellPurge", 120), I(6, "BackPurge", 180),
                        I(10, "SamplePurge", 180), H(14, "TempSeekMode", 1), I(16, "OvenTemp", 150),
                        D(20, "Coef1", 20), D(28, "StTemp", 70), D(36, "EndTemp", 300),
                        D(44, "Coef2", 0), D(52, "Coef3", 0), H(60, "Oven", 0)}};
  return b;
}
inline const Block& RepeatBlock() {
  static const Block b{14, {H(0, "Repeat", 0), I(2, "Count", 3), D(6, "Permit", 0)}};
  return b;
}
inline const Block& GraphBlock() {
  static const Block b{52,
                       {H(0, "AutoRange", 0), H(2, "GraphType", 0), D(4, "MinTime", 0),
                        D(12, "MaxTime", 1800), D(20, "MinUniMois", 0), D(28, "MaxUniMois", 1000),
                        D(36, "MinTtlMois", 0), D(44, "MaxTtlMois", 5000)}};
  return b;
}
inline const Block& DataPointBlock() {
  static const Block b{40,
                       {D(0, "Time"), D(8, "UnitMois"), D(16, "TotalMois"), D(24, "Level"),
                        D(32, "Temp")}};
  return b;
}
inline const Block& MethodNameBlock() {
  static const Block b{40, {T(0, "MethodName", 20)}};
  return b;
}
inline const Block& OptionUseBlock() {
  static const Block b{2, {H(0, "Option", 0)}};
  return b;
}
// The result's first fields, the same in both models (74 bytes).
inline std::vector<Row> ResultHeadRows() {
  return {H(0, "Valid"),      H(2, "FlagRecalc"),  H(4, "FlagBeforeWt"), H(6, "FlagDriStab"),
          H(8, "StopByReset"), H(10, "IgnoreAlarm"), H(12, "OverTitr"),   D(14, "TitrDate"),
          D(22, "RecalcDate"), H(30, "ConnectCh", 1), H(32, "MethodNo"),  D(34, "MeasTime"),
          D(42, "Moisture"),  D(50, "TotalMois"),   D(58, "PeakTemp"),   D(66, "Drift")};
}

// --- HV-83 ---------------------------------------------------------------------
inline const std::vector<Field>& HV83Fields() {
  static const std::vector<Field> fields = [] {
    std::vector<Field> out;
    auto place = [&](const std::string& block, int index, const Block& layout, std::size_t base,
                     int level = 0) { PlaceBlock(out, block, index, layout, base, level); };
    const char* units[] = {"DPUInfo", "UnitInfo", "OptionInfo"};
    for (int u = 0; u < 3; ++u) place(units[u], -1, UnitInfoBlock(), 64 + 48 * u);
    place("Method.TitrPara", -1,
          Block{40,
                {H(0, "TitrMode"), I(2, "Tstir"), I(6, "Twait"), I(10, "Tmax"), I(14, "Tinterval"),
                 D(18, "MaxVolume", 10), H(26, "TitrBuretNo", 1), H(28, "DoseMode"),
                 H(30, "DoseBuretNo", 2), D(32, "DoseVolume", 3)}},
          208);
    place("Method.CtrlPara", -1,
          Block{36,
                {I(0, "EndTime", 30), D(4, "FinalVolume", 0.01), H(12, "TitrSpeed", 3),
                 H(14, "DetectorMode", 1), D(16, "EndLevel", 75), I(24, "LagTime", 5),
                 I(28, "StirrerSpd", 4), H(32, "DriftTitr"), H(34, "Start")}},
          248);
    place("Method.CalcPara", -1,
          Block{152,
                {H(0, "MeasContents"), H(2, "BlankNo", 1), H(4, "CalcNo", 2),
                 H(6, "BackCalcNo", 2), H(8, "DoseCalcNo", 2), A(10, "Formula", 100, u"K*(H2O/SIZE)"),
                 H(110, "Unit", 56), H(112, "Digit", 4), H(114, "Fraction"), H(116, "DriftComp"),
                 D(118, "Drift"), H(126, "CalcCheck"), D(128, "StdValue"), D(136, "Permit"),
                 D(144, "CoefK", 0.1)}},
          284);
    place("Method.PrintPara", -1,
          Block{40,
                {H(0, "Format", 2), H(2, "Graph"), H(4, "DataList"),
                 HA(6, "Item", 17, ShortReport(17))}},
          436);
    place("Method.ReagentPara", -1, Block{4, {H(0, "TitrUnitNo", 0), H(2, "DoseUnitNo", 1)}}, 476);
    place("Method.OptionPara", -1, OptionBlock(), 480);
    place("Method.RepeatPara", -1, RepeatBlock(), 542);
    place("Method.ServicePara", -1,
          Block{56,
                {D(0, "PotenOpen", 5000), D(8, "PotenOver", 10), D(16, "RegisOver", 200),
                 D(24, "EPLevel", 75), D(32, "BackEPLev", 75), D(40, "ConcNo", 4),
                 D(48, "CtrlSpeed", 15)}},
          556);
    place("Method.MakerPara", -1,
          Block{20,
                {D(0, "HighDetect", 40), D(8, "LowDetect", 4), H(16, "Derection"),
                 H(18, "OddSetEnd")}},
          612);
    place("Method.ConstPara", -1,
          Block{64,
                {D(0, "Wt0", 5), D(8, "B"), D(16, "A"), D(24, "V1", 1), D(32, "Dens", 1),
                 D(40, "V2", 1), D(48, "Temp", 25), D(56, "C1", 100)}},
          632);
    place("Method.EditInfo", -1, EditInfoBlock(), 696);
    place("Method", -1, MethodNameBlock(), 972);
    place("Sample", -1,
          Block{178,
                {H(0, "HighSampleNo", 1), H(2, "LowSampleNo", 1), T(4, "SampleName", 20),
                 T(44, "SampleID", 20), D(84, "Blank"), H(92, "MethodNo"), D(94, "Wt1", 5),
                 H(102, "Wt1Input"), D(104, "Wt2"), H(112, "Wt2Input"), D(114, "Wt0", 5),
                 D(122, "B"), D(130, "A"), D(138, "V1", 1), D(146, "Dens", 1), D(154, "V2", 1),
                 D(162, "Temp", 25), D(170, "C1", 100)}},
          1012);
    place("SampleRecord", -1, OptionUseBlock(), 1190);
    place("Decimal", -1,
          Block{12,
                {H(0, "SampDigit", 4), H(2, "SampFraction"), H(4, "StatisDigit", 4),
                 H(6, "StatisFraction"), H(8, "VolumeDigit", 4), H(10, "VolumeFraction")}},
          1192);
    place("Graph", -1, GraphBlock(), 1204);
    place("EditInfo", -1, EditInfoBlock(), 1256);
    for (int p = 0; p < 512; ++p) place("DataPoint", p, DataPointBlock(), 1532 + 40 * p);
    std::vector<Row> result = ResultHeadRows();
    for (const Row& r : {D(74, "DRU1Volume"), D(82, "DRU2Volume"), D(90, "IniLevel"),
                         D(98, "IniResis"), T(106, "TitrReagentName", 20), D(146, "TitrFactor"),
                         T(154, "DoseReagentName", 20), D(194, "DoseFactor"),
                         H(202, "DataListCnt", 1), D(204, "CalcResult"), H(212, "FlagCalcErr")})
      result.push_back(r);
    place("Result", -1, Block{214, result}, 22012);
    place("WordRecord", -1, WordBlock(), 22226, 1);
    return out;
  }();
  return fields;
}

struct HV83Model {
  static constexpr const char* kUnitFolder = "HV83";
  static const ResultLayout& Layout() {
    static const ResultLayout layout{&HV83Fields(), 22226, 22228, "HV-83   "};
    return layout;
  }
  static CardImage FileInfo(const std::vector<FileEntry>& entries, int count) {
    return FileInfoImage(entries, count, 300, 120, "HV-83   ");
  }
};

// --- HC-83 ---------------------------------------------------------------------
inline const std::vector<Field>& HC83Fields() {
  static const std::vector<Field> fields = [] {
    std::vector<Field> out;
    auto place = [&](const std::string& block, int index, const Block& layout, std::size_t base,
                     int level = 0) { PlaceBlock(out, block, index, layout, base, level); };
    const char* units[] = {"DPUInfo", "UnitInfo", "OptionInfo"};
    for (int u = 0; u < 3; ++u) place(units[u], -1, UnitInfoBlock(), 64 + 48 * u);
    place("Method.TitrPara", -1,
          Block{32,
                {H(0, "TitrMode"), I(2, "Tstir"), I(6, "Twait", 15), I(10, "Tmax"),
                 H(14, "DriftStop", 1), D(16, "Rel", 0.1), D(24, "Abs", 0.1)}},
          208);
    place("Method.CtrlPara", -1,
          Block{40,
                {H(0, "CellType"), D(2, "Stable", 0.1), D(10, "CtrlGain", 5), H(18, "ElecMode"),
                 H(20, "Start"), D(22, "EndLevel", 200), I(30, "LagTime", 5),
                 I(34, "StirrerSpd", 3), H(38, "DetectorMode")}},
          240);
    place("Method.CalcPara", -1,
          Block{148,
                {H(0, "MeasContents"), H(2, "BlankNo", 1), H(4, "CalcNo", 2),
                 A(6, "Formula", 100, u"FA*K*(H2O/SIZE)"), H(106, "Unit", 56), H(108, "Digit", 4),
                 H(110, "Fraction"), H(112, "DriftComp", 2), D(114, "Drift"), H(122, "CalcCheck"),
                 D(124, "StdValue"), D(132, "Permit"), D(140, "CoefK", 0.0001)}},
          280);
    place("Method.PrintPara", -1,
          Block{36,
                {H(0, "Format", 2), H(2, "Graph"), H(4, "DataList"),
                 HA(6, "Item", 15, ShortReport(15))}},
          428);
    place("Method.ReagentPara", -1, Block{4, {H(0, "AnoUnitNo", 0), H(2, "CthUnitNo", 1)}}, 464);
    place("Method.OptionPara", -1, OptionBlock(), 468);
    place("Method.RepeatPara", -1, RepeatBlock(), 530);
    place("Method.ServicePara", -1,
          Block{56,
                {D(0, "ReadyLevel", 8.3), D(8, "ShortLevel", 30), D(16, "OpenLevel", 600),
                 D(24, "OverTitr", 150), D(32, "MeasOver", 100), D(40, "CurrentErr", 20),
                 D(48, "PotEPLevel", 200)}},
          544);
    place("Method.MakerPara", -1,
          Block{12, {D(0, "PotMinLevel"), H(8, "PotBuff", 7), H(10, "PotCut", 2)}}, 600);
    place("Method.EditInfo", -1, EditInfoBlock(), 612);
    place("Method", -1, MethodNameBlock(), 888);
    place("Sample", -1,
          Block{186,
                {H(0, "HighSampleNo", 1), H(2, "LowSampleNo", 1), T(4, "SampleName", 20),
                 T(44, "SampleID", 20), D(84, "Blank"), H(92, "MethodNo"), D(94, "Wt1", 5),
                 H(102, "Wt1Input"), D(104, "Wt2"), H(112, "Wt2Input"), D(114, "Wt0", 5),
                 D(122, "B"), D(130, "A"), D(138, "V1", 1), D(146, "Dens", 1), D(154, "V2", 1),
                 D(162, "Temp", 25), D(170, "D", 1), D(178, "Factor", 1)}},
          928);
    place("SampleRecord", -1, OptionUseBlock(), 1114);
    place("Decimal", -1,
          Block{8,
                {H(0, "SampDigit", 4), H(2, "SampFraction"), H(4, "StatisDigit", 4),
                 H(6, "StatisFraction")}},
          1116);
    place("Graph", -1, GraphBlock(), 1124);
    place("EditInfo", -1, EditInfoBlock(), 1176);
    for (int p = 0; p < 512; ++p) place("DataPoint", p, DataPointBlock(), 1452 + 40 * p);
    std::vector<Row> result = ResultHeadRows();
    for (const Row& r : {D(74, "Factor"), T(82, "AnoReagentName", 20), D(122, "AnodeCapa"),
                         T(130, "CathReagentName", 20), D(170, "CathodeCapa"),
                         H(178, "DataListCnt", 1), D(180, "CalcResult"), H(188, "FlagCalcErr")})
      result.push_back(r);
    place("Result", -1, Block{190, result}, 21932);
    place("WordRecord", -1, WordBlock(), 22122, 1);
    place("Method.ConstPara", -1,
          Block{72,
                {D(0, "Wt0", 5), D(8, "B"), D(16, "A"), D(24, "V1", 1), D(32, "Dens", 1),
                 D(40, "V2", 1), D(48, "Temp", 25), D(56, "D", 1), D(64, "Factor", 1)}},
          22124, 1);
    return out;
  }();
  return fields;
}

struct HC83Model {
  static constexpr const char* kUnitFolder = "HC83";
  static const ResultLayout& Layout() {
    static const ResultLayout layout{&HC83Fields(), 22122, 22196, "HC-83   "};
    return layout;
  }
  static CardImage FileInfo(const std::vector<FileEntry>& entries, int count) {
    return FileInfoImage(entries, count, 300, 120, "HC-83   ");
  }
};

using HV83Result = ResultFileOf<HV83Model>;
using HC83Result = ResultFileOf<HC83Model>;
using HV83Card = CardOf<HV83Model>;
using HC83Card = CardOf<HC83Model>;

}  // namespace orv::test::kfcard
