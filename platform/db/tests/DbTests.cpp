#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/resource.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "DaoDatabase.h"
#include "DaoRecordset.h"
#include "JetSql.h"
#include "MessageBox.h"
#include "ProcessTestSupport.h"
#include "TestSupport.h"

namespace {

using orv::db::Parameter;
using orv::db::TranslateJetSql;

// --- The dialect ------------------------------------------------------------

struct TranslationCase {
  const char* jet;
  const char* sql;
  std::vector<std::string> values;
};

TEST(JetSqlTest, LiteralsBecomeParametersAndTheRestStays) {
  const TranslationCase cases[] = {
      {"DELETE FROM tblResultCache", "DELETE FROM tblResultCache", {}},
      {"INSERT INTO t(a, b, c, d) VALUES ('O''Brien',-12,3.50,NULL)",
       "INSERT INTO t(a, b, c, d) VALUES (?,-?,?,NULL)",
       {"O'Brien", "12", "3.50"}},
      {"SELECT * FROM t Where a='' AND b=\"x\"\"y\"", "SELECT * FROM t Where a=? AND b=?", {"", "x\"y"}},
      {"SELECT * FROM t Where TitrStartTime>=#2012/05/01# AND TitrStartTime<#2012/05/03#",
       "SELECT * FROM t Where TitrStartTime>=? AND TitrStartTime<?",
       {"2012-05-01 00:00:00", "2012-05-03 00:00:00"}},
      {"INSERT INTO t VALUES (#2012/05/02 13:04:05#,#07:08:09#)", "INSERT INTO t VALUES (?,?)",
       {"2012-05-02 13:04:05", "1899-12-30 07:08:09"}},
      // Digits inside names stay; after ORDER BY numbers name columns.
      {"SELECT Result1 FROM t Where HiSampleNo=5 ORDER BY 1, ResultVal1 DESC, Result1 DESC ",
       "SELECT Result1 FROM t Where HiSampleNo=? ORDER BY 1, ResultVal1 DESC, Result1 DESC ",
       {"5"}},
      {"SELECT [a b] FROM t;", "SELECT [a b] FROM t", {}},
      // A quote, a hash or a dash inside a text is only text.
      {"SELECT * FROM t Where a='x''; DROP TABLE t; -- #1#'", "SELECT * FROM t Where a=?",
       {"x'; DROP TABLE t; -- #1#"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.jet);
    const auto out = TranslateJetSql(c.jet);
    EXPECT_EQ(out.sql, c.sql);
    std::vector<std::string> values;
    for (const Parameter& p : out.parameters) values.push_back(p.text);
    EXPECT_EQ(values, c.values);
  }
}

TEST(JetSqlTest, RefusesWhatNoStatementOfTheSuiteHolds) {
  const char* refused[] = {
      "SELECT * FROM t Where a='open",
      "SELECT * FROM t Where d=#2012/13/45#",
      "SELECT * FROM t Where d=#2012/05/01",
      "SELECT * FROM t -- comment",
      "SELECT * FROM t /* comment */",
      "SELECT * FROM t; DELETE FROM t",
      "SELECT * FROM t Where a=?",
      "SELECT * FROM t Where a=:name",
      "SELECT [open FROM t",
      "CREATE TABLE t(a widget)",
      "CREATE TABLE t(a varchar(300))",
      "CREATE TABLE t(a varchar(x))",
      "CREATE TABLE t(a varchar(10) DEFAULT 'x')",
  };
  for (const char* statement : refused) {
    SCOPED_TRACE(statement);
    EXPECT_THROW(TranslateJetSql(statement), CDaoException);
  }
}

TEST(JetSqlTest, TableDefinitionsGetTheEnginesTypesAndLimits) {
  const auto out = TranslateJetSql(
      "CREATE TABLE tblX(ID             COUNTER  PRIMARY KEY, Name     varchar(40), "
      "Status         byte, Start  datetime, Val double )");
  EXPECT_EQ(out.sql,
            "CREATE TABLE tblX(ID INTEGER PRIMARY KEY AUTOINCREMENT, "
            "Name VARCHAR(40) COLLATE NOCASE CONSTRAINT \"Name is longer than 40 bytes\" "
            "CHECK(length(CAST(Name AS BLOB)) <= 40), "
            "Status BYTE CONSTRAINT \"Status lies outside 0 to 255\" CHECK(Status BETWEEN 0 AND 255), "
            "Start DATETIME, Val DOUBLE)");
  EXPECT_TRUE(out.parameters.empty());
}

TEST(JetSqlTest, StoredDatesSortInTimeOrderAndReadBack) {
  const COleDateTime a(1899, 12, 29, 18, 0, 0);  // a negative day number
  const COleDateTime b(1899, 12, 30, 6, 0, 0);
  const COleDateTime c(2012, 5, 2, 23, 59, 59);
  EXPECT_EQ(orv::db::StoredDateTime(a), "1899-12-29 18:00:00");
  EXPECT_LT(orv::db::StoredDateTime(a), orv::db::StoredDateTime(b));
  EXPECT_LT(orv::db::StoredDateTime(b), orv::db::StoredDateTime(c));
  EXPECT_EQ(orv::db::ParseStoredDateTime("2012-05-02 23:59:59"), c);
  EXPECT_EQ(orv::db::ParseStoredDateTime("2012-05-02").GetStatus(), COleDateTime::invalid);
  EXPECT_EQ(orv::db::ParseStoredDateTime("garbage of nineteen").GetStatus(), COleDateTime::invalid);
}

// Only a SELECT of plain columns from one table, with at most a WHERE and an
// ORDER BY that names no column by its place, can be kept by row id.
TEST(JetSqlTest, PlainOneTableQueriesAreTold) {
  struct Case {
    const char* sql;
    bool plain;
    std::vector<std::string> columns;
    const char* table;
    const char* rest;
  };
  const Case cases[] = {
      {"SELECT ID, Name FROM tblT ", true, {"ID", "Name"}, "tblT", " "},
      {"SELECT * FROM [tbl T]", true, {"*"}, "[tbl T]", ""},
      {"select a,b from t where a=? AND (b IN (SELECT b FROM u GROUP BY b)) order by a DESC, b", true,
       {"a", "b"}, "t", " where a=? AND (b IN (SELECT b FROM u GROUP BY b)) order by a DESC, b"},
      {"SELECT DISTINCT Name as Results FROM tblT", false, {}, "", ""},
      {"SELECT count(*) FROM tblT", false, {}, "", ""},
      {"SELECT Name AS N FROM tblT ORDER BY N", false, {}, "", ""},
      {"SELECT Name FROM tblT ORDER BY 1", false, {}, "", ""},
      {"SELECT t.Name FROM tblT t", false, {}, "", ""},
      {"SELECT Name FROM tblT, tblU", false, {}, "", ""},
      {"SELECT Name FROM tblT JOIN tblU ON 1", false, {}, "", ""},
      {"SELECT Name FROM tblT GROUP BY Name", false, {}, "", ""},
      {"SELECT Name FROM tblT LIMIT ?", false, {}, "", ""},
      {"SELECT Name FROM tblT UNION SELECT Name FROM tblU", false, {}, "", ""},
      {"SELECT Name FROM tblT INDEXED BY i", false, {}, "", ""},
      {"DELETE FROM tblT", false, {}, "", ""},
  };
  for (const Case& c : cases) {
    orv::db::PlainTableQuery query;
    ASSERT_EQ(orv::db::ReadPlainTableQuery(c.sql, query), c.plain) << c.sql;
    if (!c.plain) continue;
    EXPECT_EQ(query.columns, c.columns) << c.sql;
    EXPECT_EQ(query.table, c.table) << c.sql;
    EXPECT_EQ(query.rest, c.rest) << c.sql;
  }
}

// --- The database -------------------------------------------------------------

constexpr const char* kTable =
    "CREATE TABLE tblT(ID             COUNTER  PRIMARY KEY, Name     varchar(10), "
    "Num      byte, Start    datetime, Val      double )";

class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    path_ = folder_ / "cache.mdb";
    db_.Create(path_.c_str(), dbLangGeneral, 0);
    db_.Execute(kTable, dbFailOnError);
  }

