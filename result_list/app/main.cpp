// The entry of both result lists: the build's module state in force, then
// the framework runs the build's application.
#include "App.h"
#include "DocWinApp.h"
#include "ListBuild.h"
#include "ModuleState.h"

int main(int argc, char** argv) {
  orv::SetProgramModuleState(&orv::list::ProgramModuleState());
  static std::unique_ptr<CDocWinApp> app = orv::list::MakeApp();
  return orv::RunWinApp(*app, argc, argv);
}
