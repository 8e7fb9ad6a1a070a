#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CodePage.h"
#include "MessageBox.h"
#include "SetupExtension.h"
#include "SetupTestSupport.h"

namespace {

namespace fs = std::filesystem;
using orv::SetupExtension;
using orv::test::Padded32;
using orv::test::SetupSandbox;

orv::SetupEventRecord Record(LONG event, const char* path = nullptr, const char* tail = nullptr,
                             const char* ini = nullptr) {
  orv::SetupEventRecord record{};
  record.cbSize = orv::kSetupEventRecordMinSize;
  record.nEvent = event;
  record.pszInstallPath = path;
  record.pszInstallTail = tail;
  record.pszSetupIni = ini;
  return record;
}

// An extension that has recorded the sandbox's install folder.
SetupExtension Installed(const SetupSandbox& sandbox, bool japanese = false) {
  SetupExtension extension(japanese);
  const std::string path = sandbox.InstallPath();
  extension.OnEvent(Record(orv::kSetupEventInstallFolder, path.c_str(), SetupSandbox::kTail));
  EXPECT_EQ(extension.InstallFolder(), sandbox.InstallFolder());
  return extension;
}

TEST(InstallFolder, TakenOnlyWhenTheTailEndsThePathAfterASeparator) {
  const std::string folder259 = "/" + std::string(258, 'a');  // 259 + '/' = 260
  struct Case {
    std::string path, tail, folder;
  };
  const Case cases[] = {
      {"/opt/Corla6 Suite/Corla6PT", "Corla6PT", "/opt/Corla6 Suite/"},
      {"/opt/x/sub/file", "sub/file", "/opt/x/"},
      {"/opt/x/", "", "/opt/x/"},
      {"/opt//Corla6PT", "Corla6PT", "/opt/"},
      {"C:\\Orvane\\Corla6\\Corla6PT.exe", "Corla6PT.exe", "C:\\Orvane\\Corla6\\"},
      {"/opt/x/Corla6PT", "Other", ""},
      {"/opt/xCorla6PT", "Corla6PT", ""},
      {"Corla6PT", "Corla6PT", ""},
      {"PT", "Corla6PT", ""},
      {"/Corla6PT", "Corla6PT", ""},
      {folder259 + "/Corla6PT", "Corla6PT", folder259 + "/"},
      {folder259 + "b/Corla6PT", "Corla6PT", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SetupExtension::InstallFolderFromPaths(c.path, c.tail), c.folder) << c.path;
}

TEST(InstallFolder, TrailByteIsNoSeparator) {
  orv::SetACP(932);
  // 0x95 0x5C is one double-byte character ending in the byte of '\'.
  const std::string withSeparator = SetupExtension::InstallFolderFromPaths("/opt/\x95\\/PT", "PT");
  const std::string without = SetupExtension::InstallFolderFromPaths("/opt/\x95\\PT", "PT");
  const std::string endsInCharacter =
      SetupExtension::InstallFolderFromPaths("C:\\\x95\\\\PT", "PT");
  orv::ResetLocaleSettings();
  EXPECT_EQ(withSeparator, "/opt/\x95\\/");
  EXPECT_EQ(without, "");
  EXPECT_EQ(endsInCharacter, "C:\\\x95\\\\");
}

TEST(InstallFolder, KeptFromTheFirstEventThatYieldsOne) {
  SetupExtension extension(false);
  EXPECT_EQ(extension.OnEvent(Record(1002, nullptr, "PT")), 0);
  EXPECT_EQ(extension.OnEvent(Record(1002, "/opt/a/PT", "XX")), 0);
  EXPECT_EQ(extension.InstallFolder(), "");
  EXPECT_EQ(extension.OnEvent(Record(1002, "/opt/a/PT", "PT")), 0);
  EXPECT_EQ(extension.OnEvent(Record(1002, "/opt/b/PT", "PT")), 0);
  EXPECT_EQ(extension.InstallFolder(), "/opt/a/");
}

TEST(SetupIni, KeyListEndsAtTheListLimitWithWholeNamesOnly) {
  SetupSandbox sandbox;
  // Ten names of 99 bytes fill 1000 bytes of the list with their ends.
  std::string section = "[DIRECTRY]\n";
  std::vector<std::string> names;
  for (char c = 'a'; c < 'a' + 10; ++c) names.push_back(std::string(99, c));
  for (const auto& n : names) section += n + "=\n";
  struct Case {
    size_t lastLength;
    bool seen;
  };
  for (const Case c : {Case{22, true}, Case{23, false}}) {
    sandbox.WriteIni(section + std::string(c.lastLength, 'z') + "=\nafter=\n");
    std::vector<std::string> expected = names;
    if (c.seen) expected.push_back(std::string(c.lastLength, 'z'));
    EXPECT_EQ(SetupExtension::SectionKeys(sandbox.IniPath().c_str(), "DIRECTRY"), expected)
        << c.lastLength;
  }
  EXPECT_TRUE(SetupExtension::SectionKeys(nullptr, "DIRECTRY").empty());
}

TEST(PostCopySteps, EntriesBeyondTheLimitsArePassedOverWhole) {
  SetupSandbox sandbox;
  const std::string folder = sandbox.InstallFolder();
  ASSERT_LE(folder.size(), 40u);
  const std::string program63(63, 'p'), program64(64, 'q'), args63(63, 'a'), args64(64, 'b');
  const std::string program40(40, 'r'), args60(60, 'c');  // fit alone, not together
  for (const auto* p : {&program63, &program64, &program40}) sandbox.AddProgram(*p);
  sandbox.AddProgram("s");
  sandbox.AddProgram("t");
  const std::string key127 = "SOFTWARE\\" + std::string(118, 'K');
  const std::string key128 = "SOFTWARE\\" + std::string(119, 'L');
  const std::string folder127(127, 'f'), folder128(128, 'g');
  sandbox.WriteIni("[AUTOEXE]\n" + program63 + "=\n" + program64 + "=\ns=" + args63 +
                   "\nt=" + args64 + "\n" + program40 + "=" + args60 + "\n[REGISTRY]\n" + key128 +
                   "=\n" + key127 + "=\n[" + key128 + "]\nv=x\n[" + key127 + "]\n" +
                   std::string(31, 'n') + "=31\n" + std::string(32, 'o') + "=32\n[DIRECTRY]\n" +
                   folder127 + "=\n" + folder128 + "=\n");
  Installed(sandbox).RunPostCopySteps(sandbox.IniPath().c_str());

  using Args = std::vector<std::string>;
  EXPECT_EQ(sandbox.StartedPrograms(3),
            (std::map<std::string, Args>{
                {folder + "Data Capture/ORVCACLS", Args{folder.substr(0, folder.size() - 1)}},
                {folder + program63, Args{}},
                {folder + "s", Args{args63}},
            }));
  EXPECT_EQ(SetupSandbox::RegistryValue(key127.c_str(), std::string(31, 'n').c_str()),
            Padded32("31"));
  EXPECT_EQ(SetupSandbox::RegistryValue(key127.c_str(), std::string(32, 'o').c_str()), "<missing>");
  EXPECT_EQ(SetupSandbox::RegistryValue(key128.c_str(), "v"), "<missing>");
  EXPECT_TRUE(fs::is_directory(folder + folder127));
  EXPECT_FALSE(fs::exists(folder + folder128));
}

TEST(PostCopySteps, SecondRunKeepsTheWorkingNames) {
  SetupSandbox sandbox;
  const SetupExtension extension = Installed(sandbox);
  extension.RunPostCopySteps(nullptr);
  sandbox.ExpectLanguageFiles(false);
  extension.RunPostCopySteps(nullptr);
  sandbox.ExpectLanguageFiles(false);
}

TEST(PostCopySteps, TemplateFolderIsFoundWhateverItsCase) {
  SetupSandbox sandbox("Word");
  Installed(sandbox, true).RunPostCopySteps(nullptr);
  sandbox.ExpectLanguageFiles(true);
  EXPECT_FALSE(fs::exists(sandbox.InstallFolder() + "WORD"));
}

TEST(PostCopySteps, DamagedRegistryIsLeftAloneAndTheOtherStepsRun) {
  SetupSandbox sandbox;
  const std::string damaged = "not a registry file\n";
  const std::string file = sandbox.Root() + "/registry/HKEY_LOCAL_MACHINE.reg";
  std::ofstream(file) << damaged;
  sandbox.WriteIni("[REGISTRY]\nSOFTWARE\\X=\n[SOFTWARE\\X]\nv=1\n[DIRECTRY]\nmade=\n");
  Installed(sandbox).RunPostCopySteps(sandbox.IniPath().c_str());
  EXPECT_EQ(SetupSandbox::Read(file), damaged);
  EXPECT_TRUE(fs::is_directory(sandbox.InstallFolder() + "made"));
  sandbox.ExpectLanguageFiles(false);
}

TEST(InstallationCheck, OpensTheSuiteKeyAndTellsWhenItIsMissing) {
  SetupSandbox sandbox;
  orv::ScriptedPrompt prompt;
  const SetupExtension extension(false);
  EXPECT_EQ(extension.CheckInstallation(nullptr, nullptr), 1);
  ASSERT_EQ(prompt.Requests().size(), 1u);
  EXPECT_EQ(prompt.Requests()[0].text, "Corla6 Not Found");
  EXPECT_EQ(prompt.Requests()[0].caption, "");
  EXPECT_EQ(prompt.Requests()[0].type, MB_OK | MB_ICONINFORMATION);
  sandbox.CreateSuiteKey();
  EXPECT_EQ(extension.CheckInstallation(nullptr, "Setup"), 0);
  EXPECT_EQ(prompt.Requests().size(), 1u);
}

}  // namespace
