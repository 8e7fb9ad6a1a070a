// Test helpers for named objects shared between processes: a private lock-file
// folder per test, forked children, and a pipe to signal between them.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "TestSupport.h"

namespace orv::test {

// Points XDG_RUNTIME_DIR at a fresh folder for the life of the object, so a
// test's named objects meet no others.
class ScopedRuntimeDir {
 public:
  ScopedRuntimeDir() : folder_("orv-runtime"), env_("XDG_RUNTIME_DIR", folder_.Path()) {}
  const std::string& Path() const { return folder_.Path(); }

 private:
  TempFolder folder_;
  ScopedEnv env_;
};

// One-way signal between processes; a byte written is one notification.
class PipeSignal {
 public:
  PipeSignal() {
    if (::pipe2(fds_, O_CLOEXEC) != 0) fds_[0] = fds_[1] = -1;
  }
  ~PipeSignal() {
    for (int fd : fds_)
      if (fd >= 0) ::close(fd);
  }
  PipeSignal(const PipeSignal&) = delete;
  PipeSignal& operator=(const PipeSignal&) = delete;

  void Notify() {
    const char byte = 1;
    (void)!::write(fds_[1], &byte, 1);
  }
  // True when a notification arrived within the time.
  bool Wait(int timeoutMs) {
    pollfd p{fds_[0], POLLIN, 0};
    if (::poll(&p, 1, timeoutMs) != 1) return false;
    char byte;
    return ::read(fds_[0], &byte, 1) == 1;
  }

 private:
  int fds_[2];
};

// Runs body in a forked child that ends with body's answer as its exit code,
// without running the parent's tear-down.
inline pid_t ForkChild(const std::function<int()>& body) {
  const pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  return pid;
}

// The child's exit code; -1 when it did not end normally.
inline int WaitChild(pid_t pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs body in a child that sees folder as its file system's root (in a user
// namespace of its own where plain chroot is refused); the body's answer, or
// kNoChroot where the environment allows neither.
constexpr int kNoChroot = 200;
inline int RunWithRoot(const std::string& folder, const std::function<int()>& body) {
  return WaitChild(ForkChild([&] {
    if (::chroot(folder.c_str()) != 0) {
      if (::unshare(CLONE_NEWUSER) != 0 || ::chroot(folder.c_str()) != 0) return kNoChroot;
    }
    if (::chdir("/") != 0) return kNoChroot;
    return body();
  }));
}

inline void KillChild(pid_t pid) {
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
}

}  // namespace orv::test
