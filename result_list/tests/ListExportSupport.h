// The list export under test: documents in a folder, the settings in an ini,
// the rows handed in as paths, a progress that records its calls and can
// cancel, and the message boxes answered by script.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CacheDocumentFolder.h"
#include "CodePage.h"
#include "DocumentFiles.h"
#include "ExportCatalogue.h"
#include "ListBuild.h"
#include "ListExport.h"
#include "ListProgramStrings.h"
#include "MessageBox.h"
#include "PrivateProfile.h"
#include "TestSupport.h"

namespace orv::test {

class RecordingExportProgress : public list::ExportProgress {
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
  orv::test::ProgramStrings strings_;  // first: every other member sees the strings
  void SetUp() override {
    std::filesystem::create_directories(data_);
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
  RecordingExportProgress progress_;
  std::vector<std::string> messages_;
};

inline std::string FileText(const std::string& path) {
  const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
  return std::string(bytes.begin(), bytes.end());
}

// The answer of the sqlite3 program to one statement on a database file:
// columns separated by "|", a Null shown as NULL.
inline std::string Sqlite3(const std::string& database, const std::string& sql) {
  int fds[2];
  if (::pipe(fds) != 0) return "(no pipe)";
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], 1);
    ::close(fds[0]);
    ::close(fds[1]);
    ::execlp("sqlite3", "sqlite3", "-batch", "-readonly", "-nullvalue", "NULL", database.c_str(), sql.c_str(),
             static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  std::string out;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) out.append(buffer, static_cast<size_t>(n));
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out += "(sqlite3 failed)";
  return out;
}

}  // namespace orv::test
