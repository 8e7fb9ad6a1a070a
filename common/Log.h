// CLog: the process's text log. Each entry is one time-stamped line, with an
// optional hex dump of a data block, appended to the log file and echoed to
// the debugger output. A shared message buffer, locked through a named
// mutex, lets callers log the text of a caught exception.
#pragma once

#include "NamedMutex.h"
#include "OrvString.h"
#include "OrvTypes.h"

class CLog {
 public:
  virtual ~CLog();

  // A null path turns logging off.
  static void SetLogFile(const char* path);
  static void SetLogLevel(int level);
  // Writes one entry when level is at most the set level and a file is set.
  // The file is opened exclusively for the entry; while another writer holds
  // it the open is retried for up to 10 seconds, then the entry is dropped.
  static void LogOut(int level, const char* text, const void* data = nullptr, int length = 0);

  // The text is referred to, not copied: it must outlive its use.
  static void SetLockKeyword(const char* name);
  // Nonzero when the caller now holds the message buffer. Without a lock
  // keyword the answer is 0 at once.
  static int LockMessageBuffer();
  static void UnlockMessageBuffer();
  static char* GetMessageBuffer();
  static int GetMessageBufferSize();

  static CString m_szLogFile;
  static int m_nLogLevel;
  static char m_szMessageBuffer[1024];
  static const char* m_szLockKeyword;
  // Held while the buffer is locked; null otherwise.
  static orv::NamedMutex* m_hMessageBuffer;
};
