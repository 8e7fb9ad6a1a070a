#include "AtomicFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

namespace orv {
namespace {

std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

void SyncFolder(const std::string& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

constexpr size_t kUniqueLength = 6;  // the XXXXXX of mkostemp

// A writer holds a shared lock on its temporary file, so that it can still be
// read back through the share modes; a cleaner takes the file for stale only
// with the exclusive lock, which no live writer lets it have. A file system
// without locks gives none (nothing is then taken for stale).
bool TryLock(int fd, int operation) {
  int rc;
  do {
    rc = ::flock(fd, operation | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  return rc == 0;
}

// Removes the temporary files of one document that no live writer holds:
// those a killed save left. The lock is taken before the name is let go, so
// a writer that made its file a moment ago either holds it already or finds
// its file gone and makes another.
void RemoveStaleTemporaries(const std::string& folder, const std::string& prefix, const std::string& own) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() != prefix.size() + kUniqueLength || name.compare(0, prefix.size(), prefix) != 0) continue;
    const std::string path = folder + "/" + name;
    if (path == own) continue;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat held {};
    struct stat named {};
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && TryLock(fd, LOCK_EX) &&
        ::lstat(path.c_str(), &named) == 0 && named.st_dev == held.st_dev && named.st_ino == held.st_ino)
      ::unlink(path.c_str());
    ::close(fd);
  }
  ::closedir(dir);
}

}  // namespace

AtomicFileWriter::~AtomicFileWriter() { Discard(); }

bool AtomicFileWriter::Open(const std::string& path) {
  Discard();
  path_ = path;
  failed_ = false;
  size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::string folder = FolderOf(path);
  const std::string prefix = "." + name + ".tmp";
  for (int attempt = 0; attempt < 16; ++attempt) {
    std::string pattern = folder + "/" + prefix + std::string(kUniqueLength, 'X');
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    int fd = ::mkostemp(buffer.data(), O_CLOEXEC);
    if (fd < 0) return false;
    // The lock tells other saves of the document that this file is alive.
    // A cleaner that took the file for stale in the moment before holds the
    // lock or has removed the name: then another name is made.
    const bool locked = TryLock(fd, LOCK_SH);
    const int lockError = errno;
    struct stat st {};
    const bool lost = (!locked && lockError == EWOULDBLOCK) || (::fstat(fd, &st) == 0 && st.st_nlink == 0);
    if (lost) {
      ::close(fd);
      continue;
    }
    fd_ = fd;
    temp_ = buffer.data();
    if (locked) RemoveStaleTemporaries(folder, prefix, temp_);
    return true;
  }
  errno = EEXIST;
  return false;
}

bool AtomicFileWriter::Write(const void* data, std::size_t size) {
  if (fd_ < 0 || failed_) {
    if (fd_ < 0) errno = EBADF;
    return false;
  }
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd_, p, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      failed_ = true;
      return false;
    }
    if (n == 0) {
      errno = ENOSPC;
      failed_ = true;
      return false;
    }
    p += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool AtomicFileWriter::Commit() {
  if (fd_ < 0 || failed_) {
    if (fd_ < 0) errno = EBADF;
    return false;
  }
  struct stat old {};
  mode_t mode = 0666;
  if (::stat(path_.c_str(), &old) == 0) {
    mode = old.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  ::fchmod(fd_, mode);
  if (::fsync(fd_) != 0) {
    int e = errno;
    Discard();
    errno = e;
    return false;
  }
  if (::close(fd_) != 0) {
    int e = errno;
    fd_ = -1;
    Discard();
    errno = e;
    return false;
  }
  fd_ = -1;
  if (::rename(temp_.c_str(), path_.c_str()) != 0) {
    int e = errno;
    Discard();
    errno = e;
    return false;
  }
  temp_.clear();
  SyncFolder(FolderOf(path_));
  return true;
}

void AtomicFileWriter::Discard() {
  int e = errno;
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
  errno = e;
}

bool WriteFileAtomically(const std::string& path, std::string_view data) {
  AtomicFileWriter writer;
  return writer.Open(path) && writer.Write(data) && writer.Commit();
}

bool ReadWholeFile(const std::string& path, std::string& data) {
  data.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      int e = errno;
      ::close(fd);
      errno = e;
      return false;
    }
    if (n == 0) break;
    data.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  return true;
}

}  // namespace orv
