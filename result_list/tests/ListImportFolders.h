// What both families' card-import tests look at in a data folder: its
// files with their bytes (not its folders), so that a test can tell what an import wrote,
// replaced, kept or left alone.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace orv::test {

using FolderImage = std::map<std::string, std::string>;  // name -> bytes

inline FolderImage ReadFolder(const std::string& folder) {
  FolderImage image;
  if (!std::filesystem::exists(folder)) return image;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    image[entry.path().filename().string()] =
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  return image;
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The names in after that are not in before.
inline std::map<std::string, std::string> Added(const FolderImage& before, const FolderImage& after) {
  FolderImage added;
  for (const auto& [name, bytes] : after)
    if (!before.count(name)) added[name] = bytes;
  return added;
}

}  // namespace orv::test
