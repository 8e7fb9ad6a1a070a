// The extension as the installer meets it: the library loaded by the driver
// program, the export looked up by name and called with event records.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "Corla6_Verup.h"
#include "Process.h"
#include "SetupTestSupport.h"

namespace {

namespace fs = std::filesystem;
using orv::test::Padded32;
using orv::test::ScopedEnv;
using orv::test::SetupSandbox;

constexpr char kJapaneseNotInstalled[] = "Corla6がインストールされていません。";

// Runs the driver in the sandbox's work folder and answers its report.
std::string RunDriver(const SetupSandbox& sandbox, std::vector<std::string> args,
                      const char* language = "en") {
  const ScopedEnv lang("ORV_LANGUAGE", language);
  const std::string report = sandbox.Root() + "/report";
  args.insert(args.begin(), {ORV_SETUP_LIBRARY, "--report", report});
  orv::ProcessOptions options;
  options.wait = true;
  options.workingFolder = sandbox.WorkFolder();
  const orv::ProcessResult result = orv::StartProcess(ORV_INSTALLER_DRIVER, args, options);
  EXPECT_TRUE(result.started);
  EXPECT_EQ(result.exitCode, 0);
  return SetupSandbox::Read(report);
}

std::vector<std::string> InstallArgs(const SetupSandbox& sandbox) {
  return {"--ini",  sandbox.IniPath(),   "--path",    sandbox.InstallPath(),
          "--tail", SetupSandbox::kTail, "--caption", "Setup"};
}

constexpr char kSetupIni[] =
    "[AUTOEXE]\r\n"
    "bin/tool one=first \"second arg\" third\r\n"
    "bin\\tool two=\r\n"
    "[REGISTRY]\r\n"
    "SOFTWARE\\Orvane\\Corla6\\Setup=\r\n"
    "[SOFTWARE\\Orvane\\Corla6\\Setup]\r\n"
    "Version=6.0.0\r\n"
    "Exactly31=0123456789012345678901234567890\r\n"
    "Longer=0123456789012345678901234567890123\r\n"
    "[DIRECTRY]\r\n"
    "MeasData=\r\n"
    "CsvFile=\r\n";

class FullInstallation : public ::testing::TestWithParam<bool> {};

TEST_P(FullInstallation, EveryEventDoesItsPart) {
  const bool japanese = GetParam();
  SetupSandbox sandbox;
  sandbox.CreateSuiteKey();
  sandbox.WriteIni(kSetupIni);
  sandbox.AddProgram("bin/tool one");
  sandbox.AddProgram("bin/tool two");
  // An older working manual is replaced.
  sandbox.Write("Corla6.pdf", "old manual");

  std::vector<std::string> args = InstallArgs(sandbox);
  args.insert(args.end(), {"999", "1000", "1001", "1002", "1003", "1004", "1005"});
  EXPECT_EQ(RunDriver(sandbox, args, japanese ? "ja" : "en"),
            "event 999 answer 0\nevent 1000 answer 0\nevent 1001 answer 0\nevent 1002 answer 0\n"
            "event 1003 answer 0\nevent 1004 answer 0\nevent 1005 answer 0\n");

  const std::string folder = sandbox.InstallFolder();
  const auto started = sandbox.StartedPrograms(3);
  using Args = std::vector<std::string>;
  EXPECT_EQ(started,
            (std::map<std::string, Args>{
                {folder + "Data Capture/ORVCACLS", Args{folder.substr(0, folder.size() - 1)}},
                {folder + "bin/tool one", Args{"first", "second arg", "third"}},
                {folder + "bin/tool two", Args{}},
            }));

  DWORD type = 0;
  const char* key = "SOFTWARE\\Orvane\\Corla6\\Setup";
  EXPECT_EQ(SetupSandbox::RegistryValue(key, "Version", &type), Padded32("6.0.0"));
  EXPECT_EQ(type, REG_SZ);
  EXPECT_EQ(SetupSandbox::RegistryValue(key, "Exactly31"),
            Padded32("0123456789012345678901234567890"));
  EXPECT_EQ(SetupSandbox::RegistryValue(key, "Longer"),
            Padded32("0123456789012345678901234567890"));

  sandbox.ExpectLanguageFiles(japanese);
  EXPECT_TRUE(fs::is_directory(folder + "MeasData"));
  EXPECT_TRUE(fs::is_directory(folder + "CsvFile"));
}

INSTANTIATE_TEST_SUITE_P(Language, FullInstallation, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Japanese" : "English"; });

TEST(InstallerDriver, MissingSuiteKeyStopsWithTheMessageOfTheSystemLanguage) {
  struct Case {
    const char* language;
    std::string text;
  };
  for (const Case& c : {Case{"en", "Corla6 Not Found"}, Case{"ja", kJapaneseNotInstalled}}) {
    SetupSandbox sandbox;
    EXPECT_EQ(RunDriver(sandbox, {"--owner", "0x1234", "--caption", "Setup", "1000"}, c.language),
              "message owner=1234 type=40 caption=Setup text=" + c.text + "\nevent 1000 answer 1\n")
        << c.language;
  }
}

TEST(InstallerDriver, RecordMissingOrTooSmallIsRefused) {
  SetupSandbox sandbox;
  sandbox.CreateSuiteKey();
  const std::string full = std::to_string(orv::kSetupEventRecordMinSize);
  const std::string shortBy1 = std::to_string(orv::kSetupEventRecordMinSize - 1);
  struct Case {
    std::vector<std::string> args;
    const char* report;
  };
  const Case cases[] = {
      {{"--null", "1000", "1001"}, "event 1000 answer 1\nevent 1001 answer 1\n"},
      {{"--size", "0", "1000"}, "event 1000 answer 1\n"},
      {{"--size", "48", "1000"}, "event 1000 answer 1\n"},
      {{"--size", shortBy1, "1000", "1001"}, "event 1000 answer 1\nevent 1001 answer 1\n"},
      {{"--size", full, "1000", "1001"}, "event 1000 answer 0\nevent 1001 answer 0\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(RunDriver(sandbox, c.args), c.report) << c.args[1];
}

TEST(InstallerDriver, NoInstallFolderStartsNothingAndActsInTheCurrentFolder) {
  SetupSandbox sandbox;
  sandbox.WriteIni("[AUTOEXE]\nprog=\n[DIRECTRY]\nmade=\n");
  // Programs a relative start would find in the current folder.
  for (const char* name : {"Data Capture/ORVCACLS", "prog"}) {
    fs::create_directories(fs::path(sandbox.WorkFolder() + "/" + name).parent_path());
    fs::create_symlink(ORV_ARG_RECORDER, sandbox.WorkFolder() + "/" + name);
  }
  EXPECT_EQ(RunDriver(sandbox, {"--ini", sandbox.IniPath(), "1004"}), "event 1004 answer 0\n");
  EXPECT_TRUE(fs::is_directory(sandbox.WorkFolder() + "/made"));
  EXPECT_TRUE(orv::test::ReadArgRecords(sandbox.RecordFile()).empty());
}

}  // namespace
