#include "FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace orv {

ExclusiveFileLock::~ExclusiveFileLock() {
  if (fd_ >= 0) ::close(fd_);
}

bool ExclusiveFileLock::Acquire(const std::string& path, int openFlags) {
  if (fd_ >= 0) {
    errno = EINVAL;
    return false;
  }
  const int fd = ::open(path.c_str(), openFlags | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  int rc;
  do {
    rc = ::flock(fd, LOCK_EX);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0 && errno != ENOLCK && errno != EOPNOTSUPP) {
    const int error = errno;
    ::close(fd);
    errno = error;
    return false;
  }
  fd_ = fd;
  return true;
}

}  // namespace orv
