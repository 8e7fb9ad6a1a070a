#include "TdocPT83Sample.h"

#include <cmath>

#include "QVariant.h"
#include "TdocBlock.h"
#include "TdocSharedParts.h"

ORV_TDOC_IMPLEMENT_BLOCK(CTdocPT83Sample, ORV_PT83_SAMPLE_FIELDS, "1.00")

double CTdocPT83Sample::GetSampleSize() const { return std::fabs(m_Size1 - m_Size2); }

CString CTdocPT83Sample::GetFormattedSampleNo() const {
  IMPDPUPT83_MANAGE_STATE();
  return orv::tdoc::FormattedSampleNo(m_HighSampleNo, m_LowSampleNo);
}

CString CTdocPT83Sample::GetFormattedSize(short n, short mode) const {
  IMPDPUPT83_MANAGE_STATE();
  return CQVariant::DoubleToStr(GetSampleSize(), n, mode);
}

CString CTdocPT83Sample::GetFormattedConstMW() const {
  IMPDPUPT83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_ConstMW, 5, 0);
}

CString CTdocPT83Sample::GetFormattedConstEQN() const {
  IMPDPUPT83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_ConstEQN, 5, 0);
}
