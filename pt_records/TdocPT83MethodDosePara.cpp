#include "TdocPT83MethodDosePara.h"

#include "QVariant.h"
#include "TdocBlock.h"

ORV_TDOC_IMPLEMENT_BLOCK(CTdocPT83MethodDosePara, ORV_PT83_DOSE_FIELDS, "1.00")

CString CTdocPT83MethodDosePara::GetFormattedMaxVolume() const {
  IMPDPUPT83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_MaxVolume, 4, 0);
}

CString CTdocPT83MethodDosePara::GetFormattedDispVolume() const {
  IMPDPUPT83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_DispVolume, 2, 0);
}
