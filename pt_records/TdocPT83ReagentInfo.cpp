#include "TdocPT83ReagentInfo.h"

#include "QVariant.h"
#include "TdocBlock.h"

ORV_TDOC_IMPLEMENT_BLOCK(CTdocPT83ReagentInfo, ORV_PT83_REAGENT_INFO_FIELDS, "1.00")

CString CTdocPT83ReagentInfo::GetFormattedFactor() const {
  IMPDPUPT83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_Factor, 5, 0);
}
