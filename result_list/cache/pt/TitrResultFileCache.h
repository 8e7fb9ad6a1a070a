// CTitrResultFileCache of the PT build: the cache of PT-83, PT-42 and PT-95
// results in tblResultCache of Corla6PT.mdb.
#pragma once

#include <memory>

#include "DocumentRow.h"
#include "PtCacheRow.h"
#include "ResultCacheBase.h"
#include "ResultCacheRecord.h"
#include "ResultDatabase.h"

class CTdocPT83TitrData;
class CTdocPT95TitrData;

class CTitrResultFileCache : public orv::cache::ResultCacheBase {
 public:
  explicit CTitrResultFileCache(CDaoDatabase* database = nullptr);
  ~CTitrResultFileCache() override;

  static const orv::cache::ResultDatabaseKind kDatabase;
  static const char* const kListHead;

  // The database file by the module ini's [Files] SystemMDB (null: the
  // program's own module ini).
  static CString GetResultDatabasePath(const char* moduleIni = nullptr);
  // Makes the database when missing (see ResultDatabase.h); 1 when ready.
  static int CreateResultDatabase(const char* moduleIni = nullptr);

  // Fills the record from a row of the list query (0-based): the field the
  // id names from the row read last when the row is that one, else the whole
  // row from the query. 1 filled, 0 refused, -1 after a database failure.
  int ReadRow(int row, CResultCacheRecord& record, int id);

  // A .tda7 document (so written) is read as a PT-95 result, any other as a
  // PT-83 or PT-42 result; a document written by another record is skipped.
  int AddResultFile(const char* path) override;

 protected:
  CString SortKeyText(int id, bool descending) const override;

  CResultCacheRecord m_RememberedRow;

 private:
  // Kept from one document of a refresh to the next.
  orv::cache::InsertValues m_values;
  std::unique_ptr<CTdocPT83TitrData> m_pPT83;
  std::unique_ptr<CTdocPT95TitrData> m_pPT95;
};

namespace orv::cache {
// A document read into row values: false when it did not load or was written
// by another record.
bool ReadPT83Row(const char* path, PtRowValues& row);
bool ReadPT95Row(const char* path, PtRowValues& row);
}  // namespace orv::cache
