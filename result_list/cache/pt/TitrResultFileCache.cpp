#include "TitrResultFileCache.h"

#include <cstring>

#include "CacheLog.h"
#include "DocumentRow.h"
#include "Log.h"
#include "QFile.h"
#include "TdocPT83TitrData.h"
#include "TdocPT95TitrData.h"

namespace {

using orv::cache::CacheBuild;

CacheBuild PtBuild() {
  return CacheBuild{
      "tblResultCache",
      CTitrResultFileCache::kListHead,
      4,
      {{1, "SampleName"},
       {2, "LotNo"},
       {6, "HiSampleNo"},
       {8, "MethodName"},
       {17, "ComPort"},
       {18, "LoginName"}},
      {".tda", ".tda7"},
      {"ID",         "SampleName",     "LotNo",          "Status",     "TitrStartTime", "HiSampleNo",
       "LoSampleNo", "MethodName",     "Result1",        "Result2",    "Result3",       "Result4",
       "Result5",    "ResultFilename", "ResultFilepath", "ComPort",    "LoginName",     "Mode",
       "Form",       "ReagentName",    "PreampCode",     "MachineName"}};
}

bool EndsWith(const char* text, const char* suffix) {
  const size_t length = std::strlen(text);
  const size_t suffixLength = std::strlen(suffix);
  return length >= suffixLength && std::strcmp(text + length - suffixLength, suffix) == 0;
}

// The fields the identifier names, from one record into another.
void CopyField(const CResultCacheRecord& from, CResultCacheRecord& to, int id) {
  switch (id) {
    case -1: to = from; break;
    case 1: to.SampleName = from.SampleName; break;
    case 2: to.LotNo = from.LotNo; break;
    case 3: to.Status = from.Status; break;
    case 4: to.TitrStartTime = from.TitrStartTime; break;
    case 5:
      to.HiSampleNo = from.HiSampleNo;
      to.LoSampleNo = from.LoSampleNo;
      break;
    case 6: to.MethodName = from.MethodName; break;
    case 7: case 8: case 9: case 10: case 11: to.Result[id - 7] = from.Result[id - 7]; break;
    case 12: to.ResultFilename = from.ResultFilename; break;
    case 13: to.ComPort = from.ComPort; break;
    case 14: to.LoginName = from.LoginName; break;
    case 15: to.Mode = from.Mode; break;
    case 16: to.Form = from.Form; break;
    case 17: to.ReagentName = from.ReagentName; break;
    case 18: to.PreampCode = from.PreampCode; break;
    case 19: to.MachineName = from.MachineName; break;
    case 101: to.ID = from.ID; break;
    case 102: to.ResultFilepath = from.ResultFilepath; break;
    default: break;
  }
}

}  // namespace

const char* const CTitrResultFileCache::kListHead =
    "SELECT ID, SampleName, LotNo, Status, TitrStartTime, HiSampleNo, LoSampleNo, MethodName, "
    "Result1, Result2, Result3, Result4, Result5, ResultFilename, ResultFilepath, ComPort, "
    "LoginName, Mode, Form, ReagentName, PreampCode, MachineName FROM tblResultCache ";

const orv::cache::ResultDatabaseKind CTitrResultFileCache::kDatabase = {
    "Corla6PT.mdb", "tblResultCache",
    "CREATE TABLE tblResultCache("
    "ID             COUNTER  PRIMARY KEY, "
    "SampleName     varchar(40), "
    "LotNo          varchar(20), "
    "Status         byte, "
    "TitrStartTime  datetime, "
    "HiSampleNo     byte, "
    "LoSampleNo     byte, "
    "MethodName     varchar(255), "
    "Result1        varchar(20), "
    "Result2        varchar(20), "
    "Result3        varchar(20), "
    "Result4        varchar(20), "
    "Result5        varchar(20), "
    "ResultVal1     double, "
    "ResultVal2     double, "
    "ResultVal3     double, "
    "ResultVal4     double, "
    "ResultVal5     double, "
    "ResultFilename varchar(255), "
    "ResultFilepath varchar(255), "
    "ComPort        byte, "
    "LoginName      varchar(30), "
    "Mode           byte, "
    "Form           byte, "
    "ReagentName    varchar(20), "
    "PreampCode     byte, "
    "MachineName    varchar(8) "
    ")"};

