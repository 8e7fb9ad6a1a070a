// One page (or page block) of a family's report while it is built: a
// print-job queue laid out for the printer of the print loop, with the
// set-up every report page shares (style name, block grid, 20 mm margins,
// the print font in black), texts and lines placed in 0.1 mm, and adding
// the finished page to the report's print-job document.
#pragma once

#include "DC.h"
#include "OrvPrintJobDocumentData.h"
#include "OrvPrintJobQueueData.h"
#include "OrvString.h"
#include "PrintInfo.h"

namespace orv {

// The print font of every report page: keys DefaultFontName and
// DefaultFontSize (tenths of a point) of section "Print" of the settings
// file, with the family's defaults.
struct ReportFont {
  CString name;
  int size = 0;
};
ReportFont ReadReportFont(const CString& iniFile, const CString& defaultName, int defaultSize);
// An integer key of the settings file; the default when the file or key is
// missing.
int ReadReportSetting(const CString& iniFile, const CString& section, const char* key,
                      int defaultValue);

class ReportPage {
 public:
  // grid: the blocks a page holds, columns by rows.
  ReportPage(CDC* dc, CPrintInfo* info, const ReportFont& font, const CString& styleName,
             CSize grid = CSize(1, 1));

  // Empties the queue and sets the page up again for the next page.
  void StartPage();

  // align: 1 left, 2 centred, 4 right.
  void Text(int left, int top, int right, int bottom, const CString& text, int align);
  void Line(int x1, int y1, int x2, int y2);

  COrvPrintJobQueueData& Queue() { return queue_; }
  // The print loop's context (null outside one), for drawings of the page.
  CDC* Dc() const { return dc_; }
  // The print loop's information (null outside one): preview or print.
  CPrintInfo* Info() const { return info_; }
  // The printer's resolution, 0 when the print loop named no printer.
  int Dpi() const { return queue_.GetPageStyle().GetDpi(); }

 private:
  CDC* dc_;
  CPrintInfo* info_;
  ReportFont font_;
  CString styleName_;
  CSize grid_;
  COrvPrintJobQueueData queue_;
};

}  // namespace orv
