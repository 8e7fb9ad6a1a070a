#include <gtest/gtest.h>

#include "CodePage.h"
#include "DataEntryCheck.h"

namespace {

class DataEntryCheckTest : public ::testing::Test {
 protected:
  void TearDown() override { orv::ResetLocaleSettings(); }
};

}  // namespace

TEST_F(DataEntryCheckTest, ConstantNames) {
  orv::SetACP(932);
  struct Case {
    const char* name;
    bool valid;
  } cases[] = {
      {"X1", true},    {"pH.2", true},  {"a_b,c", true}, {"K", true},
      {"1X", false},   {"a b", false},  {"A+B", false},  {"(A)", false},
      {"C=D", false},  {"A*B", false},  {"A/B", false},  {"-A", false},
      {"", false},     {" ", false},    {"X ", false},
      // A full-width character (code page 932), and half-width katakana,
      // which are single bytes.
      {"A\x82\x60", false}, {"\xB1\xB2", true},
  };
  for (const auto& c : cases) EXPECT_EQ(orv::IsValidConstName(c.name), c.valid) << "[" << c.name << "]";
  // Other code pages know no double-byte characters.
  orv::SetACP(1252);
  EXPECT_TRUE(orv::IsValidConstName("A\x82\x60"));
}

TEST_F(DataEntryCheckTest, DoubleByteCharactersAndBlankTexts) {
  orv::SetACP(932);
  EXPECT_FALSE(orv::HasDoubleByteChar(""));
  EXPECT_FALSE(orv::HasDoubleByteChar("\xB1\xDF abc"));
  EXPECT_TRUE(orv::HasDoubleByteChar("ab\x93\xfa"));
  EXPECT_TRUE(orv::IsBlankText(""));
  EXPECT_TRUE(orv::IsBlankText(" \t\r\n "));
  EXPECT_FALSE(orv::IsBlankText(" x "));
}
