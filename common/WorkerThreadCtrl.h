// CWorkerThreadCtrl: a process-wide registry of worker threads with a stop
// and a pause request per thread. A worker registers by constructing an
// object on its own stack with a group id, polls IsStop and IsPause, and is
// unregistered when the object is destroyed. Requests only set flags.
#pragma once

#include "Collections.h"
#include "CriticalSection.h"
#include "OrvTypes.h"

class CWinThread;

struct CWorkerThreadInfo {
  DWORD m_dwThreadID;
  // Threads here have no framework thread object; it stays null.
  CWinThread* m_pThread;
  BOOL m_bStop;
  BOOL m_bPause;
  DWORD m_dwGroupID;
};

class CWorkerThreadCtrl {
 public:
  // Registers the calling thread; any thread can register.
  explicit CWorkerThreadCtrl(unsigned long groupId = 0);
  // Copies take the thread id only and register nothing; destroying a copy
  // still removes that thread's first registration.
  CWorkerThreadCtrl(const CWorkerThreadCtrl& other);
  CWorkerThreadCtrl& operator=(const CWorkerThreadCtrl& other);
  virtual ~CWorkerThreadCtrl();

  // The first registration of this object's thread decides; an unregistered
  // thread is told to stop and not to pause.
  BOOL IsStop() const;
  BOOL IsPause() const;
  // Stops the group's threads other than this object's thread.
  void StopOtherThread(unsigned long groupId);

  static void StopAllThread();
  static void StopThread(unsigned long groupId);
  static void PauseThread(BOOL pause, unsigned long groupId);
  // Group 0 counts every registration.
  static int GetThreadCount(unsigned long groupId);

 protected:
  DWORD m_dwThreadID;

  static CArray<CWorkerThreadInfo, CWorkerThreadInfo&> m_aryThread;
  static CCriticalSection m_csThreadData;

 private:
  // The first registration of this object's thread; null when none.
  const CWorkerThreadInfo* FindFirst() const;
};
