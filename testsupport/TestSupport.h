// Helpers every test program shares: a private temporary folder removed with
// its contents, environment variables set for the life of an object and
// restored after, and where a test's output files go.
#pragma once

#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "CodePage.h"

namespace orv::test {

class TempFolder {
 public:
  explicit TempFolder(const char* prefix = "orv-test") {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Empty when the folder could not be made.
  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }
  std::string operator/(const std::string& name) const { return File(name); }
  // Names of the folder's entries, sorted.
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(path_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  std::string path_;
};

// Sets (or, with a null value, removes) environment variables and puts the
// old values back when it ends; through the platform layer, so that the
// language and code page follow.
class ScopedEnv {
 public:
  ScopedEnv() = default;
  ScopedEnv(const char* name, const std::string& value) { Set(name, value); }
  ~ScopedEnv() {
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      orv::SetEnvironmentValue(it->first.c_str(), it->second ? it->second->c_str() : nullptr);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

  ScopedEnv& Set(const char* name, const char* value) {
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    orv::SetEnvironmentValue(name, value);
    return *this;
  }
  ScopedEnv& Set(const char* name, const std::string& value) { return Set(name, value.c_str()); }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

// A file a test leaves for a person to look at (a picture, a PDF): in the
// test program's build folder (ORV_TEST_BINARY_DIR of the environment, else
// of the build), never in the folder the program was started from.
inline std::string OutputPath(const std::string& name) {
  const char* dir = std::getenv("ORV_TEST_BINARY_DIR");
#ifdef ORV_TEST_BINARY_DIR
  const std::string folder = dir && *dir ? dir : ORV_TEST_BINARY_DIR;
#else
  const std::string folder = dir && *dir ? dir : std::filesystem::temp_directory_path().string();
#endif
  return folder + "/" + name;
}

}  // namespace orv::test
