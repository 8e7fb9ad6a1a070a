// Cost of the result cache refresh: rebuilding the PT cache from 10,000
// documents, reported as a ratio to the baseline of ResultCacheRefreshCorpus.h
// (reading the same files raw plus one bulk insert of the same rows). The
// goal is a ratio within 1.5, with nothing changed since the last refresh and
// with 1% of the documents saved anew before each pass. Beside it, to show
// where the time goes: the refresh against its record reads plus the bulk
// insert, and the record reads alone against the raw reads.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "BenchRatio.h"
#include "Log.h"
#include "ResultCacheRefreshCorpus.h"
#include "TdocPT83TitrData.h"
#include "TitrResultFileCache.h"

namespace {

using orv::bench::Documents;
using orv::bench::Timed;

// The refresh and the baseline alternate, so that both meet the same
// machine; `before` runs ahead of each.
template <typename Before>
void RefreshAgainstBaseline(benchmark::State& state, Before before) {
  orv::bench::CorpusCache cache;
  orv::bench::PassRatios ratios;
  for (auto _ : state) {
    const double own = Timed(1, before, [&] { cache.Refresh(); });
    ratios.Add(own, Timed(1, before, orv::bench::BaselinePass));
  }
  ratios.Report(state);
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
  orv::bench::CorpusCache cache;
  auto record = std::make_unique<CTdocPT83TitrData>();
  const double base = orv::bench::SecondsPerPass(
      [&] {
        LightReadPass(*record);
        orv::bench::BulkInsertPass();
      },
      1.0);
  const double own = orv::bench::SecondsPerIteration(state, [&] { cache.Refresh(); });
  state.counters["ratio_to_loads"] = own / base;
}
BENCHMARK(BM_RefreshBeyondRecordLoads)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RecordLoads(benchmark::State& state) {
  Documents();
  auto record = std::make_unique<CTdocPT83TitrData>();
  const double base = orv::bench::SecondsPerPass(orv::bench::RawReadPass, 1.0);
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
