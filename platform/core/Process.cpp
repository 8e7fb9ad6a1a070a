#include "Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>

#include "CodePage.h"

extern char** environ;

namespace orv {
namespace {

std::mutex g_detachedMutex;
std::vector<pid_t> g_detached;

// Only the programs started here are collected: a caller's own children
// keep their exit status for the caller.
void ReapLocked() {
  g_detached.erase(std::remove_if(g_detached.begin(), g_detached.end(),
                                  [](pid_t pid) {
                                    int status = 0;
                                    const pid_t r = ::waitpid(pid, &status, WNOHANG);
                                    return r == pid || (r < 0 && errno == ECHILD);
                                  }),
                   g_detached.end());
}

int WaitForExit(pid_t pid) {
  int status = 0;
  pid_t r;
  do {
    r = ::waitpid(pid, &status, 0);
  } while (r < 0 && errno == EINTR);
  if (r != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Waits at most limitMs; false when the program still runs then.
bool WaitForExitWithin(pid_t pid, int limitMs, int& exitCode) {
  for (int waited = 0;; waited += 10) {
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, WNOHANG);
    if (r == pid) {
      exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      return true;
    }
    if (r < 0 && errno != EINTR) {
      exitCode = -1;
      return true;
    }
    if (waited >= limitMs) return false;
    ::usleep(10000);
  }
}

class SpawnSetup {
 public:
  SpawnSetup() {
    ok_ = ::posix_spawn_file_actions_init(&actions_) == 0;
    ok_ = ::posix_spawnattr_init(&attr_) == 0 && ok_;
  }
  ~SpawnSetup() {
    ::posix_spawn_file_actions_destroy(&actions_);
    ::posix_spawnattr_destroy(&attr_);
  }
  SpawnSetup(const SpawnSetup&) = delete;
  SpawnSetup& operator=(const SpawnSetup&) = delete;

  bool Prepare(const ProcessOptions& options) {
    if (!ok_) return false;
    if (options.hidden) {
      const int modes[3] = {O_RDONLY, O_WRONLY, O_WRONLY};
      for (int fd = 0; fd < 3; ++fd)
        if (::posix_spawn_file_actions_addopen(&actions_, fd, "/dev/null", modes[fd], 0) != 0)
          return false;
    }
    if (!options.workingFolder.empty() &&
        ::posix_spawn_file_actions_addchdir_np(&actions_, options.workingFolder.c_str()) != 0)
      return false;
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    // Descriptors the caller opened without close-on-exec (files, locks,
    // sockets) must not stay held by a program that may outlive it.
    if (::posix_spawn_file_actions_addclosefrom_np(&actions_, 3) != 0) return false;
#endif
    // A toolkit may block or ignore signals; the program starts as from a
    // fresh shell.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    return ::posix_spawnattr_setsigmask(&attr_, &none) == 0 &&
           ::posix_spawnattr_setsigdefault(&attr_, &all) == 0 &&
           ::posix_spawnattr_setflags(&attr_, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF) == 0;
  }

  const posix_spawn_file_actions_t* Actions() const { return &actions_; }
  const posix_spawnattr_t* Attributes() const { return &attr_; }

 private:
  bool ok_ = false;
  posix_spawn_file_actions_t actions_;
  posix_spawnattr_t attr_;
};

}  // namespace

ProcessResult StartProcess(const std::string& program, const std::vector<std::string>& args,
                           const ProcessOptions& options) {
  ProcessResult result;
  if (program.empty()) {
    result.error = ENOENT;
    return result;
  }
  std::vector<char*> argv;
  argv.reserve(args.size() + 2);
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  SpawnSetup setup;
  if (!setup.Prepare(options)) {
    result.error = ENOMEM;
    return result;
  }
  pid_t pid = 0;
  {
    std::lock_guard<std::mutex> lock(g_detachedMutex);
    ReapLocked();
    // glibc reports a failed exec of the child (missing or not executable
    // program) as the answer of the spawn itself.
    const int err = options.searchPath ? ::posix_spawnp(&pid, program.c_str(), setup.Actions(),
                                                        setup.Attributes(), argv.data(), environ)
                                       : ::posix_spawn(&pid, program.c_str(), setup.Actions(),
                                                       setup.Attributes(), argv.data(), environ);
    if (err != 0) {
      result.error = err;
      return result;
    }
    if (!options.wait) g_detached.push_back(pid);
  }
  result.started = true;
  result.pid = pid;
  if (options.wait && options.waitLimitMs > 0) {
    if (!WaitForExitWithin(pid, options.waitLimitMs, result.exitCode)) {
      result.running = true;
      std::lock_guard<std::mutex> lock(g_detachedMutex);
      g_detached.push_back(pid);
    }
  } else if (options.wait) {
    result.exitCode = WaitForExit(pid);
  }
  return result;
}

void ReapEndedProcesses() {
  std::lock_guard<std::mutex> lock(g_detachedMutex);
  ReapLocked();
}

std::vector<std::string> SplitCommandLine(std::string_view line) {
  std::vector<std::string> args;
  const UINT cp = GetACP();
  size_t i = 0;
  const size_t n = line.size();
  auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
  for (;;) {
    while (i < n && isBlank(line[i])) ++i;
    if (i >= n) break;
    std::string arg;
    bool quoted = false;
    while (i < n && (quoted || !isBlank(line[i]))) {
      const char c = line[i];
      if (IsLeadByte(static_cast<unsigned char>(c), cp) && i + 1 < n) {
        arg.append(line.substr(i, 2));
        i += 2;
      } else if (c == '\\') {
        size_t count = 0;
        while (i < n && line[i] == '\\') ++count, ++i;
        if (i < n && line[i] == '"') {
          arg.append(count / 2, '\\');
          if (count % 2) {
            arg += '"';
            ++i;
          }
        } else {
          arg.append(count, '\\');
        }
      } else if (c == '"') {
        quoted = !quoted;
        ++i;
      } else {
        arg += c;
        ++i;
      }
    }
    args.push_back(std::move(arg));
  }
  return args;
}

}  // namespace orv
