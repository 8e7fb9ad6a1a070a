// The filter condition dialog's rules without a display: the values it shows
// for the list's condition and gives back, its checks on OK, the values its
// lists offer from the cache with their [FindListup] switches, and the list
// a filter leaves, compared with the same filter written by hand in SQL.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>

#include "CacheTestSupport.h"
#include "CodePage.h"
#include "DaoDatabase.h"
#include "FilterFields.h"
#include "JetSql.h"
#include "ListBuild.h"
#include "ListProgramStrings.h"
#include "PrivateProfile.h"
#include "TitrResultFileCache.h"

namespace orv::list {
namespace {

using orv::db::Parameter;
using Strings = std::vector<std::string>;

const bool kKf = ThisBuild().kf;
const char* const kTable = kKf ? "tblKFResultCache" : "tblResultCache";

Strings Texts(const std::vector<CString>& values) {
  Strings texts;
  for (const CString& v : values) texts.push_back(v.str());
  std::sort(texts.begin(), texts.end());
  return texts;
}

TEST(ListFilterFieldsTest, TheConditionShownAndGivenBack) {
  const COleDateTime today(2026, 12, 18, 0, 0, 0);
  // A fresh condition: nothing checked, the numbers as "-1", today in both
  // pickers (the condition holds no day yet).
  CResultFindCondition fresh;
  FilterFields f = FilterFieldsOf(fresh, today);
  EXPECT_EQ(f.checks, (std::array<int, kFilterSwitches>{}));
  EXPECT_EQ(f.texts[kBoxChannel], "-1");
  EXPECT_EQ(f.texts[kBoxHiSampleNo], "-1");
  EXPECT_EQ(f.dateFrom, today);
  EXPECT_EQ(f.dateTo, today);
  CResultFindCondition back;
  ApplyFilterFields(f, back);
  EXPECT_TRUE(back.IsEmpty());
  EXPECT_EQ(back.m_nComPort, -1);
  EXPECT_EQ(back.m_nHiSampleNo, -1);
  EXPECT_EQ(back.m_dtTitrDateFrom, today);

  // Every switch and value goes to its own field and back.
  CResultFindCondition c;
  c.m_bComPort = 1, c.m_nComPort = 2;
  c.m_bHiSampleNo = 1, c.m_nHiSampleNo = 7;
  c.m_bSampleName = 1, c.m_strSampleName = "Water";
  c.m_bLotNo = 1, c.m_strLotNo = "L-1";
  c.m_bMethodName = 1, c.m_strMethodName = "KF1";
  c.m_bLoginName = 1, c.m_strLoginName = "Smith";
  c.m_bTitrDateFrom = 1, c.m_dtTitrDateFrom = COleDateTime(2012, 5, 1, 0, 0, 0);
  c.m_bTitrDateTo = 1, c.m_dtTitrDateTo = COleDateTime(2012, 5, 2, 0, 0, 0);
  f = FilterFieldsOf(c, today);
  EXPECT_EQ(f.texts, (std::array<CString, kFilterBoxes>{"2", "7", "Water", "L-1", "KF1", "Smith"}));
  EXPECT_EQ(f.dateFrom, COleDateTime(2012, 5, 1, 0, 0, 0));
  CResultFindCondition copy;
  ApplyFilterFields(f, copy);
  EXPECT_EQ(copy.m_nComPort, 2);
  EXPECT_EQ(copy.m_nHiSampleNo, 7);
  EXPECT_EQ(copy.m_strLoginName, "Smith");
  EXPECT_EQ(copy.m_dtTitrDateTo, COleDateTime(2012, 5, 2, 0, 0, 0));
  EXPECT_EQ(copy.m_bComPort + copy.m_bHiSampleNo + copy.m_bSampleName + copy.m_bLotNo + copy.m_bMethodName +
                copy.m_bLoginName + copy.m_bTitrDateFrom + copy.m_bTitrDateTo,
            8);

  // Channel and high sample number come back from their texts; a text
  // without a number gives 0.
  const struct {
    const char* text;
    int number;
  } numbers[] = {{"12", 12}, {"0", 0}, {"abc", 0}, {"", 0}, {"3x", 3}};
  for (const auto& n : numbers) {
    f.texts[kBoxChannel] = n.text;
    f.texts[kBoxHiSampleNo] = n.text;
    ApplyFilterFields(f, copy);
    EXPECT_EQ(copy.m_nComPort, n.number) << n.text;
    EXPECT_EQ(copy.m_nHiSampleNo, n.number) << n.text;
  }
}

TEST(ListFilterFieldsTest, ChecksOnOk) {
  using Selected = std::array<CString, kFilterBoxes>;
  const Selected all = {"1", "3", "Water", "L-1", "KF1", "Smith"};
  const struct Case {
    std::vector<int> checked;
    Selected selected;
    UINT message;
    int box;
  } cases[] = {
      {{}, all, IDS_FILTER_CHECK_ONE, -1},
      {{kSwitchTitrDateTo}, Selected{}, 0, -1},  // days need no list
      {{kBoxLotNo}, Selected{}, IDS_FILTER_SELECT_CHECKED, kBoxLotNo},
      {{kBoxLotNo}, all, 0, -1},
      // The order: channel, high sample number, sample ID, method name,
      // operator, and sample name last.
      {{kBoxSampleName, kBoxOperator}, Selected{}, IDS_FILTER_SELECT_CHECKED, kBoxOperator},
      {{kBoxSampleName, kBoxHiSampleNo}, Selected{}, IDS_FILTER_SELECT_CHECKED, kBoxHiSampleNo},
      {{kBoxSampleName}, Selected{"1", "3", "", "L-1", "KF1", "Smith"}, IDS_FILTER_SELECT_CHECKED, kBoxSampleName},
      // An unchecked empty list is no obstacle.
      {{kBoxChannel}, Selected{"1", "", "", "", "", ""}, 0, -1},
  };
  for (const Case& c : cases) {
    FilterFields f = FilterFieldsOf(CResultFindCondition(), COleDateTime(2020, 1, 1, 0, 0, 0));
    for (int k : c.checked) f.checks[static_cast<size_t>(k)] = 1;
    const FilterCheckResult result = CheckFilterFields(f, c.selected);
    EXPECT_EQ(result.messageId, c.message) << c.checked.size();
    EXPECT_EQ(result.box, c.box) << c.checked.size();
  }

  // A checked list gives its selected text; an unchecked one keeps its text.
  FilterFields f = FilterFieldsOf(CResultFindCondition(), COleDateTime(2020, 1, 1, 0, 0, 0));
  f.checks[kBoxMethod] = 1;
  ASSERT_EQ(CheckFilterFields(f, all).messageId, 0u);
  EXPECT_EQ(f.texts[kBoxMethod], "KF1");
  EXPECT_EQ(f.texts[kBoxChannel], "-1");
  EXPECT_EQ(f.texts[kBoxSampleName], "");
}

class ListFilterTest : public ::testing::Test {
 protected:
  orv::test::ProgramStrings strings_;  // first: every other member sees the strings
  void SetUp() override {
    ASSERT_EQ(CTitrResultFileCache::CreateResultDatabase(ini_.c_str()), 1);
    db_.Open(CTitrResultFileCache::GetResultDatabasePath(ini_.c_str()));
    cache_.SetDatabase(&db_);
    // Names that a pattern would mix up: a quote, a percent sign and an
    // underscore beside the names they would match as wildcards.
    const struct Row {
      const char* sample;
      const char* lot;
      const char* method;
      const char* login;
      int channel;
      int high;
      COleDateTime start;
    } rows[] = {
        {"O'Brien", "L1", "M-A", "Smith", 1, 3, {2012, 5, 1, 9, 0, 0}},
        {"5_0", "L2", "M-A", "Smith", 2, 1, {2012, 5, 2, 23, 59, 59}},
        {"500", "L2", "M-B", "O'Neil", 1, 1, {2012, 5, 3, 0, 0, 0}},
        {"50%", "L%", "M_B", "Smith", 1, 1, {2012, 5, 2, 10, 0, 0}},
        {"50x", "L_", "M-A", "Jones", 2, 3, {2012, 4, 30, 12, 0, 0}},
        {"5x0", "L1", "M-B", "Jones", 1, 2, {2012, 5, 2, 0, 0, 0}},
    };
    const std::string insert = std::string("INSERT INTO ") + kTable +
                               "(SampleName, LotNo, MethodName, LoginName, ComPort, HiSampleNo, LoSampleNo, "
                               "TitrStartTime, ResultFilename, ResultFilepath) VALUES (?,?,?,?,?,?,?,?,?,?)";
    int k = 0;
    for (const Row& r : rows) {
      const auto text = [](const std::string& s) { return Parameter{Parameter::Text, s}; };
      const auto number = [](int n) { return Parameter{Parameter::Integer, std::to_string(n)}; };
      db_.ExecuteWithParameters(insert, {text(r.sample), text(r.lot), text(r.method), text(r.login), number(r.channel),
                                         number(r.high), number(++k), text(orv::db::StoredDateTime(r.start)),
                                         text("r" + std::to_string(k) + ".doc"), text(dir_.Path())});
    }
    ASSERT_EQ(cache_.GetCount(), 6);
  }
  void TearDown() override {
    cache_.Close();
    db_.Close();
  }

