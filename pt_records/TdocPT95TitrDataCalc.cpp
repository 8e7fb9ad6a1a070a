// Recalculation of a PT-95 result: the record's values go into the fixed
// variables of its list as text, then the method's five formulas are
// evaluated in decimal arithmetic over the list in order, each seeing the
// results of the formulas before it.
#include <algorithm>

#include "BCD.h"
#include "TdocPT95Calc.h"
#include "TdocPT95TitrData.h"

namespace {

using orv::pt95::BCDFromDouble;
using orv::pt95::BCDFromText;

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
  kVarTF = 44,
  kVarPD = 54,
  kVarPK = 59,
  kVarFV = 65,
  kVarDV = 66,
  kVarTM = 67,
  kVarIP = 68,
  kVarFP = 69,
  kVarVT = 71,
};

// The largest result a result holds; beyond it the result is the limit
// and counts as not computed.
constexpr const char* kResultLimit = "999999999.0";
constexpr const char* kNegativeResultLimit = "-999999999.0";
// Decimals of a result, as the formula dialog lets them be set.
constexpr int kMaxResultDigit = 8;

// The rounding of result i's decimals: -1 cuts off, 1 rounds up, any other
// value rounds half up.
orv::BCDRounding ResultRounding(short fraction) {
  if (fraction == -1) return orv::kRoundDown;
  if (fraction == 1) return orv::kRoundUp;
  return orv::kRoundHalfUp;
}

}  // namespace

bool CTdocPT95TitrData::FormulaRuns(CTdocPT95Calc& calc, short i, short epCount) const {
  if (GetCalcParaEpPositionSet(i) != 1) return false;
  if (calc.UserCaluation(GetCalcParaFormula(i).GetString(), nullptr, kCalcCheckOnly) != 0)
    return false;
  if (!(GetCalcParaEPPosition(i) < epCount || IsStat())) return false;
  return IsEPPositionEnable(i) != 0;
}

void CTdocPT95TitrData::ConcCalculation(int flag) {
  IMPDPUPT83_MANAGE_STATE();
  CTdocPT95Calc calc;
  const short epCount = GetEPCount();
  const COleDateTime now = COleDateTime::GetCurrentTime();
  if (flag != 0) {
    m_FlagRecalc = 1;
    m_RecalcDate = now;
  }
  for (int i = 0; i < kCalcResultCount; ++i) {
    m_CalcSuccess[i] = 0;
    m_CalcResult[i].Empty();
  }
  UpdateCalcVarList();
  m_Varlist.ClearUseFlag();

  for (short i = 0; i < kCalcResultCount; ++i) {
    calc.SetCalcVar(m_Varlist);
    if (!FormulaRuns(calc, i, epCount)) continue;
    CBCD value;
    const int ok = calc.ConcCalculation(GetCalcParaFormula(i).GetString(), &value);
    // The use flags of this formula join those of the formulas before it,
    // whether or not it could be evaluated.
    m_Varlist = calc.GetCalcVar();
    if (!ok) continue;

    // A card or document may hold any count; the result is rounded once, to
    // the decimals a result can be given.
    const int digit = std::clamp<int>(GetCalcParaDigit(i), 0, kMaxResultDigit);
    const orv::BCDRounding rounding = ResultRounding(GetCalcParaFraction(i));
    value.Round(digit, rounding);
    if (value > CBCD(kResultLimit)) {
      m_CalcResult[i] = kResultLimit;
    } else if (value < CBCD(kNegativeResultLimit)) {
      m_CalcResult[i] = kNegativeResultLimit;
    } else {
      m_CalcResult[i] = value.GetString(digit, rounding);
      m_CalcSuccess[i] = 1;
      // Later formulas may use this result.
      m_Varlist.SetCalcVarValueIndex(kVarCO + i, m_CalcResult[i]);
    }
  }
}

