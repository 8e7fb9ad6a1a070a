// Printing the current result: through the print dialog from a view, the
// preview with its pages, and the framework's print switch that prints the
// document to the PDF-file printer without showing a window and ends.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>

#include <wx/button.h>
#include <wx/stattext.h>

#include "PrintInfo.h"
#include "PrintPreview.h"
#include "Printer.h"
#include "Process.h"
#include "ProgramTestSupport.h"
#include "TitrViewGraph.h"

using orv::test::ProgramTest;

namespace {

// The pages of a PDF file; -1 when it cannot be read.
int PdfPages(const std::string& path) {
  const std::string bytes = orv::test::ReadBytes(path);
  if (bytes.rfind("%PDF", 0) != 0) return -1;
  int pages = 0;
  for (size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1))
    if (bytes.compare(at, 12, "/Type /Pages") != 0) ++pages;
  return pages;
}

// The text of a PDF file through pdftotext; empty without the tool.
std::string PdfText(const std::string& pdf, const std::string& folder) {
  const std::string out = folder + "/text.txt";
  orv::ProcessOptions options;
  options.wait = true;
  options.hidden = true;
  options.searchPath = true;
  const orv::ProcessResult result = orv::StartProcess("pdftotext", {"-layout", pdf, out}, options);
  return result.started && result.exitCode == 0 ? orv::test::ReadBytes(out) : std::string();
}

}  // namespace

TEST_F(ProgramTest, PrintThroughTheDialogWritesTheReportOfTheResult) {
  CMainFrame* frame = Start({orv::test::SamplePT83()});
  ASSERT_NE(frame, nullptr);
  // Without a chosen printer the dialog counts as cancelled: nothing prints.
  frame->RouteCommand(ID_FILE_PRINT);

  const std::string pdf = dir_.File("report.pdf");
  orv::PrinterInfo printer;
  ASSERT_TRUE(orv::GetPrinterInfo(orv::kPdfFilePrinterName, printer));
  DEVMODE settings = printer.defaults;
  settings.dmPrintQuality = 150;
  settings.outputFile = pdf.c_str();
  UINT maxPage = 0;
  const orv::PrintDialogHandler previous = orv::SetPrintDialogHandler([&](CPrintDialog& dialog) {
    maxPage = dialog.m_nMaxPage;
    dialog.SetChoice(printer, settings);
    return IDOK;
  });
  frame->RouteCommand(ID_FILE_PRINT);
  orv::SetPrintDialogHandler(previous);
  EXPECT_EQ(maxPage, 1u);
  EXPECT_EQ(PdfPages(pdf), 1);
  // The report was dropped at the end of the print.
  EXPECT_EQ(Document()->m_Print.GetPrintJob().GetBlockCount(), 0);
  const std::string text = PdfText(pdf, dir_.Path());
  if (!text.empty()) {
    EXPECT_NE(text.find("Titration results"), std::string::npos) << text;
    EXPECT_NE(text.find("Caustic lye, tank 2"), std::string::npos) << text;
    EXPECT_NE(text.find("EP-2"), std::string::npos) << text;
  }
}

TEST_F(ProgramTest, PreviewShowsThePageAndBringsTheToolbarBack) {
  CMainFrame* frame = Start({orv::test::SamplePT83()});
  ASSERT_NE(frame, nullptr);
  bool toolbarHidden = false;
  std::string label;
  WhenDialogShows([&](CWnd& dialog) {
    toolbarHidden = !frame->StandardToolBar().IsWindowVisible();
    for (wxWindow* child : dialog.GetWx()->GetChildren())
      if (auto* text = dynamic_cast<wxStaticText*>(child)) label = text->GetLabel().utf8_string();
    orv::test::Pump(100);
    orv::test::SaveScreenshot(orv::test::ScreenshotPath("CorlaRecalcPT-preview"));
    EXPECT_EQ(dialog.GetWx()->GetName().utf8_string(), orv::kPrintPreviewWindowName);
    dialog.GetWx()->Close();
  });
  frame->RouteCommand(ID_FILE_PRINT_PREVIEW);
  EXPECT_TRUE(toolbarHidden);
  EXPECT_EQ(label, "Page 1");
  EXPECT_TRUE(frame->StandardToolBar().IsWindowVisible());
  EXPECT_EQ(Document()->m_Print.GetPrintJob().GetBlockCount(), 0);
}

// The framework's print switch: the program opens the document, prints it
// on the named printer without showing a window, and ends.
TEST_F(ProgramTest, ThePrintSwitchPrintsToThePdfFilePrinterAndEnds) {
  const std::string pdf = dir_.File("sample.pdf");
  orv::ProcessOptions options;
  options.wait = true;
  options.waitLimitMs = 120000;
  env_.Set("LSAN_OPTIONS", std::string("suppressions=") + ORV_SOURCE_DIR + "/cmake/lsan-gui.supp:print_suppressions=0");
  const orv::ProcessResult result =
      orv::StartProcess(ORV_CORLARECALCPT, {"-pt", orv::test::SamplePT83(), orv::kPdfFilePrinterName, "PDF", pdf}, options);
  ASSERT_TRUE(result.started);
  EXPECT_FALSE(result.running);
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(PdfPages(pdf), 1);
  const std::string text = PdfText(pdf, dir_.Path());
  if (!text.empty()) {
    EXPECT_NE(text.find("Caustic lye, tank 2"), std::string::npos) << text;
  }
}
