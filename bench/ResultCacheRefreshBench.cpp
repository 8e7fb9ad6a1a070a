// Cost of the result cache refresh: rebuilding the PT cache from 10,000
// documents (100 distinct results made from the sample data folder's curves,
// each under 100 names), reported as a ratio to reading the same files raw
// plus one bulk insert of the same rows (one prepared statement binding every
// column the refresh writes, one transaction) straight into the engine. The
// goal is a ratio within 1.5, with nothing changed since the last refresh and
// with 1% of the documents saved anew before each pass. Beside it, to show
// where the time goes: the refresh against its record reads plus the bulk
// insert, and the record reads alone against the raw reads.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "JetSql.h"
#include "Log.h"
#include "PtCacheRow.h"
#include "ResultCacheBenchSql.h"
#include "TdocPT83TitrData.h"
#include "TitrResultFileCache.h"

#ifndef ORV_BENCH_SAMPLE_FOLDER
#error "ORV_BENCH_SAMPLE_FOLDER names the sample data folder"
#endif

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
constexpr int kDistinct = 100;
constexpr int kDocuments = 10000;

// One distinct result: a sample result with its own texts, results and date.
void Vary(CTdocPT83TitrData& record, int k) {
  char text[64];
  std::snprintf(text, sizeof text, "Sample %d", k);
  record.SetSampleName(text);
  std::snprintf(text, sizeof text, "LOT-%04d", 7 * k);
  record.SetSampleID(text);
  std::snprintf(text, sizeof text, "Method %d", k % 9);
  record.SetMethodName(text);
  record.SetCalcResult(0, 10.0 + k * 0.137);
  record.SetCalcError(0, 0);
  record.SetCalcResult(1, 0.5 + k * 0.011);
  record.SetCalcError(1, k % 5 == 0 ? 1 : 0);
  record.SetTitrDate(COleDateTime(2020 + k % 5, 1 + k % 12, 1 + k % 28, k % 24, k % 60, (3 * k) % 60));
  std::snprintf(text, sizeof text, "Operator %d", k % 7);
  record.SetEditInfoEditOprator(text);
}

class Corpus {
 public:
  Corpus() {
    std::string pattern = (fs::temp_directory_path() / "orv-cache-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    data_ = folder_ + "/MeasData";
    ini_ = folder_ + "/CorlaAnalyzePT.ini";
    const std::string samples[] = {std::string(ORV_BENCH_SAMPLE_FOLDER) + "/pt83-two-endpoints.tda",
                                   std::string(ORV_BENCH_SAMPLE_FOLDER) + "/pt42-one-endpoint.tda"};
    std::vector<std::string> distinct;
    for (int k = 0; k < kDistinct; ++k) {
      CTdocPT83TitrData record;
      record.LoadTitrDataFile(samples[k % 2].c_str());
      Vary(record, k);
      const std::string path = folder_ + "/distinct" + std::to_string(k) + ".tda";
      record.SaveTitrDataFile(path.c_str());
      distinct.push_back(path);
      records_.push_back(orv::cache::PtRowFromPT83(record, path.c_str()));
    }
    // Ten folders of 1,000, as a lab's data folder grows by month.
    for (int k = 0; k < kDocuments; ++k) {
      char name[64];
      std::snprintf(name, sizeof name, "/%02d/result%05d.tda", k / 1000, k);
      paths_.push_back(data_ + name);
      fs::create_directories(fs::path(paths_.back()).parent_path());
      fs::copy_file(distinct[k % kDistinct], paths_.back());
    }
    CTitrResultFileCache::CreateResultDatabase(ini_.c_str());
    database_ = CTitrResultFileCache::GetResultDatabasePath(ini_.c_str()).str();
  }
  ~Corpus() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  const std::vector<std::string>& Paths() const { return paths_; }
  // The row of each document, as its values come from its record.
  orv::cache::PtRowValues Row(int k) const {
    orv::cache::PtRowValues row = records_[k % kDistinct];
    row.path = paths_[k].c_str();
    return row;
  }
  const std::string& Data() const { return data_; }
  const std::string& Database() const { return database_; }

  // Saves 1% of the documents anew with another result.
  void ChangeOnePercent() {
    ++round_;
    for (int k = 0; k < kDocuments / 100; ++k) {
      const std::string& path = paths_[(k * 100 + round_ * 37) % kDocuments];
      CTdocPT83TitrData record;
      record.LoadTitrDataFile(path.c_str());
      record.SetCalcResult(0, 1.0 + round_ * 0.01 + k);
      record.SaveTitrDataFile(path.c_str());
    }
  }

 private:
  std::string folder_;
  std::string data_;
  std::string ini_;
  std::string database_;
  std::vector<std::string> paths_;
  std::vector<orv::cache::PtRowValues> records_;
  int round_ = 0;
};

Corpus& Documents() {
  static Corpus corpus;
  return corpus;
}

void RawReadPass() {
  std::vector<char> bytes;
  for (const std::string& path : Documents().Paths()) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    bytes.resize(static_cast<size_t>(::lseek(fd, 0, SEEK_END)));
    benchmark::DoNotOptimize(::pread(fd, bytes.data(), bytes.size(), 0));
    ::close(fd);
  }
}

