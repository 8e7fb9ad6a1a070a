#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OrvPrintJobDocumentData.h"
#include "PrintJobTestSupport.h"

using orv_test::MakeSettings;
using orv_test::RecordingPrinter;
using orv_test::ScriptedPrintDialog;

namespace {

// A job whose block is one MoveTo(id, 0): where it lands tells which block
// was drawn and at which offset.
COrvPrintJobQueueData Job(const COrvPrintJobPageStyle& style, int id) {
  COrvPrintJobQueueData queue;
  queue.GetPageStyle() = style;
  COrvPrintJobCommand c;
  c.SetMoveTo(id, 0);
  queue.AddCommand(c);
  return queue;
}

COrvPrintJobPageStyle ReportStyle(CSize grid, int direction) {
  COrvPrintJobPageStyle style;
  orv_test::SetReportLayout(style, grid, direction);
  return style;
}

// The document's page style after the print loop's settings were taken.
CPrintInfo* LoopInfo(CPrintInfo& info, const DEVMODE& settings, UINT page, BOOL preview) {
  info.m_pPD->m_devMode = settings;
  info.m_pPD->m_bHasDevMode = TRUE;
  info.m_nCurPage = page;
  info.m_bPreview = preview;
  return &info;
}

TEST(PrintJobDocument, JoinsJobsOfEqualPageStyleOnly) {
  COrvPrintJobDocumentData doc;
  EXPECT_EQ(doc.IsPrintOutBlockExist(), 0);
  COrvPrintJobPageStyle style = ReportStyle(CSize(2, 2), 1);

  // An empty document takes the first job's page style, whatever it had.
  COrvPrintJobPageStyle other = ReportStyle(CSize(1, 1), 2);
  ASSERT_EQ(doc.CheckAndAddJobFile(Job(other, 0)), 1);
  doc.Initialize();
  EXPECT_EQ(doc.GetBlockCount(), 0);
  ASSERT_EQ(doc.CheckAndAddJobFile(Job(style, 1)), 1);
  EXPECT_TRUE(doc.GetPageStyle() == style);

  COrvPrintJobPageStyle top = style;
  top.SetTopMargin(201);
  EXPECT_EQ(doc.CheckAndAddJobFile(Job(top, 2)), 0);
  EXPECT_EQ(doc.GetBlockCount(), 1);
  EXPECT_EQ(doc.CheckAndAddJobFile(Job(style, 2)), 1);
  EXPECT_EQ(doc.CheckAndAddJobFile(Job(style, 3)), 1);
  EXPECT_EQ(doc.IsPrintOutPageExist(0), 0);  // three of four
  EXPECT_EQ(doc.IsPrintOutPageExist(1), 1);
  EXPECT_EQ(doc.CheckAndAddJobFile(Job(style, 4)), 1);
  EXPECT_EQ(doc.IsPrintOutPageExist(0), 1);
  EXPECT_EQ(doc.IsPrintOutBlockExist(), 1);

  const COrvPrintJobDocumentData copy(doc);
  EXPECT_EQ(copy.GetBlockCount(), 4);
  EXPECT_TRUE(copy.GetPageStyle() == style);

  // The blocks in the order added; none outside.
  for (int i = 0; i < 4; ++i) {
    ASSERT_NE(copy.GetBlock(i), nullptr) << i;
    COrvPrintJobBlockData block = *copy.GetBlock(i);
    COrvPrintJobCommand c;
    ASSERT_EQ(block.GetNextCommand(c), 1);
    EXPECT_EQ(c.X1, i + 1);
  }
  EXPECT_EQ(copy.GetBlock(-1), nullptr);
  EXPECT_EQ(copy.GetBlock(4), nullptr);
}

TEST(PrintJobDocument, AddsAJobFileByItsPath) {
  orv_test::TempFolder dir;
  COrvPrintJobPageStyle style = ReportStyle(CSize(1, 2), 1);
  COrvPrintJobQueueData job = Job(style, 7);
  const std::string path = dir.File("job.xml");
  ASSERT_EQ(job.SaveJobFile(path.c_str()), 1);
  COrvPrintJobDocumentData doc;
  EXPECT_EQ(doc.CheckAndAddJobFile(dir.File("missing.xml").c_str()), 0);
  ASSERT_EQ(doc.CheckAndAddJobFile(path.c_str()), 1);
  ASSERT_EQ(doc.CheckAndAddJobFile(path.c_str()), 1);
  EXPECT_EQ(doc.GetBlockCount(), 2);
  EXPECT_TRUE(doc.GetPageStyle() == style);
}

// Five blocks, two to a page, printed at once on a recording printer chosen
// in the (scripted) print dialog.
TEST(PrintJobDocument, PrintOutPutsFiveBlocksOnThreePages) {
  RecordingPrinter printer(254, 2100, 2970);  // 254 dpi: 1 pixel = 0.1 mm
  const DEVMODE settings = MakeSettings(DMPAPER_A4, DMORIENT_PORTRAIT, 254);
  COrvPrintJobQueueData chooser;
  {
    ScriptedPrintDialog dialog(true, &settings, printer.hdc);
    ASSERT_EQ(chooser.GetPageStyle().SelectPrinter(), 1);
  }
  COrvPrintJobPageStyle style = chooser.GetPageStyle();
  orv_test::SetReportLayout(style, CSize(1, 2), 1);
  COrvPrintJobDocumentData doc;
  for (int id = 1; id <= 5; ++id) ASSERT_EQ(doc.CheckAndAddJobFile(Job(style, id)), 1);
  ASSERT_EQ(doc.MovePrinterDC(chooser.GetPageStyle()), 1);

  ASSERT_EQ(doc.PrintOut(), 1);
  std::string pages;
  for (const orv::DcCall& call : printer.recorder->Calls()) {
    if (call.name == "StartDoc") pages += "[" + call.text + "] ";
    if (call.name == "StartPage") pages += "{ ";
    if (call.name == "MoveTo") pages += call.ToString() + " ";
    if (call.name == "EndPage") pages += "} ";
    if (call.name == "EndDoc") pages += "end";
  }
  // Block height (2970 - 400) / 2 = 1285: the second block of a page is 1285
  // lower; the margins put everything 200 in.
  EXPECT_EQ(pages,
            "[ORV Test Report] { MoveTo(201,200) MoveTo(202,1485) } { MoveTo(203,200) "
            "MoveTo(204,1485) } { MoveTo(205,200) } end");
  EXPECT_EQ(printer.recorder->Count("SaveDC"), 5);
  EXPECT_EQ(printer.recorder->Count("RestoreDC"), 5);

  // The context stays with the document for the next print; the blocks too.
  EXPECT_EQ(doc.GetPageStyle().GetSelectedPrinterDC(), printer.hdc);
  EXPECT_EQ(doc.GetBlockCount(), 5);

  // The print loop: page 2 draws blocks 3 and 4 and leaves the pages alone.
  orv::RecordingDC loopDc(orv::RecordingBackend::PrinterPage(254, 2100, 2970));
  CPrintInfo info;
  doc.OnPrint(&loopDc, LoopInfo(info, settings, 2, FALSE));
  EXPECT_EQ(loopDc.Recorder().Names(),
            "SaveDC MoveTo RestoreDC SaveDC MoveTo RestoreDC");
  EXPECT_EQ(orv_test::CallTexts(loopDc.Recorder(), "MoveTo"),
            (std::vector<std::string>{"MoveTo(203,200)", "MoveTo(204,1485)"}));
  // A page beyond the last draws nothing and still succeeds.
  loopDc.Recorder().Clear();
  EXPECT_EQ(doc.PrintOutMain(&loopDc, 4, 0), 1);
  EXPECT_EQ(loopDc.Recorder().Count("MoveTo"), 0);
  // The preview of all pages draws every block without page calls.
  EXPECT_EQ(doc.PrintOutMain(&loopDc, -1, 1), 1);
  EXPECT_EQ(loopDc.Recorder().Count("MoveTo"), 5);
  EXPECT_EQ(loopDc.Recorder().Count("StartPage"), 0);
}

// A paper code outside the table (70) in the print loop's settings: the
// blocks are placed on the context's page, not on a page of 0 x 0.
TEST(PrintJobDocument, APaperCodeOutsideTheTablePrintsOnTheContextsPage) {
  COrvPrintJobPageStyle style = ReportStyle(CSize(1, 2), 1);
  COrvPrintJobDocumentData doc;
  ASSERT_EQ(doc.CheckAndAddJobFile(Job(style, 1)), 1);
  ASSERT_EQ(doc.CheckAndAddJobFile(Job(style, 2)), 1);
  orv::RecordingDC dc(orv::RecordingBackend::PrinterPage(254, 2100, 2970));
  CPrintInfo info;
  doc.OnPrint(&dc, LoopInfo(info, MakeSettings(70, DMORIENT_PORTRAIT, 254), 1, FALSE));
  EXPECT_EQ(doc.GetPageStyle().GetPaperSize(), CSize(2100, 2970));
  EXPECT_EQ(orv_test::CallTexts(dc.Recorder(), "MoveTo"),
            (std::vector<std::string>{"MoveTo(201,200)", "MoveTo(202,1485)"}));
}

TEST(PrintJobDocument, BlocksOfAnA4TwoByTwoGridInBothOrientationsAndOrders) {
  struct Case {
    short orientation;
    int direction;
    std::vector<std::string> places;  // 0.1 mm; the page is drawn at 254 dpi
  };
  // Portrait blocks are 850 x 1285, landscape ones 1285 x 850; each place is
  // the margin (200) plus the block's position in the grid.
  const Case cases[] = {
      {DMORIENT_PORTRAIT, 2,
       {"MoveTo(200,200)", "MoveTo(1050,200)", "MoveTo(200,1485)", "MoveTo(1050,1485)"}},
      {DMORIENT_PORTRAIT, 1,
       {"MoveTo(200,200)", "MoveTo(200,1485)", "MoveTo(1050,200)", "MoveTo(1050,1485)"}},
      {DMORIENT_LANDSCAPE, 2,
       {"MoveTo(200,200)", "MoveTo(1485,200)", "MoveTo(200,1050)", "MoveTo(1485,1050)"}},
      {DMORIENT_LANDSCAPE, 1,
       {"MoveTo(200,200)", "MoveTo(200,1050)", "MoveTo(1485,200)", "MoveTo(1485,1050)"}},
      {DMORIENT_PORTRAIT, 0,
       {"MoveTo(200,200)", "MoveTo(200,200)", "MoveTo(200,200)", "MoveTo(200,200)"}},
  };
  for (const Case& c : cases) {
    COrvPrintJobDocumentData doc;
    for (int i = 0; i < 4; ++i) doc.CheckAndAddJobFile(Job(ReportStyle(CSize(2, 2), c.direction), 0));
    const bool landscape = c.orientation == DMORIENT_LANDSCAPE;
    orv::RecordingDC dc(
        orv::RecordingBackend::PrinterPage(254, landscape ? 2970 : 2100, landscape ? 2100 : 2970));
    CPrintInfo info;
    doc.OnPrint(&dc, LoopInfo(info, MakeSettings(DMPAPER_A4, c.orientation, 254), 1, FALSE));
    EXPECT_EQ(orv_test::CallTexts(dc.Recorder(), "MoveTo"), c.places)
        << c.orientation << "/" << c.direction;
  }
}

TEST(PrintJobDocument, MarginsInPixelsOfTheContext) {
  struct Case {
    int unit;
    int top, left, bottom, right;  // expected Prn margins
  };
  // 600 dpi, printable area 50 and 60 pixels in from the paper's corner,
  // paper 4960 x 7015 pixels; margins 200, 300, 400, 500 (top, bottom, left,
  // right).
  const Case cases[] = {
      {2, 472 - 60, 944 - 50, 7015 - 708 - 472, 4960 - 1181 - 944},
      {3, 200 - 60, 400 - 50, 7015 - 300 - 200, 4960 - 500 - 400},
      {1, 24 - 60, 48 - 50, 7015 - 36 - 24, 4960 - 60 - 48},
  };
  for (const Case& c : cases) {
    orv::RecordingBackend::Options options = orv::RecordingBackend::PrinterPage(600, 2100, 2970);
    options.physicalOffsetX = 50;
    options.physicalOffsetY = 60;
    options.physicalWidth = 4960;
    options.physicalHeight = 7015;
    orv::RecordingDC dc(options);
    COrvPrintJobDocumentData doc;
    COrvPrintJobPageStyle style;
    style.SetUnit(c.unit);
    style.SetTopMargin(200);
    style.SetBottomMargin(300);
    style.SetLeftMargin(400);
    style.SetRightMargin(500);
    doc.CheckAndAddJobFile(Job(style, 0));
    ASSERT_EQ(doc.PrintOutMain(&dc, -1, 1), 1) << c.unit;
    const COrvPrintJobPageStyle& s = doc.GetPageStyle();
    EXPECT_EQ(s.GetPrnTopMargin(), c.top) << c.unit;
    EXPECT_EQ(s.GetPrnLeftMargin(), c.left) << c.unit;
    EXPECT_EQ(s.GetPrnBottomMargin(), c.bottom) << c.unit;
    EXPECT_EQ(s.GetPrnRightMargin(), c.right) << c.unit;
  }
}

// A document on a recording printer chosen in the (scripted) print dialog.
void PrintOnRecorder(RecordingPrinter& printer, const COrvPrintJobPageStyle& style, int blocks,
                     COrvPrintJobDocumentData& doc) {
  const DEVMODE settings = MakeSettings(DMPAPER_A4, DMORIENT_PORTRAIT, 300);
  COrvPrintJobQueueData chooser;
  ScriptedPrintDialog dialog(true, &settings, printer.hdc);
  ASSERT_EQ(chooser.GetPageStyle().SelectPrinter(), 1);
  for (int id = 1; id <= blocks; ++id) doc.CheckAndAddJobFile(Job(style, id));
  ASSERT_EQ(doc.MovePrinterDC(chooser.GetPageStyle()), 1);
}

TEST(PrintJobDocument, AFailedPrintIsAbortedNotHandedOn) {
  {
    RecordingPrinter printer(300, 2100, 2970);
    COrvPrintJobPageStyle style;
    style.SetUnit(5);
    COrvPrintJobDocumentData doc;
    PrintOnRecorder(printer, style, 1, doc);
    EXPECT_EQ(doc.PrintOut(), 0);
    EXPECT_EQ(printer.recorder->Names(), "StartDoc StartPage AbortDoc");
  }
  {
    // A failing spooler step stops the print at that step.
    RecordingPrinter printer(300, 2100, 2970);
    COrvPrintJobDocumentData doc;
    PrintOnRecorder(printer, COrvPrintJobPageStyle(), 2, doc);
    printer.recorder->SetResult("EndPage", SP_ERROR);
    EXPECT_EQ(doc.PrintOut(), 0);
    EXPECT_EQ(printer.recorder->Names(),
              "StartDoc StartPage SaveDC MoveTo RestoreDC EndPage AbortDoc");
  }
  {
    RecordingPrinter printer(300, 2100, 2970);
    COrvPrintJobDocumentData doc;
    PrintOnRecorder(printer, COrvPrintJobPageStyle(), 1, doc);
    printer.recorder->SetResult("StartDoc", SP_ERROR);
    EXPECT_EQ(doc.PrintOut(), 0);
    EXPECT_EQ(printer.recorder->Names(), "StartDoc");
  }
}

TEST(PrintJobDocument, WithoutAPrinterNothingIsPrinted) {
  COrvPrintJobDocumentData doc;
  COrvPrintJobPageStyle style;
  style.SetPrinterDevice("no printer of this name");
  doc.CheckAndAddJobFile(Job(style, 1));
  EXPECT_EQ(doc.PrintOut(), 0);
  // Without settings in the print loop the page is still drawn.
  orv::RecordingDC dc(orv::RecordingBackend::PrinterPage(300, 2100, 2970));
  CPrintInfo info;
  doc.OnPrint(&dc, &info);
  EXPECT_EQ(dc.Recorder().Count("MoveTo"), 1);
}

TEST(PrintJobDocument, AGridWithoutColumnsOrRowsCountsAsOne) {
  // A job file without print-block attributes gives a grid of 0 x 0.
  COrvPrintJobPageStyle style = ReportStyle(CSize(0, 0), 2);
  COrvPrintJobDocumentData doc;
  doc.CheckAndAddJobFile(Job(style, 1));
  doc.CheckAndAddJobFile(Job(style, 2));
  EXPECT_EQ(doc.IsPrintOutPageExist(0), 1);
  orv::RecordingDC dc(orv::RecordingBackend::PrinterPage(254, 2100, 2970));
  CPrintInfo info;
  doc.OnPrint(&dc, LoopInfo(info, MakeSettings(DMPAPER_A4, DMORIENT_PORTRAIT, 254), 2, FALSE));
  EXPECT_EQ(orv_test::CallTexts(dc.Recorder(), "MoveTo"), (std::vector<std::string>{"MoveTo(202,200)"}));
}

}  // namespace
