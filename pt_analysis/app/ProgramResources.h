// The PT analysis program's resources built in code: menu 138 in its two
// languages, toolbars 135 and 136, the program's icons, and the About and
// Option dialogs. Registered for the program's module at start.
#pragma once

#include "FrameResources.h"
#include "ModuleState.h"

namespace orv::pt {

// The program's module state (its string table).
ModuleState& ProgramModuleState();
void RegisterProgramResources(ModuleState& module);
// Menu 138 in the language in force.
MenuTemplate MainMenu();
// The buttons of both toolbars.
std::vector<UINT> ToolbarButtons();

}  // namespace orv::pt
