// State, intake and smoothing, the derivative search of the forms EP Stop and
// Full, the inflection fit, the re-try, the solver and the accessors.
#include "EPDetector.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "EPDetectorFit.h"

namespace {

constexpr double kPHFactor = 71.42857142857143;
constexpr double kRetunedLimit = 99999.0;

// One decimal, cut toward zero.
double Truncate1(double x) { return std::trunc(10.0 * x) * 0.1; }

double LimitThreshold(double x) {
  if (!(x >= 0.0)) return 0.0;  // also a value that is not a number
  return x > kRetunedLimit ? kRetunedLimit : x;
}

// Forward elimination of the n×n matrix a. Rows are exchanged only when a
// pivot is exactly zero, and the row moved down is negated so that the
// product of the diagonal stays the determinant. False when a zero remains
// on the diagonal.
bool Eliminate(double a[4][4], int n) {
  for (int k = 0; k < n; ++k) {
    if (a[k][k] == 0.0) {
      int r = k + 1;
      while (r < n && a[r][k] == 0.0) ++r;
      if (r == n) return false;
      for (int j = 0; j < n; ++j) {
        const double held = a[k][j];
        a[k][j] = a[r][j];
        a[r][j] = -held;
      }
    }
    for (int i = k + 1; i < n; ++i) {
      const double f = a[i][k] / a[k][k];
      for (int j = k; j < n; ++j) a[i][j] -= f * a[k][j];
    }
  }
  return true;
}

}  // namespace

CEPDetector::CEPDetector() { Reset(); }

CEPDetector& CEPDetector::Instance() {
  static CEPDetector engine;
  return engine;
}

void CEPDetector::Reset() {
  std::fill(std::begin(m_Volume), std::end(m_Volume), 0.0);
  std::fill(std::begin(m_Level), std::end(m_Level), 0.0);
  std::fill(std::begin(m_Scaled), std::end(m_Scaled), 0.0);
  std::fill(std::begin(m_Diff), std::end(m_Diff), 0.0);
  // Time and sub value are cleared too, so no point of an earlier curve shows.
  std::fill(std::begin(m_Time), std::end(m_Time), 0.0);
  std::fill(std::begin(m_Sub), std::end(m_Sub), 0.0);
  m_Count = 0;
  m_Cursor = 0;
  m_Start = 0;
  m_Overflow = false;
  m_Damaged = false;
  m_PreampCode = 3;
  SetParameters(EPDETECT_PARAM{});
  InitWorkingState();
}

void CEPDetector::InitWorkingState() {
  std::fill(std::begin(m_Status), std::end(m_Status), static_cast<short>(0));
  m_EPCount = 0;
  m_LevelEPCount = 0;
  m_CandidateCount = 0;
  std::fill(std::begin(m_EP), std::end(m_EP), EPDETECT_EP{});
  EPDETECT_EP levelEntry{};
  levelEntry.Kind = 1;
  std::fill(std::begin(m_LevelEP), std::end(m_LevelEP), levelEntry);
  std::fill(std::begin(m_Candidate), std::end(m_Candidate), EPDETECT_CANDIDATE{});
  for (auto& row : m_Matrix) std::fill(std::begin(row), std::end(row), 0.0);
  std::fill(std::begin(m_Rhs), std::end(m_Rhs), 0.0);
  std::fill(std::begin(m_Solution), std::end(m_Solution), 0.0);

  m_LastSlope = 0.0;
  m_LastDiff = 0.0;
  m_Base = 0.0;
  m_BaseLevel = 0.0;
  m_PrevMean = 0.0;
  m_BaseSet = false;
  m_Peak = 0.0;
  m_State = 0;
  m_PeakIndex = 0;
  m_RiseLevel = 0.0;
  m_FitLevel = 0.0;
  m_SepaMark = 0;
  m_SepaEP = EPDETECT_EP{};
  m_SepaEP.Kind = 2;
  m_SepaDecided = false;
  m_Retry = false;

  m_LevelInit = false;

  std::fill(std::begin(m_Angle), std::end(m_Angle), 0.1);
  std::fill(std::begin(m_Rate), std::end(m_Rate), 0.0);
  m_AngleCount = 1;
  m_RateCount = 1;
  m_SeenFlat = false;
  m_PrevClass = 0;
  m_JumpPhase = 0;
  m_JumpStart = 0;
  m_JumpEnd = 0;
  m_JumpSign = 0;
  m_Boundary = 0;
  m_FlatCount = 0;
  m_FlatVolume = 0.0;
  m_JumpCount = 0;
  for (auto& lines : m_Lines) std::fill(std::begin(lines), std::end(lines), 0.0);
}

