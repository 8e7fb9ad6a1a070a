#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <string>

#include "ModulePath.h"
#include "Registry.h"

namespace {

std::string RealPath(const char* path) {
  char resolved[PATH_MAX];
  return ::realpath(path, resolved) ? resolved : "";
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(ModulePathTest, FindsTheProgramAndItsLibraries) {
  const std::string program = RealPath("/proc/self/exe");
  ASSERT_FALSE(program.empty());
  EXPECT_EQ(orv::ModuleFilePath(nullptr), program);
  EXPECT_EQ(orv::ModuleFilePath(orv::ThisModule()), program);

  // A function of the platform library lies in that library.
  const HMODULE library = orv::ModuleFromAddress(reinterpret_cast<const void*>(&RegCloseKey));
  ASSERT_NE(library, nullptr);
  EXPECT_NE(library, orv::ThisModule());
  const std::string libraryPath = orv::ModuleFilePath(library);
  EXPECT_TRUE(EndsWith(libraryPath, "/libOrvPlatformCore.so")) << libraryPath;

  char buffer[PATH_MAX];
  EXPECT_EQ(GetModuleFileName(library, buffer, sizeof buffer), libraryPath.size());
  EXPECT_EQ(buffer, libraryPath);
  // Cut to the buffer, terminated, and the buffer's size answered.
  EXPECT_EQ(GetModuleFileName(nullptr, buffer, 5), 5u);
  EXPECT_EQ(std::string(buffer), program.substr(0, 4));

  EXPECT_EQ(orv::ModuleFromAddress(reinterpret_cast<const void*>(16)), nullptr);
  EXPECT_EQ(GetModuleFileName(reinterpret_cast<HMODULE>(16), buffer, sizeof buffer), 0u);
}

TEST(ModulePathTest, NamesTheModuleIni) {
  const struct {
    const char* module;
    const char* ini;
  } cases[] = {
      {"/opt/orvane/CorlaRecalcPT", "/opt/orvane/CorlaRecalcPT.ini"},
      {"/opt/orvane/CorlaRecalcPT.exe", "/opt/orvane/CorlaRecalcPT.ini"},
      {"C:\\Prog\\CorlaRecalcPT.exe", "C:\\Prog\\CorlaRecalcPT.ini"},
      {"/opt/orvane.6/CorlaAnalyzePT", "/opt/orvane.6/CorlaAnalyzePT.ini"},
      {"/opt/orvane/libORVLIB10.so", "/opt/orvane/ORVLIB10.ini"},
      {"/usr/lib/libImpDPUPT83.so.6.0", "/usr/lib/ImpDPUPT83.ini"},
      {"/opt/libfoo.socket", "/opt/libfoo.ini"},
      {"/opt/lib.so", "/opt/lib.ini"},
  };
  for (const auto& c : cases) EXPECT_EQ(orv::ModuleIniPath(c.module), c.ini) << c.module;
}

}  // namespace
