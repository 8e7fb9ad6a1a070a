// A second computation of the derivative search: the intake with smoothing,
// baseline and peak tracking, the inflection fit with its cubic and the
// elimination solver, thresholds, end-point area, separation level and the
// re-try, written here again from the rules of the detection method without
// the engine's code, and compared with the engine on a few hundred synthetic
// curves from a fixed seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "DetectorCurves.h"
#include "EPDetector.h"

namespace {

using namespace orv::test::detect;

using Matrix = std::array<std::array<double, 4>, 4>;

// Determinant factors of the n×n matrix by elimination, exchanging rows only
// on a pivot exactly zero (the lower row negated); empty when a zero stays on
// the diagonal.
std::vector<double> EliminatedDiagonal(Matrix m, int n) {
  std::vector<double> diagonal;
  for (int col = 0; col < n; ++col) {
    int pivot = col;
    while (pivot < n && m[pivot][col] == 0.0) ++pivot;
    if (pivot == n) return {};
    if (pivot != col) {
      std::swap(m[pivot], m[col]);
      for (double& value : m[pivot]) value = -value;
    }
    for (int row = col + 1; row < n; ++row) {
      const double factor = m[row][col] / m[col][col];
      for (int k = col; k < n; ++k) m[row][k] -= factor * m[col][k];
    }
    diagonal.push_back(m[col][col]);
  }
  return diagonal;
}

// Cramer's rule over the eliminated diagonals. Singular: the last
// coefficient 0, the others left as they were.
void SolveNormal(const Matrix& a, const std::array<double, 4>& b, int n, std::array<double, 4>& x) {
  const std::vector<double> base = EliminatedDiagonal(a, n);
  if (base.empty()) {
    x[n - 1] = 0.0;
    return;
  }
  for (int unknown = 0; unknown < n; ++unknown) {
    Matrix replaced = a;
    for (int row = 0; row < n; ++row) replaced[row][unknown] = b[row];
    const std::vector<double> diagonal = EliminatedDiagonal(replaced, n);
    double product = diagonal.empty() ? 0.0 : 1.0;
    for (size_t k = 0; k < diagonal.size(); ++k) product *= diagonal[k] / base[k];
    x[unknown] = product;
  }
}

struct RefCandidate {
  int point;
  int status;
  double deviation;
  double height;
};
struct RefEP {
  int kind;
  int enable;
  double level;  // detector units
  double volume;
};

// The derivative search, from the rules. Points are kept 1-based in vectors
// with a zero at index 0 and zeros past the last point.
class ReferenceSearch {
 public:
  ReferenceSearch(const EPDETECT_PARAM& p, double factor, int offset)
      : p_(p), factor_(factor), s_(offset) {
    p_.SepaLev *= factor;
    p_.SepaEndLev *= factor;
    p_.LevLower *= factor;
    p_.LevUpper *= factor;
  }

  void Feed(const Curve& curve) {
    vol_.assign(514, 0.0);
    lev_.assign(514, 0.0);
    der_.assign(514, 0.0);
    double smoothedSlope = 0.0;
    double lastSmoothed = 0.0;
    // Points beyond the 512th are refused.
    for (int i = 0; i < std::min(curve.Size(), 512); ++i) {
      const int n = count_ + 1;
      count_ = n;
      lev_[n] = curve.level[i] * factor_;
      vol_[n] = curve.volume[i];
      if (n >= 5 && n <= 511) {
        if (n == 5) {
          const double run = vol_[3] - vol_[s_ + 1];
          const double chord = run > 0.0 ? (lev_[3] - lev_[s_ + 1]) / run : 0.0;
          der_[1] = der_[2] = der_[3] = chord;
        } else {
          // w = b0 + b1 (v - v(n-2)) over the five points.
          Matrix a{};
          std::array<double, 4> rhs{};
          for (int k = n - 4; k <= n; ++k) {
            const double x = vol_[k] - vol_[n - 2];
            a[0][0] += 1.0;
            a[0][1] += x;
            a[1][1] += x * x;
            rhs[0] += lev_[k];
            rhs[1] += lev_[k] * x;
          }
          a[1][0] = a[0][1];
          std::array<double, 4> b{};
          SolveNormal(a, rhs, 2, b);
          if (b[1] != 0.0) smoothedSlope = b[1];
          der_[n - 2] = smoothedSlope;
        }
        lastSmoothed = der_[n - 2];
      }
      der_[n] =
          vol_[n] > vol_[n - 1] ? (lev_[n] - lev_[n - 1]) / (vol_[n] - vol_[n - 1]) : lastSmoothed;
      if (n == 2) der_[1] = der_[2];
    }
  }

