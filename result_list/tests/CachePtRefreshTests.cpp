// The PT refresh: which documents of a data folder become rows, with which
// values, and what the log and the progress window show.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "Archive.h"
#include "CachePtTestSupport.h"
#include "DocumentFiles.h"
#include "File.h"
#include "TdocSerialize.h"

namespace {

namespace fs = std::filesystem;
using orv::test::PtCacheFixture;
using Table = std::vector<std::vector<std::string>>;

class PtRefreshTest : public PtCacheFixture {};

// A document that begins like another record's: its tag and version only.
void SaveForeign(const std::string& path, const char* className) {
  CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
  CArchive ar(&file, CArchive::store);
  orv::tdoc::StoreHeader(ar, className, "1.00");
  ar.Close();
}

TEST_F(PtRefreshTest, ScansDocumentsByExtensionWithAndWithoutSubfolders) {
  Save("a.tda");
  Save("b.TDA");
  Save("sub/e.tda");
  Save("d.txt");
  // Chosen by the scan without regard to case, read by the PT-83 record
  // because only ".tda7" as written means a PT-95 document.
  Save("X.TDA7");
  EXPECT_EQ(cache_.Refresh(data_.c_str(), nullptr, 1), 1);
  EXPECT_EQ(Rows("SELECT ResultFilename, ResultFilepath FROM tblResultCache ORDER BY ID"),
            (Table{{"X.TDA7", data_}, {"a.tda", data_}, {"b.TDA", data_}, {"e.tda", data_ + "/sub"}}));
  EXPECT_EQ(cache_.Refresh(data_.c_str(), nullptr, 0), 1);
  EXPECT_EQ(Rows("SELECT ResultFilename FROM tblResultCache ORDER BY ID"),
            (Table{{"X.TDA7"}, {"a.tda"}, {"b.TDA"}}));
  // Every refresh numbers its rows anew.
  EXPECT_EQ(Rows("SELECT min(ID) FROM tblResultCache")[0][0], "5");
}

TEST_F(PtRefreshTest, HiddenFilesAreSkippedAndHiddenFoldersWalked) {
  Save(".hidden.tda");
  Save(".hidden/inside.tda");
  // What a save killed half-way leaves beside its document.
  Save(".inside.tda.tmpQ1w2E3");
  cache_.Refresh(data_.c_str(), nullptr, 1);
  EXPECT_EQ(Rows("SELECT ResultFilename FROM tblResultCache"), (Table{{"inside.tda"}}));
}

TEST_F(PtRefreshTest, RowCarriesTheDocumentsValues) {
  Save("quote.tda", [](CTdocPT83TitrData& r) {
    r.SetSampleName("O'Brien");
    r.SetUnitModel(" PT-42  ");
    r.SetReagentName("0123456789012345678901234");
    r.SetCalcError(0, 1);  // result 1 in error
    r.SetCalcResult(2, 0.5);
    r.SetCalcError(2, 0);
    r.SetCalcParaDigit(2, 3);
    r.SetCalcParaFraction(2, 0);
    r.SetTitrDate(COleDateTime(2012, 13, 40, 0, 0, 0));  // no valid date
  });
  cache_.Refresh(data_.c_str(), nullptr, 1);
  EXPECT_EQ(Rows("SELECT SampleName, LotNo, Status, TitrStartTime, HiSampleNo, LoSampleNo, MethodName, "
                 "Result1, Result2, Result3, Result4, Result5, ResultVal1, ResultVal2, ResultVal3, "
                 "ResultVal4, ResultVal5, ComPort, LoginName, Mode, Form, ReagentName, PreampCode, "
                 "MachineName FROM tblResultCache"),
            (Table{{"O'Brien", "LOT-1", "1", "NULL", "1", "2", "Method 1", "", "", "0.500", "", "",
                   "NULL", "NULL", "0.5", "NULL", "NULL", "2", "Op1", "3", "1", "01234567890123456789",
                   "4", " PT-42"}}));
  const std::string path = data_ + "/quote.tda";
  EXPECT_TRUE(log_.Has("Load Titration data successed : " + path));
  bool doubled = false;
  for (const auto& line : log_.Lines())
    if (line.rfind("SQL Execute Successed : INSERT INTO tblResultCache(", 0) == 0 &&
        line.find("VALUES ('O''Brien',") != std::string::npos)
      doubled = true;
  EXPECT_TRUE(doubled);
}

// A text longer than its column is cut there, never inside a double-byte
// character, and logged: the document lists instead of being left out.
TEST_F(PtRefreshTest, OverlongTextsAreCutToTheirColumnsAndTheDocumentLists) {
  const orv::test::CodePageScope codePage(932);
  const std::string longText = "x" + orv::test::Cp932Text(150);  // 301 bytes
  const std::string path = Save("long.tda", [&](CTdocPT83TitrData& r) {
    r.SetSampleName(longText.c_str());
    r.SetSampleID(longText.c_str());
    r.SetMethodName(longText.c_str());
    r.SetEditInfoEditOprator(longText.c_str());
    r.SetReagentName(longText.c_str());
    r.SetUnitModel(longText.c_str());
  });
  cache_.Refresh(data_.c_str(), nullptr, 1);
  auto cut = [](int characters) { return "x" + orv::test::Cp932Text(characters); };
  EXPECT_EQ(
      Rows("SELECT SampleName, LotNo, MethodName, LoginName, ReagentName, MachineName FROM tblResultCache"),
      (Table{{cut(19), cut(9), cut(127), cut(14), cut(9), cut(3)}}));
  EXPECT_TRUE(log_.Has("Text cut to 40 bytes : SampleName of " + path));
  EXPECT_TRUE(log_.Has("Text cut to 8 bytes : MachineName of " + path));
}

TEST_F(PtRefreshTest, DocumentsThatAreNotTheirRecordsAreSkippedAndLogged) {
  Save("good.tda");
  SaveForeign(data_ + "/other.tda", "CTdocPT95TitrData");
  SaveForeign(data_ + "/Other95.TDA7", "CTdocPT95TitrData");
  SaveForeign(data_ + "/other83.tda7", "CTdocPT83TitrData");
  std::ofstream(data_ + "/text.tda") << "not a document";
  const std::string damaged = Save("damaged.tda");
  fs::resize_file(damaged, 300);  // ends inside the record
  ::mkfifo((data_ + "/pipe.tda").c_str(), 0600);  // would never answer a read
  cache_.Refresh(data_.c_str(), nullptr, 1);
  EXPECT_EQ(Rows("SELECT ResultFilename FROM tblResultCache"), (Table{{"good.tda"}}));
  for (const char* name : {"other.tda", "Other95.TDA7", "other83.tda7", "text.tda", "damaged.tda"})
    EXPECT_TRUE(log_.Has("Load Titration data failed : " + data_ + "/" + name)) << name;
}

// A document whose tag is the record's but whose version it does not read
// loads as nothing: it once listed with the values of the document read
// before it.
TEST_F(PtRefreshTest, DocumentOfAVersionNotReadIsSkippedNotGivenTheDocumentBefore) {
  const std::string good = Save("a.tda");
  std::vector<std::uint8_t> bytes = orv::test::ReadFileBytes(good);
  const std::string tag = "FileHeader CTdocPT83TitrData";
  ASSERT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 1 + static_cast<long>(tag.size())), tag);
  bytes[1 + tag.size() + 1] = '9';  // version "2.00" -> "9.00"
  orv::test::WriteFileBytes(data_ + "/b.tda", bytes);
  cache_.Refresh(data_.c_str(), nullptr, 1);
  EXPECT_EQ(Rows("SELECT ResultFilename FROM tblResultCache"), (Table{{"a.tda"}}));
  EXPECT_TRUE(log_.Has("Load Titration data failed : " + data_ + "/b.tda"));
}

