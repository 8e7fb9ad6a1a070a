// A refreshed cache of the build over the data folder of all five kinds, and
// the cell texts of its rows as the list shows them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CacheDocumentFolder.h"
#include "CacheTestSupport.h"
#include "CodePage.h"
#include "DaoDatabase.h"
#include "ListBuild.h"
#include "ListColumns.h"
#include "ListProgramStrings.h"
#include "ResultListIds.h"
#include "RowBlocks.h"
#include "TitrResultFileCache.h"

namespace orv::test {

class ListCellTest : public ::testing::Test {
 protected:
  orv::test::ProgramStrings strings_;  // first: every other member sees the strings
  void SetUp() override {
    ASSERT_EQ(CTitrResultFileCache::CreateResultDatabase(ini_.c_str()), 1);
    db_.Open(CTitrResultFileCache::GetResultDatabasePath(ini_.c_str()));
    cache_.SetDatabase(&db_);
    folder::WriteFiveKinds(data_);
  }
  void TearDown() override {
    cache_.Close();
    db_.Close();
  }
  // Every column's cell text of every row, in the list's order.
  std::vector<std::vector<std::string>> Cells() {
    std::vector<std::vector<std::string>> rows;
    const int columns = static_cast<int>(list::LoadColumnDefinitions(IDS_COLUMN_FIRST).size());
    const int count = cache_.GetCount();
    list::RowBlocks blocks;
    auto read = [this](int row, CResultCacheRecord& record) { return cache_.ReadRow(row, record, -1); };
    for (int row = 0; row < count; ++row) {
      std::vector<std::string> cells;
      for (int field = 0; field < columns; ++field) {
        const CResultCacheRecord& record = blocks.Row(row, read);
        CString text;
        cells.push_back(list::CellText(record, field, text) ? text.str() : "(none)");
      }
      rows.push_back(cells);
    }
    return rows;
  }

  TempFolder dir_{"orv-list-cells"};
  std::string ini_ = dir_.File("list.ini");
  std::string data_ = dir_.File("data");
  CDaoDatabase db_;
  CTitrResultFileCache cache_;
};

}  // namespace orv::test
