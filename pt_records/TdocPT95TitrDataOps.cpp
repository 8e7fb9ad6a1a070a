// Record operations of CTdocPT95TitrData: comparisons, tests and counts, the
// end-point and candidate lists, graph ranges, display texts, and the values
// derived from the record's own data: liquid temperature, temperature-
// corrected end-point volumes, result checks and readings of the curve.
// Texts are read as decimal numbers and computed in decimal arithmetic;
// curve points are doubles.
#include <cmath>

#include "BCD.h"
#include "QVariant.h"
#include "TdocPT95Calc.h"
#include "TdocPT95TitrData.h"

namespace {

using orv::pt95::BCDFromText;
using orv::tdoc::Index16;
using orv::tdoc::InRange;
using orv::tdoc::IsForcedType;
using orv::tdoc::IsIntersecType;
using orv::tdoc::Used;

// A decimal value with `decimals` places rounded half up; a value that is no
// finite number (a text that is no number went into it) has no text.
CString DecimalText(CBCD value, int decimals) {
  if (!orv::pt95::IsFinite(value)) return CString();
  return value.GetString(decimals, orv::kRoundHalfUp);
}

// Forced end points go in by their volumes as numbers.
bool VolumeGreater(const CTdocPT95EPData& a, const CTdocPT95EPData& b) {
  return BCDFromText(a.GetVolume()) > BCDFromText(b.GetVolume());
}

}  // namespace

// --- Comparisons -------------------------------------------------------------

int CTdocPT95TitrData::operator==(const CTdocPT95TitrData& other) const {
  IMPDPUPT83_MANAGE_STATE();
  return (m_UnitInfo == other.m_UnitInfo && m_TitrDate == other.m_TitrDate) ? 1 : 0;
}

int CTdocPT95TitrData::operator!=(const CTdocPT95TitrData& other) const {
  return (*this == other) ? 0 : 1;
}

int CTdocPT95TitrData::IsAgreeStatistics(const CTdocPT95TitrData& other, int bySampleName,
                                         int bySampleNo, int) const {
  IMPDPUPT83_MANAGE_STATE();
  if (GetMethodName().str() != other.GetMethodName().str()) return 0;
  if (bySampleName && GetSampleName().str() != other.GetSampleName().str()) return 0;
  if (bySampleNo && GetSampleHighSampleNo() != other.GetSampleHighSampleNo()) return 0;
  return 1;
}

// --- Tests and counts --------------------------------------------------------

int CTdocPT95TitrData::IsStat() const { return GetTitrParaTitrMode() == 6 ? 1 : 0; }
int CTdocPT95TitrData::IsIntersection() const { return GetTitrParaTitrForm() == 2 ? 1 : 0; }
int CTdocPT95TitrData::IsEPDataEP() const { return GetTitrParaTitrForm() != 1 ? 1 : 0; }
int CTdocPT95TitrData::IsStopByReset() const { return m_StopByReset != 0 ? 1 : 0; }
int CTdocPT95TitrData::IsDataListOver() const { return m_DListOver != 0 ? 1 : 0; }

int CTdocPT95TitrData::IsCalcResultError(int i) const {
  return GetCalcSuccess(Index16(i)) == 0 ? 1 : 0;
}

int CTdocPT95TitrData::IsEPDataForcib(int i) const { return IsForcedType(EP(i).GetType()) ? 1 : 0; }

// A position outside the end points (a damaged or hand-edited method) is
// not enabled rather than read from another end point.
int CTdocPT95TitrData::IsEPPositionEnable(short i) const {
  IMPDPUPT83_MANAGE_STATE();
  if (IsStat()) return 1;
  const short position = GetCalcParaEPPosition(i);
  if (!InRange(position, kEPDataCount)) return 0;
  return m_EPDataEP[position].GetEnable() == 1 ? 1 : 0;
}

int CTdocPT95TitrData::IsIntersecCandidate(int i) const {
  return IsIntersecType(orv::tdoc::ElementAt(m_Candidate, Index16(i)).GetType()) ? 1 : 0;
}

int CTdocPT95TitrData::IsAutoEPCandidate(int i) const { return IsIntersecCandidate(i) ? 0 : 1; }

short CTdocPT95TitrData::GetEPCountForcib() const {
  IMPDPUPT83_MANAGE_STATE();
  return static_cast<short>(orv::tdoc::CountForced(m_EPDataEP, m_EPDataEPCnt));
}

int CTdocPT95TitrData::GetAutoEPCandidateCount() const {
  IMPDPUPT83_MANAGE_STATE();
  return Used(m_Candidate, m_CandidateCnt) - GetIntersecCandidateCount();
}

