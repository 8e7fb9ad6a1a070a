// Named objects shared by the suite's processes (mutexes, shared memory):
// the folder of their lock files, their file-name form, and the handle that
// makes an object exist.
//
// As on the original platform, a named object exists while any handle on it
// is open, in any process. Each handle holds a shared flock on the object's
// presence file; a process that dies drops its locks, so its handles close
// with it. Whether another handle is open is learnt by trying an exclusive
// non-blocking lock. Opening and the last close run while the folder itself
// is locked exclusively, so two processes never both find an object missing
// and both create it (a flock conversion is not atomic).
//
// Descriptors are closed on exec, so a started program holds none of its
// parent's objects; a forked child that does not exec shares them (flock).
//
// The folder is $XDG_RUNTIME_DIR/orvane, else /tmp/orvane-<uid>. It is created
// with mode 0700 and refused unless it is a folder of this user that nobody
// else may write: the names come from other programs. Lock files are never
// removed; removing one while another process is about to lock it would split
// one object into two.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace orv {

// Every byte but [A-Za-z0-9._-] becomes %XX (upper-case hex), so any name is
// one file-name component. A long result keeps a prefix and gets "~" and a
// 64-bit hash of the whole name, which no plain result contains.
std::string EscapeObjectName(std::string_view name);

// The path of the lock-file folder for the current environment.
std::string ObjectFolderPath();

// Opens the folder at path (created when missing) after checking it; -1 with
// errno set (EACCES for a folder not ours or open to others).
int OpenObjectFolder(const std::string& path);

class NamedObjectHandle {
 public:
  enum class Disposition { OpenExisting, OpenOrCreate };
  // Runs with the folder locked, before the open completes. escaped is the
  // name's file-name form; existed tells whether another handle was open.
  // Returning false (errno set) undoes the open.
  using OpenStep = std::function<bool(int folder, const std::string& escaped, bool existed)>;
  // Runs with the folder locked as the handle closes; last is true when no
  // other handle on the object remains open.
  using CloseStep = std::function<void(bool last)>;

  NamedObjectHandle() = default;
  ~NamedObjectHandle() { Close(); }
  NamedObjectHandle(const NamedObjectHandle&) = delete;
  NamedObjectHandle& operator=(const NamedObjectHandle&) = delete;

  // kind keeps the kinds of objects apart ("mutex", "shm"). False with errno
  // set: ENOENT when OpenExisting finds no open handle, EINVAL for an empty
  // name or a handle already open.
  bool Open(std::string_view name, const char* kind, Disposition disposition, bool* existed,
            const OpenStep& step = {});
  void Close(const CloseStep& step = {});
  bool IsOpen() const { return presence_ >= 0; }

 private:
  int presence_ = -1;
  std::string folder_;
};

}  // namespace orv
