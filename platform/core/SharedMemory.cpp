#include "SharedMemory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace orv {

namespace {

std::string PosixName(int folder, const std::string& escaped) {
  struct stat st {};
  ::fstat(folder, &st);
  char prefix[96];
  std::snprintf(prefix, sizeof prefix, "/orvane-%u-%llx-%llx-", static_cast<unsigned>(::geteuid()),
                static_cast<unsigned long long>(st.st_dev),
                static_cast<unsigned long long>(st.st_ino));
  return prefix + escaped;
}

// Opens an existing block of this user; -1 with errno set.
int OpenBlock(const std::string& name) {
  const int fd = ::shm_open(name.c_str(), O_RDWR, 0);
  if (fd < 0) return -1;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_uid != ::geteuid()) {
    ::close(fd);
    errno = EACCES;
    return -1;
  }
  return fd;
}

// A new block of size zero bytes; a stale one of that name is dropped first.
int CreateBlock(const std::string& name, std::size_t size) {
  if (size == 0) {
    errno = EINVAL;
    return -1;
  }
  ::shm_unlink(name.c_str());
  const int fd = ::shm_open(name.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
  if (fd < 0) return -1;
  int rc;
  do {
    rc = ::ftruncate(fd, static_cast<off_t>(size));
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) {
    const int saved = errno;
    ::close(fd);
    ::shm_unlink(name.c_str());
    errno = saved;
    return -1;
  }
  return fd;
}

}  // namespace

bool SharedMemory::OpenHandle(std::string_view name, NamedObjectHandle::Disposition disposition,
                              std::size_t size, bool* existed) {
  return handle_.Open(name, "shm", disposition, existed,
                      [&](int folder, const std::string& escaped, bool found) {
                        posixName_ = PosixName(folder, escaped);
                        if (found) {
                          fd_ = OpenBlock(posixName_);
                          // Removed behind the handles' backs: the creator
                          // makes it again, an opener finds nothing.
                          if (fd_ < 0 && errno == ENOENT &&
                              disposition == NamedObjectHandle::Disposition::OpenOrCreate)
                            fd_ = CreateBlock(posixName_, size);
                        } else {
                          fd_ = CreateBlock(posixName_, size);
                        }
                        return fd_ >= 0;
                      });
}

bool SharedMemory::Open(std::string_view name) {
  return OpenHandle(name, NamedObjectHandle::Disposition::OpenExisting, 0, nullptr);
}

bool SharedMemory::Create(std::string_view name, std::size_t size, bool* existed) {
  return OpenHandle(name, NamedObjectHandle::Disposition::OpenOrCreate, size, existed);
}

void SharedMemory::Close() {
  if (!handle_.IsOpen()) return;
  handle_.Close([this](bool last) {
    if (last) ::shm_unlink(posixName_.c_str());
  });
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  posixName_.clear();
}

std::size_t SharedMemory::Size() const {
  struct stat st {};
  if (fd_ < 0 || ::fstat(fd_, &st) != 0) return 0;
  return static_cast<std::size_t>(st.st_size);
}

SharedMemory::View SharedMemory::Map(std::size_t size, bool writable, bool copyOnWrite) const {
  View view;
  if (fd_ < 0) {
    errno = EBADF;
    return view;
  }
  const std::size_t whole = Size();
  if (size == 0) size = whole;
  if (size == 0 || size > whole) {
    errno = EINVAL;
    return view;
  }
  const int protection = PROT_READ | ((writable || copyOnWrite) ? PROT_WRITE : 0);
  void* data = ::mmap(nullptr, size, protection, copyOnWrite ? MAP_PRIVATE : MAP_SHARED, fd_, 0);
  if (data == MAP_FAILED) return view;
  view.data = data;
  view.size = size;
  return view;
}

void SharedMemory::Unmap(View& view) {
  if (view.data) ::munmap(view.data, view.size);
  view = View();
}

bool SharedMemory::Write(std::size_t offset, const void* data, std::size_t length) {
  if (fd_ < 0) {
    errno = EBADF;
    return false;
  }
  const std::size_t whole = Size();
  if (offset > whole || length > whole - offset) {
    errno = EINVAL;
    return false;
  }
  const char* bytes = static_cast<const char*>(data);
  while (length > 0) {
    const ssize_t n = ::pwrite(fd_, bytes, length, static_cast<off_t>(offset));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += n;
    offset += static_cast<std::size_t>(n);
    length -= static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace orv
