// The cache's read of a document (the record's load without the curve)
// against the record's full load: over whole documents it gives the same
// row; over damaged ones it fails, or reads, exactly as the load does.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ByteBuilder.h"
#include "CacheTestSupport.h"
#include "DamagedInput.h"
#include "DocumentFiles.h"
#include "DocumentRow.h"
#include "TestSupport.h"

namespace orv::test::read {

// The test data's texts are in code page 932; damaged copies go to a
// folder of the test's own.
class ReadFixture : public ::testing::Test {
 protected:
  CodePageScope codePage_{932};
  TempFolder folder_;
};

// How a read of a document ended.
enum class Outcome { Read, NotOpened, NotTheRecords, Threw };

inline const char* Name(Outcome o) {
  switch (o) {
    case Outcome::Read: return "read";
    case Outcome::NotOpened: return "not opened";
    case Outcome::NotTheRecords: return "another record's";
    case Outcome::Threw: return "threw";
  }
  return "?";
}

// The full load: a document it reads as nothing (another record's tag or
// version) leaves the record as it was.
template <typename Record>
Outcome FullLoad(Record& record, const std::string& path) {
  const std::vector<std::uint8_t> before = StoreBytes(record);
  try {
    const int rc = record.LoadTitrDataFile(path.c_str());
    if (rc != 0) return Outcome::NotOpened;
  } catch (const CArchiveException&) {
    return Outcome::Threw;
  }
  return StoreBytes(record) == before ? Outcome::NotTheRecords : Outcome::Read;
}

template <typename Record>
Outcome LightRead(Record& record, const std::string& path) {
  try {
    switch (record.LoadTitrDataFileWithoutCurve(path.c_str())) {
      case 0: return Outcome::Read;
      case 1: return Outcome::NotTheRecords;
      default: return Outcome::NotOpened;
    }
  } catch (const CArchiveException&) {
    return Outcome::Threw;
  }
}

// A record holding the document at path, as the refresh's record holds the
// document it read last.
template <typename Record>
std::unique_ptr<Record> Holding(const std::string& path) {
  auto record = std::make_unique<Record>();
  EXPECT_EQ(record->LoadTitrDataFile(path.c_str()), 0) << path;
  return record;
}

// Both reads from the same record state (start); when they read, the
// statements of their rows (every column the cache writes) are equal.
template <typename Record, typename Statement>
void ExpectSameRead(const Record& start, const std::string& path, Statement statement,
                    const std::string& what) {
  SCOPED_TRACE(what);
  auto full = std::make_unique<Record>(start);
  auto light = std::make_unique<Record>(start);
  const Outcome a = FullLoad(*full, path);
  const Outcome b = LightRead(*light, path);
  ASSERT_EQ(Name(a), std::string(Name(b)));
  if (a == Outcome::Read) {
    EXPECT_EQ(statement(*light, path), statement(*full, path));
  }
}

// A whole document: the same as the load over a record that held another
// document before (as the refresh keeps its record), and as the load over a
// new record, so that no value of the document before shows through.
template <typename Record, typename Statement>
void ExpectSameAsNewRecord(const Record& before, const std::string& path, Statement statement) {
  SCOPED_TRACE(path);
  ExpectSameRead(before, path, statement, "after another document");
  auto fresh = std::make_unique<Record>();
  auto light = std::make_unique<Record>(before);
  ASSERT_EQ(Name(FullLoad(*fresh, path)), std::string(Name(Outcome::Read)));
  ASSERT_EQ(Name(LightRead(*light, path)), std::string(Name(Outcome::Read)));
  EXPECT_EQ(statement(*light, path), statement(*fresh, path));
}

// A damaged document that reads gives the row of a new record also when
// read into a record that held another document (as the refresh keeps its
// record): a block the damage leaves unread must not keep the document
// before's values. A new record takes the clock's time as its default date,
// so a difference is looked at again once (the second may have turned).
template <typename Record, typename Statement>
void ExpectReadAsIntoANewRecord(const Record& before, const std::string& path, Statement statement,
                                const std::string& what) {
  SCOPED_TRACE(what);
  std::string reused, fresh;
  for (int attempt = 0; attempt < 2 && (attempt == 0 || reused != fresh); ++attempt) {
    auto held = std::make_unique<Record>(before);
    auto made = std::make_unique<Record>();
    if (LightRead(*made, path) != Outcome::Read) return;
    ASSERT_EQ(Name(LightRead(*held, path)), std::string(Name(Outcome::Read)));
    reused = statement(*held, path);
    fresh = statement(*made, path);
  }
  EXPECT_EQ(reused, fresh);
}

// Damaged copies of a whole document (cut at a sample of lengths, bytes
// overwritten at a sample of offsets), each read both ways into a new
// record (which any document read changes, so that a read of nothing is
// told from a read), and read into a record holding another document
// (before) as into a new one.
template <typename Record, typename Statement>
void ExpectDamagedReadAlike(const Record& before, const std::string& wholePath,
                            const std::string& folder, const std::string& extension,
                            Statement statement) {
  using namespace orv::test::damage;
  const Bytes whole = ReadFileBytes(wholePath);
  auto start = std::make_unique<Record>();
  const std::string path = folder + "/damaged." + extension;
  const std::vector<std::size_t> objects = ArchiveObjectOffsets(whole);
  for (std::size_t length : CutLengths(whole.size(), Sample(objects, 40), 120, 60)) {
    WriteFileBytes(path, Cut(whole, length));
    const std::string what = "cut at " + std::to_string(length);
    ExpectSameRead(*start, path, statement, what);
    ExpectReadAsIntoANewRecord(before, path, statement, what);
  }
  for (const Overwrite& o : Overwrites(whole.size(), Sample(objects, 40))) {
    WriteFileBytes(path, Apply(whole, o));
    ExpectSameRead(*start, path, statement, o.What());
    ExpectReadAsIntoANewRecord(before, path, statement, o.What());
  }
}

}  // namespace orv::test::read
