// The derivative search of the forms EP Stop and Full: one jump, dropped and
// rejected peaks, direction, end-point count, end-point area, separation
// level, the re-try on re-tuned thresholds and the accessors.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "DetectorCurves.h"
#include "EPDetector.h"

namespace {

using namespace orv::test::detect;

// Volumes with uneven steps that repeat every four points.
Curve UnevenJump(double centre, double width, double height) {
  static const double kSteps[] = {0.05, 0.2, 0.1, 0.15};
  Curve curve;
  double v = 0.0;
  for (int i = 0; v <= 2.0 * centre; ++i) {
    curve.Add(v, Jump(v, centre, width, height));
    v += kSteps[i % 4];
  }
  return curve;
}

struct OneJumpCase {
  std::string name;
  Curve curve;
  EPDETECT_PARAM param;
  short startOffset;
  double volume;  // of the inflection
  double level;   // detector units
  // The fit window is not centred on the inflection (four points before the
  // steepest point, three after), so the level found lies a little off it.
  double levelTolerance;
};

std::vector<OneJumpCase> OneJumpCases() {
  std::vector<OneJumpCase> cases;
  EPDETECT_PARAM mv;
  cases.push_back({"rising_mV",
                   Sampled(0.0, 0.1, 101, [](double v) { return Jump(v, 5.0, 0.3, 300.0); }), mv, 0,
                   5.0, 150.0, 3.0});
  cases.push_back(
      {"falling_mV",
       Sampled(0.0, 0.1, 101, [](double v) { return 300.0 - Jump(v, 5.0, 0.3, 300.0); }), mv, 0,
       5.0, 150.0, 3.0});
  cases.push_back({"uneven_steps", UnevenJump(4.0, 0.4, 250.0), mv, 0, 4.0, 125.0, 3.0});
  EPDETECT_PARAM ph;
  ph.DetectMode = 2;  // pH: the thresholds apply to pH × 71.43
  cases.push_back({"pH",
                   Sampled(0.0, 0.1, 101, [](double v) { return 4.0 + Jump(v, 6.0, 0.25, 4.0); }),
                   ph, 0, 6.0, 6.0, 0.05});
  // A waiting point at the start that the search does not take as reference.
  Curve waited = Sampled(0.0, 0.1, 101, [](double v) { return -80.0 + Jump(v, 5.0, 0.3, 300.0); });
  waited.level[0] = 500.0;
  cases.push_back({"start_offset_1", waited, mv, 1, 5.0, 70.0, 3.0});
  return cases;
}

TEST(DerivativeSearch, OneJumpGivesOneCandidateAndOneEndPointInsideTheBracketingPair) {
  for (const OneJumpCase& c : OneJumpCases()) {
    SCOPED_TRACE(c.name);
    auto engine = Detect(c.param, c.curve, c.startOffset);
    const auto candidates = Candidates(*engine);
    const auto eps = EPs(*engine);
    ASSERT_EQ(candidates.size(), 1u);
    ASSERT_EQ(eps.size(), 1u);
    EXPECT_EQ(candidates[0].Status, CEPDetector::kStatusEndPoint);
    EXPECT_EQ(candidates[0].Type, 0);
    EXPECT_EQ(candidates[0].Point2, 0);
    EXPECT_EQ(candidates[0].Angle, 0.0);
    EXPECT_GT(candidates[0].Height, 100.0);
    EXPECT_GT(candidates[0].Deviation, 50.0);
    EXPECT_EQ(eps[0].Kind, 0);
    EXPECT_EQ(eps[0].Enable, 1);
    EXPECT_NEAR(eps[0].Volume, c.volume, 0.02);
    EXPECT_NEAR(eps[0].Level, c.level, c.levelTolerance);

    // The candidate's point holds the largest derivative and the status 3;
    // the last falling step of the peak holds 2.
    const int j = candidates[0].Point;
    EXPECT_EQ(StatusOf(*engine, j), CEPDetector::kStatusEndPoint);
    for (int n = c.startOffset + 2; n < c.curve.Size() - 2; ++n) {
      EXPECT_LE(std::fabs(engine->GetPoint(n - 1).Diff), std::fabs(engine->GetPoint(j - 1).Diff))
          << "point " << n;
    }
    int peakEnd = 0;
    for (int n = 1; n <= c.curve.Size(); ++n) {
      if (StatusOf(*engine, n) == CEPDetector::kStatusPeakEnd) peakEnd = n;
    }
    EXPECT_EQ(peakEnd, j + c.param.EPLoop - 1);

    // The end point lies on the segment whose levels bracket its level.
    bool bracketed = false;
    for (int i = c.startOffset + 1; i < c.curve.Size(); ++i) {
      const double e0 = c.curve.level[i - 1];
      const double e1 = c.curve.level[i];
      if (std::min(e0, e1) <= eps[0].Level && eps[0].Level <= std::max(e0, e1)) {
        EXPECT_GE(eps[0].Volume, c.curve.volume[i - 1]);
        EXPECT_LE(eps[0].Volume, c.curve.volume[i]);
        bracketed = true;
        break;
      }
    }
    EXPECT_TRUE(bracketed);
  }
}

// Peaks too low to count are dropped; peaks that count but miss a threshold
// are recorded with the status of the threshold they missed.
TEST(DerivativeSearch, LowPeaksAreDroppedOrRejectedByTheirThreshold) {
  struct Case {
    const char* name;
    double height;  // of the jump, mV
    double width;   // largest slope height / (2 width)
    size_t candidates;
    short status;
  };
  const Case cases[] = {
      {"slope 6.7, not above Delete", 4.0, 0.3, 0, 0},
      {"slope 50, deviation 15 < ESence", 30.0, 0.3, 1, CEPDetector::kStatusBelowESence},
      {"slope 60, deviation 60, height < ESenceDiff", 120.0, 1.0, 1,
       CEPDetector::kStatusBelowESenceDiff},
      {"slope 500, both thresholds met", 300.0, 0.3, 1, CEPDetector::kStatusEndPoint},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto engine =
        Detect(EPDETECT_PARAM{},
               Sampled(0.0, 0.1, 121, [&](double v) { return Jump(v, 6.0, c.width, c.height); }));
    const auto candidates = Candidates(*engine);
    ASSERT_EQ(candidates.size(), c.candidates);
    EXPECT_EQ(engine->GetEPCount(), c.status == CEPDetector::kStatusEndPoint ? 1 : 0);
    if (c.candidates == 0) continue;
    EXPECT_EQ(candidates[0].Status, c.status);
    EXPECT_EQ(StatusOf(*engine, candidates[0].Point), c.status);
  }
}

TEST(DerivativeSearch, DirectionRejectsPeaksOfTheOtherSense) {
  struct Case {
    const char* name;
    short direction;
    bool rising;
    bool accepted;
  };
  const Case cases[] = {
      {"positive on a falling curve", 1, false, false},
      {"negative on a rising curve", 2, true, false},
      {"positive on a rising curve", 1, true, true},
      {"negative on a falling curve", 2, false, true},
      {"auto on a falling curve", 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EPDETECT_PARAM param;
    param.Direction = c.direction;
    auto engine = Detect(param, Sampled(0.0, 0.1, 101, [&](double v) {
                           const double jump = Jump(v, 5.0, 0.3, 300.0);
                           return c.rising ? jump : 300.0 - jump;
                         }));
    if (c.accepted) {
      EXPECT_EQ(engine->GetCandidateCount(), 1);
      EXPECT_EQ(engine->GetEPCount(), 1);
      continue;
    }
    EXPECT_EQ(engine->GetCandidateCount(), 0);
    EXPECT_EQ(engine->GetEPCount(), 0);
    // The rejected peak is marked at its point of largest slope (near 5 mL).
    int marked = 0;
    for (int n = 1; n <= 101; ++n) {
      if (StatusOf(*engine, n) == CEPDetector::kStatusWrongDirection) marked = n;
    }
    EXPECT_NEAR(engine->GetPoint(static_cast<short>(marked - 1)).Volume, 5.0, 0.051);
  }
}

// Jumps of 150 mV at 2, 4, 6 ... mL.
Curve Staircase(int jumps) {
  return Sampled(0.0, 0.1, 20 * jumps + 21, [&](double v) {
    double level = 0.0;
    for (int k = 1; k <= jumps; ++k) level += Jump(v, 2.0 * k, 0.25, 150.0);
    return level;
  });
}

TEST(DerivativeSearch, EndPointCountLimitsEPStopButNotFull) {
  struct Case {
    const char* name;
    short form;
    short epCount;
    int jumps;
    size_t endPoints;
  };
  const Case cases[] = {
      {"EP Stop, 1 wanted, 2 peaks", 0, 1, 2, 1},
      {"EP Stop, 2 wanted, 3 peaks", 0, 2, 3, 2},
      {"Full, 1 wanted, 3 peaks", 3, 1, 3, 3},
      {"Full, 1 wanted, 6 peaks: at most 5", 3, 1, 6, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EPDETECT_PARAM param;
    param.TitrForm = c.form;
    param.EPCount = c.epCount;
    auto engine = Detect(param, Staircase(c.jumps));
    const auto candidates = Candidates(*engine);
    const auto eps = EPs(*engine);
    // Every peak is evaluated and recorded.
    ASSERT_EQ(candidates.size(), static_cast<size_t>(c.jumps));
    ASSERT_EQ(eps.size(), c.endPoints);
    for (size_t k = 0; k < candidates.size(); ++k) {
      const short expected =
          k < c.endPoints ? CEPDetector::kStatusEndPoint : CEPDetector::kStatusBelowESenceDiff;
      EXPECT_EQ(candidates[k].Status, expected) << "peak " << k;
      // The peak's last falling step is marked whether or not it became an
      // end point.
      EXPECT_EQ(StatusOf(*engine, candidates[k].Point + param.EPLoop - 1),
                CEPDetector::kStatusPeakEnd)
          << "peak " << k;
    }
    for (size_t k = 0; k < eps.size(); ++k) EXPECT_NEAR(eps[k].Volume, 2.0 * (k + 1), 0.02);
  }
}

TEST(DerivativeSearch, EndPointAreaKeepsEndPointsInsideTheWindow) {
  struct Case {
    const char* name;
    double volLower, volUpper, levLower, levUpper;
    bool inside;
  };
  const Case cases[] = {
      {"inside", 4.0, 6.0, 100.0, 200.0, true},
      {"volume below the window", 5.5, 9.0, 0.0, 300.0, false},
      {"volume above the window", 0.0, 4.5, 0.0, 300.0, false},
      {"level below the window", 0.0, 10.0, 160.0, 300.0, false},
      {"level above the window", 0.0, 10.0, 0.0, 140.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EPDETECT_PARAM param;
    param.EPArea = 1;
    param.VolLower = c.volLower;
    param.VolUpper = c.volUpper;
    param.LevLower = c.levLower;
    param.LevUpper = c.levUpper;
    auto engine =
        Detect(param, Sampled(0.0, 0.1, 101, [](double v) { return Jump(v, 5.0, 0.3, 300.0); }));
    ASSERT_EQ(engine->GetCandidateCount(), 1);
    const short expected =
        c.inside ? CEPDetector::kStatusEndPoint : CEPDetector::kStatusOutsideArea;
    EXPECT_EQ(engine->GetCandidate(0).Status, expected);
    EXPECT_EQ(StatusOf(*engine, engine->GetCandidate(0).Point), expected);
    EXPECT_EQ(engine->GetEPCount(), c.inside ? 1 : 0);
  }
}

// Two jumps: 0 to 150 mV at 3 mL (inflection 75) and 150 to 300 mV at 7 mL
// (inflection 225); separation level 100 mV lies between them.
Curve TwoJumpsAcrossTheSeparationLevel() {
  return Sampled(0.0, 0.1, 101,
                 [](double v) { return Jump(v, 3.0, 0.25, 150.0) + Jump(v, 7.0, 0.25, 150.0); });
}

TEST(DerivativeSearch, SeparationLevelWithoutStopGivesAPlaceholderFirst) {
  EPDETECT_PARAM param;
  param.Direction = 1;
  param.EPCount = 3;
  param.Separation = 1;
  param.SepaLev = 100.0;
  param.SepaLevStop = 0;
  auto engine = Detect(param, TwoJumpsAcrossTheSeparationLevel());
  const auto eps = EPs(*engine);
  ASSERT_EQ(eps.size(), 2u);
  EXPECT_EQ(eps[0].Kind, 2);
  EXPECT_EQ(eps[0].Enable, 0);
  EXPECT_EQ(eps[0].Level, 0.0);
  EXPECT_EQ(eps[0].Volume, 0.0);
  // The first jump's inflection lies below the separation level.
  EXPECT_EQ(eps[1].Kind, 0);
  EXPECT_NEAR(eps[1].Volume, 7.0, 0.02);
  const auto candidates = Candidates(*engine);
  ASSERT_EQ(candidates.size(), 2u);
  EXPECT_EQ(candidates[0].Status, CEPDetector::kStatusBelowESenceDiff);
  EXPECT_EQ(candidates[1].Status, CEPDetector::kStatusEndPoint);
}

TEST(DerivativeSearch, SeparationLevelWithStopPlacesTheSeparationEndLevel) {
  const Curve curve = TwoJumpsAcrossTheSeparationLevel();
  EPDETECT_PARAM param;
  param.Direction = 1;
  param.EPCount = 3;
  param.Separation = 1;
  param.SepaLev = 100.0;
  param.SepaLevStop = 1;
  param.SepaEndLev = 80.0;
  param.Gain = 2;  // the separation levels are scaled like the curve
  auto engine = Detect(param, curve);
  const auto eps = EPs(*engine);
  ASSERT_EQ(eps.size(), 2u);
  EXPECT_EQ(eps[0].Kind, 2);
  EXPECT_EQ(eps[0].Enable, 1);
  EXPECT_DOUBLE_EQ(eps[0].Level, 80.0);
  // Straight between the two points that bracket 80 mV.
  int k = 1;
  while (curve.level[k] < 80.0) ++k;
  const double expected = curve.volume[k - 1] + (curve.volume[k] - curve.volume[k - 1]) *
                                                    (80.0 - curve.level[k - 1]) /
                                                    (curve.level[k] - curve.level[k - 1]);
  EXPECT_NEAR(eps[0].Volume, expected, 1e-12);
  EXPECT_EQ(eps[1].Kind, 0);
  EXPECT_NEAR(eps[1].Volume, 7.0, 0.02);
}

// Ramps 300, 200 and 90 mV/mL steeper than a drift of 1 mV/mL, 1 mL long,
// on exact eighths of a millilitre: the smoothed derivative is the slope
// exactly, so the peaks stand 300, 200 and 90 above the baseline. (The drift
// keeps the curve from being exactly flat, where the smoothing would repeat
// the last slope.)
Curve ThreeRamps() {
  return Sampled(0.0, 0.125, 113, [](double v) {
    return v + Ramps(v, {{2.0, 3.0, 300.0}, {5.0, 6.0, 200.0}, {9.0, 10.0, 90.0}});
  });
}

double Truncated(double x) { return std::trunc(10.0 * x) * 0.1; }

TEST(DerivativeSearch, RetryRetunesTheThresholdsFromTheCandidates) {
  EPDETECT_PARAM param;
  param.EPCount = 2;
  auto engine = Detect(param, ThreeRamps());
  const auto first = Candidates(*engine);
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0].Height, 300.0);
  EXPECT_EQ(first[1].Height, 200.0);
  EXPECT_EQ(first[2].Height, 90.0);

  engine->RunEPStop(1);
  // Between the second height and the third: (200 + 90) / 2.
  EXPECT_EQ(engine->GetParameters().ESenceDiff, 145.0);
  const double b1 = std::min(first[0].Deviation, first[1].Deviation);
  const double a1 = first[2].Deviation;
  const double sence = b1 <= a1 ? Truncated(0.4 * b1) : Truncated(std::fabs(b1 + a1) / 2.0);
  EXPECT_EQ(engine->GetParameters().ESence, sence);
  // The search ran again with them.
  const auto again = Candidates(*engine);
  ASSERT_EQ(again.size(), 3u);
  EXPECT_EQ(engine->GetEPCount(), 2);
  EXPECT_NE(again[2].Status, CEPDetector::kStatusEndPoint);
}

TEST(DerivativeSearch, RetuningTable) {
  // Heights 300, 200, 90 in the order found; the wanted count picks the
  // rule.
  struct Case {
    short epCount;
    double esenceDiff;
  };
  const Case cases[] = {
      {1, 250.0},  // (300 + 200) / 2
      {2, 145.0},  // (200 + 90) / 2
      {3, 36.0},   // 0.4 × 90
      {5, 36.0},   // more wanted than found: 0.4 × the smallest
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.epCount);
    EPDETECT_PARAM param;
    param.EPCount = c.epCount;
    auto engine = Detect(param, ThreeRamps());
    engine->RunEPStop(1);
    EXPECT_NEAR(engine->GetParameters().ESenceDiff, c.esenceDiff, 1e-9);
  }
}

TEST(DerivativeSearch, RetryWithoutCandidatesChangesNothing) {
  EPDETECT_PARAM param;
  param.ESence = 33.0;
  auto engine = Detect(param, Sampled(0.0, 0.1, 60, [](double v) { return 10.0 * v; }));
  ASSERT_EQ(engine->GetCandidateCount(), 0);
  engine->RunEPStop(1);
  EXPECT_EQ(engine->GetParameters().ESence, 33.0);
  EXPECT_EQ(engine->GetParameters().ESenceDiff, 100.0);
  EXPECT_EQ(engine->GetEPCount(), 0);
}

TEST(DerivativeSearch, LearnModeSkipsTheThresholdsUntilTheRetry) {
  EPDETECT_PARAM param;
  param.TitrMode = 7;
  // Slope 50 and deviation 15: below both thresholds.
  const Curve curve = Sampled(0.0, 0.1, 121, [](double v) { return Jump(v, 6.0, 0.3, 30.0); });
  auto engine = Detect(param, curve);
  ASSERT_EQ(engine->GetCandidateCount(), 1);
  EXPECT_EQ(engine->GetCandidate(0).Status, CEPDetector::kStatusEndPoint);
  EXPECT_EQ(engine->GetEPCount(), 1);

  engine->RunEPStop(1);
  EXPECT_EQ(engine->GetParameters().TitrMode, 2);
  EXPECT_EQ(engine->GetCandidateCount(), 1);
  EXPECT_EQ(engine->GetEPCount(), 1);
}

TEST(DerivativeSearch, AccessorsAnswerEntryZeroOutsideTheirLists) {
  EPDETECT_PARAM param;
  param.EPCount = 2;
  auto engine = Detect(param, Staircase(2));
  ASSERT_EQ(engine->GetEPCount(), 2);
  for (short index : {-1, 2, 7, 32767}) {
    SCOPED_TRACE(index);
    EXPECT_EQ(engine->GetEP(index).Volume, engine->GetEP(0).Volume);
    EXPECT_EQ(engine->GetCandidate(index).Point, engine->GetCandidate(0).Point);
    EXPECT_EQ(engine->GetLevelEP(index).Kind, 1);
  }
  EXPECT_NE(engine->GetEP(1).Volume, engine->GetEP(0).Volume);
  for (short index : {-1, 512, 600, -32768}) {
    EXPECT_EQ(engine->GetPoint(index).Volume, engine->GetPoint(0).Volume) << index;
  }
  EXPECT_EQ(engine->GetPoint(3).Volume, Staircase(2).volume[3]);
  EXPECT_EQ(engine->GetPoint(3).Time, 1.5);
  EXPECT_EQ(engine->GetPoint(3).SubValue, 25.0);
}

TEST(DerivativeSearch, ResultPointCountFollowsTheCursor) {
  struct Case {
    int points;
    short startOffset;
    short expected;
  };
  const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {4, 0, 0}, {5, 0, 3}, {100, 1, 98}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    auto engine = Detect(EPDETECT_PARAM{}, Sampled(0.0, 0.1, c.points, [](double v) { return v; }),
                         c.startOffset);
    EXPECT_EQ(engine->GetResultPointCount(), c.expected);
  }
}

