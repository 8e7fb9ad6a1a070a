// The coulometric KF analysis program's entry: its module state in force,
// then the framework runs the application.
#include "App.h"
#include "KFApp.h"
#include "KFProgram.h"

int main(int argc, char** argv) {
  orv::SetProgramModuleState(&orv::kf::HCProgramModuleState());
  static CCorlaRecalcHCApp app;
  return orv::RunWinApp(app, argc, argv);
}