  std::vector<std::vector<CString>> Rows(const char* sql) {
    CDaoRecordset rs(&db_);
    rs.Open(dbOpenSnapshot, sql, dbReadOnly);
    std::vector<std::vector<CString>> rows;
    while (!rs.IsEOF()) {
      std::vector<CString> row;
      for (int k = 0; k < rs.GetFieldCount(); ++k) {
        COleVariant v = rs.GetFieldValue(k);
        if (v.IsNull()) {
          row.emplace_back("NULL");
        } else {
          v.ChangeType(VT_BSTR);
          row.push_back(v.strVal);
        }
      }
      rows.push_back(row);
      rs.MoveNext();
    }
    return rows;
  }

  orv::test::TempFolder folder_;
  std::string path_;
  CDaoDatabase db_;
};

// A statement's values bound one by one store what the statement's text
// stores, byte for byte: the engine's own quote() of each column, once from
// the text and once bound, must agree.
TEST_F(DatabaseTest, BoundLiteralsStoreWhatTheirStatementStores) {
  struct Case {
    const char* name;
    const char* num;
    const char* start;
    const char* val;
  };
  const Case cases[] = {
      {"'O''Brien'", "12", "#2012/05/02 10:20:30#", "1.25"},
      {"''", "0", "#00:05:06#", "-0.0"},
      {"NULL", "-0", "NULL", "-0.5"},
      {"'x'", "+4", "#2012/5/2#", "0.98765"},
      {"'-5'", "255", "NULL", "1.0000"},
      {"'#1#'", "NULL", "NULL", "-12"},
      {"'1e5'", "7", "NULL", "+0.000"},
  };
  const std::string head = "INSERT INTO tblT(Name, Num, Start, Val) VALUES (";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + std::string(" ") + c.val);
    db_.Execute("DELETE FROM tblT");
    db_.Execute((head + c.name + "," + c.num + "," + c.start + "," + c.val + ")").c_str());
    std::vector<Parameter> parameters(4);
    const char* literals[] = {c.name, c.num, c.start, c.val};
    for (int k = 0; k < 4; ++k)
      ASSERT_TRUE(orv::db::LiteralParameter(literals[k], parameters[k])) << literals[k];
    db_.ExecuteWithParameters(head + "?,?,?,?)", parameters);
    const auto rows = Rows(
        "SELECT quote(Name) || typeof(Num) || quote(Num) || quote(Start) || quote(Val) "
        "|| typeof(Val) || CAST(1/Val AS TEXT) FROM tblT ORDER BY ID");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][0], rows[0][0]);
  }
  Parameter parameter;
  for (const char* other :
       {"--.----", "-----", "1e5", "12abc", "'open", "'a' || 'b'", "#x#", "1.2.3", ".5", "", "Name"})
    EXPECT_FALSE(orv::db::LiteralParameter(other, parameter)) << other;
  // Marks and values must agree in number.
  EXPECT_THROW(db_.ExecuteWithParameters(head + "?,?,?,?)", {}), CDaoException);
}

