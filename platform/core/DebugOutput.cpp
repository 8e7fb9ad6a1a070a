#include "DebugOutput.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "CodePage.h"

void OutputDebugString(const char* text) {
  const char* setting = std::getenv("ORV_DEBUG_OUTPUT");
  if (!text || !setting || std::strcmp(setting, "1") != 0) return;
  const std::string utf8 = orv::ToUtf8(text);
  std::fwrite(utf8.data(), 1, utf8.size(), stderr);
  std::fflush(stderr);
}
