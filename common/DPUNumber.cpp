#include "DPUNumber.h"

#include <cstdint>
#include <cstring>

namespace orv::dpu {

bool HostIsLittleEndian() {
  const std::uint16_t probe = 0x1234;
  unsigned char first = 0;
  std::memcpy(&first, &probe, 1);
  return first == 0x34;
}

std::int16_t ReadBE16(const unsigned char* p) {
  return static_cast<std::int16_t>(static_cast<std::uint16_t>((p[0] << 8) | p[1]));
}

std::uint32_t ReadBE32(const unsigned char* p) {
  return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
         (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

double ReadBEDouble(const unsigned char* p) {
  std::uint64_t bits = 0;
  for (int i = 0; i < 8; ++i) bits = (bits << 8) | p[i];
  double value = 0.0;
  std::memcpy(&value, &bits, sizeof value);
  return value;
}

}  // namespace orv::dpu

unsigned int DPUSwap32(unsigned int value) {
  if (!orv::dpu::HostIsLittleEndian()) return value;
  return (value >> 24) | ((value >> 8) & 0xFF00u) | ((value << 8) & 0xFF0000u) | (value << 24);
}

int DPUDigitCount(unsigned int value) {
  int count = 1;
  while (value >= 10) {
    value /= 10;
    ++count;
  }
  return count;
}

char* DPUFormatFixed(char* out, unsigned int value, int width) {
  if (width < 1) width = DPUDigitCount(value);
  if (width > 10) {
    std::memset(out, '0', static_cast<std::size_t>(width - 10));
    out += width - 10;
    width = 10;
  }
  if (width < 10) {
    unsigned int largest = 9;
    for (int i = 1; i < width; ++i) largest = largest * 10 + 9;
    if (value > largest) value = largest;
  }
  for (int i = width - 1; i >= 0; --i) {
    out[i] = static_cast<char>('0' + value % 10);
    value /= 10;
  }
  out[width] = 0;
  return out + width;
}
