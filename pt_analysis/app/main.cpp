// The PT analysis program's entry: its module state in force, then the
// framework runs the application.
#include "App.h"
#include "CorlaRecalcPT.h"
#include "ModuleState.h"
#include "ProgramResources.h"

int main(int argc, char** argv) {
  orv::SetProgramModuleState(&orv::pt::ProgramModuleState());
  static CCorlaRecalcPTApp app;
  return orv::RunWinApp(app, argc, argv);
}
