#include "OpenResult.h"

#include "Log.h"
#include "ModulePath.h"
#include "Process.h"
#include "QFile.h"

namespace orv::list {
namespace {

std::string& FolderOverride() {
  static std::string folder;
  return folder;
}

AnalysisProgram Program(const char* name) { return {CString(name) + ".exe", std::string(name) + kProgramSuffix}; }

}  // namespace

AnalysisProgram AnalysisProgramFor(bool kf, const CString& documentPath) {
  if (!kf) return Program("CorlaRecalcPT");
  CString ext = CQFile::GetFileExt(documentPath);
  ext.MakeLower();
  if (ext == "tdc") return Program("CorlaRecalcHC");
  if (ext == "tdv") return Program("CorlaRecalcHV");
  return {};
}

CString OpenLogLine(bool kf, const AnalysisProgram& program, const CString& documentPath, bool started) {
  CString line;
  const char* outcome = started ? "successed" : "failed";
  if (kf)
    line.Format("Execute %s \"%s\" %s.", program.logName.GetString(), documentPath.GetString(), outcome);
  else
    line.Format("Execute CorlaRecalcPT.exe \"%s\" %s.", documentPath.GetString(), outcome);
  return line;
}

ProgramStarter ProcessStarter() {
  return [](const std::string& program, const std::vector<std::string>& args) {
    ProcessOptions options;
    options.searchPath = false;
    return StartProcess(program, args, options).started;
  };
}

std::string AnalysisProgramFolder() {
  if (!FolderOverride().empty()) return FolderOverride();
  const std::string self = ModuleFilePath(nullptr);
  const std::string::size_type slash = self.rfind('/');
  return slash == std::string::npos ? std::string() : self.substr(0, slash);
}

void SetAnalysisProgramFolder(const std::string& folder) { FolderOverride() = folder; }

bool OpenResult(bool kf, const CString& documentPath, const ProgramStarter& start) {
  const AnalysisProgram program = AnalysisProgramFor(kf, documentPath);
  bool started = false;
  const std::string folder = AnalysisProgramFolder();
  // Only a whole path is started: without the list's own folder there is
  // no program to take.
  if (!program.fileName.empty() && !folder.empty() && folder[0] == '/')
    started = start(folder + "/" + program.fileName, {std::string(documentPath.GetString(), documentPath.GetLength())});
  CLog::LogOut(started ? 2 : 1, OpenLogLine(kf, program, documentPath, started));
  return started;
}

}  // namespace orv::list
