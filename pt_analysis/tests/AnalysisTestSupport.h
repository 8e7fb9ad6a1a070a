// Shared fixture of the PT analysis program's tests: the program's string
// table in force in the language chosen, a private registry and module ini,
// the sample documents and copies of fixtures in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <cstdint>
#include <string>
#include <vector>

#include "AnalysisLogic.h"
#include "CodePage.h"
#include "MessageBox.h"
#include "ModuleState.h"
#include "OperatorCtrl.h"
#include "ProgramResources.h"
#include "TestSupport.h"

namespace orv::test {

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  WriteBytes(path, std::string(bytes.begin(), bytes.end()));
}

// The sample documents as stored with the sources.
inline std::string StoredSampleFolder() { return std::string(ORV_TESTDATA_DIR) + "/sample"; }
// This test process's own copy of the samples: the record locks a document
// exclusively while it reads it, so two test processes reading the stored
// file at the same moment would refuse one of them.
inline std::string SampleFolder() {
  static TempFolder copy("orv-samples");
  static const bool copied = [] {
    std::error_code ignored;
    std::filesystem::copy(StoredSampleFolder(), copy.Path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                          ignored);
    return true;
  }();
  (void)copied;
  return copy.Path();
}
inline std::string SamplePT83() { return SampleFolder() + "/pt83-two-endpoints.tda"; }
inline std::string SamplePT42() { return SampleFolder() + "/pt42-one-endpoint.tda"; }

// The program's text of id in the language in force, as code-page text.
inline CString ProgramText(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

class AnalysisTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env_.Set("ORV_REGISTRY_DIR", dir_.File("registry"));
    SetProgramModuleState(&pt::ProgramModuleState());
    pt::RegisterProgramResources(pt::ProgramModuleState());
    UseLanguage(UILanguage::English);
    pt::SetProgramIniPath(dir_.File("CorlaRecalcPT.ini").c_str());
  }
  void TearDown() override {
    pt::SetProgramIniPath(nullptr);
    SetProgramModuleState(nullptr);
    ResetLocaleSettings();
  }

  static void UseLanguage(UILanguage language) {
    SetUILanguage(language);
    SetACP(language == UILanguage::Japanese ? 932 : 1252);
  }
  // A copy of a file in the test's folder under another name.
  std::string Copy(const std::string& from, const std::string& name) {
    const std::string to = dir_.File(name);
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
    return to;
  }
  std::string Ini() const { return dir_.File("CorlaRecalcPT.ini"); }

  TempFolder dir_{"orv-pt-analysis"};
  ScopedEnv env_;
};

}  // namespace orv::test