TEST_F(DatabaseTest, CounterIsNeverGivenTwiceAfterDelete) {
  db_.Execute("INSERT INTO tblT(Name) VALUES ('a')");
  db_.Execute("INSERT INTO tblT(Name) VALUES ('b')");
  db_.Execute("DELETE FROM tblT");
  EXPECT_EQ(db_.GetRecordsAffected(), 2);
  db_.Execute("INSERT INTO tblT(Name) VALUES ('c')");
  EXPECT_EQ(Rows("SELECT ID, Name FROM tblT"), (std::vector<std::vector<CString>>{{"3", "c"}}));
  // Also after the database was closed and opened again.
  db_.Close();
  db_.Open(path_.c_str());
  db_.Execute("DELETE FROM tblT");
  db_.Execute("INSERT INTO tblT(Name) VALUES ('d')");
  EXPECT_EQ(Rows("SELECT ID FROM tblT"), (std::vector<std::vector<CString>>{{"4"}}));
}

TEST_F(DatabaseTest, ByteAndWidthLimitsRefuseTheRow) {
  db_.Execute("INSERT INTO tblT(Num, Name) VALUES (255,'0123456789')");
  db_.Execute("INSERT INTO tblT(Num) VALUES (0)");
  db_.Execute("INSERT INTO tblT(Num) VALUES (NULL)");
  try {
    db_.Execute("INSERT INTO tblT(Num) VALUES (256)");
    FAIL() << "a byte of 256 was taken";
  } catch (const CDaoException& e) {
    EXPECT_NE(e.m_strMessage.Find("Num lies outside 0 to 255"), -1) << e.m_strMessage.GetString();
  }
  EXPECT_THROW(db_.Execute("INSERT INTO tblT(Num) VALUES (-1)"), CDaoException);
  try {
    db_.Execute("INSERT INTO tblT(Name) VALUES ('01234567890')");
    FAIL() << "an 11-byte text was taken";
  } catch (const CDaoException& e) {
    EXPECT_NE(e.m_strMessage.Find("Name is longer than 10 bytes"), -1) << e.m_strMessage.GetString();
  }
  // Widths count bytes: six double-byte characters are 12 bytes.
  EXPECT_THROW(db_.Execute("INSERT INTO tblT(Name) VALUES ('\x8e\x8e\x97\xbf\x95\x5c\x8e\x8e\x97\xbf\x95\x5c')"),
               CDaoException);
  EXPECT_EQ(Rows("SELECT count(*) FROM tblT")[0][0], "3");
}

