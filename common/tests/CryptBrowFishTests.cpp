#include <gtest/gtest.h>

#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/blowfish.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "CryptBrowFish.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes FromHex(const char* hex) {
  Bytes out;
  for (const char* p = hex; p[0] && p[1]; p += 2)
    out.push_back(static_cast<unsigned char>(std::stoi(std::string(p, 2), nullptr, 16)));
  return out;
}

// The published vectors are big-endian per 32-bit half; the cipher stores
// each half little-endian, so each half's four bytes are reversed around it.
Bytes SwapHalves(Bytes block) {
  for (size_t i = 0; i + 4 <= block.size(); i += 4) std::reverse(block.begin() + i, block.begin() + i + 4);
  return block;
}

TEST(CryptBrowFishTest, PublishedVectors) {
  struct Case {
    const char* key;
    const char* plain;
    const char* cipher;
  } cases[] = {
      {"0000000000000000", "0000000000000000", "4EF997456198DD78"},
      {"FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
      {"3000000000000000", "1000000000000001", "7D856F9A613063F2"},
      {"1111111111111111", "1111111111111111", "2466DD878B963C9D"},
      {"0123456789ABCDEF", "1111111111111111", "61F9C3802281B096"},
      {"FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
  };
  for (const auto& c : cases) {
    CCryptBrowFish cipher;
    Bytes key = FromHex(c.key);
    cipher.Initialize(key.data(), static_cast<int>(key.size()));
    Bytes in = SwapHalves(FromHex(c.plain));
    Bytes out(8);
    EXPECT_EQ(cipher.Encode(in.data(), out.data(), 8), 8u);
    EXPECT_EQ(SwapHalves(out), FromHex(c.cipher)) << c.key;
    Bytes back(8);
    cipher.Decode(out.data(), back.data(), 8);
    EXPECT_EQ(back, in);
  }
}

TEST(CryptBrowFishTest, OutputLengthAndPadding) {
  for (auto [in, out] : {std::pair{0u, 0u}, {1u, 8u}, {7u, 8u}, {8u, 8u}, {9u, 16u}})
    EXPECT_EQ(CCryptBrowFish::GetOutputLength(in), out) << in;

  CCryptBrowFish cipher;
  const unsigned char key[] = "laboratory";
  cipher.Initialize(key, 10);
  for (std::uint32_t n = 0; n <= 17; ++n) {
    Bytes data(n);
    for (std::uint32_t i = 0; i < n; ++i) data[i] = static_cast<unsigned char>(0xA0 + i);
    const std::uint32_t m = CCryptBrowFish::GetOutputLength(n);
    // Two buffers, and the same buffer (which holds the padded length).
    Bytes two(m + 8, 0xEE);
    EXPECT_EQ(cipher.Encode(data.data(), two.data(), n), m);
    EXPECT_EQ(two[m], 0xEE) << "wrote past the padded length";
    Bytes same(data);
    same.resize(m, 0x55);  // junk where the padding goes
    EXPECT_EQ(cipher.Encode(same.data(), same.data(), n), m);
    EXPECT_TRUE(std::equal(same.begin(), same.end(), two.begin())) << n;
    // Deciphering gives the data followed by zero padding.
    Bytes back(m);
    cipher.Decode(two.data(), back.data(), m);
    Bytes expected(data);
    expected.resize(m, 0);
    EXPECT_EQ(back, expected) << n;
  }
}

TEST(CryptBrowFishTest, KeyScheduleUsesAtMost72CyclicBytes) {
  const Bytes plain = {1, 2, 3, 4, 5, 6, 7, 8};
  auto encipher = [&](const Bytes& key) {
    CCryptBrowFish cipher;
    cipher.Initialize(key.data(), static_cast<int>(key.size()));
    Bytes out(8);
    cipher.Encode(plain.data(), out.data(), 8);
    return out;
  };
  EXPECT_EQ(encipher({9, 8, 7, 6}), encipher({9, 8, 7, 6, 9, 8, 7, 6, 9, 8, 7, 6}));
  Bytes long72(72), long80(80);
  for (size_t i = 0; i < 80; ++i) (i < 72 ? long72[i] : long80[i]) = static_cast<unsigned char>(i * 7);
  std::copy(long72.begin(), long72.end(), long80.begin());
  EXPECT_EQ(encipher(long72), encipher(long80));
  EXPECT_NE(encipher({9, 8, 7, 6}), encipher({9, 8, 7, 5}));
}

TEST(CryptBrowFishTest, CopiesOwnTheirTables) {
  const unsigned char k1[] = {1, 2, 3};
  const unsigned char k2[] = {4, 5, 6};
  CCryptBrowFish a;
  a.Initialize(k1, 3);
  CCryptBrowFish b(a);
  a.Initialize(k2, 3);
  CCryptBrowFish c;
  c.Initialize(k1, 3);
  const unsigned char plain[8] = {0};
  unsigned char ob[8], oc[8];
  b.Encode(plain, ob, 8);
  c.Encode(plain, oc, 8);
  EXPECT_TRUE(std::equal(ob, ob + 8, oc));
}

// OpenSSL's Blowfish, an implementation of its own, agrees block for block
// on random keys and data once each half's byte order is reversed.
TEST(CryptBrowFishTest, AgreesWithAnIndependentImplementation) {
  std::mt19937 rng(20261216);
  for (int round = 0; round < 50; ++round) {
    Bytes key(1 + rng() % 56);
    for (auto& b : key) b = static_cast<unsigned char>(rng());
    Bytes data(8 * (1 + rng() % 4));
    for (auto& b : data) b = static_cast<unsigned char>(rng());

    CCryptBrowFish ours;
    ours.Initialize(key.data(), static_cast<int>(key.size()));
    Bytes mine(data.size());
    ours.Encode(data.data(), mine.data(), static_cast<std::uint32_t>(data.size()));

    BF_KEY theirsKey;
    BF_set_key(&theirsKey, static_cast<int>(key.size()), key.data());
    Bytes swapped = SwapHalves(data);
    Bytes theirs(data.size());
    for (size_t k = 0; k < data.size(); k += 8)
      BF_ecb_encrypt(swapped.data() + k, theirs.data() + k, &theirsKey, BF_ENCRYPT);
    EXPECT_EQ(SwapHalves(theirs), mine) << "round " << round;
  }
}

// A length whose blocks would end beyond 2^32 bytes has no output length:
// it is refused (0) instead of wrapping to a short one, and nothing is
// enciphered or deciphered.
TEST(CryptBrowFishTest, LengthsBeyondTheLastWholeBlockAreRefused) {
  EXPECT_EQ(CCryptBrowFish::GetOutputLength(0xFFFFFFF8u), 0xFFFFFFF8u);
  for (std::uint32_t length : {0xFFFFFFF9u, 0xFFFFFFFCu, 0xFFFFFFFFu}) {
    EXPECT_EQ(CCryptBrowFish::GetOutputLength(length), 0u) << length;
    CCryptBrowFish cipher;
    const unsigned char key[] = {7};
    cipher.Initialize(key, 1);
    Bytes buffer(16, 0x33);  // far too short: nothing may be touched
    EXPECT_EQ(cipher.Encode(buffer.data(), buffer.data(), length), 0u);
    cipher.Decode(buffer.data(), buffer.data(), length);
    EXPECT_EQ(buffer, Bytes(16, 0x33));
  }
}

TEST(CryptBrowFishTest, DamagedLengthNeverReadsBehindIt) {
  CCryptBrowFish cipher;
  const unsigned char key[] = {7};
  cipher.Initialize(key, 1);
  Bytes cipherText(10, 0x33);  // not a whole number of blocks
  Bytes out(10, 0);
  cipher.Decode(cipherText.data(), out.data(), 10);  // the sanitizer checks the bounds
  SUCCEED();
}

}  // namespace