int CTdocPT95TitrData::GetIntersecCandidateCount() const {
  IMPDPUPT83_MANAGE_STATE();
  return orv::tdoc::CountIntersec(m_Candidate, m_CandidateCnt);
}

// --- End-point and candidate lists ---------------------------------------------

void CTdocPT95TitrData::InitEPData() {
  IMPDPUPT83_MANAGE_STATE();
  m_EPDataEPCnt = 0;
  for (CTdocPT95EPData& ep : m_EPDataEP) ep.InitParameter();
}

void CTdocPT95TitrData::AddEPDataEP(CTdocPT95EPData ep) {
  IMPDPUPT83_MANAGE_STATE();
  orv::tdoc::Append(m_EPDataEP, m_EPDataEPCnt, ep);
}

void CTdocPT95TitrData::DeleteEPDataEP(short k) {
  IMPDPUPT83_MANAGE_STATE();
  orv::tdoc::RemoveAt(m_EPDataEP, m_EPDataEPCnt, k - 1);
}

void CTdocPT95TitrData::AddForceEPDataEP(CTdocPT95EPData ep) {
  IMPDPUPT83_MANAGE_STATE();
  orv::tdoc::InsertForced(m_EPDataEP, m_EPDataEPCnt, ep, VolumeGreater);
}

void CTdocPT95TitrData::DeleteForceEPDataEP(short k) {
  IMPDPUPT83_MANAGE_STATE();
  orv::tdoc::RemoveNthForced(m_EPDataEP, m_EPDataEPCnt, k);
}

void CTdocPT95TitrData::InitCandidateData() {
  IMPDPUPT83_MANAGE_STATE();
  m_CandidateCnt = 0;
  for (CTdocPT95CandidateData& candidate : m_Candidate) candidate.InitParameter();
}

void CTdocPT95TitrData::AddCandidateData(CTdocPT95CandidateData candidate) {
  IMPDPUPT83_MANAGE_STATE();
  orv::tdoc::Append(m_Candidate, m_CandidateCnt, candidate);
}

// --- Graph ranges and display texts -----------------------------------------------

ORV_TDOC_IMPLEMENT_GRAPH_RANGES(CTdocPT95TitrData)

int CTdocPT95TitrData::GetConnectCh() const {
  IMPDPUPT83_MANAGE_STATE();
  return CTdocPT83Common::GetStrChNoFromDetectMode(GetTitrParaDetectMain());
}

CString CTdocPT95TitrData::GetFormattedEPDataVolume(int i) const {
  IMPDPUPT83_MANAGE_STATE();
  return EP(i).GetFormattedVolume();
}

CString CTdocPT95TitrData::GetFormattedEPDataLevel(int i) const {
  IMPDPUPT83_MANAGE_STATE();
  return EP(i).GetFormattedLevel(GetTitrParaDetectMain());
}

ORV_TDOC_IMPLEMENT_CURVE_TEXTS(CTdocPT95TitrData)

void CTdocPT95TitrData::SetCalcVarListCalcVarValueIndex(int i, const CString& value) {
  IMPDPUPT83_MANAGE_STATE();
  CString trimmed(value);
  trimmed.Trim();
  m_Varlist.SetCalcVarValueIndex(i, trimmed);
}

// --- Liquid temperature and corrected volumes ------------------------------------

// The burette's temperature stands for the liquid's when the method says so
// (compensation mode 2) and the instrument measured it.
CString CTdocPT95TitrData::GetTitrLiquTemp() const {
  IMPDPUPT83_MANAGE_STATE();
  if (GetCalcParaCalcTempComp() == 2 && m_BuretTempFlag != 0) return m_BuretTemp;
  return GetCalcParaLiquTemp();
}

// V × (1 + A·d/10^3 + B·d²/10^6), d = compensation minus liquid temperature,
// step by step in decimal arithmetic. In mode 2 a burette temperature within
// the instrument's range (-5 to 105 exclusive) stands for the liquid's.
CString CTdocPT95TitrData::GetCorrectedEPVolume(int i) const {
  IMPDPUPT83_MANAGE_STATE();
  const CString volume = GetEPVolume(i);
  const short mode = GetCalcParaCalcTempComp();
  if (mode == 0 || GetEPEnable(i) == 0) return volume;
  const CBCD v = BCDFromText(volume);
  CBCD liquid = BCDFromText(GetCalcParaLiquTemp());
  const CBCD compensation = BCDFromText(GetCalcParaCompTemp());
  const CBCD burette = BCDFromText(m_BuretTemp);
  const CBCD a = BCDFromText(GetCalcParaParameterA());
  const CBCD b = BCDFromText(GetCalcParaParameterB());
  if (mode == 2 && burette > CBCD("-5.0") && burette < CBCD("105.0")) liquid = burette;
  const CBCD d = compensation - liquid;
  const CBCD factor = (CBCD(1) + (a * d) / CBCD(1000)) + ((b * d) * d) / CBCD(1000000);
  return DecimalText(v * factor, 4);
}

