#include "TdocPT83CandidateData.h"

#include "QVariant.h"
#include "TdocBlock.h"

ORV_TDOC_IMPLEMENT_BLOCK(CTdocPT83CandidateData, ORV_PT83_CANDIDATE_FIELDS, "1.00")

CString CTdocPT83CandidateData::GetFormattedE6Val() const {
  IMPDPUPT83_MANAGE_STATE();
  return CQVariant::ExponentialDigit3to2(m_E6Val);
}

CString CTdocPT83CandidateData::GetFormattedE7Val() const {
  IMPDPUPT83_MANAGE_STATE();
  return CQVariant::ExponentialDigit3to2(m_E7Val);
}

CString CTdocPT83CandidateData::GetFormattedDegVal() const {
  IMPDPUPT83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_DegVal, 1, 0);
}
