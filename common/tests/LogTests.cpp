#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "ProcessTestSupport.h"
#include "AtomicFile.h"
#include "File.h"
#include "Log.h"
#include "OrvTime.h"
#include "TestSupport.h"

namespace {

class LogTest : public ::testing::Test {
 protected:
  void TearDown() override {
    CLog::SetLogFile(nullptr);
    CLog::SetLogLevel(0);
    CLog::SetLockKeyword(nullptr);
    CLog::UnlockMessageBuffer();
  }
  std::string Contents() const {
    std::string data;
    orv::ReadWholeFile(path_, data);
    return data;
  }
  // The text after the stamp of each line of the file.
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    const std::string data = Contents();
    static const std::regex line(R"(\[\d{4}/\d\d/\d\d \d\d:\d\d:\d\d\],([^\r]*)\r\n)");
    for (std::sregex_iterator it(data.begin(), data.end(), line), end; it != end; ++it)
      texts.push_back((*it)[1]);
    return texts;
  }
  orv::test::TempFolder dir_;
  const std::string path_ = dir_ / "program.log";
};

TEST_F(LogTest, LineCarriesTheTimeStampOfTheCall) {
  CLog::SetLogFile(path_.c_str());
  CLog::SetLogLevel(1);
  const CTime before = CTime::GetCurrentTime();
  CLog::LogOut(1, "Open failed", nullptr, 0);
  const CTime after = CTime::GetCurrentTime();
  const std::string data = Contents();
  ASSERT_EQ(data.size(), 22u + 13u);
  EXPECT_EQ(data.substr(22), "Open failed\r\n");
  const std::string stamp = data.substr(0, 22);
  EXPECT_TRUE(stamp == before.Format("[%Y/%m/%d %H:%M:%S],").GetString() ||
              stamp == after.Format("[%Y/%m/%d %H:%M:%S],").GetString())
      << stamp;
}

TEST_F(LogTest, WritesLevelsAtOrBelowTheSetLevelOnlyWhenAFileIsSet) {
  CLog::SetLogLevel(5);
  CLog::LogOut(1, "no file", nullptr, 0);
  EXPECT_FALSE(std::filesystem::exists(path_));

  CLog::SetLogFile(path_.c_str());
  struct Step {
    int setLevel;
    int level;
    const char* text;
  } steps[] = {
      {2, 1, "1 of 2"}, {2, 2, "2 of 2"}, {2, 3, "3 of 2"}, {0, 0, "0 of 0"},
      {0, 1, "1 of 0"}, {0, -1, "-1 of 0"},
  };
  for (const auto& s : steps) {
    CLog::SetLogLevel(s.setLevel);
    CLog::LogOut(s.level, s.text, nullptr, 0);
  }
  EXPECT_EQ(Texts(), (std::vector<std::string>{"1 of 2", "2 of 2", "0 of 0", "-1 of 0"}));

  CLog::SetLogFile(nullptr);
  CLog::LogOut(-1, "off again", nullptr, 0);
  EXPECT_EQ(Texts().size(), 4u);
}

TEST_F(LogTest, HexDumpHoldsSixteenBytesALine) {
  CLog::SetLogFile(path_.c_str());
  CLog::SetLogLevel(1);
  const unsigned char three[] = {0x41, 0x0D, 0x7F};
  unsigned char seventeen[17];
  for (int i = 0; i < 17; ++i) seventeen[i] = static_cast<unsigned char>(i);

  CLog::LogOut(1, "three", three, 3);
  CLog::LogOut(1, "sixteen", seventeen, 16);
  CLog::LogOut(1, "seventeen", seventeen, 17);
  CLog::LogOut(1, "none", three, 0);

  const std::string hex16 = "00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F  ";
  const std::string raw16(reinterpret_cast<const char*>(seventeen), 16);
  const std::string expected =
      "],three\r\n"
      "41 0D 7F  A\r\x7F\r\n"
      "],sixteen\r\n" +
      hex16 + raw16 + "\r\n" + "],seventeen\r\n" + hex16 + raw16 + "\r\n" + "10  \x10\r\n" +
      "],none\r\n";
  // Drop the stamps: everything from each "[" to its "]".
  std::string data = Contents();
  std::string stripped;
  for (std::size_t i = 0; i < data.size(); ++i) {
    const bool lineStart = i == 0 || (data[i - 1] == '\n' && data[i] == '[');
    if (lineStart && data[i] == '[') {
      i += 19;
      continue;
    }
    stripped += data[i];
  }
  EXPECT_EQ(stripped, expected);
}

TEST_F(LogTest, AppendsToAnExistingFile) {
  ASSERT_TRUE(orv::WriteFileAtomically(path_, "kept\r\n"));
  CLog::SetLogFile(path_.c_str());
  CLog::SetLogLevel(1);
  CLog::LogOut(1, "added", nullptr, 0);
  EXPECT_EQ(Contents().substr(0, 6), "kept\r\n");
  EXPECT_EQ(Texts(), std::vector<std::string>{"added"});
}

