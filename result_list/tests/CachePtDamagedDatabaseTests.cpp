// A damaged database file of the PT cache (CacheDamagedDatabase.h).
#include <gtest/gtest.h>

#include "CacheDamagedDatabase.h"
#include "CachePtTestSupport.h"

namespace {

class PtCacheDamagedDatabaseTest : public orv::test::PtCacheFixture {};

TEST_F(PtCacheDamagedDatabaseTest, DamagedFileOpensOrIsReportedAndIsKept) {
  for (const char* name : {"a.tda", "b.tda", "c.tda"}) Save(name);
  cache_.Refresh(data_.c_str(), nullptr, 1);
  ASSERT_EQ(cache_.GetCount(), 3);
  cache_.Close();
  cache_.SetDatabase(nullptr);
  db_.Close();
  orv::test::ExpectDamagedDatabaseOpensOrIsReported<CTitrResultFileCache, CResultCacheRecord>(ini_);
}

}  // namespace
