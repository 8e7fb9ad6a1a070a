#include "PT95ResultImage.h"

#include <cstring>

namespace orv::pt95 {
namespace {

constexpr int kNotStored = PT95_KIND_NOT_STORED;
constexpr int kText = PT95_KIND_TEXT;
constexpr int kNumText = PT95_KIND_NUMBER_TEXT;
constexpr int kByte = PT95_KIND_BYTE;
constexpr int kInt16 = PT95_KIND_INT16;
constexpr int kInt32 = PT95_KIND_INT32;
constexpr int kDouble = PT95_KIND_DOUBLE;

// Consecutive groups of one kind whose fields follow one another, the first
// at offset: the rows of the result file's layout as the instrument writes
// it (offsets, strides and widths in bytes; stride 0 for a group whose
// indexes all write one field).
struct Span {
  int first;
  int last;
  int kind;
  int count;
  int offset;
  int stride;
  int width;
  int version = 0;
  int versionTest = PT95_VERSION_AT_LEAST;
};

constexpr Span kSpans[] = {
    {0, 0, kNotStored, 0, 0, 0, 0},
    {1, 1, kNotStored, 0, 0, 0, 0},
    {2, 2, kByte, 1, 8, 0, 1},
    {3, 3, kNumText, 1, 9, 0, 8},
    {4, 4, kNumText, 1, 17, 0, 12},
    {5, 5, kByte, 1, 29, 0, 1},
    {6, 6, kNumText, 1, 30, 0, 8},
    {7, 7, kNumText, 1, 38, 0, 12},
    {8, 8, kNumText, 5, 50, 22, 13},
    {9, 9, kText, 5, 63, 22, 8},
    {10, 10, kByte, 5, 71, 22, 1},
    {11, 11, kByte, 1, 160, 0, 1},
    {12, 12, kByte, 5, 161, 134, 1},
    {13, 13, kByte, 5, 162, 134, 1},
    {14, 14, kNumText, 5, 163, 134, 12},
    {15, 15, kNumText, 5, 175, 134, 12},
    {16, 16, kNumText, 5, 187, 134, 12},
    {17, 17, kNumText, 5, 199, 134, 12},
    {18, 18, kNumText, 5, 211, 134, 12},
    {19, 19, kNumText, 5, 223, 134, 12},
    {20, 20, kNumText, 5, 235, 134, 12},
    {21, 21, kNumText, 5, 247, 134, 12},
    {22, 22, kNumText, 5, 259, 134, 12},
    {23, 23, kNumText, 5, 271, 134, 12},
    {24, 24, kNumText, 5, 283, 134, 12},
    {25, 25, kText, 1, 831, 0, 7},
    {26, 26, kText, 1, 838, 0, 9},
    // The titration time HHMMSS: six characters, in the spare tail bytes.
    {27, 27, kText, 1, 11818, 0, 6},
    {28, 28, kNumText, 1, 852, 0, 12},
    {29, 29, kNumText, 1, 864, 0, 8},
    {30, 30, kByte, 1, 872, 0, 1},
    {31, 33, kInt16, 1, 880, 0, 2},
    {34, 34, kDouble, 256, 888, 8, 8},
    {35, 35, kDouble, 256, 2936, 8, 8},
    {36, 36, kDouble, 256, 4984, 8, 8},
    {37, 37, kInt32, 256, 7032, 4, 4},
    {38, 38, kInt16, 256, 8056, 2, 2},
    {39, 39, kInt16, 1, 8568, 0, 2},
    {40, 40, kInt16, 20, 8576, 32, 2},
    {41, 41, kInt16, 20, 8578, 32, 2},
    {42, 42, kInt16, 20, 8580, 32, 2},
    {43, 43, kInt16, 20, 8582, 32, 2},
    {44, 44, kDouble, 20, 8584, 32, 8},
    {45, 45, kDouble, 20, 8592, 32, 8},
    {46, 46, kDouble, 20, 8600, 32, 8},
    {47, 47, kNumText, 5, 9216, 11, 11},
    {48, 48, kNumText, 5, 9271, 13, 13},
    {49, 49, kNumText, 11, 9336, 0, 12},
    {50, 50, kNumText, 5, 9348, 12, 12},
    {51, 51, kNumText, 5, 9408, 12, 12},
    {52, 52, kNumText, 1, 9468, 0, 12},
    {53, 53, kNumText, 10, 9480, 13, 13},
    {54, 54, kNumText, 10, 9610, 13, 13},
    {55, 55, kByte, 76, 9740, 1, 1},
    {56, 58, kByte, 1, 9816, 0, 1},
    {59, 59, kText, 1, 9819, 0, 11},
    {60, 60, kByte, 1, 9830, 0, 1},
    {61, 61, kText, 1, 9831, 0, 21, 2, PT95_VERSION_BELOW},
    {61, 61, kByte, 21, 9831, 1, 1, 2, PT95_VERSION_AT_LEAST},
    {62, 69, kByte, 1, 9852, 0, 1},
    {70, 70, kNumText, 1, 9860, 0, 12},
    {71, 71, kByte, 1, 9872, 0, 1},
    {72, 72, kNumText, 1, 9873, 0, 7},
    {73, 75, kNumText, 1, 9880, 0, 12},
    {76, 76, kNumText, 1, 9916, 0, 7},
    {77, 77, kNumText, 1, 9923, 0, 12},
    {78, 78, kNumText, 1, 9935, 0, 7},
    {79, 79, kNumText, 1, 9942, 0, 6},
    {80, 83, kByte, 1, 9948, 0, 1},
    {84, 86, kNumText, 1, 9952, 0, 12},
    {87, 87, kNotStored, 0, 0, 0, 0},
    {88, 88, kNumText, 1, 9988, 0, 6},
    {89, 89, kNumText, 1, 9994, 0, 7},
    {90, 90, kNumText, 1, 10001, 0, 12},
    {91, 91, kNumText, 1, 10013, 0, 7},
    {92, 92, kNumText, 1, 10020, 0, 12},
    {93, 93, kByte, 1, 10032, 0, 1},
    {94, 94, kNumText, 5, 10033, 8, 8},
    {95, 95, kNumText, 1, 10073, 0, 10},
    {96, 96, kByte, 1, 10083, 0, 1},
    {97, 97, kNumText, 1, 10084, 0, 8},
    {98, 98, kNumText, 1, 10092, 0, 10},
    {99, 99, kByte, 1, 10103, 0, 1},
    {100, 101, kNumText, 1, 10104, 0, 12},
    {102, 102, kNumText, 1, 10128, 0, 9},
    {103, 104, kNumText, 1, 10137, 0, 7},
    {105, 111, kNumText, 1, 10151, 0, 12},
    {112, 113, kNumText, 1, 10235, 0, 7},
    {114, 114, kNumText, 1, 10249, 0, 12},
    {115, 115, kNumText, 1, 10261, 0, 6},
    {116, 117, kNumText, 1, 10267, 0, 7},
    {118, 119, kNumText, 1, 10281, 0, 12},
    {120, 120, kNumText, 1, 10305, 0, 9},
    {121, 122, kNumText, 1, 10314, 0, 12},
    {123, 123, kByte, 1, 10338, 0, 1},
    {124, 127, kNumText, 1, 10339, 0, 12},
    {128, 128, kByte, 1, 10387, 0, 1},
    {129, 129, kNumText, 1, 10388, 0, 12},
    {130, 130, kByte, 1, 10400, 0, 1},
    {131, 131, kNumText, 1, 10401, 0, 12},
    {132, 132, kNumText, 1, 10413, 0, 7},
    {133, 134, kByte, 1, 10420, 0, 1},
    {135, 135, kByte, 5, 10422, 99, 1},
    {136, 136, kText, 5, 10423, 99, 61},
    {137, 137, kText, 5, 10484, 99, 8},
    {138, 138, kByte, 5, 10492, 99, 1},
    {139, 139, kByte, 5, 10493, 99, 1},
    {140, 140, kByte, 5, 10494, 99, 1},
    {141, 141, kByte, 5, 10495, 99, 1},
    {142, 142, kByte, 5, 10496, 99, 1},
    {143, 143, kNumText, 5, 10497, 99, 12},
    {144, 144, kNumText, 5, 10509, 99, 12},
    {145, 145, kByte, 1, 10917, 0, 1},
    {146, 148, kNumText, 1, 10918, 0, 8},
    {149, 150, kNumText, 1, 10942, 0, 12},
    {151, 177, kByte, 1, 10966, 0, 1},
    {178, 178, kNumText, 5, 10993, 14, 14},
    {179, 179, kNumText, 5, 11063, 14, 14},
    {180, 181, kNumText, 1, 11133, 0, 14},
    {182, 182, kByte, 5, 11161, 73, 1},
    {183, 183, kByte, 5, 11162, 73, 1},
    {184, 184, kByte, 5, 11163, 73, 1},
    {185, 185, kNumText, 5, 11164, 73, 12},
    {186, 186, kNumText, 5, 11176, 73, 12},
    {187, 187, kNumText, 5, 11188, 73, 12},
    {188, 188, kNumText, 5, 11200, 73, 7},
    {189, 189, kNumText, 5, 11207, 73, 12},
    {190, 190, kByte, 5, 11219, 73, 1},
    {191, 191, kNumText, 5, 11220, 73, 7},
    {192, 192, kNumText, 5, 11227, 73, 6},
    {193, 193, kByte, 5, 11233, 73, 1},
    {194, 196, kByte, 1, 11526, 0, 1},
    {197, 197, kByte, 20, 11529, 1, 1},
    {198, 199, kText, 1, 11550, 0, 3},
    {200, 200, kNumText, 1, 11556, 0, 12},
    {201, 201, kByte, 1, 11568, 0, 1},
    {202, 202, kText, 1, 11569, 0, 11},
    {203, 203, kByte, 1, 11580, 0, 1},
    {204, 204, kText, 1, 11581, 0, 11},
    {205, 208, kByte, 1, 11592, 0, 1},
    {209, 209, kByte, 1, 11600, 0, 1},
    {210, 210, kText, 1, 11601, 0, 21},
    {211, 211, kText, 1, 11622, 0, 9},
    {212, 212, kText, 1, 11631, 0, 7},
    {213, 213, kText, 10, 11638, 9, 9},
    {214, 214, kText, 10, 11728, 7, 7},
    {215, 215, kText, 1, 11798, 0, 9},
    {216, 216, kText, 1, 11807, 0, 7},
    {217, 217, kByte, 1, 11814, 0, 1, 3, PT95_VERSION_AT_LEAST},
};

constexpr std::array<PT95_GROUP_RULE, kGroupRuleCount> Expand() {
  std::array<PT95_GROUP_RULE, kGroupRuleCount> rows{};
  std::size_t n = 0;
  for (const Span& s : kSpans) {
    for (int g = s.first; g <= s.last; ++g) {
      const int field = s.kind == kNotStored ? 0 : s.offset + (g - s.first) * s.width;
      rows[n++] = PT95_GROUP_RULE{
          g,     s.kind,   s.count, static_cast<std::uint16_t>(s.version), s.versionTest,
          field, s.stride, s.width};
    }
  }
  // A miscounted table fails the build: the array is constant.
  if (n != kGroupRuleCount) throw "group table size";
  return rows;
}

constexpr std::array<PT95_GROUP_RULE, kGroupRuleCount> kTable = Expand();

}  // namespace

const std::array<PT95_GROUP_RULE, kGroupRuleCount>& GroupTable() { return kTable; }

const PT95_GROUP_RULE* RuleFor(int group, std::uint16_t version) {
  for (const PT95_GROUP_RULE& row : kTable)
    if (row.group == group && row.Serves(version)) return &row;
  return nullptr;
}

const PT95_GROUP_RULE* LayoutRule(int group) {
  const PT95_GROUP_RULE* found = nullptr;
  for (const PT95_GROUP_RULE& row : kTable)
    if (row.group == group) found = &row;
  return found;
}

}  // namespace orv::pt95

