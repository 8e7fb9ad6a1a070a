// The card import's loop over importers that answer from a script: the
// order of the calls, the question with the total, the progress and its
// status texts, the too-new message, the ends of a run, the cancel and the
// refresh, a missing data folder, and what the drive choice leaves in the ini.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "CodePage.h"
#include "ListBuild.h"
#include "ListImportScript.h"
#include "ListProgramStrings.h"
#include "PrivateProfile.h"
#include "TestSupport.h"

namespace orv::test {
namespace {

class ListImportLoop : public ::testing::Test {
 protected:
  orv::test::ProgramStrings strings_;  // first: every other member sees the strings
  ScriptedImporter& Add(const std::string& name, short count, std::vector<short> answers = {}, int newerAt = 0) {
    auto importer = std::make_unique<ScriptedImporter>(journal_, name, count, std::move(answers), newerAt);
    ScriptedImporter& kept = *importer;
    importers_.push_back(std::move(importer));
    return kept;
  }
  list::ImportOutcome Run() { return list::RunCardImport(ini_.c_str(), data_.c_str(), importers_, windows_); }
  int IniPos() { return CPrivateProfile(ini_.c_str(), 0).Get("CFConvert", "SelDrivePos", -99); }
  std::string IniText() { return Str(CPrivateProfile(ini_.c_str(), 0).Get("CFConvert", "SelDriveStr", "<none>")); }

