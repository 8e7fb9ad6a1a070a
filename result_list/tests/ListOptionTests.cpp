// The option dialog's rules without a display: Create asks before it makes
// the folder (with every missing folder above it) and tells a failure; OK
// takes only an existing folder; the setting read and written.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CodePage.h"
#include "ListBuild.h"
#include "ListProgramStrings.h"
#include "MessageBox.h"
#include "OptionFields.h"
#include "PrivateProfile.h"
#include "ResultListDoc.h"
#include "TestSupport.h"

namespace orv::list {
namespace {

namespace fs = std::filesystem;

class ListOptionTest : public ::testing::Test {
 protected:
  orv::test::ProgramStrings strings_;  // first: every other member sees the strings
  void SetUp() override {
    SetProgramIniPath(ini_.c_str());
  }
  void TearDown() override {
    SetProgramIniPath(nullptr);
  }

  test::TempFolder dir_{"orv-list-option"};
  std::string ini_ = dir_.File("CorlaAnalyze.ini");
};

TEST_F(ListOptionTest, CreateAsksAndMakesTheFolder) {
  const std::string nested = dir_.File("a/b/MeasData");
  const std::string file = dir_.File("plain.txt");
  std::ofstream(file) << "x";
  const struct Case {
    std::string folder;
    int answer;
    FolderCreation outcome;
    std::vector<CString> messages;
    bool existsAfter;
  } cases[] = {
      // An existing folder: nothing asked.
      {dir_.Path(), IDYES, FolderCreation::Existing, {}, true},
      {nested, IDNO, FolderCreation::Declined, {(nested + "\n\nDo you want to make the above folder? Yes?").c_str()},
       false},
      {nested, IDYES, FolderCreation::Created, {(nested + "\n\nDo you want to make the above folder? Yes?").c_str()},
       true},
      // Below a file: cannot be made.
      {file + "/sub", IDYES, FolderCreation::Failed,
       {(file + "/sub\n\nDo you want to make the above folder? Yes?").c_str(), "Create floder has failed."},
       false},
  };
  for (const Case& c : cases) {
    ScriptedPrompt prompt({c.answer});
    EXPECT_EQ(CreateFolderAsked(c.folder.c_str()), c.outcome) << c.folder;
    EXPECT_EQ(prompt.Texts(), c.messages) << c.folder;
    EXPECT_EQ(fs::is_directory(c.folder), c.existsAfter) << c.folder;
    if (!prompt.Requests().empty()) {
      EXPECT_EQ(prompt.Requests()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
    }
    if (prompt.Requests().size() > 1) {
      EXPECT_EQ(prompt.Requests()[1].type & MB_ICONMASK, MB_ICONSTOP);
    }
  }
}

TEST_F(ListOptionTest, OkTakesOnlyAnExistingFolder) {
  const std::string missing = dir_.File("missing");
  const std::string file = dir_.File("plain.txt");
  std::ofstream(file) << "x";
  const struct {
    std::string folder;
    bool accepted;
  } cases[] = {{dir_.Path(), true}, {missing, false}, {file, false}, {"", false}};
  for (const auto& c : cases) {
    ScriptedPrompt prompt;
    EXPECT_EQ(AcceptDataFolder(c.folder.c_str()), c.accepted) << c.folder;
    EXPECT_EQ(prompt.Texts(), c.accepted ? std::vector<CString>{}
                                         : std::vector<CString>{"The specified folder cannot be found."})
        << c.folder;
  }
  // After Create and Yes the same folder is taken.
  ScriptedPrompt prompt({IDYES});
  EXPECT_EQ(CreateFolderAsked(missing.c_str()), FolderCreation::Created);
  EXPECT_TRUE(AcceptDataFolder(missing.c_str()));
}

TEST_F(ListOptionTest, TheSettingWithItsDefaultBesideTheIni) {
  EXPECT_EQ(ResultListDoc::DataFolder(), dir_.File("MeasData").c_str());
  WriteDataFolder(ini_.c_str(), "/data/results");
  EXPECT_EQ(CPrivateProfile(ini_.c_str(), 0).Get("Option", "MeasDataFolder", ""), "/data/results");
  EXPECT_EQ(ResultListDoc::DataFolder(), "/data/results");
}

}  // namespace
}  // namespace orv::list
