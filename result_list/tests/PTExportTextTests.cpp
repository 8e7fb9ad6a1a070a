// The PT build's text export: every field of a PT-83 and a PT-95 result
// against lines written by hand from the records' values and the catalogue.
#include "ListExportSupport.h"
#include "TdocPT95TitrData.h"

namespace orv::test {
namespace {

using folder::Day;

// A PT-83 result with two end points of five, its second result in error,
// an initial temperature, and a sample name holding a tab, a line break and
// a byte of code page 1252.
doc::Values TwoEndPoints() {
  doc::Values v = folder::Pt83Values("Sample\t\xB5g\r\nA", Day(2012, 5, 2, 10, 20, 30));
  v.Fix("ModePara.TitrForm", 2)
      .Fix("Record.EPDataEPCnt", 2)
      .Fix("EPDataEP[0].Enable", 1)
      .Fix("EPDataEP[0].Volume", 1.23456)
      .Fix("EPDataEP[0].Level", 100.5)
      .Fix("EPDataEP[1].Enable", 1)
      .Fix("EPDataEP[1].Volume", 2.5)
      .Fix("EPDataEP[1].Level", -20.25)
      .Fix("Record[1].CalcError", 1)
      .Fix("Record[1].CalcResult", 5.0)
      .Fix("Record[2].CalcError", 0)
      .Fix("Record[2].CalcResult", 3.14159)
      .Fix("CalcPara[2].Digit", 3)
      .Fix("Record.InitTempFlag", 1)
      .Fix("Record.InitTemp", 25.34)
      .Fix("Record.MeasTime", Day(1899, 12, 30, 0, 5, 6));
  return v;
}

doc::Values Pt95() {
  doc::Values v = folder::Pt95Values();
  v.Fix("Record.MeasTime", Day(1899, 12, 30, 1, 2, 3));
  return v;
}

class PTExportText : public ListExportTest {
 protected:
  void SetUp() override {
    ListExportTest::SetUp();
    WriteFileBytes(Document("a.tda"), tda::DocumentBuilder(TwoEndPoints()).Build().Bytes());
    WriteFileBytes(Document("c.tda7"), tda7::DocumentBuilder(Pt95()).Build().Bytes());
  }
};

TEST_F(PTExportText, EveryKindOfColumnOfBothModels) {
  // Names and numbers, dates, end points 1 to 3, results 1 to 3, the
  // initial temperature, PT-95's empty columns, a number outside the catalogue.
  Settings("0,15,18,16,17,9,19,20,21,30,31,32,33,34,35,40,41,42,29,1,4,7,8,25,26,99", out_);
  ASSERT_EQ(Run(0, {Document("a.tda"), Document("c.tda7")}), list::ExportOutcome::Finished);
  const std::string expected =
      "PT Method\tSample \xB5g  A\tLOT-83\t3\t4\t2\t05/02/2012\t10:20:30\t00:05:06\t"
      "1.2346\t100.5\t2.5000\t-20.3\t\t\t12.35\t\t3.142\t25.3\t\tLUX\tNaOH\t1.00000\t0.00000\t0.00000\t\r\n"
      "PT-95 Method\tSample C\t\t7\t8\t0\t06/07/2014\t08:09:10\t01:02:03\t"
      "\t\t\t\t\t\t1.2345\t\t-0.50\t\t\t\t\t\t\t\t\r\n";
  EXPECT_EQ(FileText(out_), expected);
  EXPECT_EQ(messages_, std::vector<std::string>{"It has been finished"});
  EXPECT_EQ(progress_.range, 2);
  EXPECT_EQ(progress_.steps, 2);
  EXPECT_EQ(progress_.statuses, (std::vector<UINT>{143, 144}));
}

TEST_F(PTExportText, JapaneseDatesFollowTheStringTable) {
  SetUILanguage(UILanguage::Japanese);
  SetACP(932);
  Settings("19,20", out_);
  ASSERT_EQ(Run(0, {Document("a.tda")}), list::ExportOutcome::Finished);
  const std::string expected = "2012/05/02\t10:20:30\r\n";
  EXPECT_EQ(FileText(out_), expected);
}

// The same results as a database file, read back by the sqlite3 program:
// texts as they are, numbers and dates typed, Null where a model has no value.
TEST_F(PTExportText, DatabaseHoldsEveryValueWithNullsForMissingOnes) {
  Settings("0,15,18,16,17,9,19,20,21,30,31,32,33,34,35,40,41,42,29,1,4,7,8,25,26,99", out_);
  ASSERT_EQ(Run(1, {Document("a.tda"), Document("c.tda7")}), list::ExportOutcome::Finished);
  EXPECT_EQ(messages_, std::vector<std::string>{"It has been finished"});
  const std::string pt83 =
      "PT Method|Sample\t\xB5g\r\nA|LOT-83|3|4|2|2012-05-02 00:00:00|1899-12-30 10:20:30|1899-12-30 00:05:06|"
      "1.2346|100.5|2.5|-20.3|NULL|NULL|12.35|NULL|3.142|25.3||LUX|NaOH|1.0|0.0|0.0\n";
  const std::string pt95 =
      "PT-95 Method|Sample C||7|8|0|2014-06-07 00:00:00|1899-12-30 08:09:10|1899-12-30 01:02:03|"
      "NULL|NULL|NULL|NULL|NULL|NULL|1.2345|NULL|-0.5|NULL||||NULL|NULL|NULL\n";
  EXPECT_EQ(Sqlite3(out_, "SELECT * FROM ResultList"), pt83 + pt95);
  EXPECT_EQ(Sqlite3(out_, "SELECT typeof(intDetectEPNo), typeof(dblFactor), typeof(dblCalcResult1), "
                          "typeof(dtmTitrStartDate) FROM ResultList"),
            "integer|real|real|text\ninteger|null|real|text\n");
}

// The statement's example: the table's columns and their declared types.
TEST_F(PTExportText, DatabaseTableOfTheStatementExample) {
  EXPECT_EQ(list::BuildCreateTableSQL(list::PtExportFamily(), {0, 19, 40}),
            "CREATE TABLE ResultList(strMethodName varchar(255),dtmTitrStartDate datetime,dblCalcResult1 double)");
  Settings("0,19,40", out_);
  ASSERT_EQ(Run(1, {Document("a.tda")}), list::ExportOutcome::Finished);
  EXPECT_EQ(Sqlite3(out_, "SELECT name, type FROM pragma_table_info('ResultList')"),
            "strMethodName|VARCHAR(255)\ndtmTitrStartDate|DATETIME\ndblCalcResult1|DOUBLE\n");
  EXPECT_EQ(Sqlite3(out_, "SELECT * FROM ResultList"), "PT Method|2012-05-02 00:00:00|12.35\n");
}

// The PT build hands texts uncut: a sample name longer than its column is
// refused by the database, reported, and the other rows are written.
TEST_F(PTExportText, ARowTheDatabaseRefusesIsReportedAndLeftOut) {
  WriteFileBytes(Document("long.tda"),
                 tda::DocumentBuilder(folder::Pt83Values(std::string(300, 'L').c_str(), Day(2013, 1, 1, 0, 0, 0)))
                     .Build()
                     .Bytes());
  Settings("15", out_);
  ASSERT_EQ(Run(1, {Document("a.tda"), Document("long.tda"), Document("c.tda7")}), list::ExportOutcome::Finished);
  ASSERT_EQ(messages_.size(), 2u);
  EXPECT_NE(messages_[0].find("strSampleName"), std::string::npos) << messages_[0];
  EXPECT_EQ(messages_[1], "It has been finished");
  EXPECT_EQ(Sqlite3(out_, "SELECT count(*) FROM ResultList"), "2\n");
}

}  // namespace
}  // namespace orv::test