TEST_F(LogTest, EchoesTheLineButNotTheDumpToDebugOutputWhenAsked) {
  CLog::SetLogFile(path_.c_str());
  CLog::SetLogLevel(1);
  const unsigned char data[] = {0x41};
  orv::test::ScopedEnv quiet;
  quiet.Set("ORV_DEBUG_OUTPUT", nullptr);
  testing::internal::CaptureStderr();
  CLog::LogOut(1, "quiet", data, 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  orv::test::ScopedEnv env;
  env.Set("ORV_DEBUG_OUTPUT", "1");
  testing::internal::CaptureStderr();
  CLog::LogOut(1, "echoed", data, 1);
  const std::string echoed = testing::internal::GetCapturedStderr();
  EXPECT_TRUE(std::regex_match(echoed, std::regex(R"(\[[0-9/ :]{19}\],echoed\r\n)"))) << echoed;
}

TEST_F(LogTest, WaitsWhileAnotherWriterHoldsTheFile) {
  CLog::SetLogFile(path_.c_str());
  CLog::SetLogLevel(1);
  CFile holder(path_.c_str(), CFile::modeWrite | CFile::modeCreate | CFile::shareExclusive);
  const auto start = std::chrono::steady_clock::now();
  auto writer = std::async(std::launch::async, [] { CLog::LogOut(1, "after the wait", nullptr, 0); });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_EQ(writer.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
  holder.Close();
  writer.get();
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));
  EXPECT_EQ(Texts(), std::vector<std::string>{"after the wait"});
}

TEST_F(LogTest, AnUnopenableFileDropsTheEntryAtOnce) {
  const std::string missing = dir_ / "no such folder/program.log";
  CLog::SetLogFile(missing.c_str());
  CLog::SetLogLevel(1);
  const auto start = std::chrono::steady_clock::now();
  CLog::LogOut(1, "lost", nullptr, 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST_F(LogTest, TwoProcessesLoggingToOneFileKeepEveryEntryWhole) {
  CLog::SetLogFile(path_.c_str());
  CLog::SetLogLevel(2);
  constexpr int kEntries = 200;
  unsigned char block[20];
  for (int i = 0; i < 20; ++i) block[i] = static_cast<unsigned char>('a' + i);

  orv::test::PipeSignal go;
  auto logger = [&](char who) {
    return orv::test::ForkChild([&, who] {
      if (!go.Wait(5000)) return 1;
      for (int i = 0; i < kEntries; ++i) {
        CString text;
        text.Format("%c%03d", who, i);
        CLog::LogOut(2, text, block, sizeof block);
      }
      return 0;
    });
  };
  const pid_t a = logger('A');
  const pid_t b = logger('B');
  ASSERT_GT(a, 0);
  ASSERT_GT(b, 0);
  go.Notify();
  go.Notify();
  EXPECT_EQ(orv::test::WaitChild(a), 0);
  EXPECT_EQ(orv::test::WaitChild(b), 0);

  // Each entry: its line, then the dump of 16 and of 4 bytes.
  const std::string dump =
      "61 62 63 64 65 66 67 68 69 6A 6B 6C 6D 6E 6F 70  abcdefghijklmnop\r\n"
      "71 72 73 74  qrst\r\n";
  const std::string data = Contents();
  static const std::regex entry(R"(\[[0-9/ :]{19}\],([AB])(\d{3})\r\n)");
  int next[2] = {0, 0};
  std::size_t pos = 0;
  std::smatch m;
  while (pos < data.size()) {
    const std::string rest = data.substr(pos, 64);
    ASSERT_TRUE(std::regex_search(rest, m, entry, std::regex_constants::match_continuous))
        << "at byte " << pos;
    const int who = m[1] == "A" ? 0 : 1;
    EXPECT_EQ(std::stoi(m[2]), next[who]) << "at byte " << pos;
    ++next[who];
    pos += static_cast<std::size_t>(m.length(0));
    ASSERT_EQ(data.compare(pos, dump.size(), dump), 0) << "at byte " << pos;
    pos += dump.size();
  }
  EXPECT_EQ(next[0], kEntries);
  EXPECT_EQ(next[1], kEntries);
}

TEST_F(LogTest, MessageBufferLockNeedsAKeywordAndIsHeldUntilUnlocked) {
  EXPECT_EQ(CLog::GetMessageBufferSize(), 1024);
  EXPECT_EQ(CLog::GetMessageBuffer(), CLog::m_szMessageBuffer);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(CLog::LockMessageBuffer(), 0);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));

  orv::test::ScopedRuntimeDir runtime;
  static const char kKeyword[] = "ORV::LogMessageBuffer";
  CLog::SetLockKeyword(kKeyword);
  ASSERT_NE(CLog::LockMessageBuffer(), 0);
  EXPECT_NE(CLog::m_hMessageBuffer, nullptr);

  // Another caller waits for the buffer and gets it once it is unlocked.
  auto other = std::async(std::launch::async, [] { return CLog::LockMessageBuffer(); });
  EXPECT_EQ(other.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
  CLog::UnlockMessageBuffer();
  ASSERT_EQ(other.wait_for(std::chrono::seconds(5)), std::future_status::ready);
  EXPECT_NE(other.get(), 0);
  EXPECT_NE(CLog::m_hMessageBuffer, nullptr);
  CLog::UnlockMessageBuffer();
  EXPECT_EQ(CLog::m_hMessageBuffer, nullptr);
}

}  // namespace
