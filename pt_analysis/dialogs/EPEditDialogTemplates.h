// The layouts of the end-point commands' dialogs, in both languages.
#pragma once

#include "ModuleState.h"

namespace orv::pt {
void RegisterEPEditDialogTemplates(ModuleState& module);
}  // namespace orv::pt
