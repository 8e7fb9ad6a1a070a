// A refresh that meets a failing storage: a full disk, a read-only cache, a
// cache locked by another process before or during the refresh, a commit
// that a reader holds up. Each refresh is one unit: afterwards the cache holds
// the rows of the refresh before or those of this one, each document once,
// and a refresh that did not take effect says so and why.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "CachePtTestSupport.h"
#include "ProcessTestSupport.h"

namespace {

namespace fs = std::filesystem;
using orv::test::PtCacheFixture;
using Clock = std::chrono::steady_clock;
using Names = std::multiset<std::string>;

class PtStorageFaultTest : public PtCacheFixture {
 protected:
  // The cache after a refresh of `oldCount` documents; the data folder then
  // gains `added` more, so that the old rows and the new differ.
  void OldRowsThenMore(int oldCount, int added) {
    for (int k = 0; k < oldCount; ++k) oldNames_.insert(SaveNamed("old", k));
    ASSERT_EQ(cache_.Refresh(data_.c_str(), nullptr, 1), 1);
    newNames_ = oldNames_;
    for (int k = 0; k < added; ++k) newNames_.insert(SaveNamed("new", k));
    log_.Clear();
  }

  std::string SaveNamed(const char* stem, int k) {
    const std::string name = stem + std::to_string(k) + ".tda";
    Save(name);
    return name;
  }

  static Names NamesIn(CDaoDatabase& db) {
    Names names;
    for (const auto& row : orv::test::TableRows(db, "SELECT ResultFilename FROM tblResultCache"))
      names.insert(row[0]);
    return names;
  }
  // The rows as another connection finds them in the file.
  Names StoredNames() {
    CDaoDatabase other;
    other.Open(DatabasePath().c_str());
    return NamesIn(other);
  }
  std::string DatabasePath() const { return CTitrResultFileCache::GetResultDatabasePath(ini_.c_str()).str(); }

  // The failed statement's log line is followed by the database's reason.
  bool LoggedWithReason(const std::string& failedLine, const std::string& reason) {
    const auto lines = log_.Lines();
    for (size_t k = 0; k + 1 < lines.size(); ++k)
      if (lines[k] == failedLine && lines[k + 1].find(reason) != std::string::npos) return true;
    return false;
  }

  // Another process takes the cache's write lock just before the refresh
  // and holds it for holdMs, or (-1) until the refresh has ended; answers the
  // refresh's answer and its seconds.
  std::pair<int, double> RefreshWhileLocked(int holdMs) {
    const std::string database = DatabasePath();
    orv::test::PipeSignal locked;
    const pid_t holder = orv::test::ForkChild([&] {
      CDaoDatabase db;
      db.Open(database.c_str());
      db.BeginTrans();
      locked.Notify();
      std::this_thread::sleep_for(std::chrono::milliseconds(holdMs < 0 ? 60000 : holdMs));
      db.CommitTrans();
      return 0;
    });
    EXPECT_TRUE(locked.Wait(5000));
    const auto start = Clock::now();
    const int done = cache_.Refresh(data_.c_str(), nullptr, 1);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (holdMs < 0)
      orv::test::KillChild(holder);
    else
      EXPECT_EQ(orv::test::WaitChild(holder), 0);
    return {done, seconds};
  }

