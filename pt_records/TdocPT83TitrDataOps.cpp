// Record operations of CTdocPT83TitrData: comparisons, tests, the end-point
// and candidate lists, interpolation over the curve, corrected end-point
// volumes, graph ranges and the display texts of the record's own values.
#include <cstddef>

#include "QVariant.h"
#include "TdocPT83TitrData.h"

namespace {

using orv::tdoc::Append;
using orv::tdoc::Index16;
using orv::tdoc::InRange;
using orv::tdoc::IsForcedType;
using orv::tdoc::IsIntersecType;
using orv::tdoc::RemoveAt;
using orv::tdoc::RemoveNthForced;
using orv::tdoc::Used;

// End-point type 1: found by level.
constexpr short kTypeLevel = 1;

// Entries of equal volume stay before the new one, so a list in ascending
// order of volume stays so.
template <std::size_t N>
void InsertByVolume(CTdocPT83EPData (&list)[N], short& count, const CTdocPT83EPData& ep) {
  orv::tdoc::InsertForced(list, count, ep, [](const CTdocPT83EPData& a, const CTdocPT83EPData& b) {
    return a.GetVolume() > b.GetVolume();
  });
}

// The lists a titration form edits: Level Stop the level list, Level&EP
// both lists, every other form the end-point list.
template <typename Arg>
void OnListsOfForm(CTdocPT83TitrData& record, void (CTdocPT83TitrData::*onLevelList)(Arg),
                   void (CTdocPT83TitrData::*onEPList)(Arg), Arg arg) {
  const short form = record.GetModeParaTitrForm();
  if (form == 1 || form == 4) (record.*onLevelList)(arg);
  if (form != 1) (record.*onEPList)(arg);
}

CString LevelText(double value, short detectMode) {
  return CQVariant::DoubleToStr(value, CTdocPT83Common::GetDecimalFromDetectMode(detectMode), 0);
}

}  // namespace

// --- Comparisons -------------------------------------------------------------

int CTdocPT83TitrData::operator==(const CTdocPT83TitrData& other) const {
  IMPDPUPT83_MANAGE_STATE();
  if (m_DPUInfo != other.m_DPUInfo || m_UnitInfo != other.m_UnitInfo ||
      m_PAmpInfo != other.m_PAmpInfo)
    return 0;
  return (m_Valid == other.m_Valid && m_TitrDate == other.m_TitrDate &&
          m_CombGroupNo == other.m_CombGroupNo && m_CombGrIndex == other.m_CombGrIndex)
             ? 1
             : 0;
}

int CTdocPT83TitrData::operator!=(const CTdocPT83TitrData& other) const {
  return (*this == other) ? 0 : 1;
}

int CTdocPT83TitrData::IsAgreeStatistics(const CTdocPT83TitrData* other, int bySampleName,
                                         int bySampleNo, int bySampleID) const {
  IMPDPUPT83_MANAGE_STATE();
  if (other == nullptr) return 0;
  if (GetMethodName() != other->GetMethodName() ||
      GetCalcParaMeasContents() != other->GetCalcParaMeasContents())
    return 0;
  if (bySampleName && GetSampleName() != other->GetSampleName()) return 0;
  if (bySampleNo && GetSampleHighSampleNo() != other->GetSampleHighSampleNo()) return 0;
  if (bySampleID) return GetSampleID() == other->GetSampleID() ? 1 : 0;
  return 1;
}

// --- Tests -------------------------------------------------------------------

int CTdocPT83TitrData::IsStat() const {
  IMPDPUPT83_MANAGE_STATE();
  return GetModeParaTitrMode() == 6 ? 1 : 0;
}

int CTdocPT83TitrData::IsIntersection() const {
  IMPDPUPT83_MANAGE_STATE();
  return GetModeParaTitrForm() == 2 ? 1 : 0;
}

// Level Stop, and Level&EP aimed at the level end point, work on the level list.
int CTdocPT83TitrData::IsEPDataEP() const {
  IMPDPUPT83_MANAGE_STATE();
  const short form = GetModeParaTitrForm();
  return (form == 1 || (form == 4 && GetCalcParaTargetEP() == 1)) ? 0 : 1;
}

int CTdocPT83TitrData::IsBeforeWeight() const { return m_FlagBeforeWt == 1 ? 1 : 0; }
int CTdocPT83TitrData::IsStopByReset() const { return m_StopByReset == 1 ? 1 : 0; }
int CTdocPT83TitrData::IsDataListOver() const { return m_DListOver == 1 ? 1 : 0; }
int CTdocPT83TitrData::IsWaitSkip() const { return m_WaitSkip == 1 ? 1 : 0; }

