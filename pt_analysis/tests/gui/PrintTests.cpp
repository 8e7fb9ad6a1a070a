// Printing the current result: through the print dialog from a view, each
// layout to the PDF-file printer, the print layout dialog, the preview with
// its pages, and the framework's print switch that prints the document to
// the PDF-file printer without showing a window and ends.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>

#include <wx/button.h>
#include <wx/stattext.h>

#include "CodePage.h"
#include "MainFrameIds.h"
#include "Controls.h"
#include "PrintInfo.h"
#include "PrintPreview.h"
#include "Printer.h"
#include "PrivateProfile.h"
#include "RecalcPrintLayoutDlg.h"
#include "ViewIds.h"
#include "Process.h"
#include "ProgramTestSupport.h"
#include "TdocPT83TitrData.h"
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

// How often needle stands in text, runs of blanks counting as one (the
// text layout widens gaps).
int Occurrences(std::string text, const std::string& needle) {
  text.erase(std::unique(text.begin(), text.end(), [](char a, char b) { return a == ' ' && b == ' '; }), text.end());
  int n = 0;
  for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size())) ++n;
  return n;
}

// The start of the report's title of a result, once on every result's page
// or block (English table; the text layout may break the title in narrow
// blocks).
std::string ReportTitle(const CTdocPT83TitrData& r) { return r.GetFlagRecalc() ? "<< Re-Calculation" : "<< Titration"; }

