#include "TdocPT83TitrData.h"

#include <algorithm>

#include "DPUDate.h"
#include "TdocDocumentFile.h"
#include "TdocRecordOps.h"

namespace {

constexpr const char* kClassName = "CTdocPT83TitrData";
constexpr const char* kVersionWritten = "2.00";

// MeasTime of a new record: second 0 of the instruments' clock.
COleDateTime InstrumentClockZero() {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  DPUDateFromSeconds(0.0, year, month, day, hour, minute, second);
  return COleDateTime(year, month, day, hour, minute, second);
}

}  // namespace

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT83TitrData)

#define ORV_PT83_TITRDATA_COPY_PART(Class, name) m_##name = src.m_##name;
#define ORV_PT83_TITRDATA_COPY_COUNT(name, limit) m_##name = src.m_##name;
#define ORV_PT83_TITRDATA_INIT_PART(Class, name) m_##name.InitParameter();
#define ORV_PT83_TITRDATA_INIT_COUNT(name, limit) m_##name = 0;
#define ORV_PT83_TITRDATA_SERIALIZE_PART(Class, name) m_##name.Serialize(ar);
#define ORV_PT83_TITRDATA_TRANSFER(type, name, def) orv::tdoc::Transfer(ar, m_##name);
#define ORV_PT83_TITRDATA_TRANSFER_COUNT(name, limit) orv::tdoc::TransferCount(ar, m_##name, limit);
#define ORV_PT83_TITRDATA_SERIALIZE_ELEMENTS(type, name, count) \
  orv::tdoc::SerializeOrPassEach(ar, m_##name, curve);

CTdocPT83TitrData& CTdocPT83TitrData::operator=(const CTdocPT83TitrData& src) {
  IMPDPUPT83_MANAGE_STATE();
  ORV_PT83_TITRDATA_UNIT_PARTS(ORV_PT83_TITRDATA_COPY_PART)
  ORV_PT83_TITRDATA_FLAG_FIELDS(ORV_TDOC_COPY)
  ORV_PT83_TITRDATA_ADDED_FIELDS(ORV_TDOC_COPY)
  ORV_PT83_TITRDATA_HEAD_FIELDS(ORV_TDOC_COPY)
  ORV_PT83_TITRDATA_BODY_PARTS(ORV_PT83_TITRDATA_COPY_PART)
  ORV_TDOC_ARRAY_COPY(double, CommonBlank, kCommonBlankCount)
  ORV_PT83_TITRDATA_COUNTS(ORV_PT83_TITRDATA_COPY_COUNT)
  ORV_TDOC_ARRAY_COPY(short, BefoBuretNo, kBefoCount)
  ORV_TDOC_ARRAY_COPY(double, BefoVolume, kBefoCount)
  ORV_PT83_TITRDATA_FINAL_FIELDS(ORV_TDOC_COPY)
  ORV_TDOC_ARRAY_COPY(double, CalcResult, kCalcResultCount)
  ORV_TDOC_ARRAY_COPY(short, CalcError, kCalcResultCount)
  ORV_TDOC_ARRAY_COPY(double, BeforeResult, kCalcResultCount)
  ORV_PT83_TITRDATA_BEFORE_FVOLUME_FIELDS(ORV_TDOC_COPY)
  ORV_PT83_TITRDATA_ELEMENT_ARRAYS(ORV_TDOC_ARRAY_COPY)
  m_EditInfo = src.m_EditInfo;
  return *this;
}

void CTdocPT83TitrData::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  InitMembers(true);
}

void CTdocPT83TitrData::InitMembers(bool elements) {
  // One reading of the clock, so that a new record's TitrDate and
  // RecalcDate are equal.
  const COleDateTime now = COleDateTime::GetCurrentTime();
  const COleDateTime measZero = InstrumentClockZero();
  ORV_PT83_TITRDATA_UNIT_PARTS(ORV_PT83_TITRDATA_INIT_PART)
  ORV_PT83_TITRDATA_FLAG_FIELDS(ORV_TDOC_INIT)
  ORV_PT83_TITRDATA_ADDED_FIELDS(ORV_TDOC_INIT)
  ORV_PT83_TITRDATA_HEAD_FIELDS(ORV_TDOC_INIT)
  ORV_PT83_TITRDATA_BODY_PARTS(ORV_PT83_TITRDATA_INIT_PART)
  std::fill(std::begin(m_CommonBlank), std::end(m_CommonBlank), 0.0);
  ORV_PT83_TITRDATA_COUNTS(ORV_PT83_TITRDATA_INIT_COUNT)
  std::fill(std::begin(m_BefoBuretNo), std::end(m_BefoBuretNo), short{1});
  std::fill(std::begin(m_BefoVolume), std::end(m_BefoVolume), 0.0);
  ORV_PT83_TITRDATA_FINAL_FIELDS(ORV_TDOC_INIT)
  std::fill(std::begin(m_CalcResult), std::end(m_CalcResult), 0.0);
  std::fill(std::begin(m_CalcError), std::end(m_CalcError), short{1});
  std::fill(std::begin(m_BeforeResult), std::end(m_BeforeResult), 0.0);
  ORV_PT83_TITRDATA_BEFORE_FVOLUME_FIELDS(ORV_TDOC_INIT)
  m_EditInfo.InitParameter();
  if (!elements) return;
  for (CTdocPT83DataListData& point : m_DataList) point.InitParameter();
  for (CTdocPT83CandidateData& candidate : m_Candidate) candidate.InitParameter();
  for (CTdocPT83EPData& ep : m_EPDataEP) ep.InitParameter();
  for (CTdocPT83EPData& ep : m_EPDataLv) ep.InitParameter();
}

