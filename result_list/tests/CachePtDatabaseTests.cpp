// The PT cache database file: where it lies, how it is made and repaired.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CacheTestSupport.h"
#include "MessageBox.h"
#include "PrivateProfile.h"
#include "ResultCacheRecord.h"
#include "TitrResultFileCache.h"

namespace {

namespace fs = std::filesystem;

const std::vector<std::string> kPtColumns = {
    "ID",         "SampleName", "LotNo",          "Status",         "TitrStartTime", "HiSampleNo",
    "LoSampleNo", "MethodName", "Result1",        "Result2",        "Result3",       "Result4",
    "Result5",    "ResultVal1", "ResultVal2",     "ResultVal3",     "ResultVal4",    "ResultVal5",
    "ResultFilename", "ResultFilepath", "ComPort", "LoginName",      "Mode",          "Form",
    "ReagentName", "PreampCode", "MachineName"};

TEST(PtCacheDatabaseTest, FirstStartMakesTheFileBesideTheProgramWithItsEmptyTable) {
  orv::test::TempFolder folder;
  orv::test::LogCapture log(folder.Path());
  const std::string ini = folder / "CorlaAnalyzePT.ini";
  const CString path = CTitrResultFileCache::GetResultDatabasePath(ini.c_str());
  EXPECT_EQ(path, CString((folder / "Corla6PT.mdb").c_str()));
  ASSERT_EQ(CTitrResultFileCache::CreateResultDatabase(ini.c_str()), 1);
  CPrivateProfile profile(ini.c_str(), 0);
  EXPECT_EQ(profile.Get("Files", "InitMDB", 0), 1);
  EXPECT_EQ(profile.Get("Files", "SystemMDB", ""), path);
  EXPECT_TRUE(log.Has("Create MDB file : " + path.str()));
  EXPECT_TRUE(log.Has(std::string("Create Table SQL Successed : ") +
                      CTitrResultFileCache::kDatabase.createStatement));
  CDaoDatabase db;
  db.Open(path);
  EXPECT_EQ(orv::test::ColumnNames(db, "tblResultCache"), kPtColumns);
  EXPECT_EQ(orv::test::TableRows(db, "SELECT count(*) FROM tblResultCache")[0][0], "0");

  // A later start opens the file as it is and writes nothing.
  profile.Set("Files", "InitMDB", 0);
  ASSERT_EQ(CTitrResultFileCache::CreateResultDatabase(ini.c_str()), 1);
  EXPECT_EQ(profile.Get("Files", "InitMDB", 9), 0);
}

TEST(PtCacheDatabaseTest, FailedCreationIsReportedAndLeavesNoFile) {
  orv::test::TempFolder folder;
  orv::test::LogCapture log(folder.Path());
  const std::string ini = folder / "CorlaAnalyzePT.ini";
  const std::string missing = folder / "none/Corla6PT.mdb";
  CPrivateProfile(ini.c_str(), 0).Set("Files", "SystemMDB", missing.c_str());
  orv::ScriptedPrompt prompt;
  EXPECT_EQ(CTitrResultFileCache::CreateResultDatabase(ini.c_str()), 0);
  EXPECT_TRUE(log.Has("Database Open [" + missing + "] failed."));
  EXPECT_EQ(prompt.Requests().size(), 1u);
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_EQ(CPrivateProfile(ini.c_str(), 0).Get("Files", "InitMDB", 0), 0);
}

TEST(PtCacheDatabaseTest, FileBegunBeforeAFailureIsRemoved) {
  orv::test::TempFolder folder;
  const std::string ini = folder / "CorlaAnalyzePT.ini";
  const std::string path = folder / "Corla6PT.mdb";
  const orv::cache::ResultDatabaseKind broken = {"Corla6PT.mdb", "tblResultCache",
                                                 "CREATE TABLE tblResultCache(ID widget)"};
  orv::ScriptedPrompt prompt;
  EXPECT_EQ(orv::cache::CreateResultDatabase(ini.c_str(), path.c_str(), broken), 0);
  EXPECT_FALSE(fs::exists(path));
  EXPECT_EQ(prompt.Requests().size(), 1u);
}

TEST(PtCacheDatabaseTest, ExistingFileWithoutTableGetsItsTable) {
  orv::test::TempFolder folder;
  const std::string ini = folder / "CorlaAnalyzePT.ini";
  {
    CDaoDatabase other;
    other.Create((folder / "Corla6PT.mdb").c_str());
    other.Execute("CREATE TABLE tblOther(ID COUNTER PRIMARY KEY)");
  }
  ASSERT_EQ(CTitrResultFileCache::CreateResultDatabase(ini.c_str()), 1);
  EXPECT_EQ(CPrivateProfile(ini.c_str(), 0).Get("Files", "InitMDB", 0), 1);
  CDaoDatabase db;
  db.Open((folder / "Corla6PT.mdb").c_str());
  EXPECT_EQ(orv::test::ColumnNames(db, "tblResultCache").size(), 27u);
  EXPECT_EQ(orv::test::ColumnNames(db, "tblOther").size(), 1u);
}

TEST(PtCacheDatabaseTest, ForeignFileAtThePathIsReportedAndKept) {
  orv::test::TempFolder folder;
  orv::test::LogCapture log(folder.Path());
  const std::string ini = folder / "CorlaAnalyzePT.ini";
  const std::string path = folder / "Corla6PT.mdb";
  const std::string bytes(2048, 'x');
  std::ofstream(path, std::ios::binary) << bytes;
  orv::ScriptedPrompt prompt;
  EXPECT_EQ(CTitrResultFileCache::CreateResultDatabase(ini.c_str()), 0);
  EXPECT_TRUE(log.Has("Database Open [" + path + "] failed."));
  EXPECT_EQ(prompt.Requests().size(), 1u);
  EXPECT_EQ(fs::file_size(path), bytes.size());
}

TEST(PtCacheRecordTest, FreshRecordAndCopies) {
  CResultCacheRecord fresh;
  EXPECT_EQ(fresh.ID, -1);
  EXPECT_EQ(fresh.TitrStartTime.GetStatus(), COleDateTime::null);
  EXPECT_EQ(fresh.Status, 0);
  EXPECT_TRUE(fresh.Result[4].IsEmpty());
  CResultCacheRecord source;
  source.ID = 42;
  source.Result[2] = "r3";
  source.MachineName = "PT-42";
  CResultCacheRecord copy;
  copy = source;
  EXPECT_EQ(copy.ID, 42);
  EXPECT_EQ(copy.Result[2], "r3");
  EXPECT_EQ(copy.MachineName, "PT-42");
}

}  // namespace
