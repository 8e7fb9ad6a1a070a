// The searches of the forms Level Stop, Intersect and Level&EP, and the end
// point of a Blank titration.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "EPDetector.h"
#include "EPDetectorFit.h"

namespace {

constexpr double kDegreesPerRadian = 57.29579143313326;
// Intersect works in 0.1 mL on x and in level × scale × 0.01 on y.
constexpr double kLevelScale = 20.0;
// Degrees per 0.1 mL under which an angle rate counts as flat.
constexpr double kFlatLimit = 2.0;

}  // namespace

// ---------------------------------------------------------------------------
// Level Stop and Level&EP

void CEPDetector::RunLevelStop() {
  if (m_Damaged) {
    m_Cursor = m_Start + 1;
    return;
  }
  for (int c = m_Start + 2; c <= m_Count; ++c) {
    m_Cursor = c;
    EndLevelStep(c);
  }
  m_Cursor = std::max(m_Count, m_Start + 1);
}

void CEPDetector::RunLevelAndEP() {
  if (m_Damaged) {
    m_Cursor = m_Start + 1;
    return;
  }
  for (int c = m_Start + 2; c <= m_Count; ++c) {
    m_Cursor = c;
    if (c < kMaxPoints) DerivativeStep(c);
    EndLevelStep(c);
  }
  m_Cursor = std::max(m_Count, m_Start + 1);
}

void CEPDetector::EndLevelStep(int c) {
  const int wanted = std::min<int>(m_Param.EPCount, kMaxEPs);
  if (c <= m_Start || m_LevelEPCount >= wanted) return;
  const int direction = m_Param.Direction;
  if (!m_LevelInit) {
    m_LevelInit = true;
    // End levels the curve had passed before it started.
    const double first = W(m_Start + 1);
    const double volume = V(m_Start + 1);
    while (m_LevelEPCount < wanted && ((direction == 1 && first >= m_EndLevel[m_LevelEPCount]) ||
                                       (direction == 2 && first <= m_EndLevel[m_LevelEPCount]))) {
      if (!AppendLevelEP(m_EndLevel[m_LevelEPCount], volume)) return;
    }
    // The first segment is tested below like every other: a level the curve
    // crosses between its first two points is an end point too.
  }
  while (m_LevelEPCount < wanted) {
    const double level = m_EndLevel[m_LevelEPCount];
    const double w0 = W(c - 1);
    const double w1 = W(c);
    bool crosses = false;
    switch (direction) {
      case 0:
        crosses = w1 == level || (w0 < level && level < w1) || (w0 > level && level > w1);
        break;
      case 1:
        crosses = w0 < level && level <= w1;
        break;
      case 2:
        crosses = w0 > level && level >= w1;
        break;
      default:
        break;
    }
    if (!crosses) return;
    const double v0 = V(c - 1);
    const double v1 = V(c);
    double volume = w1 == w0 ? (v0 + v1) / 2.0 : v0 + (v1 - v0) * (level - w0) / (w1 - w0);
    if (volume <= 0.0) volume = 0.0;
    const double detectorLevel = ToDetector(level);
    for (int i = 0; i < m_LevelEPCount; ++i) {
      if (m_LevelEP[i].Volume == volume && m_LevelEP[i].Level == detectorLevel) return;
    }
    if (!AppendLevelEP(level, volume)) return;
  }
}

// ---------------------------------------------------------------------------
// Intersect

void CEPDetector::RunIntersect(short retry) {
  if (retry != 0) {
    IntersectRetry();
    return;
  }
  if (m_Damaged) {
    m_Cursor = m_Start + 1;
    return;
  }
  for (int c = m_Start + 2; c <= m_Count; ++c) {
    m_Cursor = c;
    IntersectStep(c);
  }
  m_Cursor = std::max(m_Count, m_Start + 1);
}

bool CEPDetector::IntersectWindow(int p, int limit, int& lo, int& hi) const {
  lo = p - 1;
  hi = p + 1;
  if (hi > limit) return false;
  // Widen to at least 0.5 mL, at most 7 points, not before the first point.
  while (10.0 * (V(hi) - V(lo)) < 5.0 && hi - lo + 1 < 7 && lo > m_Start + 1) {
    if (hi + 1 > limit) return false;
    --lo;
    ++hi;
  }
  return true;
}