TEST_F(DatabaseTest, DatesCompareAsTimesAndReadBackAsDates) {
  db_.Execute("INSERT INTO tblT(Name, Start) VALUES ('x', #2012/05/02 23:59:59#)");
  db_.Execute("INSERT INTO tblT(Name, Start) VALUES ('y', #2012/05/03 00:00:00#)");
  db_.Execute("INSERT INTO tblT(Name, Start) VALUES ('z', NULL)");
  db_.Execute("INSERT INTO tblT(Name, Start) VALUES ('t', #07:08:09#)");
  EXPECT_EQ(Rows("SELECT Name FROM tblT Where Start>=#2012/05/02# AND Start<#2012/05/03#"),
            (std::vector<std::vector<CString>>{{"x"}}));
  // Null first when ascending, last when descending.
  EXPECT_EQ(Rows("SELECT Name FROM tblT  ORDER BY Start"),
            (std::vector<std::vector<CString>>{{"z"}, {"t"}, {"x"}, {"y"}}));
  EXPECT_EQ(Rows("SELECT Name FROM tblT  ORDER BY Start DESC "),
            (std::vector<std::vector<CString>>{{"y"}, {"x"}, {"t"}, {"z"}}));
  CDaoRecordset rs(&db_);
  rs.Open(dbOpenSnapshot, "SELECT Start, Num, ID, Val, Name FROM tblT ORDER BY ID", dbReadOnly);
  const COleVariant start = rs.GetFieldValue("start");
  ASSERT_EQ(start.vt, VT_DATE);
  EXPECT_EQ(COleDateTime(start.dblVal), COleDateTime(2012, 5, 2, 23, 59, 59));
  EXPECT_EQ(rs.GetFieldValue("Num").vt, VT_NULL);
  EXPECT_EQ(rs.GetFieldValue("ID").vt, VT_I4);
  rs.MoveLast();
  const COleVariant time = rs.GetFieldValue("Start");
  ASSERT_EQ(time.vt, VT_DATE);
  EXPECT_EQ(COleDateTime(time.dblVal), COleDateTime(1899, 12, 30, 7, 8, 9));
}

TEST_F(DatabaseTest, TextsCompareSortAndFoldWithoutCase) {
  for (const char* literal : {"'beta'", "'Alpha'", "'ALPHA'", "'gamma'", "'O''Neil'"})
    db_.Execute(CString("INSERT INTO tblT(Name, Num) VALUES (") + literal + ", 1)");
  EXPECT_EQ(Rows("SELECT count(*) FROM tblT Where Name='alpha'")[0][0], "2");
  EXPECT_EQ(Rows("SELECT count(*) FROM tblT Where Name='o''neil'")[0][0], "1");
  const auto sorted = Rows("SELECT Name FROM tblT ORDER BY Name DESC , ID DESC ");
  EXPECT_EQ(sorted.front()[0], "O'Neil");
  EXPECT_EQ(sorted.back()[0], "Alpha");
  const auto distinct = Rows("SELECT DISTINCT Name as Results FROM tblT");
  EXPECT_EQ(distinct.size(), 4u);
  CDaoRecordset rs(&db_);
  rs.Open(dbOpenSnapshot, "SELECT DISTINCT Num as Results FROM tblT", dbReadOnly);
  EXPECT_EQ(rs.GetFieldValue("Results").vt, VT_UI1);
}

TEST_F(DatabaseTest, NoValueCanChangeAStatement) {
  db_.Execute("INSERT INTO tblT(Name) VALUES ('keep')");
  // Doubled quotes keep the text a text; the table survives every attempt.
  db_.Execute("INSERT INTO tblT(Name) VALUES ('x'');--')");
  EXPECT_THROW(db_.Execute("INSERT INTO tblT(Name) VALUES ('x'); DELETE FROM tblT"), CDaoException);
  EXPECT_THROW(db_.Execute("DELETE FROM tblT Where Name='a' OR 1=1 --'"), CDaoException);
  EXPECT_EQ(Rows("SELECT Name FROM tblT ORDER BY ID"),
            (std::vector<std::vector<CString>>{{"keep"}, {"x');--"}}));
}

TEST_F(DatabaseTest, SnapshotCountsVisitedRowsAndStaysAsOpened) {
  for (int k = 0; k < 5; ++k) db_.Execute("INSERT INTO tblT(Num) VALUES (1)");
  CDaoRecordset rs(&db_);
  rs.Open(dbOpenSnapshot, "SELECT ID FROM tblT ORDER BY ID", dbReadOnly);
  EXPECT_EQ(rs.GetRecordCount(), 1);
  EXPECT_EQ(rs.GetAbsolutePosition(), 0);
  db_.Execute("INSERT INTO tblT(Num) VALUES (1)");
  rs.MoveLast();
  EXPECT_EQ(rs.GetRecordCount(), 5);
  rs.SetAbsolutePosition(2);
  EXPECT_EQ(rs.GetFieldValue("ID").intVal, 3);
  EXPECT_THROW(rs.SetAbsolutePosition(5), CDaoException);
  EXPECT_THROW(rs.GetFieldValue("Missing"), CDaoException);
  rs.MoveLast();
  rs.MoveNext();
  EXPECT_TRUE(rs.IsEOF());
  EXPECT_EQ(rs.GetAbsolutePosition(), -1);
  EXPECT_THROW(rs.MoveNext(), CDaoException);
  EXPECT_THROW(rs.GetFieldValue("ID"), CDaoException);

  CDaoRecordset empty(&db_);
  empty.Open(dbOpenSnapshot, "SELECT ID FROM tblT Where Num=2", dbReadOnly);
  EXPECT_TRUE(empty.IsEOF());
  EXPECT_TRUE(empty.IsBOF());
  EXPECT_EQ(empty.GetRecordCount(), 0);
  EXPECT_THROW(empty.MoveLast(), CDaoException);
  EXPECT_THROW(empty.Open(dbOpenDynaset, "SELECT ID FROM tblT"), CDaoException);
  EXPECT_THROW(db_.Execute("SELECT ID FROM tblT"), CDaoException);
  EXPECT_THROW(empty.Open(dbOpenSnapshot, "DELETE FROM tblT"), CDaoException);
  EXPECT_EQ(Rows("SELECT count(*) FROM tblT")[0][0], "6");
}

