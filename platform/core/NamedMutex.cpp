#include "NamedMutex.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace orv {

bool NamedMutex::OpenHandle(std::string_view name, NamedObjectHandle::Disposition disposition,
                            bool* existed) {
  return handle_.Open(name, "mutex", disposition, existed,
                      [this](int folder, const std::string& escaped, bool) {
                        const std::string file = escaped + ".owner";
                        owner_ = ::openat(folder, file.c_str(),
                                          O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
                        return owner_ >= 0;
                      });
}

bool NamedMutex::Open(std::string_view name) {
  return OpenHandle(name, NamedObjectHandle::Disposition::OpenExisting, nullptr);
}

bool NamedMutex::Create(std::string_view name, bool* existed) {
  return OpenHandle(name, NamedObjectHandle::Disposition::OpenOrCreate, existed);
}

bool NamedMutex::Wait() {
  if (owner_ < 0) {
    errno = EBADF;
    return false;
  }
  if (owned_ > 0) {
    ++owned_;
    return true;
  }
  while (::flock(owner_, LOCK_EX) != 0) {
    if (errno != EINTR) return false;
  }
  owned_ = 1;
  return true;
}

bool NamedMutex::Release() {
  if (owned_ == 0) {
    errno = EPERM;
    return false;
  }
  if (--owned_ == 0) ::flock(owner_, LOCK_UN);
  return true;
}

void NamedMutex::Close() {
  if (owner_ >= 0) {
    ::close(owner_);
    owner_ = -1;
  }
  owned_ = 0;
  handle_.Close();
}

}  // namespace orv
