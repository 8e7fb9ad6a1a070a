#include "PT95ResultMapping.h"

#include <algorithm>
#include <string>

#include "NumText.h"
#include "OleDateTime.h"
#include "TdocPT83Common.h"
#include "TdocPT95TitrData.h"

namespace orv::pt95 {
namespace {

// Capacities of the record's lists.
constexpr int kEndPoints = 5;
constexpr int kDataPoints = 256;
constexpr int kCandidates = 20;
constexpr int kResults = 5;
constexpr int kBurettes = 10;
constexpr int kSteps = 5;

// The image read by group and index in the conversions of the mapping.
class Fields {
 public:
  explicit Fields(const PT95_RESULT_IMAGE& image) : m_image(image) {}

  // The field's characters up to its first zero byte.
  CString Text(int group, int index = 0) const { return CString(m_image.Text(group, index)); }
  CString Value(int group, int index = 0) const {
    return TidyValueText(m_image.Text(group, index).c_str());
  }
  int Whole(int group, int index = 0) const { return orv::AtoI(Value(group, index)); }
  int Number(int group, int index = 0) const {
    return orv::AtoI(m_image.Text(group, index).c_str());
  }
  short Byte(int group, int index = 0) const {
    return static_cast<short>(m_image.Byte(group, index));
  }
  short BytePlusOne(int group, int index = 0) const {
    return static_cast<short>(m_image.Byte(group, index) + 1);
  }
  short UnsignedByte(int group, int index = 0) const {
    return static_cast<short>(m_image.UnsignedByte(group, index));
  }
  short Int16(int group, int index = 0) const { return m_image.Int16(group, index); }
  int Int32(int group, int index = 0) const { return m_image.Int32(group, index); }
  double Double(int group, int index = 0) const { return m_image.Double(group, index); }
  short ByteAt(std::size_t offset) const {
    return static_cast<short>(m_image.SignedByteAt(offset));
  }
  // A text of one character whose code is the byte, also for the byte 0.
  CString CharText(int group) const {
    return CString(static_cast<char>(m_image.UnsignedByte(group)), 1);
  }

