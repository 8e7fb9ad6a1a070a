#include "TitrResultFileCache.h"

#include "CacheLog.h"
#include "CacheSql.h"
#include "DebugOutput.h"
#include "DocumentRow.h"
#include "Log.h"
#include "QFile.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"

namespace {

using orv::cache::CacheBuild;

CacheBuild KfBuild() {
  return CacheBuild{"tblKFResultCache",
                    CTitrResultFileCache::kListHead,
                    1,
                    {{11, "SampleName"},
                     {12, "LotNo"},
                     {9, "HiSampleNo"},
                     {6, "MethodName"},
                     {7, "ComPort"},
                     {3, "LoginName"}},
                    {".tdc", ".tdv"},
                    {"ID",
                     "MachineName",
                     "TitrStartTime",
                     "LoginName",
                     "ResultFilename",
                     "ResultFilepath",
                     "MethodName",
                     "ComPort",
                     "MeasContents",
                     "HiSampleNo",
                     "LoSampleNo",
                     "LotNo",
                     "SampleName",
                     "StrMoisture",
                     "StrCalcResult",
                     "MeasTime",
                     "StrDrift",
                     "StrTitrBurVol",
                     "StrDoseBurVol",
                     "StrFactor",
                     "StrSampleSize"}};
}

// The fields the identifier names, from one record into another.
void CopyField(const CResultCacheRecord& from, CResultCacheRecord& to, int id) {
  switch (id) {
    case -1: to = from; break;
    case 0: to.MachineName = from.MachineName; break;
    case 1: to.TitrStartTime = from.TitrStartTime; break;
    case 2: to.SetLoginName(from.GetLoginName()); break;
    case 3: to.SetResultFilename(from.GetResultFilename()); break;
    case 4: to.SetMethodName(from.GetMethodName()); break;
    case 5: to.ComPort = from.ComPort; break;
    case 6: to.MeasContents = from.MeasContents; break;
    case 7:
      to.HiSampleNo = from.HiSampleNo;
      to.LoSampleNo = from.LoSampleNo;
      break;
    case 8: to.SetSampleName(from.GetSampleName()); break;
    case 9: to.SetLotNo(from.GetLotNo()); break;
    case 10: to.StrSampleSize = from.StrSampleSize; break;
    case 11: to.StrMoisture = from.StrMoisture; break;
    case 12: to.StrCalcResult = from.StrCalcResult; break;
    case 13: to.MeasTime = from.MeasTime; break;
    case 14: to.StrDrift = from.StrDrift; break;
    case 15: to.StrTitrBurVol = from.StrTitrBurVol; break;
    case 16: to.StrDoseBurVol = from.StrDoseBurVol; break;
    case 17: to.StrFactor = from.StrFactor; break;
    case 101: to.ID = from.ID; break;
    case 102: to.SetResultFilepath(from.GetResultFilepath()); break;
    default: break;
  }
}

}  // namespace

const char* const CTitrResultFileCache::kListHead =
    "SELECT ID, MachineName, TitrStartTime, LoginName, ResultFilename, ResultFilepath, MethodName, "
    "ComPort, MeasContents, HiSampleNo, LoSampleNo, LotNo, SampleName, Moisture, StrMoisture, "
    "CalcResult, StrCalcResult, MeasTime, Drift, StrDrift, TitrBurVol, StrTitrBurVol, DoseBurVol, "
    "StrDoseBurVol, Factor, StrFactor, SampleSize, StrSampleSize FROM tblKFResultCache ";

const orv::cache::ResultDatabaseKind CTitrResultFileCache::kDatabase = {
    "Corla6KF.mdb", "tblKFResultCache",
    "CREATE TABLE tblKFResultCache("
    "ID             COUNTER  PRIMARY KEY, "
    "MachineName    varchar(8), "
    "TitrStartTime  datetime, "
    "LoginName      varchar(30), "
    "ResultFilename varchar(255), "
    "ResultFilepath varchar(255), "
    "MethodName     varchar(255), "
    "ComPort        byte, "
    "MeasContents   byte, "
    "HiSampleNo     byte, "
    "LoSampleNo     byte, "
    "SampleName     varchar(40), "
    "LotNo          varchar(20), "
    "Moisture       double, "
    "StrMoisture    varchar(20), "
    "CalcResult     double, "
    "StrCalcResult  varchar(20), "
    "MeasTime       datetime, "
    "Drift          double, "
    "StrDrift       varchar(20), "
    "TitrBurVol     double, "
    "StrTitrBurVol  varchar(20), "
    "DoseBurVol     double, "
    "StrDoseBurVol  varchar(20), "
    "Factor         double, "
    "StrFactor      varchar(20), "
    "SampleSize     double, "
    "StrSampleSize  varchar(20) "
    ")"};

CTitrResultFileCache::CTitrResultFileCache(CDaoDatabase* database)
    : ResultCacheBase(database, KfBuild()) {}

CTitrResultFileCache::~CTitrResultFileCache() = default;

CString CTitrResultFileCache::GetResultDatabasePath(const char* moduleIni) {
  const CString ini = moduleIni ? CString(moduleIni) : CQFile::GetModuleIniFile(nullptr);
  return orv::cache::ResultDatabasePath(ini, kDatabase);
}

