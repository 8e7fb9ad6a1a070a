#include "QBinary.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <string>
#include <vector>

#include "Archive.h"
#include "File.h"

namespace {

std::vector<BYTE> Bytes(const CQBinary& b) {
  std::vector<BYTE> out(static_cast<size_t>(b.GetSize()));
  if (!out.empty()) b.GetBinary(out.data(), b.GetSize());
  return out;
}

std::string Chars(const CQBinary& b) {
  const std::vector<BYTE> bytes = Bytes(b);
  return std::string(bytes.begin(), bytes.end());
}

// --- Byte order --------------------------------------------------------------

TEST(QBinaryOrder, IntAndShortFollowTheByteOrder) {
  CQBinary b;
  ASSERT_EQ(b.SetSize(8), 1);
  b.SetEndian(1);
  b.SetInt(0, 0x01020304);
  b.SetShort(4, static_cast<short>(0xA1B2));
  EXPECT_EQ(Bytes(b), (std::vector<BYTE>{1, 2, 3, 4, 0xA1, 0xB2, 0, 0}));
  EXPECT_EQ(b.GetInt(0), 0x01020304);
  EXPECT_EQ(b.GetShort(4), static_cast<short>(0xA1B2));

  b.SetEndian(0);
  b.SetInt(0, 0x01020304);
  b.SetShort(4, static_cast<short>(0xA1B2));
  EXPECT_EQ(Bytes(b), (std::vector<BYTE>{4, 3, 2, 1, 0xB2, 0xA1, 0, 0}));
  EXPECT_EQ(b.GetInt(0), 0x01020304);
  // Any value but 1 is least significant first.
  b.SetEndian(7);
  EXPECT_EQ(b.GetShort(4), static_cast<short>(0xA1B2));

  CQBinary added;
  added.SetEndian(1);
  added.AddInt(-2);
  EXPECT_EQ(Bytes(added), (std::vector<BYTE>{0xFF, 0xFF, 0xFF, 0xFE}));
}

TEST(QBinaryOrder, AccessorsOutsideTheSizeChangeNothing) {
  CQBinary b;
  b.SetSize(5);
  b.SetInt(2, 0x11223344);  // would end behind the size
  b.SetShort(-1, 7);
  b.SetShort(4, 7);
  b.SetByte(5, 9);
  b.SetByte(-1, 9);
  EXPECT_EQ(Bytes(b), (std::vector<BYTE>{0, 0, 0, 0, 0}));
  b.SetInt(1, -1);
  EXPECT_EQ(b.GetInt(1), -1);
  EXPECT_EQ(b.GetInt(2), 0);
  EXPECT_EQ(b.GetShort(4), 0);
  EXPECT_EQ(b.GetShort(-1), 0);
  EXPECT_EQ(b.GetByte(5), 0);
  EXPECT_EQ(b.GetByte(4), 0xFF);
  CQBinary empty;
  EXPECT_EQ(empty.GetInt(0), 0);
  EXPECT_EQ(empty.GetByte(0), 0);
}

// --- Content and growth ------------------------------------------------------

TEST(QBinaryContent, ResizeGrowsInSteps) {
  std::vector<BYTE> data(1000);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<BYTE>(i * 7);
  CQBinary b(data.data(), 1000);
  const BYTE* first = b;
  ASSERT_EQ(b.Resize(1025), 1);
  const BYTE* grown = b;
  EXPECT_NE(grown, first);
  EXPECT_EQ(b.GetSize(), 1025);
  EXPECT_TRUE(b.Compare(0, data.data(), 1000));
  EXPECT_EQ(b.GetByte(1024), 0);
  // The capacity is 2048: up to it nothing moves, one byte more does.
  ASSERT_EQ(b.Resize(2048), 1);
  EXPECT_EQ(static_cast<const BYTE*>(b), grown);
  ASSERT_EQ(b.Resize(2049), 1);
  EXPECT_NE(static_cast<const BYTE*>(b), grown);
  EXPECT_TRUE(b.Compare(0, data.data(), 1000));
  EXPECT_EQ(b.Resize(-1), 0);
  EXPECT_EQ(b.GetSize(), 2049);
}

TEST(QBinaryContent, SetAndGetBinary) {
  std::vector<BYTE> hundred(100, 0x55);
  CQBinary b(hundred.data(), 100);
  const BYTE four[] = {1, 2, 3, 4};
  EXPECT_EQ(b.SetBinary(0, four, 4), 4);
  EXPECT_EQ(b.GetSize(), 4);
  EXPECT_EQ(b.SetBinary(6, four, 2), 2);
  EXPECT_EQ(Bytes(b), (std::vector<BYTE>{1, 2, 3, 4, 0x55, 0x55, 1, 2}));
  EXPECT_EQ(b.SetBinary(nullptr, 4), 0);
  EXPECT_EQ(b.SetBinary(four, 0), 0);
  EXPECT_EQ(b.SetBinary(-1, four, 4), 0);
  EXPECT_EQ(b.SetBinary(INT_MAX, four, 4), 0);
  EXPECT_EQ(b.GetSize(), 8);

  BYTE out[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  EXPECT_EQ(b.GetBinary(6, out, 8), 2);
  EXPECT_EQ(out[0], 1);
  EXPECT_EQ(out[2], 9);
  EXPECT_EQ(b.GetBinary(8, out, 4), 0);
  EXPECT_EQ(b.GetBinary(10, out, 4), -2);
  EXPECT_EQ(out[2], 9);
  EXPECT_EQ(b.GetBinary(-1, out, 4), 0);
  EXPECT_EQ(b.GetBinary(out, 3), 3);
  EXPECT_EQ(b.GetBinary(out, 100), 8);
  EXPECT_EQ(b.GetBinary(nullptr, 3), 0);

  // Replacing keeps a buffer that is large enough; SetSize zeroes.
  EXPECT_EQ(b.SetBinary(four, 3), 3);
  EXPECT_EQ(Bytes(b), (std::vector<BYTE>{1, 2, 3}));
  EXPECT_EQ(b.SetSize(2), 1);
  EXPECT_EQ(Bytes(b), (std::vector<BYTE>{0, 0}));
}

TEST(QBinaryContent, AppendsAndOwnBytes) {
  CQBinary b;
  b.AddString("ab");
  b.AddByte(0);
  b.AddBinary("cd", 2);
  b.AddString(nullptr);
  b.AddBinary("x", 0);
  EXPECT_EQ(Chars(b), std::string("ab\0cd", 5));
  EXPECT_EQ(b.GetString(0, 10), CString("ab"));
  EXPECT_EQ(b.GetString(3, 10), CString("cd"));
  EXPECT_EQ(b.GetString(3, 1), CString("c"));
  EXPECT_EQ(b.GetString(5, 1), CString(""));
  // Appending a buffer to itself, also across a growth.
  b += b;
  EXPECT_EQ(Chars(b), std::string("ab\0cdab\0cd", 10));
  std::vector<BYTE> big(1000, 0x5A);
  CQBinary c(big.data(), 1000);
  c += c;
  EXPECT_EQ(c.GetSize(), 2000);
  EXPECT_TRUE(c.Compare(1000, big.data(), 1000));
  CQBinary empty;
  c += empty;
  EXPECT_EQ(c.GetSize(), 2000);
}

TEST(QBinaryContent, DeleteTop) {
  const BYTE six[] = {1, 2, 3, 4, 5, 6};
  CQBinary b(six, 6);
  b.SetEndian(1);
  b.DeleteTop(2);
  EXPECT_EQ(Bytes(b), (std::vector<BYTE>{3, 4, 5, 6}));
  EXPECT_EQ(b.GetEndian(), 1);
  b.DeleteTop(-1);
  EXPECT_EQ(b.GetSize(), 4);
  b.DeleteTop(4);
  EXPECT_EQ(b.GetSize(), 0);
  b.SetBinary(six, 6);
  b.DeleteTop(7);
  EXPECT_EQ(b.GetSize(), 0);
  EXPECT_EQ(static_cast<const BYTE*>(b), nullptr);
  EXPECT_EQ(b.GetEndian(), 1);
}

TEST(QBinaryContent, CompareAndEquality) {
  const BYTE bytes[] = {1, 2, 3};
  CQBinary b(bytes, 3);
  EXPECT_TRUE(b.Compare(bytes, 3));
  EXPECT_FALSE(b.Compare(bytes, 2));
  EXPECT_TRUE(b.Compare(1, bytes + 1, 2));
  EXPECT_FALSE(b.Compare(2, bytes + 1, 2));
  EXPECT_TRUE(b.Compare(3, nullptr, 0));
  EXPECT_FALSE(b.Compare(-1, bytes, 0));
  CQBinary empty;
  EXPECT_TRUE(empty.Compare(nullptr, 0));

  CQBinary a;
  CQBinary c;
  EXPECT_TRUE(a == c);
  c.SetEndian(1);
  EXPECT_TRUE(a != c);
  CQBinary d(bytes, 3);
  EXPECT_TRUE(b == d);
  d.SetByte(2, 9);
  EXPECT_FALSE(b == d);
}

TEST(QBinaryContent, CopiesTakeBytesAndByteOrder) {
  const BYTE bytes[] = {1, 2, 3};
  CQBinary b(bytes, 3);
  b.SetEndian(1);
  CQBinary copy(b);
  EXPECT_TRUE(copy == b);
  CQBinary assigned;
  assigned = b;
  EXPECT_TRUE(assigned == b);
  EXPECT_NE(static_cast<const BYTE*>(assigned), static_cast<const BYTE*>(b));
  assigned = assigned;
  EXPECT_TRUE(assigned == b);
  assigned.Initialize();
  EXPECT_EQ(assigned.GetSize(), 0);
  EXPECT_EQ(assigned.GetEndian(), 0);
}

// --- Number fields -------------------------------------------------------------

TEST(QBinaryFields, SignedNumberTexts) {
  struct IntCase {
    int value;
    int width;
    const char* expected;
  };
  const IntCase ints[] = {
      {-5, 4, "-  5"},
      {12345, 4, " 345"},
      {0, 3, "  0"},
      {7, 1, " "},
      {INT_MIN, 12, "- 2147483648"},
  };
  for (const IntCase& c : ints) {
    CQBinary b;
    b.AddStrIntTopSign(c.value, c.width);
    EXPECT_EQ(Chars(b), c.expected) << c.value << " width " << c.width;
  }
  struct DoubleCase {
    double value;
    int width;
    int decimals;
    int mode;
    std::string expected;
  };
  const DoubleCase doubles[] = {
      {-1.5, 6, 2, 0, "- 1.50"},
      {2.345, 6, 2, 0, "  2.35"},
      {2.341, 6, 2, 1, "  2.35"},
      {1234.5, 5, 1, 0, " 34.5"},
      // Only ten blanks stand in front.
      {1.0, 15, 0, 0, std::string(11, ' ') + "1"},
  };
  for (const DoubleCase& c : doubles) {
    CQBinary b;
    b.AddDoubleTopSign(c.value, c.width, c.decimals, c.mode);
    EXPECT_EQ(Chars(b), c.expected) << c.value << " width " << c.width;
  }
}

// --- Archive -------------------------------------------------------------------

std::vector<BYTE> Stored(CQBinary& b) {
  CMemFile file;
  {
    CArchive ar(&file, CArchive::store);
    b.Serialize(ar);
    ar.Close();
  }
  return file.Detach();
}

void Load(CQBinary& b, const std::vector<BYTE>& bytes) {
  CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
  CArchive ar(&file, CArchive::load);
  b.Serialize(ar);
}

TEST(QBinaryArchive, SizeBytesThenByteOrder) {
  const BYTE bytes[] = {0xDE, 0xAD, 0xBE};
  CQBinary b(bytes, 3);
  b.SetEndian(1);
  const std::vector<BYTE> expected = {3, 0, 0, 0, 0xDE, 0xAD, 0xBE, 1, 0, 0, 0};
  EXPECT_EQ(Stored(b), expected);

  CQBinary loaded;
  Load(loaded, expected);
  EXPECT_TRUE(loaded == b);
  CQBinary empty;
  Load(empty, {0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(empty.GetSize(), 0);
}

TEST(QBinaryArchive, DamagedArchivesFail) {
  CQBinary b;
  // A size far beyond the stream fails at once, without allocating for it.
  EXPECT_THROW(Load(b, {0xFF, 0xFF, 0xFF, 0x7F, 1, 2}), CArchiveException);
  EXPECT_THROW(Load(b, {0xFF, 0xFF, 0xFF, 0xFF, 1, 2}), CArchiveException);
  // The bytes are there, the byte order is not.
  EXPECT_THROW(Load(b, {2, 0, 0, 0, 1, 2}), CArchiveException);
  EXPECT_THROW(Load(b, {4, 0, 0, 0, 1, 2, 3}), CArchiveException);
}

TEST(QBinaryDump, WritesNothingAndWaitsPerLine) {
  const BYTE bytes[] = {1, 2, 3};
  CQBinary b(bytes, 3);
  const auto start = std::chrono::steady_clock::now();
  b.DumpCSource(2);
  b.DebugDump(0);  // counted as 1: three waits
  const auto elapsed = std::chrono::steady_clock::now() - start;
  EXPECT_GE(elapsed, std::chrono::milliseconds(250));
}

// --- Base64 ------------------------------------------------------------------

class Base64Probe : public CBase64 {
 public:
  using CBase64::GetConvertBase64Char;
};

std::string Encode(const std::string& bytes) {
  std::string out(static_cast<size_t>(CBase64::GetBinToBase64Size(static_cast<int>(bytes.size()))),
                  '?');
  int capacity = static_cast<int>(out.size());
  EXPECT_EQ(
      CBase64::GetBinToBase64(bytes.data(), static_cast<int>(bytes.size()), out.data(), capacity),
      1);
  out.resize(static_cast<size_t>(capacity));
  return out;
}

std::string Decode(const std::string& text) {
  std::string out(static_cast<size_t>(CBase64::GetBase64ToBinSize(static_cast<int>(text.size()))),
                  '?');
  int capacity = static_cast<int>(out.size());
  EXPECT_EQ(
      CBase64::GetBase64ToBin(text.data(), static_cast<int>(text.size()), out.data(), capacity), 1);
  out.resize(static_cast<size_t>(capacity));
  return out;
}

TEST(Base64, Sizes) {
  EXPECT_EQ(CBase64::GetBinToBase64Size(0), 0);
  EXPECT_EQ(CBase64::GetBinToBase64Size(1), 4);
  EXPECT_EQ(CBase64::GetBinToBase64Size(3), 4);
  EXPECT_EQ(CBase64::GetBinToBase64Size(4), 8);
  EXPECT_EQ(CBase64::GetBinToBase64Size(INT_MAX), INT_MAX);
  EXPECT_EQ(CBase64::GetBase64ToBinSize(3), 0);
  EXPECT_EQ(CBase64::GetBase64ToBinSize(4), 3);
  EXPECT_EQ(CBase64::GetBase64ToBinSize(11), 6);
}

TEST(Base64, KnownEncodings) {
  // RFC 4648, section 10.
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Encode(plain), encoded);
    EXPECT_EQ(Decode(encoded), plain);
  }
  // Every 6-bit value, the two last characters of the alphabet among them.
  EXPECT_EQ(Encode(std::string("\xFB\xEF\xFF\x00\x10\x83", 6)), "++//ABCD");
  std::string all;
  for (int i = 0; i < 256; ++i) all += static_cast<char>(i);
  EXPECT_EQ(Decode(Encode(all)), all);
}

TEST(Base64, DecodingRules) {
  // "=" in the third place of the last group: two bytes fewer.
  int capacity = 6;
  char out[6];
  EXPECT_EQ(CBase64::GetBase64ToBin("Zm9vYg==", 8, out, capacity), 1);
  EXPECT_EQ(capacity, 4);
  // A partial group at the end is not decoded; foreign characters are 0.
  EXPECT_EQ(Decode("Zm9vYmE"), "foo");
  EXPECT_EQ(Decode("Zm9v!!!!"), std::string("foo\0\0\0", 6));
  // "=" inside the text is a 0 as well.
  EXPECT_EQ(Decode("Zg==Zm8="), std::string("f\0\0fo", 5));
}

TEST(Base64, TooSmallRoomWritesNothing) {
  char out[8] = {'?', '?', '?', '?', '?', '?', '?', '?'};
  int capacity = 7;
  EXPECT_EQ(CBase64::GetBinToBase64("abcd", 4, out, capacity), 0);
  EXPECT_EQ(capacity, 7);
  EXPECT_EQ(out[0], '?');
  capacity = 5;
  EXPECT_EQ(CBase64::GetBase64ToBin("Zm9vYmFy", 8, out, capacity), 0);
  EXPECT_EQ(capacity, 5);
  EXPECT_EQ(out[0], '?');
  capacity = 3;
  EXPECT_EQ(CBase64::GetBinToBase64("abcd", 0, out, capacity), 1);
  EXPECT_EQ(capacity, 0);
}

TEST(Base64, CharacterConversion) {
  EXPECT_EQ(Base64Probe::GetConvertBase64Char(1, 0), 'A');
  EXPECT_EQ(Base64Probe::GetConvertBase64Char(1, 63), '/');
  EXPECT_EQ(Base64Probe::GetConvertBase64Char(1, 64), '=');
  EXPECT_EQ(Base64Probe::GetConvertBase64Char(0, '+'), 62);
  EXPECT_EQ(Base64Probe::GetConvertBase64Char(0, 'z'), 51);
  EXPECT_EQ(Base64Probe::GetConvertBase64Char(0, '='), 0);
  EXPECT_EQ(Base64Probe::GetConvertBase64Char(0, -61), 0);
}

}  // namespace
