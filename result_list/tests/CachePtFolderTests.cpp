// The PT cache end to end: a data folder of documents of all five kinds,
// written by the records' test-side builders, refreshed and queried.
#include <gtest/gtest.h>

#include <algorithm>

#include "CacheDocumentFolder.h"
#include "CachePtTestSupport.h"

namespace {

using orv::test::folder::Day;
using Table = std::vector<std::vector<std::string>>;

class PtFolderTest : public orv::test::PtCacheFixture {
 protected:
  void SetUp() override {
    PtCacheFixture::SetUp();
    orv::test::folder::WriteFiveKinds(data_);
  }

  // The list in its current order: file name, start time.
  std::vector<std::pair<std::string, COleDateTime>> List() {
    std::vector<std::pair<std::string, COleDateTime>> list;
    EXPECT_EQ(cache_.Requery(1), 1);
    const int count = cache_.GetCount();
    for (int row = 0; row < count; ++row) {
      CResultCacheRecord record;
      EXPECT_EQ(cache_.ReadRow(row, record, -1), 1);
      list.emplace_back(record.ResultFilename.str(), record.TitrStartTime);
    }
    return list;
  }
};

TEST_F(PtFolderTest, PtDocumentsOfAllThreeModelsBecomeRows) {
  EXPECT_EQ(cache_.Refresh(data_.c_str(), nullptr, 1), 1);
  const char* const kColumns =
      "SELECT ResultFilename, ResultFilepath, SampleName, LotNo, Status, HiSampleNo, LoSampleNo, "
      "MethodName, Result1, Result2, Result3, Result4, Result5, ResultVal1, ResultVal5, ComPort, "
      "LoginName, Mode, Form, ReagentName, PreampCode, MachineName FROM tblResultCache ORDER BY ID";
  const std::string sub = data_ + "/sub";
  // PT-83 and PT-42 through the PT-83 record; PT-95 without sample ID and
  // reagent, its channel from the main detection mode, its status the
  // calculation type, an unsuccessful result empty; model texts without
  // their trailing blanks. The KF documents and d.txt give no row.
  EXPECT_EQ(Rows(kColumns),
            (Table{{"a.tda", data_, "Sample A", "LOT-83", "2", "3", "4", "PT Method", "12.35", "", "", "",
                    "", "12.35", "NULL", "2", "Op83", "3", "1", "NaOH", "4", "PT-83"},
                   {"b.TDA", data_, "Sample B", "LOT-42", "0", "1", "1", "", "", "", "", "", "", "NULL",
                    "NULL", "1", "", "1", "0", "HCl", "3", "PT-42"},
                   {"c.tda7", data_, "Sample C", "", "2", "7", "8", "PT-95 Method", "1.2345", "",
                    "-0.50", "", "", "1.2345", "NULL", "2", "Op95", "5", "2", "", "6", "PT-95"},
                   {"e.tda", sub, "Sample E", "LOT-83", "2", "3", "4", "PT Method", "12.35", "", "", "",
                    "", "12.35", "NULL", "2", "Op83", "3", "1", "NaOH", "4", "PT-83"}}));
  for (const auto& line : log_.Lines())
    EXPECT_EQ(line.find("Load Titration data failed"), std::string::npos) << line;

  // Newest first, with the documents' start times.
  EXPECT_EQ(List(), (std::vector<std::pair<std::string, COleDateTime>>{
                        {"c.tda7", COleDateTime(2014, 6, 7, 8, 9, 10)},
                        {"b.TDA", COleDateTime(2013, 1, 2, 3, 4, 5)},
                        {"a.tda", COleDateTime(2012, 5, 2, 10, 20, 30)},
                        {"e.tda", COleDateTime(2011, 1, 1, 0, 0, 0)}}));
  // Channel 2 up to the day of a.tda: a.tda and e.tda, oldest first.
  CResultFindCondition condition;
  condition.m_bComPort = 1;
  condition.m_nComPort = 2;
  condition.m_bTitrDateTo = 1;
  condition.m_dtTitrDateTo = COleDateTime(2012, 5, 2, 0, 0, 0);
  cache_.SetCondition(&condition);
  cache_.SetSortColumn(4);
  const auto filtered = List();
  ASSERT_EQ(filtered.size(), 2u);
  EXPECT_EQ(filtered[0].first, "e.tda");
  EXPECT_EQ(filtered[1].first, "a.tda");
  // The filter dialog's method names come from the whole table.
  CStringArray names;
  EXPECT_EQ(cache_.GetFileDistinctInfo(8, names), 2);
  std::vector<std::string> methods;
  for (int k = 0; k < names.GetSize(); ++k) methods.push_back(names[k].str());
  std::sort(methods.begin(), methods.end());
  EXPECT_EQ(methods, (std::vector<std::string>{"", "PT Method", "PT-95 Method"}));

  // Without subfolders: a, b and c.
  cache_.Refresh(data_.c_str(), nullptr, 0);
  EXPECT_EQ(Rows("SELECT ResultFilename FROM tblResultCache ORDER BY ID"),
            (Table{{"a.tda"}, {"b.TDA"}, {"c.tda7"}}));
}

// The tag is peeked from the first bytes; a tag in the archive's longer
// length form is still the record's, as the record's own load takes it.
TEST_F(PtFolderTest, TagInTheLongerLengthFormIsTheRecordsToo) {
  std::vector<std::uint8_t> bytes = orv::test::ReadFileBytes(data_ + "/a.tda");
  ASSERT_EQ(bytes[0], 28);  // "FileHeader CTdocPT83TitrData"
  bytes[0] = 0xFF;
  bytes.insert(bytes.begin() + 1, {28, 0});
  orv::test::WriteFileBytes(data_ + "/long.tda", bytes);
  bytes[1] = 27;  // the tag one byte short: another class
  orv::test::WriteFileBytes(data_ + "/short.tda", bytes);
  cache_.Refresh(data_.c_str(), nullptr, 0);
  EXPECT_EQ(Rows("SELECT ResultFilename FROM tblResultCache ORDER BY ID"),
            (Table{{"a.tda"}, {"b.TDA"}, {"c.tda7"}, {"long.tda"}}));
  EXPECT_TRUE(log_.Has("Load Titration data failed : " + data_ + "/short.tda"));
}

}  // namespace