// The engine keeps a snapshot's rows: many rows, read by position in both
// directions, stay as opened while the table empties; one opened inside a
// transaction keeps its rows through the rollback; closing the database
// ends the reading, not the program.
TEST_F(DatabaseTest, SnapshotsOfManyRowsReadByPositionAndOutliveChanges) {
  db_.BeginTrans();
  for (int k = 0; k < 700; ++k) {
    CString sql;
    sql.Format("INSERT INTO tblT(Name, Num, Val) VALUES ('n%d', %d, %d.5)", k, k % 256, k);
    db_.Execute(sql);
  }
  db_.CommitTrans();
  CDaoRecordset rs(&db_);
  rs.Open(dbOpenSnapshot, "SELECT Name, Num, Val FROM tblT ORDER BY Val DESC", dbReadOnly);
  db_.Execute("DELETE FROM tblT");
  rs.MoveLast();
  EXPECT_EQ(rs.GetRecordCount(), 700);
  for (long row : {699L, 0L, 300L, 299L, 256L, 255L, 511L, 512L}) {
    rs.SetAbsolutePosition(row);
    const int k = 699 - static_cast<int>(row);
    EXPECT_EQ(rs.GetFieldValue("Name").strVal, CString(("n" + std::to_string(k)).c_str())) << row;
    EXPECT_EQ(rs.GetFieldValue(1).vt, VT_UI1);
    EXPECT_EQ(rs.GetFieldValue(1).intVal, k % 256);
    EXPECT_DOUBLE_EQ(rs.GetFieldValue(2).dblVal, k + 0.5);
  }
  // A second snapshot meanwhile, and one of the same shape after it.
  for (int round = 0; round < 2; ++round) {
    db_.Execute("INSERT INTO tblT(Name, Num) VALUES ('again', 1)");
    CDaoRecordset other(&db_);
    other.Open(dbOpenSnapshot, "SELECT Name, Num, Val FROM tblT", dbReadOnly);
    other.MoveLast();
    EXPECT_EQ(other.GetRecordCount(), round + 1);
  }
  rs.SetAbsolutePosition(1);
  EXPECT_EQ(rs.GetFieldValue(0).strVal, "n698");

  db_.BeginTrans();
  CDaoRecordset inside(&db_);
  inside.Open(dbOpenSnapshot, "SELECT Name FROM tblT ORDER BY ID", dbReadOnly);
  db_.Rollback();
  inside.MoveLast();
  EXPECT_EQ(inside.GetRecordCount(), 2);
  EXPECT_EQ(inside.GetFieldValue(0).strVal, "again");

  db_.Close();
  rs.SetAbsolutePosition(600);
  EXPECT_THROW(rs.GetFieldValue(0), CDaoException);
}

