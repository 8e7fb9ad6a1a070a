// A named mutex shared by the suite's processes, with the original platform's
// rules: it exists while any handle on it is open (NamedObject.h), it is
// created not owned, and waiting for it never times out. Ownership is a
// blocking flock on a second lock file of the name, so a holder that died
// leaves the mutex free: an abandoned mutex counts as acquired.
//
// Ownership belongs to the handle (recursive on it); a second handle on the
// same name waits for the first even in the same thread.
#pragma once

#include <string_view>

#include "NamedObject.h"

namespace orv {

class NamedMutex {
 public:
  NamedMutex() = default;
  ~NamedMutex() { Close(); }
  NamedMutex(const NamedMutex&) = delete;
  NamedMutex& operator=(const NamedMutex&) = delete;

  // Opens a mutex that exists; false with errno ENOENT when none does.
  bool Open(std::string_view name);
  // Opens the mutex or creates it, not owned; *existed tells whether it
  // existed before. False with errno set when neither can be done.
  bool Create(std::string_view name, bool* existed = nullptr);
  // Waits without time-out until this handle owns the mutex.
  bool Wait();
  // Gives up one ownership taken by Wait; false (EPERM) when not owned.
  bool Release();
  // Closes the handle; an ownership still held ends with it.
  void Close();

  bool IsOpen() const { return handle_.IsOpen(); }
  bool IsOwned() const { return owned_ > 0; }

 private:
  bool OpenHandle(std::string_view name, NamedObjectHandle::Disposition disposition, bool* existed);

  NamedObjectHandle handle_;
  int owner_ = -1;
  int owned_ = 0;
};

}  // namespace orv
