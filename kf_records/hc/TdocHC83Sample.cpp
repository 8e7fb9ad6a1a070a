#include "TdocHC83Sample.h"

#include "TdocKFRules.h"

template class orv::kf::SampleTexts<CTdocHC83Sample, orv::ImpDpuHc83ModuleState>;

ORV_HC83_IMPLEMENT_BLOCK(CTdocHC83Sample, ORV_HC83_SAMPLE_FIELDS)

CString CTdocHC83Sample::GetFormattedD() const { return Text(m_D, 5); }

CString CTdocHC83Sample::GetFormattedFactor() const { return Text(m_Factor, 5); }

using orv::kf::FormulaUses;

// The formula numbers whose texts name V1 and DENS, and D.
int CTdocHC83Sample::IsCalcUsedV1(short n) const { return FormulaUses(n, {4, 8}); }
int CTdocHC83Sample::IsCalcUsedDens(short n) const { return FormulaUses(n, {4, 8}); }
int CTdocHC83Sample::IsCalcUsedD(short n) const { return FormulaUses(n, {7, 8}); }
