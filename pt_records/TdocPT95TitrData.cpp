#include "TdocPT95TitrData.h"

#include "TdocDocumentFile.h"

namespace {
constexpr const char* kClassName = "CTdocPT95TitrData";
}  // namespace

ORV_TDOC_IMPLEMENT_LIFECYCLE(CTdocPT95TitrData)

#define ORV_PT95_TITRDATA_COPY_PART(Class, name) m_##name = src.m_##name;
#define ORV_PT95_TITRDATA_COPY_COUNT(name, limit) m_##name = src.m_##name;
#define ORV_PT95_TITRDATA_INIT_PART(Class, name) m_##name.InitParameter();
#define ORV_PT95_TITRDATA_INIT_COUNT(name, limit) m_##name = 0;
// Every reported constant starts as "0.0".
#define ORV_PT95_TITRDATA_INIT_CONSTANTS(type, name, count) \
  for (type & element : m_##name) element = "0.0";
#define ORV_PT95_TITRDATA_SERIALIZE_PART(Class, name) m_##name.Serialize(ar);
#define ORV_PT95_TITRDATA_TRANSFER(type, name, def) orv::tdoc::Transfer(ar, m_##name);
#define ORV_PT95_TITRDATA_TRANSFER_ELEMENT(type, name, count) orv::tdoc::Transfer(ar, m_##name[i]);

CTdocPT95TitrData& CTdocPT95TitrData::operator=(const CTdocPT95TitrData& src) {
  IMPDPUPT83_MANAGE_STATE();
  ORV_PT95_TITRDATA_UNIT_PARTS(ORV_PT95_TITRDATA_COPY_PART)
  ORV_TDOC_ARRAY_COPY(CTdocPT95TitrDataUnitInfo, DRUInfo, kDRUCount)
  ORV_PT95_TITRDATA_START_FIELDS(ORV_TDOC_COPY)
  ORV_PT95_TITRDATA_RESULT_ARRAYS(ORV_TDOC_ARRAY_COPY)
  ORV_PT95_TITRDATA_COUNTS(ORV_PT95_TITRDATA_COPY_COUNT)
  ORV_TDOC_ARRAY_COPY(CTdocPT95EPData, EPDataEP, kEPDataCount)
  ORV_PT95_TITRDATA_FINAL_FIELDS(ORV_TDOC_COPY)
  ORV_PT95_TITRDATA_OVER_FIELDS(ORV_TDOC_COPY)
  ORV_TDOC_ARRAY_COPY(CTdocPT95DataListData, DataList, kDataListCount)
  ORV_TDOC_ARRAY_COPY(CTdocPT95CandidateData, Candidate, kCandidateCount)
  ORV_PT95_TITRDATA_CONST_ARRAYS(ORV_TDOC_ARRAY_COPY)
  ORV_PT95_TITRDATA_SINGLE_CONSTANTS(ORV_TDOC_COPY)
  ORV_PT95_TITRDATA_STOP_FIELDS(ORV_TDOC_COPY)
  ORV_PT95_TITRDATA_BODY_PARTS(ORV_PT95_TITRDATA_COPY_PART)
  ORV_PT95_TITRDATA_RECALC_FIELDS(ORV_TDOC_COPY)
  m_EditInfo = src.m_EditInfo;
  return *this;
}

void CTdocPT95TitrData::InitParameter() {
  IMPDPUPT83_MANAGE_STATE();
  InitMembers(true);
}

void CTdocPT95TitrData::InitMembers(bool elements) {
  // One reading of the clock for the three date-times of a new record.
  const COleDateTime now = COleDateTime::GetCurrentTime();
  ORV_PT95_TITRDATA_UNIT_PARTS(ORV_PT95_TITRDATA_INIT_PART)
  for (CTdocPT95TitrDataUnitInfo& unit : m_DRUInfo) unit.InitParameter();
  ORV_PT95_TITRDATA_START_FIELDS(ORV_TDOC_INIT)
  for (int i = 0; i < kCalcResultCount; ++i) {
    m_CalcResult[i] = "0.0";
    m_CalcUnit[i].Empty();
    m_CalcSuccess[i] = 0;
  }
  ORV_PT95_TITRDATA_COUNTS(ORV_PT95_TITRDATA_INIT_COUNT)
  ORV_PT95_TITRDATA_FINAL_FIELDS(ORV_TDOC_INIT)
  ORV_PT95_TITRDATA_OVER_FIELDS(ORV_TDOC_INIT)
  if (elements) {
    for (CTdocPT95EPData& ep : m_EPDataEP) ep.InitParameter();
    for (CTdocPT95DataListData& point : m_DataList) point.InitParameter();
    for (CTdocPT95CandidateData& candidate : m_Candidate) candidate.InitParameter();
  }
  ORV_PT95_TITRDATA_CONST_ARRAYS(ORV_PT95_TITRDATA_INIT_CONSTANTS)
  ORV_PT95_TITRDATA_SINGLE_CONSTANTS(ORV_TDOC_INIT)
  ORV_PT95_TITRDATA_STOP_FIELDS(ORV_TDOC_INIT)
  ORV_PT95_TITRDATA_BODY_PARTS(ORV_PT95_TITRDATA_INIT_PART)
  ORV_PT95_TITRDATA_RECALC_FIELDS(ORV_TDOC_INIT)
  m_EditInfo.InitParameter();
}

// Only "1.00" is written and read. A load reads straight into the members,
// so a document that ends early leaves what was read before the end.
void CTdocPT95TitrData::Serialize(CArchive& ar) {
  IMPDPUPT83_MANAGE_STATE();
  if (ar.IsStoring()) {
    orv::tdoc::StoreHeader(ar, kClassName, "1.00");
    TransferMembers(ar, true);
    return;
  }
  Load(ar, true);
}

bool CTdocPT95TitrData::Load(CArchive& ar, bool curve) {
  if (orv::tdoc::LoadHeader(ar, kClassName, {"1.00"}).IsEmpty()) return false;
  TransferMembers(ar, curve);
  return true;
}

// Everything after the version, in stored order; every array whole,
// whatever its count.
void CTdocPT95TitrData::TransferMembers(CArchive& ar, bool curve) {
  using orv::tdoc::Transfer;
  using orv::tdoc::TransferArray;
  using orv::tdoc::TransferCount;
  ORV_PT95_TITRDATA_UNIT_PARTS(ORV_PT95_TITRDATA_SERIALIZE_PART)
  orv::tdoc::SerializeEach(ar, m_DRUInfo);
  ORV_PT95_TITRDATA_START_FIELDS(ORV_PT95_TITRDATA_TRANSFER)
  for (int i = 0; i < kCalcResultCount; ++i) {
    ORV_PT95_TITRDATA_RESULT_ARRAYS(ORV_PT95_TITRDATA_TRANSFER_ELEMENT)
  }
  TransferCount(ar, m_EPDataEPCnt, kEPDataCount);
  orv::tdoc::SerializeOrPassEach(ar, m_EPDataEP, curve);
  ORV_PT95_TITRDATA_FINAL_FIELDS(ORV_PT95_TITRDATA_TRANSFER)
  TransferCount(ar, m_DataListCnt, kDataListCount);
  ORV_PT95_TITRDATA_OVER_FIELDS(ORV_PT95_TITRDATA_TRANSFER)
  orv::tdoc::SerializeOrPassEach(ar, m_DataList, curve);
  TransferCount(ar, m_CandidateCnt, kCandidateCount);
  orv::tdoc::SerializeOrPassEach(ar, m_Candidate, curve);
  TransferArray(ar, m_ConstPK);
  TransferArray(ar, m_ConstFCO);
  Transfer(ar, m_ConstFI);
  TransferArray(ar, m_ConstPD);
  TransferArray(ar, m_ConstVTi);
  Transfer(ar, m_ConstDV);
  TransferArray(ar, m_ConstBL);
  TransferArray(ar, m_ConstTF);
  ORV_PT95_TITRDATA_STOP_FIELDS(ORV_PT95_TITRDATA_TRANSFER)
  ORV_PT95_TITRDATA_BODY_PARTS(ORV_PT95_TITRDATA_SERIALIZE_PART)
  ORV_PT95_TITRDATA_RECALC_FIELDS(ORV_PT95_TITRDATA_TRANSFER)
  m_EditInfo.Serialize(ar);
}

int CTdocPT95TitrData::LoadTitrDataFile(const char* path) {
  IMPDPUPT83_MANAGE_STATE();
  return orv::tdoc::LoadDocumentFile(path, *this);
}

int CTdocPT95TitrData::LoadTitrDataFileWithoutCurve(const char* path) {
  IMPDPUPT83_MANAGE_STATE();
  return orv::tdoc::ReadOwnDocumentFile(path, [this](CArchive& ar) {
    InitMembers(false);
    return Load(ar, false);
  });
}

int CTdocPT95TitrData::SaveTitrDataFile(const char* path) {
  IMPDPUPT83_MANAGE_STATE();
  return orv::tdoc::SaveDocumentFile(path, *this);
}
