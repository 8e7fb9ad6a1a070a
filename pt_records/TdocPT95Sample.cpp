#include "TdocPT95Sample.h"

#include "TdocSharedParts.h"

ORV_TDOC_IMPLEMENT_BLOCK(CTdocPT95Sample, ORV_PT95_SAMPLE_FIELDS, "1.00")

CString CTdocPT95Sample::GetFormattedSampleNo() const {
  IMPDPUPT83_MANAGE_STATE();
  return orv::tdoc::FormattedSampleNo(m_HighSampleNo, m_LowSampleNo);
}