TEST(DerivativeSearch, ResetRestoresTheDefaults) {
  EPDETECT_PARAM param;
  param.DetectMode = 7;
  param.Gain = 2;
  param.SepaLev = 1.5;
  auto engine = Detect(param, Staircase(2));
  // Separation level held scaled: 1.5 × 1000 × 2.
  EXPECT_EQ(engine->GetParameters().SepaLev, 3000.0);
  engine->Reset();
  const EPDETECT_PARAM& held = engine->GetParameters();
  EXPECT_EQ(held.TitrMode, 1);
  EXPECT_EQ(held.DetectMode, 1);
  EXPECT_EQ(held.EPCount, 1);
  EXPECT_EQ(held.EndLevel[4], 250.0);
  EXPECT_EQ(held.EPLoop, 8);
  EXPECT_EQ(held.Delete, 10.0);
  EXPECT_EQ(held.SepaLev, 0.0);
  EXPECT_EQ(engine->GetEPCount(), 0);
  EXPECT_EQ(engine->GetCandidateCount(), 0);
  EXPECT_EQ(engine->GetResultPointCount(), 0);
  EXPECT_EQ(engine->GetPoint(5).Volume, 0.0);
  EXPECT_EQ(engine->GetPoint(5).Status, 0);
}

}  // namespace
