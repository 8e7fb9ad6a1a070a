// Archive conventions shared by every result-record class: each object
// writes "FileHeader " + its class name and a version text before its
// members; 16-bit members travel as 4 bytes; some flags travel as one byte.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "Archive.h"
#include "File.h"
#include "OrvString.h"

namespace orv::tdoc {

inline constexpr std::string_view kHeaderTagPrefix = "FileHeader ";

inline CString HeaderTag(const char* className) {
  return CString(kHeaderTagPrefix) + className;
}

inline void StoreHeader(CArchive& ar, const char* className, const char* version) {
  const size_t nameLength = std::strlen(className);
  const size_t length = kHeaderTagPrefix.size() + nameLength;
  if (length < 0xFF) {
    // The text's one-byte length form, written in pieces.
    ar << static_cast<BYTE>(length);
    ar.Write(kHeaderTagPrefix.data(), static_cast<UINT>(kHeaderTagPrefix.size()));
    ar.Write(className, static_cast<UINT>(nameLength));
  } else {
    ar << HeaderTag(className);
  }
  ar << version;
}

// Whether the bytes of text are those of the terminated text c.
inline bool SameText(std::string_view text, const char* c) {
  // memchr stops at the terminator, so nothing past c's end is read.
  return std::memchr(c, '\0', text.size() + 1) == c + text.size() &&
         (text.empty() || std::memcmp(text.data(), c, text.size()) == 0);
}

// Whether text is the tag of the class, byte-wise.
inline bool IsHeaderTag(std::string_view text, const char* className) {
  return text.size() >= kHeaderTagPrefix.size() &&
         text.substr(0, kHeaderTagPrefix.size()) == kHeaderTagPrefix &&
         SameText(text.substr(kHeaderTagPrefix.size()), className);
}

// Reads the tag and version texts. Returns the version when the tag is the
// class's own (byte-wise) and the version one of those given; otherwise an
// empty text: the caller then reads nothing more and keeps its values.
// Both texts are compared where they lie in the archive's buffer when they
// can be: every block of a document has them.
inline CString LoadHeader(CArchive& ar, const char* className,
                          std::initializer_list<const char*> versions) {
  std::string_view text;
  bool own;
  if (ar.ReadTextInPlace(text)) {
    own = IsHeaderTag(text, className);
  } else {
    CString tag;
    ar >> tag;
    own = IsHeaderTag(tag.str(), className);
  }
  CString stored;
  if (!ar.ReadTextInPlace(text)) {
    ar >> stored;
    text = stored.str();
  }
  if (!own) return CString();
  for (const char* v : versions)
    if (SameText(text, v)) return CString(v);
  return CString();
}

// The header of a class that writes one version, put together once per
// class: written as it is, and compared as a whole with the stream.
class ClassHeader {
 public:
  ClassHeader(const char* className, const char* version)
      : className_(className), version_(version) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    StoreHeader(ar, className, version);
    ar.Close();
    const std::vector<BYTE> bytes = file.Detach();
    bytes_.assign(bytes.begin(), bytes.end());
  }
  ClassHeader(const ClassHeader&) = delete;
  ClassHeader& operator=(const ClassHeader&) = delete;

  void Store(CArchive& ar) const { ar.Write(bytes_.data(), static_cast<UINT>(bytes_.size())); }
  // Reads the tag and version texts: true when they are this header's
  // (LoadHeader's rule).
  bool Load(CArchive& ar) const {
    return ar.ReadIfNext(bytes_) || !LoadHeader(ar, className_, {version_.GetString()}).IsEmpty();
  }
  const CString& Version() const { return version_; }
  std::size_t Size() const { return bytes_.size(); }
  std::string_view Bytes() const { return bytes_; }
  // A header of `size` bytes (known when compiling) as 8-byte words, the
  // last overlapping the one before when size is not a multiple of 8: taken
  // once before a run of blocks, the words stay in registers.
  template <std::size_t size>
  using Words = std::array<std::uint64_t, (size + 7) / 8>;
  template <std::size_t size>
  Words<size> WordsSized() const {
    static_assert(size >= 8);
    Words<size> words{};
    for (std::size_t i = 0; i + 1 < words.size(); ++i) words[i] = Word(bytes_.data() + 8 * i);
    words.back() = Word(bytes_.data() + size - 8);
    return words;
  }
  // Whether bytes (at least size of them) begin with the header of these
  // words. Inlined, where a libc memcmp call per block costs more.
  template <std::size_t size>
  static bool BeginsWith(const BYTE* bytes, const Words<size>& words) {
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
      if (Word(bytes + 8 * i) != words[i]) return false;
    return Word(bytes + size - 8) == words.back();
  }
  // Whether bytes (at least Size() of them) begin with this header, where
  // the header takes `size` bytes, known when compiling.
  template <std::size_t size>
  bool BeginsWithSized(const BYTE* bytes) const {
    if constexpr (size < 8)
      return std::memcmp(bytes, bytes_.data(), size) == 0;
    else
      return BeginsWith<size>(bytes, WordsSized<size>());
  }
  // Passes over this header's bytes where a span (SpanAt) has found them.
  void Pass(CArchive& ar) const { ar.Skip(bytes_.size()); }
  // Reads the tag and version texts of a class that reads several versions,
  // this header's among them: the version when the tag is the class's and
  // the version one of those given (LoadHeader's rule), else an empty text.
  CString LoadAnyOf(CArchive& ar, std::initializer_list<const char*> versions) const {
    return ar.ReadIfNext(bytes_) ? version_ : LoadHeader(ar, className_, versions);
  }
  // When the stream goes on with this header's bytes and `count` bytes
  // after them: reads both and answers where the `count` bytes lie
  // (CArchive::TakeAfter); otherwise nullptr, nothing read.
  const BYTE* TakeWithMembers(CArchive& ar, std::size_t count) const { return ar.TakeAfter(bytes_, count); }
  // Where the stream holds this header's bytes exactly at offset past the
  // read position: the offset just past them; otherwise SIZE_MAX. Nothing
  // is consumed.
  std::size_t SpanAt(CArchive& ar, std::size_t at) const {
    return at != static_cast<std::size_t>(-1) && ar.IsAt(at, bytes_) ? at + bytes_.size()
                                                                    : static_cast<std::size_t>(-1);
  }

 private:
  static std::uint64_t Word(const void* at) {
    std::uint64_t v;
    std::memcpy(&v, at, 8);
    return v;
  }
  const char* className_;
  CString version_;
  std::string bytes_;
};

// A 16-bit member: written sign-extended as 4 bytes, read back as its low
// 16 bits.
inline void StoreShort(CArchive& ar, short value) { ar << static_cast<std::int32_t>(value); }
inline short LoadShort(CArchive& ar) {
  std::int32_t value = 0;
  ar >> value;
  return static_cast<short>(static_cast<std::uint16_t>(value & 0xFFFF));
}

// A 32-bit flag kept in one byte: its low byte is written, the byte is read
// back zero-extended.
inline void StoreFlagByte(CArchive& ar, int value) { ar << static_cast<BYTE>(value & 0xFF); }
inline int LoadFlagByte(CArchive& ar) {
  BYTE value = 0;
  ar >> value;
  return value;
}

}  // namespace orv::tdoc
