#include "TdocHV83MethodCalcPara.h"

#include "ImpDPUHV83.h"
#include "TdocHV83Common.h"
#include "TdocKFRules.h"

namespace {

// Unit texts: 13000 + unit code.
constexpr UINT IDS_UNIT_UG = 13049;
constexpr UINT IDS_UNIT_MG = 13050;
constexpr UINT IDS_UNIT_ML = 13053;
constexpr UINT IDS_UNIT_PPM = 13055;
constexpr UINT IDS_UNIT_PERCENT = 13056;
constexpr UINT IDS_UNIT_MG_PER_ML = 13062;
constexpr UINT IDS_UNIT_MG_PER_G = 13081;

}  // namespace

ORV_HV83_IMPLEMENT_BLOCK(CTdocHV83MethodCalcPara, ORV_HV83_CALC_FIELDS)

CString CTdocHV83MethodCalcPara::GetStrMeasContents() const {
  return CTdocHV83Common::ItoaMethodCalcParaMeasContents(m_MeasContents);
}

CString CTdocHV83MethodCalcPara::GetStrDriftComp() const {
  return CTdocHV83Common::ItoaMethodCalcParaDriftComp(m_DriftComp);
}

CString CTdocHV83MethodCalcPara::GetStrFormula() const {
  return CTdocHV83Common::ItoaMethodCalcParaFormula(m_CalcNo);
}

void CTdocHV83MethodCalcPara::ChangeCalcNo(short calcNo) {
  IMPDPUHV83_MANAGE_STATE();
  if (calcNo == m_CalcNo) return;
  m_CalcNo = calcNo;
  m_Formula = CTdocHV83Common::ItoaMethodCalcParaFormula(calcNo);
  ChangeUnit(orv::kf::UnitOfFormula(calcNo, {{0, 0, IDS_UNIT_ML},
                                             {1, 1, IDS_UNIT_UG},
                                             {2, 2, IDS_UNIT_PERCENT},
                                             {3, 6, IDS_UNIT_PPM},
                                             {7, 8, IDS_UNIT_MG_PER_ML}}));
}

void CTdocHV83MethodCalcPara::ChangeUnit(CString unit) {
  IMPDPUHV83_MANAGE_STATE();
  if (unit == m_Unit) return;
  m_Unit = unit;
  m_CoefK = orv::kf::CoefKOfUnit(unit, {{IDS_UNIT_UG, 0.001},
                                        {IDS_UNIT_MG, 1.0},
                                        {IDS_UNIT_PPM, 1000.0},
                                        {IDS_UNIT_PERCENT, 0.1},
                                        {IDS_UNIT_MG_PER_G, 1.0}});
}
