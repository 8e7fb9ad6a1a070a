// Test-side writer of the control unit's memory-card files, written by hand
// from the card layouts: big-endian numbers and UTF-16BE texts put at
// absolute offsets, the 64-byte file header with its checksum, and the
// folder listing (DIRINFO). The card readers are checked against these bytes
// rather than against themselves.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace orv::test::dpu {

class CardImage {
 public:
  explicit CardImage(std::size_t size = 0) : bytes_(size, 0) {}

  CardImage& Resize(std::size_t size) {
    bytes_.resize(size, 0);
    return *this;
  }
  CardImage& U8(std::size_t at, std::uint8_t v) {
    Room(at, 1);
    bytes_[at] = v;
    return *this;
  }
  CardImage& I16(std::size_t at, std::int16_t v) {
    return Be(at, static_cast<std::uint16_t>(v), 2);
  }
  CardImage& I32(std::size_t at, std::int32_t v) {
    return Be(at, static_cast<std::uint32_t>(v), 4);
  }
  CardImage& U32(std::size_t at, std::uint32_t v) { return Be(at, v, 4); }
  CardImage& F64(std::size_t at, double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return Be(at, bits, 8);
  }
  // A text field of chars UTF-16BE characters: the text (cut at the width),
  // then NULs.
  CardImage& Utf16(std::size_t at, int chars, const std::u16string& text) {
    Room(at, 2 * static_cast<std::size_t>(chars));
    for (int i = 0; i < chars; ++i) {
      const char16_t ch = static_cast<std::size_t>(i) < text.size() ? text[i] : 0;
      bytes_[at + 2 * i] = static_cast<std::uint8_t>(ch >> 8);
      bytes_[at + 2 * i + 1] = static_cast<std::uint8_t>(ch & 0xFF);
    }
    return *this;
  }
  // width bytes: the text, then pad bytes.
  CardImage& Bytes(std::size_t at, std::size_t width, const std::string& text, char pad = 0) {
    Room(at, width);
    for (std::size_t i = 0; i < width; ++i) {
      bytes_[at + i] = static_cast<std::uint8_t>(i < text.size() ? text[i] : pad);
    }
    return *this;
  }

  // The header: model text (8 bytes as given), version text (14 bytes, NUL
  // padded), the three words; the checksum is sealed over them.
  CardImage& Header(const std::string& model, const std::string& version, std::int16_t count,
                    std::int16_t word1 = 0, std::int16_t word2 = 0) {
    Room(0, 64);
    Bytes(12, 8, model);
    Bytes(20, 14, version);
    I16(34, word1).I16(36, word2).I16(38, count);
    return SealChecksum();
  }
  // The sum of bytes 0 to 39, each counted as a signed 8-bit value.
  std::uint32_t Checksum() const {
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < 40; ++i) {
      sum += static_cast<std::uint32_t>(
          static_cast<std::int32_t>(static_cast<std::int8_t>(bytes_[i])));
    }
    return sum;
  }
  CardImage& SealChecksum() { return U32(40, Checksum()); }

  const std::vector<std::uint8_t>& Data() const { return bytes_; }
  std::vector<std::uint8_t>& Data() { return bytes_; }
  std::size_t Size() const { return bytes_.size(); }

  // Writes the bytes to path, creating its folders.
  void Write(const std::string& path) const {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes_.data()),
              static_cast<std::streamsize>(bytes_.size()));
  }

 private:
  void Room(std::size_t at, std::size_t n) {
    if (bytes_.size() < at + n) bytes_.resize(at + n, 0);
  }
  CardImage& Be(std::size_t at, std::uint64_t v, int size) {
    Room(at, static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i)
      bytes_[at + i] = static_cast<std::uint8_t>(v >> (8 * (size - 1 - i)));
    return *this;
  }

  std::vector<std::uint8_t> bytes_;
};

// One folder of a DIRINFO listing.
struct DirEntry {
  double date = 0.0;  // seconds since 2001-01-01 00:00:00
  std::u16string title;
  std::u16string folder;
};

// A DIRINFO file: header (no model check applies), then 100 entries of 72
// bytes from offset 64: date (8), title (20 characters), folder name (12).
// kCountOfEntries writes the number of entries given as the count.
constexpr int kCountOfEntries = -100000;
inline CardImage DirInfoImage(const std::vector<DirEntry>& entries, int count = kCountOfEntries,
                              const std::string& model = "DPU-83  ") {
  CardImage image(64 + 100 * 72);
  for (std::size_t i = 0; i < entries.size() && i < 100; ++i) {
    const std::size_t at = 64 + 72 * i;
    image.F64(at, entries[i].date)
        .Utf16(at + 8, 20, entries[i].title)
        .Utf16(at + 48, 12, entries[i].folder);
  }
  image.Header(model, "1.00",
               static_cast<std::int16_t>(count == kCountOfEntries ? static_cast<int>(entries.size())
                                                                  : count),
               7, 9);
  return image;
}

}  // namespace orv::test::dpu