bool PT95_GROUP_RULE::Serves(std::uint16_t fileVersion) const {
  switch (versionTest) {
    case PT95_VERSION_AT_LEAST:
      return fileVersion >= version;
    case PT95_VERSION_EQUAL:
      return fileVersion == version;
    case PT95_VERSION_BELOW:
      return fileVersion < version;
    default:
      return false;
  }
}

void PT95_RESULT_IMAGE::Clear() { std::memset(bytes, 0, sizeof bytes); }

std::uint16_t PT95_RESULT_IMAGE::GetVersion() const {
  return static_cast<std::uint16_t>(bytes[kVersionOffset] | (bytes[kVersionOffset + 1] << 8));
}

void PT95_RESULT_IMAGE::SetVersion(std::uint16_t version) {
  bytes[kVersionOffset] = static_cast<unsigned char>(version & 0xFF);
  bytes[kVersionOffset + 1] = static_cast<unsigned char>(version >> 8);
}

namespace {

// The field of group and index with the width wanted, or null.
const PT95_GROUP_RULE* FieldRule(int group, int index, int width) {
  const PT95_GROUP_RULE* row = orv::pt95::LayoutRule(group);
  if (!row || row->kind == PT95_KIND_NOT_STORED || index < 0 || index >= row->count) return nullptr;
  if (width > 0 && row->width < width) return nullptr;
  return row;
}

// Little-endian unsigned number of size bytes at p.
std::uint64_t ReadLE(const unsigned char* p, int size) {
  std::uint64_t value = 0;
  for (int k = size - 1; k >= 0; --k) value = (value << 8) | p[k];
  return value;
}

}  // namespace

