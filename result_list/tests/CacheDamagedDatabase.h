// A damaged cache database file, for either build's cache: the file of a
// filled cache cut at a sample of lengths and overwritten at a sample of
// offsets (DamagedInput.h: the SQLite header fields and page starts with
// extreme values, random offsets with noise). Opening it either readies the
// cache or reports the failure in a message box; the list then answers its
// rows or that it has none; nothing is thrown but the database's own
// exception when it is opened, and the file is never removed.
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "DaoDatabase.h"
#include "DamagedInput.h"
#include "DocumentFiles.h"
#include "MessageBox.h"

namespace orv::test {

// The cache's database file must hold a few rows and be closed.
template <class Cache, class Row>
void ExpectDamagedDatabaseOpensOrIsReported(const std::string& ini) {
  namespace damage = orv::test::damage;
  const std::string path = Cache::GetResultDatabasePath(ini.c_str()).str();
  const damage::Bytes valid = ReadFileBytes(path);
  ASSERT_GT(valid.size(), 4096u);

  // The header's page size, change counter, page count, schema cookie and
  // text encoding; the first page's b-tree header; each page start.
  std::vector<std::size_t> fields = {16, 18, 24, 28, 40, 56, 100, 103, 105};
  for (std::size_t page = 4096; page < valid.size(); page += 4096) fields.push_back(page);

  int refused = 0;
  int listed = 0;
  auto expectCleanOpen = [&](const damage::Bytes& bytes, const std::string& what) {
    SCOPED_TRACE(what);
    WriteFileBytes(path, bytes);
    orv::ScriptedPrompt prompt;
    try {
      const int ready = Cache::CreateResultDatabase(ini.c_str());
      EXPECT_TRUE(ready == 0 || ready == 1);
      if (ready == 0) {
        // Reported, not only logged.
        EXPECT_EQ(prompt.Requests().size(), 1u);
        ++refused;
      }
      if (ready == 1) {
        CDaoDatabase db;
        db.Open(path.c_str());
        Cache cache(&db);
        const int rows = cache.GetCount();
        EXPECT_GE(rows, -1);
        if (rows > 0) ++listed;
        for (int row = 0; row < rows && row < 10; ++row) {
          Row record;
          cache.ReadRow(row, record, 0);
        }
      }
    } catch (const CDaoException&) {
      // The database refused the file when it was opened: a clear failure.
      ++refused;
    } catch (const std::exception& e) {
      ADD_FAILURE() << "threw " << e.what();
    }
    EXPECT_TRUE(std::filesystem::exists(path));
  };
  for (std::size_t length : damage::CutLengths(valid.size(), fields))
    expectCleanOpen(damage::Cut(valid, length), "cut at " + std::to_string(length));
  for (const damage::Overwrite& o : damage::Overwrites(valid.size(), fields))
    expectCleanOpen(damage::Apply(valid, o), o.What());
  // The sample reaches both the refusal and the list of a damaged file.
  EXPECT_GT(refused, 0);
  EXPECT_GT(listed, 0);
}

}  // namespace orv::test