TEST_F(PtRefreshTest, RefusedRowIsLoggedWithItsStatementAndTheRestGoOn) {
  Save("a.tda");
  Save("big.tda", [](CTdocPT83TitrData& r) { r.SetSampleHighSampleNo(256); });
  Save("c.tda");
  cache_.Refresh(data_.c_str(), nullptr, 1);
  EXPECT_EQ(Rows("SELECT ResultFilename FROM tblResultCache ORDER BY ID"), (Table{{"a.tda"}, {"c.tda"}}));
  const auto lines = log_.Lines();
  auto failed = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.rfind("SQL Execute Failed : INSERT INTO tblResultCache(", 0) == 0;
  });
  ASSERT_NE(failed, lines.end());
  EXPECT_NE(failed->find(",256,2,'Method 1',"), std::string::npos) << *failed;
  ASSERT_NE(failed + 1, lines.end());
  EXPECT_NE((failed + 1)->find("HiSampleNo lies outside 0 to 255"), std::string::npos) << *(failed + 1);
  EXPECT_EQ(lines.front(), "Refresh FileList Start");
  EXPECT_EQ(lines[1], "SQL Execute Successed : DELETE FROM tblResultCache");
  EXPECT_EQ(lines.back(), "Refresh FileList End");
}

TEST_F(PtRefreshTest, ProgressWindowOnceForTheWholeTree) {
  Save("one/a.tda");
  Save("two/b.tda");
  Save("three/deeper/c.tda");
  Save("three/d.txt");
  orv::test::ProgressRecord progress;
  cache_.SetUpdateProgressFactory(orv::test::RecordingFactory(progress));
  cache_.Refresh(data_.c_str(), nullptr, 1);
  EXPECT_EQ(progress.made, 1);
  EXPECT_EQ(progress.open, 0);
  EXPECT_EQ(progress.names, (std::vector<std::string>{"a.tda", "c.tda", "b.tda"}));
}

