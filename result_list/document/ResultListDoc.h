// The document of both result lists: it holds no data of its own, only the
// busy flag of a running refresh and the result cache of its build (table,
// condition, sort), bound to the application's one cache database.
#pragma once

#include "Document.h"
#include "TitrResultFileCache.h"

class CDaoDatabase;

namespace orv::list {

// The build's cache, with its applied condition readable.
class ListCache : public CTitrResultFileCache {
 public:
  const CResultFindCondition& Condition() const { return m_Condition; }
};

class ResultListDoc : public CDocument {
 public:
  ResultListDoc();
  ~ResultListDoc() override;

  ListCache& Cache() { return m_cache; }
  // Rebuilds the cache from the data folder and its subfolders, then
  // requeries it; the busy flag is set meanwhile.
  int Refresh();
  int GetCount() { return m_cache.GetCount(); }
  int ReadRow(int row, CResultCacheRecord& record, int id) { return m_cache.ReadRow(row, record, id); }
  void Requery() { m_cache.Requery(1); }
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
  int m_bBusy = 0;
  ListCache m_cache;
};

}  // namespace orv::list
