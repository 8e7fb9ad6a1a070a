#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "CodePage.h"

namespace {

class EnvironmentTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const auto& [name, value] : saved_) {
      if (value.has_value())
        setenv(name.c_str(), value->c_str(), 1);
      else
        unsetenv(name.c_str());
    }
    orv::ResetLocaleSettings();
  }
  void Set(const char* name, const char* value) {
    if (!saved_.count(name)) {
      const char* old = std::getenv(name);
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    orv::SetEnvironmentValue(name, value);
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(EnvironmentTest, LanguageAndCodePageFollowTheEnvironment) {
  Set("ORV_CODEPAGE", nullptr);
  Set("ORV_LANGUAGE", nullptr);
  Set("LC_ALL", nullptr);
  Set("LC_MESSAGES", nullptr);
  Set("LANG", "ja_JP.UTF-8");
  EXPECT_EQ(orv::GetUILanguage(), orv::UILanguage::Japanese);
  EXPECT_EQ(orv::GetACP(), 932u);
  EXPECT_EQ(orv::GetUILanguageId(), 0x411);
  Set("LC_MESSAGES", "C");
  EXPECT_EQ(orv::GetUILanguage(), orv::UILanguage::English);
  EXPECT_EQ(orv::GetACP(), 1252u);
  Set("ORV_LANGUAGE", "ja");
  EXPECT_EQ(orv::GetUILanguage(), orv::UILanguage::Japanese);
  Set("ORV_CODEPAGE", "1252");
  EXPECT_EQ(orv::GetACP(), 1252u);
  orv::SetUILanguage(orv::UILanguage::English);
  EXPECT_EQ(orv::GetUILanguage(), orv::UILanguage::English);
  // A name that only begins like a setting's is not that setting.
  Set("ORV_CODEPAGE", nullptr);
  Set("ORV_LANGUAGE", nullptr);
  Set("LC_MESSAGES", nullptr);
  Set("LANG", nullptr);
  Set("LANGUAGE", "ja_JP");
  Set("ORV_CODEPAGEX", "932");
  orv::ResetLocaleSettings();
  EXPECT_EQ(orv::GetUILanguage(), orv::UILanguage::English);
  EXPECT_EQ(orv::GetACP(), 1252u);
}

// The environment is read once: a change made behind the layer's back is not
// seen until the settings are reset, one made through the layer at once.
TEST_F(EnvironmentTest, EnvironmentIsReadOnceAndChangesThroughTheLayerAreSeen) {
  Set("ORV_CODEPAGE", nullptr);
  Set("LC_ALL", nullptr);
  Set("ORV_LANGUAGE", "en");
  orv::ResetLocaleSettings();
  EXPECT_EQ(orv::GetACP(), 1252u);
  setenv("ORV_LANGUAGE", "ja", 1);
  EXPECT_EQ(orv::GetUILanguage(), orv::UILanguage::English);
  EXPECT_EQ(orv::GetACP(), 1252u);
  orv::ResetLocaleSettings();
  EXPECT_EQ(orv::GetUILanguage(), orv::UILanguage::Japanese);
  EXPECT_EQ(orv::GetACP(), 932u);
  Set("ORV_CODEPAGE", "65001");
  EXPECT_EQ(orv::GetACP(), 65001u);
  Set("ORV_CODEPAGE", nullptr);
  Set("ORV_LANGUAGE", "en");
  EXPECT_EQ(orv::GetUILanguage(), orv::UILanguage::English);
  EXPECT_EQ(orv::GetACP(), 1252u);
  // A fixed code page and language still win over the environment.
  orv::SetACP(932);
  EXPECT_EQ(orv::GetACP(), 932u);
  orv::SetUILanguage(orv::UILanguage::Japanese);
  Set("ORV_LANGUAGE", "en");
  EXPECT_EQ(orv::GetUILanguage(), orv::UILanguage::Japanese);
  EXPECT_FALSE(orv::SetEnvironmentValue("A=B", "1"));
}

// Plain ASCII text is taken over as it is for the code pages whose first
// 128 bytes are ASCII: the same bytes the converter gives.
TEST(CodePageTest, AsciiTextConvertsAsTheConverterDoes) {
  std::string ascii;
  for (int c = 0; c < 0x80; ++c) ascii += static_cast<char>(c);
  for (UINT codePage : {65001u, 20127u, 932u, 936u, 949u, 950u, 874u, 1250u, 1251u, 1252u, 1253u, 1254u, 1255u,
                        1256u, 1257u}) {
    SCOPED_TRACE(codePage);
    const std::string name = orv::CodePageName(codePage);
    iconv_t cd = iconv_open("UTF-8", name.c_str());
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string converted(4 * ascii.size(), '\0');
    char* in = ascii.data();
    size_t inLeft = ascii.size();
    char* out = converted.data();
    size_t outLeft = converted.size();
    ASSERT_NE(iconv(cd, &in, &inLeft, &out, &outLeft), static_cast<size_t>(-1));
    ASSERT_NE(iconv(cd, nullptr, nullptr, &out, &outLeft), static_cast<size_t>(-1));
    iconv_close(cd);
    converted.resize(converted.size() - outLeft);
    EXPECT_EQ(converted, ascii);
    EXPECT_EQ(orv::ToUtf8(ascii, codePage), converted);
  }
}

TEST(CodePageTest, LeadBytesOnlyInCodePage932) {
  EXPECT_TRUE(orv::IsLeadByte(0x81, 932));
  EXPECT_TRUE(orv::IsLeadByte(0x9F, 932));
  EXPECT_FALSE(orv::IsLeadByte(0xA0, 932));
  EXPECT_FALSE(orv::IsLeadByte(0xDF, 932));  // half-width katakana is one byte
  EXPECT_TRUE(orv::IsLeadByte(0xE0, 932));
  EXPECT_TRUE(orv::IsLeadByte(0xFC, 932));
  EXPECT_FALSE(orv::IsLeadByte(0xFD, 932));
  EXPECT_FALSE(orv::IsLeadByte(0x81, 1252));
}

TEST(CodePageTest, ConversionsBothWays) {
  // "ﾟC" (half-width mark), "μ" and the yen sign of code page 1252.
  EXPECT_EQ(orv::FromUtf8("\xEF\xBE\x9F" "C", 932), "\xDF" "C");
  EXPECT_EQ(orv::FromUtf8("\xCE\xBC", 932), "\x83\xCA");
  EXPECT_EQ(orv::ToUtf8("\x83\xCA", 932), "\xCE\xBC");
  EXPECT_EQ(orv::FromUtf8("\xC2\xA5", 1252), "\xA5");
  EXPECT_EQ(orv::ToUtf8("\xE9", 1252), "\xC3\xA9");
  // Unmappable characters become the default character, never a lost text.
  EXPECT_EQ(orv::FromUtf8("a\xE3\x81\x82" "b", 1252), "a?b");
  EXPECT_EQ(orv::ToUtf8("a\x81", 932), "a\xEF\xBF\xBD");
  EXPECT_EQ(orv::ToUtf16("A\x83\x41", 932), u"A\u30A2");
  EXPECT_EQ(orv::FromUtf16(u"A\u30A2", 932), "A\x83\x41");
  std::string out;
  EXPECT_FALSE(orv::ConvertStrict("\xE3\x81\x82", "UTF-8", "CP1252", out));
  EXPECT_TRUE(orv::ConvertStrict("\xE3\x81\x82", "UTF-8", "CP932", out));
  EXPECT_EQ(out, "\x82\xA0");
}

// Converters are kept and reused: one left inside a shift state by a failed
// conversion starts the next conversion from the initial state, and each
// thread converts with its own.
TEST(CodePageTest, AKeptConverterStartsEachConversionAfresh) {
  std::string out;
  // "あ" switches to the two-byte set; "é" has no code there and fails.
  EXPECT_FALSE(orv::ConvertStrict("\xE3\x81\x82\xC3\xA9", "UTF-8", "ISO-2022-JP", out));
  ASSERT_TRUE(orv::ConvertStrict("A", "UTF-8", "ISO-2022-JP", out));
  EXPECT_EQ(out, "A");
  ASSERT_TRUE(orv::ConvertStrict("\xE3\x81\x82", "UTF-8", "ISO-2022-JP", out));
  EXPECT_EQ(out, "\x1B$B$\"\x1B(B");

  std::vector<std::thread> threads;
  std::vector<std::string> results(4);
  for (size_t t = 0; t < results.size(); ++t)
    threads.emplace_back([&results, t] {
      for (int i = 0; i < 200; ++i) results[t] = orv::ToUtf8("\x83\x41\xB1", 932);
    });
  for (std::thread& thread : threads) thread.join();
  for (const std::string& result : results) EXPECT_EQ(result, "\xE3\x82\xA2\xEF\xBD\xB1");
}

}  // namespace
