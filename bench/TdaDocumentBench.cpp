// Cost of the .tda document: loading and saving 1,000 PT-83 result documents
// (and, at the end, of the KF .tdv and .tdc documents alike)
// through LoadTitrDataFile and SaveTitrDataFile, reported as a ratio to
// reading and writing the same bytes of the same files raw (whole-file
// read, then write in place). The save's share-mode lock, temporary file,
// flush to disk and rename are part of its cost.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "KFDocumentBuilder.h"
#include "TdaDocumentBuilder.h"
#include "TdocPT83TitrData.h"

namespace {

namespace fs = std::filesystem;
constexpr int kDocuments = 1000;

// 1,000 documents of results with every field set, in a folder of their own.
class Corpus {
 public:
  Corpus() {
    std::string pattern = (fs::temp_directory_path() / "orv-tda-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    CTdocPT83TitrData record;
    orv::test::tda::FillRecord(record, orv::test::tda::FullValues());
    for (int k = 0; k < kDocuments; ++k) {
      record.SetSampleHighSampleNo(static_cast<short>(k));
      paths_.push_back(folder_ + "/result" + std::to_string(k) + ".tda");
      record.SaveTitrDataFile(paths_.back().c_str());
    }
  }
  ~Corpus() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  const std::vector<std::string>& Paths() const { return paths_; }

 private:
  std::string folder_;
  std::vector<std::string> paths_;
};

const Corpus& Documents() {
  static const Corpus corpus;
  return corpus;
}

void RawRead(const std::string& path, std::vector<char>& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  bytes.resize(static_cast<size_t>(::lseek(fd, 0, SEEK_END)));
  ::pread(fd, bytes.data(), bytes.size(), 0);
  ::close(fd);
}

void RawWrite(const std::string& path, const std::vector<char>& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
  ::close(fd);
}

void RawReadPass() {
  std::vector<char> bytes;
  for (const std::string& path : Documents().Paths()) RawRead(path, bytes);
}

void RawWritePass() {
  static std::vector<std::vector<char>> contents;
  if (contents.empty()) {
    for (const std::string& path : Documents().Paths()) RawRead(path, contents.emplace_back());
  }
  for (size_t k = 0; k < contents.size(); ++k) RawWrite(Documents().Paths()[k], contents[k]);
}

void RawReadWritePass() {
  std::vector<char> bytes;
  for (const std::string& path : Documents().Paths()) {
    RawRead(path, bytes);
    RawWrite(path, bytes);
  }
}

// Reports seconds per pass of `pass` as a ratio to `baseline`. Written-back
// data of one measurement is flushed before the next, so that neither pays
// for the other's disk writes.
template <typename Pass, typename Baseline>
void Measure(benchmark::State& state, Pass pass, Baseline baseline) {
  Documents();
  ::sync();
  // Seconds per pass over all documents, over at least half a second.
  const double raw = orv::bench::SecondsPerPass(baseline, 0.5);
  ::sync();
  const double own = orv::bench::SecondsPerIteration(state, pass);
  state.counters["ratio_to_raw"] = own / raw;
  state.counters["documents"] = kDocuments;
}

void BM_RawReadWrite(benchmark::State& state) {
  Documents();
  for (auto _ : state) RawReadWritePass();
}
BENCHMARK(BM_RawReadWrite)->Unit(benchmark::kMillisecond);

void BM_LoadAndSave(benchmark::State& state) {
  CTdocPT83TitrData record;
  Measure(
      state,
      [&] {
        for (const std::string& path : Documents().Paths()) {
          record.LoadTitrDataFile(path.c_str());
          record.SaveTitrDataFile(path.c_str());
        }
      },
      RawReadWritePass);
}
BENCHMARK(BM_LoadAndSave)->Unit(benchmark::kMillisecond);

// The two halves apart, each against its raw counterpart.
void BM_Load(benchmark::State& state) {
  CTdocPT83TitrData record;
  Measure(
      state,
      [&] {
        for (const std::string& path : Documents().Paths()) record.LoadTitrDataFile(path.c_str());
      },
      RawReadPass);
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

void BM_Save(benchmark::State& state) {
  CTdocPT83TitrData record;
  orv::test::tda::FillRecord(record, orv::test::tda::FullValues());
  Measure(
      state,
      [&] {
        for (const std::string& path : Documents().Paths()) record.SaveTitrDataFile(path.c_str());
      },
      RawWritePass);
}
BENCHMARK(BM_Save)->Unit(benchmark::kMillisecond);

// The KF documents: 1,000 .tdv (HV-83) and 1,000 .tdc (HC-83) results with
// every field set, each kind loaded and saved against reading and writing
// the same files raw.
template <typename Model>
class KFCorpus {
 public:
  KFCorpus() {
    std::string pattern = (fs::temp_directory_path() / "orv-kf-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    typename Model::Record record = orv::test::kf::FullRecord<Model>();
    for (int k = 0; k < kDocuments; ++k) {
      record.SetSampleHighSampleNo(static_cast<short>(k));
      paths_.push_back(folder_ + "/result" + std::to_string(k) + ".doc");
      record.SaveTitrDataFile(paths_.back().c_str());
    }
  }
  ~KFCorpus() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  const std::vector<std::string>& Paths() const { return paths_; }

 private:
  std::string folder_;
  std::vector<std::string> paths_;
};

template <typename Model>
void BM_KFLoadAndSave(benchmark::State& state) {
  static const KFCorpus<Model> corpus;
  typename Model::Record record;
  ::sync();
  const double raw = orv::bench::SecondsPerPass(
      [] {
        std::vector<char> bytes;
        for (const std::string& path : corpus.Paths()) {
          RawRead(path, bytes);
          RawWrite(path, bytes);
        }
      },
      0.5);
  ::sync();
  const double own = orv::bench::SecondsPerIteration(state, [&] {
    for (const std::string& path : corpus.Paths()) {
      record.LoadTitrDataFile(path.c_str());
      record.SaveTitrDataFile(path.c_str());
    }
  });
  state.counters["ratio_to_raw"] = own / raw;
  state.counters["documents"] = kDocuments;
}
BENCHMARK_TEMPLATE(BM_KFLoadAndSave, orv::test::kf::HV83)
    ->Name("BM_TdvLoadAndSave")
    ->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_KFLoadAndSave, orv::test::kf::HC83)
    ->Name("BM_TdcLoadAndSave")
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
