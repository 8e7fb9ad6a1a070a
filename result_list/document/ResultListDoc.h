// The document of both result lists: it holds no data of its own, only the
// busy flag of a running refresh and the result cache of its build (table,
// condition, sort), bound to the application's one cache database.
#pragma once

#include "Document.h"
#include "TitrResultFileCache.h"

class CDaoDatabase;

namespace orv::list {

// Messages of a failed refresh and of a refused list query, each followed
// by the one that names the cache file and the database's reason.
constexpr UINT IDS_REFRESH_FAILED = 20004;
constexpr UINT IDS_QUERY_FAILED = 20021;
constexpr UINT IDS_CACHE_FAILURE_DETAIL = 20022;

// The build's cache, with its applied condition readable.
class ListCache : public CTitrResultFileCache {
 public:
  const CResultFindCondition& Condition() const { return m_Condition; }

  // What the list query is opened with: condition and sort.
  struct QueryState {
    CResultFindCondition condition;
    int sortKey;
    int descending;
  };
  QueryState State() const { return {m_Condition, m_nSortKey, m_bDescending}; }
  void SetState(const QueryState& state) {
    m_Condition = state.condition;
    m_nSortKey = state.sortKey;
    m_bDescending = state.descending;
  }
};

class ResultListDoc : public CDocument {
 public:
  ResultListDoc();
  ~ResultListDoc() override;

  ListCache& Cache() { return m_cache; }
  // Rebuilds the cache from the data folder and its subfolders, then
  // requeries it; the busy flag is set meanwhile. [Files] InitMDB becomes 0
  // after a rebuild that went through; a failed one keeps the rows before,
  // is told to the user with the cache file and the reason, and sets the
  // key so that the next start rebuilds.
  int Refresh();
  int GetCount() { return m_cache.GetCount(); }
  int ReadRow(int row, CResultCacheRecord& record, int id) { return m_cache.ReadRow(row, record, id); }
  // Opens the list query with the cache's condition and sort. One that the
  // database refuses is told to the user and the condition and sort of the
  // list shown before come back, so the list stays as it was.
  bool Requery();
  void SetCondition(const CResultFindCondition* condition) { m_cache.SetCondition(condition); }
  bool IsConditionApplied() const;
  void SetSortColumn(int id) { m_cache.SetSortColumn(id); }
  // The document of a row: its file name joined to its folder.
  CString GetResultFilePath(int row);
  bool IsBusy() const { return m_bBusy != 0; }

  // The frame stays open while a refresh runs.
  BOOL CanCloseFrame(CFrameWnd* frame) override;
  // Nothing is ever modified or saved here.
  BOOL IsModified() override { return FALSE; }

  // The data folder a refresh scans.
  static CString DataFolder();
  // The application's cache database, for the document to bind; tests
  // and the program set it at start.
  static void SetDatabase(CDaoDatabase* database);

 private:
  // The message of a failure with the cache file and the reason.
  void ReportFailure(UINT what);

  int m_bBusy = 0;
  ListCache m_cache;
  // The condition and sort of the list query last opened.
  ListCache::QueryState m_shown;
};

}  // namespace orv::list
