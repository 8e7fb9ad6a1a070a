// The layouts of the sample, reagent, correction, formula, constant-list,
// decimal and titration-curve-setup dialogs, in both languages.
#pragma once

#include "ModuleState.h"

namespace orv::pt {
void RegisterRecalcDialogTemplates(ModuleState& module);
}  // namespace orv::pt
