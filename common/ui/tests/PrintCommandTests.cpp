// A program's print command as the result lists run it: the page style's
// printer choice opens the real print dialog, the report's blocks are added
// to a print-job document, and PrintOut prints to the PDF-file printer into
// the file chosen in the dialog. The folder choice of a program goes
// through CQFile::SelectFolderDialog to the real folder browser.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/textctrl.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CommonUiTestSupport.h"
#include "DesktopServices.h"
#include "FolderBrowser.h"
#include "OrvPrintJobDocumentData.h"
#include "PrintDialog.h"
#include "QFile.h"
#include "StandardDialogTestSupport.h"
#include "TestSupport.h"
#include "WxText.h"

using namespace commonuitest;
using dialogtest::Child;
using dialogtest::WhenShown;

namespace {

class PrintCommandTest : public CommonUiTest {
 protected:
  void SetUp() override {
    CommonUiTest::SetUp();
    env_.Set("CUPS_SERVER", folder_.File("no-cups.sock")).Set("HOME", folder_.Path());
    env_.Set("XDG_CONFIG_HOME", folder_.File("config"));
    orv::InstallPrintDialog();
    orv::InstallFolderBrowser();
  }
  void TearDown() override {
    orv::SetPrintDialogHandler(nullptr);
    orv::SetFolderBrowser(nullptr);
    CommonUiTest::TearDown();
  }

  orv::test::TempFolder folder_{"orv-print-command"};
  orv::test::ScopedEnv env_;
};

TEST_F(PrintCommandTest, ThePrintCommandPrintsToThePdfFileChosenInTheDialog) {
  const std::string pdf = folder_.File("result-list.pdf");
  WhenShown(L"printer", [&](wxDialog* dialog) {
    ASSERT_TRUE(dialogtest::Choose(Child<wxChoice>(dialog, L"printer"), orv::ToWx(orv::kPdfFilePrinterName)));
    dialogtest::TypeInto(Child<wxTextCtrl>(dialog, L"file"), pdf.c_str());
    orv::test::PressKey(WXK_RETURN);
  });
  // The printer choice, as the result lists make it.
  COrvPrintJobQueueData chooser;
  ASSERT_EQ(chooser.GetPageStyle().SelectPrinter(), 1);
  ASSERT_NE(chooser.GetPageStyle().GetSelectedPrinterDC(), nullptr);
  EXPECT_EQ(chooser.GetPageStyle().GetPrinterDevice(), orv::kPdfFilePrinterName);
  EXPECT_EQ(chooser.GetPageStyle().GetPaperSize(), CSize(2100, 2970));

  // Two blocks of a report on one page, then the chosen printer's context.
  COrvPrintJobDocumentData document;
  for (int n = 0; n < 2; ++n) {
    COrvPrintJobQueueData block;
    block.GetPageStyle() = chooser.GetPageStyle();
    block.GetPageStyle().SetStyleName("ORV PTX Result List Print");
    block.GetPageStyle().SetPrintBlock(CSize(1, 2));
    block.AddMillimetreCommandLine(50, 50, 1650, 50);
    block.AddMillimetreCommandText(100, 100, 1600, 300, "Result", 2);
    ASSERT_EQ(document.CheckAndAddJobFile(block), 1);
  }
  ASSERT_EQ(document.MovePrinterDC(chooser.GetPageStyle()), 1);
  ASSERT_EQ(document.PrintOut(), 1);
  std::ifstream saved(pdf, std::ios::binary);
  std::string head(5, '\0');
  saved.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
  EXPECT_FALSE(std::filesystem::exists(folder_.File("Documents/ORV PTX Result List Print.pdf")));
}

TEST_F(PrintCommandTest, ACancelledPrinterChoicePrintsNothing) {
  WhenShown(L"printer", [](wxDialog*) { orv::test::PressKey(WXK_ESCAPE); });
  COrvPrintJobQueueData chooser;
  EXPECT_EQ(chooser.GetPageStyle().SelectPrinter(), 0);
  EXPECT_EQ(chooser.GetPageStyle().GetSelectedPrinterDC(), nullptr);
}

TEST_F(PrintCommandTest, TheFolderChoiceOpensTheFolderBrowser) {
  std::filesystem::create_directories(folder_.File("data/2024"));
  WhenShown(L"folder", [&](wxDialog* dialog) {
    dialogtest::TypeInto(Child<wxTextCtrl>(dialog, L"folder"), folder_.File("data/2024").c_str());
    orv::test::PressKey(WXK_RETURN);
  });
  CString folder(folder_.File("data").c_str());
  EXPECT_EQ(CQFile::SelectFolderDialog(folder, "Data folder", nullptr), 1);
  EXPECT_EQ(folder, CString(folder_.File("data/2024")));
}

}  // namespace
