// The list export under test: documents in a folder, the settings in an ini,
// the rows handed in as paths, a progress that records its calls and can
// cancel, and the message boxes answered by script.
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include "CacheDocumentFolder.h"
#include "CodePage.h"
#include "DocumentFiles.h"
#include "ExportCatalogue.h"
#include "ListBuild.h"
#include "ListExport.h"
#include "MessageBox.h"
#include "PrivateProfile.h"
#include "TestSupport.h"

namespace orv::test {

class RecordingProgress : public list::ExportProgress {
 public:
  void SetStatus(UINT id) override { statuses.push_back(id); }
  void SetRange(int rows) override { range = rows; }
  void Step() override { ++steps; }
  bool CancelConfirmed() override {
    if (onAsk) onAsk(asks);
    return ++asks > cancelAfter && cancelAfter >= 0;
  }
  void Close() override { ++closed; }

  std::vector<UINT> statuses;
  int range = -1;
  int steps = 0;
  int asks = 0;
  int closed = 0;
  int cancelAfter = -1;  // the ask after this many rows says yes
  std::function<void(int)> onAsk;
};

class ListExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramModuleState(&list::ProgramModuleState());
    SetUILanguage(UILanguage::English);
    SetACP(1252);
    std::filesystem::create_directories(data_);
  }
  void TearDown() override {
    SetProgramModuleState(nullptr);
    ResetLocaleSettings();
  }

  void Settings(const std::string& columns, const std::string& file) {
    CPrivateProfile ini(ini_.c_str(), 0);
    ini.Set("ResultsOutput", "OutputColumns", columns.c_str());
    ini.Set("ResultsOutput", "OutputFilename", file.c_str());
  }
  std::string Document(const std::string& name) const { return data_ + "/" + name; }

  // Runs the export of the documents in that order; the texts of the
  // message boxes shown are in messages_.
  list::ExportOutcome Run(int type, const std::vector<std::string>& documents, std::vector<int> answers = {}) {
    ScriptedPrompt prompt(answers);
    list::ExportRows rows{[&] { return static_cast<int>(documents.size()); },
                          [&](int row) { return CString(documents[static_cast<size_t>(row)].c_str()); }};
    const list::ExportOutcome outcome =
        list::RunListExport(list::ThisExportFamily(), type, ini_.c_str(), rows, progress_);
    messages_.clear();
    for (const CString& text : prompt.Texts()) messages_.push_back(text.str());
    return outcome;
  }

  TempFolder dir_{"orv-list-export"};
  std::string ini_ = dir_.File("list.ini");
  std::string data_ = dir_.File("data");
  std::string out_ = dir_.File("out");
  RecordingProgress progress_;
  std::vector<std::string> messages_;
};

inline std::string FileText(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// Runs body with the file-size limit at limit bytes, as a full disk stops a
// writer; the limit signal is ignored so that the write fails instead.
inline void WithFileSizeLimit(rlim_t limit, const std::function<void()>& body) {
  struct rlimit saved {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  struct sigaction ignore {}, previous {};
  ignore.sa_handler = SIG_IGN;
  ::sigaction(SIGXFSZ, &ignore, &previous);
  struct rlimit small = saved;
  small.rlim_cur = limit;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  body();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &previous, nullptr);
}

}  // namespace orv::test