void CEPDetector::SetPreampCode(short code) { m_PreampCode = code; }

double CEPDetector::UnitFactor() const {
  double k = 1.0;
  switch (m_Param.DetectMode) {
    case 2:  // Ch1,pH
    case 5:  // Ch3,pH
      k = kPHFactor;
      break;
    case 4:  // Ch3,mV
      k = m_PreampCode == 1 ? 0.5 : 1.0;
      break;
    case 6:  // Ch3,%T
    case 8:  // Ch3,uA
    case 9:  // Ch3,100uS
      k = 10.0;
      break;
    case 7:  // Ch3,Abs.
      k = 1000.0;
      break;
    case 11:  // Ch3,10000uS
      k = 0.1;
      break;
    default:  // Ch1,mV, Ch2,mV, Ch3,1000uS, Off, Temp.
      k = 1.0;
      break;
  }
  return k * m_Param.Gain;
}

double CEPDetector::ToDetector(double scaled) const {
  // A gain of 0 scales every level to 0; dividing would make a number of
  // nothing.
  const double factor = UnitFactor();
  return factor != 0.0 ? scaled / factor : 0.0;
}

void CEPDetector::SetParameters(EPDETECT_PARAM param) {
  m_Param = param;
  const double factor = UnitFactor();
  m_Param.SepaLev *= factor;
  m_Param.SepaEndLev *= factor;
  m_Param.LevLower *= factor;
  m_Param.LevUpper *= factor;
  for (int i = 0; i < kMaxEPs; ++i) {
    m_EndLevel[i] = i < m_Param.EPCount ? factor * m_Param.EndLevel[i] : 0.0;
  }
  // Degrees per 0.1 mL.
  if (m_Param.ESenceDeg >= 45.0) {
    m_SlopeLimit = 10.0;
  } else if (m_Param.ESenceDeg >= 30.0) {
    m_SlopeLimit = 6.0;
  } else if (m_Param.ESenceDeg >= 15.0) {
    m_SlopeLimit = 2.5;
  } else {
    m_SlopeLimit = 0.5;
  }
}

void CEPDetector::SetStartOffset(short offset) { m_Start = offset > 0 ? 1 : 0; }

void CEPDetector::SetStatus(int n, short status) {
  if (n >= 1 && n <= kMaxPoints) m_Status[n] = status;
}

bool CEPDetector::AddPoint(double volume, double level, double time, double subValue) {
  const int n = m_Count + 1;
  if (n > kMaxPoints) {
    // Writing it over the last point would end the curve with a jump to
    // wherever the titration stopped.
    m_Overflow = true;
    return false;
  }
  m_Count = n;
  m_Cursor = n;
  m_Level[n] = level;
  m_Scaled[n] = level * UnitFactor();
  m_Volume[n] = volume;
  if (!std::isfinite(volume) || !std::isfinite(level) || !std::isfinite(m_Scaled[n])) {
    m_Damaged = true;
  }
  if (n >= 5 && n <= kMaxPoints - 1) {
    SmoothDerivative(n);
    m_LastDiff = m_Diff[n - 2];
  }
  // Provisional until the point is two behind; point 1 reads the zero guard.
  m_Diff[n] = V(n) > V(n - 1) ? (W(n) - W(n - 1)) / (V(n) - V(n - 1)) : m_LastDiff;
  if (n == 2) m_Diff[1] = m_Diff[2];
  if (!std::isfinite(m_Diff[n]) || !std::isfinite(D(n - 2))) m_Damaged = true;
  m_Time[n] = time;
  m_Sub[n] = subValue;
  return true;
}

void CEPDetector::SmoothDerivative(int n) {
  if (n == 5) {
    const int first = m_Start + 1;
    const double chord = V(3) > V(first) ? (W(3) - W(first)) / (V(3) - V(first)) : 0.0;
    m_Diff[1] = m_Diff[2] = m_Diff[3] = chord;
    return;
  }
  const double centre = V(n - 2);
  FitLine(
      n - 4, n, [&](int i) { return V(i) - centre; }, [&](int i) { return W(i); });
  // A zero or failed fit repeats the previous slope.
  if (m_Solution[1] != 0.0) m_LastSlope = m_Solution[1];
  m_Diff[n - 2] = m_LastSlope;
}

