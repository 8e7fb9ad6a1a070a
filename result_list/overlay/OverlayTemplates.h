// The layouts of the superimpose window (135), the graph setting dialog
// (132) and the colour palette popup (5100), in both languages.
#pragma once

#include "ModuleState.h"

namespace orv::overlay {

// Registers the three templates with module (the program's).
void RegisterOverlayTemplates(ModuleState& module);

}  // namespace orv::overlay