// One print from the active view through the print dialog, confirmed with
// the PDF-file printer writing into pdf at quality dpi. Answers the page
// count the dialog offered.
UINT PrintToPdf(CMainFrame* frame, const std::string& pdf, short quality = 100) {
  orv::PrinterInfo printer;
  if (!orv::GetPrinterInfo(orv::kPdfFilePrinterName, printer)) return 0;
  DEVMODE settings = printer.defaults;
  settings.dmPrintQuality = quality;
  settings.outputFile = pdf.c_str();
  UINT maxPage = 0;
  const orv::PrintDialogHandler previous = orv::SetPrintDialogHandler([&](CPrintDialog& dialog) {
    maxPage = dialog.m_nMaxPage;
    dialog.SetChoice(printer, settings);
    return IDOK;
  });
  frame->RouteCommand(ID_FILE_PRINT);
  orv::SetPrintDialogHandler(previous);
  return maxPage;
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
  // Without a module ini: type 1 with the result page alone.
  EXPECT_EQ(maxPage, 1u);
  EXPECT_EQ(PdfPages(pdf), 1);
  // The report was dropped at the end of the print.
  EXPECT_EQ(Document()->m_Print.GetBlockCount(), 0);
  const std::string text = PdfText(pdf, dir_.Path());
  if (!text.empty()) {
    EXPECT_NE(text.find(ReportTitle(*Document()->GetPT83TitrData())), std::string::npos) << text;
    EXPECT_NE(text.find("Caustic lye, tank 2"), std::string::npos) << text;
    EXPECT_NE(text.find("Lot 2405-17"), std::string::npos) << text;
    EXPECT_NE(text.find("EP2"), std::string::npos) << text;
    EXPECT_NE(text.find("[Titration curve]"), std::string::npos) << text;
    EXPECT_NE(text.find("1/1"), std::string::npos) << text;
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
  EXPECT_EQ(Document()->m_Print.GetBlockCount(), 0);
}

// The program run to its end with args, under the leak checker's rules for
// the toolkit; with a folder, from a copy of itself in folder/pt_analysis,
// so that its module ini (the print layout) is the test's own, the build's
// other folders standing beside it as links where the copy finds its
// libraries.
orv::ProcessResult RunProgram(orv::test::ScopedEnv& env, const std::vector<std::string>& args,
                              const std::string& folder = {}, int waitLimitMs = 120000) {
  namespace fs = std::filesystem;
  env.Set("LSAN_OPTIONS", std::string("suppressions=") + ORV_SOURCE_DIR + "/cmake/lsan-gui.supp:print_suppressions=0");
  const fs::path original(ORV_CORLARECALCPT);
  std::string program = original.string();
  if (!folder.empty()) {
    program = folder + "/pt_analysis/CorlaRecalcPT";
    if (!fs::exists(program)) {
      fs::create_directories(folder + "/pt_analysis");
      for (const auto& entry : fs::directory_iterator(original.parent_path().parent_path()))
        if (entry.is_directory() && entry.path().filename() != "pt_analysis")
          fs::create_directory_symlink(entry.path(), folder + "/" + entry.path().filename().string());
      fs::copy_file(original, program);
    }
  }
  orv::ProcessOptions options;
  options.wait = true;
  options.waitLimitMs = waitLimitMs;
  const orv::ProcessResult result = orv::StartProcess(program, args, options);
  EXPECT_TRUE(result.started);
  EXPECT_FALSE(result.running);
  return result;
}

// The framework's print switch: the program opens the document, prints it
// on the named printer without showing a window, and ends.
TEST_F(ProgramTest, ThePrintSwitchPrintsToThePdfFilePrinterAndEnds) {
  const std::string pdf = dir_.File("sample.pdf");
  const orv::ProcessResult result =
      RunProgram(env_, {"-pt", orv::test::SamplePT83(), orv::kPdfFilePrinterName, "PDF", pdf});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_EQ(PdfPages(pdf), 1);
  const std::string text = PdfText(pdf, dir_.Path());
  if (!text.empty()) {
    EXPECT_NE(text.find("Caustic lye, tank 2"), std::string::npos) << text;
  }
}

// A document named as the file system writes it, in UTF-8 or in code page
// 932 (which the locale cannot convert), reaches the program whole: it
// prints and ends, with no box of the toolkit about an argument it dropped.
TEST_F(ProgramTest, ThePrintSwitchTakesDocumentNamesInAnyEncoding) {
  for (const std::string name : {"\x8E\x8E\x97\xBF_CP932.tda", "\xE8\xA9\xA6\xE6\x96\x99_UTF8.tda"}) {
    SCOPED_TRACE(name);
    const std::string document = Copy(orv::test::SamplePT83(), name);
    const std::string pdf = dir_.File("switch.pdf");
    std::filesystem::remove(pdf);
    const orv::ProcessResult result =
        RunProgram(env_, {"-pt", document, orv::kPdfFilePrinterName, "PDF", pdf}, {}, 60000);
    // One waiting for an answer (the toolkit's box) is ended here.
    if (result.running) kill(static_cast<pid_t>(result.pid), SIGKILL);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(PdfPages(pdf), 1);
  }
}

std::vector<std::string> FilesIn(const std::string& folder) {
  std::vector<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files.push_back(entry.path().string());
  return files;
}

// Layouts 2 and 3 collect results on a sheet; the print switch prints one
// result and ends, so its sheet prints at once to the switch's printer and
// output, and the program ends with 0; nothing lands in the home folder.
TEST_F(ProgramTest, ThePrintSwitchPrintsTheSheetOfLayoutsTwoAndThreeToItsOutput) {
  const std::string bin = dir_.File("bin");
  const std::string home = dir_.File("home");
  std::filesystem::create_directories(bin + "/pt_analysis");
  std::filesystem::create_directories(home);
  env_.Set("HOME", home);
  env_.Set("XDG_CONFIG_HOME", dir_.File("config"));
  CTdocPT83TitrData record;
  ASSERT_EQ(record.LoadTitrDataFile(orv::test::SamplePT83().c_str()), 0);
  for (int layout : {2, 3}) {
    SCOPED_TRACE(layout);
    CPrivateProfile ini(CString((bin + "/pt_analysis/CorlaRecalcPT.ini").c_str()), 0);
    ini.Set("RecalMode", "PrintLayout", layout);
    ASSERT_EQ(ini.Get("RecalMode", "PrintLayout", 0), layout);
    const std::string pdf = dir_.File("sheet" + std::to_string(layout) + ".pdf");
    const orv::ProcessResult result =
        RunProgram(env_, {"-pt", orv::test::SamplePT83(), orv::kPdfFilePrinterName, "PDF", pdf}, bin);
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(PdfPages(pdf), 1);
    const std::string text = PdfText(pdf, dir_.Path());
    if (!text.empty()) {
      EXPECT_EQ(Occurrences(text, ReportTitle(record)), 1) << text;
    }
    EXPECT_TRUE(FilesIn(home).empty());
  }
}

// A start that fails ends with a status other than 0: the print switch
// naming a printer that does not exist prints nothing.
TEST_F(ProgramTest, APrintSwitchThatCannotPrintEndsWithAFailureStatus) {
  env_.Set("HOME", dir_.File("home"));
  const std::string pdf = dir_.File("never.pdf");
  const orv::ProcessResult result = RunProgram(env_, {"-pt", orv::test::SamplePT83(), "No such printer", "PDF", pdf});
  EXPECT_NE(result.exitCode, 0);
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

// Each layout through the PDF-file printer with every block of its type on:
// one result over several pages for types 1 and 2, as many pages as the
// print dialog offered; two and four results to a sheet, where the results
// before the last wait on the sheet and print nothing; a part-filled sheet
// prints when the document closes.
TEST_F(ProgramTest, EachLayoutPrintsToThePdfFilePrinter) {
  CMainFrame* frame = Start({orv::test::SamplePT83()});
  ASSERT_NE(frame, nullptr);
  CPrivateProfile ini(Ini().c_str(), 0);
  for (const char* key : {"Print1ResultCalcBlock", "Print1ResultDataListBlock", "Print1ResultEPInfoBlock",
                          "Print1ResultDataListBlock2", "Print1ResultEPInfoBlock2"})
    ini.Set("RecalMode", key, 1);
  // The pages of the blocks: 43 constants on the first formula page, 50 on
  // each further one; 50 measured points to a data-list page; one end-sense
  // page; one result page.
  const CTdocPT83TitrData& record = *Document()->GetPT83TitrData();
  const int points = record.GetDataListCnt();
  const int constants = record.GetVarlistUseVariableCount();
  ASSERT_GT(points, 50);  // the data list takes more than one page
  const int dataListPages = (points + 49) / 50;
  const int calcPages = std::max(1, (constants + 56) / 50);
  const std::string title = ReportTitle(record);
  const struct {
    int layout;
    int results;  // prints until the sheet is full
    int pages;    // pages of the print that fills it
  } cases[] = {{1, 1, 1 + calcPages + dataListPages + 1}, {4, 1, 1 + dataListPages + 1}, {2, 2, 1}, {3, 4, 1}};
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.layout);
    ini.Set("RecalMode", "PrintLayout", c.layout);
    for (int r = 0; r < c.results; ++r) {
      const std::string pdf = dir_.File("print" + std::to_string(++n) + ".pdf");
      const bool last = r + 1 == c.results;
      const UINT offered = PrintToPdf(frame, pdf);
      if (last) {
        EXPECT_EQ(offered, static_cast<UINT>(c.pages));
        EXPECT_EQ(PdfPages(pdf), static_cast<int>(offered));
        EXPECT_EQ(Document()->m_Print.GetBlockCount(), 0);
        // Every result of the sheet (the one result of a page type) is on it.
        const std::string text = PdfText(pdf, dir_.Path());
        if (!text.empty()) {
          EXPECT_EQ(Occurrences(text, title), c.results) << text;
        }
      } else {
        EXPECT_EQ(offered, 0u) << r;
        EXPECT_FALSE(std::filesystem::exists(pdf)) << r;
        EXPECT_EQ(Document()->m_Print.GetBlockCount(), r + 1);
      }
    }
  }

  // Two results of four wait; closing the document prints their sheet on
  // the printer of the prints, into its default file (in the home folder).
  const std::string home = dir_.File("home");
  std::filesystem::create_directories(home);
  env_.Set("HOME", home);
  env_.Set("XDG_CONFIG_HOME", dir_.File("config"));
  EXPECT_EQ(PrintToPdf(frame, dir_.File("first.pdf")), 0u);
  EXPECT_EQ(PrintToPdf(frame, dir_.File("second.pdf")), 0u);
  EXPECT_EQ(Document()->m_Print.GetBlockCount(), 2);
  EXPECT_TRUE(Document()->CanCloseFrame(frame));
  EXPECT_EQ(Document()->m_Print.GetBlockCount(), 0);
  std::vector<std::string> flushed;
  for (const auto& entry : std::filesystem::directory_iterator(home)) flushed.push_back(entry.path().string());
  ASSERT_EQ(flushed.size(), 1u);
  EXPECT_EQ(PdfPages(flushed[0]), 1) << flushed[0];
  const std::string text = PdfText(flushed[0], dir_.Path());
  if (!text.empty()) {
    EXPECT_EQ(Occurrences(text, title), 2) << text;
  }
  EXPECT_FALSE(std::filesystem::exists(dir_.File("first.pdf")));

  // Two to a sheet, the second result printed at another resolution: the
  // sheet begun refuses it, so it prints alone into the default file and
  // the second result on a sheet of its own.
  std::filesystem::remove(flushed[0]);
  ini.Set("RecalMode", "PrintLayout", 2);
  EXPECT_EQ(PrintToPdf(frame, dir_.File("third.pdf")), 0u);
  const std::string fourth = dir_.File("fourth.pdf");
  EXPECT_EQ(PrintToPdf(frame, fourth, 150), 1u);
  EXPECT_EQ(PdfPages(fourth), 1);
  EXPECT_EQ(Document()->m_Print.GetBlockCount(), 0);
  flushed.clear();
  for (const auto& entry : std::filesystem::directory_iterator(home)) flushed.push_back(entry.path().string());
  ASSERT_EQ(flushed.size(), 1u);
  EXPECT_EQ(PdfPages(flushed[0]), 1) << flushed[0];
  for (const std::string& pdf : {fourth, flushed[0]}) {
    const std::string sheet = PdfText(pdf, dir_.Path());
    if (!sheet.empty()) {
      EXPECT_EQ(Occurrences(sheet, title), 1) << pdf << sheet;
    }
  }
}

