// The sample memory card (testdata/sample-card/) imported by the build's
// list into a copy of the sample data folder, with the real importers and
// windows that answer Yes, as a user does after picking the card with
// "Other folder..." in the drive dialog.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "BuiltFolder.h"
#include "ListBuild.h"
#include "ListImportFolders.h"
#include "ListImportScript.h"
#include "ListProgramStrings.h"
#include "TestSupport.h"

namespace orv::test {

class SampleCardImport : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    fs::copy(std::string(ORV_TESTDATA_DIR) + "/sample", data_, fs::copy_options::recursive);
    fs::copy(std::string(ORV_TESTDATA_DIR) + "/sample-card", card_, fs::copy_options::recursive);
  }

  // Imports the whole card; the documents it added to the data folder, by name.
  FolderImage Import() {
    const FolderImage before = ReadFolder(data_);
    ScriptedWindows windows(journal_);
    windows.driveText = ("Folder  (" + card_ + ")").c_str();
    windows.driveRoot = card_.c_str();
    list::CardImporters importers = list::MakeBuildImporters();
    EXPECT_EQ(list::RunCardImport(dir_.File("list.ini").c_str(), data_.c_str(), importers, windows),
              list::ImportOutcome::Imported);
    return Added(before, ReadFolder(data_));
  }

  ProgramStrings strings_;
  TempFolder dir_{"orv-sample-card"};
  std::string data_ = dir_.File("MeasData");
  std::string card_ = dir_.File("sample-card");
  Journal journal_;
};

inline bool HasExtension(const std::string& name, const std::string& extension) {
  return name.size() > extension.size() && name.compare(name.size() - extension.size(), extension.size(), extension) == 0;
}

inline bool StartsWithAny(const std::string& path, std::initializer_list<const char*> folders) {
  for (const char* folder : folders)
    if (path.rfind(folder, 0) == 0) return true;
  return false;
}

}  // namespace orv::test