int CTdocPT83TitrData::IsCalcResultError(int i) const {
  return GetCalcError(Index16(i)) == 1 ? 1 : 0;
}

int CTdocPT83TitrData::IsPassCalcResultCheck(int i) const {
  IMPDPUPT83_MANAGE_STATE();
  const short j = InRange(i, kCalcResultCount) ? static_cast<short>(i) : short{0};
  if (GetCalcParaCalcCheck(j) == 0 || IsCalcResultError(i)) return 0;
  const double standard = GetCalcParaStdValue(j);
  const double permit = GetCalcParaPermit(j);
  const double result = GetCalcResult(Index16(i));
  return (standard - permit <= result && result <= standard + permit) ? 1 : 0;
}

// A position outside the end-point list in force (a damaged or hand-edited
// method) counts as not enabled rather than reaching past the list.
int CTdocPT83TitrData::IsEPPositionEnable(short k) const {
  IMPDPUPT83_MANAGE_STATE();
  if (IsStat()) return 1;
  const short j = InRange(k, kCalcResultCount) ? k : short{0};
  const short position = GetCalcParaEPPosition(j);
  if (!InRange(position, GetEPCount())) return 0;
  return GetEPEnable(position) == 1 ? 1 : 0;
}

int CTdocPT83TitrData::IsEPDataForcib(int i) const {
  return IsForcedType(GetEPDataType(i)) ? 1 : 0;
}

// --- The end-point list in force ----------------------------------------------

short CTdocPT83TitrData::GetEPCount() const {
  IMPDPUPT83_MANAGE_STATE();
  return IsEPDataEP() ? m_EPDataEPCnt : m_EPDataLvCnt;
}

short CTdocPT83TitrData::GetEPCountForcib() const {
  IMPDPUPT83_MANAGE_STATE();
  const short count = GetEPCount();
  short forced = 0;
  for (int i = 0; i < count; ++i)
    if (IsEPDataForcib(i)) ++forced;
  return forced;
}

// Field of element i of the list in force; an index outside the list reads
// element 0, as the record's whole-element accessors do.
#define ORV_PT83_EP_IN_FORCE(type, getter, field)                                     \
  type CTdocPT83TitrData::getter(int i) const {                                       \
    return ::orv::tdoc::ElementAt(IsEPDataEP() ? m_EPDataEP : m_EPDataLv, Index16(i)) \
        .Get##field();                                                                \
  }
ORV_PT83_EP_IN_FORCE(short, GetEPDataType, Type)
ORV_PT83_EP_IN_FORCE(short, GetEPEnable, Enable)
ORV_PT83_EP_IN_FORCE(double, GetEPVolume, Volume)
ORV_PT83_EP_IN_FORCE(double, GetEPLevel, Level)
ORV_PT83_EP_IN_FORCE(double, GetTanVol1, TanVol1)
ORV_PT83_EP_IN_FORCE(double, GetTanVol2, TanVol2)
ORV_PT83_EP_IN_FORCE(double, GetTanVol3, TanVol3)
ORV_PT83_EP_IN_FORCE(double, GetTanVol4, TanVol4)
ORV_PT83_EP_IN_FORCE(double, GetTanLev1, TanLev1)
ORV_PT83_EP_IN_FORCE(double, GetTanLev2, TanLev2)
ORV_PT83_EP_IN_FORCE(double, GetTanLev3, TanLev3)
ORV_PT83_EP_IN_FORCE(double, GetTanLev4, TanLev4)
#undef ORV_PT83_EP_IN_FORCE

// --- End-point editing -----------------------------------------------------------

void CTdocPT83TitrData::InitEPData() {
  IMPDPUPT83_MANAGE_STATE();
  m_EPDataEPCnt = 0;
  m_EPDataLvCnt = 0;
  for (CTdocPT83EPData& ep : m_EPDataEP) ep.InitParameter();
  for (CTdocPT83EPData& ep : m_EPDataLv) ep.InitParameter();
}

void CTdocPT83TitrData::AddEPDataEP(CTdocPT83EPData ep) {
  IMPDPUPT83_MANAGE_STATE();
  if (ep.GetType() != kTypeLevel) Append(m_EPDataEP, m_EPDataEPCnt, ep);
}

void CTdocPT83TitrData::AddEPDataLv(CTdocPT83EPData ep) {
  IMPDPUPT83_MANAGE_STATE();
  if (ep.GetType() == kTypeLevel) Append(m_EPDataLv, m_EPDataLvCnt, ep);
}