// The Print Layout dialog over the module ini: a stored layout 2 shows as
// type 2 with the type 1 checks greyed and the type 2 sample; switching to
// type 1 swaps both; OK with no block of the type chosen is refused; OK
// stores the choice; without a choice a layout the program prints stays.
TEST_F(ProgramTest, ThePrintLayoutDialogStoresTheTypeAndItsBlocks) {
  for (orv::UILanguage language : {orv::UILanguage::English, orv::UILanguage::Japanese}) {
    const bool japanese = language == orv::UILanguage::Japanese;
    UseLanguage(language);
    CMainFrame* frame = Start({orv::test::SamplePT83()});
    ASSERT_NE(frame, nullptr);
    CPrivateProfile ini(Ini().c_str(), 0);
    ini.Set("RecalMode", "PrintLayout", 2);
    orv::ScriptedPrompt prompt;
    bool type2Shown = false, type1Greyed = false, type2Sample = false;
    bool type1Enabled = false, type2Greyed = false, type1Sample = false;
    CString title;
    WhenDialogShows([&](CWnd& dialog) {
      auto* layout = dynamic_cast<CRecalcPrintLayoutDlg*>(&dialog);
      ASSERT_NE(layout, nullptr);
      auto* type1 = dynamic_cast<CButton*>(dialog.GetDlgItem(IDC_LAYOUT_TYPE1));
      auto* type2 = dynamic_cast<CButton*>(dialog.GetDlgItem(IDC_LAYOUT_TYPE2));
      ASSERT_TRUE(type1 && type2);
      dialog.GetWindowText(title);
      type2Shown = type2->GetCheck() == BST_CHECKED && type1->GetCheck() != BST_CHECKED;
      type1Greyed = !dialog.GetDlgItem(IDC_LAYOUT1_RESULT)->IsWindowEnabled() &&
                    !dialog.GetDlgItem(IDC_LAYOUT1_EPINFO)->IsWindowEnabled();
      type2Sample = layout->GetSampleShown() == IDB_PRINT_SAMPLE_TYPE2;
      orv::test::Pump(50);
      orv::test::SaveScreenshot(
          orv::test::ScreenshotPath(japanese ? "CorlaRecalcPT-print-layout-ja" : "CorlaRecalcPT-print-layout-en"));

      type2->SetCheck(BST_UNCHECKED);
      type1->SetCheck(BST_CHECKED);
      dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LAYOUT_TYPE1, BN_CLICKED), 0);
      type1Enabled = dialog.GetDlgItem(IDC_LAYOUT1_RESULT)->IsWindowEnabled();
      type2Greyed = !dialog.GetDlgItem(IDC_LAYOUT2_RESULT)->IsWindowEnabled();
      type1Sample = layout->GetSampleShown() == IDB_PRINT_SAMPLE_TYPE1;
      // No type 1 block: refused with the message, the dialog stays.
      dynamic_cast<CButton*>(dialog.GetDlgItem(IDC_LAYOUT1_RESULT))->SetCheck(BST_UNCHECKED);
      dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
      EXPECT_TRUE(dialog.IsWindowVisible());
      dynamic_cast<CButton*>(dialog.GetDlgItem(IDC_LAYOUT1_CALC))->SetCheck(BST_CHECKED);
      dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    frame->RouteCommand(ID_FILE_PRINT_LAYOUT);
    EXPECT_EQ(title, japanese ? CString(orv::FromUtf8("印刷の設定").c_str()) : CString("Print Layout"));
    EXPECT_TRUE(type2Shown);
    EXPECT_TRUE(type1Greyed);
    EXPECT_TRUE(type2Sample);
    EXPECT_TRUE(type1Enabled);
    EXPECT_TRUE(type2Greyed);
    EXPECT_TRUE(type1Sample);
    ASSERT_EQ(prompt.Requests().size(), 1u);
    EXPECT_EQ(prompt.Texts()[0], orv::test::ProgramText(IDS_PRINT_NO_BLOCK));
    EXPECT_EQ(prompt.Requests()[0].type, MB_OK | MB_ICONERROR);
    EXPECT_EQ(ini.Get("RecalMode", "PrintLayout", -1), 1);
    EXPECT_EQ(ini.Get("RecalMode", "Print1ResultResultBlock", -1), 0);
    EXPECT_EQ(ini.Get("RecalMode", "Print1ResultCalcBlock", -1), 1);

    // Four to a sheet checks neither type; OK keeps it, and a stored value
    // the program does not print becomes type 1. Cancel writes nothing.
    for (int stored : {3, 7}) {
      ini.Set("RecalMode", "PrintLayout", stored);
      bool neither = false;
      WhenDialogShows([&](CWnd& dialog) {
        neither = dynamic_cast<CButton*>(dialog.GetDlgItem(IDC_LAYOUT_TYPE1))->GetCheck() != BST_CHECKED &&
                  dynamic_cast<CButton*>(dialog.GetDlgItem(IDC_LAYOUT_TYPE2))->GetCheck() != BST_CHECKED;
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
      });
      frame->RouteCommand(ID_FILE_PRINT_LAYOUT);
      EXPECT_TRUE(neither) << stored;
      EXPECT_EQ(ini.Get("RecalMode", "PrintLayout", -1), stored == 3 ? 3 : 1);
    }
    WhenDialogShows([](CWnd& dialog) {
      dynamic_cast<CButton*>(dialog.GetDlgItem(IDC_LAYOUT_TYPE2))->SetCheck(BST_CHECKED);
      dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LAYOUT_TYPE2, BN_CLICKED), 0);
      dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    });
    frame->RouteCommand(ID_FILE_PRINT_LAYOUT);
    EXPECT_EQ(ini.Get("RecalMode", "PrintLayout", -1), 1);
    Stop();
    std::filesystem::remove(Ini());
  }
}
