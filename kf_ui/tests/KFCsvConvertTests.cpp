// The CSV files of an HV-83 and an HC-83 result against files written by
// hand from the block tables (testdata/csv/hv83-*, hc83-*), the quoting
// rule for every delimiter, the blocks alone, and the failures: nothing
// chosen writes nothing, a file that cannot be written is reported and an
// earlier file is replaced only whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <type_traits>

#include "AtomicFile.h"
#include "CodePage.h"
#include "KCCsvConvert.h"
#include "KVCsvConvert.h"
#include "MessageBox.h"
#include "OleDateTime.h"
#include "TdocHC83TitrData.h"
#include "TdocHV83TitrData.h"
#include "TestSupport.h"

namespace {

std::string Read(const std::string& path) {
  std::string data;
  EXPECT_TRUE(orv::ReadWholeFile(path, data)) << path;
  return data;
}

std::string Golden(const char* name) { return Read(std::string(ORV_TESTDATA_DIR) + "/csv/" + name); }

template <class Record>
void FillCommon(Record& r) {
  r.SetTitrDate(COleDateTime(2024, 5, 17, 9, 41, 0));
  r.SetMeasTime(COleDateTime(1899, 12, 30, 0, 4, 10));
  r.SetCalcParaDriftComp(1);
  r.SetDrift(0.25);
  r.SetCalcResult(57.6);
}

// Two variables used, one not; the third used name holds a "*".
CTdocHV83TitrData Hv(short doseMode) {
  CTdocHV83TitrData r;
  FillCommon(r);
  r.SetConnectCh(2);
  r.SetMethodName("WATER-STD");
  r.SetSampleName("Oil\tblend");
  r.SetSampleID("LOT \"7\"");
  r.SetTitrParaTitrBuretNo(1);
  r.SetTitrParaDoseBuretNo(2);
  r.SetTitrParaDoseMode(doseMode);
  r.SetDRU1Volume(1.4365);
  r.SetDRU2Volume(0.5);
  r.SetMoisture(7.2);
  r.SetTitrFactor(5.0123);
  r.SetDoseFactor(4.9876);
  r.SetCalcParaDigit(2);
  r.SetCalcParaUnit("mg/g");
  r.SetSampleBlank(1.5);
  const struct {
    short i;
    const char* name;
    double value;
    int used;
  } variables[] = {{1, "H2O", 7.2, 1}, {5, "WT0", 5.0, 0}, {19, "TF", 5.0123, 1}, {24, "K*F", -0.123456789, 1}};
  for (const auto& v : variables) {
    r.SetVarlistCalcVarName(v.i, v.name);
    r.SetVarlistCalcVarValue(v.i, v.value);
    r.SetVarlistCalcVarUseFlag(v.i, v.used);
  }
  r.SetDataListCnt(3);
  const double points[][3] = {{0.0, 0.0, 0.0}, {10.0, 1.25, 1.25}, {20.0, 0.5, 1.75}};
  for (short i = 0; i < 3; ++i) {
    r.SetDataListTime(i, points[i][0]);
    r.SetDataListUnitMois(i, points[i][1]);
    r.SetDataListTotalMois(i, points[i][2]);
  }
  return r;
}

CTdocHC83TitrData Hc() {
  CTdocHC83TitrData r;
  FillCommon(r);
  r.SetConnectCh(1);
  r.SetMethodName("KF-C");
  r.SetSampleName("Toluene, dry");
  r.SetSampleID("A/7");
  r.SetMoisture(720.0);
  r.SetAnodeCapa(12.0);
  r.SetCathodeCapa(3.0);
  r.SetCalcParaDigit(1);
  r.SetCalcParaUnit("ppm");
  for (short i = 0; i < 25; ++i) r.SetVarlistCalcVarUseFlag(i, 0);
  r.SetVarlistCalcVarName(0, "FA");
  r.SetVarlistCalcVarValue(0, 1.0);
  r.SetVarlistCalcVarUseFlag(0, 1);
  r.SetDataListCnt(2);
  r.SetDataListTime(1, 10.0);
  r.SetDataListUnitMois(1, 125.0);
  r.SetDataListTotalMois(1, 125.0);
  return r;
}

// Settings with one block only (by its setter), or with none.
template <class Settings>
using Setter = void (Settings::*)(const int&);

template <class Settings>
Settings Only(std::type_identity_t<Setter<Settings>> block, int delimiter = 2) {
  Settings s;
  s.SetDelimiterCsv(delimiter);
  for (Setter<Settings> set : {&Settings::SetDateCsv, &Settings::SetComPortCsv, &Settings::SetDataFileCsv,
                   &Settings::SetMethodCsv, &Settings::SetTimeCsv, &Settings::SetSampleCsv, &Settings::SetDriftCsv,
                   &Settings::SetMoistureCsv, &Settings::SetCalcCsv, &Settings::SetConstCsv,
                   &Settings::SetDataListCsv})
    (s.*set)(0);
  if constexpr (std::is_same_v<Settings, CKVCsvParameter>)
    s.SetRFactorCsv(0);
  else
    s.SetRLifeCsv(0);
  if (block) (s.*block)(1);
  return s;
}

class KFCsvConvertTest : public ::testing::Test {
 protected:
  void TearDown() override {
    orv::SetUILanguage(orv::UILanguage::English);
    orv::ResetLocaleSettings();
  }
  std::string Export(CTdocHV83TitrData r, CKVCsvParameter s, const char* document = "/data/kf/Run 7.tdv") {
    const std::string path = dir_.File("hv.csv");
    EXPECT_EQ(CKVCsvConvert::CreateCSVFile(path.c_str(), &r, &s, document), 1);
    return Read(path);
  }
  std::string Export(CTdocHC83TitrData r, CKCCsvParameter s, const char* document = "/data/kf/Run 8.tdc") {
    const std::string path = dir_.File("hc.csv");
    EXPECT_EQ(CKCCsvConvert::CreateCSVFile(path.c_str(), &r, &s, document), 1);
    return Read(path);
  }

