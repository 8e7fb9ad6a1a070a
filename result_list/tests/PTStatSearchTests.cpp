// The statistics walk of the PT build driven tick by tick without a timer:
// the group it gathers, restarts by the grouping keys, a reference that is
// gone, a walk that finds nothing, the user's ticks and rounding, and the
// digits entry out of range.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CodePage.h"
#include "ListBuild.h"
#include "ListStatDocuments.h"
#include "ListStatHost.h"
#include "PrivateProfile.h"
#include "StatisticsSearch.h"
#include "TestSupport.h"

namespace orv::list {
namespace {

using orv::test::stat::StatDoc;
using FakeHost = orv::test::stat::FakeStatisticsHost;


class PTStatSearchTest : public orv::test::stat::StatTest {
 protected:
  // Writes a PT-83 document of result value; returns its path.
  std::string Doc(const std::string& name, double value, const std::string& sample = "Oil",
                  const std::string& method = "Acid value") {
    StatDoc d;
    d.results = {value, 0, 0, 0, 0};
    d.errors = {0, 1, 1, 1, 1};
    d.sample = sample;
    d.method = method;
    d.second = ++second_;
    const std::string path = dir_ / name;
    orv::test::stat::WritePt83(path, d);
    return path;
  }
  StatisticsControls Controls(StatisticsKeys keys = {}, const char* digits = "4", int rounding = 1) {
    StatisticsControls c;
    c.keys = keys;
    c.digitsText = digits;
    c.roundingIndex = rounding;
    return c;
  }
  // Ticks until the walk is over (at most limit ticks).
  int RunWalk(StatisticsSearch& s, const StatisticsControls& c, int limit = 50) {
    int ticks = 0;
    while (host_.timer && ticks < limit) {
      s.Tick(c);
      ++ticks;
    }
    return ticks;
  }
  std::vector<std::string> RowNames(const StatisticsSearch& s) {
    std::vector<std::string> names;
    for (const auto& r : s.Rows()) names.push_back(std::filesystem::path(r.item->GetPath().GetString()).filename());
    return names;
  }

