// A temporary installation for the set-up extension's tests: an install
// folder (with a blank in its name) holding the files as the installer
// delivers them, a set-up ini, an emulated registry of its own, and the
// test recorder standing in for every program the extension starts.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ArgRecord.h"
#include "Registry.h"
#include "TestSupport.h"

namespace orv::test {

namespace fs = std::filesystem;

struct FamilyFiles {
  std::string englishDelivered, englishWorking, japaneseDelivered, japaneseWorking;
};

// The delivered and working names, built here from the name pattern of the
// three report families.
inline std::vector<FamilyFiles> TemplateFiles() {
  std::vector<FamilyFiles> files;
  for (const char* family : {"PT-83,PT-42", "HV-83", "HC-83"}) {
    const std::string base = std::string("TitrationResults(Corla6 ") + family + ") for Word ";
    files.push_back({base + "98,2000,2002,2003,2007,2010_en.dot",
                     base + "98,2000,2002,2003,2007,2010.dot",
                     base + "97,98,2000,2002,2003,2007,2010_jp.dot",
                     base + "97,98,2000,2002,2003,2007,2010.dot"});
  }
  return files;
}

class SetupSandbox {
 public:
  static constexpr char kTail[] = "Corla6PT";

  explicit SetupSandbox(const char* templateFolder = "WORD") : templateFolder_(templateFolder) {
    if (temp_.Path().empty()) ADD_FAILURE() << "no temporary folder";
    root_ = temp_.Path();
    install_ = root_ + "/Corla6 Suite/";
    fs::create_directories(install_ + templateFolder_);
    fs::create_directories(root_ + "/registry");
    fs::create_directories(root_ + "/cwd");
    registry_.emplace("ORV_REGISTRY_DIR", root_ + "/registry");
    record_.emplace("ORV_ARG_RECORD", root_ + "/records");
    for (const auto& f : TemplateFiles())
      for (const auto* name : {&f.englishDelivered, &f.japaneseDelivered})
        Write(templateFolder_ + "/" + *name, *name);
    Write("Corla6_en.pdf", "Corla6_en.pdf");
    Write("Corla6_jp.pdf", "Corla6_jp.pdf");
    AddProgram("Data Capture/ORVCACLS");
  }
  ~SetupSandbox() {
    record_.reset();
    registry_.reset();
  }
  SetupSandbox(const SetupSandbox&) = delete;
  SetupSandbox& operator=(const SetupSandbox&) = delete;

  const std::string& Root() const { return root_; }
  // Ends with '/'.
  const std::string& InstallFolder() const { return install_; }
  std::string InstallPath() const { return install_ + kTail; }
  std::string IniPath() const { return root_ + "/setup.ini"; }
  std::string WorkFolder() const { return root_ + "/cwd"; }
  std::string RecordFile() const { return root_ + "/records"; }
  std::string TemplatePath(const std::string& name) const {
    return install_ + templateFolder_ + "/" + name;
  }

  void WriteIni(const std::string& text) const {
    std::ofstream(IniPath(), std::ios::binary) << text;
  }
  // A file below the install folder.
  void Write(const std::string& relative, const std::string& content) const {
    std::ofstream(install_ + relative, std::ios::binary) << content;
  }
  // The recorder under a name below the install folder.
  void AddProgram(const std::string& relative) const {
    const fs::path path = install_ + relative;
    fs::create_directories(path.parent_path());
    fs::create_symlink(ORV_ARG_RECORDER, path);
  }
  void CreateSuiteKey() const {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Orvane\\Corla6", 0, nullptr,
                             REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(key);
  }

  // Content of a file, "<missing>" when there is none.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<missing>";
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The value's bytes as stored, "<missing>" when there is none.
  static std::string RegistryValue(const char* keyPath, const char* name, DWORD* type = nullptr) {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, keyPath, 0, KEY_READ, &key) != ERROR_SUCCESS)
      return "<missing>";
    BYTE data[256];
    DWORD size = sizeof data;
    const LONG r = RegQueryValueEx(key, name, nullptr, type, data, &size);
    RegCloseKey(key);
    return r == ERROR_SUCCESS ? std::string(reinterpret_cast<char*>(data), size) : "<missing>";
  }

  // The templates and the manual of one language under their working names,
  // the files as delivered gone.
  void ExpectLanguageFiles(bool japanese) const {
    for (const auto& f : TemplateFiles()) {
      EXPECT_EQ(Read(TemplatePath(japanese ? f.japaneseWorking : f.englishWorking)),
                japanese ? f.japaneseDelivered : f.englishDelivered);
      EXPECT_EQ(Read(TemplatePath(japanese ? f.englishWorking : f.japaneseWorking)), "<missing>");
      EXPECT_FALSE(fs::exists(TemplatePath(f.englishDelivered)));
      EXPECT_FALSE(fs::exists(TemplatePath(f.japaneseDelivered)));
    }
    EXPECT_EQ(Read(install_ + "Corla6.pdf"), japanese ? "Corla6_jp.pdf" : "Corla6_en.pdf");
    EXPECT_FALSE(fs::exists(install_ + "Corla6_en.pdf"));
    EXPECT_FALSE(fs::exists(install_ + "Corla6_jp.pdf"));
  }

  // The argument lists of the started programs by program path, once count
  // programs have recorded theirs.
  std::map<std::string, std::vector<std::string>> StartedPrograms(size_t count) const {
    std::map<std::string, std::vector<std::string>> started;
    for (const auto& record : WaitForArgRecords(RecordFile(), count)) {
      if (record.args.empty()) continue;
      started[record.args[0]] =
          std::vector<std::string>(record.args.begin() + 1, record.args.end());
    }
    return started;
  }

 private:
  orv::test::TempFolder temp_{"orv-setup"};
  std::string templateFolder_;
  std::string root_;
  std::string install_;
  std::optional<ScopedEnv> registry_;
  std::optional<ScopedEnv> record_;
};

// A 32-byte registry value as the extension writes it: the text, padded
// with zero bytes.
inline std::string Padded32(const std::string& text) {
  std::string value = text;
  value.resize(32, '\0');
  return value;
}

}  // namespace orv::test
