#include "ProgramIni.h"

#include <mutex>

#include "QFile.h"

namespace orv {
namespace {
std::mutex g_iniMutex;
CString g_iniPath;
}  // namespace

CString ProgramIniPath() {
  {
    std::lock_guard<std::mutex> lock(g_iniMutex);
    if (!g_iniPath.IsEmpty()) return g_iniPath;
  }
  return CQFile::GetModuleIniFile(nullptr);
}

void SetProgramIniPath(const char* path) {
  std::lock_guard<std::mutex> lock(g_iniMutex);
  g_iniPath = path ? path : "";
}

}  // namespace orv
