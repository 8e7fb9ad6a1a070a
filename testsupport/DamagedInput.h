// Damaged copies of a valid input for the robustness tests of the readers of
// outside files (documents, memory-card files, databases): the input cut at a
// deterministic sample of lengths, and bytes overwritten at a deterministic
// sample of offsets with 0x00, 0xFF, extreme counts or noise. The samples
// come from a fixed-seed generator, so a failure names a case that repeats.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace orv::test::damage {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kSeed = 20261217;

// Every length below dense, each boundary and its neighbours, and extra
// lengths drawn from the generator; all shorter than the input.
inline std::vector<std::size_t> CutLengths(std::size_t size, const std::vector<std::size_t>& boundaries,
                                           std::size_t dense = 300, int extra = 100,
                                           std::uint32_t seed = kSeed) {
  std::set<std::size_t> lengths;
  for (std::size_t n = 0; n < dense && n < size; ++n) lengths.insert(n);
  for (std::size_t b : boundaries) {
    for (std::size_t n : {b - 1, b, b + 1})
      if (n < size) lengths.insert(n);
  }
  std::mt19937 random(seed);
  for (int i = 0; i < extra && size > 0; ++i) lengths.insert(random() % size);
  return {lengths.begin(), lengths.end()};
}

inline Bytes Cut(const Bytes& bytes, std::size_t length) {
  return Bytes(bytes.begin(), bytes.begin() + static_cast<long>(length));
}

// One overwrite: the bytes put at an offset.
struct Overwrite {
  std::size_t at;
  Bytes bytes;
  std::string What() const {
    std::string s = "at " + std::to_string(at) + ":";
    static const char* kHex = "0123456789ABCDEF";
    for (std::uint8_t b : bytes) {
      s += ' ';
      s += kHex[b >> 4];
      s += kHex[b & 15];
    }
    return s;
  }
};

// The patterns a count or length field is tried with: zero, all ones, the
// largest and smallest signed values in either byte order, and the text
// length forms of the archive.
inline const std::vector<Bytes>& FieldPatterns() {
  static const std::vector<Bytes> patterns = {
      {0x00},
      {0xFF},
      {0xFF, 0xFF},
      {0x7F, 0xFF},
      {0xFF, 0x7F},
      {0x00, 0x80},
      {0x80, 0x00},
      {0xFF, 0xFF, 0xFF, 0xFF},
      {0xFF, 0xFF, 0xFF, 0x7F},
      {0x7F, 0xFF, 0xFF, 0xFF},
      {0x00, 0x00, 0x00, 0x80},
      {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
      // An archive text's UTF-16 mark, then a short and a huge length.
      {0xFF, 0xFE, 0xFF, 0x10},
      {0xFF, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
  };
  return patterns;
}

// Every pattern at each field offset, then `sampled` offsets drawn from the
// generator with a one-byte 0x00/0xFF or 1 to 8 random bytes.
inline std::vector<Overwrite> Overwrites(std::size_t size, const std::vector<std::size_t>& fields,
                                         int sampled = 150, std::uint32_t seed = kSeed) {
  std::vector<Overwrite> out;
  for (std::size_t at : std::set<std::size_t>(fields.begin(), fields.end())) {
    if (at >= size) continue;
    for (const Bytes& p : FieldPatterns()) out.push_back({at, p});
  }
  std::mt19937 random(seed);
  for (int i = 0; i < sampled && size > 0; ++i) {
    const std::size_t at = random() % size;
    switch (random() % 3) {
      case 0:
        out.push_back({at, {0x00}});
        break;
      case 1:
        out.push_back({at, {0xFF}});
        break;
      default: {
        Bytes noise(1 + random() % 8);
        for (std::uint8_t& b : noise) b = static_cast<std::uint8_t>(random());
        out.push_back({at, noise});
      }
    }
  }
  return out;
}

// The input with the overwrite applied (cut at the input's end).
inline Bytes Apply(Bytes bytes, const Overwrite& o) {
  for (std::size_t k = 0; k < o.bytes.size() && o.at + k < bytes.size(); ++k) bytes[o.at + k] = o.bytes[k];
  return bytes;
}

// At most n of the offsets, a fixed-seed sample that keeps the first and
// last; all of them when there are no more.
inline std::vector<std::size_t> Sample(std::vector<std::size_t> offsets, std::size_t n,
                                       std::uint32_t seed = kSeed) {
  if (offsets.size() <= n || n < 2) return offsets;
  std::vector<std::size_t> out = {offsets.front(), offsets.back()};
  std::vector<std::size_t> middle(offsets.begin() + 1, offsets.end() - 1);
  std::shuffle(middle.begin(), middle.end(), std::mt19937(seed));
  out.insert(out.end(), middle.begin(), middle.begin() + static_cast<long>(n - 2));
  std::sort(out.begin(), out.end());
  return out;
}

// The object boundaries of an archive document: where each object's header
// text ("FileHeader <class>", then its version text) begins, and where the
// object's first member begins after it.
inline std::vector<std::size_t> ArchiveObjectOffsets(const Bytes& bytes) {
  static const std::string kTag = "FileHeader ";
  std::vector<std::size_t> out;
  auto it = bytes.begin();
  while ((it = std::search(it, bytes.end(), kTag.begin(), kTag.end())) != bytes.end()) {
    const std::size_t text = static_cast<std::size_t>(it - bytes.begin());
    ++it;
    if (text == 0 || bytes[text - 1] == 0xFF) continue;
    const std::size_t tagEnd = text + bytes[text - 1];
    if (tagEnd >= bytes.size()) continue;
    out.push_back(text - 1);
    out.push_back(tagEnd);  // the version text's length
    const std::size_t member = tagEnd + 1 + bytes[tagEnd];
    if (member < bytes.size()) out.push_back(member);
  }
  return out;
}

}  // namespace orv::test::damage
