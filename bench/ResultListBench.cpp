// Cost of the result list over 100,000 cached results: showing the first
// screen (the list's query opened and counted, then the cells of one screen
// read one by one as the list asks for them) and scrolling to the end (every
// screen's cells in turn), each reported as a ratio to one plain SQLite query
// of the same rows in the same order with every column read as text. The
// goal is a ratio within 2; the list reads no row with a query of its own.
#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "BenchRatio.h"
#include "CodePage.h"
#include "ListBuild.h"
#include "ListColumns.h"
#include "Log.h"
#include "ResultListIds.h"
#include "RowBlocks.h"
#include "TitrResultFileCache.h"

namespace {

namespace fs = std::filesystem;
constexpr int kRows = 100000;
constexpr int kScreenRows = 40;

// A cache database of 100,000 varied rows, as a refresh of a large data
// folder leaves it.
class CachedRows {
 public:
  CachedRows() {
    std::string pattern = (fs::temp_directory_path() / "orv-list-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    const std::string ini = folder_ + "/CorlaAnalyzePT.ini";
    CTitrResultFileCache::CreateResultDatabase(ini.c_str());
    database_ = CTitrResultFileCache::GetResultDatabasePath(ini.c_str()).str();
    sqlite3* db = nullptr;
    sqlite3_open(database_.c_str(), &db);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO tblResultCache(SampleName, LotNo, Status, TitrStartTime, HiSampleNo, "
                       "LoSampleNo, MethodName, Result1, Result2, ResultVal1, ResultVal2, ResultFilename, "
                       "ResultFilepath, ComPort, LoginName, Mode, Form, ReagentName, PreampCode, MachineName) "
                       "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                       -1, &insert, nullptr);
    char text[64];
    for (int k = 0; k < kRows; ++k) {
      int n = 1;
      auto bind = [&](const char* value) { sqlite3_bind_text(insert, n++, value, -1, SQLITE_TRANSIENT); };
      auto number = [&](int value) { sqlite3_bind_int(insert, n++, value); };
      std::snprintf(text, sizeof text, "Sample %d", k % 997);
      bind(text);
      std::snprintf(text, sizeof text, "LOT-%05d", k % 4093);
      bind(text);
      number(k % 4);
      std::snprintf(text, sizeof text, "20%02d-%02d-%02d %02d:%02d:%02d", 10 + k % 15, 1 + k % 12, 1 + k % 28,
                    k % 24, k % 60, (k * 7) % 60);
      bind(text);
      number(k % 100);
      number(k % 50);
      bind(k % 3 ? "Acid value" : "Chloride");
      const double r1 = (k % 1000) / 7.0;
      std::snprintf(text, sizeof text, "%.3f", r1);
      bind(text);
      std::snprintf(text, sizeof text, "%.2f", r1 * 3);
      bind(text);
      sqlite3_bind_double(insert, n++, r1);
      sqlite3_bind_double(insert, n++, r1 * 3);
      std::snprintf(text, sizeof text, "result%06d.tda", k);
      bind(text);
      bind("/data/MeasData/2024");
      number(1 + k % 4);
      bind(k % 2 ? "Operator A" : "Operator B");
      number(k % 9);
      number(k % 8);
      bind("NaOH");
      number(1 + k % 6);
      bind(k % 5 ? "PT-83" : "PT-95");
      sqlite3_step(insert);
      sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db);
  }
  ~CachedRows() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  const std::string& Database() const { return database_; }

 private:
  std::string folder_;
  std::string database_;
};

const CachedRows& Rows() {
  static const CachedRows rows;
  return rows;
}

// The plain query of the list's rows in its order, every column as text.
void PlainQueryPass() {
  sqlite3* db = nullptr;
  sqlite3_open_v2(Rows().Database().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* query = nullptr;
  const std::string sql = std::string(CTitrResultFileCache::kListHead) + " ORDER BY TitrStartTime DESC";
  sqlite3_prepare_v2(db, sql.c_str(), -1, &query, nullptr);
  long long bytes = 0;
  while (sqlite3_step(query) == SQLITE_ROW)
    for (int c = 0; c < sqlite3_column_count(query); ++c)
      if (const unsigned char* t = sqlite3_column_text(query, c)) bytes += t[0];
  benchmark::DoNotOptimize(bytes);
  sqlite3_finalize(query);
  sqlite3_close(db);
}

// The cells of rows [first, first + count) as the list asks for them.
long long ShowRows(CTitrResultFileCache& cache, orv::list::RowBlocks& blocks, int columns, int first,
                   int count) {
  auto read = [&cache](int row, CResultCacheRecord& record) { return cache.ReadRow(row, record, -1); };
  long long bytes = 0;
  for (int row = first; row < first + count; ++row) {
    for (int field = 0; field < columns; ++field) {
      const CResultCacheRecord& record = blocks.Row(row, read);
      CString text;
      if (orv::list::CellText(record, field, text)) bytes += text.GetLength();
    }
  }
  return bytes;
}

struct ListPass {
  bool toEnd;
  void operator()() const {
    CDaoDatabase db;
    db.Open(Rows().Database().c_str());
    CTitrResultFileCache cache(&db);
    cache.Requery(1);
    const int count = cache.GetCount();
    const int columns = static_cast<int>(orv::list::LoadColumnDefinitions(IDS_COLUMN_FIRST).size());
    orv::list::RowBlocks blocks;
    long long bytes = ShowRows(cache, blocks, columns, 0, kScreenRows);
    if (toEnd)
      for (int first = kScreenRows; first < count; first += kScreenRows)
        bytes += ShowRows(cache, blocks, columns, first, std::min(kScreenRows, count - first));
    benchmark::DoNotOptimize(bytes);
  }
};

void Measure(benchmark::State& state, bool toEnd) {
  Rows();
  orv::SetProgramModuleState(&orv::list::ProgramModuleState());
  CLog::SetLogLevel(0);
  const double base = orv::bench::SecondsPerPass(PlainQueryPass, 1.0);
  const double own = orv::bench::SecondsPerIteration(state, ListPass{toEnd});
  state.counters["ratio_to_plain_query"] = own / base;
  state.counters["rows"] = kRows;
}

void BM_FirstScreen(benchmark::State& state) { Measure(state, false); }
BENCHMARK(BM_FirstScreen)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ScrollToEnd(benchmark::State& state) { Measure(state, true); }
BENCHMARK(BM_ScrollToEnd)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlainQuery(benchmark::State& state) {
  Rows();
  for (auto _ : state) PlainQueryPass();
}
BENCHMARK(BM_PlainQuery)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
