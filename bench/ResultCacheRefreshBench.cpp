// Cost of the result cache refresh: rebuilding the PT cache from 10,000
// documents, reported as a ratio to reading the same files raw plus one bulk
// insert of the same rows (one prepared statement, one transaction) straight
// into the engine. The goal is a ratio within 2. Beside it: the refresh
// against the record loads plus the bulk insert, and the record loads alone
// against the raw reads, to show where the time goes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "Log.h"
#include "PtCacheRow.h"
#include "TdocPT83TitrData.h"
#include "TitrResultFileCache.h"

namespace {

namespace fs = std::filesystem;
constexpr int kDocuments = 10000;

// One result saved once and copied under 10,000 names, beside the cache
// database, in a folder of its own.
class Corpus {
 public:
  Corpus() {
    std::string pattern = (fs::temp_directory_path() / "orv-cache-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    data_ = folder_ + "/MeasData";
    fs::create_directories(data_);
    ini_ = folder_ + "/CorlaAnalyzePT.ini";
    CTdocPT83TitrData record;
    record.SetSampleName("Benchmark sample");
    record.SetSampleID("LOT-1");
    record.SetMethodName("Method 1");
    record.SetCalcResult(0, 12.3456);
    record.SetCalcError(0, 0);
    record.SetEditInfoEditOprator("Operator");
    record.SetReagentName("NaOH");
    record.SetUnitModel("PT-83");
    const std::string first = data_ + "/result00000.tda";
    record.SaveTitrDataFile(first.c_str());
    std::ifstream in(first, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (int k = 0; k < kDocuments; ++k) {
      char name[32];
      std::snprintf(name, sizeof name, "/result%05d.tda", k);
      paths_.push_back(data_ + name);
      if (k > 0) std::ofstream(paths_.back(), std::ios::binary) << bytes;
    }
    rows_.assign(kDocuments, orv::cache::PtRowFromPT83(record, first.c_str()));
    for (int k = 0; k < kDocuments; ++k) rows_[k].path = paths_[k].c_str();
    CTitrResultFileCache::CreateResultDatabase(ini_.c_str());
    database_ = CTitrResultFileCache::GetResultDatabasePath(ini_.c_str()).str();
  }
  ~Corpus() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  const std::vector<std::string>& Paths() const { return paths_; }
  const std::vector<orv::cache::PtRowValues>& Rows() const { return rows_; }
  const std::string& Data() const { return data_; }
  const std::string& Database() const { return database_; }

 private:
  std::string folder_;
  std::string data_;
  std::string ini_;
  std::string database_;
  std::vector<std::string> paths_;
  std::vector<orv::cache::PtRowValues> rows_;
};

const Corpus& Documents() {
  static const Corpus corpus;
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

// The same rows into the same table: one statement, bound values, one
// transaction.
void BulkInsertPass() {
  sqlite3* db = nullptr;
  sqlite3_open(Documents().Database().c_str(), &db);
  sqlite3_exec(db, "DELETE FROM tblResultCache; BEGIN", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db,
                     "INSERT INTO tblResultCache(SampleName, LotNo, Status, TitrStartTime, HiSampleNo, "
                     "LoSampleNo, MethodName, Result1, Result2, Result3, Result4, Result5, "
                     "ResultFilename, ResultFilepath, ComPort, LoginName, Mode, Form, ReagentName, "
                     "PreampCode, MachineName) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                     -1, &insert, nullptr);
  for (const orv::cache::PtRowValues& row : Documents().Rows()) {
    int k = 1;
    auto text = [&](const CString& value) {
      sqlite3_bind_text(insert, k++, value.GetString(), value.GetLength(), SQLITE_TRANSIENT);
    };
    auto number = [&](int value) { sqlite3_bind_int(insert, k++, value); };
    text(row.sampleName);
    text(row.lotNo);
    number(row.status);
    text(row.titrStartTime.Format("%Y-%m-%d %H:%M:%S"));
    number(row.hiSampleNo);
    number(row.loSampleNo);
    text(row.methodName);
    for (const CString& result : row.result) text(result);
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

template <typename Pass, typename Baseline>
void Measure(benchmark::State& state, Pass pass, Baseline baseline) {
  Documents();
  CLog::SetLogLevel(0);
  const double base = orv::bench::SecondsPerPass(baseline, 1.0);
  const double own = orv::bench::SecondsPerIteration(state, pass);
  state.counters["ratio_to_raw"] = own / base;
  state.counters["documents"] = kDocuments;
}

void BM_RawReadAndBulkInsert(benchmark::State& state) {
  Documents();
  for (auto _ : state) {
    RawReadPass();
    BulkInsertPass();
  }
}
BENCHMARK(BM_RawReadAndBulkInsert)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Refresh(benchmark::State& state) {
  CDaoDatabase db;
  db.Open(Documents().Database().c_str());
  CTitrResultFileCache cache(&db);
  Measure(
      state, [&] { cache.Refresh(Documents().Data().c_str(), nullptr, 1); },
      [] {
        RawReadPass();
        BulkInsertPass();
      });
}
BENCHMARK(BM_Refresh)->Unit(benchmark::kMillisecond)->Iterations(3);

// Where the time goes: the refresh against the record loads plus the bulk
// insert (the cache's own share), and the record loads against the raw reads.
void BM_RefreshBeyondRecordLoads(benchmark::State& state) {
  CDaoDatabase db;
  db.Open(Documents().Database().c_str());
  CTitrResultFileCache cache(&db);
  auto record = std::make_unique<CTdocPT83TitrData>();
  Measure(
      state, [&] { cache.Refresh(Documents().Data().c_str(), nullptr, 1); },
      [&] {
        for (const std::string& path : Documents().Paths()) record->LoadTitrDataFile(path.c_str());
        BulkInsertPass();
      });
}
BENCHMARK(BM_RefreshBeyondRecordLoads)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RecordLoads(benchmark::State& state) {
  auto record = std::make_unique<CTdocPT83TitrData>();
  Measure(
      state,
      [&] {
        for (const std::string& path : Documents().Paths()) record->LoadTitrDataFile(path.c_str());
      },
      RawReadPass);
}
BENCHMARK(BM_RecordLoads)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
