#include "ListExport.h"

#include "Log.h"
#include "MessageBox.h"
#include "PrivateProfile.h"
#include "ResultListOutput.h"

namespace orv::list {
namespace {

void Log(int level, const char* format, const char* text) {
  CString line;
  line.Format(format, text);
  CLog::LogOut(level, line);
}

}  // namespace

ExportOutcome RunListExport(const ExportFamily& family, int type, const char* ini, const ExportRows& rows,
                            ExportProgress& progress) {
  CResultListOutput output(family);
  output.LoadColumns(ini);
  progress.SetStatus(family.initializingId);
  const CString path = CPrivateProfile(ini, 0).Get("ResultsOutput", "OutputFilename", "");

  auto fail = [&](bool showSaveFailed) {
    output.Close();
    progress.Close();
    if (showSaveFailed) AfxMessageBox(family.saveFailedId, MB_OK | MB_ICONSTOP);
    return ExportOutcome::Failed;
  };

  if (!output.Open(path, type)) {
    if (type == 0) {
      Log(1, "Cannot save file : %s", path);
      return fail(true);
    }
    return fail(false);  // the database error was reported
  }
  if (type == 0) Log(2, "Open CSV file : %s", path);

  const int count = rows.count ? rows.count() : -1;
  const int total = count > 0 ? count : 0;
  progress.SetStatus(family.outputtingId);
  progress.SetRange(total);
  bool cancelled = false;
  for (int row = 0; row < total; ++row) {
    if (progress.CancelConfirmed()) {
      cancelled = true;
      break;
    }
    const CString document = rows.path(row);
    if (output.WriteResult(document) == CResultListOutput::kFailed) return fail(type == 0);
    progress.Step();
  }

  if (cancelled) {
    // Nothing of a cancelled run replaces the file chosen.
    output.Close();
    progress.Close();
    return ExportOutcome::Cancelled;
  }
  // The writer has logged why its output could not be put in place.
  if (!output.Commit()) return fail(true);
  Log(2, type == 0 ? "Close CSV file : %s" : "Close MDB file : %s", path);
  output.Close();
  progress.Close();
  AfxMessageBox(family.finishedId, MB_OK | MB_ICONINFORMATION);
  return ExportOutcome::Finished;
}

}  // namespace orv::list
