// A folder of fixtures that test-side builders make whole (the sample data
// folder, the sample memory card): the stored files are exactly the
// builders' output, and no file of theirs stands there that no builder
// makes. ORV_WRITE_TESTDATA=1 writes the folder first.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace orv::test {

// Files by path below the folder ("caustic-lye/pt83-caustic-lye-4.tda").
using BuiltFiles = std::map<std::string, std::string>;

// The files below folder whose relative path `owned` claims for the builders.
inline std::set<std::string> OwnedFiles(const std::string& folder,
                                        const std::function<bool(const std::string&)>& owned) {
  namespace fs = std::filesystem;
  std::set<std::string> found;
  std::error_code error;
  for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (!it->is_regular_file()) continue;
    const std::string relative = fs::relative(it->path(), folder).generic_string();
    if (owned(relative)) found.insert(relative);
  }
  return found;
}

// Every file below folder, as a builder left it there.
inline BuiltFiles ReadTree(const std::string& folder) {
  BuiltFiles files;
  for (const std::string& path : OwnedFiles(folder, [](const std::string&) { return true; })) {
    std::ifstream in(folder + "/" + path, std::ios::binary);
    files[path] = std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  return files;
}

inline void ExpectBuiltFolder(const std::string& folder, const BuiltFiles& built,
                              const std::function<bool(const std::string&)>& owned) {
  namespace fs = std::filesystem;
  const char* write = std::getenv("ORV_WRITE_TESTDATA");
  if (write && *write == '1') {
    for (const std::string& stale : OwnedFiles(folder, owned))
      if (!built.count(stale)) fs::remove(folder + "/" + stale);
    for (const auto& [path, bytes] : built) {
      fs::create_directories(fs::path(folder + "/" + path).parent_path());
      std::ofstream(folder + "/" + path, std::ios::binary | std::ios::trunc) << bytes;
    }
  }
  std::set<std::string> names;
  for (const auto& [path, bytes] : built) {
    names.insert(path);
    std::ifstream in(folder + "/" + path, std::ios::binary);
    const std::string stored{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_TRUE(stored == bytes) << path << ": rebuild with ORV_WRITE_TESTDATA=1";
  }
  EXPECT_EQ(OwnedFiles(folder, owned), names) << folder << ": rebuild with ORV_WRITE_TESTDATA=1";
}

}  // namespace orv::test
