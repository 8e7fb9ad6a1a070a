// The KF graph, report and CSV library's module: its module state, which
// holds the library's own string table, and the window messages the KF
// programs share with it.
#pragma once

#include "ModuleState.h"
#include "OrvTypes.h"

namespace orv {
ModuleState& Corla6Kf10ModuleState();

// The ids of "ORV::WDX::CopyGraphToClipboard" and "ORV::WDX::GraphColor",
// registered when the library is loaded; the programs register the same
// names and so get the same ids.
UINT KfCopyGraphMessage();
UINT KfGraphColorMessage();
}  // namespace orv

// Puts the library's module state in force for the enclosing scope, so that
// string ids used there refer to this library's own table.
#define CORLA6KF10_MANAGE_STATE() ORV_MANAGE_STATE(::orv::Corla6Kf10ModuleState())
