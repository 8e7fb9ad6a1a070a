#include "ImpDPUHV83Ext.h"

#include "DPUHV83ImportEngine.h"

template class orv::kf::ImportEngine<orv::hv83::ImportTraits>;

CImpDPUHV83Ext::CImpDPUHV83Ext() = default;

CImpDPUHV83Ext::~CImpDPUHV83Ext() = default;

void CImpDPUHV83Ext::GetTitrDataDirInfo(const char* root) {
  IMPDPUHV83_MANAGE_STATE();
  DPUHV83ImportEngine().CountResults(root);
}

short CImpDPUHV83Ext::GetTitrDataCount() {
  IMPDPUHV83_MANAGE_STATE();
  return DPUHV83ImportEngine().GetTotal();
}

short CImpDPUHV83Ext::ConvertTitrData(const char* root, CString outputFolder) {
  IMPDPUHV83_MANAGE_STATE();
  return Convert(DPUHV83ImportEngine(), root, outputFolder);
}

CDPUHV83ImportEngine& DPUHV83ImportEngine() {
  static CDPUHV83ImportEngine engine;
  return engine;
}
