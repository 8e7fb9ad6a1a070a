// The dialog templates of the method views, built in code: the PT-83/PT-42
// method dialog, its pages and detail dialogs (laid out from their rows in
// MethodViewContent), and the PT-95 sheet's pages and pre-dose dialog.
#pragma once

#include "ModuleState.h"

namespace orv::pt {

void RegisterMethodViewResources(ModuleState& module);

}  // namespace orv::pt
