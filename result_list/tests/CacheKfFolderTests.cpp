// The KF cache end to end: the data folder of all five kinds, written by the
// records' test-side builders, refreshed and queried.
#include <gtest/gtest.h>

#include "CacheDocumentFolder.h"
#include "CacheTestSupport.h"
#include "TitrResultFileCache.h"

namespace {

using Table = std::vector<std::vector<std::string>>;

class KfFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    orv::test::folder::WriteFiveKinds(data_);
    ASSERT_EQ(CTitrResultFileCache::CreateResultDatabase(ini_.c_str()), 1);
    db_.Open(CTitrResultFileCache::GetResultDatabasePath(ini_.c_str()));
    cache_.SetDatabase(&db_);
  }

  orv::test::CodePageScope codePage_{932};
  orv::test::TempFolder folder_;
  std::string ini_ = folder_ / "CorlaAnalyzeKF.ini";
  std::string data_ = folder_ / "MeasData";
  orv::test::LogCapture log_{folder_.Path()};
  CDaoDatabase db_;
  CTitrResultFileCache cache_;
};

TEST_F(KfFolderTest, KfDocumentsOfBothModelsBecomeRows) {
  EXPECT_EQ(cache_.Refresh(data_.c_str(), nullptr, 1), 1);
  const std::string sample = orv::test::folder::LongJapaneseSample();
  // The operator cut to 30 bytes, the 45-byte sample name to 39 (40 would
  // end in the first byte of a character). HV-83: its result in error as
  // hyphens and a NULL number, no factor; its drift not compensated shows
  // hyphens beside the number. HC-83: no burette volumes.
  EXPECT_EQ(orv::test::TableRows(
                db_,
                "SELECT ResultFilename, ResultFilepath, MachineName, LoginName, MethodName, ComPort, "
                "MeasContents, HiSampleNo, LoSampleNo, SampleName, LotNo, Moisture, StrMoisture, "
                "CalcResult, StrCalcResult, Drift, StrDrift, TitrBurVol, StrTitrBurVol, DoseBurVol, "
                "StrDoseBurVol, Factor, StrFactor, SampleSize, StrSampleSize FROM tblKFResultCache "
                "ORDER BY ID"),
            (Table{{"f.tdv", data_, "HV-83", orv::test::folder::kLongOperator.substr(0, 30), "HV Method",
                    "2", "1", "5", "6", "Oil", "LOT-HV", "123.4568", "123.4568", "NULL", "-----", "3.46",
                    "-----", "2.5", "2.5000", "0", "0.0000", "NULL", "NULL", "5", "5.0000"},
                   {"g.tdc", data_, "HC-83", "OpHC", "HC Method", "1", "2", "9", "10",
                    sample.substr(0, 39), "LOT-HC", "56.8", "56.8", "12.5", "12.50", "0.5", "0.50",
                    "NULL", "NULL", "NULL", "NULL", "0.98765", "0.98765", "5", "5.0000"}}));
  for (const auto& line : log_.Lines())
    EXPECT_EQ(line.find("Load Titration data failed"), std::string::npos) << line;

  // Sorted by the moisture number, largest first, with the dates.
  cache_.SetSortColumn(11);
  ASSERT_EQ(cache_.Requery(1), 1);
  ASSERT_EQ(cache_.GetCount(), 2);
  CResultCacheRecord hv;
  CResultCacheRecord hc;
  ASSERT_EQ(cache_.ReadRow(0, hv, -1), 1);
  ASSERT_EQ(cache_.ReadRow(1, hc, -1), 1);
  EXPECT_EQ(hv.GetResultFilename(), "f.tdv");
  EXPECT_EQ(hv.TitrStartTime, COleDateTime(2015, 3, 4, 5, 6, 7));
  EXPECT_EQ(hv.MeasTime, COleDateTime(1899, 12, 30, 0, 5, 6));
  EXPECT_EQ(hv.StrCalcResult, "-----");
  EXPECT_EQ(hc.GetResultFilename(), "g.tdc");
  EXPECT_EQ(hc.TitrStartTime, COleDateTime(2016, 8, 9, 10, 11, 12));
  EXPECT_EQ(hc.MeasTime, COleDateTime(1899, 12, 30, 23, 59, 58));
  EXPECT_EQ(hc.GetSampleName().str(), sample.substr(0, 39));
  cache_.SetSortColumn(11);  // ascending
  ASSERT_EQ(cache_.Requery(1), 1);
  ASSERT_EQ(cache_.GetCount(), 2);
  CResultCacheRecord first;
  ASSERT_EQ(cache_.ReadRow(0, first, 3), 1);
  EXPECT_EQ(first.GetResultFilename(), "g.tdc");
}

TEST_F(KfFolderTest, DocumentsThatAreNotTheirRecordsAreSkippedAndLogged) {
  namespace fs = std::filesystem;
  // The other model's document under each extension, and a cut one.
  fs::copy_file(data_ + "/f.tdv", data_ + "/hv.tdc");
  fs::copy_file(data_ + "/g.tdc", data_ + "/hc.TDV");
  fs::copy_file(data_ + "/a.tda", data_ + "/pt.tdv");
  fs::copy_file(data_ + "/g.tdc", data_ + "/cut.tdc");
  fs::resize_file(data_ + "/cut.tdc", 400);
  cache_.Refresh(data_.c_str(), nullptr, 0);
  EXPECT_EQ(orv::test::TableRows(db_, "SELECT ResultFilename FROM tblKFResultCache ORDER BY ID"),
            (Table{{"f.tdv"}, {"g.tdc"}}));
  for (const char* name : {"hv.tdc", "hc.TDV", "pt.tdv", "cut.tdc"})
    EXPECT_TRUE(log_.Has("Load Titration data failed : " + data_ + "/" + name)) << name;
}

}  // namespace
