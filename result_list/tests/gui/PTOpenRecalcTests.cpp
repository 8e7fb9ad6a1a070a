// The PT list opens a row in the real PT analysis program: the program
// beside it (here its build folder) starts with the row's document and
// shows it in its window.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "ListProgramTest.h"
#include "OpenResult.h"
#include "ResultListIds.h"

namespace orv::test {
namespace {

// The programs this test process started from the given file.
std::vector<pid_t> ChildrenRunning(const std::string& program) {
  std::vector<pid_t> children;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::FILE* stat = std::fopen((entry.path() / "stat").c_str(), "r");
    if (!stat) continue;
    int pid = 0, ppid = 0;
    char state = 0;
    const bool read = std::fscanf(stat, "%d %*s %c %d", &pid, &state, &ppid) == 3;
    std::fclose(stat);
    if (!read || ppid != ::getpid()) continue;
    std::error_code error;
    if (std::filesystem::read_symlink(entry.path() / "exe", error) == std::filesystem::path(program))
      children.push_back(pid);
  }
  return children;
}

// The names of the X display's windows.
std::string WindowNames() {
  std::string text;
  if (std::FILE* pipe = ::popen("xwininfo -root -tree 2>/dev/null", "r")) {
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
    ::pclose(pipe);
  }
  return text;
}

TEST_F(ListProgramTest, ARowOpensInThePTAnalysisProgram) {
  const std::string program = std::filesystem::canonical(ORV_CORLARECALCPT).string();
  env_.Set("LSAN_OPTIONS", std::string("suppressions=") + ORV_SOURCE_DIR + "/cmake/lsan-gui.supp:print_suppressions=0");
  list::SetAnalysisProgramFolder(std::filesystem::path(program).parent_path().string());
  ASSERT_NE(Start(), nullptr);
  const std::vector<std::string> names = Column(list::ThisBuild().fileNameField);
  const auto row = std::find(names.begin(), names.end(), "a.tda") - names.begin();
  ASSERT_LT(row, static_cast<long>(names.size()));
  List().SetItemState(static_cast<int>(row), LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  Focus(List().GetWx());
  PressKey('O', wxMOD_CONTROL);

  std::vector<pid_t> started;
  EXPECT_TRUE(WaitFor([&] { return !(started = ChildrenRunning(program)).empty(); }, 10000));
  // Its window names the document once it is open.
  const bool shown = WaitFor([] { return WindowNames().find("a.tda") != std::string::npos; }, 60000);
  SaveScreenshot(Picture("pt-list-opens-a-row.png"));
  list::SetAnalysisProgramFolder("");
  EXPECT_TRUE(shown) << WindowNames();
  ASSERT_EQ(started.size(), 1u);
  // Still running: the document opened (a failed open ends the program).
  EXPECT_EQ(::waitpid(started[0], nullptr, WNOHANG), 0);
  ::kill(started[0], SIGTERM);
  ::waitpid(started[0], nullptr, 0);
}

}  // namespace
}  // namespace orv::test