// The same rows into the same table: every column the refresh writes, bound
// to one statement, in one transaction with the DELETE.
void BulkInsertPass() {
  sqlite3* db = nullptr;
  sqlite3_open(Documents().Database().c_str(), &db);
  sqlite3_exec(db, "BEGIN; DELETE FROM tblResultCache", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, orv::bench::kCacheBulkInsert, -1, &insert, nullptr);
  for (int d = 0; d < kDocuments; ++d) {
    const orv::cache::PtRowValues row = Documents().Row(d);
    int k = 1;
    auto text = [&](const CString& value) {
      sqlite3_bind_text(insert, k++, value.GetString(), value.GetLength(), SQLITE_TRANSIENT);
    };
    auto number = [&](int value) { sqlite3_bind_int(insert, k++, value); };
    text(row.sampleName);
    text(row.lotNo);
    number(row.status);
    text(orv::db::StoredDateTime(row.titrStartTime).c_str());
    number(row.hiSampleNo);
    number(row.loSampleNo);
    text(row.methodName);
    for (const CString& result : row.result) text(result);
    // The results' numbers, as the refresh stores them for sorting.
    for (const CString& result : row.result) {
      if (result.IsEmpty())
        sqlite3_bind_null(insert, k++);
      else
        sqlite3_bind_double(insert, k++, std::strtod(result.GetString(), nullptr));
    }
    text(CQFile::GetFilenameFromPath(row.path));
    text(CQFile::GetFolderFromPath(row.path));
    number(row.comPort);
    text(row.loginName);
    number(row.mode);
    number(row.form);
    text(row.reagentName);
    number(row.preampCode);
    text(row.machineName);
    sqlite3_step(insert);
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

// Seconds of `pass` per round, with `before` (not timed) ahead of each.
template <typename Before, typename Pass>
double Timed(int rounds, Before before, Pass pass) {
  double total = 0.0;
  for (int r = 0; r < rounds; ++r) {
    before();
    const auto start = Clock::now();
    pass();
    total += std::chrono::duration<double>(Clock::now() - start).count();
  }
  return total / rounds;
}

// The refresh and the baseline alternate, so that both meet the same
// machine; `before` runs ahead of each.
template <typename Before>
void RefreshAgainstBaseline(benchmark::State& state, Before before) {
  Documents();
  CLog::SetLogLevel(0);
  CDaoDatabase db;
  db.Open(Documents().Database().c_str());
  CTitrResultFileCache cache(&db);
  cache.Refresh(Documents().Data().c_str(), nullptr, 1);  // warm the file cache
  double own = 0.0;
  double base = 0.0;
  for (auto _ : state) {
    own += Timed(1, before, [&] { cache.Refresh(Documents().Data().c_str(), nullptr, 1); });
    base += Timed(1, before, [] {
      RawReadPass();
      BulkInsertPass();
    });
  }
  state.counters["ratio_to_raw"] = own / base;
  state.counters["refresh_ms"] = 1000.0 * own / static_cast<double>(state.iterations());
  state.counters["baseline_ms"] = 1000.0 * base / static_cast<double>(state.iterations());
  state.counters["documents"] = kDocuments;
}

void BM_RefreshNothingChanged(benchmark::State& state) {
  RefreshAgainstBaseline(state, [] {});
}
BENCHMARK(BM_RefreshNothingChanged)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RefreshOnePercentChanged(benchmark::State& state) {
  RefreshAgainstBaseline(state, [] { Documents().ChangeOnePercent(); });
}
BENCHMARK(BM_RefreshOnePercentChanged)->Unit(benchmark::kMillisecond)->Iterations(5);

// Where the time goes: the refresh against its own record reads (the load
// without the curve) plus the bulk insert (the cache's own share), and those
// reads, and the full loads, against the raw reads.
void LightReadPass(CTdocPT83TitrData& record) {
  for (const std::string& path : Documents().Paths()) record.LoadTitrDataFileWithoutCurve(path.c_str());
}

void BM_RefreshBeyondRecordLoads(benchmark::State& state) {
  Documents();
  CLog::SetLogLevel(0);
  CDaoDatabase db;
  db.Open(Documents().Database().c_str());
  CTitrResultFileCache cache(&db);
  auto record = std::make_unique<CTdocPT83TitrData>();
  const double base = orv::bench::SecondsPerPass(
      [&] {
        LightReadPass(*record);
        BulkInsertPass();
      },
      1.0);
  const double own =
      orv::bench::SecondsPerIteration(state, [&] { cache.Refresh(Documents().Data().c_str(), nullptr, 1); });
  state.counters["ratio_to_loads"] = own / base;
}
BENCHMARK(BM_RefreshBeyondRecordLoads)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RecordLoads(benchmark::State& state) {
  Documents();
  auto record = std::make_unique<CTdocPT83TitrData>();
  const double base = orv::bench::SecondsPerPass(RawReadPass, 1.0);
  const double full = orv::bench::SecondsPerPass(
      [&] {
        for (const std::string& path : Documents().Paths()) record->LoadTitrDataFile(path.c_str());
      },
      1.0);
  const double own = orv::bench::SecondsPerIteration(state, [&] { LightReadPass(*record); });
  state.counters["ratio_to_raw"] = own / base;
  state.counters["full_load_ratio_to_raw"] = full / base;
}
BENCHMARK(BM_RecordLoads)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
