#include "CacheLog.h"

#include <cstring>

#include "Log.h"

namespace orv::cache {
namespace {

void LogBufferText(const char* text) {
  if (!CLog::LockMessageBuffer()) return;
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
  if (!CLog::LockMessageBuffer()) return;
  failure.GetErrorMessage(CLog::m_szMessageBuffer, static_cast<UINT>(CLog::GetMessageBufferSize()));
  if (CLog::m_szMessageBuffer[0]) CLog::LogOut(1, CLog::m_szMessageBuffer);
  CLog::UnlockMessageBuffer();
}

void LogExceptionText(const std::bad_alloc&) { LogBufferText("Out of memory."); }

}  // namespace orv::cache
