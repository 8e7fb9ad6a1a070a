// The PT list query: counting, reading rows and fields, filters, orders and
// the distinct values, over rows the refresh made from documents.
#include <gtest/gtest.h>

#include "CachePtTestSupport.h"
#include "QVariant.h"

namespace {

using orv::test::PtCacheFixture;

class PtQueryTest : public PtCacheFixture {
 protected:
  // Three results on two days; names differ in case only where noted.
  void Fill() {
    Save("a.tda", [](CTdocPT83TitrData& r) {
      r.SetSampleName("O'Brien");
      r.SetTitrDate(COleDateTime(2012, 5, 1, 9, 0, 0));
      r.SetSampleHighSampleNo(3);
      r.SetConnectCh(1);
    });
    Save("b.tda", [](CTdocPT83TitrData& r) {
      r.SetSampleName("water");
      r.SetTitrDate(COleDateTime(2012, 5, 2, 23, 59, 59));
      r.SetSampleHighSampleNo(1);
      r.SetEditInfoEditOprator("Op2");
    });
    Save("c.tda", [](CTdocPT83TitrData& r) {
      r.SetSampleName("WATER");
      r.SetTitrDate(COleDateTime(2012, 5, 3, 0, 0, 0));
      r.SetSampleHighSampleNo(1);
      r.SetSampleLowSampleNo(7);
    });
    cache_.Refresh(data_.c_str(), nullptr, 1);
  }

