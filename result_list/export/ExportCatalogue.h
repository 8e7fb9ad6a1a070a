// The output columns of the list export: one fixed catalogue per family (PT
// and KF), numbered as the send list dialog, the CREATE TABLE statement, the
// text line and the database row all count them.
#pragma once

#include <string>
#include <vector>

#include "OrvString.h"
#include "OrvTypes.h"

namespace orv::list {

enum class ExportKind { Text, Integer, Number, Date };

struct ExportColumn {
  const char* definition;  // as CREATE TABLE declares it: "name type"
  ExportKind kind;
  int width;     // a text column's width in bytes; 0 for others
  UINT titleId;  // the dialog's list text
  std::string Name() const;
};

struct ExportFamily {
  bool kf;
  std::vector<ExportColumn> columns;
  // Strings of the run and of the dialog.
  UINT progressTemplate, progressBar, progressStatus, cancelPromptId, captionId;
  UINT initializingId, outputtingId, finishedId, saveFailedId;
  UINT dialogTemplate, noColumnId, overwriteId, textFilterId, databaseFilterId;

  // nullptr outside the catalogue.
  const ExportColumn* Column(int number) const;
};

const ExportFamily& PtExportFamily();
const ExportFamily& KfExportFamily();
// The family of the build that runs.
const ExportFamily& ThisExportFamily();

// The column numbers of an OutputColumns text, in order: the text before each
// "," in turn, an empty entry counting as 0; duplicates and numbers outside
// the catalogue stay.
std::vector<int> ParseOutputColumns(const CString& text);
// The numbers joined with "," (the form OutputColumns stores).
CString JoinOutputColumns(const std::vector<int>& columns);

// "CREATE TABLE ResultList(...)" with the definitions of the catalogue's
// columns in list order; numbers outside the catalogue add nothing.
CString BuildCreateTableSQL(const ExportFamily& family, const std::vector<int>& columns);

}  // namespace orv::list
