// Main of the GUI tests: an X server of the process's own (Xvfb on a display
// number it picks itself, so parallel tests never meet), the toolkit started
// with an event loop in force, a screenshot of every failed test.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/debug.h>
#include <wx/evtloop.h>
#include <wx/toplevel.h>

#include "App.h"
#include "GuiTest.h"
#include "LsanGuiSuppressions.h"

// Read by the leak checker at start-up: the toolkit libraries' own leaks.
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_suppressions() {
  return kLsanGuiSuppressions;
}
extern "C" __attribute__((used, visibility("default"))) const char* __lsan_default_options() {
  return "print_suppressions=0";
}

namespace {

pid_t g_xvfb = 0;

// Starts Xvfb and answers its display (":N"), empty on failure.
std::string StartXvfb() {
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid < 0) return {};
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);  // no server outlives a crashed test
    close(fds[0]);
    const int devnull = open("/dev/null", O_WRONLY);
    if (devnull >= 0) {
      dup2(devnull, STDOUT_FILENO);
      dup2(devnull, STDERR_FILENO);
    }
    const std::string fd = std::to_string(fds[1]);
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
           "-noreset", static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  g_xvfb = pid;
  std::string number;
  pollfd poller{fds[0], POLLIN, 0};
  while (poll(&poller, 1, 20000) > 0) {
    char c = 0;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  return number.empty() ? std::string() : ":" + number;
}

void StopXvfb() {
  if (g_xvfb <= 0) return;
  kill(g_xvfb, SIGTERM);
  waitpid(g_xvfb, nullptr, 0);
  g_xvfb = 0;
}

// The screen at a test's first failure, while its windows still exist.
class ScreenshotOnFailure : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo& info) override {
    name_ = std::string(info.test_suite_name()) + "." + info.name();
    taken_ = false;
  }
  void OnTestPartResult(const ::testing::TestPartResult& result) override {
    if (taken_ || !result.failed()) return;
    taken_ = true;
    const std::string path = orv::test::ScreenshotPath(name_);
    if (orv::test::SaveScreenshot(path)) std::fprintf(stderr, "Screenshot of the failure: %s\n", path.c_str());
  }
  std::string name_;
  bool taken_ = false;
};

// Windows a test left behind go before the next test starts.
class CloseLeftWindows : public ::testing::EmptyTestEventListener {
  void OnTestEnd(const ::testing::TestInfo&) override {
    std::vector<wxWindow*> left(wxTopLevelWindows.begin(), wxTopLevelWindows.end());
    for (wxWindow* window : left) window->Destroy();
    orv::test::Pump();
  }
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();

  const char* own = std::getenv("ORV_TEST_DISPLAY");
  const std::string display = own && *own ? std::string(own) : StartXvfb();
  if (display.empty()) {
    std::fprintf(stderr, "No X display: Xvfb could not be started.\n");
    StopXvfb();
    return 1;
  }
  setenv("DISPLAY", display.c_str(), 1);
  unsetenv("WAYLAND_DISPLAY");
  // GTK on plain X, without the accessibility bus and the desktop settings
  // daemon, which a test display does not have.
  setenv("GDK_BACKEND", "x11", 1);
  setenv("NO_AT_BRIDGE", "1", 1);
  setenv("GSETTINGS_BACKEND", "memory", 1);

  // A toolkit assertion fails the test instead of opening a dialog that
  // nobody answers.
  wxSetAssertHandler([](const wxString& file, int line, const wxString& func, const wxString& cond,
                        const wxString& msg) {
    ADD_FAILURE_AT(file.utf8_str().data(), line)
        << "toolkit assertion in " << func.utf8_str().data() << ": " << cond.utf8_str().data() << " "
        << msg.utf8_str().data();
  });
  if (!orv::StartToolkit(argc, argv)) {
    std::fprintf(stderr, "The toolkit could not open display %s.\n", display.c_str());
    StopXvfb();
    return 1;
  }
  int result = 0;
  {
    wxGUIEventLoop loop;
    wxEventLoopActivator activate(&loop);
    auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new ScreenshotOnFailure);
    listeners.Append(new CloseLeftWindows);
    result = RUN_ALL_TESTS();
    orv::test::Pump();
  }
  orv::EndToolkit();
  StopXvfb();
  return result;
}
