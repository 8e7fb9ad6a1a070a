// The second half of the PT-42 mapping: the variable list, the measured
// values, the results, the titration curve, the end-point candidates, the end
// points and the edit information. Runs after the first half, whose mode and
// form it reads back from the record.
#include <algorithm>

#include "NumText.h"
#include "PT42ImportEngine.h"

namespace {

using Record = CTdocPT83TitrData;

constexpr double kNotMeasured = 120.0;
constexpr int kVariables = 100;
constexpr int kFirst42Variable = 79;
constexpr int kFormTwoCandidates = 8;

// Names and values of the variable list; the end-point variables (EP, CEP,
// PK) get their values once the end points stand.
struct Variables {
  CString name[kVariables];
  double value[kVariables] = {};

  void Set(int index, const char* n, double v = 0.0) {
    name[index] = n;
    value[index] = v;
  }
  void Series(int first, const char* stem, int count, int from = 1) {
    for (int k = 0; k < count; ++k) {
      name[first + k] = CString(orv::FormatC("%s%d", stem, from + k));
      value[first + k] = 0.0;
    }
  }
};

}  // namespace

void CPT42ImportEngine::MapMeasured() {
  const PT42_RESULT_IMAGE& im = *m_image;
  Record& r = m_record;
  const short f = r.GetModeParaTitrForm();

  // Variables.
  r.SetVarlistRoundUpFlag(1);
  r.SetVarlistRoundUpDigit(8);
  Variables v;
  v.Series(0, "EP", 5);
  v.Series(5, "CEP", 5);
  v.Series(10, "CO", 5);
  for (int k = 0; k < 5; ++k) v.value[10 + k] = im.calcResult[k];
  v.Series(15, "FCO", 5);
  v.Set(20, "FI", im.beforeFVolume);
  v.Series(21, "C", 5);
  v.Set(26, "R", im.Number(850, 9));
  v.Series(27, "K", 5);
  for (int k = 0; k < 5; ++k) {
    v.value[21 + k] = im.Number(760 + 9 * static_cast<std::size_t>(k), 9);
    v.value[27 + k] = im.Number(715 + 9 * static_cast<std::size_t>(k), 9);
  }
  v.Set(32, "FA");
  v.Series(33, "BL", 10);
  for (int k = 0; k < 10; ++k) v.value[33 + k] = im.Number(4934 + 9 * static_cast<std::size_t>(k), 9);
  v.Set(43, "S", im.Number(989, 9));
  v.Set(44, "SMW", im.Number(999, 9));
  v.Set(45, "SEQN", im.Number(1008, 10));
  v.Set(46, "S1");
  v.Set(47, "S2");
  v.Set(48, "TF", im.Number(1041, 9));
  v.Set(49, "TN", im.Number(1050, 9));
  v.Set(50, "TMW", im.Number(1059, 9));
  v.Set(51, "TEQN", im.Number(1068, 12));
  v.Series(52, "PD", 10);
  v.Series(62, "PK", 5);
  v.Set(67, "CAVE");
  v.Set(68, "FV", im.Number(4910, 12));
  v.Set(69, "DV", im.Number(4922, 12));
  v.Set(70, "TM", static_cast<double>(im.titrTime));
  v.Set(71, "IP", im.Number(4892, 9));
  v.Set(72, "FP", im.Number(4901, 9));
  v.Set(73, "CONC");
  v.Series(74, "VT", 5);
  v.Series(79, "BL", 10, 11);
  for (int k = 0; k < 10; ++k) {
    v.value[79 + k] = im.Number(5024 + 9 * static_cast<std::size_t>(k), k == 9 ? 10 : 9);
  }
  v.Series(89, "N", 5);
  for (int k = 0; k < 5; ++k) v.value[89 + k] = im.Number(805 + 9 * static_cast<std::size_t>(k), 9);
  v.Set(94, "MW", im.Number(859, 9));
  v.Set(95, "EQN", im.Number(868, 18));
  v.Set(96, "DF", im.Number(2945, 9));
  v.Set(97, "DN", im.Number(2954, 9));
  v.Set(98, "DMW", im.Number(2963, 9));
  v.Set(99, "DEQN", im.Number(2972, 10));
  for (short i = 0; i < kVariables; ++i) {
    r.SetVarlistCalcVarName(i, v.name[i]);
    r.SetVarlistCalcVarValue(i, v.value[i]);
    r.SetVarlistCalcVarMode(i, 0);
    r.SetVarlistCalcVarUseFlag(i, 0);
    if (i >= kFirst42Variable) r.SetVarlistCalcVar42Flag(i, 1);
  }

  // Blanks and pre-titration results.
  for (short k = 0; k < Record::kCommonBlankCount; ++k) {
    r.SetCommonBlank(k, v.value[33 + k]);
  }
  r.SetBefoRsltCnt(0);
  for (short k = 0; k < Record::kBefoCount; ++k) {
    r.SetBefoBuretNo(k, 0);
    r.SetBefoVolume(k, 0.0);
  }
  r.SetLastVolume(0.0);

  // Measured values. 120.0 is the instrument's "not measured".
  const double initTemp = im.Number(4884, 8);
  r.SetInitTempFlag(initTemp == kNotMeasured ? 0 : 1);
  r.SetInitTemp(initTemp == kNotMeasured ? 0.0 : initTemp);
  r.SetInitLevel(im.Number(4892, 9));
  r.SetFinalTempFlag(0);
  r.SetFinalTemp(0.0);
  r.SetFinalLevel(im.Number(4901, 9));
  r.SetDoseVolume(im.Number(4922, 12));
  r.SetFinalVolume(im.Number(4910, 12));
  // The duration as a time of day on the instrument clock's first day.
  const std::int32_t n = im.titrTime;
  COleDateTime measTime;
  if (measTime.SetDateTime(2001, 1, 1 + n / 86400, (n % 86400) / 3600, (n % 3600) / 60, n % 60) !=
      0) {
    measTime.SetStatus(COleDateTime::invalid);
  }
  r.SetMeasTime(measTime);
  const double buretTemp = im.Number(4876, 8);
  r.SetBuretTempFlag(buretTemp == kNotMeasured ? 0 : 1);
  r.SetBuretTemp(buretTemp == kNotMeasured ? 0.0 : buretTemp);

  // Results.
  short valid = 0;
  for (short i = 0; i < Record::kCalcResultCount; ++i) {
    const bool ok = im.Byte(5280 + static_cast<std::size_t>(i)) == 1;
    r.SetCalcError(i, ok ? 0 : 1);
    r.SetCalcResult(i, im.calcResult[i]);
    if (ok) ++valid;
  }
  r.SetCalcResultCnt(valid);

  // Curve points: the file has room for 256.
  const int points = std::clamp<int>(im.dataCount, 0, PT42_RESULT_IMAGE::kDataPoints);
  r.SetDataListCnt(static_cast<short>(points));
  r.SetBeforeFVolume(im.beforeFVolume);
  for (short p = 0; p < points; ++p) {
    const double a = im.columnA[p];
    const double b = im.columnB[p];
    const double c = im.columnC[p];
    if (f == 6) {
      r.SetDataListTime(p, a);
      r.SetDataListLevel(p, b);
      r.SetDataListVolume(p, c);
      continue;
    }
    r.SetDataListVolume(p, a);
    r.SetDataListLevel(p, b);
    if (f == 2) {
      r.SetDataListDegVal(p, c);
      r.SetDataListDiff(p, 0.0);
    } else {
      r.SetDataListDiff(p, c);
    }
    r.SetDataListSubVal(p, 0.0);
    r.SetDataListStatus(p, static_cast<short>(im.Byte(8404 + static_cast<std::size_t>(p)) % 10));
  }

  // End-point candidates: 20 in the general layout, 8 in the form-2 one.
  const int declared = static_cast<std::int16_t>(im.candidateCount & 0xFFFF);
  const int candidates =
      std::clamp(declared, 0, f == 2 ? kFormTwoCandidates : int{Record::kCandidateCount});
  r.SetCandidateCnt(static_cast<short>(candidates));
  int q = 0;
  for (short i = 0; i < candidates; ++i) {
    if (f == 2) {
      r.SetCandidateDLNo(i, im.dataNumbers[i]);
      r.SetCandidateDLNo2(i, im.dataNumbers[2 * i + 1]);
      r.SetCandidateType(i, 3);
      r.SetCandidateStatus(i, 0);
      r.SetCandidateE6Val(i, 0.0);
      r.SetCandidateE7Val(i, 0.0);
      r.SetCandidateDegVal(i, im.lineValues[32 + i]);
      continue;
    }
    // The next point marked 3; a point marked 6 or 7, or the end of the
    // curve, stops the search there.
    auto status = [&](int at) {
      return at < PT42_RESULT_IMAGE::kDataPoints ? im.Byte(8404 + static_cast<std::size_t>(at)) : 0;
    };
    while (q < points && status(q) != 3 && status(q) != 6 && status(q) != 7) ++q;
    r.SetCandidateDLNo(i, static_cast<short>(q + 1));
    r.SetCandidateStatus(i, static_cast<short>(status(q)));
    r.SetCandidateDLNo2(i, 0);
    r.SetCandidateType(i, 0);
    r.SetCandidateE6Val(i, im.lineValues[i]);
    r.SetCandidateE7Val(i, im.lineValues[20 + i]);
    r.SetCandidateDegVal(i, 0.0);
    ++q;
  }

  // End points. The flag bytes say which of the five positions hold an end
  // point (EP list) or a level stop (level list).
  int flags[5];
  for (int j = 0; j < 5; ++j) flags[j] = im.Byte(5115 + static_cast<std::size_t>(j));
  auto inEpList = [&](int g) {
    if (f == 4) return g != 0 && g != 2;
    if (f == 1) return false;
    return g != 0;
  };
  auto inLevelList = [&](int g) {
    if (f == 4) return g == 2;
    if (f == 1) return g != 0;
    return false;
  };
  const double firstVolume = r.GetDataListVolume(0);
  const double lastVolume = r.GetDataListVolume(static_cast<short>(r.GetDataListCnt() - 1));
  const double w = 0.2 * (lastVolume - firstVolume);

  short epCount = 0;
  for (int j = 0; j < 5; ++j) {
    if (!inEpList(flags[j])) continue;
    const short i = epCount++;
    CTdocPT83EPData ep;
    ep.SetType(0);
    ep.SetEnable(1);
    ep.SetVolume(im.epVolume[j]);
    ep.SetLevel(im.epLevel[j]);
    if (f == 2) {
      // The crossing of level = a·volume + b and level = c·volume + d.
      const double a = im.lineValues[i];
      const double b = im.lineValues[8 + i];
      const double c = im.lineValues[16 + i];
      const double d = im.lineValues[24 + i];
      ep.SetType(3);
      if (a == c) {
        // Parallel lines do not cross: no end point.
        ep.SetEnable(0);
      } else {
        const double x = -(b - d) / (a - c);
        ep.SetTanVol1(x - w);
        ep.SetTanLev1(a * (x - w) + b);
        ep.SetTanVol2(x + w);
        ep.SetTanLev2(a * (x + w) + b);
        ep.SetTanVol3(x - w);
        ep.SetTanLev3(c * (x - w) + d);
        ep.SetTanVol4(x + w);
        ep.SetTanLev4(c * (x + w) + d);
      }
    }
    r.SetEPDataEP(i, ep);
  }
  r.SetEPDataEPCnt(epCount);
  for (short i = epCount; i < Record::kEPDataCount; ++i) {
    CTdocPT83EPData empty;
    empty.SetType(0);
    empty.SetEnable(0);
    r.SetEPDataEP(i, empty);
  }

  short levelCount = 0;
  for (int j = 0; j < 5; ++j) {
    if (!inLevelList(flags[j])) continue;
    CTdocPT83EPData lv;
    lv.SetType(1);
    lv.SetEnable(1);
    lv.SetVolume(im.epVolume[j]);
    lv.SetLevel(im.epLevel[j]);
    r.SetEPDataLv(levelCount++, lv);
  }
  r.SetEPDataLvCnt(levelCount);
  for (short i = levelCount; i < Record::kEPDataCount; ++i) {
    CTdocPT83EPData empty;
    empty.SetType(1);
    empty.SetEnable(0);
    r.SetEPDataLv(i, empty);
  }

  // The end-point variables, read back from the end points in force.
  for (short i = 0; i < 5; ++i) {
    r.SetVarlistCalcVarValue(i, r.GetEPEnable(i) != 0 ? r.GetEPVolume(i) : 0.0);
    r.SetVarlistCalcVarValue(static_cast<short>(5 + i), r.GetCorrectedEPVolume(i));
    r.SetVarlistCalcVarValue(static_cast<short>(62 + i), r.GetPKFromEPData(i));
  }

  // Edit information.
  const CString operatorName = im.Text(4837, 16);
  r.SetEditInfoCreateOprator(operatorName);
  r.SetEditInfoEditOprator(operatorName);
  r.SetEditInfoEditCount(1);
  r.SetUseConstFlag();
}
