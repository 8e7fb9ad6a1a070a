// Test-side writer of the PT-42's card storage, written by hand from the
// result-file layout: the 11-byte header (version text, record count), one
// record whose fields are put at their version-1.10 record offsets (bytes,
// texts, number texts, big-endian integers, floats and doubles, formula
// code strings), and DIRINFO with its model text and serial. A version-1.00
// file gets the 47-byte sample block one byte earlier and no plot-mode byte,
// as that version lays it out. The reader is checked against these bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "DPUCardImage.h"

namespace orv::test::pt42card {

using orv::test::dpu::CardImage;

constexpr std::size_t kHeader = 11;
constexpr std::size_t kRecordBytes = 9044;  // through the form-2 data numbers

class ResultFile {
 public:
  explicit ResultFile(std::string version = "1.10", std::int32_t records = 1)
      : version_(std::move(version)), image_(kHeader + kRecordBytes) {
    image_.U32(7, static_cast<std::uint32_t>(records));
  }

  ResultFile& Version(const std::string& text) {
    version_ = text;
    return *this;
  }
  ResultFile& Records(std::int32_t count) {
    image_.I32(7, count);
    return *this;
  }
  // Record offsets from here on.
  ResultFile& Byte(std::size_t at, int value) {
    image_.U8(kHeader + at, static_cast<std::uint8_t>(value));
    return *this;
  }
  // width bytes: the text, then zero bytes.
  ResultFile& Text(std::size_t at, std::size_t width, const std::string& text) {
    image_.Bytes(kHeader + at, width, text);
    return *this;
  }
  ResultFile& BE16(std::size_t at, std::int16_t value) {
    image_.I16(kHeader + at, value);
    return *this;
  }
  ResultFile& BE32(std::size_t at, std::int32_t value) {
    image_.I32(kHeader + at, value);
    return *this;
  }
  ResultFile& Float(std::size_t at, float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    image_.U32(kHeader + at, bits);
    return *this;
  }
  ResultFile& Double(std::size_t at, double value) {
    image_.F64(kHeader + at, value);
    return *this;
  }
  // Formula block i at 374 + 61·i: flag, the codes (a zero byte after them
  // when they leave room), unit text, end-point position.
  ResultFile& Formula(int i, int flag, const std::vector<std::uint8_t>& codes,
                      const std::string& unit = "", int position = 1) {
    const std::size_t block = 374 + 61 * static_cast<std::size_t>(i);
    Byte(block, flag);
    for (std::size_t k = 0; k < 51; ++k) Byte(block + 1 + k, k < codes.size() ? codes[k] : 0);
    Text(block + 52, 7, unit);
    return Byte(block + 59, position);
  }
  // Data point p: the three columns and the status byte.
  ResultFile& Point(int p, float a, float b, float c, int status) {
    const std::size_t at = 4 * static_cast<std::size_t>(p);
    Float(5332 + at, a).Float(6356 + at, b).Float(7380 + at, c);
    return Byte(8404 + static_cast<std::size_t>(p), status);
  }
  // The file is cut to this many bytes (header included).
  ResultFile& Truncate(std::size_t size) {
    size_ = size;
    return *this;
  }

  std::vector<std::uint8_t> Build() const {
    std::vector<std::uint8_t> bytes = image_.Data();
    std::memset(bytes.data(), 0, 4);
    std::memcpy(bytes.data(), version_.data(), std::min<std::size_t>(4, version_.size()));
    if (version_.compare(0, 4, "1.00") == 0) {
      // Bytes 971-1017 of version 1.10 stand at 970-1016; 1017 is spare.
      std::memmove(bytes.data() + kHeader + 970, bytes.data() + kHeader + 971, 47);
      bytes[kHeader + 1017] = 0x5A;
    }
    if (size_ < bytes.size()) bytes.resize(size_);
    return bytes;
  }

  void Write(const std::string& path) const {
    CardImage out;
    out.Data() = Build();
    out.Write(path);
  }

 private:
  std::string version_;
  CardImage image_;
  std::size_t size_ = static_cast<std::size_t>(-1);
};

// DIRINFO: the model text at 0 and the 8-byte serial at 18.
inline CardImage DirInfo(const std::string& serial, const std::string& model = "PT-42") {
  CardImage image(64);
  image.Bytes(0, 8, model);
  image.Bytes(18, 8, serial);
  return image;
}

// <root>/PT-42/{DIRINFO, MEASDATA/<name>}.
class Card {
 public:
  explicit Card(std::string root) : root_(std::move(root)) {}
  std::string Folder() const { return root_ + "/PT-42"; }
  std::string MeasData() const { return Folder() + "/MEASDATA"; }
  void WriteDirInfo(const std::string& serial, const std::string& model = "PT-42") const {
    DirInfo(serial, model).Write(Folder() + "/DIRINFO");
  }
  void WriteResult(const std::string& name, const ResultFile& file) const {
    file.Write(MeasData() + "/" + name);
  }

 private:
  std::string root_;
};

}  // namespace orv::test::pt42card
