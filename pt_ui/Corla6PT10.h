// The PT graph and report library's module: its module state, which holds
// the library's own string table and dialog templates.
#pragma once

#include "ModuleState.h"

namespace orv {
ModuleState& Corla6Pt10ModuleState();
}  // namespace orv

// Puts the library's module state in force for the enclosing scope, so that
// string and dialog ids used there refer to this library's own tables.
#define CORLA6PT10_MANAGE_STATE() ORV_MANAGE_STATE(::orv::Corla6Pt10ModuleState())