// ---------------------------------------------------------------------------
// Derivative search

void CEPDetector::RunEPStop(short retry) {
  if (retry != 0) {
    // Re-tuning needs candidates and at least one end point wanted.
    if (m_CandidateCount == 0 || m_Param.EPCount < 1 || m_Damaged) return;
    RetuneThresholds();
    if (m_Param.TitrMode == 7) m_Param.TitrMode = 2;
    InitWorkingState();
    m_Retry = true;
  }
  if (m_Damaged) {
    m_Cursor = m_Start + 1;
    return;
  }
  for (int c = m_Start + 2; c <= m_Count; ++c) {
    m_Cursor = c;
    if (c < kMaxPoints) DerivativeStep(c);
  }
  m_Cursor = std::max(m_Count, m_Start + 1);
}

void CEPDetector::DerivativeStep(int c) {
  TrackBaseline(c);
  TrackSeparation(c);
  if (c <= m_Param.DeleteLoop + m_Start + 2) return;
  if (!TrackPeak(c)) EmitSeparation(c);
}

void CEPDetector::TrackBaseline(int c) {
  if (c < 2) return;
  if (c == 2) m_PrevMean = 0.0;
  const int k = c >= 5 ? c - 3 : c - 1;
  const double current = std::fabs(D(k + 1));
  const double mean = (std::fabs(D(k)) + current) / 2.0;
  double lagged = 0.0;
  int q = 0;
  if (c > m_Param.EPLoop + 2) {
    const int j = c - m_Param.EPLoop - 2;
    lagged = (std::fabs(D(j)) + std::fabs(D(j + 1))) / 2.0;
    q = j;
  } else {
    lagged = c == 5 ? current : mean;
    q = c <= 3 ? 1 : c - 3;
  }
  if (c == 5 || lagged < m_Base) {
    m_Base = lagged;
    m_BaseLevel = (W(q) + W(q + 1)) / 2.0;
  }
  if (!m_BaseSet) {
    m_Base = lagged;
    m_BaseLevel = (W(q) + W(q + 1)) / 2.0;
    m_BaseSet = true;
    RestartPeak(mean, current);
  } else if (c == 5 || mean < m_PrevMean) {
    RestartPeak(mean, current);
  }
}

void CEPDetector::RestartPeak(double mean, double current) {
  m_PrevMean = mean;
  if (m_State < 3) {
    m_Peak = current;
    m_State = 1;
  }
}

bool CEPDetector::TrackPeak(int c) {
  const double a = std::fabs(D(c - 2));
  const double b = std::fabs(D(c - 3));
  if (m_State == 3 && m_Peak - m_Base <= m_Param.Delete) m_State = 1;
  if (m_State == 1) {
    m_RiseLevel = W(c - 2);
    if (a > b) {
      if (a >= m_Peak) m_Peak = a;
    } else if (m_Peak > a) {
      m_State = 2;
      m_PeakIndex = c - 2;
    }
    return false;
  }
  if (m_State >= 2 && m_State < m_Param.EPLoop) {
    if (a > b && a >= m_Peak) {
      m_Peak = a;
      m_State = 1;
    } else {
      ++m_State;
      m_PeakIndex = c - 2;
    }
    return false;
  }
  if (m_State >= m_Param.EPLoop) return EvaluatePeak(c, c - m_Param.EPLoop - 2);
  return false;
}

