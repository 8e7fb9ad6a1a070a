// CCriticalSection: the framework's in-process lock (recursive, as the
// original's critical sections are), and the system id of the calling thread.
#pragma once

#include <unistd.h>

#include <mutex>

#include "OrvTypes.h"

class CCriticalSection {
 public:
  CCriticalSection() = default;
  CCriticalSection(const CCriticalSection&) = delete;
  CCriticalSection& operator=(const CCriticalSection&) = delete;

  BOOL Lock() {
    m_mutex.lock();
    return TRUE;
  }
  BOOL Unlock() {
    m_mutex.unlock();
    return TRUE;
  }

 private:
  std::recursive_mutex m_mutex;
};

// Holds a critical section for a scope.
class CSingleLock {
 public:
  explicit CSingleLock(CCriticalSection* section, BOOL initialLock = FALSE) : m_pSection(section) {
    if (initialLock) Lock();
  }
  ~CSingleLock() { Unlock(); }
  CSingleLock(const CSingleLock&) = delete;
  CSingleLock& operator=(const CSingleLock&) = delete;

  BOOL Lock() {
    if (!m_bLocked) m_bLocked = m_pSection->Lock();
    return m_bLocked;
  }
  BOOL Unlock() {
    if (m_bLocked) {
      m_pSection->Unlock();
      m_bLocked = FALSE;
    }
    return TRUE;
  }
  BOOL IsLocked() const { return m_bLocked; }

 private:
  CCriticalSection* m_pSection;
  BOOL m_bLocked = FALSE;
};

inline DWORD GetCurrentThreadId() { return static_cast<DWORD>(::gettid()); }
