// Helpers of the print tests: rows of the list as printing reads them
// (document paths, a selection, the screen's columns), a recording printer
// at 254 dpi (one dot is 0.1 mm) with the print loop's information, and
// the texts and lines of a built page in 0.1 mm.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "CacheDocumentFolder.h"
#include "CodePage.h"
#include "ListBuild.h"
#include "ListPrint.h"
#include "ListProgramStrings.h"
#include "OrvPrintJobCommand.h"
#include "PrintInfo.h"
#include "RecordingBackend.h"
#include "TestSupport.h"

namespace orv::test {

class FakeRows : public list::PrintRows {
 public:
  int RowCount() override { return static_cast<int>(paths.size()); }
  bool IsSelected(int row) override { return selected.count(row) != 0; }
  CString DocumentPath(int row) override { return CString(paths[static_cast<size_t>(row)].c_str()); }
  std::vector<list::ScreenColumn> Columns() override { return columns; }

  std::vector<std::string> paths;
  std::set<int> selected;
  std::vector<list::ScreenColumn> columns;
};

// Counts the progress calls, and cancels when asked to.
class CountingProgress : public list::PrintProgress {
 public:
  void StepIt() override { ++steps; }
  bool CancelConfirmed() override { return steps >= cancelAfter; }
  int steps = 0;
  int cancelAfter = 1 << 30;
};

struct RecordedPrinter {
  explicit RecordedPrinter(bool landscape = false)
      : dc(RecordingBackend::PrinterPage(254, landscape ? 2970 : 2100, landscape ? 2100 : 2970)) {
    DEVMODE settings;
    settings.SetDeviceName("orv-test-list-printer");
    settings.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PRINTQUALITY;
    settings.dmPaperSize = DMPAPER_A4;
    settings.dmOrientation = landscape ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
    settings.dmPrintQuality = 254;
    info.m_pPD->m_devMode = settings;
    info.m_pPD->m_bHasDevMode = TRUE;
  }
  RecordingDC dc;
  CPrintInfo info;
};

// A text ('T', its box and alignment) or a line ('L', its ends).
struct PageCmd {
  char kind = '?';
  int left = 0, top = 0, right = 0, bottom = 0;
  std::string text;
  int format = 0;
  bool operator==(const PageCmd& o) const {
    return kind == o.kind && left == o.left && top == o.top && right == o.right && bottom == o.bottom &&
           text == o.text && format == o.format;
  }
};
inline void PrintTo(const PageCmd& c, std::ostream* os) {
  *os << c.kind << "(" << c.left << "," << c.top << "," << c.right << "," << c.bottom << ",\"" << c.text << "\","
      << c.format << ")";
}
inline PageCmd Text(int l, int t, int r, int b, const std::string& text, int format) {
  return PageCmd{'T', l, t, r, b, text, format};
}

// The texts and lines of page index (from 0) of the builder's document.
inline std::vector<PageCmd> PageCommands(list::ListReportBuilder& builder, int index) {
  const COrvPrintJobBlockData* source = builder.Builder().GetPrintJobDocument().GetBlock(index);
  std::vector<PageCmd> out;
  if (!source) return out;
  COrvPrintJobBlockData block = *source;
  COrvPrintJobCommand c;
  while (block.GetNextCommand(c)) {
    if (c.Kind == kPrintJobText)
      out.push_back(Text(c.X1, c.Y1, c.X1 + c.X2, c.Y1 + c.Y2, ToUtf8(c.Text.GetString()), c.Style));
    else if (c.Kind == kPrintJobLine)
      out.push_back(PageCmd{'L', c.X1, c.Y1, c.X2, c.Y2, "", 0});
  }
  return out;
}

// The texts of a page whose box starts at top (one line of the list).
inline std::vector<PageCmd> LineAt(const std::vector<PageCmd>& page, int top) {
  std::vector<PageCmd> line;
  for (const PageCmd& c : page)
    if (c.kind == 'T' && c.top == top) line.push_back(c);
  return line;
}

inline bool HasText(const std::vector<PageCmd>& page, const std::string& text) {
  for (const PageCmd& c : page)
    if (c.kind == 'T' && c.text == text) return true;
  return false;
}

// The program's strings and a data folder of all five kinds.
class ListPrintTest : public ::testing::Test {
 protected:
  orv::test::ProgramStrings strings_;  // first: every other member sees the strings
  void SetUp() override {
    folder::WriteFiveKinds(data_);
  }
  std::string Doc(const char* name) const { return data_ + "/" + name; }

  TempFolder dir_{"orv-list-print"};
  std::string data_ = dir_.File("MeasData");
  std::string ini_ = dir_.File("list.ini");
  const bool kf_ = list::ThisBuild().kf;
};

}  // namespace orv::test
