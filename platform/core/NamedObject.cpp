#include "NamedObject.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>

namespace orv {

namespace {

// Leaves room for a kind suffix and, for shared memory, a prefix within the
// 255 bytes of a file name.
constexpr std::size_t kMaxEscaped = 200;
constexpr std::size_t kKeptPrefix = 180;

bool Plain(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '-';
}

int FlockRetry(int fd, int operation) {
  int rc;
  do {
    rc = ::flock(fd, operation);
  } while (rc != 0 && errno == EINTR);
  return rc;
}

void CloseKeepErrno(int fd) {
  const int saved = errno;
  ::close(fd);
  errno = saved;
}

}  // namespace

std::string EscapeObjectName(std::string_view name) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(name.size());
  for (unsigned char c : name) {
    if (Plain(c)) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  if (out.size() <= kMaxEscaped) return out;
  std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
  for (unsigned char c : name) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  out.resize(kKeptPrefix);
  out += '~';
  for (int shift = 60; shift >= 0; shift -= 4) out += kHex[(hash >> shift) & 0xF];
  return out;
}

std::string ObjectFolderPath() {
  // The runtime folder must be absolute to count; otherwise the per-user
  // fallback in /tmp is used.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && runtime[0] == '/') return std::string(runtime) + "/orvane";
  return "/tmp/orvane-" + std::to_string(::geteuid());
}

int OpenObjectFolder(const std::string& path) {
  if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) return -1;
  // O_NOFOLLOW: a symbolic link planted in /tmp is refused, not followed.
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    CloseKeepErrno(fd);
    return -1;
  }
  if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid() || (st.st_mode & (S_IWGRP | S_IWOTH))) {
    ::close(fd);
    errno = EACCES;
    return -1;
  }
  return fd;
}

bool NamedObjectHandle::Open(std::string_view name, const char* kind, Disposition disposition,
                             bool* existed, const OpenStep& step) {
  if (IsOpen() || name.empty()) {
    errno = EINVAL;
    return false;
  }
  const std::string folderPath = ObjectFolderPath();
  const int folder = OpenObjectFolder(folderPath);
  if (folder < 0) return false;
  // The folder lock is dropped with its descriptor on every way out.
  if (FlockRetry(folder, LOCK_EX) != 0) {
    CloseKeepErrno(folder);
    return false;
  }
  const std::string escaped = EscapeObjectName(name);
  const std::string file = escaped + "." + kind;
  const int fd = ::openat(folder, file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    CloseKeepErrno(folder);
    return false;
  }
  bool found = false;
  if (FlockRetry(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno != EWOULDBLOCK) {
      CloseKeepErrno(fd);
      CloseKeepErrno(folder);
      return false;
    }
    found = true;
  }
  bool ok = true;
  if (!found && disposition == Disposition::OpenExisting) {
    errno = ENOENT;
    ok = false;
  }
  // Nobody else takes an exclusive lock on the presence file while the folder
  // is ours, so the shared lock is granted at once.
  if (ok) ok = FlockRetry(fd, LOCK_SH | LOCK_NB) == 0;
  if (ok && step) ok = step(folder, escaped, found);
  if (!ok) {
    CloseKeepErrno(fd);
    CloseKeepErrno(folder);
    return false;
  }
  presence_ = fd;
  folder_ = folderPath;
  ::close(folder);
  if (existed) *existed = found;
  return true;
}

void NamedObjectHandle::Close(const CloseStep& step) {
  if (presence_ < 0) return;
  const int fd = presence_;
  presence_ = -1;
  if (step) {
    const int folder = OpenObjectFolder(folder_);
    if (folder >= 0 && FlockRetry(folder, LOCK_EX) == 0) {
      // Only our own shared lock remains when the exclusive one is granted.
      step(FlockRetry(fd, LOCK_EX | LOCK_NB) == 0);
    }
    ::close(fd);
    if (folder >= 0) ::close(folder);
  } else {
    ::close(fd);
  }
  folder_.clear();
}

}  // namespace orv
