// An exclusive flock held for the life of the object: the guard of the
// read-modify-write of the settings files among the suite's processes.
#pragma once

#include <string>

namespace orv {

class ExclusiveFileLock {
 public:
  ExclusiveFileLock() = default;
  ~ExclusiveFileLock();
  ExclusiveFileLock(const ExclusiveFileLock&) = delete;
  ExclusiveFileLock& operator=(const ExclusiveFileLock&) = delete;

  // Opens path (open(2) flags; a created file gets mode 0600) and waits for
  // the lock. False with errno set when it cannot be opened or locked. A
  // file system without locks is accepted unlocked.
  bool Acquire(const std::string& path, int openFlags);

 private:
  int fd_ = -1;
};

}  // namespace orv
