#include "CacheLog.h"

#include <cstring>

#include "Log.h"

namespace orv::cache {
namespace {

// The buffer is granted when its lock is taken, and always in a process that
// set no lock keyword (the result lists set none): then no other holder
// can share it.
bool TakeMessageBuffer() {
  if (CLog::LockMessageBuffer()) return true;
  return !CLog::m_szLockKeyword || !*CLog::m_szLockKeyword;
}

void LogBufferText(const char* text) {
  if (!TakeMessageBuffer()) return;
  const int size = CLog::GetMessageBufferSize();
  std::strncpy(CLog::m_szMessageBuffer, text, static_cast<size_t>(size - 1));
  CLog::m_szMessageBuffer[size - 1] = '\0';
  if (CLog::m_szMessageBuffer[0]) CLog::LogOut(1, CLog::m_szMessageBuffer);
  CLog::UnlockMessageBuffer();
}

}  // namespace

bool LogWanted(int level) { return level <= CLog::m_nLogLevel && !CLog::m_szLogFile.IsEmpty(); }

void LogLine(int level, const char* format, const char* text) {
  if (!LogWanted(level)) return;
  CString line;
  line.Format(format, text);
  CLog::LogOut(level, line);
}

void LogExceptionText(const CDaoException& failure) {
  if (!TakeMessageBuffer()) return;
  failure.GetErrorMessage(CLog::m_szMessageBuffer, static_cast<UINT>(CLog::GetMessageBufferSize()));
  if (CLog::m_szMessageBuffer[0]) CLog::LogOut(1, CLog::m_szMessageBuffer);
  CLog::UnlockMessageBuffer();
}

const char* OutOfMemoryText() { return "Out of memory."; }

void LogExceptionText(const std::bad_alloc&) { LogBufferText(OutOfMemoryText()); }

}  // namespace orv::cache
