// Helpers of the result cache tests: a log captured into a file of the test's
// own, a cache database in a temporary folder, and direct reads of its table.
#pragma once

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "CodePage.h"
#include "DaoDatabase.h"
#include "DaoRecordset.h"
#include "Log.h"
#include "TestSupport.h"
#include "UpdateProgress.h"

namespace orv::test {

// The log at level 2 into a file of the folder, set up as the result lists
// set it up: without a lock keyword for the message buffer.
class LogCapture {
 public:
  explicit LogCapture(const std::string& folder) : path_(folder + "/test.log") {
    CLog::SetLogFile(path_.c_str());
    CLog::SetLogLevel(2);
  }
  ~LogCapture() {
    CLog::SetLogFile(nullptr);
    CLog::SetLogLevel(0);
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  // The texts of the lines written so far, without their time stamps.
  std::vector<std::string> Lines() const {
    std::ifstream in(path_, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::vector<std::string> lines;
    std::string text = all.str();
    size_t start = 0;
    for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
      std::string line = text.substr(start, end - start);
      lines.push_back(line.size() >= 22 ? line.substr(22) : line);
    }
    return lines;
  }
  bool Has(const std::string& line) const {
    for (const auto& l : Lines())
      if (l == line) return true;
    return false;
  }
  void Clear() const { std::ofstream(path_, std::ios::trunc); }

 private:
  std::string path_;
};

// Every row of a statement as texts ("NULL" for NULL).
inline std::vector<std::vector<std::string>> TableRows(CDaoDatabase& db, const char* sql) {
  CDaoRecordset rs(&db);
  rs.Open(dbOpenSnapshot, sql, dbReadOnly);
  std::vector<std::vector<std::string>> rows;
  for (; !rs.IsEOF(); rs.MoveNext()) {
    std::vector<std::string> row;
    for (int k = 0; k < rs.GetFieldCount(); ++k) {
      COleVariant v = rs.GetFieldValue(k);
      if (v.IsNull()) {
        row.emplace_back("NULL");
      } else {
        v.ChangeType(VT_BSTR);
        row.push_back(v.strVal.str());
      }
    }
    rows.push_back(row);
  }
  return rows;
}

inline std::vector<std::string> ColumnNames(CDaoDatabase& db, const char* table) {
  CDaoRecordset rs(&db);
  rs.Open(dbOpenTable, table, 0);
  std::vector<std::string> names;
  for (int k = 0; k < rs.GetFieldCount(); ++k) names.push_back(rs.GetFieldName(k).str());
  return names;
}

// Records what the refresh shows: how many windows were made, the names
// shown, and whether a window is open.
struct ProgressRecord {
  int made = 0;
  int open = 0;
  std::vector<std::string> names;
};

class RecordingProgress : public UpdateProgress {
 public:
  explicit RecordingProgress(ProgressRecord& record) : record_(record) {
    ++record_.made;
    ++record_.open;
  }
  ~RecordingProgress() override { --record_.open; }
  void ShowFileName(const char* name) override { record_.names.emplace_back(name); }

 private:
  ProgressRecord& record_;
};

inline UpdateProgressFactory RecordingFactory(ProgressRecord& record) {
  return [&record] { return std::make_unique<RecordingProgress>(record); };
}

// The active code page for the life of the object.
class CodePageScope {
 public:
  explicit CodePageScope(UINT codePage) { SetACP(codePage); }
  ~CodePageScope() { ResetLocaleSettings(); }
  CodePageScope(const CodePageScope&) = delete;
  CodePageScope& operator=(const CodePageScope&) = delete;
};

// Code page 932 text: n times "表" (2 bytes each, the second a backslash).
inline std::string Cp932Text(int characters) {
  std::string text;
  for (int k = 0; k < characters; ++k) text += "\x95\x5c";
  return text;
}

}  // namespace orv::test
