// The PT data library's module: its module state, which holds the library's
// own string table.
#pragma once

#include "ModuleState.h"

namespace orv {
ModuleState& ImpDpuPt83ModuleState();
}  // namespace orv

// Puts the PT data library's module state in force for the enclosing scope,
// so that string ids loaded there refer to this library's own table.
#define IMPDPUPT83_MANAGE_STATE() ORV_MANAGE_STATE(::orv::ImpDpuPt83ModuleState())