void CTdocPT95TitrData::UpdateCalcVarList() {
  IMPDPUPT83_MANAGE_STATE();
  auto put = [this](int index, const CString& value) {
    SetCalcVarListCalcVarValueIndex(index, value);
  };
  for (short k = 0; k < kEPDataCount; ++k) put(kVarEP + k, GetEPDataVolume(k));
  for (short k = 0; k < kEPDataCount; ++k) put(kVarCEP + k, GetCorrectedEPVolume(k));
  for (short k = 0; k < kCalcResultCount; ++k) put(kVarCO + k, CString());
  for (short k = 0; k < 5; ++k) put(kVarFCO + k, m_ConstFCO[k]);
  put(kVarFI, m_ConstFI);
  for (short k = 0; k < 5; ++k) put(kVarC1 + k, GetConstParaConcCoeff(k));
  put(kVarR, GetConstParaConstant());
  for (short k = 0; k < 5; ++k) put(kVarK1 + k, GetConstParaUnitCoeff(k));
  put(kVarFA, GetConstParaLocalFactor());
  for (short k = 0; k < 10; ++k) put(kVarBL + k, m_ConstBL[k]);
  put(kVarS, GetSampleSize());
  for (short k = 0; k < 10; ++k) put(kVarTF + k, m_ConstTF[k]);
  for (short k = 0; k < 5; ++k) put(kVarPD + k, m_ConstPD[k]);
  for (short k = 0; k < kEPDataCount; ++k) put(kVarPK + k, GetPKFromEPData(k));
  put(kVarFV, m_FinalVolume);
  put(kVarDV, m_ConstDV);
  CString seconds;
  seconds.Format("%d", m_MeasTime.GetHour() * 3600 + m_MeasTime.GetMinute() * 60 +
                           m_MeasTime.GetSecond());
  put(kVarTM, seconds);
  put(kVarIP, m_InitLevel);
  put(kVarFP, m_FinalLevel);
  for (short k = 0; k < 5; ++k) put(kVarVT + k, m_ConstVTi[k]);
}

// The level at half of the volume interval that ends at end point i (from
// the blank BL1 for the first end point), on the line through the curve
// points around it, with 2 decimals; "0.00" when it cannot be had.
CString CTdocPT95TitrData::GetPKFromEPData(short i) const {
  IMPDPUPT83_MANAGE_STATE();
  const CString none("0.00");
  if (m_DataListCnt < 2 || i < 0 || i >= GetEPCount()) return none;
  const CBCD lower = BCDFromText(i == 0 ? m_ConstBL[0] : GetEPVolume(i - 1));
  const CBCD upper = BCDFromText(GetEPVolume(i));
  const CBCD half = (lower + upper) / CBCD("2.0");

  // The first point from index 1 on that reaches the half volume; past the
  // last point both ends are the last point.
  int k = 1;
  while (k < m_DataListCnt && BCDFromDouble(m_DataList[k].GetVolume()) < half) ++k;
  const CTdocPT95DataListData& before = m_DataList[k - 1];
  const CTdocPT95DataListData& after = k < m_DataListCnt ? m_DataList[k] : before;
  const CBCD v0 = BCDFromDouble(before.GetVolume());
  const CBCD v1 = BCDFromDouble(after.GetVolume());
  const CBCD l0 = BCDFromDouble(before.GetLevel());
  const CBCD l1 = BCDFromDouble(after.GetLevel());
  const CBCD pk = (v1 - v0 == CBCD(0)) ? l0 : l0 + (l1 - l0) / (v1 - v0) * (half - v0);
  if (!orv::pt95::IsFinite(pk)) return none;
  CBCD rounded(pk);
  return rounded.GetString(2, orv::kRoundHalfUp);
}

void CTdocPT95TitrData::SetUseConstFlag() {
  IMPDPUPT83_MANAGE_STATE();
  CTdocPT95Calc calc;
  const short epCount = GetEPCount();
  m_Varlist.ClearUseFlag();
  for (short i = 0; i < kCalcResultCount; ++i) {
    if (GetCalcParaEpPositionSet(i) != 1) continue;
    calc.SetCalcVar(m_Varlist);
    if (!FormulaRuns(calc, i, epCount)) continue;
    CBCD unused;
    calc.ConcCalculation(GetCalcParaFormula(i).GetString(), &unused);
    m_Varlist = calc.GetCalcVar();
  }
}
