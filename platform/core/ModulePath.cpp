#include "ModulePath.h"

#include <link.h>
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

struct ModuleSearch {
  std::uintptr_t address = 0;
  int visited = 0;
  bool found = false;
  bool isProgram = false;
  std::uintptr_t start = 0;
  std::string name;
};

int VisitModule(struct dl_phdr_info* info, size_t, void* data) {
  auto* search = static_cast<ModuleSearch*>(data);
  const bool first = search->visited++ == 0;
  std::uintptr_t lowest = UINTPTR_MAX;
  bool contains = false;
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_LOAD) continue;
    const std::uintptr_t begin = info->dlpi_addr + ph.p_vaddr;
    if (begin < lowest) lowest = begin;
    if (search->address >= begin && search->address < begin + ph.p_memsz) contains = true;
  }
  if (!contains) return 0;
  search->found = true;
  // The dynamic linker reports the program first.
  search->isProgram = first;
  search->start = lowest;
  search->name = info->dlpi_name ? info->dlpi_name : "";
  return 1;
}

ModuleSearch SearchModule(const void* address) {
  ModuleSearch search;
  search.address = reinterpret_cast<std::uintptr_t>(address);
  dl_iterate_phdr(VisitModule, &search);
  return search;
}

std::string ProgramPath() {
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
  if (n <= 0 || static_cast<size_t>(n) >= sizeof buffer) return {};
  return std::string(buffer, static_cast<size_t>(n));
}

}  // namespace

namespace orv {

HMODULE ModuleFromAddress(const void* address) {
  const ModuleSearch search = SearchModule(address);
  return search.found ? reinterpret_cast<HMODULE>(search.start) : nullptr;
}

std::string ModuleFilePath(HMODULE hModule) {
  if (!hModule) return ProgramPath();
  const ModuleSearch search = SearchModule(hModule);
  if (!search.found) return {};
  if (search.isProgram) return ProgramPath();
  if (search.name.empty()) return {};
  char resolved[PATH_MAX];
  if (::realpath(search.name.c_str(), resolved)) return resolved;
  return search.name;
}

std::string RemoveFileExt(std::string_view path) {
  const size_t dot = path.rfind('.');
  const size_t slash = path.rfind('/');
  if (dot != std::string_view::npos && dot >= 1 && (slash == std::string_view::npos || dot > slash))
    return std::string(path.substr(0, dot));
  return std::string(path);
}

std::string ModuleIniPath(std::string_view modulePath) {
  const size_t slash = modulePath.rfind('/');
  const size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
  const std::string_view name = modulePath.substr(nameStart);
  const size_t so = name.rfind(".so");
  if (name.substr(0, 3) == "lib" && so != std::string_view::npos && so > 3) {
    const std::string_view rest = name.substr(so + 3);
    bool version = rest.empty() || rest[0] == '.';
    for (char c : rest) version = version && (c == '.' || (c >= '0' && c <= '9'));
    if (version)
      return std::string(modulePath.substr(0, nameStart)) + std::string(name.substr(3, so - 3)) +
             ".ini";
  }
  return RemoveFileExt(modulePath) + ".ini";
}

}  // namespace orv

DWORD GetModuleFileName(HMODULE hModule, LPSTR buffer, DWORD size) {
  if (!buffer || size == 0) return 0;
  std::string path;
  try {
    path = orv::ModuleFilePath(hModule);
  } catch (...) {
    path.clear();
  }
  if (path.empty()) {
    buffer[0] = '\0';
    return 0;
  }
  if (path.size() < size) {
    std::memcpy(buffer, path.c_str(), path.size() + 1);
    return static_cast<DWORD>(path.size());
  }
  std::memcpy(buffer, path.data(), size - 1);
  buffer[size - 1] = '\0';
  return size;
}