const unsigned char* PT95_RESULT_IMAGE::Field(int group, int index) const {
  const PT95_GROUP_RULE* row = FieldRule(group, index, 0);
  return row ? bytes + row->FieldOffset(index) : nullptr;
}

std::string PT95_RESULT_IMAGE::Text(int group, int index) const {
  const PT95_GROUP_RULE* row = FieldRule(group, index, 0);
  if (!row) return std::string();
  const char* p = reinterpret_cast<const char*>(bytes + row->FieldOffset(index));
  return std::string(p, strnlen(p, static_cast<std::size_t>(row->width)));
}

int PT95_RESULT_IMAGE::Byte(int group, int index) const {
  return static_cast<signed char>(UnsignedByte(group, index));
}

int PT95_RESULT_IMAGE::UnsignedByte(int group, int index) const {
  const PT95_GROUP_RULE* row = FieldRule(group, index, 1);
  return row ? bytes[row->FieldOffset(index)] : 0;
}

std::int16_t PT95_RESULT_IMAGE::Int16(int group, int index) const {
  const PT95_GROUP_RULE* row = FieldRule(group, index, 2);
  return row ? static_cast<std::int16_t>(ReadLE(bytes + row->FieldOffset(index), 2)) : 0;
}

std::int32_t PT95_RESULT_IMAGE::Int32(int group, int index) const {
  const PT95_GROUP_RULE* row = FieldRule(group, index, 4);
  return row ? static_cast<std::int32_t>(ReadLE(bytes + row->FieldOffset(index), 4)) : 0;
}

double PT95_RESULT_IMAGE::Double(int group, int index) const {
  const PT95_GROUP_RULE* row = FieldRule(group, index, 8);
  if (!row) return 0.0;
  const std::uint64_t raw = ReadLE(bytes + row->FieldOffset(index), 8);
  double value;
  std::memcpy(&value, &raw, sizeof value);
  return value;
}

int PT95_RESULT_IMAGE::SignedByteAt(std::size_t offset) const {
  return offset < kSize ? static_cast<signed char>(bytes[offset]) : 0;
}
