// Opening a result: the analysis program of the document's family is started
// beside the running result list with the document's path as its one
// argument. The program is named by its whole path and gets an argument
// list, never a command line for a shell, so a path holding blanks, quotes
// or shell characters arrives as it is, and no program of the same name in
// the current folder or on the search path is ever started in its place.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "OrvString.h"

namespace orv::list {

// The analysis program of a document: its name as the log lines give it
// ("CorlaRecalcPT.exe") and its program file's name. Both are empty for a
// KF document that is neither ".tdc" nor ".tdv".
struct AnalysisProgram {
  CString logName;
  std::string fileName;
};
AnalysisProgram AnalysisProgramFor(bool kf, const CString& documentPath);

// The log line of one start, success or failure.
CString OpenLogLine(bool kf, const AnalysisProgram& program, const CString& documentPath, bool started);

// Starts program (a whole path) with args behind it; true once it runs. The
// list neither waits for the program nor watches it.
using ProgramStarter = std::function<bool(const std::string& program, const std::vector<std::string>& args)>;
ProgramStarter ProcessStarter();

// The folder the analysis programs lie in: the running program's own,
// unless one was set (tests point it at stand-in programs; empty resets).
std::string AnalysisProgramFolder();
void SetAnalysisProgramFolder(const std::string& folder);

// Starts the analysis program of one document and logs the start (level 2)
// or its failure (level 1); a document without a program counts as a failed
// start. Nothing is shown to the user.
bool OpenResult(bool kf, const CString& documentPath, const ProgramStarter& start = ProcessStarter());

}  // namespace orv::list
