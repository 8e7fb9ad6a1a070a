// Test-side builders of the sample memory card (testdata/sample-card/): the
// results of the sample day that are still on the titrators' cards, written
// by the card builders from the card layouts (DPU-83 storage of the PT-83,
// the PT-42's result files, the PT-95's reports, the HV-83 and HC-83
// storage). Each result is a sample result of the day (SamplePT.h,
// SampleKF.h) put on the card field by field as the instrument stores it, so
// an import brings samples that join the sample folder's statistics groups.
// Needs pt_import/tests and kf_records/tests on the include path (the card
// builders).
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "DPUCardBuilder.h"
#include "KFCardBuilder.h"
#include "PT42CardBuilder.h"
#include "PT95ResultFileBuilder.h"
#include "SampleKF.h"
#include "SamplePT.h"

namespace orv::test::sample {

// Seconds since 2001-01-01 00:00:00, the control unit's clock.
inline double CardSeconds(const COleDateTime& date) {
  return std::round((static_cast<double>(date) - static_cast<double>(COleDateTime(2001, 1, 1, 0, 0, 0))) * 86400.0);
}
inline double CardDuration(const COleDateTime& time) {
  return time.GetHour() * 3600.0 + time.GetMinute() * 60.0 + time.GetSecond();
}

inline std::u16string U16(const CString& text) {
  std::u16string out;
  for (char c : std::string(text.GetString())) out.push_back(static_cast<unsigned char>(c));
  return out;
}

// --- DPU-83 storage of the PT-83 ------------------------------------------------------

// A PT-83 result as the DPU-83 stores it: units, method, reagent, sample,
// curve, candidates, end points and the results it calculated.
inline pt83card::ResultFile DPU83Result(const CTdocPT83TitrData& r) {
  pt83card::ResultFile f;
  f.SetText("Unit[0].Model", U16(r.GetDPUModel()))
      .SetText("Unit[0].Serial", U16(r.GetDPUSerial()))
      .SetText("Unit[0].Version", U16(r.GetDPUVersion()))
      .SetText("Unit[1].Model", U16(r.GetUnitModel()))
      .SetText("Unit[1].Serial", U16(r.GetUnitSerial()))
      .SetText("Unit[1].Version", U16(r.GetUnitVersion()));
  f.Set("Result.Valid", 1)
      .Set("Result.TitrDate", CardSeconds(r.GetTitrDate()))
      .Set("Result.RecalcDate", CardSeconds(r.GetTitrDate()))
      .Set("Result.ConnectCh", r.GetConnectCh() - 1)
      .Set("Result.MeasTime", CardDuration(r.GetMeasTime()))
      .Set("Result.InitLevel", r.GetInitLevel())
      .Set("Result.FinalLevel", r.GetFinalLevel())
      .Set("Result.DoseVolume", r.GetDoseVolume())
      .Set("Result.FinalVolume", r.GetFinalVolume());
  f.SetText("Method.MethodName", U16(r.GetMethodName()))
      .Set("Method.ModePara.TitrMode", r.GetModeParaTitrMode())
      .Set("Method.ModePara.TitrForm", r.GetModeParaTitrForm())
      .Set("Method.TitrPara.DetectMain", r.GetTitrParaDetectMain())
      .Set("Method.TitrPara.MaxVolume", r.GetTitrParaMaxVolume())
      .Set("Method.CtrlPara.EPCount", r.GetCtrlParaEPCount())
      .Set("Method.CtrlPara.StatLev", r.GetCtrlParaStatLev())
      .Set("Method.CtrlPara.SampTime1", r.GetCtrlParaSampTime1())
      .Set("Method.CtrlPara.SampTime2", r.GetCtrlParaSampTime2());
  for (short i = 0; i < 5; ++i) {
    const std::string at = "[" + std::to_string(i) + "]";
    f.Set("Method.CalcPara.FormulaFlag" + at, r.GetCalcParaFormulaFlag(i))
        .SetText("Method.CalcPara.Formula" + at, U16(r.GetCalcParaFormula(i)))
        .SetText("Method.CalcPara.Unit" + at, U16(r.GetCalcParaUnit(i)))
        .Set("Method.CalcPara.EPPosition" + at, r.GetCalcParaEPPosition(i))
        .Set("Method.CalcPara.Digit" + at, r.GetCalcParaDigit(i))
        .Set("Method.CalcPara.Fraction" + at, r.GetCalcParaFraction(i))
        .Set("Result.CalcResult" + at, r.GetCalcResult(i))
        .Set("Result.CalcError" + at, r.GetCalcError(i));
  }
  f.Set("Method.CalcPara.ConstC1", r.GetCalcParaConstC1())
      .Set("Method.CalcPara.ConstC2", r.GetCalcParaConstC2())
      .Set("Method.CalcPara.ConstC3", r.GetCalcParaConstC3())
      .Set("Method.CalcPara.ConstC4", r.GetCalcParaConstC4())
      .Set("Method.CalcPara.ConstC5", r.GetCalcParaConstC5())
      .Set("Method.CalcPara.ConstK1", r.GetCalcParaConstK1())
      .Set("Result.CalcResultCnt", r.GetCalcResultCnt());
  f.SetText("ReagentInfo.ReagentName", U16(r.GetReagentName()))
      .Set("ReagentInfo.Factor", r.GetReagentFactor())
      .Set("ReagentInfo.ConstN", r.GetReagentConstN());
  f.Set("SampleInfo.HighSampleNo", r.GetSampleHighSampleNo())
      .Set("SampleInfo.LowSampleNo", r.GetSampleLowSampleNo())
      .SetText("SampleInfo.SampleName", U16(r.GetSampleName()))
      .SetText("SampleInfo.SampleID", U16(r.GetSampleID()))
      .Set("SampleInfo.Size1", r.GetSampleSize1())
      .Set("SampleInfo.Size2", r.GetSampleSize2())
      .SetText("SampleUnit.SizeUnit", U16(r.GetSampleSizeUnit()))
      .Set("Decimal.SampDigit", r.GetDecimalSampDigit())
      .Set("Decimal.SampFraction", r.GetDecimalSampFraction());
  f.Set("EditInfo.CreateDate", CardSeconds(r.GetEditInfoCreateDate()))
      .SetText("EditInfo.CreateOprator", U16(r.GetEditInfoCreateOprator()))
      .Set("EditInfo.EditCount", 0);
  f.Set("Result.DataListCnt", r.GetDataListCnt());
  for (short p = 0; p < r.GetDataListCnt(); ++p) {
    const std::string at = "DataPoint[" + std::to_string(p) + "].";
    f.Set(at + "Volume", r.GetDataListVolume(p))
        .Set(at + "Level", r.GetDataListLevel(p))
        .Set(at + "Diff", r.GetDataListDiff(p))
        .Set(at + "DegVal", r.GetDataListDegVal(p))
        .Set(at + "Time", r.GetDataListTime(p))
        .Set(at + "SubVal", r.GetDataListSubVal(p))
        .Set(at + "Status", r.GetDataListStatus(p));
  }
  f.Set("Result.CandidateCnt", r.GetCandidateCnt());
  for (short c = 0; c < r.GetCandidateCnt(); ++c) {
    const std::string at = "Candidate[" + std::to_string(c) + "].";
    f.Set(at + "DLNo", r.GetCandidateDLNo(c))
        .Set(at + "DLNo2", r.GetCandidateDLNo2(c))
        .Set(at + "Type", r.GetCandidateType(c))
        .Set(at + "Status", r.GetCandidateStatus(c))
        .Set(at + "E6Val", r.GetCandidateE6Val(c))
        .Set(at + "E7Val", r.GetCandidateE7Val(c));
  }
  f.Set("Result.EPDataEPCnt", r.GetEPCount());
  for (int e = 0; e < r.GetEPCount(); ++e) {
    const std::string at = "EPData[" + std::to_string(e) + "].";
    f.Set(at + "Type", r.GetEPDataType(e))
        .Set(at + "Enable", r.GetEPEnable(e))
        .Set(at + "Volume", r.GetEPVolume(e))
        .Set(at + "Level", r.GetEPLevel(e));
  }
  return f;
}

// --- PT-42 result files ----------------------------------------------------------------

// A number as the PT-42 writes it: the text and one character more, which
// the reader drops.
inline std::string PT42Number(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f ", decimals, value);
  return text;
}

// The formula codes of the PT-42's token table.
inline std::vector<std::uint8_t> PT42Codes(const std::string& formula) {
  static const std::vector<std::pair<std::string, std::uint8_t>> tokens = {
      {"EP1", 16}, {"BL1", 112}, {"TF", 64}, {"K1", 80}, {"C1", 85}, {"S", 48},
      {"+", 1},    {"-", 2},     {"*", 3},   {"/", 4},   {"(", 5},   {")", 6}};
  std::vector<std::uint8_t> codes;
  for (std::size_t at = 0; at < formula.size();) {
    bool found = false;
    for (const auto& [text, code] : tokens)
      if (formula.compare(at, text.size(), text) == 0) {
        codes.push_back(code);
        at += text.size();
        found = true;
        break;
      }
    if (!found) return {};
  }
  return codes;
}

// A PT-42 result (auto titration, one formula) as its result file holds it.
inline pt42card::ResultFile PT42Result(const CTdocPT83TitrData& r) {
  pt42card::ResultFile f;
  f.Text(4, 17, r.GetMethodName().GetString()).Text(21, 17, r.GetMethodName().GetString());
  f.Byte(38, 1).Byte(39, 1).Byte(40, 0);  // no dose step; auto titration, EP stop
  f.Byte(41, 1).Text(55, 9, PT42Number(r.GetTitrParaMaxVolume(), 3));
  f.Byte(43, 1).Byte(44, 0).Byte(45, 0);  // Ch1 in mV
  f.Byte(145, static_cast<int>(r.GetCtrlParaEPCount())).Byte(373, 0).Byte(914, 1);  // graph on auto range
  f.Formula(0, 1, PT42Codes(r.GetCalcParaFormula(0).GetString()), r.GetCalcParaUnit(0).GetString(),
            r.GetCalcParaEPPosition(0) + 1);
  f.Text(760, 9, PT42Number(r.GetCalcParaConstC1(), 2)).Text(715, 9, PT42Number(r.GetCalcParaConstK1(), 4));
  f.Text(1020, 21, r.GetReagentName().GetString())
      .Text(1041, 9, PT42Number(r.GetReagentFactor(), 4))
      .Text(1050, 9, PT42Number(r.GetReagentConstN(), 4));
  char number[8];
  std::snprintf(number, sizeof number, "%02d", r.GetSampleHighSampleNo());
  f.Text(971, 2, number);
  std::snprintf(number, sizeof number, "%02d", r.GetSampleLowSampleNo());
  f.Text(974, 2, number);
  f.Text(978, 11, r.GetSampleID().GetString()).Text(989, 9, PT42Number(r.GetSampleSize1(), 4));
  f.Byte(998, r.GetSampleSizeUnit() == "mL" ? 2 : 0);
  f.Text(4837, 16, r.GetEditInfoCreateOprator().GetString())
      .Text(4853, 16, r.GetTitrDate().Format("%Y/%m/%d %H:%M").GetString());
  f.BE32(4872, static_cast<std::int32_t>(CardDuration(r.GetMeasTime())));
  f.Text(4876, 9, PT42Number(120.0, 1)).Text(4884, 9, PT42Number(120.0, 1));  // no temperatures
  f.Text(4892, 9, PT42Number(r.GetInitLevel(), 1))
      .Text(4901, 9, PT42Number(r.GetFinalLevel(), 1))
      .Text(4910, 9, PT42Number(r.GetFinalVolume(), 4))
      .Text(4922, 9, PT42Number(r.GetDoseVolume(), 4));
  for (int k = 0; k < 10; ++k) f.Text(4934 + 9 * static_cast<std::size_t>(k), 9, PT42Number(0.0, 4));
  for (int e = 0; e < r.GetEPCount(); ++e) {
    const std::size_t j = static_cast<std::size_t>(e);
    f.Byte(5115 + j, 1).Double(5120 + 8 * j, r.GetEPVolume(e)).Double(5200 + 8 * j, r.GetEPLevel(e));
  }
  for (short i = 0; i < 5; ++i) {
    f.Byte(5280 + static_cast<std::size_t>(i), r.GetCalcError(i) == 0 ? 1 : 0);
    f.Double(5288 + 8 * static_cast<std::size_t>(i), r.GetCalcResult(i));
  }
  f.BE16(5328, r.GetDataListCnt());
  // A candidate stands where the status byte is 3: the end points' points.
  std::vector<int> candidates;
  for (short c = 0; c < r.GetCandidateCnt(); ++c) candidates.push_back(r.GetCandidateDLNo(c) - 1);
  for (short p = 0; p < r.GetDataListCnt(); ++p) {
    const bool candidate = std::find(candidates.begin(), candidates.end(), p) != candidates.end();
    f.Point(p, static_cast<float>(r.GetDataListVolume(p)), static_cast<float>(r.GetDataListLevel(p)),
            static_cast<float>(r.GetDataListDiff(p)), candidate ? 3 : 0);
  }
  f.BE32(8660, r.GetCandidateCnt());
  for (short c = 0; c < r.GetCandidateCnt(); ++c) {
    f.Float(8664 + 4 * static_cast<std::size_t>(c), static_cast<float>(r.GetCandidateE6Val(c)));
    f.Float(8744 + 4 * static_cast<std::size_t>(c), static_cast<float>(r.GetCandidateE7Val(c)));
  }
  return f;
}

// --- PT-95 reports --------------------------------------------------------------------

// A value text as the PT-95 writes it: one character more than it keeps.
inline std::string PT95Value(const CString& text) { return std::string(text.GetString()) + "0"; }

// A PT-95 result (acid value) as the data lines of its report.
inline pt95::ResultFile PT95Result(const CTdocPT95TitrData& r) {
  using pt95::HexByte;
  using pt95::HexBytes;
  pt95::ResultFile f(3);
  f.Data(211, 0, r.GetUnitSerial().GetString()).Data(212, 0, r.GetUnitVersion().GetString());
  f.Data(26, 0, r.GetTitrDate().Format("%Y%m%d").GetString())
      .Data(27, 0, r.GetTitrDate().Format("%H%M%S").GetString())
      .Data(25, 0, r.GetMeasTime().Format("%H%M%S").GetString());
  f.Data(59, 0, r.GetMethodName().GetString())
      .Data(62, 0, HexByte(0))  // auto titration
      .Data(63, 0, HexByte(0))  // EP stop
      .Data(65, 0, HexByte(r.GetTitrParaBuretteNo() - 1))
      .Data(66, 0, HexByte(r.GetTitrParaDetectMain() - 1))
      .Data(70, 0, PT95Value(r.GetTitrParaMaxVolume()))
      .Data(80, 0, HexByte(r.GetCtrlParaEPCount() - 1));
  f.Data(2, 0, HexByte(0)).Data(4, 0, PT95Value(r.GetInitLevel()));
  f.Data(5, 0, HexByte(0)).Data(7, 0, PT95Value(r.GetFinalLevel())).Data(28, 0, PT95Value(r.GetFinalVolume()));
  f.Data(8, 0, PT95Value(r.GetCalcResult(0)))
      .Data(9, 0, r.GetCalcUnit(0).GetString())
      .Data(10, 0, HexByte(r.GetCalcSuccess(0)))
      .Data(11, 0, HexByte(r.GetEPCount()));
  f.Data(133, 0, HexByte(0))
      .Data(135, 0, HexByte(r.GetCalcParaEpPositionSet(0)))
      .Data(136, 0, r.GetCalcParaFormula(0).GetString())
      .Data(137, 0, r.GetCalcParaUnit(0).GetString())
      .Data(138, 0, HexByte(r.GetCalcParaEPPosition(0)))
      .Data(140, 0, HexByte(0))
      .Data(141, 0, HexByte(r.GetCalcParaFraction(0)));
  f.Data(178, 0, PT95Value(r.GetConstParaConcCoeff(0))).Data(179, 0, PT95Value(r.GetConstParaUnitCoeff(0)));
  f.Data(53, 0, PT95Value(r.GetConstBL(0))).Data(54, 0, PT95Value(r.GetConstTF(0)));
  char number[8];
  std::snprintf(number, sizeof number, "%03d", r.GetSampleHighSampleNo());
  f.Data(198, 0, number);
  std::snprintf(number, sizeof number, "%03d", r.GetSampleLowSampleNo());
  f.Data(199, 0, number);
  f.Data(200, 0, PT95Value(r.GetSampleSize()))
      .Data(201, 0, HexByte(r.GetSampleUnit() == "g" ? 1 : 0))
      .Data(202, 0, r.GetSampleName().GetString())
      .Data(210, 0, r.GetEditInfoCreateOprator().GetString());
  f.Data(31, 0, HexBytes<std::int16_t>(r.GetDataListCnt()));
  for (short p = 0; p < r.GetDataListCnt(); ++p) {
    f.Data(34, p, HexBytes(r.GetDataListVolume(p)))
        .Data(35, p, HexBytes(r.GetDataListLevel(p)))
        .Data(36, p, HexBytes(r.GetDataListDiff(p)))
        .Data(37, p, HexBytes<std::int32_t>(r.GetDataListTime(p)))
        .Data(38, p, HexBytes<std::int16_t>(r.GetDataListStatus(p)));
  }
  f.Data(39, 0, HexBytes<std::int16_t>(r.GetCandidateCnt()));
  for (short c = 0; c < r.GetCandidateCnt(); ++c) {
    f.Data(40, c, HexBytes<std::int16_t>(r.GetCandidateDLNo(c)))
        .Data(41, c, HexBytes<std::int16_t>(r.GetCandidateDLNo2(c)))
        .Data(42, c, HexBytes<std::int16_t>(r.GetCandidateType(c)))
        .Data(43, c, HexBytes<std::int16_t>(r.GetCandidateStatus(c)))
        .Data(44, c, HexBytes(r.GetCandidateE6Val(c)))
        .Data(45, c, HexBytes(r.GetCandidateE7Val(c)));
  }
  for (int e = 0; e < r.GetEPCount(); ++e) {
    f.Data(12, e, HexByte(r.GetEPEnable(e)))
        .Data(13, e, HexByte(r.GetEPDataType(e)))
        .Data(14, e, PT95Value(r.GetEPVolume(e)))
        .Data(15, e, PT95Value(r.GetEPLevel(e)));
  }
  return f;
}

// --- HV-83 and HC-83 storage -----------------------------------------------------------

// What both KF models store alike.
template <class Result, class Record>
void KFCommon(Result& f, const Record& r) {
  f.SetText("UnitInfo.Model", U16(r.GetUnitModel()))
      .SetText("UnitInfo.Serial", U16(r.GetUnitSerial()))
      .Set("Result.Valid", 1)
      .Set("Result.TitrDate", CardSeconds(r.GetTitrDate()))
      .Set("Result.RecalcDate", CardSeconds(r.GetTitrDate()))
      .Set("Result.ConnectCh", r.GetConnectCh() - 1)
      .Set("Result.MeasTime", CardDuration(r.GetMeasTime()))
      .Set("Result.Moisture", r.GetMoisture())
      .Set("Result.TotalMois", r.GetTotalMois())
      .Set("Result.Drift", r.GetDrift())
      .Set("Result.CalcResult", r.GetCalcResult())
      .Set("Result.FlagCalcErr", r.GetFlagCalcErr());
  f.SetText("Method.MethodName", U16(r.GetMethodName()))
      .SetText("Method.CalcPara.Formula", U16(r.GetCalcParaFormula()))
      .Set("Method.CalcPara.CalcNo", r.GetCalcParaCalcNo())
      .Set("Method.CalcPara.Unit", 55)  // ppm
      .Set("Method.CalcPara.CoefK", r.GetCalcParaCoefK())
      .Set("Method.CalcPara.CalcCheck", r.GetCalcParaCalcCheck())
      .Set("Method.CalcPara.StdValue", r.GetCalcParaStdValue())
      .Set("Method.CalcPara.Permit", r.GetCalcParaPermit());
  f.Set("Sample.HighSampleNo", r.GetSampleHighSampleNo())
      .Set("Sample.LowSampleNo", r.GetSampleLowSampleNo())
      .SetText("Sample.SampleName", U16(r.GetSampleName()))
      .SetText("Sample.SampleID", U16(r.GetSampleID()))
      .Set("Sample.Wt1", r.GetSampleWt1())
      .Set("Sample.Wt2", r.GetSampleWt2());
  f.Set("EditInfo.CreateDate", CardSeconds(r.GetEditInfo().GetCreateDate()))
      .SetText("EditInfo.CreateOprator", U16(r.GetEditInfo().GetCreateOprator()))
      .Set("EditInfo.EditCount", 0);
  f.Set("Result.DataListCnt", r.GetDataListCnt());
  for (short p = 0; p < r.GetDataListCnt(); ++p) {
    const std::string at = "DataPoint[" + std::to_string(p) + "].";
    f.Set(at + "Time", r.GetDataListTime(p))
        .Set(at + "UnitMois", r.GetDataListUnitMois(p))
        .Set(at + "TotalMois", r.GetDataListTotalMois(p));
  }
}

inline kfcard::HV83Result HV83Result(const CTdocHV83TitrData& r) {
  kfcard::HV83Result f;
  KFCommon(f, r);
  f.Set("Result.DRU1Volume", r.GetDRU1Volume())
      .SetText("Result.TitrReagentName", U16(r.GetTitrReagentName()))
      .Set("Result.TitrFactor", r.GetTitrFactor())
      .Set("Method.TitrPara.TitrBuretNo", r.GetTitrParaTitrBuretNo());
  return f;
}

inline kfcard::HC83Result HC83Result(const CTdocHC83TitrData& r) {
  kfcard::HC83Result f;
  KFCommon(f, r);
  f.Set("Method.CtrlPara.CellType", r.GetCtrlParaCellType())
      .Set("Sample.Factor", r.GetSampleFactor())
      .Set("Result.Factor", r.GetFactor());
  return f;
}

// --- The card ------------------------------------------------------------------------

// The PT results still on the cards: samples 9 and 10 of the caustic lye
// (DPU-83), the wine of casks 5 and 6 (PT-42) and the oil samples 4 and 5
// (PT-95).
inline void WriteSampleCardPT(const std::string& root) {
  const pt83card::Card dpu(root);
  dpu.WriteDirInfo({u"LYE"});
  dpu.WriteFileInfo("LYE", 2);
  dpu.WriteResult("LYE", 0, DPU83Result(PT83CausticLye(9)));
  dpu.WriteResult("LYE", 1, DPU83Result(PT83CausticLye(10)));
  const pt42card::Card pt42(root);
  pt42.WriteDirInfo("P4200789");
  pt42.WriteResult("001.OMD", PT42Result(PT42RedWine(5)));
  pt42.WriteResult("002.OMD", PT42Result(PT42RedWine(6)));
  const pt95::Card pt95(root);
  pt95.Write("R0004.PDF", PT95Result(PT95AcidValue(4)));
  pt95.Write("R0005.PDF", PT95Result(PT95AcidValue(5)));
}

// The KF results still on the card: toluene samples 9 and 10 (HV-83) and
// transformer-oil injections 5 and 6 (HC-83).
inline void WriteSampleCardKF(const std::string& root) {
  const kfcard::HV83Card hv(root);
  hv.WriteDirInfo({u"TOLUENE"});
  hv.WriteFileInfo("TOLUENE", 2);
  hv.WriteResult("TOLUENE", 0, HV83Result(HV83TolueneReplicate(9)));
  hv.WriteResult("TOLUENE", 1, HV83Result(HV83TolueneReplicate(10)));
  const kfcard::HC83Card hc(root);
  hc.WriteDirInfo({u"OIL"});
  hc.WriteFileInfo("OIL", 2);
  hc.WriteResult("OIL", 0, HC83Result(HC83TransformerOilReplicate(5)));
  hc.WriteResult("OIL", 1, HC83Result(HC83TransformerOilReplicate(6)));
}

}  // namespace orv::test::sample
