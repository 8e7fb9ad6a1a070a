#include "SharedFileReplace.h"

#include <chrono>
#include <thread>

namespace orv {

bool OpenFileWaiting(CFile& file, const char* path, UINT openFlags, bool wait,
                     CFileException* error) {
  for (;;) {
    CFileException failure;
    if (file.Open(path, openFlags, &failure)) return true;
    if (error) *error = failure;
    // Only another holder's lock goes away by waiting.
    const bool refused = failure.m_cause == CFileException::sharingViolation ||
                         failure.m_cause == CFileException::lockViolation;
    CFileStatus status;
    if (!wait || !refused || !CFile::GetStatus(path, status)) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

SharedFileReplacer::~SharedFileReplacer() { Discard(); }

bool SharedFileReplacer::Open(const char* path, UINT shareFlags, bool wait) {
  Discard();
  if (!path || !*path) return false;
  CFileException failure;
  if (!OpenFileWaiting(guard_, path, CFile::modeWrite | shareFlags, wait, &failure) &&
      failure.m_cause != CFileException::fileNotFound)
    return false;
  if (!writer_.Open(path)) {
    guard_.Abort();
    return false;
  }
  return true;
}

bool SharedFileReplacer::Commit() {
  const bool done = writer_.Commit();
  guard_.Abort();
  return done;
}

void SharedFileReplacer::Discard() {
  writer_.Discard();
  guard_.Abort();
}

bool ReplaceFileShared(const char* path, UINT shareFlags, bool wait, std::string_view data) {
  SharedFileReplacer replacer;
  return replacer.Open(path, shareFlags, wait) && replacer.Write(data) && replacer.Commit();
}

}  // namespace orv
