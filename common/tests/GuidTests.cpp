#include "Guid.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

const GUID kSample = {0x01234567, 0x89AB, 0xCDEF, {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}};

TEST(GuidTest, TextFormOfNullAndSample) {
  const CGuid null;
  EXPECT_EQ(null.IsNull(), 1);
  EXPECT_EQ(std::string(null.GetString()), "{00000000-0000-0000-0000-000000000000}");
  EXPECT_EQ(null.GetString().GetLength(), 38);
  EXPECT_EQ(std::string(CGuid(kSample).GetString()), "{01234567-89AB-CDEF-0123-456789ABCDEF}");
  EXPECT_EQ(CGuid(kSample).IsNull(), 0);
}

TEST(GuidTest, StoredInTheWindowsLayout) {
  BYTE bytes[16];
  orv::GuidToBytes(kSample, bytes);
  const BYTE expected[16] = {0x67, 0x45, 0x23, 0x01, 0xAB, 0x89, 0xEF, 0xCD,
                             0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
  EXPECT_EQ(std::string(bytes, bytes + 16), std::string(expected, expected + 16));
  EXPECT_EQ(CGuid(orv::GuidFromBytes(expected)) == kSample, 1);
}

TEST(GuidTest, EqualExactlyWhenAllSixteenBytesMatch) {
  BYTE base[16];
  orv::GuidToBytes(kSample, base);
  for (int i = 0; i < 16; ++i) {
    BYTE changed[16];
    std::copy(base, base + 16, changed);
    changed[i] ^= 0x10;
    const CGuid other(orv::GuidFromBytes(changed));
    EXPECT_EQ(other == kSample, 0) << "byte " << i;
    EXPECT_EQ(other == CGuid(orv::GuidFromBytes(changed)), 1);
  }
  CGuid copy;
  copy = kSample;
  EXPECT_EQ(copy == CGuid(kSample), 1);
  copy.SetNull();
  EXPECT_EQ(copy.IsNull(), 1);
}

TEST(GuidTest, NewGuidsAreRandomVersion4) {
  std::set<std::string> seen;
  for (int i = 0; i < 50; ++i) {
    const CGuid guid(CGuid::CreateNewGuid());
    ASSERT_EQ(guid.IsNull(), 0);
    const GUID raw = guid;
    EXPECT_EQ(raw.Data3 >> 12, 4);
    EXPECT_EQ(raw.Data4[0] & 0xC0, 0x80);
    seen.insert(std::string(guid.GetString()));
  }
  EXPECT_EQ(seen.size(), 50u);
}

}  // namespace
