// A stand-in for the word processor registered for documents: a script
// (its path holds a blank) that records each argument it gets on a line of
// its own, registered as the command the hand-off starts; and the text
// values of a registry key in the key's order, as a report template reads
// them.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "FileDialog.h"
#include "PrivateProfile.h"
#include "Process.h"
#include "Registry.h"
#include "TestSupport.h"

namespace orv::test {

// From its making on, the file dialogs shown (the hand-off's template
// dialog) are answered with Cancel, the last one's settings kept here.
struct CancelledFileDialog {
  CancelledFileDialog() {
    orv::SetFileDialogHandler([this](CFileDialog& dialog) {
      shown = true;
      open = dialog.m_bOpenFileDialog;
      defExt = dialog.m_strDefExt;
      filter = dialog.m_strFilter;
      title = dialog.m_strTitle;
      folder = dialog.m_strInitialDir;
      flags = dialog.m_dwFlags;
      return IDCANCEL;
    });
  }
  bool shown = false;
  BOOL open = FALSE;
  CString defExt, filter, title, folder;
  DWORD flags = 0;
};

class WordProcessorStandIn {
 public:
  explicit WordProcessorStandIn(const TempFolder& dir)
      : program_(dir.File("word stand-in.sh")), record_(dir.File("arguments.txt")) {
    std::ofstream(program_) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << record_
                            << ".part\"\n"
                            << "mv \"" << record_ << ".part\" \"" << record_ << "\"\n";
    ::chmod(program_.c_str(), 0755);
  }

  const std::string& Program() const { return program_; }

  // The default value of the word processor's open command.
  static void Register(const std::string& command) {
    CPrivateProfile("HKEY_CLASSES_ROOT\\Word.Document.8\\shell\\open\\command", 1).Set(nullptr, "", command.c_str());
  }

  // The arguments the stand-in received, once it has run.
  std::vector<std::string> Received() const {
    for (int waited = 0; waited < 5000 && !std::filesystem::exists(record_); waited += 10) {
      orv::ReapEndedProcesses();
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::vector<std::string> lines;
    std::ifstream in(record_);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    std::filesystem::remove(record_);
    return lines;
  }

 private:
  std::string program_;
  std::string record_;
};

using RegistryValues = std::vector<std::pair<std::string, std::string>>;

// Every value of a key under HKEY_CURRENT_USER, in the key's order; each
// must be a text.
inline RegistryValues CurrentUserValues(const char* subKey) {
  RegistryValues values;
  HKEY key = nullptr;
  if (RegOpenKeyEx(HKEY_CURRENT_USER, subKey, 0, KEY_READ, &key) != ERROR_SUCCESS) return values;
  for (DWORD i = 0;; ++i) {
    char name[256];
    DWORD nameSize = sizeof name;
    BYTE data[1024];
    DWORD dataSize = sizeof data;
    DWORD type = 0;
    if (RegEnumValue(key, i, name, &nameSize, nullptr, &type, data, &dataSize) != ERROR_SUCCESS) break;
    EXPECT_EQ(type, REG_SZ) << name;
    std::string text(reinterpret_cast<const char*>(data), dataSize);
    while (!text.empty() && text.back() == '\0') text.pop_back();
    values.emplace_back(name, text);
  }
  RegCloseKey(key);
  return values;
}

}  // namespace orv::test