bool CEPDetector::EvaluatePeak(int c, int j) {
  const double height = m_Peak - m_Base;
  if ((m_Param.Direction == 1 && W(c - 2) < m_RiseLevel) ||
      (m_Param.Direction == 2 && W(c - 2) > m_RiseLevel)) {
    SetStatus(j, kStatusWrongDirection);
    EndPeak();
    return false;
  }
  // Only a damaged EPLoop (below -1) puts the peak past the last point: no
  // candidate then, whose point number would name no point.
  if (j > m_Count) {
    m_State = 1;
    return false;
  }
  double level = 0.0;
  double volume = 0.0;
  InflectionFit(j, m_Param.EPLoop, level, volume);
  m_FitLevel = level;
  SetStatus(m_PeakIndex, kStatusPeakEnd);

  const double deviation = std::fabs(level - m_BaseLevel);
  bool learned = false;
  if (m_CandidateCount < kMaxCandidates) {
    AppendCandidate({static_cast<short>(j), 0, 0, kStatusNone, deviation, height, 0.0});
    learned = m_Param.TitrMode == 7;
  }
  // A full list takes the status of further peaks in its last entry.
  EPDETECT_CANDIDATE& last = m_Candidate[m_CandidateCount - 1];
  if (!learned) {
    SetStatus(j, kStatusBelowESence);
    last.Status = kStatusBelowESence;
    if (deviation < m_Param.ESence) {
      EndPeak();
      return false;
    }
    SetStatus(j, kStatusBelowESenceDiff);
    last.Status = kStatusBelowESenceDiff;
    if (height < m_Param.ESenceDiff) {
      EndPeak();
      return false;
    }
  }
  if (m_Param.TitrForm != 3 &&
      ((m_Param.TitrForm == 4 && m_EPCount >= 2) || m_EPCount >= m_Param.EPCount)) {
    EndPeak();
    return false;
  }
  // A peak point before the first point gives no end point.
  if (j <= 0) {
    m_State = 1;
    return false;
  }
  if (m_Param.EPArea == 1 && (level < m_Param.LevLower || level > m_Param.LevUpper ||
                              volume < m_Param.VolLower || volume > m_Param.VolUpper)) {
    SetStatus(j, kStatusOutsideArea);
    last.Status = kStatusOutsideArea;
    EndPeak();
    return false;
  }
  if (SeparationAllows(level)) {
    SetStatus(j, kStatusEndPoint);
    last.Status = kStatusEndPoint;
    const bool appended = AppendEP(0, 1, level, volume) != nullptr;
    EndPeak();
    return appended;
  }
  SetStatus(j, kStatusBelowESenceDiff);
  last.Status = kStatusBelowESenceDiff;
  EndPeak();
  return false;
}

void CEPDetector::EndPeak() {
  m_BaseSet = false;
  m_State = 1;
}

int CEPDetector::DirectionSign() const {
  if (m_Param.Direction == 0) return W(m_Start + 1) <= m_Param.SepaLev ? 1 : 2;
  return m_Param.Direction == 2 ? 2 : 1;
}

void CEPDetector::TrackSeparation(int c) {
  if (m_Param.Separation != 1 || m_EPCount != 0) return;
  const double level = W(c);
  const double first = W(m_Start + 1);
  const EPDETECT_PARAM& p = m_Param;
  if (DirectionSign() == 1) {
    if (level >= p.SepaEndLev && m_SepaMark == 0) m_SepaMark = c;
    if (first > p.SepaLev) {
      ClearSeparation();
    } else if (level < p.SepaLev) {
    } else if (p.SepaLevStop == 0 || p.SepaEndLev > p.SepaLev) {
      ClearSeparation();
    } else {
      FitSeparation();
    }
  } else {
    if (level <= p.SepaEndLev && m_SepaMark == 0) m_SepaMark = c;
    if (first < p.SepaLev) {
      ClearSeparation();
    } else if (level > p.SepaLev) {
    } else if (p.SepaLevStop == 0 || p.SepaEndLev < p.SepaLev) {
      ClearSeparation();
    } else {
      FitSeparation();
    }
  }
}

void CEPDetector::ClearSeparation() {
  m_SepaEP = EPDETECT_EP{};
  m_SepaEP.Kind = 2;
  m_SepaDecided = true;
}

void CEPDetector::FitSeparation() {
  if (m_SepaDecided) return;
  const EPDETECT_PARAM& p = m_Param;
  double level = p.SepaEndLev;
  double volume = 0.0;
  InflectionFit(m_SepaMark, -1, level, volume);
  if (p.EPArea == 1 &&
      (level < p.LevLower || level > p.LevUpper || volume < p.VolLower || volume > p.VolUpper)) {
    ClearSeparation();
    return;
  }
  const double first = W(m_Start + 1);
  if (DirectionSign() == 1 ? first <= p.SepaEndLev : first >= p.SepaEndLev) {
    m_SepaEP = EPDETECT_EP{};
    m_SepaEP.Kind = 2;
    m_SepaEP.Enable = 1;
    m_SepaEP.Level = p.SepaEndLev;
    m_SepaEP.Volume = volume;
    m_SepaDecided = true;
  } else {
    ClearSeparation();
  }
}

