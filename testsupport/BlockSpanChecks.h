// Checks of a block that is read in place when its span (StoredSpan) tells
// that all of it is there, and into a copy otherwise: the same bytes read
// both ways must give the same object, the same bytes consumed and the same
// failure. The copy path is forced with an archive buffer too small to hold
// the block; the in-place path needs the document's large buffer.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Archive.h"
#include "ByteBuilder.h"
#include "File.h"
#include "TdocFields.h"

namespace orv::test {

inline constexpr int kInPlaceBuffer = 102400;
inline constexpr int kCopyBuffer = 128;

struct BlockLoadOutcome {
  bool threw = false;
  std::size_t consumed = 0;
  std::vector<std::uint8_t> stored;  // the object's bytes afterwards
  bool operator==(const BlockLoadOutcome&) const = default;
};

// Loads bytes into a copy of start through an archive of bufferSize bytes.
// filled: the buffer is filled as far as it goes before the block's
// Serialize runs, as when the block lies inside a document, so that a block
// that reads itself where it lies in the buffer (LoadIn) takes that path.
template <typename T>
BlockLoadOutcome LoadWithBuffer(const T& start, const std::vector<std::uint8_t>& bytes,
                                int bufferSize, bool filled = false) {
  T object(start);
  BlockLoadOutcome out;
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load, bufferSize);
  try {
    if (filled) ar.Unread(static_cast<std::size_t>(-1));
    object.Serialize(ar);
    ar.Flush();
    out.consumed = static_cast<std::size_t>(file.GetPosition());
  } catch (const CArchiveException&) {
    out.threw = true;
  }
  ar.Abort();
  out.stored = StoreBytes(object);
  return out;
}

// "abc" stored in the two text forms only the copy path reads: UTF-16 and
// the 32-bit length.
struct TextForm {
  const char* what;
  std::vector<std::uint8_t> bytes;
};
inline std::vector<TextForm> AbcInFormsOnlyTheCopyReads() {
  return {{"UTF-16", {0xFF, 0xFE, 0xFF, 3, 'a', 0, 'b', 0, 'c', 0}},
          {"32-bit length", {0xFF, 0xFF, 0xFF, 3, 0, 0, 0, 'a', 'b', 'c'}}};
}

// What T::StoredSpan answers for bytes at the start of a large buffer.
template <typename T>
std::size_t StoredSpanOf(const std::vector<std::uint8_t>& bytes) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load, kInPlaceBuffer);
  return T::StoredSpan(ar, 0);
}

// Where the nested blocks' tags start: the length byte of every
// "FileHeader " text after the block's own.
inline std::vector<std::size_t> NestedTags(const std::vector<std::uint8_t>& bytes) {
  const std::string text(bytes.begin(), bytes.end());
  std::vector<std::size_t> at;
  for (std::size_t p = text.find("FileHeader ", 2); p != std::string::npos;
       p = text.find("FileHeader ", p + 1))
    at.push_back(p - 1);
  return at;
}

// `stored` holds a whole block of class T (another value than start's).
// Its span covers it exactly, and it loads to the same object in place,
// in place from a filled buffer and through the copy. Then each nested
// block with an unknown version or a foreign tag, and the stream cut at
// each nested block's edges and at every `stride`-th byte: the span fails
// and all paths give the same outcome; every cut fails and leaves the
// object as it was.
template <typename T>
void CheckSpanAgainstCopy(const T& start, const std::vector<std::uint8_t>& stored,
                          std::size_t stride = 1) {
  EXPECT_EQ(StoredSpanOf<T>(stored), stored.size());
  const BlockLoadOutcome whole = LoadWithBuffer(start, stored, kInPlaceBuffer);
  EXPECT_EQ(whole, LoadWithBuffer(start, stored, kCopyBuffer));
  EXPECT_EQ(whole, LoadWithBuffer(start, stored, kInPlaceBuffer, true));
  EXPECT_FALSE(whole.threw);
  EXPECT_EQ(whole.consumed, stored.size());
  EXPECT_EQ(whole.stored, stored);

  const std::vector<std::size_t> nested = NestedTags(stored);
  for (std::size_t tag : nested) {
    const std::size_t version = tag + 1 + stored[tag];
    struct {
      const char* what;
      std::size_t at;
      std::uint8_t value;
    } const changes[] = {{"unknown version", version + 1, '9'}, {"foreign tag", tag + 1, 'f'}};
    for (const auto& change : changes) {
      SCOPED_TRACE(std::string(change.what) + " at " + std::to_string(tag));
      std::vector<std::uint8_t> bytes = stored;
      bytes[change.at] = change.value;
      EXPECT_EQ(StoredSpanOf<T>(bytes), ::orv::tdoc::kNoSpan);
      const BlockLoadOutcome copied = LoadWithBuffer(start, bytes, kCopyBuffer);
      EXPECT_EQ(LoadWithBuffer(start, bytes, kInPlaceBuffer), copied);
      EXPECT_EQ(LoadWithBuffer(start, bytes, kInPlaceBuffer, true), copied);
    }
  }

  std::vector<std::size_t> cuts;
  for (std::size_t cut = 0; cut < stored.size(); cut += stride) cuts.push_back(cut);
  for (std::size_t tag : nested)
    for (std::size_t cut : {tag - 1, tag, tag + 1}) cuts.push_back(cut);
  cuts.push_back(stored.size() - 1);
  T unchanged(start);
  const std::vector<std::uint8_t> before = StoreBytes(unchanged);
  for (std::size_t cut : cuts) {
    SCOPED_TRACE("cut at " + std::to_string(cut));
    const std::vector<std::uint8_t> bytes(stored.begin(), stored.begin() + cut);
    EXPECT_EQ(StoredSpanOf<T>(bytes), ::orv::tdoc::kNoSpan);
    const BlockLoadOutcome inPlace = LoadWithBuffer(start, bytes, kInPlaceBuffer);
    EXPECT_TRUE(inPlace.threw);
    EXPECT_EQ(inPlace.stored, before);
    EXPECT_EQ(inPlace, LoadWithBuffer(start, bytes, kCopyBuffer));
    EXPECT_EQ(inPlace, LoadWithBuffer(start, bytes, kInPlaceBuffer, true));
  }
}

}  // namespace orv::test
