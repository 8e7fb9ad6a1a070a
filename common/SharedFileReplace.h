// Opening files with the suite's share modes while waiting out other holders,
// and replacing a file crash-safely while keeping its share rules: the new
// content goes to a temporary file beside it, and the old file is held open
// in the share mode the writer asks for, so a suite process that holds it in
// a conflicting mode makes the replacement fail as writing in place would.
// A replacement that fails leaves the old file as it was.
#pragma once

#include <string>
#include <string_view>

#include "AtomicFile.h"
#include "File.h"

namespace orv {

// Opens file with the flags. When wait is set and the open is refused by
// another holder's share mode while the file exists, tries again every 10 ms.
// Other failures (missing file, no access) end at once.
bool OpenFileWaiting(CFile& file, const char* path, UINT openFlags, bool wait,
                     CFileException* error = nullptr);

class SharedFileReplacer {
 public:
  SharedFileReplacer() = default;
  ~SharedFileReplacer();  // an uncommitted replacement is dropped
  SharedFileReplacer(const SharedFileReplacer&) = delete;
  SharedFileReplacer& operator=(const SharedFileReplacer&) = delete;

  // Holds an existing file at path open for writing with shareFlags (the
  // file must then be writable) and creates the temporary file. False when
  // the existing file is refused or the temporary file cannot be made.
  bool Open(const char* path, UINT shareFlags, bool wait);
  bool Write(const void* data, std::size_t size) { return writer_.Write(data, size); }
  bool Write(std::string_view data) { return writer_.Write(data); }
  // The temporary file, for reading back what was written before Commit.
  const std::string& TempPath() const { return writer_.TempPath(); }
  // Renames the temporary file over path and lets the old file go.
  bool Commit();
  void Discard();

 private:
  CFile guard_;
  AtomicFileWriter writer_;
};

// Replaces path by data through a SharedFileReplacer.
bool ReplaceFileShared(const char* path, UINT shareFlags, bool wait, std::string_view data);

}  // namespace orv
