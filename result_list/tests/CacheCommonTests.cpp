// The parts both builds share, seen through the PT cache: the filter
// condition, the WHERE and ORDER BY clauses, the statement values and the
// pace of the refresh's window.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "CacheSql.h"
#include "CacheTestSupport.h"
#include "QFile.h"
#include "QVariant.h"
#include "UpdateProgress.h"
#include "ResultFindCondition.h"
#include "TitrResultFileCache.h"

namespace {

TEST(ResultFindConditionTest, InitializeClearsValuesAndNullsDatesKeepingTheirDays) {
  CResultFindCondition c;
  EXPECT_TRUE(c.IsEmpty());
  EXPECT_EQ(c.m_nHiSampleNo, -1);
  EXPECT_EQ(c.m_nComPort, -1);
  EXPECT_EQ(c.m_dtTitrDateFrom.GetStatus(), COleDateTime::null);
  EXPECT_EQ(c.m_dtTitrDateFrom.m_dt, 0.0);
  c.m_bLoginName = 1;
  c.m_strLoginName = "op";
  c.m_dtTitrDateTo = COleDateTime(2012, 5, 2, 0, 0, 0);
  c.m_nComPort = 3;
  EXPECT_FALSE(c.IsEmpty());
  const CResultFindCondition copy = c;
  EXPECT_EQ(copy.m_strLoginName, "op");
  EXPECT_EQ(copy.m_dtTitrDateTo, c.m_dtTitrDateTo);
  c.Initialize();
  EXPECT_TRUE(c.IsEmpty());
  EXPECT_TRUE(c.m_strLoginName.IsEmpty());
  EXPECT_EQ(c.m_nComPort, -1);
  EXPECT_EQ(c.m_dtTitrDateTo.GetStatus(), COleDateTime::null);
  EXPECT_EQ(c.m_dtTitrDateTo.m_dt, COleDateTime(2012, 5, 2, 0, 0, 0).m_dt);
}

CResultFindCondition Everything() {
  CResultFindCondition c;
  c.m_bSampleName = c.m_bLotNo = c.m_bTitrDateFrom = c.m_bTitrDateTo = 1;
  c.m_bHiSampleNo = c.m_bMethodName = c.m_bComPort = c.m_bLoginName = 1;
  c.m_strSampleName = "O'Brien";
  c.m_strLotNo = "L1";
  c.m_dtTitrDateFrom = COleDateTime(2012, 4, 30, 13, 0, 0);
  c.m_dtTitrDateTo = COleDateTime(2012, 12, 31, 8, 0, 0);
  c.m_nHiSampleNo = 0;
  c.m_strMethodName = "M 1";
  c.m_nComPort = 2;
  c.m_strLoginName = "op";
  return c;
}

TEST(CacheQueryTextTest, WhereClauseTermsInTheirOrderWhenEnabledAndQualified) {
  struct Case {
    const char* name;
    CResultFindCondition condition;
    const char* where;
  };
  CResultFindCondition onlyUpTo;
  onlyUpTo.m_bTitrDateTo = 1;
  onlyUpTo.m_dtTitrDateTo = COleDateTime(2012, 5, 2, 17, 30, 0);
  CResultFindCondition channelUnset;
  channelUnset.m_bComPort = 1;
  // Channel 0 and high sample number 0 are values the list offers.
  CResultFindCondition zeros;
  zeros.m_bComPort = zeros.m_bHiSampleNo = 1;
  zeros.m_nComPort = zeros.m_nHiSampleNo = 0;
  // The last day of the calendar needs no upper bound; a year before 1000
  // keeps four digits, as the statement's date reader takes it.
  CResultFindCondition lastDay;
  lastDay.m_bTitrDateTo = 1;
  lastDay.m_dtTitrDateTo = COleDateTime(9999, 12, 31, 0, 0, 0);
  CResultFindCondition earlyYears;
  earlyYears.m_bTitrDateFrom = earlyYears.m_bTitrDateTo = 1;
  earlyYears.m_dtTitrDateFrom = COleDateTime(999, 3, 4, 5, 6, 7);
  earlyYears.m_dtTitrDateTo = COleDateTime(100, 12, 31, 0, 0, 0);
  CResultFindCondition valuesWithoutSwitches = Everything();
  valuesWithoutSwitches.m_bSampleName = valuesWithoutSwitches.m_bLotNo = 0;
  valuesWithoutSwitches.m_bTitrDateFrom = valuesWithoutSwitches.m_bTitrDateTo = 0;
  valuesWithoutSwitches.m_bHiSampleNo = valuesWithoutSwitches.m_bMethodName = 0;
  valuesWithoutSwitches.m_bComPort = valuesWithoutSwitches.m_bLoginName = 0;
  CResultFindCondition switchesWithoutValues;
  switchesWithoutValues.m_bSampleName = switchesWithoutValues.m_bTitrDateFrom = 1;
  switchesWithoutValues.m_bHiSampleNo = 1;
  const Case cases[] = {
      {"none", CResultFindCondition(), ""},
      {"everything", Everything(),
       "Where ComPort=2 AND HiSampleNo=0 AND SampleName='O''Brien' AND LotNo='L1' AND "
       "MethodName='M 1' AND LoginName='op' AND TitrStartTime>=#2012/04/30# AND "
       "TitrStartTime<#2013/01/01#"},
      {"up to a day", onlyUpTo, "Where TitrStartTime<#2012/05/03#"},
      {"channel -1", channelUnset, ""},
      {"channel and sample number 0", zeros, "Where ComPort=0 AND HiSampleNo=0"},
      {"up to the last day", lastDay, ""},
      {"years before 1000", earlyYears, "Where TitrStartTime>=#0999/03/04# AND TitrStartTime<#0101/01/01#"},
      {"values without switches", valuesWithoutSwitches, ""},
      {"switches without values", switchesWithoutValues, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTitrResultFileCache cache;
    cache.SetCondition(&c.condition);
    EXPECT_EQ(cache.GetWhere(), c.where);
  }
  CTitrResultFileCache cache;
  const CResultFindCondition all = Everything();
  cache.SetCondition(&all);
  cache.SetCondition(nullptr);
  EXPECT_EQ(cache.GetWhere(), "");
}

TEST(CacheQueryTextTest, SortColumnTurnsAndKeepsTheDirection) {
  CTitrResultFileCache cache;
  EXPECT_EQ(cache.GetOrderBy(), "ORDER BY TitrStartTime DESC ");
  cache.SetSortColumn(4);
  EXPECT_EQ(cache.GetOrderBy(), "ORDER BY TitrStartTime");
  cache.SetSortColumn(4);
  EXPECT_EQ(cache.GetOrderBy(), "ORDER BY TitrStartTime DESC ");
  cache.SetSortColumn(1);
  EXPECT_EQ(cache.GetOrderBy(), "ORDER BY SampleName DESC ");
}

TEST(CacheQueryTextTest, PtStatementsBySortKeyDirectionAndCondition) {
  const std::string head = CTitrResultFileCache::kListHead;
  CResultFindCondition channel;
  channel.m_bComPort = 1;
  channel.m_nComPort = 1;
  struct Case {
    int id;
    bool descending;
    const CResultFindCondition* condition;
    std::string sql;
  };
  const Case cases[] = {
      {4, true, nullptr, head + " ORDER BY TitrStartTime DESC "},
      {5, true, nullptr, head + " ORDER BY HiSampleNo DESC , LoSampleNo DESC "},
      {5, false, nullptr, head + " ORDER BY HiSampleNo, LoSampleNo"},
      {7, false, nullptr, head + " ORDER BY ResultVal1 IS NULL, ResultVal1, Result1"},
      {11, true, &channel, head + "Where ComPort=1 ORDER BY ResultVal5 IS NULL, ResultVal5 DESC, Result5 DESC "},
      {1, false, nullptr, head + " ORDER BY SampleName"},
      {2, false, nullptr, head + " ORDER BY LotNo"},
      {3, false, nullptr, head + " ORDER BY Status"},
      {6, false, nullptr, head + " ORDER BY MethodName"},
      {12, false, nullptr, head + " ORDER BY ResultFilename"},
      {13, false, nullptr, head + " ORDER BY ComPort"},
      {14, false, nullptr, head + " ORDER BY LoginName"},
      {15, false, nullptr, head + " ORDER BY Mode"},
      {16, false, nullptr, head + " ORDER BY Form"},
      {17, false, nullptr, head + " ORDER BY ReagentName"},
      {18, false, nullptr, head + " ORDER BY PreampCode"},
      {19, false, nullptr, head + " ORDER BY MachineName"},
      {101, true, nullptr, head + " ORDER BY ID DESC "},
      {102, false, nullptr, head + " ORDER BY ResultFilepath"},
      {-1, false, nullptr, head + " ORDER BY TitrStartTime"},
      {20, true, &channel, head + "Where ComPort=1 ORDER BY TitrStartTime DESC "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CTitrResultFileCache cache;
    cache.SetCondition(c.condition);
    if (c.id != 4) cache.SetSortColumn(c.id);
    if (!c.descending) cache.SetSortColumn(c.id);
    EXPECT_EQ(cache.GetListStatement().str(), c.sql);
  }
}

TEST(CacheSqlTest, StatementValues) {
  using namespace orv::cache;
  EXPECT_EQ(QuotedText("it's"), "'it''s'");
  EXPECT_EQ(QuotedText(""), "''");
  EXPECT_EQ(StartTimeValue(COleDateTime(2012, 5, 2, 13, 4, 5)), "#2012/05/02 13:04:05#");
  EXPECT_EQ(StartTimeValue(COleDateTime(999, 1, 2, 3, 4, 5)), "#0999/01/02 03:04:05#");
  EXPECT_EQ(MeasTimeValue(COleDateTime(1899, 12, 30, 0, 12, 34)), "#00:12:34#");
  COleDateTime none;
  none.SetStatus(COleDateTime::null);
  EXPECT_EQ(StartTimeValue(none), "NULL");
  none.SetStatus(COleDateTime::invalid);
  EXPECT_EQ(MeasTimeValue(none), "NULL");
  const std::pair<const char*, const char*> numbers[] = {
      {"12.345", "12.345"}, {"-0.5", "-0.5"}, {"+3", "+3"}, {"-----", "NULL"}, {"--.---", "NULL"},
      {"", "NULL"}, {".", "NULL"}, {"-", "NULL"}, {"1.2.3", "NULL"}, {"1e5", "NULL"}, {"nan", "NULL"},
  };
  for (const auto& [text, value] : numbers) EXPECT_EQ(NumberOrNull(text), value) << text;

  // The file name from the folder's split is the one the path helpers give,
  // a byte 0x5C that ends a double-byte character in code page 932 too.
  for (const UINT codePage : {932u, 1252u}) {
    const orv::test::CodePageScope scope(codePage);
    for (const char* path : {"/d/x.tda", "x.tda", "/d/", "C:\\d\\x.tda", "/d/\x95\x5c.tda", "/d\\e/x.tda", ""}) {
      const CString folder = CQFile::GetFolderFromPath(path);
      EXPECT_EQ(DocumentName(path, folder), CQFile::GetFilenameFromPath(path)) << codePage << " " << path;
    }
  }
}

// Every byte that leads a double-byte character in code page 932, right
// before a quote: the quote is doubled all the same, in both code pages, and
// the statement's literal reader gives back exactly the value.
TEST(CacheSqlTest, QuoteAfterALeadByteIsDoubled) {
  for (const UINT codePage : {932u, 1252u}) {
    const orv::test::CodePageScope scope(codePage);
    for (int lead = 0x81; lead <= 0xFC; ++lead) {
      if (lead > 0x9F && lead < 0xE0) continue;
      SCOPED_TRACE(testing::Message() << "code page " << codePage << ", byte " << std::hex << lead);
      const std::string value = std::string("a") + static_cast<char>(lead) + "'b";
      const std::string expected = std::string("'a") + static_cast<char>(lead) + "''b'";
      const CString quoted = orv::cache::QuotedText(value.c_str());
      EXPECT_EQ(quoted.str(), expected);
      orv::db::Parameter read{};
      ASSERT_TRUE(orv::db::LiteralParameter(quoted.str(), read));
      EXPECT_EQ(read.text, value);
      EXPECT_EQ(CQVariant::GetDAOSQLQuate(value.c_str(), 0).str(), expected.substr(1, expected.size() - 2));
    }
  }
}

// The refresh's window is drawn at a pace a user can read, not for every
// document, and shows the last document at the end.
TEST(UpdateProgressTest, NamesAreDrawnAtAReadablePaceAndTheLastAtTheEnd) {
  struct Drawn : orv::PacedUpdateProgress {
    std::vector<std::string> names;
    void Draw(const char* name) override { names.emplace_back(name); }
  };
  Drawn fast;
  const auto start = std::chrono::steady_clock::now();
  for (int k = 0; k < 1000; ++k) fast.ShowFileName(("d" + std::to_string(k) + ".tda").c_str());
  const auto took = std::chrono::steady_clock::now() - start;
  ASSERT_FALSE(fast.names.empty());
  EXPECT_EQ(fast.names.front(), "d0.tda");
  EXPECT_LE(fast.names.size(), 1 + static_cast<size_t>(took / orv::PacedUpdateProgress::kInterval));
  fast.Finish();
  EXPECT_EQ(fast.names.back(), "d999.tda");
  const size_t drawn = fast.names.size();
  fast.Finish();  // nothing waits any more
  EXPECT_EQ(fast.names.size(), drawn);

  Drawn slow;
  for (const char* name : {"a.tda", "b.tda", "c.tda"}) {
    slow.ShowFileName(name);
    std::this_thread::sleep_for(orv::PacedUpdateProgress::kInterval + std::chrono::milliseconds(10));
  }
  slow.Finish();
  EXPECT_EQ(slow.names, (std::vector<std::string>{"a.tda", "b.tda", "c.tda"}));
}

}  // namespace
