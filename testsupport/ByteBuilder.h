// Test-side builder of archive bytes, written from the record layouts by hand
// (little-endian numbers, length-prefixed texts), so that serializers are
// checked against an independent byte form rather than against themselves.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Archive.h"
#include "File.h"
#include "Object.h"

namespace orv::test {

class ByteBuilder {
 public:
  ByteBuilder& Byte(std::uint8_t v) {
    bytes_.push_back(v);
    return *this;
  }
  ByteBuilder& Raw(const std::vector<std::uint8_t>& v) {
    bytes_.insert(bytes_.end(), v.begin(), v.end());
    return *this;
  }
  ByteBuilder& U16(std::uint16_t v) { return Le(v, 2); }
  ByteBuilder& I32(std::int32_t v) { return Le(static_cast<std::uint32_t>(v), 4); }
  ByteBuilder& U32(std::uint32_t v) { return Le(v, 4); }
  // A 16-bit member: sign-extended to 4 bytes.
  ByteBuilder& Short(short v) { return I32(v); }
  ByteBuilder& Double(double v) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return Le(bits, 8);
  }
  // A date-time: 32-bit status (0 valid, 1 invalid, 2 null), then the day number.
  ByteBuilder& Date(double day, std::int32_t status = 0) { return I32(status).Double(day); }
  // A text with the framework's length prefix.
  ByteBuilder& Text(const std::string& s) {
    if (s.size() < 0xFF) {
      Byte(static_cast<std::uint8_t>(s.size()));
    } else if (s.size() < 0xFFFE) {
      Byte(0xFF).U16(static_cast<std::uint16_t>(s.size()));
    } else {
      Byte(0xFF).U16(0xFFFF).U32(static_cast<std::uint32_t>(s.size()));
    }
    bytes_.insert(bytes_.end(), s.begin(), s.end());
    return *this;
  }
  // The two texts every record object starts with.
  ByteBuilder& Header(const std::string& className, const std::string& version) {
    return Text("FileHeader " + className).Text(version);
  }

  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::size_t Size() const { return bytes_.size(); }

 private:
  ByteBuilder& Le(std::uint64_t v, int size) {
    for (int i = 0; i < size; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    return *this;
  }

  std::vector<std::uint8_t> bytes_;
};

// The bytes that object.Serialize writes into a storing archive.
template <typename T>
std::vector<std::uint8_t> StoreBytes(T& object) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    object.Serialize(ar);
    ar.Close();
  }
  std::vector<BYTE> data = file.Detach();
  return std::vector<std::uint8_t>(data.begin(), data.end());
}

// Loads object from bytes; returns how many bytes the load consumed. Archive
// exceptions pass to the caller.
template <typename T>
std::size_t LoadBytes(T& object, const std::vector<std::uint8_t>& bytes) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  object.Serialize(ar);
  ar.Flush();
  std::size_t consumed = static_cast<std::size_t>(file.GetPosition());
  ar.Close();
  return consumed;
}

// Store then load into a fresh object of the same class.
template <typename T>
T RoundTrip(T& object) {
  T copy;
  LoadBytes(copy, StoreBytes(object));
  return copy;
}

}  // namespace orv::test
