// The data folder of the refresh benchmarks and their baseline: 10,000 PT
// documents (100 distinct results made from the sample data folder's
// curves, each under 100 names, in ten folders of 1,000) with a cache
// database beside them; and the baseline every refresh is measured against:
// reading the same files raw plus one bulk insert of the same rows (one
// prepared statement binding every column the refresh writes, one
// transaction with the DELETE) straight into the engine.
#pragma once

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "JetSql.h"
#include "Log.h"
#include "PtCacheRow.h"
#include "QFile.h"
#include "ResultCacheBenchSql.h"
#include "TdocPT83TitrData.h"
#include "TitrResultFileCache.h"

#ifndef ORV_BENCH_SAMPLE_FOLDER
#error "ORV_BENCH_SAMPLE_FOLDER names the sample data folder"
#endif

namespace orv::bench {

inline constexpr int kDistinct = 100;
inline constexpr int kDocuments = 10000;

// One distinct result: a sample result with its own texts, results and date.
inline void Vary(CTdocPT83TitrData& record, int k) {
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
    std::string pattern = (std::filesystem::temp_directory_path() / "orv-cache-bench-XXXXXX").string();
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
      std::filesystem::create_directories(std::filesystem::path(paths_.back()).parent_path());
      std::filesystem::copy_file(distinct[k % kDistinct], paths_.back());
    }
    CTitrResultFileCache::CreateResultDatabase(ini_.c_str());
    database_ = CTitrResultFileCache::GetResultDatabasePath(ini_.c_str()).str();
  }
  ~Corpus() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  const std::vector<std::string>& Paths() const { return paths_; }
  // The row of each document, as its values come from its record.
  orv::cache::PtRowValues Row(int k) const {
    orv::cache::PtRowValues row = records_[k % kDistinct];
    row.path = paths_[k].c_str();
    return row;
  }
  const std::string& Data() const { return data_; }
  // The module ini naming the cache database.
  const std::string& Ini() const { return ini_; }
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

inline Corpus& Documents() {
  static Corpus corpus;
  return corpus;
}

inline void RawReadPass() {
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
inline void BulkInsertPass() {
  sqlite3* db = nullptr;
  sqlite3_open(Documents().Database().c_str(), &db);
  sqlite3_exec(db, "BEGIN; DELETE FROM tblResultCache", nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, kCacheBulkInsert, -1, &insert, nullptr);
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
    const auto start = std::chrono::steady_clock::now();
    pass();
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  return total / rounds;
}

// The baseline once: the raw reads and the bulk insert.
inline void BaselinePass() {
  RawReadPass();
  BulkInsertPass();
}

// The cache of the corpus's database, without a window, refreshed once so
// that the documents lie in the file cache.
class CorpusCache {
 public:
  CorpusCache() {
    Documents();
    CLog::SetLogLevel(0);
    db_.Open(Documents().Database().c_str());
    cache_.SetDatabase(&db_);
    Refresh();
  }
  void Refresh() { cache_.Refresh(Documents().Data().c_str(), nullptr, 1); }

 private:
  CDaoDatabase db_;
  CTitrResultFileCache cache_;
};

// Seconds of a refresh and of the baseline right after it, pass by pass;
// reported as the median, lowest and highest ratio of the passes and the
// median seconds of each side.
class PassRatios {
 public:
  void Add(double own, double base) {
    own_.push_back(own);
    base_.push_back(base);
  }
  void Report(benchmark::State& state) const {
    std::vector<double> ratios;
    for (size_t k = 0; k < own_.size(); ++k) ratios.push_back(own_[k] / base_[k]);
    std::sort(ratios.begin(), ratios.end());
    state.counters["ratio_median"] = Median(ratios);
    state.counters["ratio_min"] = ratios.empty() ? 0.0 : ratios.front();
    state.counters["ratio_max"] = ratios.empty() ? 0.0 : ratios.back();
    state.counters["refresh_ms"] = 1000.0 * Median(own_);
    state.counters["baseline_ms"] = 1000.0 * Median(base_);
    state.counters["documents"] = kDocuments;
  }

 private:
  static double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
  }
  std::vector<double> own_;
  std::vector<double> base_;
};

}  // namespace orv::bench
