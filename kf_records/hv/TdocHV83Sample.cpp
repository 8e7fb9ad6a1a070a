#include "TdocHV83Sample.h"

#include "TdocKFRules.h"

template class orv::kf::SampleTexts<CTdocHV83Sample, orv::ImpDpuHv83ModuleState>;

ORV_HV83_IMPLEMENT_BLOCK(CTdocHV83Sample, ORV_HV83_SAMPLE_FIELDS)

CString CTdocHV83Sample::GetFormattedC1() const { return Text(m_C1, 4); }

using orv::kf::FormulaUses;

// The formula numbers whose texts name V1 and DENS, and C1.
int CTdocHV83Sample::IsCalcUsedV1(short n) const { return FormulaUses(n, {4}); }
int CTdocHV83Sample::IsCalcUsedDens(short n) const { return FormulaUses(n, {4}); }
int CTdocHV83Sample::IsCalcUsedC1(short n) const { return FormulaUses(n, {7, 8}); }