  Names oldNames_;
  Names newNames_;
};

// A file-size limit stands for a full disk: the refresh meets it, as the limit
// grows, at the DELETE (the journal) or at the commit (the grown file). The refresh runs in
// a child (the limit is the process's); its answer comes back as the exit code.
TEST_F(PtStorageFaultTest, FullDiskLeavesTheOldRowsOrTheNewEachOnce) {
  OldRowsThenMore(40, 20);
  const auto oldSize = static_cast<rlim_t>(fs::file_size(DatabasePath()));
  const std::string database = DatabasePath();
  db_.Close();
  int failures = 0;
  int successes = 0;
  for (rlim_t limit = 4096; limit <= oldSize * 3; limit += 4096) {
    SCOPED_TRACE("file-size limit " + std::to_string(limit));
    const int answer = orv::test::WaitChild(orv::test::ForkChild([&] {
      ::signal(SIGXFSZ, SIG_IGN);
      const rlimit size{limit, limit};
      if (::setrlimit(RLIMIT_FSIZE, &size) != 0) return 9;
      CDaoDatabase db;
      db.Open(database.c_str());
      CTitrResultFileCache cache(&db);
      if (cache.Refresh(data_.c_str(), nullptr, 1)) return 1;
      return cache.GetFailureReason().IsEmpty() ? 3 : 2;
    }));
    ASSERT_TRUE(answer == 1 || answer == 2) << "child answered " << answer;
    const Names stored = StoredNames();
    if (answer == 1) {
      ++successes;
      EXPECT_EQ(stored, newNames_);
    } else {
      ++failures;
      EXPECT_EQ(stored, oldNames_);
    }
  }
  EXPECT_GT(failures, 0);
  EXPECT_GT(successes, 0);
}

// Root writes through any file mode: the cache is opened read-only as well,
// which refuses writes to anyone, as a read-only file does to a user.
TEST_F(PtStorageFaultTest, ReadOnlyCacheKeepsItsRowsAndTellsWhy) {
  OldRowsThenMore(3, 2);
  db_.Close();
  ::chmod(DatabasePath().c_str(), 0444);
  db_.Open(DatabasePath().c_str(), FALSE, TRUE);
  EXPECT_EQ(cache_.Refresh(data_.c_str(), nullptr, 1), 0);
  EXPECT_NE(cache_.GetFailureReason().Find("readonly"), -1) << cache_.GetFailureReason().GetString();
  EXPECT_TRUE(LoggedWithReason("SQL Execute Failed : DELETE FROM tblResultCache", "readonly"));
  // No document is read once the storage failed.
  for (const auto& line : log_.Lines()) EXPECT_EQ(line.find("Load Titration data"), std::string::npos) << line;
  EXPECT_EQ(NamesIn(db_), oldNames_);
  EXPECT_EQ(cache_.GetCount(), 3);
}

// The refresh waits for a lock once, for a bounded time, never once per
// document: a short hold passes and the refresh goes through; a long one
// ends it after that one wait, with the old rows.
TEST_F(PtStorageFaultTest, ShortLockOfAnotherProcessIsWaitedFor) {
  OldRowsThenMore(4, 4);
  const auto [done, seconds] = RefreshWhileLocked(500);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(StoredNames(), newNames_);
}

// A hold that outlasts the wait, whether it ends during the refresh or only
// after it: the refresh ends after that one wait, with the old rows.
TEST_F(PtStorageFaultTest, LongLockOfAnotherProcessEndsTheRefreshAfterOneWait) {
  OldRowsThenMore(4, 4);
  for (const int holdMs : {3500, -1}) {
    SCOPED_TRACE("lock held " + std::to_string(holdMs) + " ms");
    log_.Clear();
    const auto [done, seconds] = RefreshWhileLocked(holdMs);
    EXPECT_EQ(done, 0);
    EXPECT_LT(seconds, 6.0);
    EXPECT_EQ(StoredNames(), oldNames_);
    EXPECT_NE(cache_.GetFailureReason().Find("locked"), -1) << cache_.GetFailureReason().GetString();
    EXPECT_TRUE(LoggedWithReason("SQL Execute Failed : BEGIN TRANSACTION", "locked"));
  }
}

// A reader in another process takes the cache while the refresh reads the
// documents and holds it past the wait: the commit cannot write, the refresh
// is rolled back and leaves nothing behind, neither rows nor a lock.
TEST_F(PtStorageFaultTest, CommitHeldUpByAReaderIsRolledBack) {
  OldRowsThenMore(4, 4);
  const std::string database = DatabasePath();
  orv::test::PipeSignal go;
  orv::test::PipeSignal reading;
  const pid_t reader = orv::test::ForkChild([&] {
    CDaoDatabase db;
    db.Open(database.c_str());
    if (!go.Wait(20000)) return 1;
    // A read transaction: its lock on the file stays until it ends.
    db.GetConnection().ExecuteNative("BEGIN");
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, "SELECT * FROM tblResultCache", dbReadOnly);
    rs.MoveLast();
    reading.Notify();
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));
    return 0;
  });
  // At the third document the reader starts.
  cache_.SetUpdateProgressFactory([&] {
    struct Starter : orv::UpdateProgress {
      Starter(orv::test::PipeSignal& go, orv::test::PipeSignal& reading) : go_(go), reading_(reading) {}
      void ShowFileName(const char*) override {
        if (++shown_ == 3) {
          go_.Notify();
          reading_.Wait(5000);
        }
      }
      orv::test::PipeSignal& go_;
      orv::test::PipeSignal& reading_;
      int shown_ = 0;
    };
    return std::make_unique<Starter>(go, reading);
  });
  const auto start = Clock::now();
  EXPECT_EQ(cache_.Refresh(data_.c_str(), nullptr, 1), 0);
  EXPECT_LT(std::chrono::duration<double>(Clock::now() - start).count(), 6.0);
  EXPECT_TRUE(LoggedWithReason("SQL Execute Failed : COMMIT", "locked"));
  EXPECT_EQ(orv::test::WaitChild(reader), 0);
  // The cache's own connection sees what the file holds: the old rows, and
  // another connection may write at once.
  EXPECT_EQ(NamesIn(db_), oldNames_);
  EXPECT_EQ(StoredNames(), oldNames_);
  CDaoDatabase other;
  other.Open(DatabasePath().c_str());
  const auto lockStart = Clock::now();
  other.BeginTrans();
  other.Rollback();
  EXPECT_LT(std::chrono::duration<double>(Clock::now() - lockStart).count(), 0.5);
  // The next refresh goes through.
  cache_.SetUpdateProgressFactory(nullptr);
  EXPECT_EQ(cache_.Refresh(data_.c_str(), nullptr, 1), 1);
  EXPECT_EQ(StoredNames(), newNames_);
}

}  // namespace