// A snapshot of one table keeps row ids and reads the values later: every
// way this connection changes the database (a statement, a bound statement,
// a table recordset, a transaction however it began, rolled back or
// committed) leaves it reading the rows as they were opened, also when part
// of them was read before the change.
TEST_F(DatabaseTest, SnapshotsStayAsOpenedWhateverChangesTheTable) {
  db_.BeginTrans();
  for (int k = 0; k < 600; ++k) {
    CString sql;
    sql.Format("INSERT INTO tblT(Name, Num, Val) VALUES ('n%03d', %d, %d)", k, k % 200, k);
    db_.Execute(sql);
  }
  db_.CommitTrans();
  const std::vector<std::pair<const char*, std::function<void()>>> changes = {
      {"statement", [&] { db_.Execute("UPDATE tblT SET Name='changed'"); }},
      {"bound", [&] {
         db_.ExecuteWithParameters("DELETE FROM tblT WHERE Num >= ?", {{Parameter::Integer, "150"}});
       }},
      {"table recordset", [&] {
         CDaoRecordset table(&db_);
         table.Open(dbOpenTable, "tblT");
         table.AddNew();
         table.SetFieldValue("Name", "added");
         table.SetFieldValue("Num", COleVariant(7L));
         table.Update();
       }},
      {"rolled back", [&] {
         db_.BeginTrans();
         db_.Execute("DELETE FROM tblT");
         db_.Rollback();
       }},
      {"begun by a bare statement", [&] {
         db_.GetConnection().Query("BEGIN");
         db_.Execute("DELETE FROM tblT");
         db_.Rollback();
       }},
      {"committed", [&] {
         db_.BeginTrans();
         db_.Execute("DELETE FROM tblT Where Num=7");
         db_.CommitTrans();
       }},
  };
  for (const auto& [name, change] : changes) {
    const auto before = Rows("SELECT Name, Num, Val FROM tblT Where Num<>7 ORDER BY Val DESC");
    ASSERT_FALSE(before.empty()) << name;
    CDaoRecordset rs(&db_);
    rs.Open(dbOpenSnapshot, "SELECT Name, Num, Val FROM tblT Where Num<>7 ORDER BY Val DESC", dbReadOnly);
    rs.SetAbsolutePosition(static_cast<long>(before.size()) - 1);  // the last block read
    change();
    rs.MoveLast();
    ASSERT_EQ(rs.GetRecordCount(), static_cast<long>(before.size())) << name;
    for (long row = 0; row < static_cast<long>(before.size()); ++row) {
      rs.SetAbsolutePosition(row);
      COleVariant num = rs.GetFieldValue(1);
      ASSERT_EQ(rs.GetFieldValue(0).strVal, before[row][0]) << name << " row " << row;
      num.ChangeType(VT_BSTR);
      ASSERT_EQ(num.strVal, before[row][1]) << name << " row " << row;
    }
  }
}

// Another connection's change cannot be held off: a snapshot kept by row id
// then refuses to read rather than show rows that were not there, and the
// rows it had read already, and a copied snapshot, stay as opened.
TEST_F(DatabaseTest, ChangeByAnotherConnectionEndsTheReadingOfRowsKeptById) {
  db_.BeginTrans();
  for (int k = 0; k < 300; ++k) db_.Execute("INSERT INTO tblT(Name) VALUES ('kept')");
  db_.CommitTrans();
  CDaoRecordset byId(&db_);
  byId.Open(dbOpenSnapshot, "SELECT Name FROM tblT ORDER BY ID", dbReadOnly);
  CDaoRecordset copied(&db_);
  copied.Open(dbOpenSnapshot, "SELECT DISTINCT Name FROM tblT", dbReadOnly);
  EXPECT_EQ(byId.GetFieldValue(0).strVal, "kept");
  {
    CDaoDatabase other;
    other.Open(path_.c_str());
    other.Execute("UPDATE tblT SET Name='other'");
  }
  EXPECT_EQ(byId.GetFieldValue(0).strVal, "kept");  // read before the change
  byId.SetAbsolutePosition(299);
  try {
    byId.GetFieldValue(0);
    ADD_FAILURE() << "the changed rows were read";
  } catch (const CDaoException& e) {
    EXPECT_NE(e.m_strMessage.Find("another connection"), -1) << e.m_strMessage.GetString();
  }
  EXPECT_EQ(copied.GetFieldValue(0).strVal, "kept");
  CDaoRecordset again(&db_);
  again.Open(dbOpenSnapshot, "SELECT Name FROM tblT ORDER BY ID", dbReadOnly);
  again.SetAbsolutePosition(299);
  EXPECT_EQ(again.GetFieldValue(0).strVal, "other");
}

// The shapes that are not kept by row id are copied whole at opening and
// read as their statements say: a view, a column named like the row id, an
// order by a column's place, an alias.
TEST_F(DatabaseTest, SnapshotsOfOtherShapesReadTheirStatementsRows) {
  db_.Execute("CREATE VIEW vT AS SELECT Name, Num FROM tblT");
  db_.Execute("CREATE TABLE tblR(rowid long, Name varchar(10))");
  auto fill = [&] {
    db_.Execute("DELETE FROM tblT");
    db_.Execute("DELETE FROM tblR");
    for (const char* insert : {"INSERT INTO tblT(Name, Num) VALUES ('b', 1)", "INSERT INTO tblT(Name, Num) VALUES ('c', 1)",
                               "INSERT INTO tblT(Name, Num) VALUES ('a', 1)", "INSERT INTO tblR(rowid, Name) VALUES (42, 'r')"})
      db_.Execute(insert);
  };
  const std::vector<std::pair<const char*, std::vector<std::vector<CString>>>> cases = {
      {"SELECT Name FROM vT ORDER BY Name", {{"a"}, {"b"}, {"c"}}},
      {"SELECT rowid, Name FROM tblR", {{"42", "r"}}},
      {"SELECT Num, Name FROM tblT ORDER BY 2 DESC", {{"1", "c"}, {"1", "b"}, {"1", "a"}}},
      {"SELECT Name AS N FROM tblT ORDER BY N", {{"a"}, {"b"}, {"c"}}},
  };
  for (const auto& [sql, rows] : cases) {
    fill();
    CDaoRecordset rs(&db_);
    rs.Open(dbOpenSnapshot, sql, dbReadOnly);
    db_.Execute("UPDATE tblT SET Name='x'");
    db_.Execute("DELETE FROM tblR");
    std::vector<std::vector<CString>> read;
    for (; !rs.IsEOF(); rs.MoveNext()) {
      std::vector<CString> row;
      for (int k = 0; k < rs.GetFieldCount(); ++k) {
        COleVariant v = rs.GetFieldValue(k);
        v.ChangeType(VT_BSTR);
        row.push_back(v.strVal);
      }
      read.push_back(row);
    }
    EXPECT_EQ(read, rows) << sql;
  }
}