  std::vector<std::string> Column(int id) {
    std::vector<std::string> values;
    const int count = cache_.GetCount();
    for (int row = 0; row < count; ++row) {
      CResultCacheRecord record;
      EXPECT_EQ(cache_.ReadRow(row, record, -1), 1);
      values.push_back(id == 1 ? record.SampleName.str() : record.ResultFilename.str());
    }
    return values;
  }
};

TEST_F(PtQueryTest, EmptyCacheCountsNoRowsAndReadsNone) {
  EXPECT_EQ(cache_.Requery(1), 1);
  EXPECT_EQ(cache_.GetCount(), 0);
  CResultCacheRecord record;
  EXPECT_EQ(cache_.ReadRow(0, record, -1), 0);
  EXPECT_EQ(record.ID, -1);
}

TEST_F(PtQueryTest, RowsAreReadOnlyAfterTheyWereCounted) {
  Fill();
  EXPECT_EQ(cache_.Requery(1), 1);
  EXPECT_TRUE(log_.Has("SQL Execute : " + cache_.GetListStatement().str()));
  CResultCacheRecord record;
  EXPECT_EQ(cache_.ReadRow(0, record, -1), 0);
  EXPECT_EQ(cache_.GetCount(), 3);
  EXPECT_EQ(cache_.ReadRow(3, record, -1), 0);
  EXPECT_EQ(cache_.ReadRow(-1, record, -1), 0);
  ASSERT_EQ(cache_.ReadRow(2, record, -1), 1);
  // Newest first by default.
  EXPECT_EQ(record.ResultFilename, "a.tda");
  EXPECT_EQ(record.ResultFilepath, CString(data_.c_str()));
  EXPECT_EQ(record.TitrStartTime, COleDateTime(2012, 5, 1, 9, 0, 0));
  EXPECT_EQ(record.Result[0], "12.35");
  EXPECT_EQ(record.MachineName, "PT-83");
  EXPECT_GT(record.ID, 0);
  cache_.Close();
  EXPECT_EQ(cache_.ReadRow(0, record, -1), 0);
}

TEST_F(PtQueryTest, SecondReadOfTheSameRowCopiesOnlyTheAskedField) {
  Fill();
  ASSERT_EQ(cache_.GetCount(), 3);
  CResultCacheRecord first;
  ASSERT_EQ(cache_.ReadRow(1, first, 1), 1);
  EXPECT_EQ(first.SampleName, "water");  // the whole row, whatever the id
  EXPECT_EQ(first.ResultFilename, "b.tda");
  CResultCacheRecord second;
  second.ResultFilename = "untouched";
  ASSERT_EQ(cache_.ReadRow(1, second, 5), 1);
  EXPECT_EQ(second.HiSampleNo, 1);
  EXPECT_EQ(second.LoSampleNo, 2);
  EXPECT_EQ(second.ResultFilename, "untouched");
  EXPECT_EQ(second.ID, -1);
  ASSERT_EQ(cache_.ReadRow(1, second, 999), 1);
  EXPECT_EQ(second.SampleName, "");
  ASSERT_EQ(cache_.ReadRow(0, second, 12), 1);  // another row: read whole
  EXPECT_EQ(second.ResultFilename, "c.tda");
  EXPECT_EQ(second.SampleName, "WATER");
}

TEST_F(PtQueryTest, ConditionsFilterTheRows) {
  Fill();
  CResultFindCondition c;
  c.m_bTitrDateTo = 1;
  c.m_dtTitrDateTo = COleDateTime(2012, 5, 2, 0, 0, 0);
  cache_.SetCondition(&c);
  ASSERT_EQ(cache_.Requery(1), 1);
  EXPECT_EQ(Column(12), (std::vector<std::string>{"b.tda", "a.tda"}));  // the whole day

  c.Initialize();
  c.m_bSampleName = 1;
  c.m_strSampleName = "o'brien";
  cache_.SetCondition(&c);
  cache_.Requery(1);
  EXPECT_EQ(Column(12), (std::vector<std::string>{"a.tda"}));

  c.Initialize();
  c.m_bComPort = 1;  // without a channel: no term
  c.m_bHiSampleNo = 1;
  c.m_nHiSampleNo = 1;
  c.m_bLoginName = 1;
  c.m_strLoginName = "op1";
  cache_.SetCondition(&c);
  cache_.Requery(1);
  EXPECT_EQ(Column(12), (std::vector<std::string>{"c.tda"}));
}

// Channel 0 and high sample number 0 are values the list offers; a
// condition on either selects exactly their rows.
TEST_F(PtQueryTest, ChannelAndSampleNumberZeroSelectTheirRows) {
  Save("ch0.tda", [](CTdocPT83TitrData& r) {
    r.SetConnectCh(0);
    r.SetSampleHighSampleNo(4);
  });
  Save("hi0.tda", [](CTdocPT83TitrData& r) {
    r.SetConnectCh(2);
    r.SetSampleHighSampleNo(0);
  });
  Save("both0.tda", [](CTdocPT83TitrData& r) {
    r.SetConnectCh(0);
    r.SetSampleHighSampleNo(0);
  });
  Save("other.tda", [](CTdocPT83TitrData& r) {
    r.SetConnectCh(1);
    r.SetSampleHighSampleNo(1);
  });
  cache_.Refresh(data_.c_str(), nullptr, 1);
  cache_.SetSortColumn(12);  // by file name, descending
  struct Case {
    bool channel;
    bool sampleNumber;
    std::vector<std::string> files;
  };
  for (const Case& c : {Case{true, false, {"ch0.tda", "both0.tda"}}, Case{false, true, {"hi0.tda", "both0.tda"}},
                        Case{true, true, {"both0.tda"}}}) {
    CResultFindCondition condition;
    condition.m_bComPort = c.channel;
    condition.m_bHiSampleNo = c.sampleNumber;
    condition.m_nComPort = condition.m_nHiSampleNo = 0;
    cache_.SetCondition(&condition);
    ASSERT_EQ(cache_.Requery(1), 1);
    EXPECT_EQ(Column(12), c.files) << c.channel << c.sampleNumber;
  }
}

// The ends of the calendar: up to its last day, and from a day of a year
// before 1000, both are queries the database takes.
TEST_F(PtQueryTest, DaysAtTheEndsOfTheCalendarFilter) {
  Save("early.tda", [](CTdocPT83TitrData& r) { r.SetTitrDate(COleDateTime(999, 6, 1, 12, 0, 0)); });
  Save("now.tda", [](CTdocPT83TitrData& r) { r.SetTitrDate(COleDateTime(2012, 5, 2, 10, 0, 0)); });
  Save("last.tda", [](CTdocPT83TitrData& r) { r.SetTitrDate(COleDateTime(9999, 12, 31, 23, 59, 59)); });
  cache_.Refresh(data_.c_str(), nullptr, 1);
  CResultFindCondition c;
  c.m_bTitrDateTo = 1;
  c.m_dtTitrDateTo = COleDateTime(9999, 12, 31, 0, 0, 0);
  cache_.SetCondition(&c);
  ASSERT_EQ(cache_.Requery(1), 1);
  EXPECT_EQ(Column(12), (std::vector<std::string>{"last.tda", "now.tda", "early.tda"}));
  c.Initialize();
  c.m_bTitrDateFrom = c.m_bTitrDateTo = 1;
  c.m_dtTitrDateFrom = COleDateTime(999, 6, 1, 18, 0, 0);
  c.m_dtTitrDateTo = COleDateTime(999, 6, 1, 0, 0, 0);
  cache_.SetCondition(&c);
  ASSERT_EQ(cache_.Requery(1), 1);
  EXPECT_EQ(Column(12), (std::vector<std::string>{"early.tda"}));
}

// A text whose byte before a quote leads a double-byte character in code
// page 932 (a document written under another code page holds such bytes):
// the condition means exactly that text, in both code pages.
TEST_F(PtQueryTest, QuoteAfterEveryLeadByteFiltersItsOwnRow) {
  std::vector<std::string> names;
  for (int lead = 0x81; lead <= 0xFC; ++lead)
    if (lead <= 0x9F || lead >= 0xE0) names.push_back(std::string("x") + static_cast<char>(lead) + "'s");
  {
    CDaoRecordset table(&db_);
    table.Open(dbOpenTable, "tblResultCache", 0);
    for (const std::string& name : names) {
      table.AddNew();
      table.SetFieldValue("SampleName", name.c_str());
      table.Update();
    }
  }
  for (const UINT codePage : {932u, 1252u}) {
    const orv::test::CodePageScope scope(codePage);
    for (const std::string& name : names) {
      SCOPED_TRACE(testing::Message() << "code page " << codePage << ", byte " << std::hex
                                      << (static_cast<int>(name[1]) & 0xFF));
      CResultFindCondition c;
      c.m_bSampleName = 1;
      c.m_strSampleName = name.c_str();
      cache_.SetCondition(&c);
      ASSERT_EQ(cache_.Requery(1), 1);
      EXPECT_EQ(Column(1), std::vector<std::string>{name});
    }
  }
}

// A query the database refuses (here: the file locked by another writer
// past the wait) leaves the list query that was open as it was.
TEST_F(PtQueryTest, RefusedQueryLeavesTheOpenOneAsItWas) {
  Fill();
  ASSERT_EQ(cache_.GetCount(), 3);
  CDaoDatabase other;
  other.Open(db_.GetName());
  other.GetConnection().ExecuteNative("BEGIN EXCLUSIVE");
  CResultFindCondition c;
  c.m_bSampleName = 1;
  c.m_strSampleName = "water";
  cache_.SetCondition(&c);
  EXPECT_EQ(cache_.Requery(1), 0);
  EXPECT_NE(cache_.GetFailureReason().Find("locked"), -1) << cache_.GetFailureReason().GetString();
  EXPECT_TRUE(log_.Has("database is locked"));
  other.GetConnection().ExecuteNative("ROLLBACK");
  EXPECT_EQ(cache_.GetCount(), 3);
  EXPECT_EQ(Column(12), (std::vector<std::string>{"c.tda", "b.tda", "a.tda"}));
  EXPECT_EQ(cache_.Requery(1), 1);
  EXPECT_EQ(Column(12), (std::vector<std::string>{"c.tda", "b.tda"}));
}

TEST_F(PtQueryTest, SortOrdersFollowTheSortKey) {
  Fill();
  cache_.SetSortColumn(5);  // high and low sample number, descending
  cache_.Requery(1);
  EXPECT_EQ(Column(12), (std::vector<std::string>{"a.tda", "c.tda", "b.tda"}));
  cache_.SetSortColumn(1);  // sample name, descending; names compare without case
  cache_.SetSortColumn(1);
  cache_.SetSortColumn(101);
  cache_.Requery(1);
  EXPECT_EQ(Column(12), (std::vector<std::string>{"a.tda", "b.tda", "c.tda"}));
  // Without Requery(1) the open query stays as it was opened.
  cache_.SetSortColumn(101);
  EXPECT_EQ(cache_.Requery(0), 1);
  EXPECT_EQ(Column(12), (std::vector<std::string>{"a.tda", "b.tda", "c.tda"}));
}

TEST_F(PtQueryTest, DistinctValuesAndTheirAnswer) {
  Fill();
  CStringArray values;
  EXPECT_EQ(cache_.GetFileDistinctInfo(5, values), 0);
  EXPECT_TRUE(log_.Has("CTitrResultFileCache::GetFileDistinctInfo(5) Failed.(Cannot build SQL)"));
  EXPECT_EQ(values.GetSize(), 0);
  // Not counted yet: the values come, the answer is -1.
  EXPECT_EQ(cache_.GetFileDistinctInfo(6, values), -1);
  EXPECT_TRUE(log_.Has("SQL Execute : SELECT DISTINCT HiSampleNo as Results FROM tblResultCache"));
  ASSERT_EQ(values.GetSize(), 2);
  EXPECT_EQ(cache_.GetCount(), 3);
  EXPECT_EQ(cache_.GetFileDistinctInfo(1, values), 3);
  EXPECT_EQ(values.GetSize(), 2);  // water and WATER are one value
  EXPECT_EQ(cache_.GetFileDistinctInfo(17, values), 3);
  EXPECT_EQ(values.GetSize(), 2);

  // A filter without rows: the values of the whole table, the answer 0.
  CResultFindCondition none;
  none.m_bSampleName = 1;
  none.m_strSampleName = "nothing";
  cache_.SetCondition(&none);
  cache_.Requery(1);
  EXPECT_EQ(cache_.GetCount(), 0);
  EXPECT_EQ(cache_.GetFileDistinctInfo(18, values), 0);
  EXPECT_EQ(values.GetSize(), 2);
}

TEST_F(PtQueryTest, ClosedDatabaseAnswersMinusOne) {
  Fill();
  db_.Close();
  CStringArray values;
  values.Add("kept");
  EXPECT_EQ(cache_.GetCount(), -1);
  EXPECT_EQ(cache_.GetFileDistinctInfo(1, values), -1);
  EXPECT_EQ(values.GetSize(), 1);
  CTitrResultFileCache unbound;
  EXPECT_EQ(unbound.GetCount(), -1);
  EXPECT_EQ(unbound.Requery(1), 0);
}

TEST_F(PtQueryTest, ValuesOfTheWrongKindReadAsEmpty) {
  // A cache file changed by hand: a NULL where a number stands.
  db_.Execute("INSERT INTO tblResultCache(SampleName) VALUES ('bare')");
  ASSERT_EQ(cache_.GetCount(), 1);
  CResultCacheRecord record;
  ASSERT_EQ(cache_.ReadRow(0, record, -1), 1);
  EXPECT_EQ(record.SampleName, "bare");
  EXPECT_EQ(record.Status, 0);
  EXPECT_EQ(record.TitrStartTime.GetStatus(), COleDateTime::null);
  EXPECT_EQ(record.LotNo, "");
}

// A cache file written by another tool: values of every storage in columns
// of every kind. Each field of a row read reads as the conversion of the
// column's variant gives it, the way a row was read one variant at a time.
TEST_F(PtQueryTest, StoredValuesOfAnyKindReadAsTheirVariantsGive) {
  db_.GetConnection().ExecuteNative("PRAGMA ignore_check_constraints = ON");
  for (const char* values : {
           "('abc', 300, '2.5', 5000000000, -1, 'garbage', 'Name', NULL)",
           "(12, 255, 2.5, 1, 0, 41000.75, 123, 'AB')",
           "(NULL, -300, NULL, NULL, 7, '2012-05-02 10:11:12', NULL, 'ok')",
           "(1.0, 0, 3, 2147483648, -2147483648, '2012-13-02 10:11:12', '', 'x')",
       }) {
    db_.Execute(CString("INSERT INTO tblResultCache(Status, HiSampleNo, LoSampleNo, ComPort, Mode, "
                        "TitrStartTime, SampleName, MachineName) VALUES ") +
                values);
  }
  auto integer = [](const COleVariant& v) {
    if (v.IsNull()) return 0;
    try {
      return CQVariant::VarToInt(v);
    } catch (const COleException&) {
      return 0;
    }
  };
  auto date = [](const COleVariant& v) {
    COleDateTime d;
    if (v.vt == VT_DATE) return COleDateTime(v.dblVal);
    d.SetStatus(v.IsNull() ? COleDateTime::null : COleDateTime::invalid);
    return d;
  };
  ASSERT_EQ(cache_.GetCount(), 4);
  CDaoRecordset variants(&db_);
  variants.Open(dbOpenSnapshot, cache_.GetListStatement(), dbReadOnly);
  for (int row = 0; row < 4; ++row) {
    variants.SetAbsolutePosition(row);
    CResultCacheRecord record;
    ASSERT_EQ(cache_.ReadRow(row, record, -1), 1);
    EXPECT_EQ(record.ID, integer(variants.GetFieldValue("ID"))) << row;
    EXPECT_EQ(record.Status, integer(variants.GetFieldValue("Status"))) << row;
    EXPECT_EQ(record.HiSampleNo, integer(variants.GetFieldValue("HiSampleNo"))) << row;
    EXPECT_EQ(record.LoSampleNo, integer(variants.GetFieldValue("LoSampleNo"))) << row;
    EXPECT_EQ(record.ComPort, integer(variants.GetFieldValue("ComPort"))) << row;
    EXPECT_EQ(record.Mode, integer(variants.GetFieldValue("Mode"))) << row;
    const COleDateTime expected = date(variants.GetFieldValue("TitrStartTime"));
    EXPECT_EQ(record.TitrStartTime.GetStatus(), expected.GetStatus()) << row;
    if (expected.GetStatus() == COleDateTime::valid) {
      EXPECT_EQ(record.TitrStartTime, expected) << row;
    }
    EXPECT_EQ(record.SampleName, CQVariant::VarToStr(variants.GetFieldValue("SampleName"))) << row;
    EXPECT_EQ(record.MachineName, CQVariant::VarToStr(variants.GetFieldValue("MachineName"))) << row;
    EXPECT_EQ(record.LotNo, "") << row;
  }
}

}  // namespace
