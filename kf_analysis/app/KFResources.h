// The KF analysis programs' resources built in code: menu 128 in its two
// languages, the two toolbars, the program's icon and the About box, with
// the Option dialog of the shell; registered for the program's module at
// start.
#pragma once

#include <vector>

#include "FrameResources.h"
#include "KFProgram.h"

namespace orv::kf {

void RegisterProgramResources(const KFProgram& program);
// Menu 128 of the program in the language in force.
MenuTemplate MainMenu(const KFProgram& program);
// The buttons of both toolbars.
std::vector<UINT> ToolbarButtons(const KFProgram& program);

}  // namespace orv::kf
