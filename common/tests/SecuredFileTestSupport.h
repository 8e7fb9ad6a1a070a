// Test-side truth for the secured file formats: a bit-by-bit CRC-32 (BZIP2
// form) and byte sum written apart from the library's table-driven ones, byte
// builders after the layout tables, and whole-file helpers.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <fstream>
#include <string>

#include "AtomicFile.h"

namespace orv::test {

inline std::uint32_t BitwiseCrc32(const std::string& bytes) {
  std::uint32_t reg = 0xFFFFFFFFu;
  for (unsigned char c : bytes) {
    reg ^= static_cast<std::uint32_t>(c) << 24;
    for (int bit = 0; bit < 8; ++bit)
      reg = (reg & 0x80000000u) ? (reg << 1) ^ 0x04C11DB7u : reg << 1;
  }
  return ~reg;
}

inline std::uint32_t ByteSum(const std::string& bytes) {
  std::uint32_t sum = 0;
  for (unsigned char c : bytes) sum += c;
  return sum ? sum : 1;
}

inline std::string LE32(std::uint32_t v) {
  std::string out(4, '\0');
  for (int i = 0; i < 4; ++i) out[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return out;
}

inline std::uint32_t ReadLE32(const std::string& bytes, size_t offset) {
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes.at(offset + i));
  return v;
}

inline std::string ReadFile(const std::string& path) {
  std::string bytes;
  if (!orv::ReadWholeFile(path, bytes)) return "<unreadable>";
  return bytes;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Writes beyond limit bytes fail with EFBIG for the life of the object.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t limit) {
    getrlimit(RLIMIT_FSIZE, &saved_);
    old_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit lowered = saved_;
    lowered.rlim_cur = limit;
    setrlimit(RLIMIT_FSIZE, &lowered);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, old_);
  }

 private:
  rlimit saved_{};
  void (*old_)(int) = nullptr;
};

}  // namespace orv::test
