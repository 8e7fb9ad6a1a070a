// The build's import over a card of every model of its family, run by the
// real importers without windows. Family gives the card (WriteFirstCard,
// WriteFullCard, WriteRefusedCard), the sample name of a document
// (SampleName) and the texts the card holds (see the PT and KF tests).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "CodePage.h"
#include "ListBuild.h"
#include "ListImportFolders.h"
#include "ListImportScript.h"
#include "ListProgramStrings.h"
#include "OverwriteScript.h"
#include "TestSupport.h"

namespace orv::test {

template <class Family>
class ImportCardTest : public ::testing::Test {
 protected:
  orv::test::ProgramStrings strings_;  // first: every other member sees the strings
  void SetUp() override {
    std::filesystem::create_directories(data_);
  }
  list::ImportOutcome Import(const std::string& card) {
    windows_.driveRoot = card.c_str();
    list::CardImporters importers = list::MakeBuildImporters();
    return list::RunCardImport(dir_.File("list.ini").c_str(), data_.c_str(), importers, windows_);
  }

  // Results of every model, one imported before per model (the first
  // model's question answered Overwrite, the last's Keep), one damaged, one
  // too new with one after it on the card.
  void EveryModelOfTheCard() {
    {
      TempFolder first("orv-card");
      Family::WriteFirstCard(first.Path());
      EXPECT_EQ(Import(first.Path()), list::ImportOutcome::Imported);
    }
    FolderImage before = ReadFolder(data_);
    ASSERT_EQ(before.size(), 2u);
    for (auto& [name, bytes] : before) {
      bytes = "old";
      WriteFile(data_ + "/" + name, bytes);
    }

    TempFolder card("orv-card");
    Family::WriteFullCard(card.Path());
    journal_.clear();
    OverwriteScript overwrite;
    overwrite.Then(OverwriteScript::Overwrite()).Then(OverwriteScript::Keep());
    EXPECT_EQ(Import(card.Path()), list::ImportOutcome::Imported);

    ASSERT_EQ(overwrite.Questions().size(), 2u);
    EXPECT_EQ(Str(overwrite.Questions()[0].sampleName), Family::kOverwritten);
    EXPECT_EQ(Str(overwrite.Questions()[1].sampleName), Family::kKept);
    EXPECT_NE(std::find(journal_.begin(), journal_.end(), Family::kQuestion), journal_.end());
    EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "message too new"), 1);
    EXPECT_EQ(journal_.back(), "refresh");

    const FolderImage after = ReadFolder(data_);
    std::multiset<std::string> samples;
    for (const auto& [name, bytes] : Added(before, after)) samples.insert(Family::SampleName(data_ + "/" + name));
    EXPECT_EQ(samples, Family::NewSamples());
    // The document answered Overwrite holds the card's result again.
    for (const auto& [name, bytes] : before)
      if (after.at(name) != "old") {
        EXPECT_EQ(Family::SampleName(data_ + "/" + name), Family::kOverwritten);
      }
    EXPECT_EQ(std::count_if(before.begin(), before.end(), [&](const auto& e) { return after.at(e.first) == "old"; }), 1);
    // Only whole documents: no other file stands beside them.
    for (const auto& [name, bytes] : after) EXPECT_TRUE(Family::IsDocumentName(name)) << name;
  }

  // Refused results leave the data folder as it was; a data folder that
  // does not exist is named and not made.
  void RefusedResults() {
    WriteFile(data_ + "/kept" + Family::kExtension, "a document of before");
    TempFolder card("orv-card");
    Family::WriteRefusedCard(card.Path());
    const FolderImage before = ReadFolder(data_);
    EXPECT_EQ(Import(card.Path()), list::ImportOutcome::Imported);
    EXPECT_EQ(ReadFolder(data_), before);
    EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "message too new"), 1);

    std::filesystem::remove_all(data_);
    journal_.clear();
    EXPECT_EQ(Import(card.Path()), list::ImportOutcome::NoDataFolder);
    EXPECT_EQ(std::count(journal_.begin(), journal_.end(), "message no folder " + data_), 1);
    EXPECT_FALSE(std::filesystem::exists(data_));
  }

  TempFolder dir_{"orv-card-import"};
  std::string data_ = dir_.File("MeasData");
  Journal journal_;
  ScriptedWindows windows_{journal_};
};

inline bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace orv::test
