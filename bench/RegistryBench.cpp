// Cost of registry reads in large roots: opening a key among 20,000 sibling
// keys, reading a value of a key holding 20,000 values, and writing a value
// there, each reported as a ratio to reading the root file's bytes raw.
// Reads look names up in the parsed root kept while the file is unchanged,
// so they cost a small fraction of one raw read of the file (about 10 us
// here, where a parse per read cost over a second); a write rewrites the
// whole file crash-safely, flushed to disk, which dominates its cost.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "AtomicFile.h"
#include "Registry.h"

namespace {

namespace fs = std::filesystem;
constexpr int kCount = 20000;

// A registry folder of its own holding one root with 20,000 keys and a key
// with 20,000 values.
class Store {
 public:
  Store() {
    std::string pattern = (fs::temp_directory_path() / "orv-registry-bench-XXXXXX").string();
    folder_ = ::mkdtemp(pattern.data());
    ::setenv("ORV_REGISTRY_DIR", folder_.c_str(), 1);
    std::string text = "ORVANE-REGISTRY 1\nK\n";
    for (int i = 0; i < kCount; ++i) text += "K \"Key" + std::to_string(i) + "\"\n";
    text += "K \"Values\"\n";
    for (int i = 0; i < kCount; ++i) text += "V 1 \"Name" + std::to_string(i) + "\" \"" + std::to_string(i) + "\"\n";
    file_ = folder_ + "/HKEY_LOCAL_MACHINE.reg";
    orv::WriteFileAtomically(file_, text);
  }
  ~Store() {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }
  const std::string& File() const { return file_; }

 private:
  std::string folder_;
  std::string file_;
};

const Store& Root() {
  static const Store store;
  return store;
}

// Seconds of one raw read of the root file, over at least half a second.
double RawReadSeconds() {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  long long reads = 0;
  double elapsed = 0;
  std::string bytes;
  do {
    orv::ReadWholeFile(Root().File(), bytes);
    benchmark::DoNotOptimize(bytes.data());
    ++reads;
    elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  } while (elapsed < 0.5);
  return elapsed / static_cast<double>(reads);
}

template <typename Step>
void Measure(benchmark::State& state, Step step) {
  Root();
  const double raw = RawReadSeconds();
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  for (auto _ : state) step();
  const double own =
      std::chrono::duration<double>(Clock::now() - start).count() / static_cast<double>(state.iterations());
  state.counters["ratio_to_raw_read"] = own / raw;
  state.counters["entries"] = kCount;
}

void BM_OpenKeyAmong20000(benchmark::State& state) {
  Measure(state, [] {
    HKEY key = nullptr;
    benchmark::DoNotOptimize(RegOpenKeyEx(HKEY_LOCAL_MACHINE, "key19999", 0, KEY_READ, &key));
    RegCloseKey(key);
  });
}
BENCHMARK(BM_OpenKeyAmong20000)->Unit(benchmark::kMicrosecond);

void BM_ReadValueAmong20000(benchmark::State& state) {
  HKEY key = nullptr;
  RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Values", 0, KEY_READ, &key);
  Measure(state, [key] {
    char buffer[32];
    DWORD size = sizeof buffer;
    benchmark::DoNotOptimize(
        RegQueryValueEx(key, "name19999", nullptr, nullptr, reinterpret_cast<BYTE*>(buffer), &size));
  });
  RegCloseKey(key);
}
BENCHMARK(BM_ReadValueAmong20000)->Unit(benchmark::kMicrosecond);

void BM_WriteValueAmong20000(benchmark::State& state) {
  HKEY key = nullptr;
  RegOpenKeyEx(HKEY_LOCAL_MACHINE, "Values", 0, KEY_ALL_ACCESS, &key);
  int round = 0;
  Measure(state, [key, &round] {
    const std::string text = std::to_string(++round);
    benchmark::DoNotOptimize(RegSetValueEx(key, "Name0", 0, REG_SZ, reinterpret_cast<const BYTE*>(text.data()),
                                           static_cast<DWORD>(text.size())));
  });
  RegCloseKey(key);
}
BENCHMARK(BM_WriteValueAmong20000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
