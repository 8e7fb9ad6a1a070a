// Test-side file helpers of the document tests: whole files as bytes, the
// fixtures under testdata/ (checked against the bytes a builder makes,
// rewritten with ORV_WRITE_TESTDATA=1), a record saved and loaded back, and
// a save that runs into a full disk part way.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "ByteBuilder.h"
#include "File.h"

namespace orv::test {

inline std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>());
}

inline void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The fixture testdata/<name> holds bytes; with ORV_WRITE_TESTDATA=1 it is
// written first. Returns its path.
inline std::string ExpectFixture(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  const std::string path = std::string(ORV_TESTDATA_DIR) + "/" + name;
  const char* write = std::getenv("ORV_WRITE_TESTDATA");
  if (write && *write == '1') {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteFileBytes(path, bytes);
  }
  EXPECT_EQ(ReadFileBytes(path), bytes) << name << ": rebuild with ORV_WRITE_TESTDATA=1";
  return path;
}

// Saves record at path and expects the document to hold bytes; loads it
// into loaded, which must then store the same bytes. Wrap the call in
// ASSERT_NO_FATAL_FAILURE.
template <typename Record>
void ExpectSavedAndLoaded(Record& record, const std::string& path,
                          const std::vector<std::uint8_t>& bytes, Record& loaded) {
  ASSERT_EQ(record.SaveTitrDataFile(path.c_str()), 0);
  EXPECT_EQ(ReadFileBytes(path), bytes);
  ASSERT_EQ(loaded.LoadTitrDataFile(path.c_str()), 0);
  EXPECT_EQ(StoreBytes(loaded), bytes);
}

// Runs save with the file-size limit at limit bytes, as a full disk would
// stop it; true when it raised the file exception.
inline bool SaveFailsPartWay(const std::function<void()>& save, rlim_t limit = 8192) {
  struct rlimit saved {};
  if (::getrlimit(RLIMIT_FSIZE, &saved) != 0) return false;
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &previous);
  struct rlimit small = saved;
  small.rlim_cur = limit;
  bool threw = false;
  if (::setrlimit(RLIMIT_FSIZE, &small) == 0) {
    try {
      save();
    } catch (const CFileException&) {
      threw = true;
    }
    ::setrlimit(RLIMIT_FSIZE, &saved);
  }
  ::sigaction(SIGXFSZ, &previous, nullptr);
  return threw;
}

}  // namespace orv::test
