// The resources of both result lists built in code: menu 128 in both
// languages, toolbars 128 and 129, the program icon, the About box and the
// refresh window's template.
#pragma once

#include "FrameResources.h"
#include "ModuleState.h"

namespace orv::list {

void RegisterProgramResources(ModuleState& module);
MenuTemplate MainMenu();

}  // namespace orv::list