void CEPDetector::IntersectStep(int c) {
  int lo = 0;
  int hi = 0;
  while (m_AngleCount < kMaxIntersectPoints) {
    const int p = m_AngleCount + 1;
    if (!IntersectWindow(p, c, lo, hi)) break;
    FitLine(
        lo, hi, [&](int i) { return 10.0 * V(i); },
        [&](int i) { return kLevelScale * W(i) * 0.01; });
    const double slope = m_Solution[1];
    m_Angle[p] = slope == 0.0 ? A(p - 1) : std::atan(slope) * kDegreesPerRadian;
    if (p == 2) m_Angle[1] = m_Angle[2];
    m_AngleCount = p;
  }
  while (m_RateCount < m_AngleCount) {
    const int p = m_RateCount + 1;
    if (!IntersectWindow(p, m_AngleCount, lo, hi)) break;
    FitLine(
        lo, hi, [&](int i) { return 10.0 * V(i); }, [&](int i) { return A(i); });
    const double slope = m_Solution[1];
    m_Rate[p] = slope == 0.0 ? R(p - 1) : slope;
    m_RateCount = p;
    ClassifyRate(p);
  }
}

void CEPDetector::StartJump(int p, int sigma) {
  m_JumpStart = p;
  m_JumpSign = sigma;
  m_JumpPhase = 1;
  m_FlatCount = 0;
}

void CEPDetector::ClassifyRate(int p) {
  const double rate = m_Rate[p];
  const double limit = m_SlopeLimit;
  const int cls = rate > limit ? 1 : (rate < -limit ? -1 : 0);
  const int previous = m_PrevClass;
  m_PrevClass = cls;
  switch (m_JumpPhase) {
    case 0:
      // Turning points count only once the curve has been flat.
      if (!m_SeenFlat) {
        if (cls == 0) m_SeenFlat = true;
      } else if (cls != previous && cls != 0) {
        StartJump(p, cls);
      }
      return;
    case 1: {
      if (cls == previous) return;
      m_JumpEnd = p;
      double largest = A(std::max(m_JumpStart - 2, 1));
      double smallest = largest;
      for (int i = std::max(m_JumpStart - 2, 1); i <= m_JumpEnd; ++i) {
        largest = std::max(largest, A(i));
        smallest = std::min(smallest, A(i));
      }
      if (2.0 * (largest - smallest) >= m_Param.ESenceDeg) {
        m_JumpPhase = 2;
        m_FlatCount = 0;
      } else {
        // Too small: forgotten; the change here may start the next one.
        m_JumpPhase = 0;
        if (cls != 0) StartJump(p, cls);
      }
      return;
    }
    default: {
      const int sigma = m_JumpSign;
      const bool against = sigma >= 0 ? rate < -limit : rate > limit;
      const bool along = sigma >= 0 ? rate > limit : rate < -limit;
      if (against) {
        EvaluateJump(p);
        StartJump(p, -sigma);
      } else if (std::fabs(rate) <= kFlatLimit) {
        if (m_FlatCount == 0) m_FlatVolume = V(p);
        ++m_FlatCount;
        if (m_FlatCount >= 5 || V(p) - m_FlatVolume >= 0.5) {
          EvaluateJump(p);
          m_JumpPhase = 0;
        } else if (along) {
          EvaluateJump(p);
          StartJump(p, sigma);
        }
      } else if (m_FlatCount >= 1) {
        EvaluateJump(p);
        m_JumpPhase = 0;
        if (cls != 0) StartJump(p, cls);
      }
      return;
    }
  }
}

int CEPDetector::CollectTangent(int from, int to, int step, double quarterVolume, int& outer,
                                int& inner) const {
  int count = 0;
  outer = inner = from;
  for (int i = from; step < 0 ? i >= to : i <= to; i += step) {
    const double rate = R(i);
    if (i != from && std::fabs(rate) > m_SlopeLimit) break;
    if (std::fabs(rate) <= kFlatLimit) {
      if (count == 0) inner = i;
      outer = i;
      ++count;
    }
    const bool reached = step < 0 ? V(i) <= quarterVolume : V(i) >= quarterVolume;
    if (count >= 7 || (count >= 3 && reached)) break;
  }
  return count;
}

