#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CodePage.h"
#include "FileNameCheck.h"
#include "TestSupport.h"

namespace fs = std::filesystem;

namespace {

using orv::FileNameProblem;

void Touch(const std::string& path) { std::ofstream(path) << "x"; }

TEST(FileNameCheckTest, TheExtensionIsAddedUnlessTheNameHasIt) {
  orv::test::TempFolder dir;
  struct Case {
    const char* typed;
    const char* completed;
  };
  for (const Case& c : {Case{"result.csv", "result.csv"}, Case{"data.CSV", "data.CSV"},
                        Case{"data.txt", "data.txt.csv"}, Case{"data", "data.csv"},
                        // A dot in the first position is no extension.
                        Case{".csv", ".csv.csv"},
                        // Only a dot among the last four characters counts.
                        Case{"data.csvx", "data.csvx.csv"}, Case{"a.b.csv", "a.b.csv"},
                        Case{"data.", "data..csv"}, Case{" ", " .csv"}}) {
    SCOPED_TRACE(c.typed);
    const orv::FileNameCheck check = orv::CheckFileName(c.typed, "csv", dir.Path().c_str());
    EXPECT_EQ(check.problem, FileNameProblem::None);
    EXPECT_EQ(check.completedName, c.completed);
  }
}

TEST(FileNameCheckTest, EmptyNamesAndForbiddenCharactersAreRefused) {
  orv::test::TempFolder dir;
  EXPECT_EQ(orv::CheckFileName("", "csv", dir.Path().c_str()).problem, FileNameProblem::Empty);
  EXPECT_EQ(orv::CheckFileName(nullptr, "csv", dir.Path().c_str()).problem, FileNameProblem::Empty);
  for (char forbidden : std::string("\\/:,;*?\"<>|")) {
    SCOPED_TRACE(forbidden);
    const std::string name = std::string("da") + forbidden + "ta";
    const orv::FileNameCheck check = orv::CheckFileName(name.c_str(), "csv", dir.Path().c_str());
    EXPECT_EQ(check.problem, FileNameProblem::ForbiddenCharacter);
    EXPECT_EQ(check.completedName, "");
  }
}

// In code page 932 a trail byte 0x5C is part of a character, not a backslash.
TEST(FileNameCheckTest, ATrailByteIsNoForbiddenCharacter) {
  orv::test::TempFolder dir;
  orv::SetACP(932);
  const std::string name = "\x95\x5C";  // one Japanese character
  const orv::FileNameCheck check = orv::CheckFileName(name.c_str(), "csv", dir.Path().c_str());
  orv::ResetLocaleSettings();
  EXPECT_EQ(check.problem, FileNameProblem::None);
  EXPECT_EQ(check.completedName, (name + ".csv").c_str());
}

TEST(FileNameCheckTest, AnExistingFileOfTheCompletedNameIsRefused) {
  orv::test::TempFolder dir;
  Touch(dir / "data.csv");
  for (const char* typed : {"data", "data.csv"}) {
    SCOPED_TRACE(typed);
    // The folder with and without its closing separator.
    for (const std::string& folder : {dir.Path(), dir.Path() + "/"}) {
      const orv::FileNameCheck check = orv::CheckFileName(typed, "csv", folder.c_str());
      EXPECT_EQ(check.problem, FileNameProblem::Exists);
    }
  }
  // The file system decides letter case: data.CSV and DATA.csv are other
  // files here.
  EXPECT_EQ(orv::CheckFileName("data.CSV", "csv", dir.Path().c_str()).problem, FileNameProblem::None);
  EXPECT_EQ(orv::CheckFileName("DATA", "csv", dir.Path().c_str()).problem, FileNameProblem::None);
  EXPECT_EQ(orv::CheckFileName("data", "mc1", dir.Path().c_str()).problem, FileNameProblem::None);
}

TEST(FileNameCheckTest, AnEmptyFolderChecksTheBareNameInTheCurrentFolder) {
  orv::test::TempFolder dir;
  Touch(dir / "here.pt1");
  const fs::path before = fs::current_path();
  fs::current_path(dir.Path());
  const orv::FileNameCheck existing = orv::CheckFileName("here", "pt1", "");
  const orv::FileNameCheck fresh = orv::CheckFileName("there", "pt1", "");
  fs::current_path(before);
  EXPECT_EQ(existing.problem, FileNameProblem::Exists);
  EXPECT_EQ(existing.completedName, "here.pt1");
  EXPECT_EQ(fresh.problem, FileNameProblem::None);
}

}  // namespace
