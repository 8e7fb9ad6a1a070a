// The first half of the PT-42 mapping: the record's header, the method with
// its titration, dose-step, control, calculation and print parameters, the
// reagent, the sample, the decimals and the graph settings. Offsets are the
// record offsets of the version-1.10 layout; number texts are read up to the
// next field's offset.
#include <cmath>
#include <limits>

#include "NumText.h"
#include "PT42ImportEngine.h"

namespace {

using Record = CTdocPT83TitrData;

// One field of a table: a number text, a whole number (the number cut toward
// zero) or a byte, and the record's setter that takes it.
struct Field {
  std::size_t offset;
  std::size_t width;
  void (Record::*number)(const double&);
  void (Record::*whole)(const int&);
  void (Record::*code)(const short&);
};
constexpr Field N(std::size_t offset, void (Record::*set)(const double&), std::size_t width = 9) {
  return {offset, width, set, nullptr, nullptr};
}
constexpr Field W(std::size_t offset, void (Record::*set)(const int&)) {
  return {offset, 7, nullptr, set, nullptr};
}
constexpr Field B(std::size_t offset, void (Record::*set)(const short&)) {
  return {offset, 1, nullptr, nullptr, set};
}

// The number cut toward zero; held to the int range (a damaged text can read
// as any number).
int Whole(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(value);
}

void Apply(Record& r, const PT42_RESULT_IMAGE& im, const Field& f) {
  if (f.number) {
    (r.*f.number)(im.Number(f.offset, f.width));
  } else if (f.whole) {
    (r.*f.whole)(Whole(im.Number(f.offset, f.width)));
  } else {
    (r.*f.code)(static_cast<short>(im.Byte(f.offset)));
  }
}

template <std::size_t n>
void ApplyAll(Record& r, const PT42_RESULT_IMAGE& im, const Field (&fields)[n]) {
  for (const Field& f : fields) Apply(r, im, f);
}

const Field kDoseFields[] = {
    N(76, &Record::SetDoseParaMaxVolume),   N(97, &Record::SetDoseParaStopLev),
    N(106, &Record::SetDoseParaDiffStopLev), W(115, &Record::SetDoseParaCutOffTime),
    N(122, &Record::SetDoseParaDispVolume),  W(138, &Record::SetDoseParaWaitTime),
};

const Field kEndSenseFields[] = {
    B(145, &Record::SetCtrlParaEPCount),      N(173, &Record::SetCtrlParaEndLev1st),
    N(182, &Record::SetCtrlParaEndLev2nd, 18), N(147, &Record::SetCtrlParaESence),
    N(156, &Record::SetCtrlParaESenceDiff),   B(65, &Record::SetCtrlParaDirecDeg),
    N(165, &Record::SetCtrlParaESenceDeg, 8), B(200, &Record::SetCtrlParaGain),
    N(201, &Record::SetCtrlParaDataSampPot),  N(210, &Record::SetCtrlParaDataSampVol),
    B(219, &Record::SetCtrlParaEPArea),       N(238, &Record::SetCtrlParaVolLower),
    N(247, &Record::SetCtrlParaVolUpper),     N(220, &Record::SetCtrlParaLevLower),
    N(229, &Record::SetCtrlParaLevUpper),     B(256, &Record::SetCtrlParaSeparation),
    N(257, &Record::SetCtrlParaSepaLev),      B(266, &Record::SetCtrlParaSepaLevStop),
    N(267, &Record::SetCtrlParaSepaEndLev),   B(276, &Record::SetCtrlParaAutoSimu),
    N(277, &Record::SetCtrlParaOverVol),
};

// The kind-dependent control block at 286, by titration mode.
const Field kCtrlMode0[] = {
    W(286, &Record::SetCtrlParaLimitTime),
    N(293, &Record::SetCtrlParaStability),
    W(302, &Record::SetCtrlParaDelayTime),
};
const Field kCtrlMode1[] = {N(287, &Record::SetCtrlParaCtrlSpd)};
const Field kCtrlMode3[] = {
    N(286, &Record::SetCtrlParaRelChgLev),   W(295, &Record::SetCtrlParaRelChgLevSpd),
    W(302, &Record::SetCtrlParaLagTime),     N(309, &Record::SetCtrlParaStatLev),
    W(318, &Record::SetCtrlParaEndTime),     N(325, &Record::SetCtrlParaEndLev),
    W(334, &Record::SetCtrlParaEdLimitTime), W(341, &Record::SetCtrlParaCutOffTime),
    N(348, &Record::SetCtrlParaUnitVol),     W(357, &Record::SetCtrlParaDispSpd),
    N(364, &Record::SetCtrlParaOffSetPot),
};
const Field kCtrlMode5[] = {
    W(286, &Record::SetCtrlParaIntegTime), W(293, &Record::SetCtrlParaStLimitTime),
    W(300, &Record::SetCtrlParaLimitTime), N(307, &Record::SetCtrlParaDisp1st),
    N(316, &Record::SetCtrlParaDisp2nd),   N(325, &Record::SetCtrlParaStabLev),
    N(334, &Record::SetCtrlParaChangLev),
};
const Field kCtrlMode8[] = {
    B(286, &Record::SetCtrlParaPe2Stab),           W(287, &Record::SetCtrlParaPe2IntegTime),
    W(294, &Record::SetCtrlParaPe2LimitTime),      N(301, &Record::SetCtrlParaPe2StabLev),
    W(310, &Record::SetCtrlParaPe2FastCutOffTime), N(317, &Record::SetCtrlParaPe2FastUnitVol),
    W(326, &Record::SetCtrlParaPe2FastDispSpd),    W(333, &Record::SetCtrlParaPe2SecoCutOffTime),
    N(340, &Record::SetCtrlParaPe2SecoUnitVol),    W(349, &Record::SetCtrlParaPe2SecoDispSpd),
    N(356, &Record::SetCtrlParaP2ChangLev),        W(365, &Record::SetCtrlParaP2ChangWaitTime),
};

const Field kConstantFields[] = {
    N(760, &Record::SetCalcParaConstC1), N(769, &Record::SetCalcParaConstC2),
    N(778, &Record::SetCalcParaConstC3), N(787, &Record::SetCalcParaConstC4),
    N(796, &Record::SetCalcParaConstC5), N(850, &Record::SetCalcParaConstR),
    N(715, &Record::SetCalcParaConstK1), N(724, &Record::SetCalcParaConstK2),
    N(733, &Record::SetCalcParaConstK3), N(742, &Record::SetCalcParaConstK4),
    N(751, &Record::SetCalcParaConstK5), N(681, &Record::SetCalcParaLiquTemp, 8),
    N(689, &Record::SetCalcParaCompTemp, 8),
};

const Field kPrintFields[] = {
    B(913, &Record::SetPrintParaGraph),        B(912, &Record::SetPrintParaDataList),
    B(887, &Record::SetPrintParaModelSerial),  B(888, &Record::SetPrintParaSampleNo),
    B(889, &Record::SetPrintParaTitrDate),     B(890, &Record::SetPrintParaSampleID),
    B(893, &Record::SetPrintParaMethodName),   B(894, &Record::SetPrintParaReagentName),
    B(895, &Record::SetPrintParaTitrPara),     B(896, &Record::SetPrintParaCtrlPara),
    B(897, &Record::SetPrintParaCalcPara),     B(898, &Record::SetPrintParaConstant),
    B(899, &Record::SetPrintParaReagentConst), B(900, &Record::SetPrintParaBlank),
    B(904, &Record::SetPrintParaInitInfo),     B(905, &Record::SetPrintParaFinalInfo),
    B(902, &Record::SetPrintParaDoseVolume),   B(906, &Record::SetPrintParaFinalVolume),
    B(907, &Record::SetPrintParaTitrTime),     B(908, &Record::SetPrintParaSampleSize),
    B(909, &Record::SetPrintParaEPData),       B(910, &Record::SetPrintParaResult),
    B(911, &Record::SetPrintParaOperator),
};

const Field kReagentFields[] = {
    N(1041, &Record::SetReagentFactor),    N(1050, &Record::SetReagentConstN),
    N(1059, &Record::SetReagentConstMW),   N(1068, &Record::SetReagentConstEQN, 12),
    N(697, &Record::SetReagentTempCoefA),  N(706, &Record::SetReagentTempCoefB),
};

const Field kSampleFields[] = {
    B(977, &Record::SetSampleMethodNo),
    N(989, &Record::SetSampleSize1),
    N(999, &Record::SetSampleConstMW),
    N(1008, &Record::SetSampleConstEQN, 10),
};

// The level range that the detector unit byte selects.
struct LevelRange {
  void (Record::*min)(const double&);
  void (Record::*max)(const double&);
};
const LevelRange kLevelRanges[] = {
    {&Record::SetGraphMinLevMV, &Record::SetGraphMaxLevMV},
    {&Record::SetGraphMinLevPH, &Record::SetGraphMaxLevPH},
    {&Record::SetGraphMinLevPT, &Record::SetGraphMaxLevPT},
    {&Record::SetGraphMinLevABS, &Record::SetGraphMaxLevABS},
    {&Record::SetGraphMinLevUA, &Record::SetGraphMaxLevUA},
    {&Record::SetGraphMinLevUS, &Record::SetGraphMaxLevUS},
};

// Two sample-number characters read as a decimal integer.
short SampleNumber(const PT42_RESULT_IMAGE& im, std::size_t offset) {
  return static_cast<short>(orv::AtoI(im.Text(offset, 2)));
}

}  // namespace