CTitrResultFileCache::CTitrResultFileCache(CDaoDatabase* database)
    : ResultCacheBase(database, PtBuild()) {}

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
  static const char* const kColumns[] = {nullptr,         "SampleName", "LotNo",   "Status",
                                         "TitrStartTime", nullptr,      "MethodName"};
  static const char* const kLater[] = {"ResultFilename", "ComPort",   "LoginName",  "Mode",
                                       "Form",           "ReagentName", "PreampCode", "MachineName"};
  CString text;
  if (id >= 1 && id <= 6 && kColumns[id]) return kColumns[id];
  if (id == 5) return descending ? "HiSampleNo DESC , LoSampleNo" : "HiSampleNo, LoSampleNo";
  if (id >= 7 && id <= 11) {
    // Results without a number after the numbers, in either direction.
    const int n = id - 6;
    text.Format(descending ? "ResultVal%d IS NULL, ResultVal%d DESC, Result%d" : "ResultVal%d IS NULL, ResultVal%d, Result%d",
                n, n, n);
    return text;
  }
  if (id >= 12 && id <= 19) return kLater[id - 12];
  if (id == 101) return "ID";
  if (id == 102) return "ResultFilepath";
  return "TitrStartTime";
}

int CTitrResultFileCache::ReadRow(int row, CResultCacheRecord& record, int id) {
  if (!MayReadRow(row)) return 0;
  try {
    if (m_rsList.GetAbsolutePosition() == row && !m_bPositionMoved && m_RememberedRow.ID >= 0) {
      CopyField(m_RememberedRow, record, id);
      return 1;
    }
    m_rsList.SetAbsolutePosition(row);
    // Into the remembered row, which is served only once it is whole.
    m_bPositionMoved = 1;
    ReadListRow();
    CResultCacheRecord& read = m_RememberedRow;
    int k = 0;
    read.ID = ListInt(k++);
    ListText(k++, read.SampleName);
    ListText(k++, read.LotNo);
    read.Status = ListInt(k++);
    read.TitrStartTime = ListDate(k++);
    read.HiSampleNo = ListInt(k++);
    read.LoSampleNo = ListInt(k++);
    ListText(k++, read.MethodName);
    for (CString& result : read.Result) ListText(k++, result);
    ListText(k++, read.ResultFilename);
    ListText(k++, read.ResultFilepath);
    read.ComPort = ListInt(k++);
    ListText(k++, read.LoginName);
    read.Mode = ListInt(k++);
    read.Form = ListInt(k++);
    ListText(k++, read.ReagentName);
    read.PreampCode = ListInt(k++);
    ListText(k++, read.MachineName);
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
  orv::cache::PtRowValues row;
  // The model is chosen by the extension as written: X.TDA7 goes to the
  // PT-83 record, which then finds a document of another record.
  bool loaded = false;
  if (EndsWith(path, ".tda7")) {
    if (!m_pPT95) m_pPT95 = std::make_unique<CTdocPT95TitrData>();
    loaded = orv::cache::ReadRecordRow(*m_pPT95, path, row,
                                       orv::cache::PtRowFromPT95<CTdocPT95TitrData>);
  } else {
    if (!m_pPT83) m_pPT83 = std::make_unique<CTdocPT83TitrData>();
    loaded = orv::cache::ReadRecordRow(*m_pPT83, path, row, orv::cache::PtRowFromPT83);
  }
  if (!loaded) {
    orv::cache::LogLine(1, "Load Titration data failed : %s", path);
    return 0;
  }
  orv::cache::LogLine(2, "Load Titration data successed : %s", path);
  orv::cache::PtInsertValues(row, m_values);
  return ExecuteInsert(orv::cache::kPtInsertHead, m_values);
}

namespace orv::cache {

bool ReadPT83Row(const char* path, PtRowValues& row) {
  return ReadRecordRow<CTdocPT83TitrData>(path, row, PtRowFromPT83);
}

bool ReadPT95Row(const char* path, PtRowValues& row) {
  return ReadRecordRow<CTdocPT95TitrData>(path, row, PtRowFromPT95<CTdocPT95TitrData>);
}

}  // namespace orv::cache
