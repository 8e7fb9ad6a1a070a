// The result image of a PT-95 result file: one fixed field for every group
// and index of the file's comment lines, filled by CPT95ResultFileReader and
// read by the import engine's mapping. The group table says where each
// group lands, how its value is stored and in which file versions the group
// is served.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// Value kinds of the group table.
enum : int {
  PT95_KIND_NOT_STORED = -1,  // lines of the group are accepted and dropped
  PT95_KIND_TEXT = 0,
  PT95_KIND_NUMBER_TEXT = 1,  // a text that holds a number
  PT95_KIND_BYTE = 2,         // the kinds from here on are hexadecimal byte strings,
  PT95_KIND_INT16 = 3,        // least significant byte first
  PT95_KIND_INT32 = 4,
  PT95_KIND_DOUBLE = 6,
};

// Version tests of the group table.
enum : int {
  PT95_VERSION_AT_LEAST = 0,
  PT95_VERSION_EQUAL = 1,
  PT95_VERSION_BELOW = 2,
};

// One row of the group table.
struct PT95_GROUP_RULE {
  int group;
  int kind;
  int count;  // an index must be below it
  std::uint16_t version;
  int versionTest;
  int offset;  // of index 0 in the image
  int stride;  // 0: every index writes the one field
  int width;   // bytes of one field

  bool Serves(std::uint16_t fileVersion) const;
  bool IsText() const { return kind == PT95_KIND_TEXT || kind == PT95_KIND_NUMBER_TEXT; }
  // Image offset of the field of index (0 <= index < count).
  int FieldOffset(int index) const { return offset + index * stride; }
};

namespace orv::pt95 {

constexpr int kLastGroup = 217;
constexpr std::size_t kGroupRuleCount = 219;

// The table in order of group; group 61 has a row below and a row from
// version 2, group 217 a row from version 3 only.
const std::array<PT95_GROUP_RULE, kGroupRuleCount>& GroupTable();
// The row that serves group in a file of version, or null (group 217 below
// version 3, a group outside 0 to kLastGroup).
const PT95_GROUP_RULE* RuleFor(int group, std::uint16_t version);
// The row whose field the mapping reads: the latest row of the group. Null
// for a group outside 0 to kLastGroup.
const PT95_GROUP_RULE* LayoutRule(int group);

}  // namespace orv::pt95

// The parsed result, zero before each file is read. Numbers are read from
// their bytes (little-endian), never by casting the image.
struct PT95_RESULT_IMAGE {
  static constexpr std::size_t kSize = 11824;
  // The byte that groups 61 and 99 set together (the automatic simulation).
  static constexpr std::size_t kAutoSimuOffset = 10102;
  static constexpr std::size_t kVersionOffset = 11816;

  unsigned char bytes[kSize];

  void Clear();
  std::uint16_t GetVersion() const;
  void SetVersion(std::uint16_t version);

  // The field of group and index through the group's layout row; null when
  // the group has no field or the index is outside the row's count.
  const unsigned char* Field(int group, int index = 0) const;
  // A text field's characters up to its first zero byte, never beyond the
  // field's width.
  std::string Text(int group, int index = 0) const;
  // The one-byte field as -128 to 127, or as 0 to 255.
  int Byte(int group, int index = 0) const;
  int UnsignedByte(int group, int index = 0) const;
  std::int16_t Int16(int group, int index = 0) const;
  std::int32_t Int32(int group, int index = 0) const;
  double Double(int group, int index = 0) const;
  // Absent groups and indexes read as zero.

  // The byte at an image offset as -128 to 127 (0 outside the image).
  int SignedByteAt(std::size_t offset) const;
};

static_assert(sizeof(PT95_RESULT_IMAGE) == PT95_RESULT_IMAGE::kSize);
