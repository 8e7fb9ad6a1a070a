// The result list's string table in force, in English (code page 1252) or
// Japanese (932), for as long as the guard lives: a test fixture holds one
// as its first member, so every other member sees the program's strings.
#pragma once

#include "CodePage.h"
#include "ListBuild.h"
#include "ModuleState.h"

namespace orv::test {

class ProgramStrings {
 public:
  explicit ProgramStrings(UILanguage language = UILanguage::English) {
    SetProgramModuleState(&list::ProgramModuleState());
    Use(language);
  }
  ~ProgramStrings() {
    SetProgramModuleState(nullptr);
    ResetLocaleSettings();
  }
  ProgramStrings(const ProgramStrings&) = delete;
  ProgramStrings& operator=(const ProgramStrings&) = delete;

  static void Use(UILanguage language) {
    SetUILanguage(language);
    SetACP(language == UILanguage::Japanese ? 932 : 1252);
  }
};

}  // namespace orv::test
