// A PT cache over a database and a data folder of its own, and PT-83
// documents made through the record.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "CacheTestSupport.h"
#include "TdocPT83TitrData.h"
#include "TitrResultFileCache.h"

namespace orv::test {

// A PT-83 result with every cached value set.
inline std::unique_ptr<CTdocPT83TitrData> Pt83Record(const char* sample = "Sample A") {
  auto record = std::make_unique<CTdocPT83TitrData>();
  record->SetSampleName(sample);
  record->SetSampleID("LOT-1");
  record->SetCalcParaMeasContents(1);
  record->SetTitrDate(COleDateTime(2012, 5, 2, 10, 20, 30));
  record->SetSampleHighSampleNo(1);
  record->SetSampleLowSampleNo(2);
  record->SetMethodName("Method 1");
  record->SetCalcResult(0, 12.3456);
  record->SetCalcError(0, 0);
  record->SetCalcParaDigit(0, 2);
  record->SetCalcParaFraction(0, 0);
  record->SetConnectCh(2);
  record->SetEditInfoEditOprator("Op1");
  record->SetModeParaTitrMode(3);
  record->SetModeParaTitrForm(1);
  record->SetReagentName("NaOH");
  record->SetPreampCode(4);
  record->SetUnitModel("PT-83");
  return record;
}

class PtCacheFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    std::filesystem::create_directories(data_);
    ASSERT_EQ(CTitrResultFileCache::CreateResultDatabase(ini_.c_str()), 1);
    db_.Open(CTitrResultFileCache::GetResultDatabasePath(ini_.c_str()));
    cache_.SetDatabase(&db_);
    log_.Clear();
  }

  // Saves a PT-83 document under the data folder; change adjusts the record.
  std::string Save(const std::string& name,
                   const std::function<void(CTdocPT83TitrData&)>& change = nullptr) {
    auto record = Pt83Record(std::filesystem::path(name).stem().c_str());
    if (change) change(*record);
    const std::string path = data_ + "/" + name;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    EXPECT_EQ(record->SaveTitrDataFile(path.c_str()), 0);
    return path;
  }

  std::vector<std::vector<std::string>> Rows(const char* sql) { return TableRows(db_, sql); }

  TempFolder folder_;
  std::string ini_ = folder_ / "CorlaAnalyzePT.ini";
  std::string data_ = folder_ / "MeasData";
  LogCapture log_{folder_.Path()};
  CDaoDatabase db_;
  CTitrResultFileCache cache_;
};

}  // namespace orv::test