  void Run(bool retry) {
    if (retry) {
      if (cands_.empty() || p_.EPCount < 1) return;
      Retune();
      if (p_.TitrMode == 7) p_.TitrMode = 2;
      Restart();
    }
    for (int c = s_ + 2; c <= count_; ++c) {
      if (c == 512) continue;
      Step(c);
    }
  }

  const std::vector<RefCandidate>& Candidates() const { return cands_; }
  const std::vector<RefEP>& EndPoints() const { return eps_; }
  int Status(int n) const { return status_[n]; }
  double Derivative(int n) const { return der_[n]; }
  const EPDETECT_PARAM& Param() const { return p_; }

 private:
  double W(int n) const { return n >= 0 && n <= 512 ? lev_[n] : 0.0; }
  double V(int n) const { return n >= 0 && n <= 512 ? vol_[n] : 0.0; }
  double AbsD(int n) const { return n >= 0 && n <= 512 ? std::fabs(der_[n]) : 0.0; }
  void Mark(int n, int status) {
    if (n >= 1 && n <= 512) status_[n] = status;
  }

  void Restart() {
    cands_.clear();
    eps_.clear();
    status_.fill(0);
    base_ = baseLevel_ = previousMean_ = peak_ = riseLevel_ = 0.0;
    baselineSet_ = false;
    state_ = peakAt_ = 0;
    mark_ = 0;
    sepa_ = RefEP{2, 0, 0.0, 0.0};
    sepaDecided_ = false;
  }

  int Sense() const {
    if (p_.Direction == 0) return W(s_ + 1) <= p_.SepaLev ? 1 : 2;
    return p_.Direction == 2 ? 2 : 1;
  }

