// The CSV export of a result: the switches with their archive bytes and ini
// keys, and the files the writer makes for a PT-83, a PT-42 and a PT-95
// result with each delimiter, compared with files written by hand; the
// sections' rules (quoting, "Unused", "EP is not found.", the constants
// listed) and the failures that write nothing.
#include <gtest/gtest.h>

#include <filesystem>

#include "AnalysisTestSupport.h"
#include "ByteBuilder.h"
#include "CsvParameter.h"
#include "OutputTestResults.h"
#include "PrivateProfile.h"
#include "RecalcCsvWriter.h"
#include "ResultOutputIds.h"

using orv::test::AnalysisTest;
using orv::test::PT42Result;
using orv::test::PT83Result;
using orv::test::PT95Result;
using orv::test::ProgramText;

namespace {

std::string Golden(const std::string& name) { return orv::test::ReadBytes(std::string(ORV_TESTDATA_DIR) + "/csv/" + name); }

const struct {
  int value;
  const char* name;
} kDelimiters[] = {{0, "tab"}, {1, "space"}, {2, "comma"}, {3, "semicolon"}};

class CsvExportTest : public AnalysisTest {
 protected:
  // All sections with the delimiter.
  static CCsvParameter All(int delimiter) {
    CCsvParameter param;
    param.m_nDelimiter = delimiter;
    return param;
  }
  // The file written for one section of the PT-83 result.
  std::string Section83(int CCsvParameter::*section, const CTdocPT83TitrData& record, int pt42 = 0) {
    CCsvParameter param;
    for (int CCsvParameter::*s :
         {&CCsvParameter::m_bTitrDate, &CCsvParameter::m_bMethodName, &CCsvParameter::m_bSampleSize,
          &CCsvParameter::m_bCalcResult, &CCsvParameter::m_bCalcConst, &CCsvParameter::m_bDeviceNo,
          &CCsvParameter::m_bTitrTime, &CCsvParameter::m_bTitrReagent, &CCsvParameter::m_bDataList,
          &CCsvParameter::m_bDataName, &CCsvParameter::m_bSampleName, &CCsvParameter::m_bEndPoint})
      param.*s = 0;
    param.*section = 1;
    CRecalcCsvWriter writer;
    writer.m_nPT42Flag = pt42;
    const std::string path = dir_.File("section.csv");
    EXPECT_EQ(writer.CreateCSVFile(path.c_str(), record, param, "/data/x.tda"), 1);
    return orv::test::ReadBytes(path);
  }
};

}  // namespace

// --- CCsvParameter ----------------------------------------------------------------------

TEST_F(CsvExportTest, SwitchesStoreAsTagVersionTwoIntegersAndTwelveBytes) {
  CCsvParameter param;
  EXPECT_EQ(param.m_nPT42Flag, 0);
  EXPECT_EQ(param.m_nDelimiter, 2);
  EXPECT_FALSE(param.IsNoneSelect());
  param.m_nPT42Flag = 1;
  param.m_nDelimiter = 3;
  param.m_bMethodName = 0;  // second section
  param.m_bTitrReagent = 0;  // eighth
  param.m_bEndPoint = 0;     // twelfth
  orv::test::ByteBuilder expected;
  expected.Text("Corla6").Text("1.00").I32(1).I32(3);
  for (int s : {1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0}) expected.Byte(static_cast<std::uint8_t>(s));
  EXPECT_EQ(orv::test::StoreBytes(param), expected.Bytes());

  CCsvParameter loaded;
  EXPECT_EQ(orv::test::LoadBytes(loaded, expected.Bytes()), expected.Size());
  EXPECT_EQ(loaded.m_nPT42Flag, 1);
  EXPECT_EQ(loaded.m_nDelimiter, 3);
  EXPECT_EQ(loaded.m_bMethodName, 0);
  EXPECT_EQ(loaded.m_bTitrReagent, 0);
  EXPECT_EQ(loaded.m_bEndPoint, 0);
  EXPECT_EQ(loaded.m_bTitrDate, 1);
  EXPECT_EQ(loaded.m_bDataList, 1);
  // The framework can make it by name.
  const CRuntimeClass* made = CRuntimeClass::FromName("CCsvParameter");
  ASSERT_NE(made, nullptr);
  std::unique_ptr<CObject> object(made->CreateObject());
  EXPECT_NE(dynamic_cast<CCsvParameter*>(object.get()), nullptr);
}

TEST_F(CsvExportTest, AnotherTagOrVersionLeavesEverySwitchUnchanged) {
  for (const auto& [tag, version] : {std::pair<const char*, const char*>{"Corla6 HV", "1.00"}, {"Corla6", "1.01"},
                                     {"corla6", "1.00"}, {"", ""}}) {
    orv::test::ByteBuilder bytes;
    bytes.Text(tag).Text(version).I32(1).I32(0);
    for (int k = 0; k < 12; ++k) bytes.Byte(0);
    CCsvParameter param;
    param.m_nDelimiter = 1;
    param.m_bDataList = 0;
    orv::test::LoadBytes(param, bytes.Bytes());
    EXPECT_EQ(param.m_nPT42Flag, 0) << tag;
    EXPECT_EQ(param.m_nDelimiter, 1) << tag;
    EXPECT_EQ(param.m_bDataList, 0) << tag;
    EXPECT_EQ(param.m_bTitrDate, 1) << tag;
  }
  // An archive that ends inside the switches changes nothing either.
  orv::test::ByteBuilder cut;
  cut.Text("Corla6").Text("1.00").I32(1).I32(0).Byte(0);
  CCsvParameter param;
  EXPECT_ANY_THROW(orv::test::LoadBytes(param, cut.Bytes()));
  EXPECT_EQ(param.m_nDelimiter, 2);
  EXPECT_EQ(param.m_bTitrDate, 1);
}

