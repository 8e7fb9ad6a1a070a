#include <gtest/gtest.h>

#include <string>

#include "CodePage.h"
#include "FileNameText.h"

namespace {

// Names as the file system holds them: UTF-8 as Linux writes it, and the
// bytes a program writing through code page 932 or 1252 leaves.
const std::string kUtf8Sample = "\xE8\xA9\xA6\xE6\x96\x99";  // 試料 in UTF-8
const std::string kCp932Sample = "\x8E\x8E\x97\xBF";        // 試料 in code page 932
const std::string kUtf8Card = "\xE3\x82\xAB\xE3\x83\xBC\xE3\x83\x89";  // カード in UTF-8

class FileNameTextTest : public ::testing::Test {
 protected:
  void TearDown() override { orv::ResetLocaleSettings(); }
};

TEST(FileNameUtf8Test, WellFormedSequencesOnly) {
  struct Case {
    const char* what;
    std::string bytes;
    bool valid;
  } cases[] = {
      {"ascii", "plain.tda", true},
      {"two, three and four bytes", "K\xC3\xA4rte " + kUtf8Sample + " \xF0\x9F\x93\x81", true},
      {"code page 932 bytes", kCp932Sample, false},
      {"code page 1252 a-umlaut", "K\xE4rte", false},
      {"cut sequence at the end", "abc\xE8\xA9", false},
      {"overlong slash", "\xC0\xAF", false},
      {"overlong three bytes", "\xE0\x80\xAF", false},
      {"surrogate", "\xED\xA0\x80", false},
      {"above U+10FFFF", "\xF4\x90\x80\x80", false},
      {"lone continuation", "a\x80", false},
  };
  for (const Case& c : cases) EXPECT_EQ(orv::IsValidUtf8(c.bytes), c.valid) << c.what;
}

TEST_F(FileNameTextTest, EachPartOfAPathShowsAsUtf8ElseThroughTheCodePage) {
  struct Case {
    UINT codePage;
    std::string name;
    std::string shown;
  } cases[] = {
      {1252, "/data/" + kUtf8Sample + "_UTF8.tda", "/data/" + kUtf8Sample + "_UTF8.tda"},
      {932, "/data/" + kUtf8Sample + "_UTF8.tda", "/data/" + kUtf8Sample + "_UTF8.tda"},
      {932, "/data/" + kCp932Sample + "_CP932.tda", "/data/" + kUtf8Sample + "_CP932.tda"},
      // The English code page reads the same bytes as its own characters:
      // Z-caron twice, an em dash and an inverted question mark.
      {1252, kCp932Sample + ".tda", "\xC5\xBD\xC5\xBD\xE2\x80\x94\xC2\xBF.tda"},
      {1252, "/media/K\xE4rte", "/media/K\xC3\xA4rte"},
      // A UTF-8 folder holding a file named through code page 932.
      {932, "/media/" + kUtf8Card + "/" + kCp932Sample + ".tda", "/media/" + kUtf8Card + "/" + kUtf8Sample + ".tda"},
      {932, "", ""},
      {1252, "/", "/"},
  };
  for (const Case& c : cases) {
    orv::SetACP(c.codePage);
    EXPECT_EQ(orv::FileNameToUtf8(c.name), c.shown) << c.codePage << " " << c.name;
  }
}

TEST_F(FileNameTextTest, AMessageShowsItsNamesAsNamesAndTheRestThroughTheCodePage) {
  const std::string path = "/data/" + kUtf8Sample + "_UTF8.tda";
  orv::SetACP(1252);
  EXPECT_EQ(orv::TextWithNamesToUtf8("Load Titration data failed : " + path, {CString(path.c_str())}),
            "Load Titration data failed : " + path);
  // Without the name the same bytes read as code-page text.
  EXPECT_NE(orv::TextWithNamesToUtf8("Load Titration data failed : " + path, {}),
            "Load Titration data failed : " + path);

  orv::SetACP(932);
  // "ファイルを開けません。\n( %s )" of the Japanese string table, in code
  // page 932, with a name written through code page 932 and one in UTF-8.
  const std::string cannotOpen = "\x83\x74\x83\x40\x83\x43\x83\x8B\x82\xF0\x8A\x4A\x82\xAF\x82\xDC\x82\xB9\x82\xF1\x81\x42\n( ";
  const std::string cannotOpenUtf8 =
      "\xE3\x83\x95\xE3\x82\xA1\xE3\x82\xA4\xE3\x83\xAB\xE3\x82\x92\xE9\x96\x8B\xE3\x81\x91\xE3\x81\xBE\xE3\x81\x9B"
      "\xE3\x82\x93\xE3\x80\x82\n( ";
  const std::string cp932Path = "/data/" + kCp932Sample + ".csv";
  EXPECT_EQ(orv::TextWithNamesToUtf8(cannotOpen + cp932Path + " ) " + path, {cp932Path.c_str(), path.c_str()}),
            cannotOpenUtf8 + "/data/" + kUtf8Sample + ".csv ) " + path);
}

TEST_F(FileNameTextTest, ANameIsNeverFoundInsideADoubleByteCharacter) {
  orv::SetACP(932);
  // ッ is 0x83 0x62 in code page 932: its second byte and what follows read
  // "b.tda", the name, which stands whole only at the end.
  const std::string text = "\x83\x62.tda : b.tda";
  EXPECT_EQ(orv::TextWithNamesToUtf8(text, {CString("b.tda")}), "\xE3\x83\x83.tda : b.tda");
}

}  // namespace
