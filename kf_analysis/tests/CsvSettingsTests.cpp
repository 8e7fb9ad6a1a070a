// The CSV block selection of both programs in section ReCalcCsv of the
// module ini: the defaults of a first export, the thirteen keys with the
// model's own block under its own name, and what a confirmed export writes
// back.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "KFCsvSettings.h"
#include "KFTestSupport.h"
#include "PrivateProfile.h"

using orv::kf::ReadCsvSettings;
using orv::kf::WriteCsvSettings;

namespace {

using CsvSettingsTest = orv::test::KFTest;

// The keys of the section in the file's order, each with its value.
std::vector<std::string> SectionLines(const std::string& ini) {
  std::ifstream in(ini);
  std::vector<std::string> lines;
  bool inside = false;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '[') {
      inside = line == "[ReCalcCsv]";
      continue;
    }
    if (inside && !line.empty()) lines.push_back(line);
  }
  return lines;
}

TEST_F(CsvSettingsTest, AFirstExportHasCommaAndEveryBlock) {
  CKVCsvParameter hv;
  hv.SetDateCsv(0);
  hv.SetDelimiterCsv(0);
  ReadCsvSettings(Ini().c_str(), hv);
  // The defaults of the settings object stand where no key is.
  EXPECT_EQ(hv.GetDelimiterCsv(), 0);
  EXPECT_EQ(hv.GetDateCsv(), 0);
  CKVCsvParameter fresh;
  ReadCsvSettings(Ini().c_str(), fresh);
  EXPECT_EQ(fresh.GetDelimiterCsv(), 2);
  EXPECT_EQ(fresh.GetDelimiterStr(), ",");
  EXPECT_EQ(fresh.GetRFactorCsv(), 1);
  EXPECT_EQ(fresh.IsNoneSelect(), 0);
}

TEST_F(CsvSettingsTest, EachModelWritesItsThirteenKeysInOrder) {
  CKVCsvParameter hv;
  hv.SetDelimiterCsv(0);
  hv.SetComPortCsv(0);
  hv.SetRFactorCsv(0);
  hv.SetDataListCsv(0);
  WriteCsvSettings(Ini().c_str(), hv);
  const std::vector<std::string> hvKeys = {"Delimiter=0", "Date=1",   "ComPort=0", "DataFile=1", "Method=1",
                                           "Time=1",      "Sample=1", "Drift=1",   "Moisture=1", "RFactor=0",
                                           "Calc=1",      "Const=1",  "DataList=0"};
  EXPECT_EQ(SectionLines(Ini()), hvKeys);
  CKVCsvParameter back;
  ReadCsvSettings(Ini().c_str(), back);
  EXPECT_TRUE(back == hv);

  // The same settings confirmed again rewrite the same keys.
  WriteCsvSettings(Ini().c_str(), back);
  EXPECT_EQ(SectionLines(Ini()), hvKeys);

  // The coulometric program names its own block RLife; the section is
  // another program's ini.
  const std::string hcIni = dir_.File("CorlaRecalcHC.ini");
  CKCCsvParameter hc;
  hc.SetDelimiterCsv(3);
  hc.SetRLifeCsv(0);
  hc.SetMoistureCsv(0);
  WriteCsvSettings(hcIni.c_str(), hc);
  EXPECT_EQ(SectionLines(hcIni), (std::vector<std::string>{"Delimiter=3", "Date=1", "ComPort=1", "DataFile=1",
                                                            "Method=1", "Time=1", "Sample=1", "Drift=1", "Moisture=0",
                                                            "RLife=0", "Calc=1", "Const=1", "DataList=1"}));
  CKCCsvParameter hcBack;
  ReadCsvSettings(hcIni.c_str(), hcBack);
  EXPECT_TRUE(hcBack == hc);
  EXPECT_EQ(hcBack.GetDelimiterStr(), ";");
}

}  // namespace