 private:
  const PT95_RESULT_IMAGE& m_image;
};

short Clamped(int value, int capacity) {
  return static_cast<short>(std::clamp(value, 0, capacity));
}

// Characters [pos, pos + count) of text as a base-10 number; 0 when empty.
int DatePart(const std::string& text, std::size_t pos, std::size_t count) {
  return pos < text.size() ? orv::AtoI(text.substr(pos, count).c_str()) : 0;
}

// Table 1: units, temperatures, levels, results.
void MapUnitsAndResults(const Fields& in, CTdocPT95TitrData& r) {
  r.SetUnitModel(CString("PT-95"));
  r.SetUnitSerial(in.Text(211));
  r.SetUnitVersion(in.Text(212));
  r.SetNUXSerial(in.Text(215));
  r.SetNUXVersion(in.Text(216));
  for (short i = 0; i < kBurettes; ++i) {
    r.SetDRUSerial(i, in.Text(213, i));
    r.SetDRUVersion(i, in.Text(214, i));
  }
  r.SetInitTempFlag(in.Byte(2));
  r.SetInitTemp(in.Value(3));
  r.SetInitLevel(in.Value(4));
  r.SetFinalTempFlag(in.Byte(5));
  r.SetFinalTemp(in.Value(6));
  r.SetFinalLevel(in.Value(7));
  for (short i = 0; i < kResults; ++i) {
    r.SetCalcResult(i, in.Value(8, i));
    r.SetCalcUnit(i, in.Text(9, i));
    r.SetCalcSuccess(i, in.Byte(10, i));
  }
  r.SetEPDataEPCnt(Clamped(in.Byte(11), kEndPoints));
  r.SetFinalVolume(in.Value(28));
  r.SetBuretTemp(in.Value(29));
  r.SetBuretTempFlag(in.Byte(30));
}

// Table 2: the titration date and the measuring time.
void MapDates(const PT95_RESULT_IMAGE& image, CTdocPT95TitrData& r) {
  const std::string date = image.Text(26);
  const std::string time = image.Text(27);
  r.SetTitrDate(COleDateTime(DatePart(date, 0, 4), DatePart(date, 4, 2), DatePart(date, 6, 2),
                             DatePart(time, 0, 2), DatePart(time, 2, 2), DatePart(time, 4, 2)));
  const std::string measured = image.Text(25);
  r.SetMeasTime(COleDateTime(2001, 1, 1, DatePart(measured, 0, 2), DatePart(measured, 2, 2),
                             DatePart(measured, 4, 2)));
}

// Table 3: constants and titration information.
void MapConstants(const Fields& in, CTdocPT95TitrData& r) {
  for (short i = 0; i < 5; ++i) {
    r.SetConstPK(i, in.Value(47, i));
    r.SetConstFCO(i, in.Value(48, i));
    r.SetConstPD(i, in.Value(50, i));
    r.SetConstVTi(i, in.Value(51, i));
  }
  r.SetConstFI(in.Value(49));
  r.SetConstDV(in.Value(52));
  for (short i = 0; i < 10; ++i) {
    r.SetConstBL(i, in.Value(53, i));
    r.SetConstTF(i, in.Value(54, i));
  }
  r.SetStopByReset(in.Byte(56));
  r.SetAfterTitrNum(in.Byte(57));
  r.SetFlagRecalc(static_cast<short>(0));
  r.SetPreampCode(in.UnsignedByte(217));
  r.SetMethodNo(in.Byte(58));
  r.SetMethodName(in.Text(59));
}

// Table 4: titration and dose parameters.
void MapTitrationAndDose(const Fields& in, CTdocPT95TitrData& r) {
  r.SetTitrParaTitrMode(CTdocPT83Common::MethodModeConv(in.Byte(62), 1));
  r.SetTitrParaTitrForm(CTdocPT83Common::MethodFormConv(in.Byte(63), 1));
  r.SetTitrParaBlankMode(in.Byte(64));
  r.SetTitrParaBuretteNo(in.BytePlusOne(65));
  r.SetTitrParaDetectMain(CTdocPT83Common::DetectModeConv(in.Byte(66), 1));
  r.SetTitrParaDetectSub(CTdocPT83Common::DetectModeConv(in.Byte(67), 1));
  r.SetTitrParaPhPola(in.Byte(68));
  r.SetTitrParaDirection(in.Byte(69));
  r.SetTitrParaMaxVolume(in.Value(70));
  r.SetTitrParaDoseMode(in.Byte(71));
  r.SetTitrParaWaitTime(in.Whole(72));
  r.SetDoseParaMaxVolume(in.Value(73));
  r.SetDoseParaStopLev(in.Value(74));
  r.SetDoseParaDiffStopLev(in.Value(75));
  r.SetDoseParaCutOffTime(in.Whole(76));
  r.SetDoseParaDispVolume(in.Value(77));
  r.SetDoseParaDispSpeed(static_cast<short>(in.Whole(79)));
  r.SetDoseParaWaitTime(in.Whole(78));
}

// Table 5: control parameters.
void MapControl(const Fields& in, CTdocPT95TitrData& r) {
  r.SetCtrlParaEPCount(in.BytePlusOne(80));
  r.SetCtrlParaGain(in.BytePlusOne(81));
  r.SetCtrlParaCtrlSpd(in.Byte(82));
  r.SetCtrlParaStirSpeed(in.Byte(83));
  r.SetCtrlParaEndLev1st(in.Value(84));
  r.SetCtrlParaEndLev2nd(in.Value(85));
  r.SetCtrlParaRelChgLev(in.Value(86));
  r.SetCtrlParaRelChgLevSpd(in.Whole(88));
  r.SetCtrlParaLagTime(in.Whole(89));
  r.SetCtrlParaStatLev(in.Value(90));
  r.SetCtrlParaEdLimitTime(in.Whole(91));
  r.SetCtrlParaOffSetPot(in.Value(92));
  r.SetCtrlParaSampTime1(in.Whole(94, 0));
  r.SetCtrlParaSampTime2(in.Whole(94, 1));
  r.SetCtrlParaSampTime3(in.Whole(94, 2));
  r.SetCtrlParaSampTime4(in.Whole(94, 3));
  r.SetCtrlParaSampTime5(in.Whole(94, 4));
  r.SetCtrlParaESence(in.Value(95));
  r.SetCtrlParaDirecDeg(in.Byte(96));
  r.SetCtrlParaESenceDeg(in.Value(97));
  r.SetCtrlParaESenceDiff(in.Value(98));
  r.SetCtrlParaAutoSimu(in.ByteAt(PT95_RESULT_IMAGE::kAutoSimuOffset));
  r.SetCtrlParaESenceFlag(in.Byte(99));
  r.SetCtrlParaDataSampPot(in.Value(100));
  r.SetCtrlParaDataSampVol(in.Value(101));
  r.SetCtrlParaStability(in.Value(102));
  r.SetCtrlParaDelayTime(in.Whole(103));
  r.SetCtrlParaLimitTime(in.Whole(104));
  r.SetCtrlParaUnitVol1st(in.Value(105));
  r.SetCtrlParaUnitVol2nd(in.Value(106));
  r.SetCtrlParaUnitVol3rd(in.Value(107));
  r.SetCtrlParaUnitVol4th(in.Value(108));
  r.SetCtrlParaChgDiff1st(in.Value(109));
  r.SetCtrlParaChgDiff2nd(in.Value(110));
  r.SetCtrlParaChgDiff3rd(in.Value(111));
  r.SetCtrlParaCtrlSpdSet(in.Value(112));
  r.SetCtrlParaCutOffTime(in.Whole(113));
  r.SetCtrlParaUnitVol(in.Value(114));
  r.SetCtrlParaDispSpd(in.Whole(115));
  r.SetCtrlParaIntegTime(in.Whole(116));
  r.SetCtrlParaStLimitTime(in.Whole(117));
  r.SetCtrlParaDisp1st(in.Value(118));
  r.SetCtrlParaDisp2nd(in.Value(119));
  r.SetCtrlParaStabirityOIL(in.Value(120));
  r.SetCtrlParaChangLev(in.Value(121));
  r.SetCtrlParaOverVol(in.Value(122));
  r.SetCtrlParaEPArea(in.Byte(123));
  r.SetCtrlParaVolLower(in.Value(124));
  r.SetCtrlParaVolUpper(in.Value(125));
  r.SetCtrlParaLevLower(in.Value(126));
  r.SetCtrlParaLevUpper(in.Value(127));
  r.SetCtrlParaSeparation(in.Byte(128));
  r.SetCtrlParaSepaLev(in.Value(129));
  r.SetCtrlParaSepaLevStop(in.Byte(130));
  r.SetCtrlParaEndLev(in.Value(131));
  r.SetCtrlParaEndTime(in.Whole(132));
}

// Table 6: calculation parameters. With a calculation type other than 0
// only the first result stands.
void MapCalculation(const Fields& in, CTdocPT95TitrData& r) {
  short type = in.Byte(133);
  if (type == 1) {
    type = 2;
  } else if (type == 2) {
    type = 1;
  }
  r.SetCalcParaCalcType(type);
  r.SetCalcParaCalcFormula(in.Byte(134));
  for (short i = 0; i < kResults; ++i) {
    if (i > 0 && type != 0) {
      r.SetCalcParaEpPositionSet(i, static_cast<short>(0));
      r.SetCalcResult(i, CString());
      r.SetCalcUnit(i, CString());
      r.SetCalcSuccess(i, static_cast<short>(0));
    } else {
      r.SetCalcParaEpPositionSet(i, in.Byte(135, i));
    }
    r.SetCalcParaFormula(i, in.Text(136, i));
    r.SetCalcParaUnit(i, in.Text(137, i));
    r.SetCalcParaEPPosition(i, in.Byte(138, i));
    r.SetCalcParaDigit(i, in.Byte(140, i));
    r.SetCalcParaFraction(i, in.Byte(141, i));
    r.SetCalcParaCalcCheck(i, in.Byte(142, i));
    r.SetCalcParaStdValue(i, in.Value(143, i));
    r.SetCalcParaPermit(i, in.Value(144, i));
  }
  r.SetCalcParaCalcTempComp(in.Byte(145));
  r.SetCalcParaCorrTemp(in.Value(146));
  r.SetCalcParaLiquTemp(in.Value(147));
  r.SetCalcParaCompTemp(in.Value(148));
  r.SetCalcParaParameterA(in.Value(149));
  r.SetCalcParaParameterB(in.Value(150));
  r.SetCalcParaBlankReplace(in.Byte(151));
  r.SetCalcParaFactorReplace(in.Byte(152));
}

// Table 7: report switches, groups 153 to 177 in this order.
void MapReport(const Fields& in, CTdocPT95TitrData& r) {
  r.SetReportParaFormat(in.Byte(153));
  r.SetReportParaDataList(in.Byte(154));
  r.SetReportParaGraph(in.Byte(155));
  r.SetReportParaModelSerial(in.Byte(156));
  r.SetReportParaMethodName(in.Byte(157));
  r.SetReportParaSampleNo(in.Byte(158));
  r.SetReportParaSampleID(in.Byte(159));
  r.SetReportParaTitrDate(in.Byte(160));
  r.SetReportParaReagentName(in.Byte(161));
  r.SetReportParaTitrPara(in.Byte(162));
  r.SetReportParaCtrlPara(in.Byte(163));
  r.SetReportParaCalcPara(in.Byte(164));
  r.SetReportParaConstant(in.Byte(165));
  r.SetReportParaBlank(in.Byte(166));
  r.SetReportParaPreRslt(in.Byte(167));
  r.SetReportParaInitInfo(in.Byte(168));
  r.SetReportParaFinalInfo(in.Byte(169));
  r.SetReportParaDoseVolume(in.Byte(170));
  r.SetReportParaFinalVolume(in.Byte(171));
  r.SetReportParaTitrTime(in.Byte(172));
  r.SetReportParaSampleSize(in.Byte(173));
  r.SetReportParaSampleConst(in.Byte(174));
  r.SetReportParaEPData(in.Byte(175));
  r.SetReportParaResult(in.Byte(176));
  r.SetReportParaOperator(in.Byte(177));
}

// Tables 8 and 9: constant parameters, pre-titration steps, after-titration.
void MapConstantAndSteps(const Fields& in, CTdocPT95TitrData& r) {
  for (short i = 0; i < 5; ++i) {
    r.SetConstParaConcCoeff(i, in.Value(178, i));
    r.SetConstParaUnitCoeff(i, in.Value(179, i));
  }
  r.SetConstParaConstant(in.Value(180));
  r.SetConstParaLocalFactor(in.Value(181));
  for (short i = 0; i < kSteps; ++i) {
    r.SetPreParaDoseMode(i, in.Byte(182, i));
    r.SetPreParaBuretteNo(i, in.BytePlusOne(183, i));
    r.SetPreParaDetectMode(i, CTdocPT83Common::DetectModeConv(in.Byte(184, i), 1));
    r.SetPreParaMaxVolume(i, in.Value(185, i));
    r.SetPreParaStopLev(i, in.Value(186, i));
    r.SetPreParaDiffStopLev(i, in.Value(187, i));
    r.SetPreParaCutOffTime(i, in.Whole(188, i));
    r.SetPreParaDispVolume(i, in.Value(189, i));
    r.SetPreParaDispDirec(i, in.Byte(190, i));
    r.SetPreParaWaitTime(i, in.Whole(191, i));
    r.SetPreParaDispSpeed(i, static_cast<short>(in.Whole(192, i)));
    r.SetPreParaStirSpeed(i, in.Byte(193, i));
  }
  r.SetAfterMode(in.Byte(194));
  r.SetAfterMethodNo(in.Byte(195));
  r.SetAfterTitrCunt(in.Byte(196));
}

// Table 10: sample.
void MapSample(const Fields& in, CTdocPT95TitrData& r) {
  r.SetSampleHighSampleNo(static_cast<short>(in.Number(198)));
  r.SetSampleLowSampleNo(static_cast<short>(in.Number(199)));
  r.SetSampleSize(in.Value(200));
  static const char* const kUnits[] = {"mL", "g", "mg"};
  const short unit = in.Byte(201);
  if (unit >= 0 && unit < 3) r.SetSampleUnit(CString(kUnits[unit]));
  r.SetSampleName(in.Text(202));
  r.SetSampleMethodNo(in.Byte(203));
  r.SetSampleMethodName(in.Text(204));
  r.SetSampleChanger(in.Byte(205));
  r.SetSampleSeqMode(in.Byte(206));
  r.SetSampleConstMW(in.CharText(207));
  r.SetSampleConstEQN(in.CharText(208));
}

// Table 11: display settings the file does not carry.
void MapDisplaySettings(CTdocPT95TitrData& r) {
  const short zero = 0;
  r.SetDecimalSampDigit(static_cast<short>(4));
  r.SetDecimalStatisDigit(static_cast<short>(4));
  r.SetDecimalSampFraction(zero);
  r.SetDecimalStatisFraction(zero);
  r.SetGraphAutoRange(zero);
  r.SetGraphStatType(zero);
  r.SetGraphSubChGraph(zero);
  r.SetGraphPLOTMode(zero);
  r.SetGraphDiff1stGraph(static_cast<short>(r.GetReportParaGraph() == 2 ? 1 : 0));
  r.SetGraphXGradCount(static_cast<short>(10));
  r.SetGraphYGradCount(static_cast<short>(10));
  for (void (CTdocPT95TitrData::*set)(const double&) :
       {&CTdocPT95TitrData::SetGraphMinLevMV, &CTdocPT95TitrData::SetGraphMinLevPH,
        &CTdocPT95TitrData::SetGraphMinLevUA, &CTdocPT95TitrData::SetGraphMinLevPT,
        &CTdocPT95TitrData::SetGraphMinLevABS, &CTdocPT95TitrData::SetGraphMinLevUS,
        &CTdocPT95TitrData::SetGraphMinTemp, &CTdocPT95TitrData::SetGraphMinTime,
        &CTdocPT95TitrData::SetGraphMinAllVol, &CTdocPT95TitrData::SetGraphMinUniVol})
    (r.*set)(0.0);
  r.SetGraphMaxLevMV(100.0);
  r.SetGraphMaxLevPT(100.0);
  r.SetGraphMaxLevUS(100.0);
  r.SetGraphMaxLevPH(1.0);
  r.SetGraphMaxLevABS(1.0);
  r.SetGraphMaxAllVol(1.0);
  r.SetGraphMaxUniVol(1.0);
  r.SetGraphMaxLevUA(10.0);
  r.SetGraphMaxTemp(25.0);
  r.SetGraphMaxTime(60.0);
  r.SetVarlistRoundUpFlag(1);
  r.SetVarlistRoundUpDigit(static_cast<short>(4));
}

// Table 12: the names of the calculation variables by slot: each stem
// numbered from 1 to its count, or taken alone (count 0).
void MapVariableNames(CTdocPT95TitrData& r) {
  static const struct {
    const char* stem;
    int count;
  } kSlots[] = {{"EP", 5}, {"CEP", 5}, {"CO", 5},   {"FCO", 5}, {"FI", 0}, {"C", 5},
                {"R", 0},  {"K", 5},   {"FA", 0},   {"BL", 10}, {"S", 0},  {"TF", 10},
                {"PD", 5}, {"PK", 5},  {"CAVE", 0}, {"FV", 0},  {"DV", 0}, {"TM", 0},
                {"IP", 0}, {"FP", 0},  {"CONC", 0}, {"VT", 5}};
  short slot = 0;
  for (const auto& s : kSlots) {
    if (s.count == 0) r.SetVarlistCalcVarName(slot++, CString(s.stem));
    for (int k = 1; k <= s.count; ++k)
      r.SetVarlistCalcVarName(slot++, CString(std::string(s.stem) + std::to_string(k)));
  }
}

// Table 13: curve, candidates, end points; every slot is written whatever
// the counts say.
void MapCurveAndEndPoints(const Fields& in, CTdocPT95TitrData& r) {
  r.SetDataListCnt(Clamped(in.Int16(31), kDataPoints));
  r.SetDListOver(in.Int16(33));
  for (short i = 0; i < kDataPoints; ++i) {
    r.SetDataListVolume(i, in.Double(34, i));
    r.SetDataListLevel(i, in.Double(35, i));
    r.SetDataListDiff(i, in.Double(36, i));
    r.SetDataListTime(i, in.Int32(37, i));
    r.SetDataListStatus(i, in.Int16(38, i));
  }
  r.SetCandidateCnt(Clamped(in.Int16(39), kCandidates));
  for (short i = 0; i < kCandidates; ++i) {
    r.SetCandidateDLNo(i, in.Int16(40, i));
    r.SetCandidateDLNo2(i, in.Int16(41, i));
    r.SetCandidateType(i, in.Int16(42, i));
    r.SetCandidateStatus(i, in.Int16(43, i));
    r.SetCandidateE6Val(i, in.Double(44, i));
    r.SetCandidateE7Val(i, in.Double(45, i));
    r.SetCandidateDegVal(i, in.Double(46, i));
  }
  for (short i = 0; i < kEndPoints; ++i) {
    r.SetEPDataEPType(i, in.Byte(13, i));
    r.SetEPDataEPEnable(i, in.Byte(12, i));
    r.SetEPDataVolume(i, in.Value(14, i));
    r.SetEPDataLevel(i, in.Value(15, i));
    r.SetEPDataCVolume(i, in.Value(16, i));
    r.SetEPDataTanVol1(i, in.Value(17, i));
    r.SetEPDataTanLev1(i, in.Value(18, i));
    r.SetEPDataTanVol2(i, in.Value(19, i));
    r.SetEPDataTanLev2(i, in.Value(20, i));
    r.SetEPDataTanVol3(i, in.Value(21, i));
    r.SetEPDataTanLev3(i, in.Value(22, i));
    r.SetEPDataTanVol4(i, in.Value(23, i));
    r.SetEPDataTanLev4(i, in.Value(24, i));
  }
}

}  // namespace

CString TidyValueText(const char* text) {
  CString value(text ? text : "");
  if (value.GetLength() < 3) return value;
  const char first = value[0];
  CString rest = value.Mid(1);
  rest.Trim();
  if (first != ' ') rest = CString(first, 1) + rest;
  const int blank = rest.ReverseFind(' ');
  if (blank > 0) {
    rest = rest.Left(blank);
    rest.TrimRight();
  }
  if (!rest.IsEmpty()) rest = rest.Left(rest.GetLength() - 1);
  return rest;
}

int MapResult(const PT95_RESULT_IMAGE& image, CTdocPT95TitrData& record) {
  const Fields in(image);
  record.InitParameter();
  MapUnitsAndResults(in, record);
  MapDates(image, record);
  MapConstants(in, record);
  MapTitrationAndDose(in, record);
  MapControl(in, record);
  MapCalculation(in, record);
  MapReport(in, record);
  MapConstantAndSteps(in, record);
  MapSample(in, record);
  MapDisplaySettings(record);
  MapVariableNames(record);
  MapCurveAndEndPoints(in, record);
  const CString operatorName = in.Text(210);
  record.SetEditInfoCreateOprator(operatorName);
  record.SetEditInfoEditOprator(operatorName);
  record.SetEditInfoEditCount(1);
  record.SetUseConstFlag();
  return 1;
}

}  // namespace orv::pt95