// --- Result checks and formatted results ------------------------------------------

int CTdocPT95TitrData::IsPassCalcResultCheck(int i) const {
  IMPDPUPT83_MANAGE_STATE();
  const short j = Index16(i);
  const CBCD standard = BCDFromText(GetCalcParaStdValue(j));
  const CBCD permit = BCDFromText(GetCalcParaPermit(j));
  if (GetCalcParaCalcCheck(j) == 0 || IsCalcResultError(i)) return 0;
  const CBCD result = BCDFromText(GetCalcResult(j));
  return (result >= standard - permit && result <= standard + permit) ? 1 : 0;
}

CString CTdocPT95TitrData::GetFormattedCalcResult(int i) const {
  IMPDPUPT83_MANAGE_STATE();
  if (!InRange(i, kCalcResultCount)) return CString();
  if (IsCalcResultError(i)) return CQVariant::NoNumericStr(4, 4);
  return m_CalcResult[i];
}

CString CTdocPT95TitrData::GetFormattedCalcCheckLow(int i) const {
  IMPDPUPT83_MANAGE_STATE();
  if (!InRange(i, kCalcResultCount)) return CString();
  const short j = static_cast<short>(i);
  return DecimalText(BCDFromText(GetCalcParaStdValue(j)) - BCDFromText(GetCalcParaPermit(j)), 4);
}

CString CTdocPT95TitrData::GetFormattedCalcCheckHigh(int i) const {
  IMPDPUPT83_MANAGE_STATE();
  if (!InRange(i, kCalcResultCount)) return CString();
  const short j = static_cast<short>(i);
  return DecimalText(BCDFromText(GetCalcParaStdValue(j)) + BCDFromText(GetCalcParaPermit(j)), 4);
}

// --- Readings of the curve -------------------------------------------------------------

double CTdocPT95TitrData::GetDataListUnitVol(int i) const {
  IMPDPUPT83_MANAGE_STATE();
  return orv::tdoc::UnitVolume(m_DataList, m_DataListCnt, i);
}

double CTdocPT95TitrData::GetLevelFromVolume(double volume) const {
  IMPDPUPT83_MANAGE_STATE();
  return orv::tdoc::LevelFromVolume(m_DataList, m_DataListCnt, volume);
}

// Two points of one time give no line and so no volume.
double CTdocPT95TitrData::GetVTFromDataList(int time) const {
  IMPDPUPT83_MANAGE_STATE();
  const double volume =
      orv::tdoc::VolumeAtTime(m_DataList, m_DataListCnt, time, [](double) { return 0.0; });
  return std::isfinite(volume) ? volume : 0.0;
}

// The line between the first two neighbouring points whose volumes enclose
// the volume, through their levels rounded to the main detection mode's
// decimals. The scale k cancels out; the order of the steps decides the
// last digits. Two points of one volume give no line and so no level.
int CTdocPT95TitrData::GetDataListLevelfromVolume(double volume, double* level) const {
  IMPDPUPT83_MANAGE_STATE();
  const short mode = GetTitrParaDetectMain();
  const int decimals = CTdocPT83Common::GetDecimalFromDetectMode(mode);
  const bool pH = CTdocPT83Common::GetUnitFromDetectMode(mode) == CTdocPT83Common::kUnitPH;
  const double k = pH ? 14.0 : 20.0;
  const int used = Used(m_DataList, m_DataListCnt);
  if (used < 3) return 0;
  for (int i = 0; i + 1 < used; ++i) {
    const double v0 = m_DataList[i].GetVolume();
    const double v1 = m_DataList[i + 1].GetVolume();
    if (!((v0 <= volume && volume <= v1) || (v0 >= volume && volume >= v1))) continue;
    if (v0 == v1) return 0;
    const double l0 = CQVariant::fround(m_DataList[i].GetLevel(), decimals, 0);
    const double l1 = CQVariant::fround(m_DataList[i + 1].GetLevel(), decimals, 0);
    const double b = l0 * k * 0.01;
    const double c = l1 * k * 0.01;
    const double s = (c - b) / (v1 * 10 - v0 * 10);
    const double value = (b - s * (v0 * 10) + s * volume * 10) * 1000 / (k * 10);
    const double rounded = CQVariant::fround(value, decimals, 0);
    if (!std::isfinite(rounded)) return 0;
    if (level != nullptr) *level = rounded;
    return 1;
  }
  return 0;
}
