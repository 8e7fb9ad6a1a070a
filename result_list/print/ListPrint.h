// The result list's print, without a window: which rows take part, the
// page count of the preparation, and the pages built for each layout, the
// list pages (35 rows a page, the columns as the screen shows them) or the
// family's report of every printable result. The view hands in its rows,
// its progress window and its report builder through the interfaces below.
#pragma once

#include <memory>
#include <vector>

#include "DC.h"
#include "ListPrintLogic.h"
#include "ListPrintRecord.h"
#include "OrvPrintJobQueueData.h"
#include "OrvReportBuilder.h"
#include "PrintInfo.h"

namespace orv::list {

// What printing reads of the list.
class PrintRows {
 public:
  virtual ~PrintRows() = default;
  virtual int RowCount() = 0;
  virtual bool IsSelected(int row) = 0;
  // The row's document: its folder joined with its file name.
  virtual CString DocumentPath(int row) = 0;
  // Every column that may print (PT without the mark column).
  virtual std::vector<ScreenColumn> Columns() = 0;
};

// The progress window of the preparation and the page building; the
// default does nothing (tests, a print without a window).
class PrintProgress {
 public:
  virtual ~PrintProgress() = default;
  virtual void SetRange(int lower, int upper) { (void)lower, (void)upper; }
  virtual void SetPos(int pos) { (void)pos; }
  virtual void StepIt() {}
  // Whether the user confirmed cancelling.
  virtual bool CancelConfirmed() { return false; }
};

// The family's report builder (PT: CPTXPrint, KF: CWDXPrint) as printing
// uses it: every call takes the loaded record of a row.
class ListReportBuilder {
 public:
  virtual ~ListReportBuilder() = default;
  virtual COrvReportBuilder& Builder() = 0;
  virtual int CheckAndAddJobFile(const COrvPrintJobQueueData& queue) = 0;
  // Pages of a layout 1 print of the record (PT layout 4: with the type-2
  // switches).
  virtual int Layout1PageCount(const PrintRecord& record, const PrintSettings& settings, int layout) = 0;
  // The pages (layouts 1 and 4) or the block (layouts 2 and 3) of the
  // record.
  virtual void AddResult(int layout, CDC* dc, CPrintInfo* info, const PrintRecord& record) = 0;
};
std::unique_ptr<ListReportBuilder> MakeListReportBuilder(bool kf);

// A row takes part when it is selected or every row prints.
bool TakesPart(PrintRows& rows, int row, int printAll);

struct PreparedPrint {
  bool cancelled = false;
  int layout = kLayoutList;  // the layout printed
  int printable = 0;         // rows whose document loads
  int pages = 0;
};
// The preparation: counts the printable rows (and the builder's layout 1
// pages) in list order; cancelled when the progress reports a confirmed
// cancel.
PreparedPrint PreparePrint(PrintRows& rows, ListReportBuilder& builder, const PrintSettings& settings,
                           int printAll, bool kf, PrintProgress& progress);

// Builds the pages of a prepared print into the builder (which is emptied
// first).
void BuildPrintPages(PrintRows& rows, ListReportBuilder& builder, const PreparedPrint& prepared, int printAll,
                     bool kf, const char* ini, CDC* dc, CPrintInfo* info, PrintProgress& progress);

// The list pages alone: one line per printed row, numbered with its list
// position; a row whose document does not load takes no line, as the
// preparation did not count it. maxPage is the preparation's page count.
void BuildListPages(PrintRows& rows, ListReportBuilder& builder, int printAll, bool kf, const char* ini,
                    int maxPage, CDC* dc, CPrintInfo* info, PrintProgress& progress);

}  // namespace orv::list