void CEPDetector::EmitSeparation(int c) {
  if (m_Param.Separation != 1 || m_EPCount != 0) return;
  const double sepa = m_Param.SepaLev;
  const bool single = m_Param.EPCount == 1;
  const bool passed = DirectionSign() == 1 ? (W(c - 2) > sepa || (single && W(c) > sepa))
                                           : (W(c - 2) < sepa || (single && W(c) < sepa));
  if (passed) AppendEP(m_SepaEP.Kind, m_SepaEP.Enable, m_SepaEP.Level, m_SepaEP.Volume);
}

bool CEPDetector::SeparationAllows(double level) const {
  if (m_EPCount >= kMaxEPs) return false;
  if (m_Param.Separation == 0) return true;
  if (m_EPCount == 0 && !m_SepaDecided) return true;
  return DirectionSign() == 1 ? level >= m_Param.SepaLev : level <= m_Param.SepaLev;
}

void CEPDetector::FitInflection(int i0, int n, double& level, double& volume) {
  // A negative count would ask for the interpolation at a given level.
  InflectionFit(i0, n < 0 ? 0 : n, level, volume);
}

void CEPDetector::InflectionFit(int i0, int n, double& level, double& volume) {
  const int h = n / 2;
  if (n >= 4 && i0 - h > 0) {
    // Volume as a cubic in the level, around the level of point i0.
    const int first = i0 - h;
    const double centre = W(i0);
    double powers[7] = {};
    double moments[4] = {};
    for (int k = 0; k < n; ++k) {
      const double x = W(first + k) - centre;
      const double v = V(first + k);
      double power = 1.0;
      for (int e = 0; e < 7; ++e) {
        powers[e] += power;
        if (e < 4) moments[e] += v * power;
        power *= x;
      }
    }
    for (int r = 0; r < 4; ++r) {
      for (int col = 0; col < 4; ++col) m_Matrix[r][col] = powers[r + col];
      m_Rhs[r] = moments[r];
    }
    Solve(4);
    const double a2 = m_Solution[2];
    const double a3 = m_Solution[3];
    if (a3 != 0.0) {
      // Where the second derivative of the cubic is zero.
      const double inflection = centre - a2 / (3.0 * a3);
      for (int k = 1; k < n; ++k) {
        const double l0 = W(first + k - 1);
        const double l1 = W(first + k);
        if ((l0 < inflection && inflection <= l1) || (l0 >= inflection && inflection >= l1)) {
          const double v0 = V(first + k - 1);
          const double v1 = V(first + k);
          double v = l1 == l0 ? (v0 + v1) / 2.0 : v0 + (v1 - v0) * (inflection - l0) / (l1 - l0);
          level = inflection;
          volume = v <= 0.0 ? 0.0 : v;
          return;
        }
      }
    }
    // No usable cubic: the two middle points.
    level = (W(i0 - 1) + centre) / 2.0;
    volume = (V(i0 - 1) + V(i0)) / 2.0;
    return;
  }
  int a = 0;
  int b = 0;
  if (n < 4) {
    if (i0 <= 1) {
      level = W(1);
      volume = V(1);
      return;
    }
    a = i0 - 1;
    b = i0;
  } else {
    // A window before point 1 takes point 1.
    a = b = std::max(i0, 1);
  }
  if (n >= 0) {
    level = (W(a) + W(b)) / 2.0;
    volume = (V(a) + V(b)) / 2.0;
    return;
  }
  const double v =
      W(b) == W(a) ? (V(a) + V(b)) / 2.0 : V(a) + (V(b) - V(a)) * (level - W(a)) / (W(b) - W(a));
  volume = v <= 0.0 ? 0.0 : v;
}

void CEPDetector::RetuneThresholds() {
  const int count = m_CandidateCount;
  // Candidates by height, largest first; equal heights keep the order found.
  int order[kMaxCandidates] = {};
  for (int i = 0; i < count; ++i) {
    int k = i;
    while (k > 0 && m_Candidate[order[k - 1]].Height < m_Candidate[i].Height) {
      order[k] = order[k - 1];
      --k;
    }
    order[k] = i;
  }
  const int wanted = m_Param.EPCount;
  const int m = std::min(wanted, count);
  const double b2 = m_Candidate[order[m - 1]].Height;
  double b1 = 999999.0;
  for (int i = 0; i < m; ++i) b1 = std::min(b1, m_Candidate[order[i]].Deviation);
  double diff = 0.0;
  double sence = 0.0;
  if (wanted < count) {
    const double a1 = m_Candidate[order[m]].Deviation;
    const double a2 = m_Candidate[order[m]].Height;
    const double middle = (b2 + a2) / 2.0;
    diff = Truncate1(middle) <= a2 ? middle : Truncate1(middle);
    sence = b1 <= a1 ? Truncate1(0.4 * b1) : Truncate1(std::fabs(b1 + a1) / 2.0);
  } else {
    diff = Truncate1(0.4 * b2);
    sence = Truncate1(0.4 * b1);
  }
  m_Param.ESenceDiff = LimitThreshold(diff);
  m_Param.ESence = LimitThreshold(sence);
}

