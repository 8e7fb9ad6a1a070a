// Recalculation of a PT-83 or PT-42 result: the record's values go into the
// fixed variables of its list, then the method's five formulas are evaluated
// over the list in order, each seeing the results of the formulas before it.
#include <cmath>

#include "QVariant.h"
#include "TdocPT83Calc.h"
#include "TdocPT83TitrData.h"

namespace {

// Indexes of the variable list the record fills.
enum : int {
  kVarEP = 0,
  kVarCEP = 5,
  kVarCO = 10,
  kVarFCO = 15,
  kVarFI = 20,
  kVarC1 = 21,
  kVarR = 26,
  kVarK1 = 27,
  kVarFA = 32,
  kVarBL = 33,
  kVarS = 43,
  kVarSMW = 44,
  kVarSEQN = 45,
  kVarS1 = 46,
  kVarS2 = 47,
  kVarTF = 48,
  kVarTN = 49,
  kVarTMW = 50,
  kVarTEQN = 51,
  kVarPD = 52,
  kVarPK = 62,
  kVarFV = 68,
  kVarDV = 69,
  kVarTM = 70,
  kVarIP = 71,
  kVarFP = 72,
  kVarVT = 74,
};

// The largest result a result field holds; beyond it the result is the limit
// and counts as an error.
constexpr double kResultLimit = 999999999.0;

double Round(double value, int decimals) { return CQVariant::fround(value, decimals, 0); }

// Formula i runs when its end point exists (any, for a stat titration) and
// is enabled.
bool HasEndPoint(const CTdocPT83TitrData& record, short i, short epCount) {
  return (record.GetCalcParaEPPosition(i) < epCount || record.IsStat()) &&
         record.IsEPPositionEnable(i);
}

}  // namespace

void CTdocPT83TitrData::UpdateCalcVarList() {
  IMPDPUPT83_MANAGE_STATE();
  auto put = [this](int index, double value) { m_Varlist.SetCalcVarValueIndex(index, value); };

  for (short k = 0; k < kCalcResultCount; ++k) {
    put(kVarEP + k, Round(GetEPVolume(k), 4));
    put(kVarCEP + k, Round(GetCorrectedEPVolume(k), 4));
    put(kVarFCO + k, m_BeforeResult[k]);
    put(kVarPK + k, Round(GetPKFromEPData(k), 2));
  }
  put(kVarFI, Round(m_BeforeFVolume, 4));

  const double constantsC[] = {GetCalcParaConstC1(), GetCalcParaConstC2(), GetCalcParaConstC3(),
                               GetCalcParaConstC4(), GetCalcParaConstC5()};
  const double constantsK[] = {GetCalcParaConstK1(), GetCalcParaConstK2(), GetCalcParaConstK3(),
                               GetCalcParaConstK4(), GetCalcParaConstK5()};
  for (int k = 0; k < 5; ++k) {
    put(kVarC1 + k, Round(constantsC[k], 5));
    put(kVarK1 + k, Round(constantsK[k], 5));
  }
  put(kVarR, Round(GetCalcParaConstR(), 5));
  put(kVarFA, Round(GetCalcParaConstFA(), 5));
  for (int k = 0; k < kCommonBlankCount; ++k) put(kVarBL + k, Round(m_CommonBlank[k], 5));

  // Sample sizes keep the decimals and rounding the instrument shows them with.
  const int sampDigit = m_Decimal.GetSampDigit();
  const int sampFraction = m_Decimal.GetSampFraction();
  const double size1 = m_Sample.GetSize1();
  const double size2 = m_Sample.GetSize2();
  put(kVarS, CQVariant::fround(std::fabs(size1 - size2), sampDigit, sampFraction));
  put(kVarS1, CQVariant::fround(size1, sampDigit, sampFraction));
  put(kVarS2, CQVariant::fround(size2, sampDigit, sampFraction));
  put(kVarSMW, Round(m_Sample.GetConstMW(), 5));
  put(kVarSEQN, Round(m_Sample.GetConstEQN(), 5));

  put(kVarTF, Round(m_Reagent.GetFactor(), 5));
  put(kVarTN, Round(m_Reagent.GetConstN(), 5));
  put(kVarTMW, Round(m_Reagent.GetConstMW(), 5));
  put(kVarTEQN, Round(m_Reagent.GetConstEQN(), 5));

  for (int k = 0; k < kBefoCount; ++k) put(kVarPD + k, Round(m_BefoVolume[k], 4));

  put(kVarFV, Round(m_FinalVolume, 4));
  put(kVarDV, Round(m_DoseVolume, 4));
  put(kVarTM, m_MeasTime.GetHour() * 3600.0 + m_MeasTime.GetMinute() * 60.0 +
                  m_MeasTime.GetSecond());
  const int levelDecimals = CTdocPT83Common::GetDecimalFromDetectMode(GetTitrParaDetectMain());
  put(kVarIP, Round(m_InitLevel, levelDecimals));
  put(kVarFP, Round(m_FinalLevel, levelDecimals));

  const int sampleTimes[] = {GetCtrlParaSampTime1(), GetCtrlParaSampTime2(),
                             GetCtrlParaSampTime3(), GetCtrlParaSampTime4(),
                             GetCtrlParaSampTime5()};
  for (int k = 0; k < 5; ++k) put(kVarVT + k, Round(GetVTFromDataList(sampleTimes[k]), 4));
}