void CTdocPT83TitrData::AddEPData(CTdocPT83EPData ep) {
  IMPDPUPT83_MANAGE_STATE();
  if (ep.GetType() == kTypeLevel)
    AddEPDataLv(ep);
  else
    AddEPDataEP(ep);
}

void CTdocPT83TitrData::AddForceEPDataEP(CTdocPT83EPData ep) {
  IMPDPUPT83_MANAGE_STATE();
  InsertByVolume(m_EPDataEP, m_EPDataEPCnt, ep);
}

void CTdocPT83TitrData::AddForceEPDataLv(CTdocPT83EPData ep) {
  IMPDPUPT83_MANAGE_STATE();
  InsertByVolume(m_EPDataLv, m_EPDataLvCnt, ep);
}

void CTdocPT83TitrData::AddForceEPData(CTdocPT83EPData ep) {
  IMPDPUPT83_MANAGE_STATE();
  OnListsOfForm(*this, &CTdocPT83TitrData::AddForceEPDataLv, &CTdocPT83TitrData::AddForceEPDataEP,
                ep);
}

void CTdocPT83TitrData::DeleteEPDataEP(short n) {
  IMPDPUPT83_MANAGE_STATE();
  RemoveAt(m_EPDataEP, m_EPDataEPCnt, n - 1);
}

void CTdocPT83TitrData::DeleteEPDataLv(short n) {
  IMPDPUPT83_MANAGE_STATE();
  RemoveAt(m_EPDataLv, m_EPDataLvCnt, n - 1);
}

void CTdocPT83TitrData::DeleteEPData(short n) {
  IMPDPUPT83_MANAGE_STATE();
  OnListsOfForm(*this, &CTdocPT83TitrData::DeleteEPDataLv, &CTdocPT83TitrData::DeleteEPDataEP, n);
}

void CTdocPT83TitrData::DeleteForceEPDataEP(short n) {
  IMPDPUPT83_MANAGE_STATE();
  RemoveNthForced(m_EPDataEP, m_EPDataEPCnt, n);
}

void CTdocPT83TitrData::DeleteForceEPDataLv(short n) {
  IMPDPUPT83_MANAGE_STATE();
  RemoveNthForced(m_EPDataLv, m_EPDataLvCnt, n);
}

void CTdocPT83TitrData::DeleteForceEPData(short n) {
  IMPDPUPT83_MANAGE_STATE();
  OnListsOfForm(*this, &CTdocPT83TitrData::DeleteForceEPDataLv,
                &CTdocPT83TitrData::DeleteForceEPDataEP, n);
}

// --- Candidates --------------------------------------------------------------------

void CTdocPT83TitrData::InitCandidateData() {
  IMPDPUPT83_MANAGE_STATE();
  m_CandidateCnt = 0;
  for (CTdocPT83CandidateData& candidate : m_Candidate) candidate.InitParameter();
}

void CTdocPT83TitrData::AddCandidateData(CTdocPT83CandidateData candidate) {
  IMPDPUPT83_MANAGE_STATE();
  Append(m_Candidate, m_CandidateCnt, candidate);
}

int CTdocPT83TitrData::IsIntersecCandidate(int i) const {
  return IsIntersecType(::orv::tdoc::ElementAt(m_Candidate, Index16(i)).GetType()) ? 1 : 0;
}

int CTdocPT83TitrData::IsAutoEPCandidate(int i) const { return IsIntersecCandidate(i) ? 0 : 1; }

int CTdocPT83TitrData::GetAutoEPCandidateCount() const {
  IMPDPUPT83_MANAGE_STATE();
  return Used(m_Candidate, m_CandidateCnt) - GetIntersecCandidateCount();
}

int CTdocPT83TitrData::GetIntersecCandidateCount() const {
  IMPDPUPT83_MANAGE_STATE();
  return orv::tdoc::CountIntersec(m_Candidate, m_CandidateCnt);
}

// --- Interpolation over the curve points --------------------------------------------

double CTdocPT83TitrData::GetLevelFromVolume(double volume) const {
  IMPDPUPT83_MANAGE_STATE();
  return orv::tdoc::LevelFromVolume(m_DataList, m_DataListCnt, volume);
}

// Two points of one time give no slope: the later point's volume.
double CTdocPT83TitrData::GetVTFromDataList(int time) const {
  IMPDPUPT83_MANAGE_STATE();
  return orv::tdoc::VolumeAtTime(m_DataList, m_DataListCnt, time,
                                 [](double laterVolume) { return laterVolume; });
}

