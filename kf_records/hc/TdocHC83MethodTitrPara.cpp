#include "TdocHC83MethodTitrPara.h"

#include "ImpDPUHC83.h"
#include "QVariant.h"
#include "TdocHC83Common.h"

namespace {

CString DriftLevel(bool inForce, double level) {
  return inForce ? CQVariant::DoubleToStr(level, 2, 0) : CQVariant::NoNumericStr(1, 2);
}

}  // namespace

ORV_HC83_IMPLEMENT_BLOCK(CTdocHC83MethodTitrPara, ORV_HC83_TITR_FIELDS)

CString CTdocHC83MethodTitrPara::GetStrTitrMode() const {
  return CTdocHC83Common::ItoaMethodTitrParaTitrMode(m_TitrMode);
}

CString CTdocHC83MethodTitrPara::GetFormattedRel() const {
  IMPDPUHC83_MANAGE_STATE();
  return DriftLevel(m_DriftStop == 1, m_Rel);
}

CString CTdocHC83MethodTitrPara::GetFormattedAbs() const {
  IMPDPUHC83_MANAGE_STATE();
  return DriftLevel(m_DriftStop == 2, m_Abs);
}
