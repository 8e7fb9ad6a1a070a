// The templates of the KF method view for the program's module: the
// volumetric dialog with its two pages, or the coulometric dialog.
#pragma once

#include "ModuleState.h"

namespace orv::kf {
void RegisterMethodViewTemplates(ModuleState& module, bool volumetric);
}  // namespace orv::kf
