// CResultFindCondition: the filter of the result list, eight switches and
// their values. The list view keeps one, the filter dialog edits a copy and
// the cache keeps its own copy for its query.
#pragma once

#include "OleDateTime.h"
#include "OrvString.h"

class CResultFindCondition {
 public:
  // Both dates start as day 0, then Initialize runs.
  CResultFindCondition();
  CResultFindCondition(const CResultFindCondition&) = default;
  CResultFindCondition& operator=(const CResultFindCondition&) = default;
  virtual ~CResultFindCondition();

  // Clears the switches, the texts and the numbers (-1); the dates become
  // null and keep their day.
  void Initialize();
  // Nonzero when no switch is set.
  int IsEmpty() const;

  int m_bSampleName;
  int m_bLotNo;
  int m_bTitrDateFrom;
  int m_bTitrDateTo;
  int m_bHiSampleNo;
  int m_bMethodName;
  int m_bComPort;
  int m_bLoginName;
  CString m_strSampleName;
  CString m_strLotNo;
  COleDateTime m_dtTitrDateFrom;
  COleDateTime m_dtTitrDateTo;
  int m_nHiSampleNo;
  CString m_strMethodName;
  int m_nComPort;
  CString m_strLoginName;
};