// ---------------------------------------------------------------------------
// Solver

bool CEPDetector::Solve(int n) {
  double base[4][4];
  std::copy(&m_Matrix[0][0], &m_Matrix[0][0] + 16, &base[0][0]);
  if (!Eliminate(base, n)) {
    m_Solution[n - 1] = 0.0;
    return false;
  }
  // Cramer's rule: each coefficient is the ratio of the determinant with its
  // column replaced by the right-hand side to the determinant of the matrix.
  for (int col = 0; col < n; ++col) {
    double replaced[4][4];
    std::copy(&m_Matrix[0][0], &m_Matrix[0][0] + 16, &replaced[0][0]);
    for (int r = 0; r < n; ++r) replaced[r][col] = m_Rhs[r];
    double coefficient = 0.0;
    if (Eliminate(replaced, n)) {
      coefficient = 1.0;
      for (int k = 0; k < n; ++k) coefficient *= replaced[k][k] / base[k][k];
    }
    m_Solution[col] = coefficient;
  }
  return true;
}

// ---------------------------------------------------------------------------
// Lists and accessors

EPDETECT_EP* CEPDetector::AppendEP(short kind, short enable, double scaledLevel, double volume) {
  const double level = ToDetector(scaledLevel);
  if (m_EPCount >= kMaxEPs || !std::isfinite(level) || !std::isfinite(volume)) return nullptr;
  EPDETECT_EP& ep = m_EP[m_EPCount++];
  ep = EPDETECT_EP{};
  ep.Kind = kind;
  ep.Enable = enable;
  ep.Level = level;
  ep.Volume = volume;
  return &ep;
}

bool CEPDetector::AppendLevelEP(double scaledLevel, double volume) {
  const double level = ToDetector(scaledLevel);
  if (m_LevelEPCount >= kMaxEPs || !std::isfinite(level) || !std::isfinite(volume)) return false;
  EPDETECT_EP& ep = m_LevelEP[m_LevelEPCount++];
  ep = EPDETECT_EP{};
  ep.Kind = 1;
  ep.Enable = 1;
  ep.Level = level;
  ep.Volume = volume;
  return true;
}

bool CEPDetector::AppendCandidate(const EPDETECT_CANDIDATE& candidate) {
  if (m_CandidateCount >= kMaxCandidates) return false;
  m_Candidate[m_CandidateCount++] = candidate;
  return true;
}

short CEPDetector::GetResultPointCount() const {
  const int k = m_Param.TitrForm == 2 ? m_AngleCount : m_Cursor;
  return static_cast<short>(k > 4 ? k - 2 : 0);
}

EPDETECT_POINT CEPDetector::GetPoint(short index) const {
  const int n = index < 0 || index > kMaxPoints - 1 ? 1 : index + 1;
  return {m_Volume[n], m_Level[n], m_Diff[n], m_Scaled[n],
          m_Angle[n],  m_Time[n],  m_Sub[n],  m_Status[n]};
}

short CEPDetector::GetEPCount() const { return static_cast<short>(m_EPCount); }

EPDETECT_EP CEPDetector::GetEP(short index) const {
  return m_EP[index >= 0 && index < m_EPCount ? index : 0];
}

short CEPDetector::GetLevelEPCount() const { return static_cast<short>(m_LevelEPCount); }

EPDETECT_EP CEPDetector::GetLevelEP(short index) const {
  return m_LevelEP[index >= 0 && index < m_LevelEPCount ? index : 0];
}

short CEPDetector::GetCandidateCount() const { return static_cast<short>(m_CandidateCount); }

EPDETECT_CANDIDATE CEPDetector::GetCandidate(short index) const {
  return m_Candidate[index >= 0 && index < m_CandidateCount ? index : 0];
}
