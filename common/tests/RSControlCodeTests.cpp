#include <gtest/gtest.h>

#include <string>

#include "CodePage.h"
#include "RSControlCode.h"

namespace {

TEST(RSControlCodeTest, LineEndCodesBecomeTokens) {
  const std::string hundredCodes = [] {
    std::string s;
    for (int i = 0; i < 100; ++i) s += "$0D";
    return s;
  }();
  const std::string hundredTokens = [] {
    std::string s;
    for (int i = 0; i < 100; ++i) s += "[CR]";
    return s;
  }();
  struct Case {
    std::string in;
    std::string out;
  } cases[] = {
      {"ABC$0D$0A", "ABC[CR][LF]"},
      {"ABC$0d", "ABC[CR]"},
      {"$0D$0d", "[CR][CR]"},
      {"$0d$0d$0d", "[CR][CR][CR]"},
      {"$0a$0A$0d", "[LF][LF][CR]"},
      {"X$0A$0Dy", "X[LF][CR]y"},
      {"ABC", "ABC"},
      {"$0B$1D$0", "$0B$1D$0"},
      {"$$0d0d", "$[CR]0d"},
      // Longer than the original's 255-byte buffer: shown whole.
      {hundredCodes, hundredTokens},
  };
  for (const auto& c : cases) {
    CString text(c.in.c_str());
    CRSControlCode::ConvertDisplay(text);
    EXPECT_EQ(std::string(text.GetString()), c.out) << c.in;
  }
}

TEST(RSControlCodeTest, EmptySettingReadsNoneInTheLibrarysLanguage) {
  CString text;
  CRSControlCode::ConvertDisplay(text);
  EXPECT_EQ(text, "None");

  orv::SetUILanguage(orv::UILanguage::Japanese);
  CString japanese;
  CRSControlCode::ConvertDisplay(japanese);
  orv::ResetLocaleSettings();
  EXPECT_EQ(japanese, "\x82\xc8\x82\xb5");
}

}  // namespace
