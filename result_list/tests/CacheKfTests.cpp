// The KF cache: its row record with the cutting setters, the database, the
// INSERT statements of both models, reading rows and the query texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CacheTestSupport.h"
#include "KfCacheRow.h"
#include "PrivateProfile.h"
#include "ResultCacheRecord.h"
#include "TitrResultFileCache.h"

namespace {

using orv::cache::KfRowValues;
using Rows = std::vector<std::vector<std::string>>;

TEST(KfCacheRecordTest, SettersKeepTheColumnsWidths) {
  const orv::test::CodePageScope codePage(932);
  CResultCacheRecord record;
  EXPECT_EQ(record.ID, 0);
  EXPECT_EQ(record.TitrStartTime.GetStatus(), COleDateTime::null);
  EXPECT_EQ(record.MeasTime.GetStatus(), COleDateTime::null);
  record.SetLoginName(std::string(35, 'L').c_str());
  EXPECT_EQ(record.GetLoginName(), CString(std::string(30, 'L')));
  // 45 bytes: one Latin letter, then 22 double-byte characters.
  const std::string sample = "S" + orv::test::Cp932Text(22);
  record.SetSampleName(sample.c_str());
  EXPECT_EQ(record.GetSampleName().str(), "S" + orv::test::Cp932Text(19));  // 39 bytes
  record.SetLotNo(orv::test::Cp932Text(11).c_str());
  EXPECT_EQ(record.GetLotNo().str(), orv::test::Cp932Text(10));
  const std::string longPath(300, 'p');
  record.SetResultFilepath(longPath.c_str());
  record.SetResultFilename(longPath.c_str());
  record.SetMethodName(longPath.c_str());
  EXPECT_EQ(record.GetResultFilepath().GetLength(), 255);
  EXPECT_EQ(record.GetResultFilename().GetLength(), 255);
  EXPECT_EQ(record.GetMethodName().GetLength(), 255);
  record.HiSampleNo = 3;
  record.LoSampleNo = 12;
  EXPECT_EQ(record.GetSampleNoText(), "03-12");
  record.ID = 9;
  CResultCacheRecord copy;
  copy = record;
  EXPECT_EQ(copy.ID, 9);
  EXPECT_EQ(copy.GetSampleName(), record.GetSampleName());
  copy.Initialize();
  EXPECT_EQ(copy.ID, 0);
  EXPECT_EQ(copy.GetSampleName(), "");
}

KfRowValues HandFilled() {
  KfRowValues row;
  row.machineName = "HC-83";
  row.titrStartTime = COleDateTime(2012, 5, 2, 10, 20, 30);
  row.loginName = "Op1";
  row.path = "/data/r1.tdc";
  row.methodName = "KF Method";
  row.comPort = 1;
  row.measContents = 2;
  row.hiSampleNo = 3;
  row.loSampleNo = 4;
  row.sampleName = "It's oil";
  row.lotNo = "LOT-9";
  row.moisture = "123.4";
  row.strMoisture = "123.4";
  row.calcResult = "56.78";
  row.measTime = COleDateTime(1899, 12, 30, 0, 5, 6);
  row.drift = "0.25";
  row.strDrift = "0.25";
  row.titrationVolume = "1.2345";
  row.doseVolume = "--.----";
  row.factor = "0.98765";
  row.sampleSize = "1.0000";
  return row;
}

TEST(KfCacheRowTest, GoldenInsertStatementOfEachModel) {
  EXPECT_EQ(orv::cache::BuildHC83InsertStatement(HandFilled()).str(),
            std::string(orv::cache::kHC83InsertHead) +
                "'HC-83',#2012/05/02 10:20:30#,'Op1','r1.tdc','/data','KF Method',1,2,3,4,'It''s oil',"
                "'LOT-9',123.4,'123.4',56.78,'56.78',#00:05:06#,0.25,'0.25',0.98765,'0.98765',"
                "1.0000,'1.0000')");
  KfRowValues hv = HandFilled();
  hv.machineName = "HV-83";
  hv.path = "/data/r2.tdv";
  // A result in error: hyphens as its text, NULL as its number; no dates.
  hv.calcResult = "-----";
  hv.titrStartTime.SetStatus(COleDateTime::null);
  hv.measTime.SetStatus(COleDateTime::invalid);
  EXPECT_EQ(orv::cache::BuildHV83InsertStatement(hv).str(),
            std::string(orv::cache::kHV83InsertHead) +
                "'HV-83',NULL,'Op1','r2.tdv','/data','KF Method',1,2,3,4,'It''s oil',"
                "'LOT-9',123.4,'123.4',NULL,'-----',NULL,0.25,'0.25',1.2345,'1.2345',"
                "NULL,'--.----',1.0000,'1.0000')");
}

TEST(KfCacheRowTest, MachineNameIsCutInsteadOfLosingTheRow) {
  const orv::test::CodePageScope codePage(932);
  KfRowValues row = HandFilled();
  row.machineName = CString("HC-8" + orv::test::Cp932Text(3) + "9");  // 11 bytes
  const std::string sql = orv::cache::BuildHC83InsertStatement(row).str();
  EXPECT_NE(sql.find("VALUES ('HC-8" + orv::test::Cp932Text(2) + "',"), std::string::npos) << sql;
}

// The getters of a KF record that the row takes.
struct StubKf {
  CString GetUnitModel() const { return "HV-83"; }
  COleDateTime GetTitrDate() const { return COleDateTime(2014, 2, 3, 4, 5, 6); }
  CString GetEditInfoEditOprator() const { return "Op"; }
  CString GetMethodName() const { return "M"; }
  short GetConnectCh() const { return 2; }
  short GetCalcParaMeasContents() const { return 1; }
  short GetSampleHighSampleNo() const { return 5; }
  short GetSampleLowSampleNo() const { return 6; }
  CString GetSampleName() const { return "N"; }
  CString GetSampleID() const { return "I"; }
  double GetMoisture() const { return 12.345678; }
  CString GetFormattedMoisture() const { return "12.35"; }
  CString GetFormattedCalcResult() const { return "0.123"; }
  COleDateTime GetMeasTime() const { return COleDateTime(1899, 12, 30, 0, 1, 2); }
  double GetDrift() const { return 3.456; }
  CString GetFormattedDrift() const { return "3.5"; }
  CString GetFormattedSampleNetWeight() const { return "0.5000"; }
  CString GetFormattedTitrationVolume() const { return "2.000"; }
  CString GetFormattedDoseVolume() const { return "0.000"; }
  CString GetFormattedFactor() const { return "1.00000"; }
};

TEST(KfCacheRowTest, RecordsGiveTheirModelsValues) {
  const KfRowValues hv = orv::cache::KfRowFromHV83(StubKf(), "/d/a.tdv");
  EXPECT_EQ(hv.moisture, "12.3457");  // four decimals for the volumetric model
  EXPECT_EQ(hv.drift, "3.46");
  EXPECT_EQ(hv.titrationVolume, "2.000");
  EXPECT_EQ(hv.doseVolume, "0.000");
  EXPECT_TRUE(hv.factor.IsEmpty());
  const KfRowValues hc = orv::cache::KfRowFromHC83(StubKf(), "/d/a.tdc");
  EXPECT_EQ(hc.moisture, "12.3");  // one for the coulometric
  EXPECT_EQ(hc.factor, "1.00000");
  EXPECT_TRUE(hc.titrationVolume.IsEmpty());
  EXPECT_EQ(orv::cache::BuildHC83InsertStatement(hc).str(),
            std::string(orv::cache::kHC83InsertHead) +
                "'HV-83',#2014/02/03 04:05:06#,'Op','a.tdc','/d','M',2,1,5,6,'N','I',12.3,'12.35',"
                "0.123,'0.123',#00:01:02#,3.46,'3.5',1.00000,'1.00000',0.5000,'0.5000')");
}

class KfCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(CTitrResultFileCache::CreateResultDatabase(ini_.c_str()), 1);
    db_.Open(CTitrResultFileCache::GetResultDatabasePath(ini_.c_str()));
    cache_.SetDatabase(&db_);
  }
  orv::test::TempFolder folder_;
  std::string ini_ = folder_ / "CorlaAnalyzeKF.ini";
  orv::test::LogCapture log_{folder_.Path()};
  CDaoDatabase db_;
  CTitrResultFileCache cache_;
};

