// The printed overlay: the page's texts where the page layout puts them,
// and a print through the PDF-file printer that the print dialog chose.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>

#include "Log.h"
#include "MessageBox.h"
#include "OrvPrintJobQueueData.h"
#include "PTOverlayTestSupport.h"
#include "PdfTestSupport.h"
#include "PrintInfo.h"
#include "Printer.h"
#include "SuperimposeCurves.h"

namespace orv::test::overlay {
namespace {

using orv::overlay::SuperimposeCurves;
// left, top, text, alignment (1 left, 2 centred, 4 right); lines: "-" and
// their two corners.
using Item = std::tuple<int, int, std::string, int>;

std::vector<Item> PageItems(const COrvPrintJobQueueData& queue) {
  std::vector<Item> items;
  COrvPrintJobBlockData block = queue.GetBlock();
  block.ResetGetCommand();
  COrvPrintJobCommand command;
  while (block.GetNextCommand(command)) {
    if (command.Kind == orv::kPrintJobText)
      items.emplace_back(command.X1, command.Y1, command.Text.str(), command.Style);
    else if (command.Kind == orv::kPrintJobLine)
      items.emplace_back(command.X1, command.Y1, "-" + std::to_string(command.X2) + "," + std::to_string(command.Y2), 0);
  }
  return items;
}

class OverlayPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ScriptedPrompt prompt;
    ASSERT_EQ(curves_.AddTitrData(SamplePT83().c_str(), 1), 1);
    ASSERT_EQ(curves_.AddTitrData(SamplePT42().c_str(), 2), 1);
  }

  ProgramStrings strings_;
  OverlayDocuments docs_;
  SuperimposeCurves curves_;
};

// Without a printer the page stays in 0.1 mm: the page layout's own
// figures. End points a result does not have stay blank.
TEST_F(OverlayPrintTest, PageTextsInTheirBoxes) {
  COrvPrintJobQueueData queue;
  curves_.BuildPage(queue, {true, false});
  EXPECT_EQ(queue.GetPageStyle().GetStyleName(), "ORV PTX Pile TitrCurve Print");
  EXPECT_EQ(queue.GetPageStyle().GetLeftMargin(), 200);
  EXPECT_EQ(queue.GetPageStyle().GetBottomMargin(), 200);
  const std::string level42 = curves_.Curve(1).GetFormattedEPDataLevel(0).str();
  const std::vector<Item> expected = {
      {0, 0, "<< Superimpose titration curves >>", 1},
      {0, 960, "[EP]", 1},
      {0, 1000, "No", 2},
      {600, 1000, "EP1", 2},
      {820, 1000, "EP2", 2},
      {1040, 1000, "EP3", 2},
      {1260, 1000, "EP4", 2},
      {1480, 1000, "EP5", 2},
      {0, 1037, "-1700,1037", 0},
      {0, 1040, "1", 2},
      {100, 1040, "EP volume", 1},
      {300, 1040, "[mL]", 1},
      {500, 1040, ":", 1},
      {100, 1080, "EP level", 1},
      {300, 1080, "[mV]", 1},
      {500, 1080, ":", 1},
      {600, 1040, "7.3900", 4},
      {600, 1080, "-179.6", 4},
      {820, 1040, "10.3700", 4},
      {820, 1080, "71.5", 4},
      {0, 1157, "-1700,1157", 0},
      {0, 1160, "2", 2},
      {100, 1160, "EP volume", 1},
      {300, 1160, "[mL]", 1},
      {500, 1160, ":", 1},
      {100, 1200, "EP level", 1},
      {300, 1200, "[mV]", 1},
      {500, 1200, ":", 1},
      {600, 1160, "7.4300", 4},
      {600, 1200, level42, 4},
  };
  std::vector<Item> items = PageItems(queue);
  ASSERT_GE(items.size(), expected.size());
  items.resize(expected.size());
  EXPECT_EQ(items, expected);
}

// The user chooses the PDF-file printer and a file: the page is printed
// into it with the curves' end points; a cancelled choice prints nothing.
TEST_F(OverlayPrintTest, PrintsToThePdfFilePrinter) {
  const std::string pdf = docs_.File("overlay.pdf");
  int shown = 0;
  bool confirm = false;
  const PrintDialogHandler previous = SetPrintDialogHandler([&](CPrintDialog& dialog) {
    ++shown;
    if (!confirm) return IDCANCEL;
    PrinterInfo printer;
    EXPECT_TRUE(GetPrinterInfo(kPdfFilePrinterName, printer));
    dialog.m_strDevice = kPdfFilePrinterName;
    dialog.m_strDriver = kPdfFilePrinterDriver;
    dialog.m_devMode = printer.defaults;
    dialog.m_devMode.dmPaperSize = DMPAPER_A4;
    dialog.m_devMode.dmOrientation = DMORIENT_PORTRAIT;
    dialog.m_devMode.outputFile = pdf.c_str();
    dialog.m_bHasDevMode = TRUE;
    return IDOK;
  });
  curves_.Print({false, false});
  EXPECT_EQ(shown, 1);
  EXPECT_FALSE(std::filesystem::exists(pdf));

  const std::string log = docs_.File("print.log");
  CLog::SetLogFile(log.c_str());
  CLog::SetLogLevel(2);
  confirm = true;
  curves_.Print({false, true});
  CLog::SetLogFile(nullptr);
  CLog::SetLogLevel(0);
  SetPrintDialogHandler(previous);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  std::ifstream in(log);
  std::stringstream lines;
  lines << in.rdbuf();
  EXPECT_NE(lines.str().find("Add PrintJob successed."), std::string::npos);
  if (!HavePopplerTools()) GTEST_SKIP() << "poppler-utils missing";
  const std::string text = PdfText(pdf, docs_.File("overlay.txt"));
  for (const char* expected : {"<< Superimpose titration curves >>", "[EP]", "EP volume", "7.3900", "10.3700", "7.4300"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  const int pages = RenderPdfPages(pdf, docs_.File("page"), 50);
  EXPECT_EQ(pages, 1);
}

}  // namespace
}  // namespace orv::test::overlay
