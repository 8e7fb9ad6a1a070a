#include <gtest/gtest.h>

#include <string>

#include "CodePage.h"
#include "ModuleState.h"
#include "ORVResource.h"

namespace {

// A program whose own table holds other texts under the library's ids.
const orv::StringEntry kProgramTable[] = {
    {1010, "program 1010", "program 1010"},
    {2053, "program 2053", "program 2053"},
};

class ORVResourceTest : public ::testing::TestWithParam<orv::UILanguage> {
 protected:
  void SetUp() override {
    orv::SetProgramModuleState(&program_);
    orv::SetUILanguage(GetParam());
  }
  void TearDown() override {
    orv::SetProgramModuleState(nullptr);
    orv::ResetLocaleSettings();
  }
  bool Japanese() const { return GetParam() == orv::UILanguage::Japanese; }
  orv::ModuleState program_{"program", kProgramTable, 2};
};

TEST_P(ORVResourceTest, MachineNames) {
  struct Case {
    int id;
    const char* english;
    const char* japanese;  // code page 932 bytes
  } cases[] = {
      {-3, "", ""},
      {-2, "Unknown (Not Use)", "\x8b\x40\x8e\xed\x95\x73\x96\xbe\x81\x69\x8e\x67\x97\x70\x95\x73\x89\xc2\x81\x6a"},
      {0, "Unknown", "\x8b\x40\x8e\xed\x95\x73\x96\xbe"},
      {3, "RS-232C", "RS-232C\x8f\x6f\x97\xcd"},
      {7, "PT-42", "PT-42"},
      {8, "", ""},
      {100, "", ""},
      {101, "HV-61N", "HV-61N"},
      {102, "HS-61N", "HS-61N"},
      {103, "HC-61N", "HC-61N"},
      {104, "HV-62", "HV-62"},
      {105, "HS-62", "HS-62"},
      {106, "HC-62", "HC-62"},
      {107, "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CORVResource::GetStrMachineName(c.id).str(), std::string(Japanese() ? c.japanese : c.english)) << c.id;
}

TEST_P(ORVResourceTest, UnitTexts) {
  struct Case {
    int code;
    const char* english;
    const char* japanese;  // code page 932 bytes
  } cases[] = {
      {0, "Unit Table", "\x92\x50\x88\xca\x83\x65\x81\x5b\x83\x75\x83\x8b"},
      {1, "", ""},
      {47, "", ""},
      {48, " ", " "},
      {49, "ug", "\x83\xca" "g"},
      {53, "mL", "mL"},
      {54, "degree C.", "\xdf" "C"},
      {78, "ohm", "\x83\xb6"},
      {89, "dug/min", "\x87\x99\x83\xca" "g/min"},
      {98, "kcal/m2\xa5hr", "kcal/m2\xa5hr"},
      {116, "mPa\xa5s", "mPa\xa5s"},
      {122, "s/C", "s/\xdf" "C"},
      {123, "", ""},
      {-1, "", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CORVResource::GetStrUnit(c.code).str(), std::string(Japanese() ? c.japanese : c.english)) << c.code;
}

// The library's texts win over the program's own texts under the same ids.
TEST_P(ORVResourceTest, LibraryTableWhateverTheCaller) {
  EXPECT_EQ(CORVResource::GetStrUnit(53), "mL");
  EXPECT_EQ(CORVResource::GetStrMachineName(7), "PT-42");
  CString own;
  own.LoadString(2053);
  EXPECT_EQ(own, "program 2053");
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, ORVResourceTest,
                         ::testing::Values(orv::UILanguage::English, orv::UILanguage::Japanese),
                         [](const auto& info) {
                           return info.param == orv::UILanguage::Japanese ? "Japanese" : "English";
                         });

}  // namespace