int CPT42ImportEngine::MapMethod() {
  const PT42_RESULT_IMAGE& im = *m_image;
  Record& r = m_record;

  r.InitParameter();
  r.SetUnitModel("PT-42");
  r.SetUnitSerial(GetCardSerial());
  for (void (Record::*flag)(const short&) :
       {&Record::SetFlagRecalc, &Record::SetFlagBeforeWt, &Record::SetFlagCombine,
        &Record::SetStopByReset, &Record::SetStopByError, &Record::SetIgnoreAlarm,
        &Record::SetFlagLearn, &Record::SetDListOver}) {
    (r.*flag)(0);
  }
  r.SetTitrDate(PT42TextToDate(im.Text(4853, 16)));
  r.SetConnectCh(1);
  r.SetPreampCode(MapPreamp(im.Byte(4836)));
  r.SetMethodNo(static_cast<short>(im.Byte(977)));
  r.SetCMethodName(im.Text(4, 17));
  r.SetSizeInpMode(0);
  r.SetMethodName(im.Text(21, 17));
  const int kind = im.Byte(39);
  const int formByte = im.Byte(40);
  if (kind == 4) return 0;

  const short m = MapTitrMode(kind, formByte);
  const short f = MapTitrForm(formByte);
  r.SetModeParaTitrMode(m);
  r.SetModeParaTitrForm(f);

  r.SetBefoParaCount(0);
  for (short i = 0; i < Record::kBefoCount; ++i) {
    r.SetBefoParaDoseMode(i, 0);
    r.SetBefoParaBuretteNo(i, 1);
    r.SetBefoParaDetectMode(i, 1);
    r.SetBefoParaMaxVolume(i, 20.0);
    r.SetBefoParaStopLev(i, 0.0);
    r.SetBefoParaDiffStopLev(i, 0.0);
    r.SetBefoParaCutOffTime(i, 0);
    r.SetBefoParaDispVolume(i, 0.1);
    r.SetBefoParaDispSpeed(i, 50);
    r.SetBefoParaDispDirec(i, 0);
    r.SetBefoParaWaitTime(i, 0);
    r.SetBefoParaStirSpeed(i, 4);
  }

  // Titration parameters.
  const short d1 = MapDetect(im.Byte(43), im.Byte(44), im.Byte(45));
  r.SetTitrParaBuretteNo(static_cast<short>(im.Byte(41)));
  r.SetTitrParaMaxVolume(im.Number(55, 9));
  r.SetTitrParaDetectMain(d1);
  r.SetTitrParaDetectSub(0);
  r.SetTitrParaPhPola(0);
  r.SetTitrParaDirection(static_cast<short>(im.Byte(64)));
  r.SetTitrParaWaitTime(Whole(im.Number(66, 7)));

  // The dose step: the titration's own dosing when it doses with the
  // titration's detection and burette, else a pre-titration step.
  const short d2 = MapDetect(im.Byte(85), im.Byte(86), im.Byte(87));
  if (im.Byte(38) == 1) {
    r.SetTitrParaDoseMode(0);
  } else if (d2 == d1 && im.Byte(74) == im.Byte(41)) {
    r.SetTitrParaDoseMode(static_cast<short>(im.Byte(73)));
    ApplyAll(r, im, kDoseFields);
    r.SetDoseParaDispSpeed(static_cast<short>(Whole(im.Number(131, 7))));
  } else {
    r.SetTitrParaDoseMode(0);
    r.SetBefoParaCount(1);
    r.SetBefoParaDoseMode(0, static_cast<short>(im.Byte(73)));
    r.SetBefoParaBuretteNo(0, static_cast<short>(im.Byte(74)));
    r.SetBefoParaDetectMode(0, d2);
    r.SetBefoParaMaxVolume(0, im.Number(76, 9));
    r.SetBefoParaStopLev(0, im.Number(97, 9));
    r.SetBefoParaDiffStopLev(0, im.Number(106, 9));
    r.SetBefoParaCutOffTime(0, Whole(im.Number(115, 7)));
    r.SetBefoParaDispVolume(0, im.Number(122, 9));
    r.SetBefoParaDispSpeed(0, static_cast<short>(Whole(im.Number(131, 7))));
    r.SetBefoParaDispDirec(0, static_cast<short>(im.Byte(64)));
    r.SetBefoParaWaitTime(0, Whole(im.Number(138, 7)));
    r.SetBefoParaStirSpeed(0, 4);
  }

  // End sense and control.
  ApplyAll(r, im, kEndSenseFields);
  r.SetCtrlParaESenceMode(1);
  r.SetCtrlParaDataSampMode(1);
  r.SetCtrlParaCtrlSpdMode(3);
  switch (m) {
    case 0:
    case 2:
      ApplyAll(r, im, kCtrlMode0);
      break;
    case 1:
      ApplyAll(r, im, kCtrlMode1);
      break;
    case 3:
    case 4:
    case 6:
      ApplyAll(r, im, kCtrlMode3);
      break;
    case 5:
      ApplyAll(r, im, kCtrlMode5);
      break;
    case 8:
      ApplyAll(r, im, kCtrlMode8);
      break;
    default:
      break;
  }
  r.SetCtrlParaOtherMode(1);
  r.SetCtrlParaUnitVol1st(2);
  r.SetCtrlParaUnitVol2nd(3);
  r.SetCtrlParaUnitVol3rd(4);
  r.SetCtrlParaUnitVol4th(5);
  r.SetCtrlParaChgDiff1st(20.0);
  r.SetCtrlParaChgDiff2nd(60.0);
  r.SetCtrlParaChgDiff3rd(100.0);
  for (void (Record::*set)(const int&) :
       {&Record::SetCtrlParaSampTime1, &Record::SetCtrlParaSampTime2, &Record::SetCtrlParaSampTime3,
        &Record::SetCtrlParaSampTime4, &Record::SetCtrlParaSampTime5}) {
    (r.*set)(0);
  }
  r.SetCtrlParaStirSpeed(4);

  // Calculation parameters.
  r.SetCalcParaMeasContents(MapSwap12(im.Byte(373)));
  r.SetCalcParaTargetEP(MapSwap12(im.Byte(373)));
  for (short i = 0; i < PT42_RESULT_IMAGE::kFormulas; ++i) {
    const std::size_t block = 374 + 61 * static_cast<std::size_t>(i);
    r.SetCalcParaFormulaFlag(i, static_cast<short>(im.Byte(block)));
    r.SetCalcParaFormula(i, CString(im.formula[i]));
    r.SetCalcParaUnit(i, im.Text(block + 52, 7));
    r.SetCalcParaEPPosition(i, static_cast<short>(im.Byte(block + 59) - 1));
    r.SetCalcParaDigit(i, 4);
    r.SetCalcParaFraction(i, 0);
    r.SetCalcParaBlankNo(i, 1);
    r.SetCalcParaCalcCheck(i, 0);
    r.SetCalcParaStdValue(i, 0.0);
    r.SetCalcParaPermit(i, 0.0);
  }
  ApplyAll(r, im, kConstantFields);
  r.SetCalcParaConstFA(1.0);
  r.SetCalcParaLiquComp(MapSwap12(im.Byte(680)));

  // Print switches.
  r.SetPrintParaFormat(MapPrintFormat(im.Byte(886)));
  ApplyAll(r, im, kPrintFields);
  r.SetPrintParaBefoRslt(0);

  // Reagent.
  r.SetReagentName(im.Text(1020, 21));
  r.SetReagentRest(im.reagentRest);
  ApplyAll(r, im, kReagentFields);

  // Sample.
  r.SetSampleHighSampleNo(SampleNumber(im, 971));
  r.SetSampleLowSampleNo(SampleNumber(im, 974));
  r.SetSampleID(im.Text(978, 11));
  ApplyAll(r, im, kSampleFields);
  r.SetSampleSize2(0.0);
  static const char* const kSizeUnits[] = {"g", "mg", "mL"};
  const int unit = im.Byte(998);
  if (unit >= 0 && unit <= 2) r.SetSampleSizeUnit(kSizeUnits[unit]);

  r.SetDecimalSampDigit(4);
  r.SetDecimalSampFraction(0);
  r.SetDecimalStatisDigit(4);
  r.SetDecimalStatisFraction(0);

  // Graph settings.
  r.SetGraphAutoRange(im.Byte(914) != 0 ? 1 : 0);
  r.SetGraphStatType(0);
  r.SetGraphDiff1stGraph(im.Byte(915) == 1 && f != 2 ? 1 : 0);
  r.SetGraphSubChGraph(0);
  r.SetGraphXGradCount(10);
  r.SetGraphYGradCount(10);
  const struct {
    void (Record::*min)(const double&);
    void (Record::*max)(const double&);
    double top;
  } kDefaultRanges[] = {
      {&Record::SetGraphMinLevMV, &Record::SetGraphMaxLevMV, 100.0},
      {&Record::SetGraphMinLevPH, &Record::SetGraphMaxLevPH, 1.0},
      {&Record::SetGraphMinLevUA, &Record::SetGraphMaxLevUA, 10.0},
      {&Record::SetGraphMinLevPT, &Record::SetGraphMaxLevPT, 100.0},
      {&Record::SetGraphMinLevABS, &Record::SetGraphMaxLevABS, 1.0},
      {&Record::SetGraphMinLevUS, &Record::SetGraphMaxLevUS, 100.0},
      {&Record::SetGraphMinTemp, &Record::SetGraphMaxTemp, 25.0},
      {&Record::SetGraphMinTime, &Record::SetGraphMaxTime, 60.0},
      {&Record::SetGraphMinAllVol, &Record::SetGraphMaxAllVol, 1.0},
      {&Record::SetGraphMinUniVol, &Record::SetGraphMaxUniVol, 1.0},
  };
  for (const auto& range : kDefaultRanges) {
    (r.*range.min)(0.0);
    (r.*range.max)(range.top);
  }
  if (f == 6) {
    r.SetGraphMinTime(im.Number(925, 18));
    r.SetGraphMaxTime(im.Number(916, 9));
  } else {
    r.SetGraphMinVolume(im.Number(925, 18));
    r.SetGraphMaxVolume(im.Number(916, 9));
    const int detectorUnit = im.Byte(44);
    if (detectorUnit >= 0 && detectorUnit <= 5) {
      const LevelRange& range = kLevelRanges[detectorUnit];
      (r.*range.min)(im.Number(952, 18));
      (r.*range.max)(im.Number(943, 9));
    }
  }
  r.SetGraphPLOTMode(im.Byte(970) != 0 ? 1 : 0);
  return 1;
}
