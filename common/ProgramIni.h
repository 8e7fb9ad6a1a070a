// The program's module ini (the program path with ".ini"), which every
// program of the suite reads and writes its settings in. Tests put a file of
// their own in force; null puts the program's own back.
#pragma once

#include "OrvString.h"

namespace orv {

CString ProgramIniPath();
void SetProgramIniPath(const char* path);

}  // namespace orv
