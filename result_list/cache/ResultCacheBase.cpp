#include "ResultCacheBase.h"

#include <algorithm>
#include <climits>
#include <filesystem>

#include "CacheLog.h"
#include "CacheSql.h"
#include "Log.h"
#include "QFile.h"
#include "QVariant.h"

namespace orv::cache {
namespace {

namespace fs = std::filesystem;

// Ends the outermost scan's progress window and loop guard however the scan
// ends.
class OutermostScan {
 public:
  OutermostScan(std::unique_ptr<UpdateProgress>& progress, std::set<std::string>& scanned,
                const UpdateProgressFactory& factory)
      : progress_(progress), scanned_(scanned), outermost_(!progress) {
    if (!outermost_) return;
    progress_ = factory ? factory() : nullptr;
    if (!progress_) progress_ = std::make_unique<HeadlessUpdateProgress>();
    scanned_.clear();
  }
  ~OutermostScan() {
    if (!outermost_) return;
    progress_.reset();
    scanned_.clear();
  }
  OutermostScan(const OutermostScan&) = delete;
  OutermostScan& operator=(const OutermostScan&) = delete;

 private:
  std::unique_ptr<UpdateProgress>& progress_;
  std::set<std::string>& scanned_;
  bool outermost_;
};

}  // namespace

ResultCacheBase::ResultCacheBase(CDaoDatabase* database, CacheBuild build)
    : m_build(std::move(build)),
      m_pDatabase(database),
      m_rsList(database),
      m_nSortKey(m_build.initialSortKey) {}

ResultCacheBase::~ResultCacheBase() = default;

void ResultCacheBase::SetDatabase(CDaoDatabase* database) {
  m_pDatabase = database;
  Close();
  m_rsList.m_pDatabase = database;
}

void ResultCacheBase::Close() {
  if (m_rsList.IsOpen()) m_rsList.Close();
  m_nRowCount = -1;
}

void ResultCacheBase::SetCondition(const CResultFindCondition* condition) {
  if (condition)
    m_Condition = *condition;
  else
    m_Condition.Initialize();
}

void ResultCacheBase::SetSortColumn(int id) {
  if (id == m_nSortKey)
    m_bDescending = !m_bDescending;
  else
    m_nSortKey = id;
}

void ResultCacheBase::SetUpdateProgressFactory(UpdateProgressFactory factory) {
  m_progressFactory = std::move(factory);
}

// --- The list query -----------------------------------------------------------

CString ResultCacheBase::GetWhere() const {
  const CResultFindCondition& c = m_Condition;
  std::vector<CString> terms;
  CString term;
  if (c.m_bComPort && c.m_nComPort >= 0) {
    term.Format("ComPort=%d", c.m_nComPort);
    terms.push_back(term);
  }
  if (c.m_bHiSampleNo && c.m_nHiSampleNo >= 0) {
    term.Format("HiSampleNo=%d", c.m_nHiSampleNo);
    terms.push_back(term);
  }
  auto addText = [&](int enabled, const CString& value, const char* format) {
    if (!enabled || value.IsEmpty()) return;
    term.Format(format, CQVariant::GetDAOSQLQuate(value, 0).GetString());
    terms.push_back(term);
  };
  addText(c.m_bSampleName, c.m_strSampleName, "SampleName='%s'");
  addText(c.m_bLotNo, c.m_strLotNo, "LotNo='%s'");
  addText(c.m_bMethodName, c.m_strMethodName, "MethodName='%s'");
  addText(c.m_bLoginName, c.m_strLoginName, "LoginName='%s'");
  if (c.m_bTitrDateFrom && c.m_dtTitrDateFrom.GetStatus() == COleDateTime::valid) {
    term.Format("TitrStartTime>=#%s#", DayText(c.m_dtTitrDateFrom).GetString());
    terms.push_back(term);
  }
  if (c.m_bTitrDateTo && c.m_dtTitrDateTo.GetStatus() == COleDateTime::valid) {
    // Before the next day: the whole day counts. The last day of the
    // calendar has no next day and needs no bound.
    const COleDateTime next = c.m_dtTitrDateTo + COleDateTimeSpan(1, 0, 0, 0);
    if (next.GetStatus() == COleDateTime::valid) {
      term.Format("TitrStartTime<#%s#", DayText(next).GetString());
      terms.push_back(term);
    }
  }
  CString where;
  for (const CString& t : terms) {
    if (!where.IsEmpty()) where += " AND ";
    where += t;
  }
  return where.IsEmpty() ? where : "Where " + where;
}

CString ResultCacheBase::GetOrderBy() const {
  const bool descending = m_bDescending != 0;
  return "ORDER BY " + SortKeyText(m_nSortKey, descending) + (descending ? " DESC " : "");
}

CString ResultCacheBase::GetListStatement() const {
  return m_build.listHead + GetWhere() + " " + GetOrderBy();
}

int ResultCacheBase::Requery(int closeFirst) {
  if (!closeFirst && m_rsList.IsOpen()) return 1;
  try {
    const CString statement = GetListStatement();
    CLog::LogOut(2, "SQL Execute : " + statement);
    // Opened beside the query shown, which a statement the database refuses
    // leaves as it was.
    CDaoRecordset opened(m_pDatabase);
    opened.Open(dbOpenSnapshot, statement, dbReadOnly);
    std::vector<int> fieldIndex;
    for (const char* column : m_build.listColumns) fieldIndex.push_back(opened.GetFieldIndex(column));
    m_rsList.Swap(opened);
    m_listFieldIndex.swap(fieldIndex);
    m_nRowCount = -1;
    m_bPositionMoved = 1;
    return 1;
  } catch (const CDaoException& e) {
    LogFailure(e);
  } catch (const std::bad_alloc& e) {
    LogFailure(e);
  }
  return 0;
}

int ResultCacheBase::GetCount() {
  if (!m_pDatabase || !m_pDatabase->IsOpen()) return -1;
  if (!Requery(0)) return -1;
  try {
    if (!m_rsList.IsEOF()) {
      m_rsList.MoveLast();
      m_bPositionMoved = 1;
    }
    m_nRowCount = static_cast<int>(m_rsList.GetRecordCount());
    return m_nRowCount;
  } catch (const CDaoException& e) {
    LogQueryFailure(e);
  } catch (const std::bad_alloc& e) {
    LogQueryFailure(e);
  }
  return -1;
}

int ResultCacheBase::ListIndex(int column) const {
  const int index =
      column >= 0 && column < static_cast<int>(m_listFieldIndex.size()) ? m_listFieldIndex[column] : -1;
  if (index < 0) {
    CString message;
    message.Format("The recordset has no column %s.",
                   column >= 0 && column < static_cast<int>(m_build.listColumns.size())
                       ? m_build.listColumns[column]
                       : "");
    throw CDaoException(CDaoException::itemNotFound, message);
  }
  return index;
}

COleVariant ResultCacheBase::ListField(int column) const { return m_rsList.GetFieldValue(ListIndex(column)); }

// The stored kinds that become the variant their reading expects; any other
// (a cache file changed by hand) goes the variant's way.
void ResultCacheBase::ReadListRow() { m_rsList.GetRowStored(m_rowValues); }

int ResultCacheBase::ListInt(int column) const {
  using orv::db::ColumnKind;
  using orv::db::StoredValue;
  const StoredValue& value = m_rowValues[static_cast<size_t>(ListIndex(column))];
  if (value.storage == StoredValue::Null) return 0;
  if (value.storage == StoredValue::Integer && value.kind != ColumnKind::Double &&
      value.kind != ColumnKind::DateTime && value.integer >= INT_MIN && value.integer <= INT_MAX)
    return static_cast<int>(value.integer);
  return IntField(ListField(column));
}

void ResultCacheBase::ListText(int column, CString& text) const {
  using orv::db::StoredValue;
  const StoredValue& value = m_rowValues[static_cast<size_t>(ListIndex(column))];
  if (value.storage == StoredValue::Null)
    text.Empty();
  else if (value.storage == StoredValue::Text && value.kind != orv::db::ColumnKind::DateTime)
    text.str().assign(value.text);
  else
    text = TextField(ListField(column));
}

COleDateTime ResultCacheBase::ListDate(int column) const {
  using orv::db::StoredValue;
  const StoredValue& value = m_rowValues[static_cast<size_t>(ListIndex(column))];
  if (value.storage == StoredValue::Text && value.kind == orv::db::ColumnKind::DateTime) {
    const COleDateTime date = orv::db::ParseStoredDateTime(value.text);
    if (date.GetStatus() == COleDateTime::valid) return date;
  }
  return DateField(ListField(column));
}

bool ResultCacheBase::MayReadRow(int row) const {
  return m_pDatabase && m_pDatabase->IsOpen() && m_rsList.IsOpen() && row >= 0 && row < m_nRowCount;
}

int ResultCacheBase::IntField(const COleVariant& value) {
  if (value.IsNull() || value.IsEmpty()) return 0;
  try {
    return CQVariant::VarToInt(value);
  } catch (const COleException&) {
    return 0;
  }
}

CString ResultCacheBase::TextField(const COleVariant& value) {
  try {
    return CQVariant::VarToStr(value);
  } catch (const COleException&) {
    return CString();
  }
}

COleDateTime ResultCacheBase::DateField(const COleVariant& value) {
  COleDateTime date;
  if (value.vt == VT_DATE) return COleDateTime(value.dblVal);
  date.SetStatus(value.IsNull() ? COleDateTime::null : COleDateTime::invalid);
  return date;
}

void ResultCacheBase::LogFailure(const CDaoException& failure) {
  LogExceptionText(failure);
  if (!m_bRefreshFailed) m_strFailure = failure.m_strMessage;
}

void ResultCacheBase::LogFailure(const std::bad_alloc& failure) {
  LogExceptionText(failure);
  if (!m_bRefreshFailed) m_strFailure = OutOfMemoryText();
}

void ResultCacheBase::LogQueryFailure(const CDaoException& failure) {
  LogFailure(failure);
  m_nRowCount = -1;
}

void ResultCacheBase::LogQueryFailure(const std::bad_alloc& failure) {
  LogFailure(failure);
  m_nRowCount = -1;
}

int ResultCacheBase::GetFileDistinctInfo(int kind, CStringArray& values) {
  if (!m_pDatabase || !m_pDatabase->IsOpen()) return -1;
  const auto column = std::find_if(m_build.distinctColumns.begin(), m_build.distinctColumns.end(),
                                   [kind](const DistinctColumn& c) { return c.kind == kind; });
  if (column == m_build.distinctColumns.end()) {
    CString line;
    line.Format("CTitrResultFileCache::GetFileDistinctInfo(%d) Failed.(Cannot build SQL)", kind);
    CLog::LogOut(1, line);
    return 0;
  }
  try {
    CString statement;
    statement.Format("SELECT DISTINCT %s as Results FROM %s", column->column, m_build.table);
    CLog::LogOut(2, "SQL Execute : " + statement);
    CDaoRecordset distinct(m_pDatabase);
    distinct.Open(dbOpenSnapshot, statement, dbReadOnly);
    values.RemoveAll();
    for (; !distinct.IsEOF(); distinct.MoveNext()) {
      const COleVariant value = distinct.GetFieldValue("Results");
      CString text;
      switch (value.vt) {
        case VT_I2:
        case VT_I4:
        case VT_UI1:
          text.Format("%d", static_cast<int>(value.intVal));
          break;
        case VT_BSTR:
          text = value.strVal;
          break;
        default:
          continue;
      }
      values.Add(text);
    }
    distinct.Close();
    return m_nRowCount;
  } catch (const CDaoException& e) {
    LogQueryFailure(e);
  } catch (const std::bad_alloc& e) {
    LogQueryFailure(e);
  }
  return -1;
}

// --- The refresh ----------------------------------------------------------------

void ResultCacheBase::StatementFailed(const char* statement, const CDaoException& failure, bool rowOnly) {
  LogLine(1, "SQL Execute Failed : %s", statement);
  LogFailure(failure);
  if (!rowOnly || !failure.RefusesStatement()) m_bRefreshFailed = true;
}

void ResultCacheBase::StatementFailed(const char* statement, const std::bad_alloc& failure) {
  LogLine(1, "SQL Execute Failed : %s", statement);
  LogFailure(failure);
  m_bRefreshFailed = true;
}

int ResultCacheBase::ExecuteLogged(const CString& statement, bool rowOnly) {
  try {
    if (!m_pDatabase) throw CDaoException(CDaoException::notOpen, "The cache has no database.");
    m_pDatabase->Execute(statement, dbFailOnError);
    LogLine(2, "SQL Execute Successed : %s", statement);
    return 1;
  } catch (const CDaoException& e) {
    StatementFailed(statement, e, rowOnly);
  } catch (const std::bad_alloc& e) {
    StatementFailed(statement, e);
  }
  return 0;
}

int ResultCacheBase::ExecuteInsert(const char* head, InsertValues& values) {
  if (!values.Bound()) return ExecuteLogged(values.Statement(head));
  auto marked = std::find_if(m_markedInserts.begin(), m_markedInserts.end(),
                             [head](const auto& entry) { return entry.first == head; });
  if (marked == m_markedInserts.end()) {
    // A head always comes with the same number of values.
    std::string sql = head;
    for (size_t k = 0; k < values.Size(); ++k) sql += k + 1 < values.Size() ? "?," : "?)";
    marked = m_markedInserts.insert(m_markedInserts.end(), {head, sql});
  }
  try {
    if (!m_pDatabase) throw CDaoException(CDaoException::notOpen, "The cache has no database.");
    m_pDatabase->ExecuteWithParameters(marked->second, values.Parameters());
    if (LogWanted(2)) LogLine(2, "SQL Execute Successed : %s", values.Statement(head));
    return 1;
  } catch (const CDaoException& e) {
    StatementFailed(values.Statement(head), e, true);
  } catch (const std::bad_alloc& e) {
    StatementFailed(values.Statement(head), e);
  }
  return 0;
}

bool ResultCacheBase::TransactionStep(void (CDaoDatabase::*step)(), const char* name) {
  try {
    if (!m_pDatabase) throw CDaoException(CDaoException::notOpen, "The cache has no database.");
    (m_pDatabase->*step)();
    return true;
  } catch (const CDaoException& e) {
    StatementFailed(name, e, false);
  } catch (const std::bad_alloc& e) {
    StatementFailed(name, e);
  }
  return false;
}

int ResultCacheBase::Refresh(const char* folder, CWnd* parent, int recursive) {
  CLog::LogOut(2, "Refresh FileList Start");
  m_bRefreshFailed = false;
  // The DELETE and every INSERT are one transaction: a refresh cut short at
  // any moment (a kill, a power cut, a full disk, a lock held elsewhere)
  // leaves the rows of the last refresh, never an emptied table or rows of
  // two refreshes. It also spares a disk flush per document.
  if (TransactionStep(&CDaoDatabase::BeginTrans, "BEGIN TRANSACTION")) {
    try {
      if (ExecuteLogged(CString("DELETE FROM ") + m_build.table, false)) ScanFolder(folder, parent, recursive);
    } catch (...) {
      TransactionStep(&CDaoDatabase::Rollback, "ROLLBACK");
      throw;
    }
    if (m_bRefreshFailed || !TransactionStep(&CDaoDatabase::CommitTrans, "COMMIT"))
      TransactionStep(&CDaoDatabase::Rollback, "ROLLBACK");
  }
  CLog::LogOut(2, "Refresh FileList End");
  const bool failed = m_bRefreshFailed;
  m_bRefreshFailed = false;
  return failed ? 0 : 1;
}

bool ResultCacheBase::IsDocumentName(const std::string& name) const {
  for (const char* suffix : m_build.documentSuffixes) {
    const size_t length = std::char_traits<char>::length(suffix);
    if (name.size() >= length && CString(name.c_str() + name.size() - length).CompareNoCase(suffix) == 0)
      return true;
  }
  return false;
}

int ResultCacheBase::ScanFolder(const char* folder, CWnd* parent, int recursive) {
  OutermostScan scan(m_pProgress, m_scanned, m_progressFactory);
  std::error_code ec;
  const fs::path root(folder ? folder : "");
  const fs::path canonical = fs::canonical(root, ec);
  if (ec || !m_scanned.insert(canonical.string()).second) return 1;

  // Names in byte order, so that a refresh numbers the rows the same way
  // every time whatever order the file system keeps. The kind of each entry
  // comes with the listing where the file system gives it (a link is
  // followed), so a document costs no call of its own to learn it.
  struct Entry {
    std::string name;
    bool directory;
    bool regular;
  };
  std::vector<Entry> entries;
  for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kindError;
    const bool directory = it->is_directory(kindError);
    const bool regular = !kindError && it->is_regular_file(kindError);
    if (!kindError) entries.push_back({it->path().filename().string(), directory, regular});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });

  for (const Entry& entry : entries) {
    if (m_bRefreshFailed) break;
    const std::string& name = entry.name;
    if (CQFile::IsDots(name.c_str())) continue;
    // Hidden folders are walked too; hidden files are never read.
    if (entry.directory) {
      if (recursive) ScanFolder(CQFile::BuildFilePath(folder, name.c_str()), parent, recursive);
      continue;
    }
    // Only plain files: a pipe or a device would never answer a read.
    if (name[0] == '.' || !entry.regular) continue;
    if (!IsDocumentName(name)) continue;
    m_pProgress->ShowFileName(name.c_str());
    AddResultFile(CQFile::BuildFilePath(folder, name.c_str()));
  }
  return 1;
}

}  // namespace orv::cache