  void Step(int c) {
    // Baseline.
    if (c == 2) previousMean_ = 0.0;
    const int k = c >= 5 ? c - 3 : c - 1;
    const double now = AbsD(k + 1);
    const double mean = (AbsD(k) + AbsD(k + 1)) / 2.0;
    double lagged;
    int q;
    if (c > p_.EPLoop + 2) {
      q = c - p_.EPLoop - 2;
      lagged = (AbsD(q) + AbsD(q + 1)) / 2.0;
    } else {
      lagged = c == 5 ? now : mean;
      q = c <= 3 ? 1 : c - 3;
    }
    const double levelThere = (W(q) + W(q + 1)) / 2.0;
    if (c == 5 || lagged < base_) {
      base_ = lagged;
      baseLevel_ = levelThere;
    }
    bool restart = false;
    if (!baselineSet_) {
      base_ = lagged;
      baseLevel_ = levelThere;
      baselineSet_ = true;
      restart = true;
    } else {
      restart = c == 5 || mean < previousMean_;
    }
    if (restart) {
      previousMean_ = mean;
      if (state_ < 3) {
        peak_ = now;
        state_ = 1;
      }
    }

    // Separation tracking.
    const bool separating = p_.Separation == 1 && eps_.empty();
    if (separating) {
      const double l = W(c);
      const bool up = Sense() == 1;
      if (up ? l >= p_.SepaEndLev : l <= p_.SepaEndLev) {
        if (mark_ == 0) mark_ = c;
      }
      const double first = W(s_ + 1);
      if (up ? first > p_.SepaLev : first < p_.SepaLev) {
        sepa_ = RefEP{2, 0, 0.0, 0.0};
        sepaDecided_ = true;
      } else if (up ? l < p_.SepaLev : l > p_.SepaLev) {
      } else if (p_.SepaLevStop == 0 ||
                 (up ? p_.SepaEndLev > p_.SepaLev : p_.SepaEndLev < p_.SepaLev)) {
        sepa_ = RefEP{2, 0, 0.0, 0.0};
        sepaDecided_ = true;
      } else if (!sepaDecided_) {
        const double w0 = W(mark_ - 1), w1 = W(mark_);
        double vol;
        double lev = p_.SepaEndLev;
        if (mark_ <= 1) {
          lev = W(1);
          vol = V(1);
        } else {
          vol = w1 == w0 ? (V(mark_ - 1) + V(mark_)) / 2.0
                         : V(mark_ - 1) + (V(mark_) - V(mark_ - 1)) * (lev - w0) / (w1 - w0);
          if (vol <= 0.0) vol = 0.0;
        }
        const bool outside = p_.EPArea == 1 && (lev < p_.LevLower || lev > p_.LevUpper ||
                                                vol < p_.VolLower || vol > p_.VolUpper);
        const bool fromRightSide = up ? first <= p_.SepaEndLev : first >= p_.SepaEndLev;
        sepa_ = !outside && fromRightSide ? RefEP{2, 1, p_.SepaEndLev, vol} : RefEP{2, 0, 0.0, 0.0};
        sepaDecided_ = true;
      }
    }

    if (c <= p_.DeleteLoop + s_ + 2) return;

    // Peak.
    bool appended = false;
    const double a = AbsD(c - 2);
    const double b = AbsD(c - 3);
    if (state_ == 3 && peak_ - base_ <= p_.Delete) state_ = 1;
    if (state_ == 1) {
      riseLevel_ = W(c - 2);
      if (a > b) {
        peak_ = std::max(peak_, a);
      } else if (peak_ > a) {
        state_ = 2;
        peakAt_ = c - 2;
      }
    } else if (state_ >= 2 && state_ < p_.EPLoop) {
      if (a > b && a >= peak_) {
        peak_ = a;
        state_ = 1;
      } else {
        state_ += 1;
        peakAt_ = c - 2;
      }
    } else if (state_ >= p_.EPLoop) {
      appended = Evaluate(c);
    }

    // Separation emission.
    if (!appended && p_.Separation == 1 && eps_.empty()) {
      const bool single = p_.EPCount == 1;
      const bool passed = Sense() == 1 ? W(c - 2) > p_.SepaLev || (single && W(c) > p_.SepaLev)
                                       : W(c - 2) < p_.SepaLev || (single && W(c) < p_.SepaLev);
      if (passed) Append(sepa_.kind, sepa_.enable, sepa_.level, sepa_.volume);
    }
  }

  bool Append(int kind, int enable, double scaled, double volume) {
    if (eps_.size() >= 5) return false;
    eps_.push_back({kind, enable, factor_ != 0.0 ? scaled / factor_ : 0.0, volume});
    return true;
  }

  void Finish() {
    baselineSet_ = false;
    state_ = 1;
  }

  bool Evaluate(int c) {
    const int j = c - p_.EPLoop - 2;
    const double height = peak_ - base_;
    if ((p_.Direction == 1 && W(c - 2) < riseLevel_) ||
        (p_.Direction == 2 && W(c - 2) > riseLevel_)) {
      Mark(j, 4);
      Finish();
      return false;
    }
    double fitLevel, fitVolume;
    Inflection(j, p_.EPLoop, fitLevel, fitVolume);
    Mark(peakAt_, 2);
    const double deviation = std::fabs(fitLevel - baseLevel_);
    bool skip = false;
    if (cands_.size() < 20) {
      cands_.push_back({j, 0, deviation, height});
      skip = p_.TitrMode == 7;
    }
    RefCandidate& last = cands_.back();
    if (!skip) {
      Mark(j, 6);
      last.status = 6;
      if (deviation < p_.ESence) {
        Finish();
        return false;
      }
      Mark(j, 7);
      last.status = 7;
      if (height < p_.ESenceDiff) {
        Finish();
        return false;
      }
    }
    const int have = static_cast<int>(eps_.size());
    if (p_.TitrForm != 3 && ((p_.TitrForm == 4 && have >= 2) || have >= p_.EPCount)) {
      Finish();
      return false;
    }
    if (j <= 0) {
      state_ = 1;
      return false;
    }
    if (p_.EPArea == 1 && (fitLevel < p_.LevLower || fitLevel > p_.LevUpper ||
                           fitVolume < p_.VolLower || fitVolume > p_.VolUpper)) {
      Mark(j, 1);
      last.status = 1;
      Finish();
      return false;
    }
    bool side;
    if (have >= 5) {
      side = false;
    } else if (p_.Separation == 0 || (have == 0 && !sepaDecided_)) {
      side = true;
    } else {
      side = Sense() == 1 ? fitLevel >= p_.SepaLev : fitLevel <= p_.SepaLev;
    }
    if (!side) {
      Mark(j, 7);
      last.status = 7;
      Finish();
      return false;
    }
    Mark(j, 3);
    last.status = 3;
    const bool ok = Append(0, 1, fitLevel, fitVolume);
    Finish();
    return ok;
  }

