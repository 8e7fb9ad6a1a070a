// The PT cache row: the values a document gives and the INSERT statement.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <random>

#include "CacheTestSupport.h"
#include "CodePage.h"
#include "JetSql.h"
#include "PtCacheRow.h"
#include "TdocPT83TitrData.h"

namespace {

using orv::cache::BuildPtInsertStatement;
using orv::cache::PtRowValues;

const std::string kHead = orv::cache::kPtInsertHead;

PtRowValues HandFilled() {
  PtRowValues row;
  row.sampleName = "Sample A";
  row.lotNo = "LOT-1";
  row.status = 1;
  row.titrStartTime = COleDateTime(2012, 5, 2, 10, 20, 30);
  row.hiSampleNo = 1;
  row.loSampleNo = 2;
  row.methodName = "Method 1";
  row.result[0] = "12.35";
  row.result[3] = "-0.5";
  row.path = "/data/sub/a.tda";
  row.comPort = 2;
  row.loginName = "Op1";
  row.mode = 3;
  row.form = 1;
  row.reagentName = "NaOH";
  row.preampCode = 4;
  row.machineName = "PT-83";
  return row;
}

TEST(PtCacheRowTest, GoldenInsertStatement) {
  EXPECT_EQ(kHead,
            "INSERT INTO tblResultCache(SampleName, LotNo, Status, TitrStartTime, HiSampleNo, "
            "LoSampleNo, MethodName, Result1, Result2, Result3, Result4, Result5, ResultVal1, "
            "ResultVal2, ResultVal3, ResultVal4, ResultVal5, ResultFilename, ResultFilepath, ComPort, "
            "LoginName, Mode, Form, ReagentName, PreampCode, MachineName) VALUES (");
  EXPECT_EQ(BuildPtInsertStatement(HandFilled()).str(),
            kHead +
                "'Sample A','LOT-1',1,#2012/05/02 10:20:30#,1,2,'Method 1','12.35','','','-0.5','',"
                "12.35,NULL,NULL,-0.5,NULL,'a.tda','/data/sub',2,'Op1',3,1,'NaOH',4,'PT-83')");
}

TEST(PtCacheRowTest, TextsAreQuotedCutAndTrimmed) {
  const orv::test::CodePageScope codePage(932);
  PtRowValues row = HandFilled();
  row.sampleName = "O'Brien's" + CString(orv::test::Cp932Text(20));  // 49 bytes
  row.reagentName = "0123456789012345678901234";                       // 25 bytes
  row.machineName = " PT-42  ";
  row.loginName = CString(std::string(35, 'o'));
  row.titrStartTime.SetStatus(COleDateTime::invalid);
  const std::string sql = BuildPtInsertStatement(row).str();
  // 9 bytes of Latin text leave 31: 15 whole characters, never half of one.
  EXPECT_NE(sql.find("('O''Brien''s" + orv::test::Cp932Text(15) + "',"), std::string::npos) << sql;
  EXPECT_NE(sql.find(",'01234567890123456789',4,' PT-42')"), std::string::npos) << sql;
  EXPECT_NE(sql.find(",'" + std::string(30, 'o') + "',"), std::string::npos) << sql;
  EXPECT_NE(sql.find(",1,NULL,1,2,"), std::string::npos) << sql;
}

TEST(PtCacheRowTest, Pt83RecordGivesItsValuesAndEmptyResultsInError) {
  auto record = std::make_unique<CTdocPT83TitrData>();
  record->SetSampleName("S");
  record->SetSampleID("ID7");
  record->SetCalcParaMeasContents(3);
  record->SetTitrDate(COleDateTime(2011, 1, 2, 3, 4, 5));
  record->SetSampleHighSampleNo(9);
  record->SetSampleLowSampleNo(8);
  record->SetMethodName("M");
  record->SetCalcResult(0, 1.23456);
  record->SetCalcError(0, 0);
  record->SetCalcParaDigit(0, 3);
  record->SetCalcParaFraction(0, 0);
  record->SetCalcResult(1, 7.0);  // calculated, but flagged in error
  record->SetCalcError(1, 1);
  record->SetConnectCh(3);
  record->SetEditInfoEditOprator("Op");
  record->SetModeParaTitrMode(2);
  record->SetModeParaTitrForm(5);
  record->SetReagentName("HCl");
  record->SetPreampCode(6);
  record->SetUnitModel("PT-83 ");
  const PtRowValues row = orv::cache::PtRowFromPT83(*record, "/d/x.tda");
  EXPECT_EQ(BuildPtInsertStatement(row).str(),
            kHead + "'S','ID7',3,#2011/01/02 03:04:05#,9,8,'M','1.235','','','','',"
                    "1.235,NULL,NULL,NULL,NULL,'x.tda','/d',3,'Op',2,5,'HCl',6,'PT-83')");
}

// The getters of the PT-95 record that the row takes.
struct StubPT95 {
  CString GetSampleName() const { return "S95"; }
  short GetCalcParaCalcType() const { return 2; }
  COleDateTime GetTitrDate() const { return COleDateTime(2013, 6, 7, 8, 9, 10); }
  short GetSampleHighSampleNo() const { return 4; }
  short GetSampleLowSampleNo() const { return 5; }
  CString GetMethodName() const { return "Method 95"; }
  int IsCalcResultError(int n) const { return n != 1; }
  CString GetFormattedCalcResult(int n) const { return n == 1 ? "99.50" : "-----"; }
  int GetConnectCh() const { return 3; }
  CString GetEditInfoEditOprator() const { return "Op95"; }
  short GetTitrParaTitrMode() const { return 1; }
  short GetTitrParaTitrForm() const { return 0; }
  short GetPreampCode() const { return 2; }
  CString GetUnitModel() const { return "PT-95"; }
};

TEST(PtCacheRowTest, Pt95RecordHasNoSampleIdNorReagent) {
  const PtRowValues row = orv::cache::PtRowFromPT95(StubPT95(), "/d/y.tda7");
  EXPECT_EQ(BuildPtInsertStatement(row).str(),
            kHead + "'S95','',2,#2013/06/07 08:09:10#,4,5,'Method 95','','99.50','','','',"
                    "NULL,99.5,NULL,NULL,NULL,'y.tda7','/d',3,'Op95',1,0,'',2,'PT-95')");
}

// Every value is bound as the engine stores it from the logged statement's
// literal (LiteralParameter of it), and a value that is no plain literal (a
// result number in exponent form) sends the statement its text's way.
void ExpectBoundAsLiterals(orv::cache::InsertValues& values, bool bound) {
  bool plain = true;
  for (size_t k = 0; k < values.Size(); ++k) {
    orv::db::Parameter literal;
    if (!orv::db::LiteralParameter(values.Literal(k).str(), literal)) {
      plain = false;
      continue;
    }
    const orv::db::Parameter& parameter = values.Parameters()[k];
    EXPECT_EQ(parameter.kind, literal.kind) << k << ": " << values.Literal(k);
    EXPECT_EQ(parameter.text, literal.text) << k << ": " << values.Literal(k);
  }
  EXPECT_EQ(values.Bound(), plain);
  EXPECT_EQ(values.Bound(), bound);
}

TEST(PtCacheRowTest, BoundValuesAreWhatTheLoggedStatementStores) {
  const orv::test::CodePageScope codePage(932);
  orv::cache::InsertValues values;
  PtRowValues row = HandFilled();
  orv::cache::PtInsertValues(row, values);
  ExpectBoundAsLiterals(values, true);

  row.sampleName = "O'Brien's" + CString(orv::test::Cp932Text(20));
  row.lotNo = CString(std::string("ab\0cd", 5));  // a NUL byte inside
  row.titrStartTime.SetStatus(COleDateTime::invalid);
  row.result[0] = "-0";
  row.result[1] = " 007.50 ";
  row.result[2] = "1e5";
  row.result[3] = "-----";
  row.comPort = -32768;
  orv::cache::PtInsertValues(row, values);  // into the room of the row before
  ExpectBoundAsLiterals(values, true);

  row.result[4] = "123456789012345678";  // "%.15g" gives an exponent
  orv::cache::PtInsertValues(row, values);
  ExpectBoundAsLiterals(values, false);
  row.result[4] = "";
  row.titrStartTime = COleDateTime(999, 1, 2, 3, 4, 5);  // a year before 1000 keeps four digits
  orv::cache::PtInsertValues(row, values);
  ExpectBoundAsLiterals(values, true);
  EXPECT_EQ(values.Literal(3), "#0999/01/02 03:04:05#");

  // Start times over the four-digit years, with fractions of a second.
  std::mt19937 random(20261218);
  for (int k = 0; k < 20000; ++k) {
    row.titrStartTime =
        COleDateTime(-328000.0 + std::uniform_real_distribution<double>(0.0, 3286000.0)(random));
    orv::cache::PtInsertValues(row, values);
    ASSERT_NO_FATAL_FAILURE(ExpectBoundAsLiterals(values, true)) << values.Literal(3);
  }
}

// A result's number is printf's "%.15g" of the result text's value.
TEST(PtCacheRowTest, ResultNumberIsThePrintfConversion) {
  std::mt19937 random(20261218);
  orv::cache::InsertValues values;
  PtRowValues row = HandFilled();
  for (int k = 0; k < 20000; ++k) {
    const double value = std::ldexp(std::uniform_real_distribution<double>(-1.0, 1.0)(random),
                                    std::uniform_int_distribution<int>(-60, 60)(random));
    char text[40];
    std::snprintf(text, sizeof text, "%.*g", 1 + k % 17, value);
    row.result[0] = text;
    orv::cache::PtInsertValues(row, values);
    char expected[40];
    std::snprintf(expected, sizeof expected, "%.15g", std::strtod(text, nullptr));
    ASSERT_EQ(values.Literal(12).str(), expected) << text;
  }
}

}  // namespace