int CTdocPT83TitrData::GetDataListLevelfromVolume(double volume, double* level) const {
  IMPDPUPT83_MANAGE_STATE();
  const int decimals = CTdocPT83Common::GetDecimalFromDetectMode(GetTitrParaDetectMain());
  const int used = Used(m_DataList, m_DataListCnt);
  if (used < 3) return 0;
  for (int i = 0; i + 1 < used; ++i) {
    const double v0 = m_DataList[i].GetVolume();
    const double v1 = m_DataList[i + 1].GetVolume();
    if (!((v0 <= volume && volume <= v1) || (v0 >= volume && volume >= v1))) continue;
    const double r0 = CQVariant::fround(m_DataList[i].GetLevel(), decimals, 0);
    const double r1 = CQVariant::fround(m_DataList[i + 1].GetLevel(), decimals, 0);
    // Two points of one volume give no slope: the first point's level.
    const double y = (v1 != v0) ? r0 + (r1 - r0) * (volume - v0) / (v1 - v0) : r0;
    if (level != nullptr) *level = CQVariant::fround(y, decimals, 0);
    return 1;
  }
  return 0;
}

double CTdocPT83TitrData::GetDataListUnitVol(int i) const {
  IMPDPUPT83_MANAGE_STATE();
  return orv::tdoc::UnitVolume(m_DataList, m_DataListCnt, i);
}

// --- Liquid temperature and corrected volumes ------------------------------------------

double CTdocPT83TitrData::GetTitrLiquTemp() const {
  IMPDPUPT83_MANAGE_STATE();
  if (GetCalcParaLiquComp() == 2 && m_BuretTempFlag == 1) return m_BuretTemp;
  return GetCalcParaLiquTemp();
}

double CTdocPT83TitrData::GetCorrectedEPVolume(int i) const {
  IMPDPUPT83_MANAGE_STATE();
  const double volume = GetEPVolume(i);
  if (GetEPEnable(i) != 1 || GetCalcParaLiquComp() == 0) return volume;
  const double d = GetCalcParaCompTemp() - GetTitrLiquTemp();
  const double a = m_Reagent.GetTempCoefA();
  const double b = m_Reagent.GetTempCoefB();
  return volume * (1.0 + a * d * 0.001 + b * d * d * 0.000001);
}

// --- Graph ranges ---------------------------------------------------------------------

ORV_TDOC_IMPLEMENT_GRAPH_RANGES(CTdocPT83TitrData)

// --- Display texts ------------------------------------------------------------------------

// A level of the method with the decimals of the main detection mode.
#define ORV_PT83_METHOD_LEVEL_TEXT(name)                         \
  CString CTdocPT83TitrData::GetFormatted##name() const {        \
    IMPDPUPT83_MANAGE_STATE();                                   \
    return LevelText(Get##name(), GetTitrParaDetectMain());      \
  }
ORV_PT83_METHOD_LEVEL_TEXT(DoseParaStopLev)
ORV_PT83_METHOD_LEVEL_TEXT(DoseParaDiffStopLev)
ORV_PT83_METHOD_LEVEL_TEXT(CtrlParaChangLev)
ORV_PT83_METHOD_LEVEL_TEXT(CtrlParaLevLower)
ORV_PT83_METHOD_LEVEL_TEXT(CtrlParaLevUpper)
ORV_PT83_METHOD_LEVEL_TEXT(CtrlParaSepaLev)
ORV_PT83_METHOD_LEVEL_TEXT(CtrlParaSepaEndLev)
ORV_PT83_METHOD_LEVEL_TEXT(CtrlParaEndLev)
ORV_PT83_METHOD_LEVEL_TEXT(CtrlParaEndLev1st)
ORV_PT83_METHOD_LEVEL_TEXT(CtrlParaEndLev2nd)
ORV_PT83_METHOD_LEVEL_TEXT(CtrlParaRelChgLev)
ORV_PT83_METHOD_LEVEL_TEXT(CtrlParaStatLev)
ORV_PT83_METHOD_LEVEL_TEXT(CtrlParaOffSetPot)
ORV_PT83_METHOD_LEVEL_TEXT(CtrlParaP2ChangLev)
ORV_PT83_METHOD_LEVEL_TEXT(InitLevel)
ORV_PT83_METHOD_LEVEL_TEXT(FinalLevel)
#undef ORV_PT83_METHOD_LEVEL_TEXT