  // The inflection of the volume-over-level cubic around point i0.
  void Inflection(int i0, int n, double& level, double& volume) {
    const int half = n / 2;
    const auto middles = [&] {
      level = (W(i0 - 1) + W(i0)) / 2.0;
      volume = (V(i0 - 1) + V(i0)) / 2.0;
    };
    if (n >= 4 && i0 - half > 0) {
      std::vector<double> L, Vs, X;
      for (int k = 0; k < n; ++k) {
        L.push_back(W(i0 - half + k));
        Vs.push_back(V(i0 - half + k));
      }
      for (double l : L) X.push_back(l - L[half]);
      std::array<double, 7> sx{};
      std::array<double, 4> sv{};
      for (int k = 0; k < n; ++k) {
        const double x = X[k];
        const double x2 = x * x, x3 = x2 * x, x4 = x3 * x, x5 = x4 * x, x6 = x5 * x;
        const double power[7] = {1.0, x, x2, x3, x4, x5, x6};
        for (int e = 0; e < 7; ++e) sx[e] += power[e];
        for (int e = 0; e < 4; ++e) sv[e] += Vs[k] * power[e];
      }
      Matrix a{};
      for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 4; ++col) a[r][col] = sx[r + col];
      std::array<double, 4> coef = solution_;
      SolveNormal(a, sv, 4, coef);
      solution_ = coef;
      if (coef[3] == 0.0) {
        middles();
        return;
      }
      const double target = L[half] - coef[2] / (3.0 * coef[3]);
      for (int k = 1; k < n; ++k) {
        if ((L[k - 1] < target && target <= L[k]) || (L[k - 1] >= target && target >= L[k])) {
          double v = L[k] == L[k - 1] ? (Vs[k - 1] + Vs[k]) / 2.0
                                      : Vs[k - 1] + (Vs[k] - Vs[k - 1]) * (target - L[k - 1]) /
                                                        (L[k] - L[k - 1]);
          level = target;
          volume = std::max(v, 0.0);
          return;
        }
      }
      middles();
      return;
    }
    if (n < 4) {
      if (i0 <= 1) {
        level = W(1);
        volume = V(1);
        return;
      }
      level = (W(i0 - 1) + W(i0)) / 2.0;
      volume = (V(i0 - 1) + V(i0)) / 2.0;
      return;
    }
    // A window starting before point 1: point 1 (the engine's choice).
    const int at = std::max(i0, 1);
    level = W(at);
    volume = V(at);
  }

  void Retune() {
    std::vector<RefCandidate> byHeight = cands_;
    std::stable_sort(
        byHeight.begin(), byHeight.end(),
        [](const RefCandidate& x, const RefCandidate& y) { return x.height > y.height; });
    const int c = static_cast<int>(byHeight.size());
    const int m = std::min<int>(p_.EPCount, c);
    const double b2 = byHeight[m - 1].height;
    double b1 = 999999.0;
    for (int i = 0; i < m; ++i) b1 = std::min(b1, byHeight[i].deviation);
    const auto cut = [](double x) { return std::trunc(x * 10.0) * 0.1; };
    double diff, sence;
    if (p_.EPCount < c) {
      const double a1 = byHeight[m].deviation, a2 = byHeight[m].height;
      diff = cut((b2 + a2) / 2.0) <= a2 ? (b2 + a2) / 2.0 : cut((b2 + a2) / 2.0);
      sence = cut(std::fabs(b1 + a1) / 2.0);
      if (b1 <= a1) sence = cut(0.4 * b1);
    } else {
      diff = cut(0.4 * b2);
      sence = cut(0.4 * b1);
    }
    const auto limit = [](double x) { return std::clamp(x, 0.0, 99999.0); };
    p_.ESenceDiff = limit(diff);
    p_.ESence = limit(sence);
  }

