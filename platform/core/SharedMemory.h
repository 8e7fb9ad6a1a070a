// A named block of shared memory (POSIX shm_open + mmap) with the lifetime
// of the original platform's file mappings: it exists while any handle on it
// is open (NamedObject.h), and whoever opens it after the last handle closed
// gets a new, zero-filled block.
//
// A POSIX block outlives its last user until it is unlinked. So the last
// handle to close unlinks it, and a block that a dead process left behind
// (no handle open on it) is unlinked and made afresh by the next creator.
//
// The POSIX name is "/orvane-<uid>-<folder id>-" + the escaped name: blocks of
// other users and of other lock folders never meet. A block is created with
// mode 0600, and one owned by another user is refused.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "NamedObject.h"
#include "OrvTypes.h"

// View access values of the original platform (MapViewOfFile).
#ifndef FILE_MAP_COPY
constexpr DWORD FILE_MAP_COPY = 0x0001;
constexpr DWORD FILE_MAP_WRITE = 0x0002;
constexpr DWORD FILE_MAP_READ = 0x0004;
constexpr DWORD FILE_MAP_ALL_ACCESS = 0x000F001F;
#endif

namespace orv {

class SharedMemory {
 public:
  struct View {
    void* data = nullptr;
    std::size_t size = 0;
  };

  SharedMemory() = default;
  ~SharedMemory() { Close(); }
  SharedMemory(const SharedMemory&) = delete;
  SharedMemory& operator=(const SharedMemory&) = delete;

  // Opens a block that exists; false with errno ENOENT when none does.
  bool Open(std::string_view name);
  // Opens the block, or creates it with size bytes of zeros; the size counts
  // only when the block is created (0 is then refused with EINVAL).
  bool Create(std::string_view name, std::size_t size, bool* existed = nullptr);
  // Closes the handle; views stay valid until unmapped.
  void Close();

  bool IsOpen() const { return fd_ >= 0; }
  // The block's size in bytes; 0 when closed.
  std::size_t Size() const;

  // Maps the first size bytes (0: the whole block). A view reaching past the
  // block is refused (EINVAL) rather than faulting when touched.
  // copyOnWrite: a private writable copy. No view (errno set) on failure.
  View Map(std::size_t size, bool writable, bool copyOnWrite = false) const;
  static void Unmap(View& view);

  // Copies length bytes into the block at offset; false (EINVAL) when they do
  // not fit, with nothing written.
  bool Write(std::size_t offset, const void* data, std::size_t length);

 private:
  bool OpenHandle(std::string_view name, NamedObjectHandle::Disposition disposition,
                  std::size_t size, bool* existed);

  NamedObjectHandle handle_;
  int fd_ = -1;
  std::string posixName_;
};

}  // namespace orv
