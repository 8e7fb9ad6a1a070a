// Blowfish block cipher (64-bit blocks, 16 rounds) in electronic-codebook use
// with zero padding. Each 8-byte block is two 32-bit halves stored
// little-endian (left half bytes 0-3, right half bytes 4-7); stored files and
// other programs rely on this layout.
#pragma once

#include <cstdint>
#include <memory>

class CCryptBrowFish {
 public:
  CCryptBrowFish();
  CCryptBrowFish(const CCryptBrowFish& other);
  CCryptBrowFish& operator=(const CCryptBrowFish& other);
  virtual ~CCryptBrowFish();

  // Builds the key schedule; at most the first 72 key bytes take part.
  void Initialize(const unsigned char* key, int keyLength);
  // The longest input: its blocks end at the last whole block below 2^32.
  static constexpr std::uint32_t kMaxLength = 0xFFFFFFF8u;
  // The length rounded up to a whole number of blocks; 0 for a length above
  // kMaxLength, which is refused.
  static std::uint32_t GetOutputLength(std::uint32_t length);
  // Enciphers GetOutputLength(length) bytes, the last block padded with zero
  // bytes; in and out may be the same buffer (which must then hold that many
  // bytes). Returns the output length; a refused length writes nothing.
  std::uint32_t Encode(const unsigned char* in, unsigned char* out, std::uint32_t length);
  // Deciphers the blocks covering length (nothing for a refused length);
  // padding stays in place. A length that ends inside a block (a damaged
  // input) reads and writes only length bytes.
  void Decode(const unsigned char* in, unsigned char* out, std::uint32_t length);

 private:
  void Blowfish_encipher(std::uint32_t* left, std::uint32_t* right) const;
  void Blowfish_decipher(std::uint32_t* left, std::uint32_t* right) const;
  std::uint32_t F(std::uint32_t x) const;
  template <typename BlockOperation>
  void ForEachBlock(const unsigned char* in, unsigned char* out, std::uint32_t length, bool whole,
                    BlockOperation operation) const;

  std::unique_ptr<std::uint32_t[]> m_p;     // 18 round subkeys
  std::unique_ptr<std::uint32_t[]> m_sbox;  // 4 x 256 entries
};