  EPDETECT_PARAM p_;
  double factor_;
  int s_;
  int count_ = 0;
  std::vector<double> vol_, lev_, der_;
  std::array<int, 514> status_{};
  std::vector<RefCandidate> cands_;
  std::vector<RefEP> eps_;
  std::array<double, 4> solution_{};
  double base_ = 0.0, baseLevel_ = 0.0, previousMean_ = 0.0, peak_ = 0.0, riseLevel_ = 0.0;
  bool baselineSet_ = false;
  int state_ = 0, peakAt_ = 0;
  int mark_ = 0;
  RefEP sepa_{2, 0, 0.0, 0.0};
  bool sepaDecided_ = false;
};

// ---------------------------------------------------------------------------
// Synthetic curves

struct Generated {
  Curve curve;
  EPDETECT_PARAM param;
  short offset;
  double factor;
  std::string description;
};

Generated Generate(std::mt19937& random, int index) {
  auto uniform = [&](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random);
  };
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  Generated g;
  std::ostringstream text;
  const int kind = index % 6;  // single, double, noisy double, flat, monotone, uneven single
  const int points = kind == 5 && index % 12 == 5 ? 530 : pick(5, 260);
  const double base = uniform(-300.0, 300.0);
  const double sign = pick(0, 1) ? 1.0 : -1.0;
  const double noise = kind == 2 ? uniform(0.5, 4.0) : (kind == 3 ? uniform(0.0, 1.0) : 0.0);
  std::normal_distribution<double> jitter(0.0, 1.0);
  double v = uniform(0.0, 1.0);
  const double meanStep = uniform(0.03, 0.2);
  const double span = meanStep * points;
  const double c1 = uniform(0.2, 0.8) * span, c2 = uniform(0.2, 0.9) * span;
  const double h1 = sign * uniform(30.0, 500.0), h2 = sign * uniform(30.0, 500.0);
  const double w1 = uniform(0.04, 0.6), w2 = uniform(0.04, 0.6);
  const double slope = uniform(-40.0, 40.0);
  for (int i = 0; i < points; ++i) {
    double e = base;
    switch (kind) {
      case 0:
      case 5:
        e += Jump(v, c1, w1, h1);
        break;
      case 1:
      case 2:
        e += Jump(v, c1, w1, h1) + Jump(v, c2, w2, h2);
        break;
      case 3:
        break;
      case 4:
        e += slope * v;
        break;
    }
    e += noise * jitter(random);
    g.curve.Add(v, e);
    // Uneven steps, now and then a step that does not add volume.
    double step = kind == 5 ? meanStep * uniform(0.2, 2.5) : meanStep * uniform(0.8, 1.2);
    if (pick(0, 40) == 0) step = pick(0, 1) ? 0.0 : -0.01;
    v += step;
  }

  EPDETECT_PARAM& p = g.param;
  p.TitrForm = pick(0, 3) == 3 ? 3 : 0;
  p.TitrMode = pick(0, 9) == 0 ? 7 : 1;
  p.DetectMode = static_cast<short>(pick(0, 12));
  p.Gain = static_cast<short>(pick(1, 3));
  p.Direction = static_cast<short>(pick(0, 2));
  p.EPCount = static_cast<short>(pick(1, 5));
  p.ESence = uniform(10.0, 120.0);
  p.ESenceDiff = uniform(20.0, 400.0);
  p.Delete = uniform(2.0, 20.0);
  p.EPLoop = static_cast<short>(pick(2, 11));
  p.DeleteLoop = static_cast<short>(pick(0, 6));
  if (pick(0, 3) == 0) {
    p.Separation = 1;
    p.SepaLev = base + uniform(-100.0, 300.0) * sign;
    p.SepaLevStop = static_cast<short>(pick(0, 1));
    p.SepaEndLev = p.SepaLev + uniform(-80.0, 80.0);
  }
  if (pick(0, 4) == 0) {
    p.EPArea = 1;
    p.VolLower = uniform(0.0, span / 2);
    p.VolUpper = p.VolLower + uniform(0.0, span);
    p.LevLower = base - uniform(0.0, 300.0);
    p.LevUpper = base + uniform(0.0, 500.0);
  }
  g.offset = static_cast<short>(pick(0, 1));
  static const double kFactors[13] = {
      1.0, 1.0, 71.42857142857143, 1.0, 1.0, 71.42857142857143, 10.0, 1000.0, 10.0, 10.0, 1.0,
      0.1, 1.0};
  g.factor = kFactors[p.DetectMode] * p.Gain;
  text << "curve " << index << " kind " << kind << " points " << points << " form " << p.TitrForm
       << " mode " << p.TitrMode << " detect " << p.DetectMode << " EPLoop " << p.EPLoop
       << " DeleteLoop " << p.DeleteLoop << " offset " << g.offset << " separation " << p.Separation
       << " area " << p.EPArea;
  g.description = text.str();
  return g;
}

