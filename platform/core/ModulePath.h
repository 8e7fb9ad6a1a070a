// Paths of the running program and of the loaded libraries, and the module
// ini file that belongs to each.
#pragma once

#include <string>
#include <string_view>

#include "OrvTypes.h"

// The full path of the module that holds the address hModule (null: the
// running program, from /proc/self/exe), copied into buffer as far as it fits
// with a terminator. Answers the length copied, size when the path was cut,
// 0 when the module is unknown.
DWORD GetModuleFileName(HMODULE hModule, LPSTR buffer, DWORD size);

namespace orv {

// The module (program or library) that holds the address; null for an
// address outside every loaded module.
HMODULE ModuleFromAddress(const void* address);
// The module the calling code belongs to.
static inline HMODULE ThisModule() {
  static const char marker = 0;
  return ModuleFromAddress(&marker);
}

// GetModuleFileName as a text: empty when the module is unknown.
std::string ModuleFilePath(HMODULE hModule);

// The path without its extension: cut before the last '.' when that point
// stands behind the last '/' and is not the first character; otherwise the
// whole path.
std::string RemoveFileExt(std::string_view path);

// The module ini beside a module: its path with the extension replaced by
// ".ini" (a program without an extension gets ".ini" appended). A shared
// library "lib<name>.so" (or ".so.<version>") gives "<name>.ini", the name
// its ini file carries in the installation folder on every system.
std::string ModuleIniPath(std::string_view modulePath);

}  // namespace orv
