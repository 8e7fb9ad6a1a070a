#include "ImpPT95Ext.h"

#include "ImpDPUPT83.h"
#include "PT95ImportEngine.h"

CImpPT95Ext::CImpPT95Ext() : m_bNewerData(0) {}

CImpPT95Ext::~CImpPT95Ext() = default;

void CImpPT95Ext::GetTitrDataDirInfo(const char* root) {
  IMPDPUPT83_MANAGE_STATE();
  PT95ImportEngine().CountResults(root ? root : "");
}

short CImpPT95Ext::GetTitrDataCount() {
  IMPDPUPT83_MANAGE_STATE();
  return PT95ImportEngine().GetTotal();
}

short CImpPT95Ext::ConvertTitrData(const char*, CString outputFolder) {
  IMPDPUPT83_MANAGE_STATE();
  return PT95ImportEngine().ConvertTitrData(m_run, m_bNewerData, nullptr, outputFolder);
}
