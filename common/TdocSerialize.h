// Archive conventions shared by every result-record class: each object
// writes "FileHeader " + its class name and a version text before its
// members; 16-bit members travel as 4 bytes; some flags travel as one byte.
#pragma once

#include <cstdint>
#include <initializer_list>

#include "Archive.h"
#include "OrvString.h"

namespace orv::tdoc {

inline CString HeaderTag(const char* className) { return CString("FileHeader ") + className; }

inline void StoreHeader(CArchive& ar, const char* className, const char* version) {
  ar << HeaderTag(className);
  ar << CString(version);
}

// Reads the tag and version texts. Returns the version when the tag is the
// class's own (byte-wise) and the version one of those given; otherwise an
// empty text: the caller then reads nothing more and keeps its values.
inline CString LoadHeader(CArchive& ar, const char* className,
                          std::initializer_list<const char*> versions) {
  CString tag;
  CString version;
  ar >> tag;
  ar >> version;
  if (tag.str() != HeaderTag(className).str()) return CString();
  for (const char* v : versions)
    if (version.str() == v) return version;
  return CString();
}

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
