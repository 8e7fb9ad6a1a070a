// The send list dialog's decisions without a window: the lists made from the
// stored columns, where a removed column returns to, the extension of the
// other type, and the settings it stores and reads.
#include <gtest/gtest.h>

#include "CodePage.h"
#include "ListBuild.h"
#include "ListProgramStrings.h"
#include "PrivateProfile.h"
#include "SendListLogic.h"
#include "TestSupport.h"

namespace orv::test {
namespace {

using list::SendListItem;

std::vector<int> Columns(const std::vector<SendListItem>& items) {
  std::vector<int> columns;
  for (const SendListItem& item : items) columns.push_back(item.column);
  return columns;
}

TEST(ListSend, ChosenColumnsFromTheStoredText) {
  const std::vector<SendListItem> catalogue = {{"a", 0}, {"b", 1}, {"c", 2}, {"d", 3}, {"e", 4}};
  std::vector<SendListItem> available, chosen;
  // In stored order; a second mention and a number outside are dropped.
  list::SplitChosenColumns(catalogue, "3,0,3,9,,2", available, chosen);
  EXPECT_EQ(Columns(chosen), (std::vector<int>{3, 0, 2}));
  EXPECT_EQ(Columns(available), (std::vector<int>{1, 4}));
  list::SplitChosenColumns(catalogue, "", available, chosen);
  EXPECT_TRUE(chosen.empty());
  EXPECT_EQ(available, catalogue);

  EXPECT_EQ(list::AvailableInsertIndex({0, 1, 2, 3, 4, 6}, 5), 5);
  EXPECT_EQ(list::AvailableInsertIndex({1, 2}, 0), 0);
  EXPECT_EQ(list::AvailableInsertIndex({}, 7), 0);
  EXPECT_EQ(list::AvailableInsertIndex({1, 2}, 7), 2);
}

TEST(ListSend, NameOfTheOtherType) {
  EXPECT_EQ(list::NameWithExtension("/data/list.txt", "mdb"), "/data/list.mdb");
  EXPECT_EQ(list::NameWithExtension("  /data/list.mdb ", "txt"), "/data/list.txt");
  EXPECT_EQ(list::NameWithExtension("/data/list", "mdb"), "/data/list.mdb");
  EXPECT_EQ(list::NameWithExtension("   ", "mdb"), "");
}

TEST(ListSend, StoredSettingsAndTheirDefaults) {
  ProgramStrings strings;
  TempFolder dir("orv-list-send");
  const std::string ini = dir.File("list.ini");
  list::SendListSettings read = list::ReadSendListSettings(ini.c_str());
  EXPECT_EQ(read.type, 0);
  EXPECT_EQ(read.fileName, "");
  EXPECT_EQ(read.columns, "");
  EXPECT_EQ(list::SendListExtension(ini.c_str(), 0), "txt");
  EXPECT_EQ(list::SendListExtension(ini.c_str(), 1), "mdb");
  const list::ExportFamily& family = list::ThisExportFamily();
  EXPECT_EQ(list::SendListFilter(ini.c_str(), 0, family), "Tab Stopped Text Files (*.txt) |*.txt||");
  CPrivateProfile(ini.c_str(), 0).Set("ResultsOutput", "MDBExt", "sqlite");
  EXPECT_EQ(list::SendListExtension(ini.c_str(), 1), "sqlite");

  list::WriteSendListSettings(ini.c_str(), {1, "/data/out.mdb", "0,19,40"});
  read = list::ReadSendListSettings(ini.c_str());
  EXPECT_EQ(read.type, 1);
  EXPECT_EQ(read.fileName, "/data/out.mdb");
  EXPECT_EQ(read.columns, "0,19,40");
  // An empty chosen list is stored as such and read back empty.
  list::WriteSendListSettings(ini.c_str(), {0, "/data/out.txt", ""});
  EXPECT_EQ(list::ReadSendListSettings(ini.c_str()).columns, "");
}

}  // namespace
}  // namespace orv::test
