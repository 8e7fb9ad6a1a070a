// The common library's module: its application object and module state.
#pragma once

#include "ModuleState.h"
#include "WinApp.h"

class CORVLIB10App : public CWinApp {
 public:
  CORVLIB10App();
  BOOL InitInstance() override;
};

namespace orv {
// The module state of the common library: its own string table.
ModuleState& OrvLib10ModuleState();
}  // namespace orv

// Puts the common library's module state in force for the enclosing scope.
#define ORVLIB10_MANAGE_STATE() ORV_MANAGE_STATE(::orv::OrvLib10ModuleState())
