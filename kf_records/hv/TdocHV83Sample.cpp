#include "TdocHV83Sample.h"

#include "TdocKFRules.h"

template class orv::kf::SampleTexts<CTdocHV83Sample, orv::ImpDpuHv83ModuleState>;

ORV_HV83_IMPLEMENT_BLOCK(CTdocHV83Sample, ORV_HV83_SAMPLE_FIELDS)

CString CTdocHV83Sample::GetFormattedC1() const { return Text(m_C1, 4); }

using orv::kf::FormulaUses;

// The formula numbers whose texts name SIZE (or the weighings it comes
// from), WT0, A and B, V1 and DENS, V2 and TEMP, and C1.
int CTdocHV83Sample::IsCalcUsedSize(short n) const { return FormulaUses(n, {2, 3, 6, 7}); }
int CTdocHV83Sample::IsCalcUsedWt1(short n) const { return FormulaUses(n, {2, 3, 6, 7}); }
int CTdocHV83Sample::IsCalcUsedWt2(short n) const { return FormulaUses(n, {2, 3, 6, 7}); }
int CTdocHV83Sample::IsCalcUsedA(short n) const { return FormulaUses(n, {3, 6}); }
int CTdocHV83Sample::IsCalcUsedB(short n) const { return FormulaUses(n, {3, 6}); }
int CTdocHV83Sample::IsCalcUsedWt0(short n) const { return FormulaUses(n, {3, 6}); }
int CTdocHV83Sample::IsCalcUsedV1(short n) const { return FormulaUses(n, {4}); }
int CTdocHV83Sample::IsCalcUsedDens(short n) const { return FormulaUses(n, {4}); }
int CTdocHV83Sample::IsCalcUsedV2(short n) const { return FormulaUses(n, {5}); }
int CTdocHV83Sample::IsCalcUsedTemp(short n) const { return FormulaUses(n, {5}); }
int CTdocHV83Sample::IsCalcUsedC1(short n) const { return FormulaUses(n, {7, 8}); }
