// The engine's point limit: a curve of up to 512 points gives the results
// it always gave (pinned bit for bit by a digest of every result), and a
// point beyond the limit is refused and reported, so a longer curve is
// searched as its first 512 points instead of a curve whose last point
// jumps to the end of the titration.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "DetectorCurves.h"
#include "EPDetector.h"

namespace {

using namespace orv::test::detect;

// FNV-1a over the exact bits of every result the engine answers.
class Digest {
 public:
  template <typename T>
  void Add(T value) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    for (unsigned char b : bytes) hash_ = (hash_ ^ b) * 0x100000001B3ull;
  }
  void Add(const EPDETECT_EP& ep) {
    for (double v : {ep.Level, ep.Volume, ep.TanVol1, ep.TanLev1, ep.TanVol2, ep.TanLev2,
                     ep.TanVol3, ep.TanLev3, ep.TanVol4, ep.TanLev4})
      Add(v);
    Add(ep.Kind);
    Add(ep.Enable);
  }
  std::uint64_t Value() const { return hash_; }

 private:
  std::uint64_t hash_ = 0xCBF29CE484222325ull;
};

std::uint64_t ResultsDigest(const CEPDetector& engine) {
  Digest d;
  d.Add(engine.GetResultPointCount());
  for (short i = 0; i < CEPDetector::kMaxPoints; ++i) {
    const EPDETECT_POINT p = engine.GetPoint(i);
    for (double v : {p.Volume, p.Level, p.Diff, p.ScaledLevel, p.Angle, p.Time, p.SubValue}) d.Add(v);
    d.Add(p.Status);
  }
  d.Add(engine.GetEPCount());
  for (const EPDETECT_EP& ep : EPs(engine)) d.Add(ep);
  d.Add(engine.GetLevelEPCount());
  for (const EPDETECT_EP& ep : LevelEPs(engine)) d.Add(ep);
  d.Add(engine.GetCandidateCount());
  for (const EPDETECT_CANDIDATE& c : Candidates(engine)) {
    d.Add(c.Point);
    d.Add(c.Point2);
    d.Add(c.Type);
    d.Add(c.Status);
    d.Add(c.Deviation);
    d.Add(c.Height);
    d.Add(c.Angle);
  }
  const EPDETECT_PARAM& p = engine.GetParameters();
  d.Add(p.ESence);
  d.Add(p.ESenceDiff);
  d.Add(p.TitrMode);
  return d.Value();
}

// Two jumps with a little deterministic ripple, `count` points over 0-25 mL.
Curve TwoJumps(int count) {
  Curve curve;
  for (int i = 0; i < count; ++i) {
    const double v = 25.0 * i / (count - 1);
    curve.Add(v, -120.0 + Jump(v, 8.0, 0.35, 260.0) + Jump(v, 17.0, 0.5, 180.0) +
                     1.5 * std::sin(1.7 * i));
  }
  return curve;
}

EPDETECT_PARAM Form(short form, short epCount, short mode = 1) {
  EPDETECT_PARAM p;
  p.TitrForm = form;
  p.EPCount = epCount;
  p.TitrMode = mode;
  p.EndLevel[0] = -20.0;
  p.EndLevel[1] = 120.0;
  return p;
}

struct PinnedCase {
  std::string name;
  EPDETECT_PARAM param;
  int points;
  bool retry;
  bool blank;
  std::uint64_t digest;
};

// Each search on curves up to the full 512 points; the digests were taken
// from the engine as it was before points beyond the limit were refused.
TEST(PointLimit, ResultsUpToTheLimitStayBitForBit) {
  const std::vector<PinnedCase> cases = {
      {"EP Stop, 512 points", Form(0, 2), 512, false, false, 0xF11DE23EA5021065ull},
      {"EP Stop re-try, 512 points", Form(0, 3), 512, true, false, 0xA361BD5EA493335Bull},
      {"Full, 512 points", Form(3, 1), 512, false, false, 0xF11DE23EA5021065ull},
      {"Level Stop, 512 points", Form(1, 2), 512, false, false, 0x3E9CDD57C71A0358ull},
      {"Intersect, 512 points", Form(2, 2), 512, false, false, 0xBA8C1A8D59913A20ull},
      {"Intersect re-try, 200 points", Form(2, 3), 200, true, false, 0xCF84FE4FB4D71696ull},
      {"Level&EP, 512 points", Form(4, 2), 512, false, false, 0x57725440B9EEE784ull},
      {"Blank, 511 points", Form(0, 1, 0), 511, false, true, 0x41FA4855A070B9E0ull},
      {"EP Stop, 300 points", Form(0, 2), 300, false, false, 0xF27E1DF51FFDB5B7ull},
  };
  for (const PinnedCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto engine = Detect(c.param, TwoJumps(c.points));
    if (c.retry) {
      if (c.param.TitrForm == 2) engine->RunIntersect(1);
      else engine->RunEPStop(1);
    }
    if (c.blank) engine->FinishBlank();
    EXPECT_FALSE(engine->Overflowed());
    EXPECT_EQ(ResultsDigest(*engine), c.digest) << std::hex << ResultsDigest(*engine);
  }
}

TEST(PointLimit, PointsBeyondTheLimitAreRefusedAndReported) {
  const Curve longer = TwoJumps(600);
  Curve first(longer);
  first.volume.resize(CEPDetector::kMaxPoints);
  first.level.resize(CEPDetector::kMaxPoints);
  for (short form : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(form);
    const EPDETECT_PARAM param = Form(form, 2);
    auto whole = Detect(param, first);
    auto engine = Detect(param, longer, 0, false);
    EXPECT_TRUE(engine->Overflowed());
    RunForm(*engine, form);
    EXPECT_EQ(ResultsDigest(*engine), ResultsDigest(*whole));
    EXPECT_EQ(engine->GetPoint(511).Volume, longer.volume[511]);
  }

  CEPDetector engine;
  for (int i = 0; i < CEPDetector::kMaxPoints; ++i) EXPECT_TRUE(engine.AddPoint(i, i, i, 0.0));
  EXPECT_FALSE(engine.Overflowed());
  EXPECT_FALSE(engine.AddPoint(1000.0, 1000.0, 1000.0, 0.0));
  EXPECT_TRUE(engine.Overflowed());
  EXPECT_EQ(engine.GetPoint(511).Volume, 511.0);
  // A new curve starts with a clear report.
  engine.Reset();
  EXPECT_FALSE(engine.Overflowed());
  EXPECT_TRUE(engine.AddPoint(0.0, 0.0, 0.0, 0.0));
}

}  // namespace
