// Crash-safe replacement of a file: the new content goes to a temporary file
// in the same folder (".<name>.tmpXXXXXX"), is flushed to disk and then
// renamed over the old file, so a failed save never destroys the stored copy.
// The writer holds a lock on its temporary file while it lives; a new save of
// the document removes the temporary files that no live writer holds, which
// saves cut short by a kill left behind.
#pragma once

#include <string>
#include <string_view>

namespace orv {

class AtomicFileWriter {
 public:
  AtomicFileWriter() = default;
  ~AtomicFileWriter();  // discards an uncommitted temporary file
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // Creates the temporary file beside path and removes the document's stale
  // ones; false with errno set on failure.
  bool Open(const std::string& path);
  // Appends bytes; false with errno set on a short or failed write.
  bool Write(const void* data, std::size_t size);
  bool Write(std::string_view data) { return Write(data.data(), data.size()); }
  // Flushes, keeps the old file's permission bits, and renames over path.
  // False with errno set; the old file is then untouched.
  bool Commit();
  void Discard();

  const std::string& TargetPath() const { return path_; }
  const std::string& TempPath() const { return temp_; }
  int Descriptor() const { return fd_; }

 private:
  std::string path_;
  std::string temp_;
  int fd_ = -1;
  bool failed_ = false;
};

// Writes data to path crash-safely. False (errno set) when anything fails.
bool WriteFileAtomically(const std::string& path, std::string_view data);

// Reads a whole file; false when it cannot be opened or read.
bool ReadWholeFile(const std::string& path, std::string& data);

}  // namespace orv
