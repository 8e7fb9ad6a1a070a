// Curves and parameters from damaged documents: values that are not finite
// numbers, more points than the engine holds, and 16-bit parameters and
// start offsets of any value. The engine answers with no end point or with
// bounded, finite results; never a crash, a hang or a read outside its
// buffers (the sanitizer build checks the last).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "DetectorCurves.h"
#include "EPDetector.h"

namespace {

using namespace orv::test::detect;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

Curve GoodJump() {
  return Sampled(0.0, 0.1, 101,
                 [](double v) { return Jump(v, 3.0, 0.3, 300.0) + Jump(v, 7.0, 0.3, 300.0); });
}

// The run of the form with its re-try and the Blank finishing step, as the
// drivers call them.
void RunAll(CEPDetector& engine, short form) {
  RunForm(engine, form);
  engine.RunEPStop(1);
  engine.RunIntersect(1);
  engine.FinishBlank();
}

// Every count within its list, every end point a finite number.
void ExpectBounded(const CEPDetector& engine, bool finiteCandidates = true) {
  EXPECT_GE(engine.GetEPCount(), 0);
  EXPECT_LE(engine.GetEPCount(), CEPDetector::kMaxEPs);
  EXPECT_GE(engine.GetLevelEPCount(), 0);
  EXPECT_LE(engine.GetLevelEPCount(), CEPDetector::kMaxEPs);
  EXPECT_GE(engine.GetCandidateCount(), 0);
  EXPECT_LE(engine.GetCandidateCount(), CEPDetector::kMaxCandidates);
  EXPECT_GE(engine.GetResultPointCount(), 0);
  EXPECT_LE(engine.GetResultPointCount(), CEPDetector::kMaxPoints - 2);
  std::vector<EPDETECT_EP> all = EPs(engine);
  for (const EPDETECT_EP& ep : LevelEPs(engine)) all.push_back(ep);
  for (const EPDETECT_EP& ep : all) {
    for (double value : {ep.Level, ep.Volume, ep.TanVol1, ep.TanLev1, ep.TanVol2, ep.TanLev2,
                         ep.TanVol3, ep.TanLev3, ep.TanVol4, ep.TanLev4}) {
      EXPECT_TRUE(std::isfinite(value));
    }
  }
  if (!finiteCandidates) return;
  for (const EPDETECT_CANDIDATE& candidate : Candidates(engine)) {
    EXPECT_TRUE(std::isfinite(candidate.Deviation));
    EXPECT_TRUE(std::isfinite(candidate.Height));
    EXPECT_TRUE(std::isfinite(candidate.Angle));
  }
}

TEST(DamagedInput, ValuesThatAreNotNumbersGiveNoEndPoint) {
  struct Case {
    std::string name;
    Curve curve;
    short detectMode;
  };
  std::vector<Case> cases;
  {
    Curve c = GoodJump();
    c.level[30] = kNaN;
    cases.push_back({"level NaN", c, 1});
  }
  {
    Curve c = GoodJump();
    c.volume[10] = kInf;
    cases.push_back({"volume infinite", c, 1});
  }
  {
    Curve c = GoodJump();
    c.level[0] = -kInf;
    cases.push_back({"first level -infinite", c, 1});
  }
  {
    Curve c = GoodJump();
    c.volume[100] = kNaN;
    cases.push_back({"last volume NaN", c, 1});
  }
  {
    // Finite, but beyond the range once scaled for absorbance (× 1000).
    Curve c = GoodJump();
    c.level[50] = 1e306;
    cases.push_back({"level overflowing the scale", c, 7});
  }
  {
    // Finite values whose slope overflows.
    Curve c = GoodJump();
    c.volume[1] = 1e-300;
    c.level[1] = 1e10;
    cases.push_back({"slope overflowing", c, 1});
  }
  for (const Case& c : cases) {
    for (short form = 0; form <= 4; ++form) {
      SCOPED_TRACE(c.name + ", form " + std::to_string(form));
      EPDETECT_PARAM param;
      param.TitrForm = form;
      param.TitrMode = 0;  // Blank: even the start point is not placed
      param.DetectMode = c.detectMode;
      param.EPCount = 2;
      param.ESenceDeg = 30.0;
      param.Direction = 1;
      auto engine = Detect(param, c.curve);
      RunAll(*engine, form);
      EXPECT_EQ(engine->GetEPCount(), 0);
      EXPECT_EQ(engine->GetLevelEPCount(), 0);
      EXPECT_EQ(engine->GetCandidateCount(), 0);
      EXPECT_EQ(engine->GetResultPointCount(), 0);
    }
  }
}

TEST(DamagedInput, ManyMorePointsThanTheEngineHolds) {
  auto engine = std::make_unique<CEPDetector>();
  engine->Reset();
  engine->SetParameters(EPDETECT_PARAM{});
  for (int i = 0; i < 40000; ++i)
    engine->AddPoint(0.01 * i, Jump(0.01 * i, 2.0, 0.2, 300.0), i, 0.0);
  engine->RunEPStop(0);
  EXPECT_TRUE(engine->Overflowed());
  EXPECT_EQ(engine->GetPoint(511).Volume, 0.01 * 511);
  EXPECT_EQ(engine->GetResultPointCount(), 510);
  EXPECT_EQ(engine->GetEPCount(), 1);
  ExpectBounded(*engine);
}

TEST(DamagedInput, ParametersOfAnyValue) {
  struct Case {
    const char* name;
    void (*set)(EPDETECT_PARAM&);
  };
  const Case cases[] = {
      {"EPLoop -32768", [](EPDETECT_PARAM& p) { p.EPLoop = -32768; }},
      {"EPLoop -5", [](EPDETECT_PARAM& p) { p.EPLoop = -5; }},
      {"EPLoop 0", [](EPDETECT_PARAM& p) { p.EPLoop = 0; }},
      {"EPLoop 1", [](EPDETECT_PARAM& p) { p.EPLoop = 1; }},
      {"EPLoop 3", [](EPDETECT_PARAM& p) { p.EPLoop = 3; }},
      {"EPLoop 32767", [](EPDETECT_PARAM& p) { p.EPLoop = 32767; }},
      {"DeleteLoop -32768", [](EPDETECT_PARAM& p) { p.DeleteLoop = -32768; }},
      {"DeleteLoop 0", [](EPDETECT_PARAM& p) { p.DeleteLoop = 0; }},
      {"DeleteLoop 32767", [](EPDETECT_PARAM& p) { p.DeleteLoop = 32767; }},
      {"EPCount -3", [](EPDETECT_PARAM& p) { p.EPCount = -3; }},
      {"EPCount 0", [](EPDETECT_PARAM& p) { p.EPCount = 0; }},
      {"EPCount 6", [](EPDETECT_PARAM& p) { p.EPCount = 6; }},
      {"EPCount 32767", [](EPDETECT_PARAM& p) { p.EPCount = 32767; }},
      {"Gain 0", [](EPDETECT_PARAM& p) { p.Gain = 0; }},
      {"Gain -2", [](EPDETECT_PARAM& p) { p.Gain = -2; }},
      {"Gain 32767, absorbance",
       [](EPDETECT_PARAM& p) {
         p.Gain = 32767;
         p.DetectMode = 7;
       }},
      {"DetectMode -1", [](EPDETECT_PARAM& p) { p.DetectMode = -1; }},
      {"Direction 9", [](EPDETECT_PARAM& p) { p.Direction = 9; }},
      {"DirecDeg 9", [](EPDETECT_PARAM& p) { p.DirecDeg = 9; }},
      {"separation with its levels crossed",
       [](EPDETECT_PARAM& p) {
         p.Separation = 1;
         p.SepaLevStop = 1;
         p.SepaLev = 150.0;
         p.SepaEndLev = 150.0;
       }},
      {"separation 7",
       [](EPDETECT_PARAM& p) {
         p.Separation = 7;
         p.SepaLev = 100.0;
       }},
      {"end-point area empty",
       [](EPDETECT_PARAM& p) {
         p.EPArea = 1;
         p.VolLower = 9.0;
         p.VolUpper = 1.0;
       }},
      {"negative thresholds",
       [](EPDETECT_PARAM& p) {
         p.ESence = -1.0;
         p.ESenceDiff = -1.0;
         p.Delete = -1.0;
         p.ESenceDeg = -5.0;
       }},
      {"huge thresholds",
       [](EPDETECT_PARAM& p) {
         p.ESence = 1e300;
         p.ESenceDiff = 1e300;
         p.ESenceDeg = 1e300;
       }},
      {"thresholds NaN",
       [](EPDETECT_PARAM& p) {
         p.ESence = kNaN;
         p.ESenceDiff = kNaN;
         p.Delete = kNaN;
         p.ESenceDeg = kNaN;
       }},
      {"levels NaN",
       [](EPDETECT_PARAM& p) {
         p.EndLevel[0] = kNaN;
         p.SepaLev = kNaN;
         p.SepaEndLev = kNaN;
         p.Separation = 1;
         p.LevLower = kNaN;
         p.EPArea = 1;
       }},
  };
  const short offsets[] = {-32768, 0, 1, 7};
  const short forms[] = {0, 1, 2, 3, 4, -1};
  const Curve curve = GoodJump();
  for (const Case& c : cases) {
    for (short form : forms) {
      for (short offset : offsets) {
        SCOPED_TRACE(std::string(c.name) + ", form " + std::to_string(form) + ", offset " +
                     std::to_string(offset));
        EPDETECT_PARAM param;
        param.TitrForm = form;
        param.TitrMode = offset == 0 ? 0 : 7;
        param.ESenceDeg = 30.0;
        param.EPCount = 3;
        c.set(param);
        auto engine = Detect(param, curve, offset);
        RunAll(*engine, form);
        const bool finiteParameters = std::string(c.name).find("NaN") == std::string::npos &&
                                      std::string(c.name).find("huge") == std::string::npos;
        ExpectBounded(*engine, finiteParameters);
        if (::testing::Test::HasFailure()) return;
      }
    }
  }
}

TEST(DamagedInput, ShortCurves) {
  for (int points = 0; points <= 6; ++points) {
    for (short form = 0; form <= 4; ++form) {
      for (short offset = 0; offset <= 1; ++offset) {
        SCOPED_TRACE(std::to_string(points) + " points, form " + std::to_string(form) +
                     ", offset " + std::to_string(offset));
        EPDETECT_PARAM param;
        param.TitrForm = form;
        param.TitrMode = 0;
        auto engine =
            Detect(param, Sampled(0.1, 0.1, points, [](double v) { return 100.0 * v; }), offset);
        RunAll(*engine, form);
        ExpectBounded(*engine);
        // A Blank result always gets its end point, at the first usable
        // point when the curve is this short.
        const int placed = form == 1 ? engine->GetLevelEPCount() : engine->GetEPCount();
        EXPECT_EQ(placed, 1);
      }
    }
  }
}

// Random curves with random parameters of any value, against the bounds.
TEST(DamagedInput, RandomCurvesAndParameters) {
  std::mt19937 random(7919u);
  auto uniform = [&](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(random);
  };
  auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
  auto anyShort = [&](int usualLo, int usualHi) {
    return static_cast<short>(pick(0, 3) == 0 ? pick(-32768, 32767) : pick(usualLo, usualHi));
  };
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    Curve curve;
    const int points = pick(0, 3) == 0 ? pick(0, 12) : pick(13, 600);
    double v = uniform(-1.0, 2.0);
    double e = uniform(-500.0, 500.0);
    for (int i = 0; i < points; ++i) {
      curve.Add(v, e);
      v += pick(0, 9) == 0 ? uniform(-0.5, 0.5) : uniform(0.0, 0.3);
      e += pick(0, 15) == 0 ? uniform(-400.0, 400.0) : uniform(-5.0, 5.0);
    }
    EPDETECT_PARAM p;
    p.TitrMode = anyShort(0, 7);
    p.TitrForm = anyShort(0, 4);
    p.DetectMode = anyShort(0, 12);
    p.Direction = anyShort(0, 2);
    p.DirecDeg = anyShort(0, 2);
    p.ESence = uniform(-10.0, 200.0);
    p.ESenceDiff = uniform(-10.0, 500.0);
    for (double& level : p.EndLevel) level = uniform(-600.0, 600.0);
    p.ESenceDeg = uniform(-10.0, 90.0);
    p.EPCount = anyShort(1, 5);
    p.Gain = anyShort(1, 3);
    p.Separation = anyShort(0, 1);
    p.SepaLev = uniform(-600.0, 600.0);
    p.SepaLevStop = anyShort(0, 1);
    p.SepaEndLev = uniform(-600.0, 600.0);
    p.EPArea = anyShort(0, 1);
    p.VolLower = uniform(-1.0, 20.0);
    p.VolUpper = uniform(-1.0, 60.0);
    p.LevLower = uniform(-600.0, 600.0);
    p.LevUpper = uniform(-600.0, 900.0);
    p.EPLoop = anyShort(2, 12);
    p.DeleteLoop = anyShort(0, 6);
    p.Delete = uniform(-5.0, 30.0);
    const short offset = anyShort(0, 1);
    auto engine = Detect(p, curve, offset);
    RunAll(*engine, p.TitrForm);
    ExpectBounded(*engine);
    if (::testing::Test::HasFailure()) return;
  }
}

}  // namespace