CString CTdocPT83TitrData::GetFormattedInitTemp() const {
  IMPDPUPT83_MANAGE_STATE();
  if (m_InitTempFlag != 1) return CQVariant::NoNumericStr(3, 1);
  return CQVariant::DoubleToStr(m_InitTemp, 1, 0);
}

CString CTdocPT83TitrData::GetFormattedLiquTemp() const {
  IMPDPUPT83_MANAGE_STATE();
  if (GetCalcParaLiquComp() == 0) return CQVariant::NoNumericStr(3, 1);
  return CQVariant::DoubleToStr(GetTitrLiquTemp(), 1, 0);
}

CString CTdocPT83TitrData::GetFormattedFinalVolume() const {
  IMPDPUPT83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_FinalVolume, 4, 0);
}

CString CTdocPT83TitrData::GetFormattedDoseVolume() const {
  IMPDPUPT83_MANAGE_STATE();
  return CQVariant::DoubleToStr(m_DoseVolume, 4, 0);
}

CString CTdocPT83TitrData::GetFormattedCalcResult(int i) const {
  IMPDPUPT83_MANAGE_STATE();
  if (!InRange(i, kCalcResultCount)) return CString();
  if (IsCalcResultError(i)) return CQVariant::NoNumericStr(5, 0);
  const short k = static_cast<short>(i);
  return CQVariant::DoubleToStr(m_CalcResult[i], GetCalcParaDigit(k), GetCalcParaFraction(k));
}

// Index 5 stands for the check of result 1 once more.
CString CTdocPT83TitrData::GetFormattedCalcCheckLow(int i) const {
  IMPDPUPT83_MANAGE_STATE();
  if (!InRange(i, kCalcResultCount + 1)) return CString();
  const short j = i < kCalcResultCount ? static_cast<short>(i) : short{0};
  return CQVariant::DoubleToStr(GetCalcParaStdValue(j) - GetCalcParaPermit(j),
                                GetCalcParaDigit(j), GetCalcParaFraction(j));
}

CString CTdocPT83TitrData::GetFormattedCalcCheckHigh(int i) const {
  IMPDPUPT83_MANAGE_STATE();
  if (!InRange(i, kCalcResultCount + 1)) return CString();
  const short j = i < kCalcResultCount ? static_cast<short>(i) : short{0};
  return CQVariant::DoubleToStr(GetCalcParaStdValue(j) + GetCalcParaPermit(j),
                                GetCalcParaDigit(j), GetCalcParaFraction(j));
}

CString CTdocPT83TitrData::GetFormattedSampleSize() const {
  IMPDPUPT83_MANAGE_STATE();
  return m_Sample.GetFormattedSize(m_Decimal.GetSampDigit(), m_Decimal.GetSampFraction());
}

CString CTdocPT83TitrData::GetFormattedEPDataVolume(int i) const {
  IMPDPUPT83_MANAGE_STATE();
  return ::orv::tdoc::ElementAt(IsEPDataEP() ? m_EPDataEP : m_EPDataLv, Index16(i))
      .GetFormattedVolume();
}

CString CTdocPT83TitrData::GetFormattedEPDataLevel(int i) const {
  IMPDPUPT83_MANAGE_STATE();
  return ::orv::tdoc::ElementAt(IsEPDataEP() ? m_EPDataEP : m_EPDataLv, Index16(i))
      .GetFormattedLevel(GetTitrParaDetectMain());
}

CString CTdocPT83TitrData::GetFormattedCorrectedEPDataVolume(int i) const {
  IMPDPUPT83_MANAGE_STATE();
  const double corrected = GetCorrectedEPVolume(i);
  if (GetEPEnable(i) != 1 || !(corrected >= 0.0)) return CQVariant::NoNumericStr(4, 4);
  return CQVariant::DoubleToStr(corrected, 4, 0);
}

ORV_TDOC_IMPLEMENT_CURVE_TEXTS(CTdocPT83TitrData)
ORV_TDOC_ELEMENT_TEXT(CTdocPT83TitrData, GetFormattedDataListDegVal, ORV_TDOC_POINTS_USED,
                      m_DataList[i].GetFormattedDegVal(), CQVariant::NoNumericStr(3, 1))
ORV_TDOC_ELEMENT_TEXT(CTdocPT83TitrData, GetFormattedDataListSubVal, ORV_TDOC_POINTS_USED,
                      m_DataList[i].GetFormattedSubVal(
                          CTdocPT83Common::GetDecimalFromDetectMode(GetTitrParaDetectSub())),
                      CQVariant::NoNumericStr(5, 0))