void CTdocPT83TitrData::ConcCalculation(int flag) {
  IMPDPUPT83_MANAGE_STATE();
  CTdocPT83Calc calc;
  const short epCount = GetEPCount();
  const COleDateTime now = COleDateTime::GetCurrentTime();
  if (flag != 0) {
    m_FlagRecalc = 1;
    m_RecalcDate = now;
  }
  UpdateCalcVarList();
  m_CalcResultCnt = 0;
  m_Varlist.ClearUseFlag();

  for (short i = 0; i < kCalcResultCount; ++i) {
    calc.SetVariableList(m_Varlist);
    m_CalcError[i] = 1;
    if (GetCalcParaFormulaFlag(i) != 1) continue;
    m_CalcResultCnt = static_cast<short>(i + 1);
    // Without its end point a formula keeps its old result, flagged.
    if (!HasEndPoint(*this, i, epCount)) continue;

    double value = 0.0;
    const int ok = calc.Evaluate(GetCalcParaFormula(i), &value);
    m_Varlist = calc.GetVariableList();
    if (value > kResultLimit) {
      m_CalcResult[i] = kResultLimit;
    } else if (value < -kResultLimit) {
      m_CalcResult[i] = -kResultLimit;
    } else {
      m_CalcResult[i] = value;
      if (ok) {
        m_CalcError[i] = 0;
        m_Varlist.SetCalcVarValueIndex(kVarCO + i, value);
      }
    }
  }
}

double CTdocPT83TitrData::GetPKFromEPData(short i) const {
  IMPDPUPT83_MANAGE_STATE();
  if (m_DataListCnt < 2 || i < 0 || i >= GetEPCount()) return 0.0;
  const double previous = i == 0 ? 0.0 : GetEPVolume(i - 1);
  return GetLevelFromVolume((GetEPVolume(i) + previous) * 0.5);
}

void CTdocPT83TitrData::SetUseConstFlag() {
  IMPDPUPT83_MANAGE_STATE();
  CTdocPT83Calc calc;
  const short epCount = GetEPCount();
  m_Varlist.ClearUseFlag();
  for (short i = 0; i < kCalcResultCount; ++i) {
    calc.SetVariableList(m_Varlist);
    if (GetCalcParaFormulaFlag(i) != 1 || !HasEndPoint(*this, i, epCount)) continue;
    double unused = 0.0;
    calc.Evaluate(GetCalcParaFormula(i), &unused);
    m_Varlist = calc.GetVariableList();
  }
}
