// Shared fixture of the KF analysis programs' tests: the program's string
// table in force (volumetric or coulometric) in the language chosen, a
// private registry and module ini, and documents written in a temporary
// folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "AnalysisShell.h"
#include "CodePage.h"
#include "KFAnalysisDoc.h"
#include "KFProgram.h"
#include "KFResources.h"
#include "ModuleState.h"
#include "TestSupport.h"

namespace orv::test {

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The program's text of id in the language in force.
inline CString ProgramText(UINT id) { return shell::LoadProgramString(id); }

class KFTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env_.Set("ORV_REGISTRY_DIR", dir_.File("registry"));
    UseProgram(::orv::kf::kHVProgram);
    UseLanguage(UILanguage::English);
    shell::SetProgramIniPath(Ini().c_str());
  }
  void TearDown() override {
    shell::SetProgramIniPath(nullptr);
    SetProgramModuleState(nullptr);
    ResetLocaleSettings();
  }

  static void UseProgram(const ::orv::kf::KFProgram& program) {
    SetProgramModuleState(&program.module());
    ::orv::kf::RegisterProgramResources(program);
  }
  static void UseLanguage(UILanguage language) {
    SetUILanguage(language);
    SetACP(language == UILanguage::Japanese ? 932 : 1252);
  }
  std::string Ini() const { return dir_.File("CorlaRecalcKF.ini"); }
  std::string Copy(const std::string& from, const std::string& name) {
    const std::string to = dir_.File(name);
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    return to;
  }
  static std::string Fixture(const std::string& name) { return std::string(ORV_TESTDATA_DIR) + "/" + name; }

  // A document as the template makes it: new and empty first.
  template <class Doc>
  std::unique_ptr<Doc> NewDocument() {
    auto document = std::make_unique<Doc>();
    document->m_bAutoDelete = FALSE;
    EXPECT_TRUE(document->OnNewDocument());
    return document;
  }

  TempFolder dir_{"orv-kf-analysis"};
  ScopedEnv env_;
};

}  // namespace orv::test
