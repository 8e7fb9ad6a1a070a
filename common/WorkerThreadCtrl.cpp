#include "WorkerThreadCtrl.h"

CArray<CWorkerThreadInfo, CWorkerThreadInfo&> CWorkerThreadCtrl::m_aryThread;
CCriticalSection CWorkerThreadCtrl::m_csThreadData;

namespace {

DWORD Group(unsigned long groupId) { return static_cast<DWORD>(groupId); }

}  // namespace

CWorkerThreadCtrl::CWorkerThreadCtrl(unsigned long groupId) : m_dwThreadID(GetCurrentThreadId()) {
  CWorkerThreadInfo info{m_dwThreadID, nullptr, FALSE, FALSE, Group(groupId)};
  CSingleLock lock(&m_csThreadData, TRUE);
  m_aryThread.Add(info);
}

CWorkerThreadCtrl::CWorkerThreadCtrl(const CWorkerThreadCtrl& other)
    : m_dwThreadID(other.m_dwThreadID) {}

CWorkerThreadCtrl& CWorkerThreadCtrl::operator=(const CWorkerThreadCtrl& other) {
  m_dwThreadID = other.m_dwThreadID;
  return *this;
}

CWorkerThreadCtrl::~CWorkerThreadCtrl() {
  CSingleLock lock(&m_csThreadData, TRUE);
  for (INT_PTR i = 0; i < m_aryThread.GetSize(); ++i) {
    if (m_aryThread[i].m_dwThreadID == m_dwThreadID) {
      m_aryThread.RemoveAt(i);
      break;
    }
  }
}

const CWorkerThreadInfo* CWorkerThreadCtrl::FindFirst() const {
  for (INT_PTR i = 0; i < m_aryThread.GetSize(); ++i)
    if (m_aryThread[i].m_dwThreadID == m_dwThreadID) return &m_aryThread[i];
  return nullptr;
}

BOOL CWorkerThreadCtrl::IsStop() const {
  CSingleLock lock(&m_csThreadData, TRUE);
  const CWorkerThreadInfo* info = FindFirst();
  return info ? info->m_bStop : TRUE;
}

BOOL CWorkerThreadCtrl::IsPause() const {
  CSingleLock lock(&m_csThreadData, TRUE);
  const CWorkerThreadInfo* info = FindFirst();
  return info ? info->m_bPause : FALSE;
}

void CWorkerThreadCtrl::StopOtherThread(unsigned long groupId) {
  CSingleLock lock(&m_csThreadData, TRUE);
  for (INT_PTR i = 0; i < m_aryThread.GetSize(); ++i) {
    CWorkerThreadInfo& info = m_aryThread[i];
    if (info.m_dwGroupID == Group(groupId) && info.m_dwThreadID != m_dwThreadID)
      info.m_bStop = TRUE;
  }
}

void CWorkerThreadCtrl::StopAllThread() {
  CSingleLock lock(&m_csThreadData, TRUE);
  for (INT_PTR i = 0; i < m_aryThread.GetSize(); ++i) m_aryThread[i].m_bStop = TRUE;
}

void CWorkerThreadCtrl::StopThread(unsigned long groupId) {
  CSingleLock lock(&m_csThreadData, TRUE);
  for (INT_PTR i = 0; i < m_aryThread.GetSize(); ++i)
    if (m_aryThread[i].m_dwGroupID == Group(groupId)) m_aryThread[i].m_bStop = TRUE;
}

void CWorkerThreadCtrl::PauseThread(BOOL pause, unsigned long groupId) {
  CSingleLock lock(&m_csThreadData, TRUE);
  for (INT_PTR i = 0; i < m_aryThread.GetSize(); ++i)
    if (m_aryThread[i].m_dwGroupID == Group(groupId)) m_aryThread[i].m_bPause = pause;
}

int CWorkerThreadCtrl::GetThreadCount(unsigned long groupId) {
  CSingleLock lock(&m_csThreadData, TRUE);
  if (Group(groupId) == 0) return static_cast<int>(m_aryThread.GetSize());
  int count = 0;
  for (INT_PTR i = 0; i < m_aryThread.GetSize(); ++i)
    if (m_aryThread[i].m_dwGroupID == Group(groupId)) ++count;
  return count;
}
