// Resources every analysis program registers for its module: the Option
// dialog (whether the views draw on a white background).
#pragma once

#include "ModuleState.h"

namespace orv::shell {

void RegisterOptionDialog(ModuleState& module);

}  // namespace orv::shell
