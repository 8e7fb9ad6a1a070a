#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "AtomicFile.h"
#include "CodePage.h"
#include "ProcessTestSupport.h"
#include "ProfileIni.h"
#include "TestSupport.h"

namespace {

// "表示" in code page 932: the first character's trail byte is '\'.
const std::string kShowCp932 = "\x95\x5C\x8E\xA6";

class ProfileIniTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.Path().empty());
    dir_ = folder_.Path();
    path_ = dir_ + "/Program.ini";
    orv::SetACP(932);
  }
  void TearDown() override {
    orv::ResetLocaleSettings();
  }

  void WriteFile(const std::string& data) { ASSERT_TRUE(orv::WriteFileAtomically(path_, data)); }
  std::string ReadFile() const {
    std::string data;
    orv::ReadWholeFile(path_, data);
    return data;
  }
  std::string Get(const char* section, const char* key, const char* def = "<default>") const {
    char buffer[1024];
    GetPrivateProfileString(section, key, def, buffer, sizeof buffer, path_.c_str());
    return buffer;
  }
  static std::vector<std::string> List(const char* buffer) {
    std::vector<std::string> items;
    for (const char* p = buffer; *p; p += std::strlen(p) + 1) items.emplace_back(p);
    return items;
  }

  // A file as a Windows installation leaves it: CRLF, blanks, quotes, a
  // duplicate key and section, code page 932 text, a section over 32 KB, and
  // no line end after the last line.
  std::string WindowsStyleFile() const {
    std::string big;
    for (int i = 0; i < 400; ++i) big += "Key" + std::to_string(1000 + i) + "=" + std::string(90, 'x') + "\r\n";
    return "; settings of the program\r\n"
           "[Log]\r\n"
           "Level = 3 \r\n"
           "  File= \"/var/log/orvane log.txt\" \r\n"
           "Empty=\r\n"
           "Quoted='  spaced  '\r\n"
           "Half=\"open\r\n"
           "level=9\r\n"
           "\r\n"
           "[ Option ]\r\n"
           "MeasDataFolder=" + kShowCp932 + "\\data\r\n"
           "\r\n"
           "[log]\r\n"
           "Extra=1\r\n"
           "[Big]\r\n" + big +
           "[After]\r\n"
           "Key=after";
  }

  orv::test::TempFolder folder_{"orv-ini"};
  std::string dir_;
  std::string path_;
};

TEST_F(ProfileIniTest, ReadsAWindowsStyleFile) {
  WriteFile(WindowsStyleFile());
  EXPECT_EQ(Get("log", "LEVEL"), "3");  // case ignored, blanks trimmed, first entry wins
  EXPECT_EQ(Get("Log", "File"), "/var/log/orvane log.txt");
  EXPECT_EQ(Get("Log", "Quoted"), "  spaced  ");
  EXPECT_EQ(Get("Log", "Half"), "\"open");
  EXPECT_EQ(Get("Log", "Extra"), "<default>");  // only in the second [log]
  EXPECT_EQ(Get("option", "measdatafolder"), kShowCp932 + "\\data");
  EXPECT_EQ(Get("After", "Key"), "after");

  char buffer[16];
  EXPECT_EQ(GetPrivateProfileString("Log", "Empty", "dflt", buffer, sizeof buffer, path_.c_str()),
            0u);
  EXPECT_STREQ(buffer, "");
  EXPECT_EQ(GetPrivateProfileString("Log", "Missing", "dflt \t", buffer, sizeof buffer,
                                    path_.c_str()),
            4u);
  EXPECT_STREQ(buffer, "dflt");

  EXPECT_EQ(GetPrivateProfileInt("LOG", "Level", 5, path_.c_str()), 3u);
  EXPECT_EQ(GetPrivateProfileInt("Log", "Empty", 5, path_.c_str()), 5u);
  EXPECT_EQ(GetPrivateProfileInt("Log", "Missing", -2, path_.c_str()), static_cast<UINT>(-2));

  std::vector<char> section(32767);
  ASSERT_EQ(GetPrivateProfileSection("Log", section.data(), 32767, path_.c_str()), 85u);
  EXPECT_EQ(List(section.data()),
            (std::vector<std::string>{"Level=3", "File=\"/var/log/orvane log.txt\"", "Empty=",
                                      "Quoted='  spaced  '", "Half=\"open", "level=9"}));
  // The big section does not fit: cut, and size - 2 answered.
  EXPECT_EQ(GetPrivateProfileSection("Big", section.data(), 32767, path_.c_str()), 32765u);
  EXPECT_EQ(section[32765], '\0');
  EXPECT_EQ(section[32766], '\0');

  ASSERT_EQ(GetPrivateProfileSectionNames(section.data(), 32767, path_.c_str()), 25u);
  EXPECT_EQ(List(section.data()),
            (std::vector<std::string>{"Log", "Option", "log", "Big", "After"}));
  ASSERT_GT(GetPrivateProfileString("Log", nullptr, nullptr, section.data(), 32767, path_.c_str()),
            0u);
  EXPECT_EQ(List(section.data()),
            (std::vector<std::string>{"Level", "File", "Empty", "Quoted", "Half", "level"}));
}

