// CTitrResultFileCache of the KF build: the cache of HV-83 and HC-83 results
// in tblKFResultCache of Corla6KF.mdb.
#pragma once

#include <memory>

#include "DocumentRow.h"
#include "KfCacheRow.h"
#include "ResultCacheBase.h"
#include "ResultCacheRecord.h"
#include "ResultDatabase.h"

class CTdocHC83TitrData;
class CTdocHV83TitrData;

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
  // row from the query (the Str texts, not the numbers). 1 filled, 0
  // refused, -1 after a database failure.
  int ReadRow(int row, CResultCacheRecord& record, int id);

  // By the extension, without regard to case: .tdc HC-83, .tdv HV-83; any
  // other is not read (0).
  int AddResultFile(const char* path) override;
  int AddHC83ResultFile(const char* path);
  int AddHV83ResultFile(const char* path);

 protected:
  CString SortKeyText(int id, bool descending) const override;

  CResultCacheRecord m_RememberedRow;

 private:
  int AddKfRow(const char* path, bool loaded, const orv::cache::KfRowValues& row, const char* head,
               void (*values)(const orv::cache::KfRowValues&, orv::cache::InsertValues&));

  // Kept from one document of a refresh to the next.
  orv::cache::InsertValues m_values;
  std::unique_ptr<CTdocHC83TitrData> m_pHC83;
  std::unique_ptr<CTdocHV83TitrData> m_pHV83;
};

namespace orv::cache {
// A document read into row values: false when it did not load or was written
// by another record.
bool ReadHC83Row(const char* path, KfRowValues& row);
bool ReadHV83Row(const char* path, KfRowValues& row);
}  // namespace orv::cache
