// The list export run: every row of the list as it is shown (its filter and
// order), read again from its document, written to the output the send list
// dialog set up, under a progress window with a cancel question. Toolkit-free:
// the list view hands in the rows and its progress window.
#pragma once

#include <functional>

#include "ExportCatalogue.h"
#include "OrvString.h"

namespace orv::list {

class ExportProgress {
 public:
  virtual ~ExportProgress() = default;
  virtual void SetStatus(UINT stringId) = 0;
  virtual void SetRange(int rows) = 0;
  virtual void Step() = 0;
  // Whether the user confirmed a cancel since the last call.
  virtual bool CancelConfirmed() = 0;
  // The window goes before the closing message.
  virtual void Close() = 0;
};

struct ExportRows {
  std::function<int()> count;  // -1 when the list cannot be read
  std::function<CString(int)> path;
};

enum class ExportOutcome { Finished, Cancelled, Failed };

// type 0 text, 1 database. Columns and file name from section ResultsOutput
// of the ini. A failure is reported to the user; "finished" follows only a
// run that wrote everything and put its output in place.
ExportOutcome RunListExport(const ExportFamily& family, int type, const char* ini, const ExportRows& rows,
                            ExportProgress& progress);

}  // namespace orv::list