TEST_F(ProfileIniTest, CutsWhatDoesNotFitTheBuffer) {
  WriteFile("[S]\nKey=" + kShowCp932 + "\nA=1\nB=2\n");
  char buffer[8];
  // Three bytes fit; the second character would be cut in half, so it stays out.
  EXPECT_EQ(GetPrivateProfileString("S", "Key", "", buffer, 4, path_.c_str()), 3u);
  EXPECT_EQ(std::string(buffer), kShowCp932.substr(0, 2));
  EXPECT_EQ(GetPrivateProfileString("S", nullptr, "", buffer, 5, path_.c_str()), 3u);
  EXPECT_EQ(std::string(buffer, 5), std::string("Key\0\0", 5));
  EXPECT_EQ(GetPrivateProfileString("S", "Missing", "", buffer, 1, path_.c_str()), 0u);
  EXPECT_EQ(GetPrivateProfileString("None", nullptr, "", buffer, sizeof buffer, path_.c_str()), 0u);
  EXPECT_EQ(std::string(buffer, 2), std::string("\0\0", 2));
}

TEST_F(ProfileIniTest, AMissingOrOddFileReadsAsEmpty) {
  EXPECT_EQ(Get("S", "K"), "<default>");
  EXPECT_EQ(GetPrivateProfileInt("S", "K", 7, (dir_ + "/none.ini").c_str()), 7u);
  const std::string fifo = dir_ + "/fifo.ini";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  char buffer[8];
  EXPECT_EQ(GetPrivateProfileString("S", "K", "d", buffer, sizeof buffer, fifo.c_str()), 1u);
  EXPECT_FALSE(WritePrivateProfileString("S", "K", "v", fifo.c_str()));
  EXPECT_FALSE(WritePrivateProfileString("S", "K", "v", (dir_ + "/no/such.ini").c_str()));
}

TEST_F(ProfileIniTest, WritesChangeOnlyTheirLines) {
  const std::string original = WindowsStyleFile();
  WriteFile(original);

  ASSERT_TRUE(WritePrivateProfileString("LOG", "level", "4", path_.c_str()));
  std::string expected = original;
  expected.replace(expected.find("Level = 3 \r\n"), 12, "Level=4\r\n");
  EXPECT_EQ(ReadFile(), expected);

  // A new key goes behind the section's last entry, before its blank line.
  ASSERT_TRUE(WritePrivateProfileString("Option", "NewKey", "a b", path_.c_str()));
  const std::string afterFolder = kShowCp932 + "\\data\r\n";
  expected.insert(expected.find(afterFolder) + afterFolder.size(), "NewKey=a b\r\n");
  EXPECT_EQ(ReadFile(), expected);

  // A new section at the end; the last line gets its line end first.
  ASSERT_TRUE(WritePrivateProfileString("New", "K", kShowCp932.c_str(), path_.c_str()));
  expected += "\r\n[New]\r\nK=" + kShowCp932 + "\r\n";
  EXPECT_EQ(ReadFile(), expected);

  ASSERT_TRUE(WritePrivateProfileString("Log", "Quoted", nullptr, path_.c_str()));
  expected.erase(expected.find("Quoted='  spaced  '\r\n"), 21);
  EXPECT_EQ(ReadFile(), expected);

  ASSERT_TRUE(WritePrivateProfileString("big", nullptr, nullptr, path_.c_str()));
  expected.erase(expected.find("[Big]\r\n"), expected.find("[After]") - expected.find("[Big]\r\n"));
  EXPECT_EQ(ReadFile(), expected);

  // Deleting what is not there changes nothing and is no failure.
  ASSERT_TRUE(WritePrivateProfileString("Log", "Missing", nullptr, path_.c_str()));
  ASSERT_TRUE(WritePrivateProfileString("Missing", nullptr, nullptr, path_.c_str()));
  EXPECT_EQ(ReadFile(), expected);
  EXPECT_EQ(Get("Log", "Level"), "4");
}