// Version "2.00" adds WaitSkip after everything else; "1.00" documents that
// carry it anyway load without it.
void CTdocPT83TitrData::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  if (ar.IsStoring()) {
    orv::tdoc::StoreHeader(ar, kClassName, kVersionWritten);
    TransferMembers(ar, true);
    orv::tdoc::StoreValue(ar, m_WaitSkip);
    return;
  }
  Load(ar, true);
}

bool CTdocPT83TitrData::Load(CArchive& ar, bool curve) {
  const CString version = orv::tdoc::LoadHeader(ar, kClassName, {"1.00", kVersionWritten});
  if (version.IsEmpty()) return false;
  // Read straight into the members: a document that ends early leaves what
  // was read before the end.
  TransferMembers(ar, curve);
  m_WaitSkip = 0;
  if (version.str() == kVersionWritten) orv::tdoc::LoadValue(ar, m_WaitSkip);
  return true;
}

// Everything between the version and WaitSkip, in stored order.
void CTdocPT83TitrData::TransferMembers(CArchive& ar, bool curve) {
  ORV_PT83_TITRDATA_UNIT_PARTS(ORV_PT83_TITRDATA_SERIALIZE_PART)
  ORV_PT83_TITRDATA_FLAG_FIELDS(ORV_PT83_TITRDATA_TRANSFER)
  ORV_PT83_TITRDATA_HEAD_FIELDS(ORV_PT83_TITRDATA_TRANSFER)
  ORV_PT83_TITRDATA_BODY_PARTS(ORV_PT83_TITRDATA_SERIALIZE_PART)
  orv::tdoc::TransferArray(ar, m_CommonBlank);
  orv::tdoc::TransferCount(ar, m_BefoRsltCnt, kBefoCount);
  for (int k = 0; k < kBefoCount; ++k) {
    orv::tdoc::Transfer(ar, m_BefoBuretNo[k]);
    orv::tdoc::Transfer(ar, m_BefoVolume[k]);
  }
  ORV_PT83_TITRDATA_FINAL_FIELDS(ORV_PT83_TITRDATA_TRANSFER)
  for (int k = 0; k < kCalcResultCount; ++k) {
    orv::tdoc::Transfer(ar, m_CalcResult[k]);
    orv::tdoc::Transfer(ar, m_CalcError[k]);
  }
  ORV_PT83_TITRDATA_LIST_COUNTS(ORV_PT83_TITRDATA_TRANSFER_COUNT)
  orv::tdoc::TransferArray(ar, m_BeforeResult);
  ORV_PT83_TITRDATA_BEFORE_FVOLUME_FIELDS(ORV_PT83_TITRDATA_TRANSFER)
  ORV_PT83_TITRDATA_ELEMENT_ARRAYS(ORV_PT83_TITRDATA_SERIALIZE_ELEMENTS)
  m_EditInfo.Serialize(ar);
}

int CTdocPT83TitrData::LoadTitrDataFile(const char* path) {
  IMPDPUPT83_MANAGE_STATE();
  return orv::tdoc::LoadDocumentFile(path, *this);
}

int CTdocPT83TitrData::LoadTitrDataFileWithoutCurve(const char* path) {
  IMPDPUPT83_MANAGE_STATE();
  return orv::tdoc::ReadOwnDocumentFile(path, [this](CArchive& ar) {
    InitMembers(false);
    return Load(ar, false);
  });
}

int CTdocPT83TitrData::SaveTitrDataFile(const char* path) {
  IMPDPUPT83_MANAGE_STATE();
  return orv::tdoc::SaveDocumentFile(path, *this);
}
