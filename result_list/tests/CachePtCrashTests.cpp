// A refresh cut short by a kill: the cache keeps the rows of one whole
// refresh, never a table emptied or half filled.
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <set>
#include <thread>

#include "CachePtTestSupport.h"
#include "ProcessTestSupport.h"

namespace {

using orv::test::PtCacheFixture;
using Clock = std::chrono::steady_clock;

class PtRefreshKillTest : public PtCacheFixture {};

TEST_F(PtRefreshKillTest, KilledRefreshLeavesTheOldRowsOrTheNew) {
  // Two data folders of different sizes; the child refreshes from one and
  // then the other, over and over, so every kill interrupts a refresh that
  // replaces one whole set of rows by another.
  const std::string first = data_ + "/first";
  const std::string second = data_ + "/second";
  for (int k = 0; k < 12; ++k) Save("first/a" + std::to_string(k) + ".tda");
  for (int k = 0; k < 20; ++k) Save("second/b" + std::to_string(k) + ".tda");
  const std::set<std::pair<int, std::string>> whole{{12, first}, {20, second}};

  CLog::SetLogLevel(0);
  const auto start = Clock::now();
  ASSERT_EQ(cache_.Refresh(second.c_str(), nullptr, 1), 1);
  // The child refreshes all the time: a kill anywhere within about one
  // refresh lands in one, at its start, amid its inserts or at its commit.
  const auto refreshTime = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
  const long window = std::max<long>(refreshTime.count(), 2000);
  const std::string database = db_.GetName().str();
  db_.Close();

  std::mt19937 random(20261217);
  int kills = 0;
  // A few hundred kills where the machine allows, within 20 s; a slow or busy
  // machine goes on until it has its first 30, up to 120 s.
  const auto deadline = Clock::now() + std::chrono::seconds(20);
  const auto lastChance = Clock::now() + std::chrono::seconds(120);
  while (kills < 300 && (Clock::now() < deadline || (kills < 30 && Clock::now() < lastChance))) {
    orv::test::PipeSignal started;
    const pid_t child = orv::test::ForkChild([&] {
      CDaoDatabase db;
      db.Open(database.c_str());
      CTitrResultFileCache cache(&db);
      started.Notify();
      for (;;) {
        cache.Refresh(first.c_str(), nullptr, 1);
        cache.Refresh(second.c_str(), nullptr, 1);
      }
      return 0;
    });
    ASSERT_GT(child, 0);
    ASSERT_TRUE(started.Wait(5000));
    std::this_thread::sleep_for(std::chrono::microseconds(random() % window));
    orv::test::KillChild(child);
    ++kills;

    CDaoDatabase db;
    db.Open(database.c_str());
    const auto rows = orv::test::TableRows(
        db, "SELECT count(*), min(ResultFilepath), max(ResultFilepath) FROM tblResultCache");
    ASSERT_EQ(rows[0][1], rows[0][2]) << "rows of two refreshes after kill " << kills;
    ASSERT_TRUE(whole.count({std::stoi(rows[0][0]), rows[0][1]}))
        << rows[0][0] << " rows of " << rows[0][1] << " after kill " << kills;
  }
  EXPECT_GE(kills, 30) << "one refresh took " << refreshTime.count() << " us";
}

}  // namespace
