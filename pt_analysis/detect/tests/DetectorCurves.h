// Test-side curves for the end-point detection engine and a runner that feeds
// one to a fresh engine in the order the program's drivers use.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "EPDetector.h"

namespace orv::test::detect {

struct Curve {
  std::vector<double> volume;
  std::vector<double> level;

  int Size() const { return static_cast<int>(volume.size()); }
  void Add(double v, double e) {
    volume.push_back(v);
    level.push_back(e);
  }
};

// `count` points from volume `first` in steps of `step`, level f(volume).
inline Curve Sampled(double first, double step, int count, const std::function<double(double)>& f) {
  Curve curve;
  for (int i = 0; i < count; ++i) {
    const double v = first + step * i;
    curve.Add(v, f(v));
  }
  return curve;
}

// A smooth jump of `height` centred at `centre` mL: inflection level
// height / 2, largest slope height / (2 · width) per mL.
inline double Jump(double v, double centre, double width, double height) {
  return height / 2.0 * (1.0 + std::tanh((v - centre) / width));
}

// Piecewise straight: flat at 0 up to the first ramp, then each ramp rises
// with its slope between its two volumes and the curve stays flat after.
struct Ramp {
  double from;
  double to;
  double slope;
};
inline double Ramps(double v, const std::vector<Ramp>& ramps) {
  double level = 0.0;
  for (const Ramp& r : ramps) {
    if (v > r.from) level += r.slope * (std::min(v, r.to) - r.from);
  }
  return level;
}

// Runs the search of param.TitrForm (re-try excluded).
inline void RunForm(CEPDetector& engine, short form) {
  switch (form) {
    case 0:
    case 3:
      engine.RunEPStop(0);
      break;
    case 1:
      engine.RunLevelStop();
      break;
    case 2:
      engine.RunIntersect(0);
      break;
    case 4:
      engine.RunLevelAndEP();
      break;
    default:
      break;
  }
}

// A fresh engine fed with the curve and run through the form's search.
inline std::unique_ptr<CEPDetector> Detect(const EPDETECT_PARAM& param, const Curve& curve,
                                           short startOffset = 0, bool run = true) {
  auto engine = std::make_unique<CEPDetector>();
  engine->Reset();
  engine->SetPreampCode(3);
  engine->SetParameters(param);
  engine->SetStartOffset(startOffset);
  for (int i = 0; i < curve.Size(); ++i) {
    engine->AddPoint(curve.volume[i], curve.level[i], 0.5 * i, 25.0);
  }
  if (run) RunForm(*engine, param.TitrForm);
  return engine;
}

inline std::vector<EPDETECT_EP> EPs(const CEPDetector& engine) {
  std::vector<EPDETECT_EP> list;
  for (short i = 0; i < engine.GetEPCount(); ++i) list.push_back(engine.GetEP(i));
  return list;
}

inline std::vector<EPDETECT_EP> LevelEPs(const CEPDetector& engine) {
  std::vector<EPDETECT_EP> list;
  for (short i = 0; i < engine.GetLevelEPCount(); ++i) list.push_back(engine.GetLevelEP(i));
  return list;
}

inline std::vector<EPDETECT_CANDIDATE> Candidates(const CEPDetector& engine) {
  std::vector<EPDETECT_CANDIDATE> list;
  for (short i = 0; i < engine.GetCandidateCount(); ++i) list.push_back(engine.GetCandidate(i));
  return list;
}

// Status of point n (numbered from 1).
inline short StatusOf(const CEPDetector& engine, int n) {
  return engine.GetPoint(static_cast<short>(n - 1)).Status;
}

}  // namespace orv::test::detect