bool Close(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

void Compare(const CEPDetector& engine, const ReferenceSearch& ref, int points) {
  const auto candidates = Candidates(engine);
  ASSERT_EQ(candidates.size(), ref.Candidates().size());
  for (size_t i = 0; i < candidates.size(); ++i) {
    SCOPED_TRACE("candidate " + std::to_string(i));
    EXPECT_EQ(candidates[i].Point, ref.Candidates()[i].point);
    EXPECT_EQ(candidates[i].Status, ref.Candidates()[i].status);
    EXPECT_PRED2(Close, candidates[i].Deviation, ref.Candidates()[i].deviation);
    EXPECT_PRED2(Close, candidates[i].Height, ref.Candidates()[i].height);
  }
  const auto eps = EPs(engine);
  ASSERT_EQ(eps.size(), ref.EndPoints().size());
  for (size_t i = 0; i < eps.size(); ++i) {
    SCOPED_TRACE("end point " + std::to_string(i));
    EXPECT_EQ(eps[i].Kind, ref.EndPoints()[i].kind);
    EXPECT_EQ(eps[i].Enable, ref.EndPoints()[i].enable);
    EXPECT_PRED2(Close, eps[i].Level, ref.EndPoints()[i].level);
    EXPECT_PRED2(Close, eps[i].Volume, ref.EndPoints()[i].volume);
  }
  for (int n = 1; n <= std::min(points, 512); ++n) {
    const EPDETECT_POINT point = engine.GetPoint(static_cast<short>(n - 1));
    ASSERT_EQ(point.Status, ref.Status(n)) << "point " << n;
    ASSERT_PRED2(Close, point.Diff, ref.Derivative(n)) << "point " << n;
  }
}

TEST(SecondComputation, DerivativeSearchAgreesOnSyntheticCurves) {
  std::mt19937 random(20240611u);
  int withEndPoints = 0;
  int retried = 0;
  for (int index = 0; index < 300; ++index) {
    const Generated g = Generate(random, index);
    SCOPED_TRACE(g.description);
    auto engine = Detect(g.param, g.curve, g.offset);
    ReferenceSearch ref(g.param, g.factor, g.offset);
    ref.Feed(g.curve);
    ref.Run(false);
    Compare(*engine, ref, g.curve.Size());
    if (HasFatalFailure()) return;
    withEndPoints += engine->GetEPCount() > 0;

    if (engine->GetEPCount() < g.param.EPCount && engine->GetCandidateCount() > 0) {
      ++retried;
      engine->RunEPStop(1);
      ref.Run(true);
      EXPECT_EQ(engine->GetParameters().ESence, ref.Param().ESence);
      EXPECT_EQ(engine->GetParameters().ESenceDiff, ref.Param().ESenceDiff);
      Compare(*engine, ref, g.curve.Size());
      if (HasFatalFailure()) return;
    }
  }
  // The set exercises both outcomes and the re-try.
  EXPECT_GT(withEndPoints, 60);
  EXPECT_GT(retried, 30);
}

}  // namespace