TEST_F(DatabaseTest, TableRecordsetAddsRowsThroughItsColumns) {
  CDaoTableDef def(&db_);
  EXPECT_THROW(def.Open("Missing"), CDaoException);
  def.Open("tblT");
  CDaoRecordset rs(&db_);
  rs.Open(&def, dbOpenTable, 0);
  EXPECT_EQ(rs.GetFieldCount(), 5);
  rs.AddNew();
  rs.SetFieldValue("Name", "O'Neil");
  rs.SetFieldValue("Val", "2.5");  // a number text becomes a number
  rs.SetFieldValue("Start", COleVariant(COleDateTime(2012, 5, 2, 1, 2, 3)));
  rs.Update();
  rs.AddNew();
  EXPECT_THROW(rs.SetFieldValue("Nope", "x"), CDaoException);
  rs.SetFieldValue("Num", COleVariant(300L));
  EXPECT_THROW(rs.Update(), CDaoException);
  EXPECT_THROW(rs.Update(), CDaoException);  // the refused row is gone
  EXPECT_EQ(Rows("SELECT Name, Val, Start FROM tblT"),
            (std::vector<std::vector<CString>>{{"O'Neil", "2.5", "2012/05/02 01:02:03"}}));
  CDaoRecordset snapshot(&db_);
  snapshot.Open(dbOpenSnapshot, "tblT", dbReadOnly);
  EXPECT_THROW(snapshot.AddNew(), CDaoException);
}

TEST_F(DatabaseTest, TransactionRollsBackAndStatementFailureKeepsIt) {
  db_.Execute("INSERT INTO tblT(Num) VALUES (1)");
  db_.BeginTrans();
  db_.Execute("DELETE FROM tblT");
  db_.Execute("INSERT INTO tblT(Num) VALUES (2)");
  EXPECT_THROW(db_.Execute("INSERT INTO tblT(Num) VALUES (999)"), CDaoException);
  db_.Execute("INSERT INTO tblT(Num) VALUES (3)");
  EXPECT_EQ(Rows("SELECT count(*) FROM tblT")[0][0], "2");
  db_.Rollback();
  EXPECT_EQ(Rows("SELECT Num FROM tblT"), (std::vector<std::vector<CString>>{{"1"}}));
  db_.BeginTrans();
  db_.Execute("INSERT INTO tblT(Num) VALUES (4)");
  db_.CommitTrans();
  EXPECT_EQ(Rows("SELECT count(*) FROM tblT")[0][0], "2");
}

// A transaction holds the write lock from its beginning; its waits for other
// connections share one bounded wait; a commit that a reader holds up fails
// and leaves the transaction for Rollback, which ends it whatever is left.
TEST_F(DatabaseTest, TransactionWaitsOnceAndAFailedCommitIsRolledBack) {
  using Clock = std::chrono::steady_clock;
  db_.Execute("INSERT INTO tblT(Num) VALUES (1)");
  CDaoDatabase other;
  other.Open(path_.c_str());
  other.BeginTrans();
  auto start = Clock::now();
  try {
    db_.BeginTrans();
    FAIL() << "began while another connection writes";
  } catch (const CDaoException& e) {
    EXPECT_FALSE(e.RefusesStatement());
    EXPECT_NE(e.m_strMessage.Find("locked"), -1) << e.m_strMessage.GetString();
  }
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(4));
  other.Rollback();

  db_.BeginTrans();
  db_.Execute("INSERT INTO tblT(Num) VALUES (2)");
  // A reader in its own transaction holds the file.
  other.GetConnection().ExecuteNative("BEGIN");
  CDaoRecordset reading(&other);
  reading.Open(dbOpenSnapshot, "SELECT Num FROM tblT", dbReadOnly);
  start = Clock::now();
  EXPECT_THROW(db_.CommitTrans(), CDaoException);
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(4));
  EXPECT_EQ(Rows("SELECT count(*) FROM tblT")[0][0], "2");  // still inside
  db_.Rollback();
  db_.Rollback();  // nothing left to end
  other.GetConnection().ExecuteNative("ROLLBACK");
  EXPECT_EQ(Rows("SELECT Num FROM tblT"), (std::vector<std::vector<CString>>{{"1"}}));
  other.BeginTrans();  // no lock is left behind
  other.Rollback();
}