void CEPDetector::EvaluateJump(int limit) {
  ++m_JumpCount;
  const int start = m_JumpStart;
  const int end = m_JumpEnd;
  const int first = m_Start + 1;
  const int boundary = m_Boundary > 0 ? m_Boundary : first;
  m_Boundary = end;

  // Flat stretches before and after the bend; too short a stretch gives
  // way to the two points next to the bend.
  int outerBefore = start;
  int innerBefore = start;
  const double quarterBefore = V(boundary) + (V(start) - V(boundary)) / 4.0;
  if (CollectTangent(start, first, -1, quarterBefore, outerBefore, innerBefore) < 3) {
    outerBefore = std::max(start - 1, 1);
    innerBefore = start;
  }
  int outerAfter = end;
  int innerAfter = end;
  const double quarterAfter = V(limit) - (V(limit) - V(end)) / 4.0;
  if (CollectTangent(end, limit, 1, quarterAfter, outerAfter, innerAfter) < 3) {
    innerAfter = end;
    outerAfter = end + 1;
  }

  const auto x = [&](int i) { return 10.0 * V(i); };
  const auto y = [&](int i) { return kLevelScale * W(i) * 0.01; };
  if (!FitLine(outerBefore, innerBefore, x, y)) return;
  const double slopeBefore = m_Solution[1];
  const double interceptBefore = m_Solution[0];
  if (!FitLine(innerAfter, outerAfter, x, y)) return;
  const double slopeAfter = m_Solution[1];
  const double interceptAfter = m_Solution[0];

  const double delta = (std::atan(slopeAfter) - std::atan(slopeBefore)) * kDegreesPerRadian;
  const double sense = m_Param.ESenceDeg;
  if (!(4.0 * std::fabs(delta) >= sense) || m_CandidateCount >= kMaxCandidates) return;
  const int index = m_CandidateCount;
  const EPDETECT_CANDIDATE candidate{static_cast<short>(outerBefore - 1),
                                     static_cast<short>(outerAfter - 1),
                                     3,
                                     kStatusEndPoint,
                                     0.0,
                                     0.0,
                                     delta};
  AppendCandidate(candidate);
  m_Lines[index][0] = slopeBefore;
  m_Lines[index][1] = interceptBefore;
  m_Lines[index][2] = slopeAfter;
  m_Lines[index][3] = interceptAfter;
  const int direc = m_Param.DirecDeg;
  const bool signAllowed = (direc != 1 || delta >= 0.0) && (direc != 2 || delta < 0.0);
  if (std::fabs(delta) >= sense && slopeBefore != slopeAfter && signAllowed && m_JumpCount <= 5 &&
      m_EPCount < m_Param.EPCount) {
    IntersectionEP(candidate, index);
  }
}

void CEPDetector::IntersectionEP(const EPDETECT_CANDIDATE& candidate, int index) {
  const double slopeBefore = m_Lines[index][0];
  const double interceptBefore = m_Lines[index][1];
  const double slopeAfter = m_Lines[index][2];
  const double interceptAfter = m_Lines[index][3];
  // Parallel lines do not meet.
  if (slopeBefore == slopeAfter) return;
  const double x = -(interceptBefore - interceptAfter) / (slopeBefore - slopeAfter);
  const double y = interceptBefore + slopeBefore * x;
  const double volume = 0.1 * x;
  EPDETECT_EP* ep = AppendEP(3, 1, y * 1000.0 / (kLevelScale * 10.0), volume < 0.0 ? 0.0 : volume);
  if (ep == nullptr) return;
  // Each tangent drawn from half its length beyond its outer point to half
  // its length beyond the intersection.
  const auto tangent = [&](int point, double& volume1, double& level1, double& volume2,
                           double& level2) {
    const double pv = V(point);
    const double pl = E(point);
    volume1 = pv - (ep->Volume - pv) / 2.0;
    level1 = pl - (ep->Level - pl) / 2.0;
    volume2 = ep->Volume + (ep->Volume - pv) / 2.0;
    level2 = ep->Level + (ep->Level - pl) / 2.0;
  };
  tangent(candidate.Point + 1, ep->TanVol1, ep->TanLev1, ep->TanVol2, ep->TanLev2);
  tangent(candidate.Point2 + 1, ep->TanVol3, ep->TanLev3, ep->TanVol4, ep->TanLev4);
}