TEST_F(KfCacheTest, TableOfTwentyEightColumnsTakesBothModelsRows) {
  EXPECT_EQ(CTitrResultFileCache::GetResultDatabasePath(ini_.c_str()),
            CString((folder_ / "Corla6KF.mdb").c_str()));
  EXPECT_EQ(orv::test::ColumnNames(db_, "tblKFResultCache"),
            (std::vector<std::string>{
                "ID", "MachineName", "TitrStartTime", "LoginName", "ResultFilename", "ResultFilepath",
                "MethodName", "ComPort", "MeasContents", "HiSampleNo", "LoSampleNo", "SampleName",
                "LotNo", "Moisture", "StrMoisture", "CalcResult", "StrCalcResult", "MeasTime", "Drift",
                "StrDrift", "TitrBurVol", "StrTitrBurVol", "DoseBurVol", "StrDoseBurVol", "Factor",
                "StrFactor", "SampleSize", "StrSampleSize"}));
  KfRowValues hv = HandFilled();
  hv.path = "/data/r2.tdv";
  hv.calcResult = "-----";
  db_.Execute(orv::cache::BuildHC83InsertStatement(HandFilled()));
  db_.Execute(orv::cache::BuildHV83InsertStatement(hv));
  EXPECT_EQ(orv::test::TableRows(db_, "SELECT Factor, StrFactor, TitrBurVol, DoseBurVol, StrDoseBurVol, "
                                      "CalcResult, StrCalcResult, MeasTime FROM tblKFResultCache ORDER BY ID"),
            (Rows{{"0.98765", "0.98765", "NULL", "NULL", "NULL", "56.78", "56.78", "00:05:06"},
                  {"NULL", "NULL", "1.2345", "NULL", "--.----", "NULL", "-----", "00:05:06"}}));

  ASSERT_EQ(cache_.GetCount(), 2);
  CResultCacheRecord record;
  ASSERT_EQ(cache_.ReadRow(1, record, -1), 1);  // newest first; both alike: by ID
  CResultCacheRecord other;
  ASSERT_EQ(cache_.ReadRow(0, other, -1), 1);
  const CResultCacheRecord& hc = record.GetResultFilename() == "r1.tdc" ? record : other;
  EXPECT_EQ(hc.MachineName, "HC-83");
  EXPECT_EQ(hc.TitrStartTime, COleDateTime(2012, 5, 2, 10, 20, 30));
  EXPECT_EQ(hc.GetLoginName(), "Op1");
  EXPECT_EQ(hc.GetResultFilepath(), "/data");
  EXPECT_EQ(hc.GetSampleName(), "It's oil");
  EXPECT_EQ(hc.GetLotNo(), "LOT-9");
  EXPECT_EQ(hc.ComPort, 1);
  EXPECT_EQ(hc.MeasContents, 2);
  EXPECT_EQ(hc.StrMoisture, "123.4");
  EXPECT_EQ(hc.StrCalcResult, "56.78");
  EXPECT_EQ(hc.MeasTime, COleDateTime(1899, 12, 30, 0, 5, 6));
  EXPECT_EQ(hc.StrFactor, "0.98765");
  EXPECT_EQ(hc.StrSampleSize, "1.0000");
  EXPECT_EQ(hc.StrTitrBurVol, "");
  // The remembered row answers one field.
  CResultCacheRecord field;
  ASSERT_EQ(cache_.ReadRow(0, field, 11), 1);
  EXPECT_EQ(field.StrMoisture, "123.4");
  EXPECT_EQ(field.ID, 0);
  EXPECT_EQ(field.MachineName, "");
}