TEST_F(PtRefreshTest, MissingFolderEmptiesTheTableAndLinksDoNotLoop) {
  Save("a.tda");
  fs::create_directory_symlink(data_, data_ + "/loop");
  cache_.Refresh(data_.c_str(), nullptr, 1);
  EXPECT_EQ(Rows("SELECT ResultFilename FROM tblResultCache"), (Table{{"a.tda"}}));
  EXPECT_EQ(cache_.Refresh((data_ + "/none").c_str(), nullptr, 1), 1);
  EXPECT_EQ(Rows("SELECT count(*) FROM tblResultCache")[0][0], "0");
}

TEST_F(PtRefreshTest, RowsAreCommittedForOtherConnections) {
  Save("a.tda");
  Save("b.tda");
  cache_.Refresh(data_.c_str(), nullptr, 1);
  CDaoDatabase other;
  other.Open(CTitrResultFileCache::GetResultDatabasePath(ini_.c_str()));
  EXPECT_EQ(orv::test::TableRows(other, "SELECT count(*) FROM tblResultCache")[0][0], "2");
}

TEST(PtRefreshWithoutDatabaseTest, FailuresAreLoggedNotThrown) {
  orv::test::TempFolder folder;
  orv::test::LogCapture log(folder.Path());
  auto record = orv::test::Pt83Record();
  ASSERT_EQ(record->SaveTitrDataFile((folder / "a.tda").c_str()), 0);
  CTitrResultFileCache cache;
  EXPECT_EQ(cache.Refresh(folder.Path().c_str(), nullptr, 1), 0);
  EXPECT_TRUE(log.Has("SQL Execute Failed : BEGIN TRANSACTION"));
  EXPECT_TRUE(log.Has("The cache has no database."));
  EXPECT_EQ(cache.GetFailureReason(), "The cache has no database.");
  EXPECT_EQ(cache.AddResultFile((folder / "a.tda").c_str()), 0);
  EXPECT_EQ(cache.GetCount(), -1);
}

}  // namespace
