#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "ArgRecord.h"
#include "CodePage.h"
#include "Process.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

using orv::test::ScopedEnv;

class ProcessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(folder_.Path().empty());
    dir_ = folder_.Path();
    records_ = dir_ + "/records";
    record_.emplace("ORV_ARG_RECORD", records_);
  }
  void TearDown() override {
    record_.reset();
  }

  // The recorder under another path, as a program the suite starts.
  std::string Program(const std::string& relative) {
    const fs::path path = fs::path(dir_) / relative;
    fs::create_directories(path.parent_path());
    fs::create_symlink(ORV_ARG_RECORDER, path);
    return path.string();
  }

  orv::test::TempFolder folder_{"orv-process"};
  std::string dir_;
  std::string records_;
  std::optional<ScopedEnv> record_;
};

TEST_F(ProcessTest, ArgumentsArriveUnsplitAndUninterpreted) {
  const std::string program = Program("Data Capture/my prog");
  const std::vector<std::string> args = {
      "/opt/Data Capture", "", "a \"quoted\" text", "$HOME;`id`|*", "back\\slash", "line\nbreak",
      "--exit-code=7"};
  orv::ProcessOptions options;
  options.wait = true;
  const orv::ProcessResult result = orv::StartProcess(program, args, options);
  ASSERT_TRUE(result.started) << result.error;
  EXPECT_EQ(result.exitCode, 7);
  const auto records = orv::test::ReadArgRecords(records_);
  ASSERT_EQ(records.size(), 1u);
  std::vector<std::string> expected = {program};
  expected.insert(expected.end(), args.begin(), args.end());
  EXPECT_EQ(records[0].args, expected);
}

TEST_F(ProcessTest, HiddenStartInheritsNoDescriptorAndRunsInTheWorkingFolder) {
  const std::string program = Program("prog");
  // Opened without close-on-exec, as a library or an old call might.
  const int leaked = ::open(records_.c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(leaked, 3);
  fs::create_directory(dir_ + "/work");
  orv::ProcessOptions options;
  options.wait = true;
  options.hidden = true;
  options.workingFolder = dir_ + "/work";
  const orv::ProcessResult result = orv::StartProcess(program, {}, options);
  ::close(leaked);
  ASSERT_TRUE(result.started);
  EXPECT_EQ(result.exitCode, 0);
  const auto records = orv::test::ReadArgRecords(records_);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(std::count(records[0].fds.begin(), records[0].fds.end(), leaked), 0);
  EXPECT_EQ(fs::canonical(records[0].cwd), fs::canonical(dir_ + "/work"));
  EXPECT_EQ(records[0].streams, std::vector<std::string>(3, "/dev/null"));
}

TEST_F(ProcessTest, ProgramsThatCannotRunAreReportedNotStarted) {
  const std::string plain = dir_ + "/not-a-program";
  std::ofstream(plain) << "text";
  struct Case {
    std::string program;
    int error;
  };
  const Case cases[] = {{dir_ + "/missing", ENOENT}, {plain, EACCES}, {"", ENOENT}};
  for (const auto& c : cases) {
    const orv::ProcessResult result = orv::StartProcess(c.program, {"x"});
    EXPECT_FALSE(result.started) << c.program;
    EXPECT_EQ(result.error, c.error) << c.program;
  }
  EXPECT_TRUE(orv::test::ReadArgRecords(records_).empty());
}

TEST_F(ProcessTest, SearchPathOnlyWhenAsked) {
  Program("bin/orv-recorder-by-name");
  const ScopedEnv path("PATH", dir_ + "/bin");
  orv::ProcessOptions options;
  options.wait = true;
  EXPECT_FALSE(orv::StartProcess("orv-recorder-by-name", {}, options).started);
  options.searchPath = true;
  EXPECT_TRUE(orv::StartProcess("orv-recorder-by-name", {"found"}, options).started);
  const auto records = orv::test::ReadArgRecords(records_);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].args.back(), "found");
}

TEST_F(ProcessTest, ProgramStartedWithoutWaitingIsCollectedOnceEnded) {
  const orv::ProcessResult result = orv::StartProcess(Program("prog"), {"detached"});
  ASSERT_TRUE(result.started);
  ASSERT_EQ(orv::test::WaitForArgRecords(records_, 1).size(), 1u);
  // The record is written just before the end; give the exit a moment.
  for (int i = 0; i < 200; ++i) {
    orv::ReapEndedProcesses();
    if (::waitpid(static_cast<pid_t>(result.pid), nullptr, WNOHANG) < 0) break;
    ::usleep(10000);
  }
  errno = 0;
  EXPECT_EQ(::waitpid(static_cast<pid_t>(result.pid), nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST(SplitCommandLine, FollowsTheRuntimeRules) {
  struct Case {
    const char* line;
    std::vector<std::string> args;
  };
  const Case cases[] = {
      {"", {}},
      {"  \t ", {}},
      {"a b\tc", {"a", "b", "c"}},
      {"  lead  trail  ", {"lead", "trail"}},
      {"\"C:\\Program Files\\x\" /s", {"C:\\Program Files\\x", "/s"}},
      {"ab\"c d\"e", {"abc de"}},
      {"\"\"", {""}},
      {"a\\\\b", {"a\\\\b"}},
      {"a\\\\\"b c\"", {"a\\b c"}},
      {"a\\\"b", {"a\"b"}},
      {"a\\\\\\\"b", {"a\\\"b"}},
      {"\"open", {"open"}},
      {"dir\\", {"dir\\"}},
  };
  for (const auto& c : cases) EXPECT_EQ(orv::SplitCommandLine(c.line), c.args) << c.line;
}

TEST(SplitCommandLine, TrailByteIsNoBackslash) {
  orv::SetACP(932);
  // 0x95 0x5C is one double-byte character; its 0x5C must not escape the quote.
  const std::string line = "\"\x95\\\" next";
  const auto args = orv::SplitCommandLine(line);
  orv::ResetLocaleSettings();
  EXPECT_EQ(args, (std::vector<std::string>{"\x95\\", "next"}));
}

}  // namespace