void CEPDetector::IntersectRetry() {
  if (m_CandidateCount == 0) return;
  const int direc = m_Param.DirecDeg;
  bool eligible[kMaxCandidates] = {};
  int eligibleCount = 0;
  for (int i = 0; i < m_CandidateCount; ++i) {
    m_Candidate[i].Status = kStatusNone;
    const double angle = m_Candidate[i].Angle;
    eligible[i] = direc == 1 ? angle > 0.0 : (direc == 2 ? angle <= 0.0 : true);
    if (eligible[i]) ++eligibleCount;
  }
  // The largest angles; of equal ones the later.
  const int picks = std::min<int>(m_Param.EPCount, eligibleCount);
  for (int pick = 0; pick < picks; ++pick) {
    int best = -1;
    for (int i = 0; i < m_CandidateCount; ++i) {
      if (!eligible[i]) continue;
      if (best < 0 || std::fabs(m_Candidate[i].Angle) >= std::fabs(m_Candidate[best].Angle)) {
        best = i;
      }
    }
    eligible[best] = false;
    m_Candidate[best].Status = kStatusEndPoint;
  }
  m_EPCount = 0;
  std::fill(std::begin(m_EP), std::end(m_EP), EPDETECT_EP{});
  for (int i = 0; i < m_CandidateCount; ++i) {
    if (m_Candidate[i].Status == kStatusEndPoint) IntersectionEP(m_Candidate[i], i);
  }
}

// ---------------------------------------------------------------------------
// Blank

void CEPDetector::FinishBlank() {
  if (m_Param.TitrMode != 0 || m_Damaged) return;
  const double level = W(m_Start + 1);
  const double volume = V(m_Start + 1);
  switch (m_Param.TitrForm) {
    case 0:
    case 3:
      if (m_EPCount == 0) BlankEndPoint();
      break;
    case 1:
      if (m_LevelEPCount == 0) AppendLevelEP(level, volume);
      break;
    case 2:
      if (m_EPCount == 0) AppendEP(4, 1, level, volume);
      break;
    case 4:
      if (m_EPCount == 0) BlankEndPoint();
      if (m_LevelEPCount == 0) AppendLevelEP(level, volume);
      break;
    default:
      break;
  }
}

void CEPDetector::BlankEndPoint() {
  const int s = m_Start;
  const int count = m_Count;
  const double twiceSence = 2.0 * m_Param.ESence;
  const double twiceDiff = 2.0 * m_Param.ESenceDiff;
  if (count <= 4 + s) {
    AppendEP(4, 1, W(s + 1), V(s + 1));
    SetStatus(1, kStatusEndPoint);
    InsertCandidate({1, 0, 4, kStatusEndPoint, twiceSence, twiceDiff, 0.0});
    return;
  }
  // Slope of the first points; a steep start is a jump to place the end
  // point on.
  const int n = std::min(count, 9 + s);
  const double middle = V(s + 1 + n / 2);
  // Only points the curve has: with start offset 1 the n points from point 2
  // may run one past the last.
  FitLine(
      s + 1, std::min(s + n, count), [&](int i) { return V(i) - middle; },
      [&](int i) { return W(i); });
  double level = 0.0;
  double volume = 0.0;
  int d = 1;
  if (std::fabs(m_Solution[1]) < 100.0) {
    level = W(s + 1);
    volume = V(s + 1);
  } else {
    const int i0 = n / 2 + 1;
    InflectionFit(i0, m_Param.EPLoop, level, volume);
    d = i0;
    bool reached = false;
    for (int k = 2; k <= n && !reached; ++k) {
      reached = W(k) >= level || (W(k - 1) >= level && level >= W(k));
    }
    if (level == W(1) || !reached) d = 1;
  }
  SetStatus(d, kStatusEndPoint);
  if (m_CandidateCount > 0) {
    double smallestDeviation = 100000.0;
    double smallestHeight = 100000.0;
    for (int i = 0; i < m_CandidateCount; ++i) {
      smallestDeviation = std::min(smallestDeviation, m_Candidate[i].Deviation);
      smallestHeight = std::min(smallestHeight, m_Candidate[i].Height);
    }
    AppendEP(0, 1, level, volume);
    InsertCandidate({static_cast<short>(d), 0, 4, kStatusEndPoint, 0.4 * smallestDeviation,
                     0.4 * smallestHeight, 0.0});
  } else {
    AppendEP(4, 1, level, volume);
    InsertCandidate({static_cast<short>(d), 0, 4, kStatusEndPoint, twiceSence, twiceDiff, 0.0});
  }
}

void CEPDetector::InsertCandidate(const EPDETECT_CANDIDATE& candidate) {
  if (m_CandidateCount >= kMaxCandidates) return;
  int at = m_CandidateCount;
  while (at > 0 && m_Candidate[at - 1].Point > candidate.Point) {
    m_Candidate[at] = m_Candidate[at - 1];
    std::copy(std::begin(m_Lines[at - 1]), std::end(m_Lines[at - 1]), std::begin(m_Lines[at]));
    --at;
  }
  m_Candidate[at] = candidate;
  std::fill(std::begin(m_Lines[at]), std::end(m_Lines[at]), 0.0);
  ++m_CandidateCount;
}
