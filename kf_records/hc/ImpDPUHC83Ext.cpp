#include "ImpDPUHC83Ext.h"

#include "DPUHC83ImportEngine.h"

template class orv::kf::ImportEngine<orv::hc83::ImportTraits>;

CImpDPUHC83Ext::CImpDPUHC83Ext() = default;

CImpDPUHC83Ext::~CImpDPUHC83Ext() = default;

void CImpDPUHC83Ext::GetTitrDataDirInfo(const char* root) {
  IMPDPUHC83_MANAGE_STATE();
  DPUHC83ImportEngine().CountResults(root);
}

short CImpDPUHC83Ext::GetTitrDataCount() {
  IMPDPUHC83_MANAGE_STATE();
  return DPUHC83ImportEngine().GetTotal();
}

short CImpDPUHC83Ext::ConvertTitrData(const char* root, CString outputFolder) {
  IMPDPUHC83_MANAGE_STATE();
  return Convert(DPUHC83ImportEngine(), root, outputFolder);
}

CDPUHC83ImportEngine& DPUHC83ImportEngine() {
  static CDPUHC83ImportEngine engine;
  return engine;
}