  OfferedValues Offered() {
    return CollectOfferedValues(ini_.c_str(), kKf,
                                [this](int kind, CStringArray& values) { return cache_.GetFileDistinctInfo(kind, values); });
  }

  // The IDs of the list as the view shows it after the dialog's OK.
  Strings ListedIds(const CResultFindCondition& condition) {
    cache_.SetCondition(condition.IsEmpty() ? nullptr : &condition);
    EXPECT_EQ(cache_.Requery(1), 1);
    Strings ids;
    const int count = cache_.GetCount();
    for (int row = 0; row < count; ++row) {
      CResultCacheRecord record;
      EXPECT_EQ(cache_.ReadRow(row, record, -1), 1);
      ids.push_back(std::to_string(record.ID));
    }
    return ids;
  }
  // The IDs a statement's rows hold, in its order.
  Strings SqlIds(const std::string& where) {
    Strings ids;
    for (const auto& row : test::TableRows(
             db_, (std::string("SELECT ID FROM ") + kTable + " WHERE " + where + " ORDER BY TitrStartTime DESC").c_str()))
      ids.push_back(row[0]);
    return ids;
  }

  test::TempFolder dir_{"orv-list-filter"};
  std::string ini_ = dir_.File("list.ini");
  CDaoDatabase db_;
  CTitrResultFileCache cache_;
};

TEST_F(ListFilterTest, ListsOfferTheCachesDistinctValues) {
  const OfferedValues offered = Offered();
  EXPECT_EQ(offered.filled, (std::array<bool, kFilterBoxes>{true, true, true, true, true, true}));
  EXPECT_EQ(Texts(offered.values[kBoxChannel]), (Strings{"1", "2"}));
  EXPECT_EQ(Texts(offered.values[kBoxHiSampleNo]), (Strings{"1", "2", "3"}));
  EXPECT_EQ(Texts(offered.values[kBoxSampleName]), (Strings{"50%", "500", "50x", "5_0", "5x0", "O'Brien"}));
  EXPECT_EQ(Texts(offered.values[kBoxLotNo]), (Strings{"L%", "L1", "L2", "L_"}));
  EXPECT_EQ(Texts(offered.values[kBoxMethod]), (Strings{"M-A", "M-B", "M_B"}));
  EXPECT_EQ(Texts(offered.values[kBoxOperator]), (Strings{"Jones", "O'Neil", "Smith"}));
}

TEST_F(ListFilterTest, SwitchesAndAnEmptyListLeaveListsEmpty) {
  {
    CPrivateProfile ini(ini_.c_str(), 0);
    ini.Set("FindListup", "Method", 0);
    ini.Set("FindListup", "ComPort", 0);
  }
  OfferedValues offered = Offered();
  EXPECT_EQ(offered.filled, (std::array<bool, kFilterBoxes>{false, true, true, true, false, true}));
  EXPECT_TRUE(offered.values[kBoxMethod].empty());
  // Method switched off: checking it always ends in message 20002.
  FilterFields f = FilterFieldsOf(CResultFindCondition(), COleDateTime(2020, 1, 1, 0, 0, 0));
  f.checks[kBoxMethod] = 1;
  EXPECT_EQ(CheckFilterFields(f, {}).messageId, IDS_FILTER_SELECT_CHECKED);

  // A filter that matches nothing: the cache answers the list's row count,
  // 0, and every list stays empty.
  std::remove(ini_.c_str());
  CResultFindCondition none;
  none.m_bSampleName = 1;
  none.m_strSampleName = "nothing";
  ASSERT_TRUE(ListedIds(none).empty());
  offered = Offered();
  EXPECT_EQ(offered.filled, (std::array<bool, kFilterBoxes>{}));

  // The kinds each build asks for, in the dialog's order; a first answer of
  // 0 stops the filling.
  std::vector<int> asked;
  CollectOfferedValues(ini_.c_str(), kKf, [&](int kind, CStringArray&) {
    asked.push_back(kind);
    return asked.size() < 3 ? 5 : 0;
  });
  EXPECT_EQ(asked, kKf ? (std::vector<int>{7, 9, 11}) : (std::vector<int>{17, 6, 1}));
  asked.clear();
  CollectOfferedValues(ini_.c_str(), kKf, [&](int kind, CStringArray&) {
    asked.push_back(kind);
    return 5;
  });
  EXPECT_EQ(asked, kKf ? (std::vector<int>{7, 9, 11, 12, 6, 3}) : (std::vector<int>{17, 6, 1, 2, 8, 18}));
}

// Each case as a user sets it: switches checked, values picked from what
// the lists offer, days in the pickers; the list after OK holds exactly the
// rows of the hand-written statement, in the same order.
TEST_F(ListFilterTest, TheListAfterOkIsTheFilterWrittenInSql) {
  const OfferedValues offered = Offered();
  const struct Case {
    std::map<int, const char*> picked;  // list and the value picked
    COleDateTime from;                  // valid: titration day from checked
    COleDateTime to;
    const char* sql;
  } cases[] = {
      {{{kBoxSampleName, "5_0"}}, {}, {}, "SampleName = '5_0'"},
      {{{kBoxSampleName, "50%"}}, {}, {}, "SampleName = '50%'"},
      {{{kBoxSampleName, "O'Brien"}}, {}, {}, "SampleName = 'O''Brien'"},
      {{{kBoxOperator, "O'Neil"}}, {}, {}, "LoginName = 'O''Neil'"},
      {{{kBoxLotNo, "L%"}, {kBoxMethod, "M_B"}}, {}, {}, "LotNo = 'L%' AND MethodName = 'M_B'"},
      {{{kBoxLotNo, "L_"}}, {}, {}, "LotNo = 'L_'"},
      {{{kBoxChannel, "1"}, {kBoxHiSampleNo, "1"}},
       {2012, 5, 2, 0, 0, 0},
       {2012, 5, 2, 0, 0, 0},
       "ComPort = 1 AND HiSampleNo = 1 AND TitrStartTime >= '2012-05-02 00:00:00' AND "
       "TitrStartTime < '2012-05-03 00:00:00'"},
      // Up to a day: the whole of that day.
      {{{kBoxMethod, "M-A"}}, {}, {2012, 5, 2, 0, 0, 0}, "MethodName = 'M-A' AND TitrStartTime < '2012-05-03'"},
      {{{kBoxOperator, "Jones"}}, {2012, 5, 1, 0, 0, 0}, {}, "LoginName = 'Jones' AND TitrStartTime >= '2012-05-01'"},
  };
  for (const Case& c : cases) {
    CResultFindCondition condition;  // the view's, as the dialog gets it
    FilterFields f = FilterFieldsOf(condition, COleDateTime(2020, 1, 1, 0, 0, 0));
    std::array<CString, kFilterBoxes> selected;
    for (const auto& [box, value] : c.picked) {
      const auto& values = offered.values[static_cast<size_t>(box)];
      ASSERT_NE(std::find(values.begin(), values.end(), CString(value)), values.end()) << value;
      f.checks[static_cast<size_t>(box)] = 1;
      selected[static_cast<size_t>(box)] = value;
    }
    if (c.from.GetStatus() == COleDateTime::valid && static_cast<double>(c.from) != 0) {
      f.checks[kSwitchTitrDateFrom] = 1;
      f.dateFrom = c.from;
    }
    if (c.to.GetStatus() == COleDateTime::valid && static_cast<double>(c.to) != 0) {
      f.checks[kSwitchTitrDateTo] = 1;
      f.dateTo = c.to;
    }
    ASSERT_EQ(CheckFilterFields(f, selected).messageId, 0u) << c.sql;
    ApplyFilterFields(f, condition);
    const Strings expected = SqlIds(c.sql);
    EXPECT_FALSE(expected.empty()) << c.sql;
    EXPECT_EQ(ListedIds(condition), expected) << c.sql;
  }
}

}  // namespace
}  // namespace orv::list
