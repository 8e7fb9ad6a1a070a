#include "ImpDPUPT83Ext.h"

#include "DPUPT83ImportEngine.h"
#include "ImpDPUPT83.h"

CImpDPUPT83Ext::CImpDPUPT83Ext() : m_bNewerData(0) {}

CImpDPUPT83Ext::~CImpDPUPT83Ext() = default;

void CImpDPUPT83Ext::GetTitrDataDirInfo(const char* root) {
  IMPDPUPT83_MANAGE_STATE();
  DPUPT83ImportEngine().CountResults(root);
}

short CImpDPUPT83Ext::GetTitrDataCount() {
  IMPDPUPT83_MANAGE_STATE();
  return DPUPT83ImportEngine().GetTotal();
}

short CImpDPUPT83Ext::ConvertTitrData(const char* root, CString outputFolder) {
  IMPDPUPT83_MANAGE_STATE();
  return DPUPT83ImportEngine().ConvertTitrData(m_run, m_bNewerData, root, outputFolder);
}