  orv::test::TempFolder dir_;
};

}  // namespace

TEST_F(KFCsvConvertTest, EveryBlockAsTheHandWrittenFiles) {
  CKVCsvParameter hvComma;
  CKVCsvParameter hvTab;
  hvTab.SetDelimiterCsv(0);
  EXPECT_EQ(Export(Hv(1), hvComma), Golden("hv83-comma.csv"));
  EXPECT_EQ(Export(Hv(1), hvTab), Golden("hv83-tab.csv"));
  EXPECT_EQ(Export(Hv(0), hvComma), Golden("hv83-nodose-comma.csv"));

  CKCCsvParameter hcComma;
  CKCCsvParameter hcTab;
  hcTab.SetDelimiterCsv(0);
  EXPECT_EQ(Export(Hc(), hcComma), Golden("hc83-comma.csv"));
  EXPECT_EQ(Export(Hc(), hcTab), Golden("hc83-tab.csv"));
}

// A field is quoted when it holds the delimiter in use, a comma, a double
// quote, an asterisk, a slash or a line break, whatever the delimiter.
TEST_F(KFCsvConvertTest, SampleNamesAreQuotedForTheDelimiterInUse) {
  struct Case {
    const char* name;
    int delimiter;
    const char* line;
  };
  const Case cases[] = {
      {"plain", 2, "Sample name,plain\r\n"},
      {"a,b", 0, "Sample name\t\"a,b\"\r\n"},
      {"a/b", 3, "Sample name;\"a/b\"\r\n"},
      {"a*b", 2, "Sample name,\"a*b\"\r\n"},
      {"say \"hi\"", 2, "Sample name,\"say \"\"hi\"\"\"\r\n"},
      {"a\tb", 0, "Sample name\t\"a\tb\"\r\n"},
      {"a\tb", 2, "Sample name,a\tb\r\n"},
      {"a b", 1, "\"Sample name\" \"a b\"\r\n"},
      {"a;b", 3, "Sample name;\"a;b\"\r\n"},
      {"a;b", 2, "Sample name,a;b\r\n"},
      {"two\r\nlines", 0, "Sample name\t\"two\r\nlines\"\r\n"},
      {"one\nline", 3, "Sample name;\"one\nline\"\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CTdocHC83TitrData r = Hc();
    r.SetSampleName(c.name);
    r.SetSampleID("id");
    // With the blank as delimiter the label itself is quoted.
    const char* delimiters[] = {"\t", " ", ",", ";"};
    const std::string idLine =
        std::string(c.delimiter == 1 ? "\"Sample ID\"" : "Sample ID") + delimiters[c.delimiter] + "id\r\n";
    EXPECT_EQ(Export(r, Only<CKCCsvParameter>(&CKCCsvParameter::SetSampleCsv, c.delimiter)), c.line + idLine);
  }
}

// Each block alone (the HV-83 blank comes with every export, after the
// result's place), and the lists when nothing is in them.
TEST_F(KFCsvConvertTest, BlocksAloneAndEmptyLists) {
  using S = CKVCsvParameter;
  const CTdocHV83TitrData hv = Hv(1);
  const std::string blank = "Blank,1.50000\r\n";
  EXPECT_EQ(Export(hv, Only<S>(&S::SetComPortCsv)), "Channel,2\r\n" + blank);
  EXPECT_EQ(Export(hv, Only<S>(&S::SetDataFileCsv), ""), "Data filename,\r\n" + blank);
  EXPECT_EQ(Export(hv, Only<S>(&S::SetTimeCsv)), "Titration time,00:04:10\r\n" + blank);
  EXPECT_EQ(Export(hv, Only<S>(&S::SetCalcCsv)), "Result,57.60,\"mg/g\"\r\n" + blank);
  EXPECT_EQ(Export(Hc(), Only<CKCCsvParameter>(&CKCCsvParameter::SetRLifeCsv)),
            "Reagent consumption(anode),12\r\nReagent consumption(cathode),3\r\n");

  // A result in error and a drift that is not compensated.
  CTdocHC83TitrData hc = Hc();
  hc.SetFlagCalcErr(1);
  hc.SetCalcParaDriftComp(0);
  EXPECT_EQ(Export(hc, Only<CKCCsvParameter>(&CKCCsvParameter::SetCalcCsv)), "Result,-----,ppm\r\n");
  EXPECT_EQ(Export(hc, Only<CKCCsvParameter>(&CKCCsvParameter::SetDriftCsv)), "Drift,-----\r\n");

  // No variable used and no point: the headings only.
  CTdocHC83TitrData empty = Hc();
  empty.SetVarlistCalcVarUseFlag(0, 0);
  empty.SetDataListCnt(0);
  EXPECT_EQ(Export(empty, Only<CKCCsvParameter>(&CKCCsvParameter::SetConstCsv)), "\r\nConstant List\r\nConstant name,Value\r\n");
  EXPECT_EQ(Export(empty, Only<CKCCsvParameter>(&CKCCsvParameter::SetDataListCsv)),
            "\r\nData list\r\nNo.,Elapsed time,Unit moisture,Accumulated moisture\r\n");
}

TEST_F(KFCsvConvertTest, TheJapaneseTableGivesItsLabelsAndDateOrder) {
  orv::SetUILanguage(orv::UILanguage::Japanese);
  orv::SetACP(932);
  EXPECT_EQ(Export(Hc(), Only<CKCCsvParameter>(&CKCCsvParameter::SetDateCsv)),
            orv::FromUtf8("滴定日時") + ",\"2024/05/17\",09:41:00\r\n");
}

TEST_F(KFCsvConvertTest, NothingChosenWritesNothingAndFailuresAreReported) {
  orv::test::ScopedEnv env("TMPDIR", dir_.File("tmp"));
  std::filesystem::create_directory(dir_.File("tmp"));
  orv::ScriptedPrompt prompt;

  // Nothing chosen: answer 1, no file made, an earlier one untouched.
  CTdocHV83TitrData hv = Hv(1);
  CKVCsvParameter none = Only<CKVCsvParameter>(nullptr);
  const std::string kept = dir_.File("kept.csv");
  ASSERT_TRUE(orv::WriteFileAtomically(kept, "earlier"));
  EXPECT_EQ(CKVCsvConvert::CreateCSVFile(kept.c_str(), &hv, &none, ""), 1);
  EXPECT_EQ(Read(kept), "earlier");
  const std::string fresh = dir_.File("fresh.csv");
  EXPECT_EQ(CKVCsvConvert::CreateCSVFile(fresh.c_str(), &hv, &none, ""), 1);
  EXPECT_FALSE(std::filesystem::exists(fresh));
  EXPECT_TRUE(prompt.Texts().empty());

  // A folder that does not exist: answer 0 after the message with the path,
  // and nothing of the attempt left behind.
  CTdocHC83TitrData hc = Hc();
  CKCCsvParameter all;
  const std::string missing = dir_.File("CsvFile") + "/result.csv";
  EXPECT_EQ(CKCCsvConvert::CreateCSVFile(missing.c_str(), &hc, &all, ""), 0);
  ASSERT_EQ(prompt.Requests().size(), 1u);
  EXPECT_EQ(std::string(prompt.Requests()[0].text.GetString()), "The file cannot be opened.\n( " + missing + " )");
  EXPECT_EQ(prompt.Requests()[0].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
  EXPECT_FALSE(std::filesystem::exists(dir_.File("CsvFile")));
  EXPECT_TRUE(std::filesystem::is_empty(dir_.File("tmp")));

  // A file where the folder should be: the same, and the file stays as it was.
  const std::string notFolder = dir_.File("plain");
  ASSERT_TRUE(orv::WriteFileAtomically(notFolder, "x"));
  EXPECT_EQ(CKCCsvConvert::CreateCSVFile((notFolder + "/r.csv").c_str(), &hc, &all, ""), 0);
  EXPECT_EQ(prompt.Requests().size(), 2u);
  EXPECT_EQ(Read(notFolder), "x");

  // An earlier export is replaced whole.
  const std::string again = dir_.File("again.csv");
  ASSERT_TRUE(orv::WriteFileAtomically(again, std::string(5000, 'x')));
  EXPECT_EQ(CKCCsvConvert::CreateCSVFile(again.c_str(), &hc, &all, "/data/kf/Run 8.tdc"), 1);
  EXPECT_EQ(Read(again), Golden("hc83-comma.csv"));
  EXPECT_TRUE(std::filesystem::is_empty(dir_.File("tmp")));
}