  TempFolder dir_{"orv-import-loop"};
  std::string ini_ = dir_.File("list.ini");
  std::string data_ = [this] {
    std::filesystem::create_directory(dir_.File("data"));
    return dir_.File("data");
  }();
  Journal journal_;
  list::CardImporters importers_;
  ScriptedWindows windows_{journal_};
};

TEST_F(ListImportLoop, EveryImporterListsAndCountsThenConvertsUnderItsOwnProgress) {
  CPrivateProfile(ini_.c_str(), 0).Set("CFConvert", "SelDriveStr", "Removable Disk  (/media/old)");
  Add("A", 2, {0, 2});
  Add("B", 0);
  Add("C", 12, {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(Run(), list::ImportOutcome::Imported);

  Journal expected = {"drive dialog", "A list /media/card", "B list /media/card", "C list /media/card",
                      "A count", "B count", "C count", "question 14",
                      "progress 107 0..2",
                      "status Now converting... (001/002)", "A convert 1 /media/card " + data_ + " -> 0",
                      "status Now converting... (002/002)", "A convert 2 /media/card " + data_ + " -> 2",
                      // Called once more, the importer tells that it is done.
                      "A convert 3 /media/card " + data_ + " -> 3", "progress closed",
                      // An importer without results opens and closes its window.
                      "progress 107 0..0", "progress closed",
                      "progress 107 0..12"};
  for (int i = 1; i <= 12; ++i) {
    char status[64];
    std::snprintf(status, sizeof status, "status Now converting... (%03d/012)", i);
    expected.push_back(status);
    expected.push_back("C convert " + std::to_string(i) + " /media/card " + data_ + " -> " + (i == 2 ? "1" : "0"));
  }
  expected.insert(expected.end(), {"C convert 13 /media/card " + data_ + " -> 3", "progress closed", "refresh"});
  EXPECT_EQ(journal_, expected);
  // The dialog was preset with what the ini kept; the choice is kept.
  EXPECT_EQ(windows_.presetPosition, 0);
  EXPECT_EQ(Str(windows_.presetText), "Removable Disk  (/media/old)");
  EXPECT_EQ(IniPos(), 2);
  EXPECT_EQ(IniText(), "Removable Disk  (/media/card)");
}

TEST_F(ListImportLoop, LeavingBeforeConversionSkipsTheRefresh) {
  struct Case {
    const char* name;
    bool picked;
    short count;
    bool confirm;
    std::string folder;
    list::ImportOutcome outcome;
    Journal tail;  // after the drive dialog and the listings
    int iniPos;
  };
  // The importers would write nothing into a folder that is not there (or
  // is a file), and say nothing.
  const std::string gone = dir_.File("gone");
  const std::string file = dir_.File("a-file");
  std::ofstream(file) << "not a folder";
  const std::vector<Case> cases = {
      {"drive dialog cancelled", false, 3, true, data_, list::ImportOutcome::DriveNotChosen, {}, -99},
      {"no result", true, 0, true, data_, list::ImportOutcome::NothingFound,
       {"A list /media/card", "A count", "message nothing found"}, 2},
      {"answered No", true, 3, false, data_, list::ImportOutcome::Declined,
       {"A list /media/card", "A count", "question 3"}, 2},
      {"no data folder", true, 3, true, gone, list::ImportOutcome::NoDataFolder,
       {"A list /media/card", "A count", "message no folder " + gone}, 2},
      {"data folder a file", true, 3, true, file, list::ImportOutcome::NoDataFolder,
       {"A list /media/card", "A count", "message no folder " + file}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal_.clear();
    importers_.clear();
    std::remove(ini_.c_str());
    windows_.drivePicked = c.picked;
    windows_.confirm = c.confirm;
    ScriptedImporter& a = Add("A", c.count, {0, 0, 0});
    EXPECT_EQ(list::RunCardImport(ini_.c_str(), c.folder.c_str(), importers_, windows_), c.outcome);
    EXPECT_EQ(a.Calls(), 0);
    Journal expected = {"drive dialog"};
    expected.insert(expected.end(), c.tail.begin(), c.tail.end());
    EXPECT_EQ(journal_, expected);
    EXPECT_EQ(IniPos(), c.iniPos);
  }
}

TEST_F(ListImportLoop, OkWithoutADriveHandsTheImportersAnEmptyRoot) {
  windows_.drivePosition = -1;
  windows_.driveRoot = "";
  windows_.driveText = "Removable Disk  (/media/old)";
  Add("A", 0);
  EXPECT_EQ(Run(), list::ImportOutcome::NothingFound);
  EXPECT_EQ(journal_, (Journal{"drive dialog", "A list ", "A count", "message nothing found"}));
  EXPECT_EQ(IniPos(), -1);
  EXPECT_EQ(IniText(), "Removable Disk  (/media/old)");
}

// The flag is read before the answer: the third result was too new, so the
// rest of that importer's card stays; the next importer still runs.
TEST_F(ListImportLoop, ATooNewResultEndsItsImporterAfterOneMessage) {
  Add("A", 5, {0, 0, 1, 0, 0}, 3);
  Add("B", 1, {0});
  EXPECT_EQ(Run(), list::ImportOutcome::Imported);
  const Journal expected = {
      "progress 107 0..5",
      "status Now converting... (001/005)", "A convert 1 /media/card " + data_ + " -> 0",
      "status Now converting... (002/005)", "A convert 2 /media/card " + data_ + " -> 0",
      "status Now converting... (003/005)", "A convert 3 /media/card " + data_ + " -> 1",
      "message too new", "progress closed",
      "progress 107 0..1", "status Now converting... (001/001)", "B convert 1 /media/card " + data_ + " -> 0",
      "B convert 2 /media/card " + data_ + " -> 3", "progress closed", "refresh"};
  EXPECT_EQ(Journal(journal_.end() - static_cast<long>(expected.size()), journal_.end()), expected);
}

// Answer 3 from the overwrite question ends that importer only.
TEST_F(ListImportLoop, ACancelledOverwriteQuestionEndsItsImporterOnly) {
  ScriptedImporter& a = Add("A", 4, {0, 3});
  ScriptedImporter& b = Add("B", 2, {0, 0});
  EXPECT_EQ(Run(), list::ImportOutcome::Imported);
  EXPECT_EQ(a.Calls(), 2);
  EXPECT_EQ(b.Calls(), 3);
  EXPECT_EQ(journal_.back(), "refresh");
}

// A card folder without results takes a call of its own (answer 1), so the
// count alone would leave the card's last result behind.
TEST_F(ListImportLoop, AnImporterIsCalledUntilItIsDone) {
  ScriptedImporter& a = Add("A", 2, {1, 0, 0});
  EXPECT_EQ(Run(), list::ImportOutcome::Imported);
  EXPECT_EQ(a.Calls(), 4);
  const Journal tail = {"A convert 3 /media/card " + data_ + " -> 0", "A convert 4 /media/card " + data_ + " -> 3",
                        "progress closed", "refresh"};
  EXPECT_EQ(Journal(journal_.end() - 4, journal_.end()), tail);
}

// An importer that never ends is left after its count and the extra calls.
TEST_F(ListImportLoop, AnImporterThatNeverEndsCannotHoldTheProgram) {
  ScriptedImporter& a = Add("A", 3, std::vector<short>(5000, 2));
  ScriptedImporter& b = Add("B", 1, {0});
  EXPECT_EQ(Run(), list::ImportOutcome::Imported);
  EXPECT_EQ(a.Calls(), 3 + list::kMaxExtraCalls);
  EXPECT_EQ(b.Calls(), 2);
}

// A cancel the user confirms ends the whole import once the result under
// way is written; the documents written so far are listed.
TEST_F(ListImportLoop, AConfirmedCancelEndsTheWholeImportAfterTheCurrentResult) {
  windows_.cancelAtStep = 2;
  ScriptedImporter& a = Add("A", 4, {0, 0, 0, 0});
  ScriptedImporter& b = Add("B", 2, {0, 0});
  ScriptedImporter& c = Add("C", 2, {0, 0});
  EXPECT_EQ(Run(), list::ImportOutcome::Cancelled);
  EXPECT_EQ(a.Calls(), 2);
  EXPECT_EQ(b.Calls(), 0);
  EXPECT_EQ(c.Calls(), 0);
  EXPECT_EQ(Journal(journal_.end() - 3, journal_.end()),
            (Journal{"A convert 2 /media/card " + data_ + " -> 0", "progress closed", "refresh"}));
}

}  // namespace
}  // namespace orv::test
