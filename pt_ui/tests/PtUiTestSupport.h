// A pretend calling program for the tests of the PT library: its string
// table (the title endings and ids that the library also has) in force
// while an object lives.
#pragma once

#include "ModuleState.h"

extern const orv::StringEntry PtUiTestProgramStrings[];
extern const std::size_t PtUiTestProgramStringsCount;

namespace ptuitest {

inline orv::ModuleState& Program() {
  static orv::ModuleState program("PT ui test program", PtUiTestProgramStrings, PtUiTestProgramStringsCount);
  return program;
}

class ProgramInForce {
 public:
  ProgramInForce() { orv::SetProgramModuleState(&Program()); }
  ~ProgramInForce() { orv::SetProgramModuleState(nullptr); }
  ProgramInForce(const ProgramInForce&) = delete;
  ProgramInForce& operator=(const ProgramInForce&) = delete;
};

}  // namespace ptuitest
