// What the two builds of the result list do differently, as data: each
// program links the build file of its own (BuildPT.cpp or BuildKF.cpp), the
// rest of the program is one source.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ModuleState.h"
#include "OrvString.h"
#include "ProgramIni.h"
#include "ResultCacheRecord.h"

class CDocument;
class CView;
class CDocWinApp;

namespace orv::list {

struct ListBuild {
  bool kf;
  const char* mutexName;
  UINT titleId;         // the main window's title
  UINT noDataId;        // "The data is not found."
  UINT superimposeBusyId;  // PT: the filter switch refused; 0 in KF
  UINT manualCommand;
  UINT manualFailedId;
  UINT importCommand;
  UINT dateFormatId;   // the titration date's format
  int fileNameField;   // the column of the document's file name
  int aboutProgramVersionId;
  int aboutSuiteVersionId;
  // KF: the frame keeps the framework's title style and returns from the
  // print preview in its toolbar mode; it writes the database before the
  // log is configured.
  bool keepsTitleStyle;
  bool createsDatabaseBeforeLog;
  std::vector<UINT> toolbarButtons;
  std::function<CDocument*()> documentClass;
  std::function<CView*()> viewClass;
};

const ListBuild& ThisBuild();
ModuleState& ProgramModuleState();
std::unique_ptr<CDocWinApp> MakeApp();

// The text of one cell: field is the column's cache field. False for a
// column without a text (the PT mark column).
bool CellText(const CResultCacheRecord& row, int field, CString& text);

using orv::ProgramIniPath;
using orv::SetProgramIniPath;

}  // namespace orv::list