TEST_F(CsvExportTest, DelimiterTextsNoneSelectedAndTheIniKeys) {
  CCsvParameter param;
  for (const auto& [value, text] : {std::pair<int, const char*>{0, "\t"}, {1, " "}, {2, ","}, {3, ";"}, {4, ","},
                                    {-1, ","}}) {
    param.m_nDelimiter = value;
    EXPECT_EQ(param.GetDelimiterStr(), text) << value;
  }
  param.m_bTitrDate = param.m_bMethodName = param.m_bSampleSize = param.m_bCalcResult = param.m_bCalcConst =
      param.m_bDeviceNo = param.m_bTitrTime = param.m_bTitrReagent = param.m_bDataList = param.m_bDataName =
          param.m_bSampleName = 0;
  param.m_bEndPoint = 1;
  EXPECT_FALSE(param.IsNoneSelect());
  param.m_bEndPoint = 0;
  EXPECT_TRUE(param.IsNoneSelect());

  // Missing keys read as the defaults; written back as 0/1 and the index.
  CCsvParameter read;
  read.ReadIni(Ini().c_str());
  EXPECT_EQ(read.m_nDelimiter, 2);
  EXPECT_EQ(read.m_bEndPoint, 1);
  read.m_nDelimiter = 0;
  read.m_bCalcConst = 0;
  read.WriteIni(Ini().c_str());
  CPrivateProfile ini(Ini().c_str(), 0);
  EXPECT_EQ(ini.Get("ReCalcCsv", "Delimiter", -1), 0);
  EXPECT_EQ(ini.Get("ReCalcCsv", "CalcConst", -1), 0);
  for (const char* key : {"TitrDate", "MethodName", "SampleSize", "CalcResult", "DeviceNo", "TitrTime", "TitrReagent",
                          "DataList", "DataName", "SampleName", "EndPoint"})
    EXPECT_EQ(ini.Get("ReCalcCsv", key, -1), 1) << key;
  CCsvParameter again;
  again.ReadIni(Ini().c_str());
  EXPECT_EQ(again.m_nDelimiter, 0);
  EXPECT_EQ(again.m_bCalcConst, 0);
  EXPECT_EQ(again.m_bDataName, 1);
}

// --- The files ----------------------------------------------------------------------------

TEST_F(CsvExportTest, PT83PT42AndPT95ResultsAsTheHandWrittenFilesWithEachDelimiter) {
  const CTdocPT83TitrData pt83 = PT83Result();
  const CTdocPT83TitrData pt42 = PT42Result();
  const CTdocPT95TitrData pt95 = PT95Result();
  for (const auto& d : kDelimiters) {
    SCOPED_TRACE(d.name);
    const CCsvParameter param = All(d.value);
    orv::ScriptedPrompt prompt;
    {
      CRecalcCsvWriter writer;
      const std::string path = dir_.File("pt83.csv");
      ASSERT_EQ(writer.CreateCSVFile(path.c_str(), pt83, param, "/data/results/PT83 sample.tda"), 1);
      EXPECT_EQ(orv::test::ReadBytes(path), Golden(std::string("pt83-") + d.name + ".csv"));
    }
    {
      CRecalcCsvWriter writer;
      writer.m_nPT42Flag = 1;
      const std::string path = dir_.File("pt42.csv");
      ASSERT_EQ(writer.CreateCSVFile(path.c_str(), pt42, param, "C:\\Data\\pt42-result.tda"), 1);
      EXPECT_EQ(orv::test::ReadBytes(path), Golden(std::string("pt42-") + d.name + ".csv"));
    }
    {
      CRecalcCsvWriter writer;
      const std::string path = dir_.File("pt95.csv");
      ASSERT_EQ(writer.CreateCSVFile(path.c_str(), pt95, param, "/data/pt95 run.tda7"), 1);
      EXPECT_EQ(orv::test::ReadBytes(path), Golden(std::string("pt95-") + d.name + ".csv"));
    }
    EXPECT_TRUE(prompt.Texts().empty());
  }
}