int CTitrResultFileCache::CreateResultDatabase(const char* moduleIni) {
  const CString ini = moduleIni ? CString(moduleIni) : CQFile::GetModuleIniFile(nullptr);
  return orv::cache::CreateResultDatabase(ini, orv::cache::ResultDatabasePath(ini, kDatabase), kDatabase);
}

CString CTitrResultFileCache::SortKeyText(int id, bool descending) const {
  static const char* const kColumns[] = {
      "MachineName", "TitrStartTime", "LoginName", "ResultFilename", "MethodName", "ComPort",
      "MeasContents", nullptr, "SampleName", "LotNo", "SampleSize", "Moisture", "CalcResult",
      "MeasTime", "Drift", "TitrBurVol", "DoseBurVol", "Factor"};
  if (id == 7) return descending ? "HiSampleNo DESC , LoSampleNo" : "HiSampleNo, LoSampleNo";
  if (id >= 0 && id <= 17) return kColumns[id];
  if (id == 101) return "ID";
  if (id == 102) return "ResultFilepath";
  return "TitrStartTime";
}

int CTitrResultFileCache::ReadRow(int row, CResultCacheRecord& record, int id) {
  if (!MayReadRow(row)) return 0;
  try {
    if (m_rsList.GetAbsolutePosition() == row && !m_bPositionMoved && m_RememberedRow.ID > 0) {
      CopyField(m_RememberedRow, record, id);
      return 1;
    }
    m_rsList.SetAbsolutePosition(row);
    // Into the remembered row, which is served only once it is whole. The
    // Str texts are read, not the numbers beside them.
    m_bPositionMoved = 1;
    ReadListRow();
    CResultCacheRecord& read = m_RememberedRow;
    int k = 0;
    CString text;
    auto truncated = [&](void (CResultCacheRecord::*set)(const char*)) {
      ListText(k++, text);
      (read.*set)(text);
    };
    read.ID = ListInt(k++);
    ListText(k++, read.MachineName);
    read.TitrStartTime = ListDate(k++);
    truncated(&CResultCacheRecord::SetLoginName);
    truncated(&CResultCacheRecord::SetResultFilename);
    truncated(&CResultCacheRecord::SetResultFilepath);
    truncated(&CResultCacheRecord::SetMethodName);
    read.ComPort = ListInt(k++);
    read.MeasContents = ListInt(k++);
    read.HiSampleNo = ListInt(k++);
    read.LoSampleNo = ListInt(k++);
    truncated(&CResultCacheRecord::SetLotNo);
    truncated(&CResultCacheRecord::SetSampleName);
    ListText(k++, read.StrMoisture);
    ListText(k++, read.StrCalcResult);
    read.MeasTime = ListDate(k++);
    ListText(k++, read.StrDrift);
    ListText(k++, read.StrTitrBurVol);
    ListText(k++, read.StrDoseBurVol);
    ListText(k++, read.StrFactor);
    ListText(k++, read.StrSampleSize);
    m_bPositionMoved = 0;
    record = read;
    return 1;
  } catch (const CDaoException& e) {
    LogQueryFailure(e);
  } catch (const std::bad_alloc& e) {
    LogQueryFailure(e);
  }
  return -1;
}

int CTitrResultFileCache::AddResultFile(const char* path) {
  CString extension = CQFile::GetFileExt(path);
  extension.MakeLower();
  if (extension == "tdc") return AddHC83ResultFile(path);
  if (extension == "tdv") return AddHV83ResultFile(path);
  return 0;
}

int CTitrResultFileCache::AddHC83ResultFile(const char* path) {
  if (!m_pHC83) m_pHC83 = std::make_unique<CTdocHC83TitrData>();
  orv::cache::KfRowValues row;
  const bool loaded =
      orv::cache::ReadRecordRow(*m_pHC83, path, row, orv::cache::KfRowFromHC83<CTdocHC83TitrData>);
  return AddKfRow(path, loaded, row, orv::cache::kHC83InsertHead, orv::cache::HC83InsertValues);
}

int CTitrResultFileCache::AddHV83ResultFile(const char* path) {
  if (!m_pHV83) m_pHV83 = std::make_unique<CTdocHV83TitrData>();
  orv::cache::KfRowValues row;
  const bool loaded =
      orv::cache::ReadRecordRow(*m_pHV83, path, row, orv::cache::KfRowFromHV83<CTdocHV83TitrData>);
  return AddKfRow(path, loaded, row, orv::cache::kHV83InsertHead, orv::cache::HV83InsertValues);
}

int CTitrResultFileCache::AddKfRow(const char* path, bool loaded, const orv::cache::KfRowValues& row,
                                   const char* head,
                                   void (*values)(const orv::cache::KfRowValues&, orv::cache::InsertValues&)) {
  if (!loaded) {
    orv::cache::LogLine(1, "Load Titration data failed : %s", path);
    return 0;
  }
  orv::cache::LogLine(2, "Load Titration data successed : %s", path);
  values(row, m_values);
  OutputDebugString(m_values.Statement(head));
  return ExecuteInsert(head, m_values);
}

namespace orv::cache {

bool ReadHC83Row(const char* path, KfRowValues& row) {
  return ReadRecordRow<CTdocHC83TitrData>(path, row, KfRowFromHC83<CTdocHC83TitrData>);
}

bool ReadHV83Row(const char* path, KfRowValues& row) {
  return ReadRecordRow<CTdocHV83TitrData>(path, row, KfRowFromHV83<CTdocHV83TitrData>);
}

}  // namespace orv::cache
