// Damaged archive documents (.tda, .tda7, .tdv, .tdc): a full document cut
// at a sample of lengths and overwritten at a sample of offsets
// (DamagedInput.h). Each load either succeeds or throws the archive
// exception; whatever it left in the record is a record that saves, loads
// back and saves alike, so that no count outside its array or half-read
// member survives a failure.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <exception>
#include <string>
#include <vector>

#include "ByteBuilder.h"
#include "DamagedInput.h"

namespace orv::test::damage {

// The first offset at which two documents differ: where a member lies, from
// the documents of two values of it.
inline std::size_t FirstDifference(const Bytes& a, const Bytes& b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] != b[i]) return i;
  ADD_FAILURE() << "the documents do not differ";
  return 0;
}

// Loads bytes into a copy of a record that held the full document; true
// when the load succeeded. Anything thrown but the archive exception fails
// the test.
template <typename Record>
bool LoadsCleanly(const Record& full, const Bytes& bytes, const std::string& what) {
  SCOPED_TRACE(what);
  Record r = full;
  bool loaded = false;
  try {
    LoadBytes(r, bytes);
    loaded = true;
  } catch (CArchiveException&) {
  } catch (const std::exception& e) {
    ADD_FAILURE() << "threw " << e.what();
  } catch (...) {
    ADD_FAILURE() << "threw something other than the archive exception";
  }
  const Bytes saved = StoreBytes(r);
  Record again;
  try {
    LoadBytes(again, saved);
  } catch (...) {
    ADD_FAILURE() << "what the load left does not load back";
  }
  EXPECT_EQ(StoreBytes(again), saved) << "what the load left does not save alike";
  return loaded;
}

// Every cut (every length up to 300 bytes, each of a sample of 50 object
// boundaries and its neighbours, 100 more) throws the archive exception.
template <typename Record>
void ExpectEveryCutThrows(const Bytes& full) {
  Record loaded;
  LoadBytes(loaded, full);
  const std::vector<std::size_t> objects = Sample(ArchiveObjectOffsets(full), 50);
  for (std::size_t length : CutLengths(full.size(), objects)) {
    const std::string what = "cut at " + std::to_string(length);
    EXPECT_FALSE(LoadsCleanly<Record>(loaded, Cut(full, length), what)) << what;
  }
}

// Extreme values at the count fields and at a sample of object boundaries,
// noise at random offsets: each loads or throws the archive exception.
template <typename Record>
void ExpectOverwritesLoadOrThrow(const Bytes& full, std::vector<std::size_t> fields) {
  const std::vector<std::size_t> objects = Sample(ArchiveObjectOffsets(full), 25);
  fields.insert(fields.end(), objects.begin(), objects.end());
  Record loaded;
  LoadBytes(loaded, full);
  for (const Overwrite& o : Overwrites(full.size(), fields))
    LoadsCleanly<Record>(loaded, Apply(full, o), o.What());
}

}  // namespace orv::test::damage