TEST_F(CsvExportTest, ConstantsRunTo78OrWithThePT42FlagTo99AndNeverList73) {
  CTdocPT83TitrData r = PT83Result();
  const std::string head = "\r\n[Constant List]\r\nConstant name,Value\r\n";
  EXPECT_EQ(Section83(&CCsvParameter::m_bCalcConst, r), head + "FI,1.00000\r\nTF,1.00235\r\nVT5,2.50000\r\n");
  EXPECT_EQ(Section83(&CCsvParameter::m_bCalcConst, r, 1),
            head + "FI,1.00000\r\nTF,1.00235\r\nVT5,2.50000\r\nBL11,0.12500\r\nDEQN,-3.00000\r\n");
  // Only the writer's flag counts, as its caller sets it for PT-42 results.
  r.SetUnitModel("PT-42");
  EXPECT_EQ(Section83(&CCsvParameter::m_bCalcConst, r), head + "FI,1.00000\r\nTF,1.00235\r\nVT5,2.50000\r\n");
}

TEST_F(CsvExportTest, EachSectionAloneAndTheStatisticsDataList) {
  const CTdocPT83TitrData r = PT83Result();
  EXPECT_EQ(Section83(&CCsvParameter::m_bDataName, r), "Data filename,x.tda\r\n");
  EXPECT_EQ(Section83(&CCsvParameter::m_bTitrReagent, r), "Titration reagent,\"HCl \"\"A\"\"\"\r\n");
  EXPECT_EQ(Section83(&CCsvParameter::m_bEndPoint, PT42Result()),
            "\r\n[End point]\r\n,EP volume,,EP level\r\nEP is not found.\r\n");

  // A statistics titration lists time, volume, unit volume and level.
  CTdocPT83TitrData stat = PT83Result();
  stat.SetModeParaTitrMode(6);
  stat.SetDataListTime(0, 0.0);
  stat.SetDataListTime(1, 65.0);
  stat.SetDataListTime(2, 3725.0);
  const std::string list = Section83(&CCsvParameter::m_bDataList, stat);
  const std::string header = "\r\n[Data List]\r\nNo.,Elapsed time,Volume[mL],Unit[mL],Potential[mV]\r\n";
  ASSERT_EQ(list.substr(0, header.size()), header);
  EXPECT_EQ(list.substr(header.size(), list.find("\r\n", header.size()) - header.size()),
            std::string("1,0:00:00,0.0000,") + stat.GetFormattedDataListUnitVol(0).GetString() + ",100.0");
  EXPECT_NE(list.find("\r\n3,1:02:05,1.2500,"), std::string::npos);
}

TEST_F(CsvExportTest, TheJapaneseTableWritesItsLabelsAndDateOrderInItsCodePage) {
  UseLanguage(orv::UILanguage::Japanese);
  const std::string text = Section83(&CCsvParameter::m_bTitrDate, PT83Result());
  EXPECT_EQ(text, orv::FromUtf8("滴定日時") + ",\"2011/01/31\",12:34:56\r\n");
  const std::string ep = Section83(&CCsvParameter::m_bEndPoint, PT42Result());
  EXPECT_NE(ep.find(orv::FromUtf8("終点が見つかりません。")), std::string::npos);
}

TEST_F(CsvExportTest, NothingChosenWritesNothingAndAFileThatCannotBeWrittenIsReported) {
  CCsvParameter none = All(2);
  none.m_bTitrDate = none.m_bMethodName = none.m_bSampleSize = none.m_bCalcResult = none.m_bCalcConst =
      none.m_bDeviceNo = none.m_bTitrTime = none.m_bTitrReagent = none.m_bDataList = none.m_bDataName =
          none.m_bSampleName = none.m_bEndPoint = 0;
  std::filesystem::create_directory(dir_.File("tmp"));
  env_.Set("TMPDIR", dir_.File("tmp"));
  orv::ScriptedPrompt prompt;
  CRecalcCsvWriter writer;
  const std::string path = dir_.File("none.csv");
  EXPECT_EQ(writer.CreateCSVFile(path.c_str(), PT83Result(), none, ""), 0);
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_TRUE(prompt.Texts().empty());

  // A folder that does not exist: message 9812 with the path, no file.
  const std::string missing = dir_.File("CsvFile") + "/result.csv";
  EXPECT_EQ(writer.CreateCSVFile(missing.c_str(), PT95Result(), All(2), ""), -1);
  ASSERT_EQ(prompt.Texts().size(), 1u);
  CString expected;
  expected.Format(ProgramText(IDS_CSV_CANNOT_OPEN).GetString(), missing.c_str());
  EXPECT_EQ(prompt.Texts()[0], expected);
  EXPECT_EQ(prompt.Requests()[0].type, static_cast<UINT>(MB_OK | MB_ICONINFORMATION));
  EXPECT_EQ(std::string(expected.GetString()), "The file cannot be opened.\n( " + missing + " )");
  EXPECT_FALSE(std::filesystem::exists(dir_.File("CsvFile")));
  // Nothing of the attempt stays in the temporary folder either.
  EXPECT_TRUE(std::filesystem::is_empty(dir_.File("tmp")));

  // An earlier export is replaced whole.
  const std::string again = dir_.File("again.csv");
  orv::test::WriteBytes(again, std::string(5000, 'x'));
  EXPECT_EQ(writer.CreateCSVFile(again.c_str(), PT83Result(), All(2), "/data/results/PT83 sample.tda"), 1);
  EXPECT_EQ(orv::test::ReadBytes(again), Golden("pt83-comma.csv"));
}
