// The templates of the KF graph setup, decimal and print layout dialogs,
// for the program's module.
#pragma once

#include "ModuleState.h"

namespace orv::kf {
void RegisterSetupDialogTemplates(ModuleState& module);
}  // namespace orv::kf
