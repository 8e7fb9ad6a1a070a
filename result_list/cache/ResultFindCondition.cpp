#include "ResultFindCondition.h"

CResultFindCondition::CResultFindCondition() : m_dtTitrDateFrom(0.0), m_dtTitrDateTo(0.0) {
  Initialize();
}

CResultFindCondition::~CResultFindCondition() = default;

void CResultFindCondition::Initialize() {
  m_bSampleName = 0;
  m_bLotNo = 0;
  m_bTitrDateFrom = 0;
  m_bTitrDateTo = 0;
  m_bHiSampleNo = 0;
  m_bMethodName = 0;
  m_bComPort = 0;
  m_bLoginName = 0;
  m_strSampleName.Empty();
  m_strLotNo.Empty();
  m_dtTitrDateFrom.SetStatus(COleDateTime::null);
  m_dtTitrDateTo.SetStatus(COleDateTime::null);
  m_nHiSampleNo = -1;
  m_strMethodName.Empty();
  m_nComPort = -1;
  m_strLoginName.Empty();
}

int CResultFindCondition::IsEmpty() const {
  return !(m_bSampleName || m_bLotNo || m_bTitrDateFrom || m_bTitrDateTo || m_bHiSampleNo ||
           m_bMethodName || m_bComPort || m_bLoginName);
}
