// Test-side builders of the sample results in testdata/sample/: titrations
// synthesised from a potential curve with known equivalence points, set into
// a PT-83 record through its own setters as the import would, with the end
// points where the curve is steepest and the results computed by the
// record's recalculation. The sample tests check that the stored documents
// are still these builders' output (ORV_WRITE_TESTDATA=1 rewrites them).
#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "PT83VariableNames.h"
#include "TdocPT83TitrData.h"

namespace orv::test::sample {

// A curve point: volume in mL, potential in mV.
struct Point {
  double volume;
  double level;
};

inline double Round(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::floor(value * scale + 0.5) / scale;
}

// The points an instrument doses: big steps where the potential changes
// slowly, small ones near the equivalence points; volumes to 4 decimals,
// potentials to 1 decimal.
template <typename Curve>
std::vector<Point> Dose(const Curve& potential, const std::vector<double>& equivalences, double last) {
  std::vector<Point> points;
  double v = 0.0;
  while (v <= last + 1e-9 && points.size() < 512) {
    points.push_back({Round(v, 4), Round(potential(v), 1)});
    double nearest = 1e9;
    for (double e : equivalences) nearest = std::min(nearest, std::fabs(v - e));
    v += nearest < 0.3 ? 0.02 : nearest < 1.0 ? 0.05 : 0.25;
  }
  return points;
}

// The index of the steepest point between two volumes.
inline int Steepest(const std::vector<Point>& points, double from, double to) {
  int best = 1;
  double bestSlope = -1.0;
  for (size_t i = 1; i + 1 < points.size(); ++i) {
    if (points[i].volume < from || points[i].volume > to) continue;
    const double slope = std::fabs((points[i + 1].level - points[i - 1].level) /
                                   (points[i + 1].volume - points[i - 1].volume));
    if (slope > bestSlope) {
      bestSlope = slope;
      best = static_cast<int>(i);
    }
  }
  return best;
}

// What the two samples share: units, method, variable names, curve, end
// points and the import's own calculation.
inline void Fill(CTdocPT83TitrData& r, const std::vector<Point>& points, const std::vector<int>& endPoints,
                 const COleDateTime& titrated) {
  const std::vector<std::string> names = PT83VariableNames();
  for (short i = 0; i < 100; ++i) {
    r.SetVarlistCalcVarName(i, names[static_cast<size_t>(i)].c_str());
    r.SetVarlistCalcVarMode(i, 0);
  }
  r.SetTitrDate(titrated);
  r.SetRecalcDate(titrated);
  r.SetModeParaTitrMode(1);  // Auto Titration
  r.SetModeParaTitrForm(0);  // EP Stop
  r.SetTitrParaDetectMain(1);  // Ch1, mV
  r.SetTitrParaBuretteNo(1);
  r.SetTitrParaMaxVolume(20.0);
  r.SetCtrlParaEPCount(static_cast<short>(endPoints.size()));
  r.SetDataListCnt(static_cast<short>(points.size()));
  double seconds = 0.0;
  for (size_t k = 0; k < points.size(); ++k) {
    const short i = static_cast<short>(k);
    r.SetDataListVolume(i, points[k].volume);
    r.SetDataListLevel(i, points[k].level);
    const size_t a = k == 0 ? 0 : k - 1;
    const size_t b = k + 1 < points.size() ? k + 1 : k;
    const double dv = points[b].volume - points[a].volume;
    r.SetDataListDiff(i, dv > 0 ? Round((points[b].level - points[a].level) / dv, 1) : 0.0);
    r.SetDataListDegVal(i, 0.0);
    r.SetDataListTime(i, seconds);
    r.SetDataListSubVal(i, 0.0);
    r.SetDataListStatus(i, 0);
    seconds += 3.0;
  }
  r.SetMeasTime(COleDateTime(2001, 1, 1, 0, static_cast<int>(seconds) / 60, static_cast<int>(seconds) % 60));
  r.SetInitLevel(points.front().level);
  r.SetFinalLevel(points.back().level);
  r.SetFinalVolume(points.back().volume);
  r.SetDoseVolume(points.back().volume);
  for (size_t n = 0; n < endPoints.size(); ++n) {
    const Point& p = points[static_cast<size_t>(endPoints[n])];
    CTdocPT83CandidateData candidate;
    candidate.SetDLNo(static_cast<short>(endPoints[n] + 1));
    candidate.SetDLNo2(static_cast<short>(endPoints[n] + 1));
    candidate.SetType(0);
    candidate.SetStatus(1);
    candidate.SetE6Val(Round(std::fabs(points[static_cast<size_t>(endPoints[n]) + 1].level -
                                       points[static_cast<size_t>(endPoints[n]) - 1].level), 1));
    candidate.SetE7Val(Round(r.GetDataListDiff(static_cast<short>(endPoints[n])), 1));
    candidate.SetDegVal(0.0);
    r.AddCandidateData(candidate);
    CTdocPT83EPData ep;
    ep.SetType(0);
    ep.SetEnable(1);
    ep.SetVolume(p.volume);
    ep.SetLevel(p.level);
    r.AddEPData(ep);
  }
  r.SetCalcParaConstK1(0.1);  // mol/L of the titrant
  r.SetDecimalSampDigit(4);
  r.SetDecimalSampFraction(0);
  for (short i = 0; i < 5; ++i) {
    r.SetCalcParaDigit(i, 2);
    r.SetCalcParaFraction(i, 0);
  }
  r.SetSampleSizeUnit("g");
  r.SetEditInfoCreateDate(titrated);
  r.SetEditInfoCreateOprator("Sato");
  r.SetEditInfoEditCount(0);
}

// A PT-83 result with two end points: sodium hydroxide and sodium carbonate
// in a caustic lye, titrated with 0.1 mol/L hydrochloric acid on a pH
// electrode read in mV. The potential rises in two steps, at 7.40 mL
// (hydroxide and the first carbonate step) and at 10.37 mL (hydrogen
// carbonate).
inline CTdocPT83TitrData PT83TwoEndPoints() {
  auto potential = [](double v) {
    return -330.0 + 125.0 * (1.0 + std::tanh((v - 7.40) / 0.30)) + 110.0 * (1.0 + std::tanh((v - 10.37) / 0.25)) +
           4.0 * v;
  };
  const std::vector<Point> points = Dose(potential, {7.40, 10.37}, 14.0);
  CTdocPT83TitrData r;
  Fill(r, points, {Steepest(points, 6.0, 8.8), Steepest(points, 9.0, 12.0)}, COleDateTime(2024, 5, 17, 10, 15, 30));
  r.SetUnitModel("PT-83");
  r.SetUnitSerial("P8300456");
  r.SetUnitVersion("1.20");
  r.SetDPUModel("DPU-83");
  r.SetDPUSerial("D3000123");
  r.SetDPUVersion("2.10");
  r.SetMethodName("Caustic lye");
  r.SetSampleName("Caustic lye, tank 2");
  r.SetSampleID("Lot 2405-17");
  r.SetSampleHighSampleNo(1);
  r.SetSampleLowSampleNo(3);
  r.SetSampleSize1(1.25);
  r.SetSampleSize2(0.0);
  r.SetReagentName("0.1 mol/L HCl");
  r.SetReagentFactor(1.0012);
  r.SetReagentConstN(0.1);
  // Sodium hydroxide and sodium carbonate in percent of the sample.
  r.SetCalcParaFormulaFlag(0, 1);
  r.SetCalcParaFormula(0, "(2*EP1-EP2-BL1)*TF*K1*C1/S/10");
  r.SetCalcParaUnit(0, "%");
  r.SetCalcParaEPPosition(0, 1);  // needs the second end point
  r.SetCalcParaFormulaFlag(1, 1);
  r.SetCalcParaFormula(1, "(EP2-EP1)*TF*K1*C2/S/10");
  r.SetCalcParaUnit(1, "%");
  r.SetCalcParaEPPosition(1, 1);
  r.SetCalcParaConstC1(40.00);
  r.SetCalcParaConstC2(105.99);
  r.ConcCalculation(0);
  return r;
}

// A PT-42 result with one end point: acetic acid in vinegar, titrated with
// 0.1 mol/L sodium hydroxide; the potential falls at 7.43 mL.
inline CTdocPT83TitrData PT42OneEndPoint() {
  auto potential = [](double v) { return 180.0 - 230.0 * (1.0 + std::tanh((v - 7.43) / 0.35)) - 6.0 * v; };
  const std::vector<Point> points = Dose(potential, {7.43}, 11.0);
  CTdocPT83TitrData r;
  Fill(r, points, {Steepest(points, 6.0, 9.0)}, COleDateTime(2024, 5, 20, 14, 2, 5));
  r.SetUnitModel("PT-42");
  r.SetUnitSerial("P4200789");
  r.SetUnitVersion("1.05");
  r.SetMethodName("Vinegar");
  r.SetSampleName("White wine vinegar");
  r.SetSampleID("Batch 0520");
  r.SetSampleHighSampleNo(1);
  r.SetSampleLowSampleNo(1);
  r.SetSampleSize1(2.0);
  r.SetSampleSize2(0.0);
  r.SetReagentName("0.1 mol/L NaOH");
  r.SetReagentFactor(0.9987);
  r.SetReagentConstN(0.1);
  r.SetCalcParaFormulaFlag(0, 1);
  r.SetCalcParaFormula(0, "(EP1-BL1)*TF*K1*C1/S/10");
  r.SetCalcParaUnit(0, "%");
  r.SetCalcParaEPPosition(0, 0);
  r.SetCalcParaConstC1(60.05);
  r.ConcCalculation(0);
  return r;
}

}  // namespace orv::test::sample
