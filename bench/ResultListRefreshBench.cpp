// The refresh a user waits for, as the PT result list runs it, beside the
// library's refresh and the baseline of ResultCacheRefreshCorpus.h (reading
// the 10,000 documents raw plus one bulk insert of their rows), all in one
// run:
// - library: the cache's refresh alone, without a window;
// - program: the Refresh command of the running program (F5): the cache
//   rebuilt under its real progress window, the list query opened again and
//   the list redrawn;
// - start: the program started on a cache that asks for a rebuild, up to
//   its refreshed list (window, list and toolkit set-up included).
// Each reports the median over its passes of refresh / baseline, the two
// timed one after the other so that both meet the same machine. The goal
// of the library and the program refresh is a ratio within 1.5.
//
// Needs an X display; run it under Xvfb:
//   xvfb-run -a taskset -c 2,3 build/default/bench/ResultListRefreshBench
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <wx/evtloop.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "App.h"
#include "DocWinApp.h"
#include "ListBuild.h"
#include "Log.h"
#include "MainFrame.h"
#include "PrivateProfile.h"
#include "ResultCacheRefreshCorpus.h"
#include "ResultListIds.h"
#include "WinApp.h"

namespace {

using orv::bench::Documents;
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

// Each iteration: the seconds `pass` reports (below 0: it could not run),
// then the baseline's right after it.
template <typename Pass>
void AgainstBaseline(benchmark::State& state, Pass pass) {
  orv::bench::PassRatios ratios;
  for (auto _ : state) {
    const double own = pass();
    if (own < 0.0) {
      state.SkipWithError("the program did not start");
      return;
    }
    const auto start = Clock::now();
    orv::bench::BaselinePass();
    ratios.Add(own, Seconds(start));
  }
  ratios.Report(state);
}

// The program's profile: its module ini names the data folder and the cache;
// its registry lies beside them.
void UseProgramProfile() {
  const std::string& ini = Documents().Ini();
  const std::string registry = std::filesystem::path(ini).parent_path() / "registry";
  ::setenv("ORV_REGISTRY_DIR", registry.c_str(), 1);
  orv::SetProgramModuleState(&orv::list::ProgramModuleState());
  orv::list::SetProgramIniPath(ini.c_str());
  CPrivateProfile profile(ini.c_str(), 0);
  profile.Set("Option", "MeasDataFolder", Documents().Data().c_str());
  profile.Set("Log", "Level", 0);
  CLog::SetLogLevel(0);
}

// The program as a user starts it; stopped as its exit does.
class RunningProgram {
 public:
  RunningProgram() {
    app_ = orv::list::MakeApp();
    app_->m_strAppName.LoadString(57344);
    orv::SetProgramApp(app_.get());
    started_ = app_->InitInstance() != FALSE;
    orv::PumpPendingMessages();
  }
  ~RunningProgram() {
    if (app_->m_pMainWnd) app_->m_pMainWnd->DestroyWindow();
    app_->ExitInstance();
    orv::PumpPendingMessages();
    orv::SetProgramApp(nullptr);
  }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  CMainFrame* Frame() const { return started_ ? dynamic_cast<CMainFrame*>(app_->m_pMainWnd) : nullptr; }

 private:
  std::unique_ptr<CDocWinApp> app_;
  bool started_ = false;
};

void BM_LibraryRefresh(benchmark::State& state) {
  orv::bench::CorpusCache cache;
  AgainstBaseline(state, [&] {
    const auto start = Clock::now();
    cache.Refresh();
    return Seconds(start);
  });
}
BENCHMARK(BM_LibraryRefresh)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ProgramRefreshCommand(benchmark::State& state) {
  Documents();
  UseProgramProfile();
  CPrivateProfile(Documents().Ini().c_str(), 0).Set("Files", "InitMDB", 1);
  RunningProgram program;
  CMainFrame* frame = program.Frame();
  AgainstBaseline(state, [&] {
    if (!frame) return -1.0;
    const auto start = Clock::now();
    frame->RouteCommand(ID_VIEW_REFRESH);
    orv::PumpPendingMessages();
    return Seconds(start);
  });
}
BENCHMARK(BM_ProgramRefreshCommand)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_ProgramStartToRefreshedList(benchmark::State& state) {
  Documents();
  UseProgramProfile();
  AgainstBaseline(state, [] {
    CPrivateProfile(Documents().Ini().c_str(), 0).Set("Files", "InitMDB", 1);
    const auto start = Clock::now();
    RunningProgram program;
    return program.Frame() ? Seconds(start) : -1.0;
  });
}
BENCHMARK(BM_ProgramStartToRefreshedList)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) {
    std::fprintf(stderr, "No X display: run the benchmark under Xvfb (xvfb-run -a ...).\n");
    return 1;
  }
  int toolkitArgc = 1;
  if (!orv::StartToolkit(toolkitArgc, argv)) {
    std::fprintf(stderr, "The toolkit could not open display %s.\n", display);
    return 1;
  }
  {
    // The program's windows live in an event loop, as when it runs.
    wxGUIEventLoop loop;
    wxEventLoopActivator activate(&loop);
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  orv::EndToolkit();
  return 0;
}