// Every text longer than its column is cut there, at a character boundary,
// and logged: the row is stored instead of being refused by the engine.
TEST_F(KfCacheTest, OverlongTextsAreCutToTheirColumnsAndTheRowIsKept) {
  const orv::test::CodePageScope codePage(932);
  const std::string longText = "x" + orv::test::Cp932Text(150);  // 301 bytes
  const std::string cut20 = "x" + orv::test::Cp932Text(9);       // 19 bytes
  KfRowValues hc = HandFilled();
  for (CString* text : {&hc.loginName, &hc.methodName, &hc.sampleName, &hc.lotNo, &hc.machineName,
                        &hc.strMoisture, &hc.calcResult, &hc.strDrift, &hc.factor, &hc.sampleSize})
    *text = longText.c_str();
  hc.path = ("/data/" + std::string(300, 'n') + ".tdc").c_str();
  KfRowValues hv = hc;
  hv.path = "/data/r.tdv";
  hv.titrationVolume = hv.doseVolume = longText.c_str();
  db_.Execute(orv::cache::BuildHC83InsertStatement(hc));
  db_.Execute(orv::cache::BuildHV83InsertStatement(hv));
  const Rows rows = orv::test::TableRows(
      db_,
      "SELECT MachineName, LoginName, length(ResultFilename), MethodName, SampleName, LotNo, "
      "StrMoisture, StrCalcResult, StrDrift, StrFactor, StrSampleSize, StrTitrBurVol, StrDoseBurVol "
      "FROM tblKFResultCache ORDER BY ID");
  const std::string cut8 = "x" + orv::test::Cp932Text(3);
  const std::string cut30 = "x" + orv::test::Cp932Text(14);
  const std::string cut40 = "x" + orv::test::Cp932Text(19);
  const std::string cut255 = "x" + orv::test::Cp932Text(127);
  EXPECT_EQ(
      rows,
      (Rows{{cut8, cut30, "255", cut255, cut40, cut20, cut20, cut20, cut20, cut20, cut20, "NULL", "NULL"},
            {cut8, cut30, "5", cut255, cut40, cut20, cut20, cut20, cut20, "NULL", cut20, cut20, cut20}}));
  EXPECT_TRUE(log_.Has("Text cut to 40 bytes : SampleName of /data/r.tdv"));
  EXPECT_TRUE(log_.Has("Text cut to 20 bytes : StrCalcResult of /data/r.tdv"));
}

