// Cost of the result list's query on a cache of 10,000 and 100,000 rows,
// each as a ratio to plain SQLite on the same file in the same run:
// - opening and counting the unfiltered list query against stepping the same
//   statement to its end (goal 1.5);
// - opening, counting and reading every row through the cache's row access
//   against stepping the same statement and reading every column (goal 2).
// Both sides are timed in processor time of the thread, the baseline first.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "Log.h"
#include "ResultCacheBenchSql.h"
#include "TitrResultFileCache.h"

namespace {

namespace fs = std::filesystem;

// A cache database of `rows` rows as a refresh of a lab's data folder leaves
// it: varied sample names, lots, methods, dates and results.
class CacheFile {
 public:
  explicit CacheFile(int rows) {
    std::string pattern = (fs::temp_directory_path() / "orv-query-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    const std::string ini = folder_ + "/CorlaAnalyzePT.ini";
    CTitrResultFileCache::CreateResultDatabase(ini.c_str());
    path_ = CTitrResultFileCache::GetResultDatabasePath(ini.c_str()).str();
    sqlite3* db = nullptr;
    sqlite3_open(path_.c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, orv::bench::kCacheBulkInsert, -1, &insert, nullptr);
    for (int k = 0; k < rows; ++k) {
      char text[64];
      int i = 1;
      auto bindText = [&](const char* value) { sqlite3_bind_text(insert, i++, value, -1, SQLITE_TRANSIENT); };
      auto bindInt = [&](int value) { sqlite3_bind_int(insert, i++, value); };
      std::snprintf(text, sizeof text, "Sample %d of batch %d", k % 997, k / 997);
      bindText(text);
      std::snprintf(text, sizeof text, "LOT-%05d", k % 313);
      bindText(text);
      bindInt(k % 4);
      std::snprintf(text, sizeof text, "20%02d-%02d-%02d %02d:%02d:%02d", 10 + k % 15, 1 + k % 12, 1 + k % 28,
                    k % 24, k % 60, (k * 7) % 60);
      bindText(text);
      bindInt(k % 100);
      bindInt((k / 100) % 100);
      std::snprintf(text, sizeof text, "Acid value method %d", k % 37);
      bindText(text);
      for (int r = 0; r < 5; ++r) {
        std::snprintf(text, sizeof text, "%.4f", (k * 13 + r * 101) % 100000 / 1000.0);
        bindText(r < 3 ? text : "");
      }
      for (int r = 0; r < 5; ++r) sqlite3_bind_null(insert, i++);
      std::snprintf(text, sizeof text, "PT83-%06d.tda", k);
      bindText(text);
      std::snprintf(text, sizeof text, "/home/lab/MeasData/%d", k / 1000);
      bindText(text);
      bindInt(1 + k % 3);
      std::snprintf(text, sizeof text, "Operator %d", k % 11);
      bindText(text);
      bindInt(k % 5);
      bindInt(k % 3);
      bindText("0.1 mol/L NaOH");
      bindInt(k % 4);
      bindText("PT-83");
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  ~CacheFile() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
};

const CacheFile& Cache(int rows) {
  static std::map<int, std::unique_ptr<CacheFile>> files;
  auto& file = files[rows];
  if (!file) file = std::make_unique<CacheFile>(rows);
  return *file;
}

// The list statement, prepared and stepped in plain SQLite on a connection
// open as the cache's is; with `columns` every column of every row is read
// as its stored type.
long long PlainPass(sqlite3* db, const std::string& statement, bool columns) {
  sqlite3_stmt* stmt = nullptr;
  sqlite3_prepare_v2(db, statement.c_str(), -1, &stmt, nullptr);
  long long rows = 0;
  long long sum = 0;
  const int count = sqlite3_column_count(stmt);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    ++rows;
    if (!columns) continue;
    for (int c = 0; c < count; ++c) {
      switch (sqlite3_column_type(stmt, c)) {
        case SQLITE_INTEGER:
          sum += sqlite3_column_int(stmt, c);
          break;
        case SQLITE_FLOAT:
          sum += static_cast<long long>(sqlite3_column_double(stmt, c));
          break;
        case SQLITE_TEXT:
          sum += sqlite3_column_bytes(stmt, c) + sqlite3_column_text(stmt, c)[0];
          break;
        default:
          break;
      }
    }
  }
  sqlite3_finalize(stmt);
  benchmark::DoNotOptimize(sum);
  return rows;
}

// Seconds of this thread's processor time: the passes read no file that is
// not in memory, and the machine is shared, so time spent waiting for the
// processor would only blur the ratio.
double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

template <typename Pass>
double CpuSecondsPerPass(Pass pass, double atLeast) {
  const double start = ThreadSeconds();
  long long passes = 0;
  do {
    pass();
    ++passes;
  } while (ThreadSeconds() - start < atLeast);
  return (ThreadSeconds() - start) / static_cast<double>(passes);
}

// The cache's pass against the plain pass, both on connections opened once.
template <typename Own>
void Measure(benchmark::State& state, bool columns, Own own) {
  CLog::SetLogLevel(0);
  const int rows = static_cast<int>(state.range(0));
  const std::string& path = Cache(rows).Path();
  CDaoDatabase db;
  db.Open(path.c_str());
  CTitrResultFileCache cache(&db);
  const std::string statement = cache.GetListStatement().str();
  sqlite3* plain = nullptr;
  sqlite3_open_v2(path.c_str(), &plain, SQLITE_OPEN_READWRITE, nullptr);
  if (PlainPass(plain, statement, false) != rows) state.SkipWithError("wrong plain count");
  const double baseline = CpuSecondsPerPass([&] { PlainPass(plain, statement, columns); }, 1.0);
  const double start = ThreadSeconds();
  for (auto _ : state) own(cache, rows);
  const double seconds = (ThreadSeconds() - start) / static_cast<double>(state.iterations());
  sqlite3_close(plain);
  state.counters["ratio_to_sqlite"] = seconds / baseline;
  state.counters["rows"] = rows;
}

void BM_OpenAndCount(benchmark::State& state) {
  Measure(state, false, [&](CTitrResultFileCache& cache, int rows) {
    cache.Requery(1);
    if (cache.GetCount() != rows) state.SkipWithError("wrong count");
  });
}
BENCHMARK(BM_OpenAndCount)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ReadEveryRow(benchmark::State& state) {
  long long sum = 0;
  Measure(state, true, [&](CTitrResultFileCache& cache, int) {
    cache.Requery(1);
    const int count = cache.GetCount();
    CResultCacheRecord record;
    for (int row = 0; row < count; ++row) {
      cache.ReadRow(row, record, -1);
      sum += record.ID + record.SampleName.GetLength();
    }
  });
  benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_ReadEveryRow)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