  FakeHost host_;
  int second_ = 0;
};

TEST_F(PTStatSearchTest, WalkGathersTheGroupOneRowPerTick) {
  const std::string ref = Doc("ref.tda", 10.00);
  host_.paths = {Doc("b.tda", 10.10), ref, Doc("other-method.tda", 1.0, "Oil", "Base value"),
                 dir_ / "missing.tda", Doc("c.tda", 10.20, "Water")};
  std::ofstream(ini_) << "[Statistics]\nTimer=250\n";
  StatisticsSearch s(host_, false);
  s.SetStartFile(ref.c_str(), 7);
  s.Open(Controls());
  EXPECT_TRUE(host_.timer);
  EXPECT_EQ(host_.period, 250);
  EXPECT_EQ(s.Status(), StatisticsStatus::kInitializing);
  EXPECT_EQ(RowNames(s), std::vector<std::string>{"ref.tda"});
  EXPECT_STREQ(s.RefSampleName(), "Oil");
  EXPECT_STREQ(s.RefSampleNo(), "01");
  EXPECT_STREQ(s.RefSampleID(), "LOT-1");
  EXPECT_FALSE(s.IsPrintEnabled());

  const std::vector<std::vector<std::string>> rowsAfterTick = {
      {"ref.tda", "b.tda"}, {"ref.tda", "b.tda"}, {"ref.tda", "b.tda"}, {"ref.tda", "b.tda"},
      {"ref.tda", "b.tda", "c.tda"}};
  for (std::size_t k = 0; k < rowsAfterTick.size(); ++k) {
    SCOPED_TRACE(k);
    s.Tick(Controls());
    EXPECT_EQ(RowNames(s), rowsAfterTick[k]);
    EXPECT_EQ(s.RowCursor(), static_cast<int>(k) + 1);
    EXPECT_EQ(s.ProgressPosition(), static_cast<int>(k) + 1);
    const bool last = k + 1 == rowsAfterTick.size();
    EXPECT_EQ(host_.timer, !last);
    EXPECT_EQ(s.Status(), last ? StatisticsStatus::kFinished : StatisticsStatus::kSearching);
    EXPECT_EQ(s.IsComputed(), last);
    EXPECT_TRUE(s.Lines().empty() || last);
  }
  ASSERT_EQ(s.Lines().size(), 1u);
  EXPECT_STREQ(s.Lines()[0].label, "Result1");
  EXPECT_STREQ(s.Lines()[0].texts.count, "3");
  EXPECT_STREQ(s.Lines()[0].texts.mean, "10.1000");
  EXPECT_EQ(s.SelectedResult(), 0);
  EXPECT_TRUE(s.IsPrintEnabled());
  // Further ticks of a finished walk change nothing.
  s.Tick(Controls());
  EXPECT_EQ(s.Rows().size(), 3u);
}

TEST_F(PTStatSearchTest, KeyChangeRestartsTheWalkFromRowZero) {
  const std::string ref = Doc("ref.tda", 10.00);
  host_.paths = {Doc("b.tda", 10.10), Doc("water.tda", 10.20, "Water"), Doc("c.tda", 10.30)};
  StatisticsSearch s(host_, false);
  s.SetStartFile(ref.c_str(), 0);
  s.Open(Controls());
  s.Tick(Controls());
  s.Tick(Controls());
  EXPECT_EQ(s.Rows().size(), 3u);
  // During the walk: the next tick sees the new key and starts again.
  const StatisticsKeys byName{1, 0, 0};
  s.Tick(Controls(byName));
  EXPECT_EQ(s.RowCursor(), 0);
  EXPECT_EQ(s.Status(), StatisticsStatus::kInitializing);
  EXPECT_EQ(RowNames(s), std::vector<std::string>{"ref.tda"});
  EXPECT_EQ(s.SavedKeys(), byName);
  EXPECT_EQ(RunWalk(s, Controls(byName)), 3);
  EXPECT_EQ(RowNames(s), (std::vector<std::string>{"ref.tda", "b.tda", "c.tda"}));
  EXPECT_STREQ(s.Lines()[0].texts.count, "3");

  // After the walk: a click starts again at once; the reference's new row
  // computes once more over the reference alone, so the line stays while
  // the graph is emptied and Print disabled.
  s.KeysClicked(Controls());
  EXPECT_TRUE(host_.timer);
  EXPECT_FALSE(s.IsComputed());
  EXPECT_FALSE(s.IsPrintEnabled());
  ASSERT_EQ(s.Lines().size(), 1u);
  EXPECT_STREQ(s.Lines()[0].texts.count, "1");
  RunWalk(s, Controls());
  EXPECT_STREQ(s.Lines()[0].texts.count, "4");
}

TEST_F(PTStatSearchTest, RestartWithoutItsReferenceStopsTheWalk) {
  const std::string ref = Doc("ref.tda", 10.00);
  host_.paths = {Doc("b.tda", 10.10), Doc("c.tda", 10.20), Doc("d.tda", 10.30)};
  StatisticsSearch s(host_, false);
  s.SetStartFile(ref.c_str(), 0);
  s.Open(Controls());
  s.Tick(Controls());
  std::filesystem::remove(ref);
  s.Tick(Controls({1, 0, 0}));
  EXPECT_FALSE(host_.timer);
  EXPECT_EQ(s.State(), StatisticsState::kIdle);
  EXPECT_EQ(s.Status(), StatisticsStatus::kInitializing);
  EXPECT_TRUE(s.Rows().empty());
  EXPECT_TRUE(s.Lines().empty());
  // A tick that was already queued finds nothing to walk.
  s.Tick(Controls({1, 0, 0}));
  EXPECT_TRUE(s.Rows().empty());
  EXPECT_FALSE(s.IsPrintEnabled());
}

TEST_F(PTStatSearchTest, ReferenceThatDoesNotLoadLeavesTheDialogIdle) {
  host_.paths = {Doc("b.tda", 10.10)};
  StatisticsSearch s(host_, false);
  s.SetStartFile((dir_ / "gone.tda").c_str(), 3);
  s.Open(Controls());
  EXPECT_EQ(host_.starts, 0);
  EXPECT_EQ(s.State(), StatisticsState::kIdle);
  EXPECT_EQ(s.Status(), StatisticsStatus::kInitializing);
  EXPECT_TRUE(s.Rows().empty());
  // Without a start row nothing starts at all.
  StatisticsSearch none(host_, false);
  none.SetStartFile(Doc("r.tda", 1.0).c_str(), -1);
  none.Open(Controls());
  EXPECT_EQ(host_.starts, 0);
}

TEST_F(PTStatSearchTest, NothingFoundLeavesTheReferenceAlone) {
  const std::string ref = Doc("ref.tda", 10.00);
  host_.paths = {Doc("x.tda", 1.0, "Oil", "Other"), ref};
  StatisticsSearch s(host_, false);
  s.SetStartFile(ref.c_str(), 1);
  s.Open(Controls());
  EXPECT_EQ(RunWalk(s, Controls()), 2);
  ASSERT_EQ(s.Lines().size(), 1u);
  EXPECT_EQ(s.Lines()[0].texts.count, "1");
  EXPECT_EQ(s.Lines()[0].texts.sd, "0.0000");
  EXPECT_EQ(s.Lines()[0].texts.rsd, "0.00000");
}

TEST_F(PTStatSearchTest, UnreadableQueryEndsTheWalkAtTheFirstTick) {
  const std::string ref = Doc("ref.tda", 10.00);
  host_.paths = {Doc("b.tda", 10.10)};
  host_.rowCount = -1;
  StatisticsSearch s(host_, false);
  s.SetStartFile(ref.c_str(), 1);
  s.Open(Controls());
  EXPECT_EQ(RunWalk(s, Controls()), 1);
  EXPECT_EQ(s.Status(), StatisticsStatus::kFinished);
  EXPECT_EQ(s.Lines()[0].texts.count, "2");
}

TEST_F(PTStatSearchTest, TicksAndRoundingComputeOnlyOnceTheWalkIsOver) {
  const std::string ref = Doc("ref.tda", 10.00);
  host_.paths = {Doc("b.tda", 10.10), Doc("c.tda", 10.20)};
  StatisticsSearch s(host_, false);
  s.SetStartFile(ref.c_str(), 1);
  s.Open(Controls());
  s.Tick(Controls());
  s.SetTicked(1, false);
  s.SaveRounding(Controls({}, "2", 0));
  EXPECT_TRUE(s.Lines().empty());
  CPrivateProfile ini(ini_.c_str(), 0);
  EXPECT_EQ(ini.Get("Round", "StatisticsRound", -9), 2);
  EXPECT_EQ(ini.Get("Round", "StatisticsCalc", -9), -1);
  RunWalk(s, Controls({}, "2", 0));
  // The end computes with b unticked and the new setting.
  EXPECT_EQ(s.Lines()[0].texts.count, "2");
  EXPECT_EQ(s.Lines()[0].texts.mean, "10.10");
  s.SetTicked(1, true);
  EXPECT_EQ(s.Lines()[0].texts.count, "3");
  s.SaveRounding(Controls({}, "3", 2));
  EXPECT_EQ(s.Lines()[0].texts.mean, "10.100");
  EXPECT_EQ(ini.Get("Round", "StatisticsCalc", -9), 1);
}

TEST_F(PTStatSearchTest, DigitsOutOfRangeShowTheirMessageOnce) {
  const std::string ref = Doc("ref.tda", 10.00);
  host_.paths = {Doc("b.tda", 10.10), Doc("c.tda", 10.20), Doc("d.tda", 10.30), Doc("e.tda", 10.40)};
  std::ofstream(ini_) << "[Round]\nStatisticsRound=3\n";
  StatisticsSearch s(host_, false);
  s.SetDigits(3);
  s.SetStartFile(ref.c_str(), 1);
  s.Open(Controls({}, "3"));
  // The walk goes on with the last accepted digits; one message per entry.
  s.Tick(Controls({}, "9"));
  s.Tick(Controls({}, "9"));
  s.SaveRounding(Controls({}, "9"));
  EXPECT_EQ(host_.messages, 1);
  EXPECT_EQ(s.Digits(), 3);
  EXPECT_EQ(s.Rows().size(), 3u);
  CPrivateProfile ini(ini_.c_str(), 0);
  EXPECT_EQ(ini.Get("Round", "StatisticsRound", -9), 3);
  s.Tick(Controls({}, "12"));
  EXPECT_EQ(host_.messages, 2);
  s.Tick(Controls({}, "x"));
  EXPECT_EQ(host_.messages, 3);
  // An emptied edit is being typed into: refused without a message.
  s.SaveRounding(Controls({}, ""));
  EXPECT_EQ(host_.messages, 3);
  EXPECT_EQ(s.State(), StatisticsState::kComputed);
  s.SaveRounding(Controls({}, " 5 "));
  EXPECT_EQ(s.Digits(), 5);
  EXPECT_EQ(s.Lines()[0].texts.mean, "10.20000");
  s.SaveRounding(Controls({}, "-1"));
  EXPECT_EQ(host_.messages, 4);
  EXPECT_EQ(ini.Get("Round", "StatisticsRound", -9), 5);
}

TEST_F(PTStatSearchTest, PT95ReferenceDisablesTheSampleID) {
  StatDoc d;
  d.texts = {"1.5", "0", "0", "0", "0"};
  const std::string ref = dir_ / "ref.tda7";
  orv::test::stat::WritePt95(ref, d);
  host_.paths = {Doc("b.tda", 1.5), ref};
  StatisticsSearch s(host_, false);
  s.SetStartFile(ref.c_str(), 0);
  s.Open(Controls());
  EXPECT_FALSE(s.IsSampleIDEnabled());
  EXPECT_STREQ(s.RefSampleID(), "");
  RunWalk(s, Controls());
  EXPECT_EQ(s.Rows().size(), 1u);
  EXPECT_EQ(s.Sums().model, StatisticsModel::kPT95);
}

TEST_F(PTStatSearchTest, ClosingDuringTheWalkStopsIt) {
  const std::string ref = Doc("ref.tda", 10.00);
  host_.paths = {Doc("b.tda", 10.10), Doc("c.tda", 10.20)};
  StatisticsSearch s(host_, false);
  s.SetStartFile(ref.c_str(), 1);
  s.Open(Controls());
  s.Tick(Controls());
  s.Close();
  EXPECT_FALSE(host_.timer);
  EXPECT_TRUE(s.Rows().empty());
}

}  // namespace
}  // namespace orv::list
