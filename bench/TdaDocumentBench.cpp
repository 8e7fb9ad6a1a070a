// Cost of the result documents: loading and saving 1,000 result documents
// of each kind (PT-83 .tda, PT-95 .tda7, HV-83 .tdv, HC-83 .tdc) through
// LoadTitrDataFile and SaveTitrDataFile, reported as a ratio to reading and
// writing the same bytes of the same files raw (whole-file read, then write
// with the same durability as a save: temporary file, flush to disk, rename,
// folder flush).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "BenchRatio.h"
#include "KFDocumentBuilder.h"
#include "Tda7DocumentBuilder.h"
#include "TdaDocumentBuilder.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"

namespace {

namespace fs = std::filesystem;
constexpr int kDocuments = 1000;

// The documents: record class, extension and the full values of the
// test-side document writers.
struct Tda {
  using Record = CTdocPT83TitrData;
  static constexpr const char* kExtension = ".tda";
  static void Fill(Record& r) { orv::test::tda::FillRecord(r, orv::test::tda::FullValues()); }
};
struct Tda7 {
  using Record = CTdocPT95TitrData;
  static constexpr const char* kExtension = ".tda7";
  static void Fill(Record& r) { orv::test::tda7::FillRecord(r, orv::test::tda7::FullValues()); }
};
struct Tdv {
  using Record = CTdocHV83TitrData;
  static constexpr const char* kExtension = ".tdv";
  static void Fill(Record& r) { r = orv::test::kf::FullRecord<orv::test::kf::HV83>(); }
};
struct Tdc {
  using Record = CTdocHC83TitrData;
  static constexpr const char* kExtension = ".tdc";
  static void Fill(Record& r) { r = orv::test::kf::FullRecord<orv::test::kf::HC83>(); }
};

// 1,000 documents of results with every field set, in a folder of their own.
template <typename Doc>
class Corpus {
 public:
  Corpus() {
    std::string pattern = (fs::temp_directory_path() / "orv-tda-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    typename Doc::Record record;
    Doc::Fill(record);
    for (int k = 0; k < kDocuments; ++k) {
      record.SetSampleHighSampleNo(static_cast<short>(k));
      paths_.push_back(folder_ + "/result" + std::to_string(k) + Doc::kExtension);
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

template <typename Doc>
const Corpus<Doc>& Documents() {
  static const Corpus<Doc> corpus;
  return corpus;
}

void RawRead(const std::string& path, std::vector<char>& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  bytes.resize(static_cast<size_t>(::lseek(fd, 0, SEEK_END)));
  ::pread(fd, bytes.data(), bytes.size(), 0);
  ::close(fd);
}

// The raw write with the durability of a save: a temporary file beside the
// document, flushed to disk, renamed over it, and the folder flushed.
void RawWrite(const std::string& path, const std::vector<char>& bytes) {
  const std::string temp = path + ".raw";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
  ::fsync(fd);
  ::close(fd);
  ::rename(temp.c_str(), path.c_str());
  const int folder = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  ::fsync(folder);
  ::close(folder);
}

template <typename Doc>
void RawReadPass() {
  std::vector<char> bytes;
  for (const std::string& path : Documents<Doc>().Paths()) RawRead(path, bytes);
}

template <typename Doc>
void RawWritePass() {
  static std::vector<std::vector<char>> contents;
  if (contents.empty()) {
    for (const std::string& path : Documents<Doc>().Paths()) RawRead(path, contents.emplace_back());
  }
  for (size_t k = 0; k < contents.size(); ++k) RawWrite(Documents<Doc>().Paths()[k], contents[k]);
}

template <typename Doc>
void RawReadWritePass() {
  std::vector<char> bytes;
  for (const std::string& path : Documents<Doc>().Paths()) {
    RawRead(path, bytes);
    RawWrite(path, bytes);
  }
}

// Reports seconds per pass of `pass` as a ratio to `baseline`. Written-back
// data of one measurement is flushed before the next, so that neither pays
// for the other's disk writes.
template <typename Doc, typename Pass, typename Baseline>
void Measure(benchmark::State& state, Pass pass, Baseline baseline) {
  Documents<Doc>();
  ::sync();
  // Seconds per pass over all documents, over at least half a second.
  const double raw = orv::bench::SecondsPerPass(baseline, 0.5);
  ::sync();
  const double own = orv::bench::SecondsPerIteration(state, pass);
  state.counters["ratio_to_raw"] = own / raw;
  state.counters["documents"] = kDocuments;
}

template <typename Doc>
void BM_RawReadWrite(benchmark::State& state) {
  Documents<Doc>();
  for (auto _ : state) RawReadWritePass<Doc>();
}
BENCHMARK_TEMPLATE(BM_RawReadWrite, Tda)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_RawReadWrite, Tda7)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_RawReadWrite, Tdv)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_RawReadWrite, Tdc)->Unit(benchmark::kMillisecond);

template <typename Doc>
void BM_LoadAndSave(benchmark::State& state) {
  typename Doc::Record record;
  Measure<Doc>(
      state,
      [&] {
        for (const std::string& path : Documents<Doc>().Paths()) {
          record.LoadTitrDataFile(path.c_str());
          record.SaveTitrDataFile(path.c_str());
        }
      },
      RawReadWritePass<Doc>);
}
BENCHMARK_TEMPLATE(BM_LoadAndSave, Tda)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LoadAndSave, Tda7)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LoadAndSave, Tdv)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_LoadAndSave, Tdc)->Unit(benchmark::kMillisecond);

// The two halves apart, each against its raw counterpart.
template <typename Doc>
void BM_Load(benchmark::State& state) {
  typename Doc::Record record;
  Measure<Doc>(
      state,
      [&] {
        for (const std::string& path : Documents<Doc>().Paths())
          record.LoadTitrDataFile(path.c_str());
      },
      RawReadPass<Doc>);
}
BENCHMARK_TEMPLATE(BM_Load, Tda)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Load, Tda7)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Load, Tdv)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Load, Tdc)->Unit(benchmark::kMillisecond);

template <typename Doc>
void BM_Save(benchmark::State& state) {
  typename Doc::Record record;
  Doc::Fill(record);
  Measure<Doc>(
      state,
      [&] {
        for (const std::string& path : Documents<Doc>().Paths())
          record.SaveTitrDataFile(path.c_str());
      },
      RawWritePass<Doc>);
}
BENCHMARK_TEMPLATE(BM_Save, Tda)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Save, Tda7)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Save, Tdv)->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_Save, Tdc)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