TEST_F(ProfileIniTest, NewFilesAndSectionsUseLineFeeds) {
  ASSERT_TRUE(WritePrivateProfileString("File", "Folder", "/data", path_.c_str()));
  ASSERT_TRUE(WritePrivateProfileString("File", "Count", "2", path_.c_str()));
  ASSERT_TRUE(WritePrivateProfileString("Other", "A", "1", path_.c_str()));
  EXPECT_EQ(ReadFile(), "[File]\nFolder=/data\nCount=2\n[Other]\nA=1\n");
  EXPECT_FALSE(WritePrivateProfileString(nullptr, "A", "1", path_.c_str()));
}

TEST_F(ProfileIniTest, RefusesTextThatWouldChangeOtherEntries) {
  WriteFile("[S]\nA=1\n");
  EXPECT_FALSE(WritePrivateProfileString("S", "A", "2\n[T]\nB=3", path_.c_str()));
  EXPECT_FALSE(WritePrivateProfileString("S", "A=B", "2", path_.c_str()));
  EXPECT_FALSE(WritePrivateProfileString("S]x", "A", "2", path_.c_str()));
  EXPECT_FALSE(WritePrivateProfileString("S", "A\r", "2", path_.c_str()));
  EXPECT_FALSE(WritePrivateProfileSection("S", "A=1\0[T]\0", path_.c_str()));
  EXPECT_EQ(ReadFile(), "[S]\nA=1\n");
  // ']' as the trail byte of a double-byte character is no bracket.
  const std::string section = "\x81\x5D";
  EXPECT_TRUE(WritePrivateProfileString(section.c_str(), "K", "v", path_.c_str()));
  EXPECT_EQ(Get(section.c_str(), "K"), "v");
}

TEST_F(ProfileIniTest, WritesWholeSections) {
  WriteFile("[A]\r\nx=1\r\ny=2\r\n\r\n[B]\r\nz=3\r\n");
  ASSERT_TRUE(WritePrivateProfileSection("a", "p=1\0q = 2\0", path_.c_str()));
  EXPECT_EQ(ReadFile(), "[A]\r\np=1\r\nq = 2\r\n\r\n[B]\r\nz=3\r\n");
  ASSERT_TRUE(WritePrivateProfileSection("C", "r=4\0", path_.c_str()));
  EXPECT_EQ(ReadFile(), "[A]\r\np=1\r\nq = 2\r\n\r\n[B]\r\nz=3\r\n[C]\r\nr=4\r\n");
  ASSERT_TRUE(WritePrivateProfileSection("B", nullptr, path_.c_str()));
  EXPECT_EQ(ReadFile(), "[A]\r\np=1\r\nq = 2\r\n\r\n[C]\r\nr=4\r\n");
}

TEST_F(ProfileIniTest, WritesThroughASymbolicLink) {
  const std::string target = dir_ + "/real.ini";
  ASSERT_TRUE(orv::WriteFileAtomically(target, "[S]\nA=1\n"));
  ASSERT_EQ(::symlink(target.c_str(), path_.c_str()), 0);
  ASSERT_TRUE(WritePrivateProfileString("S", "A", "2", path_.c_str()));
  struct stat st {};
  ASSERT_EQ(::lstat(path_.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(Get("S", "A"), "2");
}

// Two processes writing one ini file at once: every key of both survives.
TEST_F(ProfileIniTest, TwoProcessesWritingOneFileKeepBothChanges) {
  constexpr int kWrites = 40;
  const std::string path = path_;
  auto writer = [&](const char* section) {
    for (int i = 0; i < kWrites; ++i) {
      const std::string key = "Key" + std::to_string(i);
      if (!WritePrivateProfileString(section, key.c_str(), section, path.c_str())) return 1;
    }
    return 0;
  };
  const pid_t child = orv::test::ForkChild([&] { return writer("Child"); });
  ASSERT_GT(child, 0);
  const int mine = writer("Parent");
  ASSERT_EQ(orv::test::WaitChild(child), 0);
  ASSERT_EQ(mine, 0);
  std::vector<char> buffer(32767);
  for (const char* section : {"Child", "Parent"}) {
    ASSERT_GT(GetPrivateProfileSection(section, buffer.data(), 32767, path_.c_str()), 0u);
    EXPECT_EQ(List(buffer.data()).size(), static_cast<size_t>(kWrites)) << section;
    EXPECT_EQ(Get(section, "Key39"), section);
  }
}

}  // namespace
