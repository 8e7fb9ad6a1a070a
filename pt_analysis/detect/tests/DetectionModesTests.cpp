// The searches of the forms Level Stop, Intersect and Level&EP, and the end
// point of a Blank titration.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "DetectorCurves.h"
#include "EPDetector.h"

namespace {

using namespace orv::test::detect;

// ---------------------------------------------------------------------------
// Level Stop

// Volume where the straight segment from point k-1 to k reaches `level`.
double OnSegment(const Curve& curve, int k, double level) {
  const double v0 = curve.volume[k - 1], v1 = curve.volume[k];
  const double e0 = curve.level[k - 1], e1 = curve.level[k];
  return v0 + (v1 - v0) * (level - e0) / (e1 - e0);
}

// The first segment after point `from` (0-based) that passes `level` going
// up (or down); -1 when none.
int CrossingSegment(const Curve& curve, double level, bool up, int from = 0) {
  for (int k = from + 1; k < curve.Size(); ++k) {
    const double e0 = curve.level[k - 1], e1 = curve.level[k];
    if (up ? (e0 < level && level <= e1) : (e0 > level && level >= e1)) return k;
  }
  return -1;
}

// A rising curve, bent so that interpolation between its points matters.
Curve Rising50To300() {
  return Sampled(0.0, 0.35, 30, [](double v) { return 50.0 + 250.0 * std::sqrt(v / 10.15); });
}

struct LevelCase {
  std::string name;
  Curve curve;
  short direction;
  double levels[2];
  short epCount;
  short startOffset;
  std::vector<std::pair<double, double>> expected;  // level, volume
  EPDETECT_PARAM param;
};

std::vector<LevelCase> LevelCases() {
  std::vector<LevelCase> cases;
  {
    const Curve c = Rising50To300();
    cases.push_back({"rising 50 to 300, levels 100 and 200",
                     c,
                     1,
                     {100.0, 200.0},
                     2,
                     0,
                     {{100.0, OnSegment(c, CrossingSegment(c, 100.0, true), 100.0)},
                      {200.0, OnSegment(c, CrossingSegment(c, 200.0, true), 200.0)}},
                     {}});
  }
  {
    Curve c = Sampled(0.0, 0.35, 30, [](double v) { return 150.0 + 15.0 * v; });
    cases.push_back({"start above the first level",
                     c,
                     1,
                     {100.0, 200.0},
                     2,
                     0,
                     {{100.0, 0.0}, {200.0, OnSegment(c, CrossingSegment(c, 200.0, true), 200.0)}},
                     {}});
  }
  {
    Curve c;
    for (double e : {50.0, 80.0, 100.0, 130.0, 170.0}) c.Add(c.Size() * 0.5 + 1.0, e);
    cases.push_back(
        {"auto, a point exactly at the level", c, 0, {100.0, 400.0}, 1, 0, {{100.0, 2.0}}, {}});
  }
  {
    Curve c;
    for (double e : {100.0, 100.0, 120.0, 160.0}) c.Add(c.Size() * 0.5 + 1.0, e);
    cases.push_back({"auto, flat at the level across the first pair",
                     c,
                     0,
                     {100.0, 400.0},
                     1,
                     0,
                     {{100.0, 1.25}},
                     {}});
  }
  {
    Curve c;
    for (double e : {50.0, 250.0, 260.0, 270.0}) c.Add(c.Size() * 0.5 + 1.0, e);
    cases.push_back({"both levels crossed between the first two points",
                     c,
                     1,
                     {100.0, 200.0},
                     2,
                     0,
                     {{100.0, 1.125}, {200.0, 1.375}},
                     {}});
  }
  {
    const Curve c = Sampled(0.0, 0.35, 30, [](double v) { return 300.0 - 25.0 * v; });
    cases.push_back({"negative, falling",
                     c,
                     2,
                     {200.0, 100.0},
                     2,
                     0,
                     {{200.0, OnSegment(c, CrossingSegment(c, 200.0, false), 200.0)},
                      {100.0, OnSegment(c, CrossingSegment(c, 100.0, false), 100.0)}},
                     {}});
  }
  {
    const Curve c = Sampled(0.0, 0.35, 30, [](double v) { return 300.0 - 25.0 * v; });
    cases.push_back({"positive on a falling curve: nothing", c, 1, {500.0, 600.0}, 2, 0, {}, {}});
  }
  {
    const Curve c = Rising50To300();
    cases.push_back({"one wanted of two levels",
                     c,
                     1,
                     {100.0, 200.0},
                     1,
                     0,
                     {{100.0, OnSegment(c, CrossingSegment(c, 100.0, true), 100.0)}},
                     {}});
    cases.push_back({"the same level twice counts once",
                     c,
                     1,
                     {100.0, 100.0},
                     2,
                     0,
                     {{100.0, OnSegment(c, CrossingSegment(c, 100.0, true), 100.0)}},
                     {}});
    cases.push_back({"levels never reached", c, 1, {400.0, 500.0}, 2, 0, {}, {}});
  }
  {
    // The first point is a waiting point above both levels.
    Curve c = Rising50To300();
    c.level[0] = 900.0;
    cases.push_back({"start offset 1",
                     c,
                     1,
                     {100.0, 200.0},
                     2,
                     1,
                     {{100.0, OnSegment(c, CrossingSegment(c, 100.0, true, 1), 100.0)},
                      {200.0, OnSegment(c, CrossingSegment(c, 200.0, true, 1), 200.0)}},
                     {}});
  }
  {
    // pH × 71.43 with gain 2: levels and curve scale alike.
    const Curve c = Sampled(0.0, 0.35, 30, [](double v) { return 3.0 + 0.5 * v; });
    LevelCase pH{"pH, gain 2",
                 c,
                 1,
                 {5.0, 7.5},
                 2,
                 0,
                 {{5.0, OnSegment(c, CrossingSegment(c, 5.0, true), 5.0)},
                  {7.5, OnSegment(c, CrossingSegment(c, 7.5, true), 7.5)}},
                 {}};
    pH.param.DetectMode = 2;
    pH.param.Gain = 2;
    cases.push_back(pH);
  }
  return cases;
}

TEST(LevelStop, EndLevelsTable) {
  for (LevelCase& c : LevelCases()) {
    SCOPED_TRACE(c.name);
    c.param.TitrForm = 1;
    c.param.Direction = c.direction;
    c.param.EndLevel[0] = c.levels[0];
    c.param.EndLevel[1] = c.levels[1];
    c.param.EPCount = c.epCount;
    auto engine = Detect(c.param, c.curve, c.startOffset);
    const auto found = LevelEPs(*engine);
    ASSERT_EQ(found.size(), c.expected.size());
    for (size_t i = 0; i < found.size(); ++i) {
      EXPECT_EQ(found[i].Kind, 1);
      EXPECT_EQ(found[i].Enable, 1);
      EXPECT_NEAR(found[i].Level, c.expected[i].first, 1e-12);
      EXPECT_NEAR(found[i].Volume, c.expected[i].second, 1e-12);
    }
    // Level Stop keeps the other lists empty and writes no point results.
    EXPECT_EQ(engine->GetEPCount(), 0);
    EXPECT_EQ(engine->GetCandidateCount(), 0);
    for (int n = 1; n <= c.curve.Size(); ++n) EXPECT_EQ(StatusOf(*engine, n), 0);
  }
}

// ---------------------------------------------------------------------------
// Intersect

// Straight pieces through (volume, level) corners, sampled every 0.25 mL.
Curve Polyline(const std::vector<std::pair<double, double>>& corners, double last) {
  return Sampled(0.0, 0.25, static_cast<int>(last / 0.25) + 1, [&](double v) {
    size_t k = 1;
    while (k + 1 < corners.size() && v > corners[k].first) ++k;
    const auto& [v0, e0] = corners[k - 1];
    const auto& [v1, e1] = corners[k];
    return e0 + (e1 - e0) * (v - v0) / (v1 - v0);
  });
}

// Slope in mV/mL whose Intersect angle is `degrees` (x in 0.1 mL, y = 0.2 mV).
double SlopeOf(double degrees) { return 50.0 * std::tan(degrees * M_PI / 180.0); }

// The angle the engine gives a slope of `degrees`: its degree is 1/57.29579143313326
// of a radian, a little smaller than the true degree.
double Degrees(double degrees) { return degrees * M_PI / 180.0 * 57.29579143313326; }

// Flat up to 5 mL, then rising at 45 degrees.
Curve OneBend() { return Polyline({{0.0, 0.0}, {5.0, 0.0}, {12.0, 7.0 * SlopeOf(45.0)}}, 12.0); }

EPDETECT_PARAM IntersectParam(double sence, short epCount = 1) {
  EPDETECT_PARAM param;
  param.TitrForm = 2;
  param.ESenceDeg = sence;
  param.EPCount = epCount;
  return param;
}

TEST(Intersect, OneBendGivesTheIntersectionOfItsTangents) {
  const Curve curve = OneBend();
  auto engine = Detect(IntersectParam(30.0), curve);
  const auto candidates = Candidates(*engine);
  const auto eps = EPs(*engine);
  ASSERT_EQ(candidates.size(), 1u);
  ASSERT_EQ(eps.size(), 1u);
  EXPECT_EQ(candidates[0].Type, 3);
  EXPECT_EQ(candidates[0].Status, CEPDetector::kStatusEndPoint);
  EXPECT_NEAR(candidates[0].Angle, Degrees(45.0), 1e-9);
  // The tangent segments lie on either side of the bend (data-list numbers).
  EXPECT_LT(curve.volume[candidates[0].Point], 5.0);
  EXPECT_GT(curve.volume[candidates[0].Point2], 5.0);

  const EPDETECT_EP& ep = eps[0];
  EXPECT_EQ(ep.Kind, 3);
  EXPECT_EQ(ep.Enable, 1);
  EXPECT_NEAR(ep.Volume, 5.0, 1e-9);
  EXPECT_NEAR(ep.Level, 0.0, 1e-9);
  // Tangent 1-2 on the flat line, 3-4 on the rising one, each reaching past
  // the intersection.
  const double slope = SlopeOf(45.0);
  EXPECT_NEAR(ep.TanLev1, 0.0, 1e-9);
  EXPECT_NEAR(ep.TanLev2, 0.0, 1e-9);
  EXPECT_LT(ep.TanVol1, 5.0);
  EXPECT_GT(ep.TanVol2, 5.0);
  EXPECT_NEAR(ep.TanLev3, slope * (ep.TanVol3 - 5.0), 1e-9);
  EXPECT_NEAR(ep.TanLev4, slope * (ep.TanVol4 - 5.0), 1e-9);
  EXPECT_GT(ep.TanVol3, 5.0);
  EXPECT_LT(ep.TanVol4, 5.0);

  // Angles: the flat stretch keeps the starting 0.1, the rising one 45.
  const int count = engine->GetResultPointCount();
  EXPECT_GT(count, 40);
  for (int i = 0; i < count; ++i) {
    const EPDETECT_POINT point = engine->GetPoint(static_cast<short>(i));
    if (point.Volume <= 4.75) {
      EXPECT_NEAR(point.Angle, 0.1, 1e-9) << i;
    }
    if (point.Volume >= 5.25) {
      EXPECT_NEAR(point.Angle, Degrees(45.0), 1e-9) << i;
    }
  }
}

// Straight pieces at the given Intersect angles, bending at the given
// volumes, from level 0 at volume 0.
Curve Bends(const std::vector<double>& angles, const std::vector<double>& at, double last) {
  std::vector<std::pair<double, double>> corners{{0.0, 0.0}};
  for (size_t i = 0; i <= at.size(); ++i) {
    const double to = i < at.size() ? at[i] : last;
    const auto& [v, e] = corners.back();
    corners.push_back({to, e + (to - v) * SlopeOf(angles[i])});
  }
  return Polyline(corners, last);
}

TEST(Intersect, AngleSensitivityAndDirectionDecide) {
  struct Case {
    const char* name;
    Curve curve;
    double sence;
    short direcDeg;
    size_t candidates;
    size_t endPoints;
  };
  const Curve up = OneBend();
  // A bend of -44 degrees. (A stretch exactly flat would repeat the angle
  // before it.)
  const Curve down = Bends({45.0, 1.0}, {5.0}, 12.0);
  const Curve steep = Bends({0.0, 75.0}, {5.0}, 12.0);
  const Case cases[] = {
      {"45 against 30", up, 30.0, 0, 1, 1},
      {"75 against 80: a candidate only", steep, 80.0, 0, 1, 0},
      {"75 against 160: too small a bend", steep, 160.0, 0, 0, 0},
      {"up, positive only", up, 30.0, 1, 1, 1},
      {"up, negative only", up, 30.0, 2, 1, 0},
      {"down, negative only", down, 30.0, 2, 1, 1},
      {"down, positive only", down, 30.0, 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EPDETECT_PARAM param = IntersectParam(c.sence);
    param.DirecDeg = c.direcDeg;
    auto engine = Detect(param, c.curve);
    EXPECT_EQ(engine->GetCandidateCount(), static_cast<short>(c.candidates));
    EXPECT_EQ(engine->GetEPCount(), static_cast<short>(c.endPoints));
    if (c.endPoints == 1) {
      EXPECT_NEAR(engine->GetEP(0).Volume, 5.0, 1e-9);
    }
  }
}

// Bends of +30 degrees at 4 mL, +45 at 8 mL and -70 at 12 mL.
Curve ThreeBends() { return Bends({0.0, 30.0, 75.0, 5.0}, {4.0, 8.0, 12.0}, 18.0); }

TEST(Intersect, RetryChoosesTheLargestAngles) {
  struct Case {
    const char* name;
    short epCount;
    short direcDeg;
    std::vector<double> volumes;  // of the end points, in list order
  };
  const Case cases[] = {
      {"one wanted: the largest", 1, 0, {12.0}},
      {"two wanted", 2, 0, {8.0, 12.0}},
      {"one wanted, positive only", 1, 1, {8.0}},
      {"two wanted, negative only", 2, 2, {12.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EPDETECT_PARAM param = IntersectParam(20.0, c.epCount);
    param.DirecDeg = c.direcDeg;
    auto engine = Detect(param, ThreeBends());
    ASSERT_EQ(engine->GetCandidateCount(), 3);
    EXPECT_NEAR(engine->GetCandidate(0).Angle, Degrees(30.0), 1e-9);
    EXPECT_NEAR(engine->GetCandidate(1).Angle, Degrees(45.0), 1e-9);
    EXPECT_NEAR(engine->GetCandidate(2).Angle, Degrees(-70.0), 1e-9);

    engine->RunIntersect(1);
    const auto eps = EPs(*engine);
    ASSERT_EQ(eps.size(), c.volumes.size());
    for (size_t i = 0; i < eps.size(); ++i) {
      EXPECT_EQ(eps[i].Kind, 3);
      EXPECT_NEAR(eps[i].Volume, c.volumes[i], 1e-9);
    }
    // Only the chosen candidates keep the status 3.
    int chosen = 0;
    for (const auto& candidate : Candidates(*engine)) {
      chosen += candidate.Status == CEPDetector::kStatusEndPoint;
      EXPECT_TRUE(candidate.Status == 0 || candidate.Status == CEPDetector::kStatusEndPoint);
    }
    EXPECT_EQ(chosen, static_cast<int>(c.volumes.size()));
  }
}

TEST(Intersect, RetryWithoutCandidatesChangesNothing) {
  auto engine =
      Detect(IntersectParam(30.0), Sampled(0.0, 0.25, 40, [](double v) { return 3.0 * v; }));
  ASSERT_EQ(engine->GetCandidateCount(), 0);
  engine->RunIntersect(1);
  EXPECT_EQ(engine->GetEPCount(), 0);
}

// ---------------------------------------------------------------------------
// Level&EP

TEST(LevelAndEP, CapsTheDerivativeEndPointsAtTwo) {
  EPDETECT_PARAM param;
  param.TitrForm = 4;
  param.Direction = 1;
  param.EPCount = 5;
  // Jumps of 150 mV at 2, 4 and 6 mL; the end levels are the defaults 50 to
  // 250 mV.
  const Curve curve = Sampled(0.0, 0.1, 81, [](double v) {
    return Jump(v, 2.0, 0.25, 150.0) + Jump(v, 4.0, 0.25, 150.0) + Jump(v, 6.0, 0.25, 150.0);
  });
  auto engine = Detect(param, curve);
  const auto eps = EPs(*engine);
  ASSERT_EQ(eps.size(), 2u);
  EXPECT_NEAR(eps[0].Volume, 2.0, 0.02);
  EXPECT_NEAR(eps[1].Volume, 4.0, 0.02);
  ASSERT_EQ(engine->GetCandidateCount(), 3);
  EXPECT_EQ(engine->GetCandidate(2).Status, CEPDetector::kStatusBelowESenceDiff);

  const auto levels = LevelEPs(*engine);
  ASSERT_EQ(levels.size(), 5u);
  for (size_t i = 0; i < levels.size(); ++i) {
    const double level = 50.0 * (i + 1);
    EXPECT_EQ(levels[i].Level, level);
    EXPECT_NEAR(levels[i].Volume, OnSegment(curve, CrossingSegment(curve, level, true), level),
                1e-12);
  }
}

// ---------------------------------------------------------------------------
// Blank

EPDETECT_PARAM BlankParam(short form) {
  EPDETECT_PARAM param;
  param.TitrMode = 0;
  param.TitrForm = form;
  return param;
}

TEST(Blank, FewPointsTakeTheStartPoint) {
  Curve curve;
  for (double e : {120.0, 121.0, 119.5, 122.0}) curve.Add(0.01 * curve.Size() + 0.02, e);
  auto engine = Detect(BlankParam(0), curve);
  engine->FinishBlank();
  const auto eps = EPs(*engine);
  ASSERT_EQ(eps.size(), 1u);
  EXPECT_EQ(eps[0].Kind, 4);
  EXPECT_EQ(eps[0].Enable, 1);
  EXPECT_EQ(eps[0].Volume, 0.02);
  EXPECT_EQ(eps[0].Level, 120.0);
  EXPECT_EQ(StatusOf(*engine, 1), CEPDetector::kStatusEndPoint);
  const auto candidates = Candidates(*engine);
  ASSERT_EQ(candidates.size(), 1u);
  EXPECT_EQ(candidates[0].Point, 1);
  EXPECT_EQ(candidates[0].Type, 4);
  EXPECT_EQ(candidates[0].Status, CEPDetector::kStatusEndPoint);
  EXPECT_EQ(candidates[0].Deviation, 100.0);
  EXPECT_EQ(candidates[0].Height, 200.0);
}

TEST(Blank, FlatCurveTakesTheFirstPoint) {
  const Curve curve = Sampled(0.5, 0.05, 20, [](double v) { return 200.0 + 2.0 * v; });
  auto engine = Detect(BlankParam(0), curve);
  engine->FinishBlank();
  ASSERT_EQ(engine->GetEPCount(), 1);
  EXPECT_EQ(engine->GetEP(0).Kind, 4);
  EXPECT_EQ(engine->GetEP(0).Volume, 0.5);
  EXPECT_EQ(engine->GetEP(0).Level, 201.0);
  EXPECT_EQ(StatusOf(*engine, 1), CEPDetector::kStatusEndPoint);
  ASSERT_EQ(engine->GetCandidateCount(), 1);
  EXPECT_EQ(engine->GetCandidate(0).Point, 1);
}

TEST(Blank, CandidatesWithoutEndPointGiveAScaledCandidate) {
  // A small jump at 3 mL: recorded, below ESence.
  const Curve curve = Sampled(0.0, 0.1, 60, [](double v) { return Jump(v, 3.0, 0.3, 30.0); });
  auto engine = Detect(BlankParam(0), curve);
  ASSERT_EQ(engine->GetCandidateCount(), 1);
  ASSERT_EQ(engine->GetEPCount(), 0);
  const EPDETECT_CANDIDATE found = engine->GetCandidate(0);
  engine->FinishBlank();
  ASSERT_EQ(engine->GetEPCount(), 1);
  EXPECT_EQ(engine->GetEP(0).Kind, 0);
  EXPECT_EQ(engine->GetEP(0).Volume, 0.0);
  // Inserted in point order, before the candidate found.
  ASSERT_EQ(engine->GetCandidateCount(), 2);
  const EPDETECT_CANDIDATE blank = engine->GetCandidate(0);
  EXPECT_EQ(blank.Point, 1);
  EXPECT_EQ(blank.Type, 4);
  EXPECT_EQ(blank.Status, CEPDetector::kStatusEndPoint);
  EXPECT_DOUBLE_EQ(blank.Deviation, 0.4 * found.Deviation);
  EXPECT_DOUBLE_EQ(blank.Height, 0.4 * found.Height);
  EXPECT_EQ(engine->GetCandidate(1).Point, found.Point);
}

TEST(Blank, SteepStartPlacesTheEndPointOnTheCurve) {
  // 200 mV/mL from the start: the end point comes from the inflection fit
  // around point 5 and lies on the line.
  const Curve curve = Sampled(0.0, 0.1, 20, [](double v) { return 200.0 * v; });
  auto engine = Detect(BlankParam(0), curve);
  engine->FinishBlank();
  ASSERT_EQ(engine->GetEPCount(), 1);
  const EPDETECT_EP ep = engine->GetEP(0);
  EXPECT_EQ(ep.Kind, 4);
  EXPECT_NEAR(ep.Level, 200.0 * ep.Volume, 1e-9);
  EXPECT_GE(ep.Volume, 0.0);
  EXPECT_LE(ep.Volume, 0.8);
  EXPECT_EQ(StatusOf(*engine, 5), CEPDetector::kStatusEndPoint);
  EXPECT_EQ(engine->GetCandidate(0).Point, 5);
}

TEST(Blank, ShortCurveWithStartOffsetFitsOnlyItsOwnPoints) {
  // Seven points flat at 1000 mV from 1 mL, the first a waiting point. The
  // first n points from point 2 would run one past the last point.
  const Curve curve = Sampled(1.0, 0.1, 7, [](double) { return 1000.0; });
  auto engine = Detect(BlankParam(0), curve, 1);
  engine->FinishBlank();
  ASSERT_EQ(engine->GetEPCount(), 1);
  EXPECT_EQ(engine->GetEP(0).Kind, 4);
  EXPECT_EQ(engine->GetEP(0).Volume, curve.volume[1]);
  EXPECT_EQ(engine->GetEP(0).Level, 1000.0);
  EXPECT_EQ(StatusOf(*engine, 1), CEPDetector::kStatusEndPoint);
}

TEST(Blank, EachFormFillsItsOwnList) {
  const Curve curve = Sampled(0.5, 0.25, 30, [](double v) { return 200.0 + 2.0 * v; });
  struct Case {
    short form;
    int endPoints;
    int levelEndPoints;
    short kind;
  };
  const Case cases[] = {{0, 1, 0, 4}, {1, 0, 1, 1}, {2, 1, 0, 4},
                        {3, 1, 0, 4}, {4, 1, 1, 4}, {5, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    EPDETECT_PARAM param = BlankParam(c.form);
    param.EndLevel[0] = 900.0;
    param.ESenceDeg = 30.0;
    auto engine = Detect(param, curve);
    engine->FinishBlank();
    ASSERT_EQ(engine->GetEPCount(), c.endPoints);
    ASSERT_EQ(engine->GetLevelEPCount(), c.levelEndPoints);
    if (c.endPoints == 1) {
      EXPECT_EQ(engine->GetEP(0).Kind, c.kind);
      EXPECT_EQ(engine->GetEP(0).Volume, 0.5);
      EXPECT_EQ(engine->GetEP(0).Level, 201.0);
    }
    if (c.levelEndPoints == 1) {
      EXPECT_EQ(engine->GetLevelEP(0).Volume, 0.5);
      EXPECT_EQ(engine->GetLevelEP(0).Level, 201.0);
    }
  }
}

TEST(Blank, OnlyForBlankTitrations) {
  EPDETECT_PARAM param;
  param.TitrMode = 1;
  auto engine = Detect(param, Sampled(0.5, 0.05, 20, [](double) { return 200.0; }));
  engine->FinishBlank();
  EXPECT_EQ(engine->GetEPCount(), 0);
  EXPECT_EQ(engine->GetCandidateCount(), 0);
}

}  // namespace