// Which failures leave the statement's database as it was (a value the table
// refuses), and which are the storage's (a file that cannot be written).
TEST_F(DatabaseTest, RefusedValuesAreToldFromStorageFailures) {
  try {
    db_.Execute("INSERT INTO tblT(Num) VALUES (300)");
    FAIL();
  } catch (const CDaoException& e) {
    EXPECT_TRUE(e.RefusesStatement());
  }
  EXPECT_TRUE(CDaoException(CDaoException::badStatement, "x").RefusesStatement());
  EXPECT_FALSE(CDaoException(CDaoException::notOpen, "x").RefusesStatement());
  db_.Close();
  db_.Open(path_.c_str(), FALSE, TRUE);
  try {
    db_.Execute("INSERT INTO tblT(Num) VALUES (3)");
    FAIL();
  } catch (const CDaoException& e) {
    EXPECT_FALSE(e.RefusesStatement());
    EXPECT_NE(e.m_strMessage.Find("readonly"), -1) << e.m_strMessage.GetString();
  }
}

// A full disk (a file-size limit, in a child) inside a transaction: whatever
// the engine does with the transaction, no statement after the failure is
// committed on its own, and after Rollback the table is as before.
TEST_F(DatabaseTest, NothingAfterAStorageFailureIsCommittedAlone) {
  db_.Execute("INSERT INTO tblT(Name) VALUES ('before')");
  db_.Close();
  const std::string path = path_;
  const int answer = orv::test::WaitChild(orv::test::ForkChild([&] {
    ::signal(SIGXFSZ, SIG_IGN);
    CDaoDatabase db;
    db.Open(path.c_str());
    // Few pages in memory: the transaction writes to the file as it grows.
    db.GetConnection().ExecuteNative("PRAGMA cache_size = 2");
    const rlimit size{16 * 1024, 16 * 1024};
    if (::setrlimit(RLIMIT_FSIZE, &size) != 0) return 9;
    db.BeginTrans();
    int failedAt = -1;
    for (int k = 0; k < 5000 && failedAt < 0; ++k) {
      try {
        db.Execute("INSERT INTO tblT(Name) VALUES ('0123456789')");
      } catch (const CDaoException& e) {
        if (e.RefusesStatement()) return 8;
        failedAt = k;
      }
    }
    if (failedAt < 0) return 7;
    try {
      db.Execute("INSERT INTO tblT(Name) VALUES ('after')");
    } catch (const CDaoException&) {
    }
    db.Rollback();
    return 0;
  }));
  ASSERT_EQ(answer, 0);
  db_.Open(path_.c_str());
  EXPECT_EQ(Rows("SELECT Name FROM tblT"), (std::vector<std::vector<CString>>{{"before"}}));
}

TEST(DatabaseFileTest, CreateAndOpenRefuseWhatTheyCannotUse) {
  orv::test::TempFolder folder;
  CDaoDatabase db;
  EXPECT_THROW(db.Create((folder / "missing/cache.mdb").c_str()), CDaoException);
  EXPECT_FALSE(db.IsOpen());
  EXPECT_THROW(db.Open((folder / "none.mdb").c_str()), CDaoException);
  {
    std::ofstream foreign(folder / "foreign.mdb", std::ios::binary);
    foreign << "Standard desktop database file, not ours, with some bytes after it...........";
  }
  try {
    db.Open((folder / "foreign.mdb").c_str());
    FAIL() << "a foreign file opened";
  } catch (const CDaoException& e) {
    EXPECT_NE(e.m_strMessage.Find("foreign.mdb"), -1) << e.m_strMessage.GetString();
  }
  EXPECT_FALSE(db.IsOpen());
  db.Create((folder / "new.mdb").c_str());
  EXPECT_TRUE(db.IsOpen());
  EXPECT_EQ(db.GetName(), CString((folder / "new.mdb").c_str()));
  db.Close();
  EXPECT_THROW(db.Create((folder / "new.mdb").c_str()), CDaoException);
  EXPECT_THROW(db.Execute("DELETE FROM x"), CDaoException);
  db.Open((folder / "new.mdb").c_str());
  EXPECT_THROW(db.Execute("DELETE FROM tblNone"), CDaoException);
}

TEST(DaoExceptionTest, MessageIsCutToTheBufferAndReported) {
  const CDaoException e(CDaoException::badStatement, "0123456789");
  char buffer[6];
  ASSERT_TRUE(e.GetErrorMessage(buffer, sizeof buffer));
  EXPECT_STREQ(buffer, "01234");
  orv::ScriptedPrompt prompt;
  e.ReportError();
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0], "0123456789");
}

}  // namespace
