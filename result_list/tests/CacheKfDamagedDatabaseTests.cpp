// A damaged database file of the KF cache (CacheDamagedDatabase.h).
#include <gtest/gtest.h>

#include "CacheDamagedDatabase.h"
#include "CacheDocumentFolder.h"
#include "CacheTestSupport.h"
#include "TitrResultFileCache.h"

namespace {

TEST(KfCacheDamagedDatabaseTest, DamagedFileOpensOrIsReportedAndIsKept) {
  orv::test::CodePageScope codePage{932};
  orv::test::TempFolder folder;
  orv::test::LogCapture log{folder.Path()};
  const std::string ini = folder / "CorlaAnalyzeKF.ini";
  const std::string data = folder / "MeasData";
  orv::test::folder::WriteFiveKinds(data);
  ASSERT_EQ(CTitrResultFileCache::CreateResultDatabase(ini.c_str()), 1);
  {
    CDaoDatabase db;
    db.Open(CTitrResultFileCache::GetResultDatabasePath(ini.c_str()));
    CTitrResultFileCache cache(&db);
    cache.Refresh(data.c_str(), nullptr, 1);
    ASSERT_GT(cache.GetCount(), 0);
    cache.Close();
  }
  orv::test::ExpectDamagedDatabaseOpensOrIsReported<CTitrResultFileCache, CResultCacheRecord>(ini);
}

}  // namespace
