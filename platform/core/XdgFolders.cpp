#include "XdgFolders.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <vector>

#include "AtomicFile.h"

namespace orv {
namespace {

std::string AbsoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && value[0] == '/' ? std::string(value) : std::string();
}

// The first absolute entry of a ':'-separated list.
std::string FirstAbsolute(const char* name, const char* fallback) {
  const char* value = std::getenv(name);
  std::string_view list = value ? value : "";
  while (!list.empty()) {
    const size_t colon = list.find(':');
    std::string_view entry = list.substr(0, colon);
    while (entry.size() > 1 && entry.back() == '/') entry.remove_suffix(1);
    if (!entry.empty() && entry[0] == '/') return std::string(entry);
    if (colon == std::string_view::npos) break;
    list.remove_prefix(colon + 1);
  }
  return fallback;
}

std::string BelowHome(const char* relative) {
  const std::string home = HomeFolder();
  return home.empty() ? std::string() : home + "/" + relative;
}

}  // namespace

std::string HomeFolder() {
  std::string home = AbsoluteEnv("HOME");
  if (home.empty()) {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
        found->pw_dir && found->pw_dir[0] == '/')
      home = found->pw_dir;
  }
  while (home.size() > 1 && home.back() == '/') home.pop_back();
  return home;
}

std::string XdgConfigHome() {
  const std::string env = AbsoluteEnv("XDG_CONFIG_HOME");
  return env.empty() ? BelowHome(".config") : env;
}

std::string XdgDataHome() {
  const std::string env = AbsoluteEnv("XDG_DATA_HOME");
  return env.empty() ? BelowHome(".local/share") : env;
}

std::string XdgConfigDir() { return FirstAbsolute("XDG_CONFIG_DIRS", "/etc/xdg"); }

std::string XdgDataDir() { return FirstAbsolute("XDG_DATA_DIRS", "/usr/local/share"); }

std::string XdgUserDir(const char* name, const char* fallback) {
  const std::string home = HomeFolder();
  if (home.empty()) return {};
  std::string data;
  const std::string config = XdgConfigHome();
  if (!config.empty() && ReadWholeFile(config + "/user-dirs.dirs", data)) {
    const std::string key = std::string("XDG_") + name + "_DIR=\"";
    size_t pos = 0;
    while (pos < data.size()) {
      size_t end = data.find('\n', pos);
      if (end == std::string::npos) end = data.size();
      std::string_view line(data.data() + pos, end - pos);
      pos = end + 1;
      if (line.substr(0, key.size()) != key) continue;
      line.remove_prefix(key.size());
      const size_t quote = line.find('"');
      if (quote == std::string_view::npos) continue;
      line = line.substr(0, quote);
      if (line.substr(0, 5) == "$HOME") return home + std::string(line.substr(5));
      if (!line.empty() && line[0] == '/') return std::string(line);
    }
  }
  return home + "/" + fallback;
}

bool IsFolder(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace orv
