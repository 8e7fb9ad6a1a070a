// What the PT and KF result caches share: the connection, the list query
// with its condition, sort state and row count, the distinct column values,
// and the refresh that walks the data folder. Each build's
// CTitrResultFileCache adds its row record, its row reading and its document
// reading.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CacheSql.h"
#include "Collections.h"
#include "DaoDatabase.h"
#include "DaoRecordset.h"
#include "OrvString.h"
#include "ResultFindCondition.h"
#include "UpdateProgress.h"

class CWnd;

namespace orv::cache {

// A column whose distinct values fill a list of the filter dialog.
struct DistinctColumn {
  int kind;
  const char* column;
};

// The parts in which the two builds differ.
struct CacheBuild {
  const char* table;
  const char* listHead;  // SELECT ... FROM <table> (with its trailing blank)
  int initialSortKey;
  std::vector<DistinctColumn> distinctColumns;
  std::vector<const char*> documentSuffixes;  // compared without regard to case
  std::vector<const char*> listColumns;       // the columns of listHead, in order
};

class ResultCacheBase {
 public:
  virtual ~ResultCacheBase();
  ResultCacheBase(const ResultCacheBase&) = delete;
  ResultCacheBase& operator=(const ResultCacheBase&) = delete;

  // Binds the cache to a database (not owned) and closes the list query.
  void SetDatabase(CDaoDatabase* database);
  // Closes the list query; its row count becomes -1.
  void Close();

  // A copy of the condition; none clears the cache's own.
  void SetCondition(const CResultFindCondition* condition);
  // The same column again turns the direction; another keeps it.
  void SetSortColumn(int id);
  int GetSortColumn() const { return m_nSortKey; }
  int IsDescending() const { return m_bDescending; }

  // Opens the list query (closeFirst: anew, in place of the open one); 1
  // when open, 0 after a database failure, which leaves the query that was
  // open as it was.
  int Requery(int closeFirst);
  // Rows of the list query, or -1.
  int GetCount();
  // The distinct values of one column; answers the list query's row count
  // (-1 when not counted), 0 for a kind without a column, -1 when there is
  // no open database or after a database failure.
  int GetFileDistinctInfo(int kind, CStringArray& values);

  // Rebuilds the table from the documents under the folder, as one
  // transaction: 1 when the new rows are in; 0 when the storage failed
  // (full, read-only, locked past the wait, an I/O error), which leaves the
  // rows of the refresh before and the reason in GetFailureReason. A row
  // the table refuses skips its document only.
  int Refresh(const char* folder, CWnd* parent, int recursive);
  // Adds the documents of one folder (and of its subfolders); 1. Stops at
  // the first failure of the storage.
  int ScanFolder(const char* folder, CWnd* parent, int recursive);
  // Reads one document and inserts its row: 1 inserted, 0 not.
  virtual int AddResultFile(const char* path) = 0;

  // How the refresh shows its progress; without a display by default.
  void SetUpdateProgressFactory(UpdateProgressFactory factory);

  // The database's own text of the failure that ended the last refresh
  // that failed, or of the last query that failed.
  const CString& GetFailureReason() const { return m_strFailure; }

  // The clauses and statement of the list query.
  CString GetWhere() const;
  CString GetOrderBy() const;
  CString GetListStatement() const;

 protected:
  ResultCacheBase(CDaoDatabase* database, CacheBuild build);

  // The ORDER BY text of a sort key (the build's identifier table), without
  // the general " DESC ".
  virtual CString SortKeyText(int id, bool descending) const = 0;

  // The value of the list query's column (its place in the build's
  // listColumns) in the current row; the columns are looked up by name once
  // per opening.
  COleVariant ListField(int column) const;
  // Takes the stored values of the current row of the list query, for the
  // three below.
  void ReadListRow();
  // The same as IntField, TextField and DateField of ListField give, read
  // from the stored values without a variant where a value is of its
  // column's kind; a text goes into the caller's string, whose memory is
  // used again.
  int ListInt(int column) const;
  void ListText(int column, CString& text) const;
  COleDateTime ListDate(int column) const;

  // Runs an INSERT or DELETE with its log lines; 1 when it ran. A failure
  // of the storage ends a running refresh; so does any failure when the
  // statement's row is not the document's own (rowOnly false).
  int ExecuteLogged(const CString& statement, bool rowOnly = true);
  // Runs the INSERT of head and values with the same log lines, its values
  // bound to the statement prepared once; values that are no plain
  // literals go through the statement's text.
  int ExecuteInsert(const char* head, InsertValues& values);
  // A row read can be served only from an open, counted list query.
  bool MayReadRow(int row) const;
  // Logs a caught failure of a query, keeps its reason and forgets the row
  // count.
  void LogQueryFailure(const CDaoException& failure);
  void LogQueryFailure(const std::bad_alloc& failure);
  bool IsDocumentName(const std::string& name) const;

  // A column's value in a row record: NULL gives 0, an empty text or a
  // null date; a value of the wrong kind (a foreign file) gives the same.
  static int IntField(const COleVariant& value);
  static CString TextField(const COleVariant& value);
  static COleDateTime DateField(const COleVariant& value);

  CacheBuild m_build;
  CDaoDatabase* m_pDatabase;
  CDaoRecordset m_rsList;
  int m_nRowCount = -1;
  CResultFindCondition m_Condition;
  int m_bPositionMoved = 1;
  std::unique_ptr<UpdateProgress> m_pProgress;
  int m_nSortKey;
  int m_bDescending = 1;

 private:
  bool TransactionStep(void (CDaoDatabase::*step)(), const char* name);
  // Logs a caught failure's text and keeps it as the reason.
  void LogFailure(const CDaoException& failure);
  void LogFailure(const std::bad_alloc& failure);
  // Logs the failed statement with the failure's text; a failure that is
  // more than a row refused by the table ends a running refresh.
  void StatementFailed(const char* statement, const CDaoException& failure, bool rowOnly);
  void StatementFailed(const char* statement, const std::bad_alloc& failure);

  // The reason of the last failure.
  CString m_strFailure;
  // Set by the first failure that ends the running refresh (its reason is
  // kept from then on); the refresh then reads no more documents.
  bool m_bRefreshFailed = false;

  UpdateProgressFactory m_progressFactory;
  // The INSERT statements with a mark for each value, by head.
  std::vector<std::pair<const char*, std::string>> m_markedInserts;
  // The list query's column of listColumns' entry; throws for one it lacks.
  int ListIndex(int column) const;

  // The stored values of the row ReadListRow took.
  std::vector<orv::db::StoredValue> m_rowValues;
  // The list query's column of each of listColumns; -1 for one it lacks.
  std::vector<int> m_listFieldIndex;
  // Folders entered by the running refresh, so that a link back up the
  // tree cannot make it walk in circles.
  std::set<std::string> m_scanned;
};

}  // namespace orv::cache
