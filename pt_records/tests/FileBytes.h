// Whole files as bytes, for the document tests.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace orv::test {

inline std::vector<std::uint8_t> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// A fixture file in testdata/ holds bytes; with ORV_WRITE_TESTDATA=1 in the
// environment it is (re)written first.
inline void ExpectFixture(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  const char* write = std::getenv("ORV_WRITE_TESTDATA");
  if (write && *write == '1') {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteFile(path, bytes);
  }
  EXPECT_EQ(ReadFile(path), bytes) << path << ": rebuild with ORV_WRITE_TESTDATA=1";
}

}  // namespace orv::test
