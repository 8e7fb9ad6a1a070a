#include "TdocHC83MethodCalcPara.h"

#include "ImpDPUHC83.h"
#include "TdocHC83Common.h"
#include "TdocKFRules.h"

namespace {

// Unit texts: 13000 + unit code.
constexpr UINT IDS_UNIT_UG = 13049;
constexpr UINT IDS_UNIT_MG = 13050;
constexpr UINT IDS_UNIT_PPM = 13055;
constexpr UINT IDS_UNIT_PERCENT = 13056;
constexpr UINT IDS_UNIT_MG_PER_100G = 13096;
constexpr UINT IDS_UNIT_G_PER_100G = 13097;

}  // namespace

ORV_HC83_IMPLEMENT_BLOCK(CTdocHC83MethodCalcPara, ORV_HC83_CALC_FIELDS)

CString CTdocHC83MethodCalcPara::GetStrMeasContents() const {
  return CTdocHC83Common::ItoaMethodCalcParaMeasContents(m_MeasContents);
}

CString CTdocHC83MethodCalcPara::GetStrDriftComp() const {
  return CTdocHC83Common::ItoaMethodCalcParaDriftComp(m_DriftComp);
}

CString CTdocHC83MethodCalcPara::GetStrFormula() const {
  return CTdocHC83Common::ItoaMethodCalcParaFormula(m_CalcNo);
}

// The amount of water is in micrograms: K turns a formula into its unit.
void CTdocHC83MethodCalcPara::ChangeCalcNo(short calcNo) {
  IMPDPUHC83_MANAGE_STATE();
  if (calcNo == m_CalcNo) return;
  m_CalcNo = calcNo;
  m_Formula = CTdocHC83Common::ItoaMethodCalcParaFormula(calcNo);
  ChangeUnit(orv::kf::UnitOfFormula(calcNo, {{1, 1, IDS_UNIT_UG},
                                             {2, 2, IDS_UNIT_PERCENT},
                                             {3, 6, IDS_UNIT_PPM},
                                             {7, 8, IDS_UNIT_MG_PER_100G}}));
}

void CTdocHC83MethodCalcPara::ChangeUnit(CString unit) {
  IMPDPUHC83_MANAGE_STATE();
  if (unit == m_Unit) return;
  m_Unit = unit;
  m_CoefK = orv::kf::CoefKOfUnit(unit, {{IDS_UNIT_UG, 1.0},
                                        {IDS_UNIT_MG, 0.001},
                                        {IDS_UNIT_PPM, 1.0},
                                        {IDS_UNIT_PERCENT, 0.0001},
                                        {IDS_UNIT_G_PER_100G, 0.0001},
                                        {IDS_UNIT_MG_PER_100G, 0.1}});
}