TEST_F(KfCacheTest, DocumentsGoToTheirModelByExtension) {
  const std::string tdc = folder_ / "r.TDC";
  const std::string tdv = folder_ / "r.tdv";
  std::ofstream(tdc) << "x";
  std::ofstream(tdv) << "x";
  EXPECT_EQ(cache_.AddResultFile(tdc.c_str()), 0);
  EXPECT_TRUE(log_.Has("Load Titration data failed : " + tdc));
  EXPECT_EQ(cache_.AddResultFile(tdv.c_str()), 0);
  EXPECT_TRUE(log_.Has("Load Titration data failed : " + tdv));
  log_.Clear();
  EXPECT_EQ(cache_.AddResultFile((folder_ / "r.tda").c_str()), 0);
  EXPECT_TRUE(log_.Lines().empty());
  orv::test::ProgressRecord progress;
  cache_.SetUpdateProgressFactory(orv::test::RecordingFactory(progress));
  EXPECT_EQ(cache_.Refresh(folder_.Path().c_str(), nullptr, 1), 1);
  EXPECT_EQ(progress.names, (std::vector<std::string>{"r.TDC", "r.tdv"}));
  EXPECT_TRUE(log_.Has("SQL Execute Successed : DELETE FROM tblKFResultCache"));
}

TEST(KfCacheQueryTextTest, StatementsBySortKeyAndDistinctKinds) {
  const std::string head = CTitrResultFileCache::kListHead;
  CTitrResultFileCache cache;
  EXPECT_EQ(cache.GetListStatement().str(), head + " ORDER BY TitrStartTime DESC ");
  const std::pair<int, const char*> keys[] = {
      {0, "MachineName"},   {2, "LoginName"},   {3, "ResultFilename"}, {4, "MethodName"},
      {5, "ComPort"},       {6, "MeasContents"}, {8, "SampleName"},    {9, "LotNo"},
      {10, "SampleSize"},   {11, "Moisture"},   {12, "CalcResult"},    {13, "MeasTime"},
      {14, "Drift"},        {15, "TitrBurVol"}, {16, "DoseBurVol"},    {17, "Factor"},
      {101, "ID"},          {102, "ResultFilepath"}, {18, "TitrStartTime"}, {-1, "TitrStartTime"}};
  for (const auto& [id, column] : keys) {
    CTitrResultFileCache sorted;
    sorted.SetSortColumn(id);
    EXPECT_EQ(sorted.GetOrderBy().str(), std::string("ORDER BY ") + column + " DESC ") << id;
  }
  CTitrResultFileCache byNumber;
  byNumber.SetSortColumn(7);
  EXPECT_EQ(byNumber.GetOrderBy(), "ORDER BY HiSampleNo DESC , LoSampleNo DESC ");
  byNumber.SetSortColumn(7);
  EXPECT_EQ(byNumber.GetOrderBy(), "ORDER BY HiSampleNo, LoSampleNo");
}

TEST_F(KfCacheTest, DistinctKindsOfTheKfBuild) {
  db_.Execute(orv::cache::BuildHC83InsertStatement(HandFilled()));
  const std::pair<int, const char*> kinds[] = {{11, "SampleName"}, {12, "LotNo"}, {9, "HiSampleNo"},
                                               {6, "MethodName"},  {7, "ComPort"}, {3, "LoginName"}};
  for (const auto& [kind, column] : kinds) {
    CStringArray values;
    EXPECT_EQ(cache_.GetFileDistinctInfo(kind, values), -1) << kind;
    EXPECT_EQ(values.GetSize(), 1) << kind;
    EXPECT_TRUE(log_.Has(std::string("SQL Execute : SELECT DISTINCT ") + column +
                         " as Results FROM tblKFResultCache"));
  }
  CStringArray values;
  EXPECT_EQ(cache_.GetFileDistinctInfo(1, values), 0);
  EXPECT_TRUE(log_.Has("CTitrResultFileCache::GetFileDistinctInfo(1) Failed.(Cannot build SQL)"));
}

}  // namespace
