// Test-side builders of the PT results of the sample data folder
// (testdata/sample/): a lab's day of titrations synthesised from potential
// curves with known equivalence points, set into the PT-83 and PT-95
// records through their own setters as the import would, with the end
// points where the curve is steepest and the results computed by the
// records' recalculation. The sample tests check that the stored documents
// are still these builders' output (ORV_WRITE_TESTDATA=1 rewrites them).
// Needs pt_records/tests on the include path (the variable names).
#pragma once

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "PT83VariableNames.h"
#include "SampleCurves.h"
#include "Tda7DocumentBuilder.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"

namespace orv::test::sample {

// --- PT-83 and PT-42 results ------------------------------------------------------

// End points at the steepest points themselves.
inline std::vector<EndPoint> AtPoints(const std::vector<Point>& points, const std::vector<int>& steepest) {
  std::vector<EndPoint> eps;
  for (int i : steepest) eps.push_back({i, points[static_cast<size_t>(i)].volume, points[static_cast<size_t>(i)].level});
  return eps;
}

// What every PT-83 sample shares: units, method, variable names, curve, end
// points and the import's own calculation settings; one point every 3 s.
inline void Fill(CTdocPT83TitrData& r, const std::vector<Point>& points, const std::vector<EndPoint>& endPoints,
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
    r.SetDataListDiff(i, Round(Slope(points, k), 1));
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
  for (const EndPoint& e : endPoints) {
    const size_t i = static_cast<size_t>(e.index);
    CTdocPT83CandidateData candidate;
    candidate.SetDLNo(static_cast<short>(e.index + 1));
    candidate.SetDLNo2(static_cast<short>(e.index + 1));
    candidate.SetType(0);
    candidate.SetStatus(1);
    candidate.SetE6Val(Round(std::fabs(points[i + 1].level - points[i - 1].level), 1));
    candidate.SetE7Val(Round(r.GetDataListDiff(static_cast<short>(e.index)), 1));
    candidate.SetDegVal(0.0);
    r.AddCandidateData(candidate);
    CTdocPT83EPData ep;
    ep.SetType(0);
    ep.SetEnable(1);
    ep.SetVolume(e.volume);
    ep.SetLevel(e.level);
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

// The lab's PT-83 titrator on its DPU-83 control unit.
inline void PT83Unit(CTdocPT83TitrData& r) {
  r.SetUnitModel("PT-83");
  r.SetUnitSerial("P8300456");
  r.SetUnitVersion("1.20");
  r.SetDPUModel("DPU-83");
  r.SetDPUSerial("D3000123");
  r.SetDPUVersion("2.10");
}

inline void PT42Unit(CTdocPT83TitrData& r) {
  r.SetUnitModel("PT-42");
  r.SetUnitSerial("P4200789");
  r.SetUnitVersion("1.05");
}

struct PTSampleText {
  const char* name;
  const char* id;
  short high;
  short low;
  double size;
  const char* unit = "g";
};

inline void SetSample(CTdocPT83TitrData& r, const PTSampleText& s) {
  r.SetSampleName(s.name);
  r.SetSampleID(s.id);
  r.SetSampleHighSampleNo(s.high);
  r.SetSampleLowSampleNo(s.low);
  r.SetSampleSize1(s.size);
  r.SetSampleSize2(0.0);
  r.SetSampleSizeUnit(s.unit);
}

inline void SetReagent(CTdocPT83TitrData& r, const char* name, double factor, double molar) {
  r.SetReagentName(name);
  r.SetReagentFactor(factor);
  r.SetReagentConstN(molar);
  r.SetCalcParaConstK1(molar);
}

struct PTFormula {
  const char* text;
  const char* unit;
  short epPosition;  // the end point the formula needs, from 0
};

inline void SetFormulas(CTdocPT83TitrData& r, const std::vector<PTFormula>& formulas,
                        const std::vector<double>& constantsC) {
  for (size_t i = 0; i < formulas.size(); ++i) {
    const short n = static_cast<short>(i);
    r.SetCalcParaFormulaFlag(n, 1);
    r.SetCalcParaFormula(n, formulas[i].text);
    r.SetCalcParaUnit(n, formulas[i].unit);
    r.SetCalcParaEPPosition(n, formulas[i].epPosition);
  }
  const size_t n = constantsC.size();
  if (n > 0) r.SetCalcParaConstC1(constantsC[0]);
  if (n > 1) r.SetCalcParaConstC2(constantsC[1]);
  if (n > 2) r.SetCalcParaConstC3(constantsC[2]);
  if (n > 3) r.SetCalcParaConstC4(constantsC[3]);
  if (n > 4) r.SetCalcParaConstC5(constantsC[4]);
}

// The operator who titrated (and so last edited) the result.
inline void SetOperator(CTdocPT83TitrData& r, const char* name) {
  r.SetEditInfoCreateOprator(name);
  r.SetEditInfoEditOprator(name);
}

// End points found between the given volumes, each at the peak of the
// curve's first derivative.
inline std::vector<EndPoint> FindEndPoints(const std::vector<Point>& points,
                                           const std::vector<std::pair<double, double>>& windows) {
  std::vector<EndPoint> eps;
  for (const auto& [from, to] : windows) eps.push_back(PeakOfSlope(points, Steepest(points, from, to)));
  return eps;
}

// A potential curve of steps: from `start`, each step rises by its height
// (falls, when negative) around its volume, over about its width; the
// electrode drifts by `slope` per mL in between.
struct Step {
  double volume;
  double height;
  double width;
};
struct StepCurve {
  double start;
  std::vector<Step> steps;
  double slope;
  double operator()(double v) const {
    double level = start + slope * v;
    for (const Step& s : steps) level += s.height / 2 * (1.0 + std::tanh((v - s.volume) / s.width));
    return level;
  }
};

// One of the day's PT-83 titrations (EP Stop, Ch1 in mV): its curve, dosed
// up to `last` mL, with an end point searched within 1 mL of each step; the
// method, sample and reagent it ran with, and who ran it.
struct PT83Run {
  StepCurve curve;
  double last;
  COleDateTime titrated;
  const char* method;
  PTSampleText sample;
  const char* reagent;
  double factor;
  double molar;
  std::vector<PTFormula> formulas;
  std::vector<double> constantsC;
  const char* who;
};

inline CTdocPT83TitrData PT83Titration(const PT83Run& run) {
  std::vector<double> volumes;
  std::vector<std::pair<double, double>> windows;
  for (const Step& s : run.curve.steps) {
    volumes.push_back(s.volume);
    windows.push_back({s.volume - 1.0, s.volume + 1.0});
  }
  const std::vector<Point> points = Dose(run.curve, volumes, run.last);
  CTdocPT83TitrData r;
  Fill(r, points, FindEndPoints(points, windows), run.titrated);
  PT83Unit(r);
  r.SetMethodName(run.method);
  SetSample(r, run.sample);
  SetReagent(r, run.reagent, run.factor, run.molar);
  SetFormulas(r, run.formulas, run.constantsC);
  SetOperator(r, run.who);
  r.ConcCalculation(0);
  return r;
}

// The caustic-lye method: sodium hydroxide (2 EP1 - EP2) and sodium
// carbonate (EP2 - EP1) in percent of the sample.
inline std::vector<PTFormula> CausticLyeFormulas() {
  return {{"(2*EP1-EP2-BL1)*TF*K1*C1/S/10", "%", 1}, {"(EP2-EP1)*TF*K1*C2/S/10", "%", 1}};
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
  Fill(r, points, AtPoints(points, {Steepest(points, 6.0, 8.8), Steepest(points, 9.0, 12.0)}),
       COleDateTime(2024, 5, 17, 10, 15, 30));
  PT83Unit(r);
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
  SetFormulas(r, CausticLyeFormulas(), {40.00, 105.99});
  r.ConcCalculation(0);
  return r;
}

// More samples of the same caustic lye, later that day (samples 4 to 10 of
// the series; 9 and 10 are still on the memory card): sample sizes around
// 1.25 g, the lye's 1.42 % sodium hydroxide and 2.53 % sodium carbonate a
// little apart from sample to sample, as replicates are.
inline CTdocPT83TitrData PT83CausticLye(int n) {
  static const double sizes[] = {1.2135, 1.2874, 1.2502, 1.1968, 1.2731, 1.2290, 1.2617};
  static const double spreadOH[] = {0.0021, -0.0016, 0.0009, -0.0027, 0.0012, -0.0008, 0.0019};
  static const double spreadCO3[] = {-0.0011, 0.0018, -0.0024, 0.0007, 0.0015, 0.0004, -0.0013};
  const size_t k = static_cast<size_t>(n - 4);
  const double size = sizes[k];
  const double mmolAcid = 0.1 * 1.0012;
  const double hydroxide = size * 1000.0 * 0.0142 * (1 + spreadOH[k]) / 40.00 / mmolAcid;
  const double carbonate = size * 1000.0 * 0.0253 * (1 + spreadCO3[k]) / 105.99 / mmolAcid;
  const double e1 = hydroxide + carbonate, e2 = e1 + carbonate;
  const int minutes = 31 + 16 * (n - 4);
  return PT83Titration({{-330.0, {{e1, 250.0, 0.30}, {e2, 220.0, 0.25}}, 4.0},
                        e2 + 3.6,
                        COleDateTime(2024, 5, 17, 10 + minutes / 60, minutes % 60, 12),
                        "Caustic lye",
                        {"Caustic lye, tank 2", "Lot 2405-17", 1, static_cast<short>(n), size},
                        "0.1 mol/L HCl",
                        1.0012,
                        0.1,
                        CausticLyeFormulas(),
                        {40.00, 105.99},
                        n % 2 ? "Miller" : "Sato"});
}

// The lye of tank 3 titrated with the same method: the potential never
// steps, the titration runs to the burette's maximum volume, no end point
// is found and neither result can be calculated.
inline CTdocPT83TitrData PT83NoEndPoint() {
  auto potential = [](double v) { return -342.0 + 6.5 * v + 0.05 * v * v; };
  const std::vector<Point> points = Dose(potential, {}, 20.0);
  CTdocPT83TitrData r;
  Fill(r, points, {}, COleDateTime(2024, 5, 17, 10, 58, 40));
  PT83Unit(r);
  r.SetMethodName("Caustic lye");
  SetSample(r, {"Caustic lye, tank 3", "Lot 2405-18", 1, 1, 1.2416});
  SetReagent(r, "0.1 mol/L HCl", 1.0012, 0.1);
  SetFormulas(r, CausticLyeFormulas(), {40.00, 105.99});
  SetOperator(r, "Sato");
  r.ConcCalculation(0);
  return r;
}

// One end point: chloride in process water, 50 mL titrated with 0.01 mol/L
// silver nitrate on a silver electrode; the potential rises at 6.85 mL.
inline CTdocPT83TitrData PT83Chloride() {
  return PT83Titration({{118.0, {{6.85, 260.0, 0.18}}, 3.0},
                        9.5,
                        COleDateTime(2024, 5, 17, 8, 42, 5),
                        "Chloride",
                        {"Process water, line 1", "Shift A", 2, 1, 50.0, "mL"},
                        "0.01 mol/L AgNO3",
                        0.9978,
                        0.01,
                        {{"(EP1-BL1)*TF*K1*C1*1000/S", "mg/L", 0}},
                        {35.45},
                        "Miller"});
}

// Three end points: iodide, bromide and chloride of a halide standard, one
// after the other with 0.1 mol/L silver nitrate on a silver electrode.
inline CTdocPT83TitrData PT83Halides() {
  return PT83Titration(
      {{-250.0, {{2.10, 190.0, 0.12}, {5.35, 170.0, 0.15}, {11.80, 160.0, 0.20}}, 2.0},
       14.5,
       COleDateTime(2024, 5, 17, 9, 20, 44),
       "Halides",
       {"Halide standard H-3", "QC 24-05", 3, 1, 5.0043},
       "0.1 mol/L AgNO3",
       1.0004,
       0.1,
       {{"EP1*TF*K1*C1/S/10", "%", 0}, {"(EP2-EP1)*TF*K1*C2/S/10", "%", 1}, {"(EP3-EP2)*TF*K1*C3/S/10", "%", 2}},
       {126.90, 79.90, 35.45},
       "Miller"});
}

// Four end points: the four acid steps of a control mixture, titrated with
// 0.5 mol/L sodium hydroxide; the potential falls at each step.
inline CTdocPT83TitrData PT83AcidMixture() {
  return PT83Titration({{240.0, {{2.35, -120.0, 0.20}, {5.10, -110.0, 0.22}, {7.95, -100.0, 0.25}, {11.40, -90.0, 0.25}}, -3.0},
                        14.0,
                        COleDateTime(2024, 5, 17, 13, 5, 51),
                        "Acid mix 4 EP",
                        {"Acid mix QC-4", "QC 24-05", 4, 1, 2.5018},
                        "0.5 mol/L NaOH",
                        0.9991,
                        0.5,
                        {{"EP1*TF*K1/S", "mmol/g", 0},
                         {"(EP2-EP1)*TF*K1/S", "mmol/g", 1},
                         {"(EP3-EP2)*TF*K1/S", "mmol/g", 2},
                         {"(EP4-EP3)*TF*K1/S", "mmol/g", 3}},
                        {},
                        "Suzuki"});
}

// Five end points: an alkaline cleaning bath titrated with 0.5 mol/L
// hydrochloric acid: hydroxide, carbonate, phosphate and silicate, and the
// total alkali as sodium hydroxide, in g/L of 10 mL.
inline CTdocPT83TitrData PT83AlkalineCleaner() {
  return PT83Titration(
      {{-300.0, {{1.85, 104.0, 0.15}, {3.90, 96.0, 0.18}, {6.20, 90.0, 0.20}, {8.05, 84.0, 0.20}, {10.60, 80.0, 0.22}}, 2.0},
       12.5,
       COleDateTime(2024, 5, 17, 14, 10, 27),
       "Cleaner 5 EP",
       {"Alkaline cleaner, bath 1", "Line 2", 5, 1, 10.0, "mL"},
       "0.5 mol/L HCl",
       1.0021,
       0.5,
       {{"EP1*TF*K1*C1/S", "g/L", 0},
        {"(EP2-EP1)*TF*K1*C2/S", "g/L", 1},
        {"(EP3-EP2)*TF*K1*C3/S", "g/L", 2},
        {"(EP4-EP3)*TF*K1*C4/S", "g/L", 3},
        {"EP5*TF*K1*C1/S", "g/L", 4}},
       {40.00, 105.99, 163.94, 122.06},
       "Suzuki"});
}

// A stat titration: lipase activity at a constant potential of -85 mV (pH
// 8.5), the 0.05 mol/L sodium hydroxide dosed to hold it read every 10 s
// for 10 minutes; the activity from the volumes at 2 and 8 minutes.
inline CTdocPT83TitrData PT83LipaseStat() {
  const COleDateTime titrated(2024, 5, 17, 15, 2, 0);
  CTdocPT83TitrData r;
  Fill(r, {{0.0, -85.0}, {0.0, -85.0}}, {}, titrated);
  r.SetModeParaTitrMode(6);  // Stat
  r.SetModeParaTitrForm(6);
  r.SetCtrlParaStatLev(-85.0);
  r.SetCtrlParaSampTime1(120);
  r.SetCtrlParaSampTime2(480);
  const short count = 61;
  r.SetDataListCnt(count);
  double before = 0.0;
  for (short i = 0; i < count; ++i) {
    const double t = 10.0 * i;
    const double volume = Round(0.0021 * t - 0.06 * (1.0 - std::exp(-t / 30.0)), 4);
    r.SetDataListVolume(i, volume);
    r.SetDataListLevel(i, Round(-85.0 + 1.6 * std::sin(t / 37.0) * std::exp(-t / 200.0), 1));
    r.SetDataListDiff(i, i == 0 ? 0.0 : Round((volume - before) / 10.0, 4));
    r.SetDataListDegVal(i, 0.0);
    r.SetDataListTime(i, t);
    r.SetDataListSubVal(i, 0.0);
    r.SetDataListStatus(i, 0);
    before = volume;
  }
  r.SetMeasTime(COleDateTime(2001, 1, 1, 0, 10, 0));
  r.SetInitLevel(r.GetDataListLevel(0));
  r.SetFinalLevel(r.GetDataListLevel(count - 1));
  r.SetFinalVolume(r.GetDataListVolume(count - 1));
  r.SetDoseVolume(r.GetDataListVolume(count - 1));
  PT83Unit(r);
  r.SetMethodName("Lipase pH-stat");
  SetSample(r, {"Lipase, batch 7", "Enzyme 2405", 6, 1, 0.5012});
  SetReagent(r, "0.05 mol/L NaOH", 0.9965, 0.05);
  SetFormulas(r, {{"(VT2-VT1)*TF*K1*1000/6/S", "U/g", 0}}, {});
  SetOperator(r, "Suzuki");
  r.ConcCalculation(0);
  return r;
}

// A PT-42 result with one end point: acetic acid in vinegar, titrated with
// 0.1 mol/L sodium hydroxide; the potential falls at 7.43 mL.
inline CTdocPT83TitrData PT42OneEndPoint() {
  auto potential = [](double v) { return 180.0 - 230.0 * (1.0 + std::tanh((v - 7.43) / 0.35)) - 6.0 * v; };
  const std::vector<Point> points = Dose(potential, {7.43}, 11.0);
  CTdocPT83TitrData r;
  Fill(r, points, AtPoints(points, {Steepest(points, 6.0, 9.0)}), COleDateTime(2024, 5, 20, 14, 2, 5));
  PT42Unit(r);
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
  SetFormulas(r, {{"(EP1-BL1)*TF*K1*C1/S/10", "%", 0}}, {60.05});
  r.ConcCalculation(0);
  return r;
}

// The PT-42's next titrations that afternoon: the total acidity of the red
// wine of casks 4 to 6 (5 and 6 still on the memory card) as tartaric acid,
// 10 mL with the same sodium hydroxide.
inline CTdocPT83TitrData PT42RedWine(int cask = 4) {
  static const double steps[] = {7.86, 8.12, 7.64};
  static const char* const names[] = {"Red wine, cask 4", "Red wine, cask 5", "Red wine, cask 6"};
  const size_t k = static_cast<size_t>(cask - 4);
  const double e = steps[k];
  auto potential = [e](double v) { return 165.0 - 210.0 * (1.0 + std::tanh((v - e) / 0.40)) - 5.0 * v; };
  const std::vector<Point> points = Dose(potential, {e}, 11.0);
  CTdocPT83TitrData r;
  const int minutes = 20 + 13 * static_cast<int>(k);
  Fill(r, points, FindEndPoints(points, {{e - 1.4, e + 1.6}}), COleDateTime(2024, 5, 20, 14, minutes, k == 0 ? 48 : 0));
  PT42Unit(r);
  r.SetMethodName("Wine acidity");
  SetSample(r, {names[k], "Red 2023", 1, static_cast<short>(cask - 2), 10.0, "mL"});
  SetReagent(r, "0.1 mol/L NaOH", 0.9987, 0.1);
  SetFormulas(r, {{"(EP1-BL1)*TF*K1*C1/S", "g/L", 0}}, {75.04});
  SetOperator(r, "Miller");
  r.ConcCalculation(0);
  return r;
}

// --- PT-95 results ----------------------------------------------------------------

inline CString Text(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// The acid value of the sunflower oil of tank 5 on the PT-95 (samples 1 to
// 5; 4 and 5 are still on the memory card): about 20 g in ethanol and
// ether titrated with 0.1 mol/L ethanolic potassium hydroxide on a pH
// electrode, blank 0.0500 mL; the instrument's formula (EP1-BL1)*TF1*C1*K1/S
// with 5.611 mg KOH per mL. The instrument keeps names of 10 characters.
inline CTdocPT95TitrData PT95AcidValue(int n) {
  static const double sizes[] = {20.0412, 19.9836, 20.1175, 20.0583, 19.9427};
  static const double values[] = {0.2813, 0.2796, 0.2824, 0.2809, 0.2818};
  const size_t k = static_cast<size_t>(n - 1);
  const double factor = 1.0023, blank = 0.0500;
  const double e = values[k] * sizes[k] / (5.611 * factor) + blank;
  auto pH = [=](double v) { return 6.05 + 0.8 * v + 2.2 * (1.0 + std::tanh((v - e) / 0.05)); };
  const std::vector<Point> points = Dose(pH, {e}, e + 1.0, 2);
  const EndPoint ep = PeakOfSlope(points, Steepest(points, e - 0.5, e + 0.5), 2);
  const int minutes = 40 + 9 * n;
  const COleDateTime titrated(2024, 5, 17, 11 + minutes / 60, minutes % 60, 3);

  CTdocPT95TitrData r;
  orv::test::tda7::NameVariables(r);
  r.SetUnitModel("PT-95");
  r.SetUnitSerial("P9500321");
  r.SetUnitVersion("1.02");
  r.SetTitrDate(titrated);
  r.SetRecalcDate(titrated);
  r.SetTitrParaTitrMode(1);    // Auto Titration
  r.SetTitrParaTitrForm(0);    // EP Stop
  r.SetTitrParaDetectMain(2);  // Ch1, pH
  r.SetTitrParaDetectSub(0);
  r.SetTitrParaMaxVolume("10.0000");
  r.SetCtrlParaEPCount(1);
  r.SetMethodName("Acid value");
  r.SetDataListCnt(static_cast<short>(points.size()));
  for (size_t p = 0; p < points.size(); ++p) {
    const short i = static_cast<short>(p);
    r.SetDataListVolume(i, points[p].volume);
    r.SetDataListLevel(i, points[p].level);
    r.SetDataListDiff(i, Round(Slope(points, p), 2));
    r.SetDataListTime(i, 4 * i);
    r.SetDataListStatus(i, 0);
  }
  const int seconds = 4 * static_cast<int>(points.size() - 1);
  r.SetMeasTime(COleDateTime(2001, 1, 1, 0, seconds / 60, seconds % 60));
  r.SetInitLevel(Text(points.front().level, 2));
  r.SetFinalLevel(Text(points.back().level, 2));
  r.SetFinalVolume(Text(points.back().volume, 4));
  CTdocPT95CandidateData candidate;
  candidate.SetDLNo(static_cast<short>(ep.index + 1));
  candidate.SetDLNo2(static_cast<short>(ep.index + 1));
  candidate.SetType(0);
  candidate.SetStatus(1);
  candidate.SetE6Val(Round(points[static_cast<size_t>(ep.index) + 1].level - points[static_cast<size_t>(ep.index) - 1].level, 2));
  candidate.SetE7Val(r.GetDataListDiff(static_cast<short>(ep.index)));
  candidate.SetDegVal(0.0);
  r.AddCandidateData(candidate);
  CTdocPT95EPData end;
  end.SetType(0);
  end.SetEnable(1);
  end.SetVolume(Text(ep.volume, 4));
  end.SetLevel(Text(ep.level, 2));
  r.AddEPDataEP(end);
  r.SetConstBL(0, Text(blank, 4));
  r.SetConstTF(0, Text(factor, 4));
  r.SetConstParaConcCoeff(0, "5.611");
  r.SetCalcParaEpPositionSet(0, 1);
  r.SetCalcParaEPPosition(0, 0);
  r.SetCalcParaFormula(0, "(EP1-BL1)*TF1*C1*K1/S");
  r.SetCalcParaUnit(0, "mgKOH/g");
  r.SetCalcUnit(0, "mgKOH/g");
  r.SetCalcParaDigit(0, 3);
  r.SetCalcParaFraction(0, 0);
  r.SetSampleHighSampleNo(1);
  r.SetSampleLowSampleNo(static_cast<short>(n));
  r.SetSampleSize(Text(sizes[k], 4));
  r.SetSampleUnit("g");
  r.SetSampleName("Oil tank 5");
  r.SetEditInfoCreateDate(titrated);
  r.SetEditInfoEditDate(titrated);
  r.SetEditInfoCreateOprator("Miller");
  r.SetEditInfoEditOprator("Miller");
  r.SetEditInfoEditCount(0);
  r.ConcCalculation(0);
  return r;
}

// --- The folder -------------------------------------------------------------------

// One document of the sample folder: its path below the folder and its record.
struct PTSampleDocument {
  std::string path;
  std::variant<CTdocPT83TitrData, CTdocPT95TitrData> record;
};

// Every PT document of the sample folder, as the lab keeps them: the
// results of the day in the folder, the caustic-lye series and the oils in
// folders of their own.
inline std::vector<PTSampleDocument> PTSampleDocuments() {
  std::vector<PTSampleDocument> docs;
  docs.push_back({"pt83-two-endpoints.tda", PT83TwoEndPoints()});
  docs.push_back({"pt42-one-endpoint.tda", PT42OneEndPoint()});
  for (int n = 4; n <= 8; ++n) docs.push_back({"caustic-lye/pt83-caustic-lye-" + std::to_string(n) + ".tda", PT83CausticLye(n)});
  docs.push_back({"pt83-caustic-lye-no-endpoint.tda", PT83NoEndPoint()});
  docs.push_back({"pt83-chloride.tda", PT83Chloride()});
  docs.push_back({"pt83-halides-three-endpoints.tda", PT83Halides()});
  docs.push_back({"pt83-acid-mix-four-endpoints.tda", PT83AcidMixture()});
  docs.push_back({"pt83-cleaner-five-endpoints.tda", PT83AlkalineCleaner()});
  docs.push_back({"pt83-lipase-stat.tda", PT83LipaseStat()});
  docs.push_back({"pt42-red-wine.tda", PT42RedWine()});
  for (int n = 1; n <= 3; ++n) docs.push_back({"acid-value/pt95-sunflower-oil-" + std::to_string(n) + ".tda7", PT95AcidValue(n)});
  return docs;
}

}  // namespace orv::test::sample
