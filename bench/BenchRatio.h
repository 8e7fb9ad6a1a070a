// Timing helpers of the benchmarks, which report their cost as a ratio to a
// baseline measured in the same run.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace orv::bench {

// Seconds per call of `pass`, over at least `atLeast` seconds.
template <typename Pass>
double SecondsPerPass(Pass pass, double atLeast) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  long long passes = 0;
  double elapsed = 0.0;
  do {
    pass();
    ++passes;
    elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  } while (elapsed < atLeast);
  return elapsed / static_cast<double>(passes);
}

// Runs the benchmark's loop over `body`; seconds per iteration.
template <typename Body>
double SecondsPerIteration(benchmark::State& state, Body body) {
  using Clock = std::chrono::steady_clock;
  const auto start = Clock::now();
  for (auto _ : state) body();
  return std::chrono::duration<double>(Clock::now() - start).count() /
         static_cast<double>(state.iterations());
}

}  // namespace orv::bench
