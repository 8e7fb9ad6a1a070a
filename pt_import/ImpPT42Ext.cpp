#include "ImpPT42Ext.h"

#include "ImpDPUPT83.h"
#include "PT42ImportEngine.h"

CImpPT42Ext::CImpPT42Ext() : m_bNewerData(0) {}

CImpPT42Ext::~CImpPT42Ext() = default;

void CImpPT42Ext::GetTitrDataDirInfo(const char* root) {
  IMPDPUPT83_MANAGE_STATE();
  PT42ImportEngine().CountResults(root ? root : "");
}

short CImpPT42Ext::GetTitrDataCount() {
  IMPDPUPT83_MANAGE_STATE();
  return PT42ImportEngine().GetTotal();
}

short CImpPT42Ext::ConvertTitrData(const char*, CString outputFolder) {
  IMPDPUPT83_MANAGE_STATE();
  return PT42ImportEngine().ConvertTitrData(m_run, m_bNewerData, nullptr, outputFolder);
}
