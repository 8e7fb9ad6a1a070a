// The print dialog, driven as a user drives it: it fills in CPrintDialog's
// choice, and a context made from that choice prints into the chosen file.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

#include <fstream>
#include <string>

#include "DC.h"
#include "PrintDialog.h"
#include "Printer.h"
#include "StandardDialogTestSupport.h"
#include "TestSupport.h"
#include "UiTestSupport.h"
#include "WxText.h"

using dialogtest::Child;
using dialogtest::WhenShown;

namespace {

class PrintDialogTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    uitest::UiTest::SetUp();
    // No CUPS server of the machine answers: the PDF-file printer alone.
    env_.Set("CUPS_SERVER", folder_.File("no-cups.sock")).Set("HOME", folder_.Path());
    env_.Set("XDG_CONFIG_HOME", folder_.File("config"));
    orv::InstallPrintDialog();
  }
  void TearDown() override { orv::SetPrintDialogHandler(nullptr); }

  std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  orv::test::TempFolder folder_{"orv-print-dialog"};
  orv::test::ScopedEnv env_;
};

TEST_F(PrintDialogTest, TheChoiceOfThePdfFilePrinterPrintsIntoTheChosenFile) {
  const std::string pdf = folder_.File("report.pdf");
  std::string title;
  bool copiesEnabled = true;
  WhenShown(L"printer", [&](wxDialog* dialog) {
    title = dialog->GetTitle().utf8_string();
    ASSERT_TRUE(dialogtest::Choose(Child<wxChoice>(dialog, L"printer"), orv::ToWx(orv::kPdfFilePrinterName)));
    ASSERT_TRUE(dialogtest::Choose(Child<wxChoice>(dialog, L"paper"), L"A5 (148 x 210 mm)"));
    wxWindow* landscape = Child<wxRadioButton>(dialog, L"landscape");
    orv::test::ClickAt(landscape, 5, landscape->GetSize().y / 2);
    copiesEnabled = Child<wxSpinCtrl>(dialog, L"copies")->IsEnabled();
    dialogtest::TypeInto(Child<wxTextCtrl>(dialog, L"file"), pdf.c_str());
    orv::test::Pump(100);
    orv::test::SaveScreenshot(orv::test::ScreenshotPath("print-dialog-en"));
    orv::test::PressKey(WXK_RETURN);
  });
  CPrintDialog request(FALSE);
  ASSERT_EQ(request.DoModal(), IDOK);
  EXPECT_EQ(title, "Print");
  EXPECT_FALSE(copiesEnabled);  // a file holds one copy
  EXPECT_EQ(request.GetDeviceName(), orv::kPdfFilePrinterName);
  EXPECT_EQ(request.GetDriverName(), orv::kPdfFilePrinterDriver);
  const DEVMODE* settings = request.GetDevMode();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->dmPaperSize, DMPAPER_A5);
  EXPECT_EQ(settings->dmOrientation, DMORIENT_LANDSCAPE);
  EXPECT_EQ(settings->dmCopies, 1);
  EXPECT_EQ(settings->outputFile, CString(pdf));

  // The context of the choice: A5 landscape, saved into the chosen file.
  CDC dc;
  ASSERT_TRUE(dc.Attach(request.GetPrinterDC()));
  EXPECT_GT(dc.GetDeviceCaps(PHYSICALWIDTH), dc.GetDeviceCaps(PHYSICALHEIGHT));
  ASSERT_GT(dc.StartDoc("Report"), 0);
  ASSERT_GT(dc.StartPage(), 0);
  dc.TextOut(100, 100, "Printed");
  ASSERT_GT(dc.EndPage(), 0);
  ASSERT_GT(dc.EndDoc(), 0);
  EXPECT_EQ(Read(pdf).substr(0, 5), "%PDF-");
}

TEST_F(PrintDialogTest, CancelLeavesTheRequestAsItWas) {
  WhenShown(L"printer", [](wxDialog*) { orv::test::PressKey(WXK_ESCAPE); });
  CPrintDialog request(FALSE);
  EXPECT_EQ(request.DoModal(), IDCANCEL);
  EXPECT_EQ(request.GetDevMode(), nullptr);
  EXPECT_TRUE(request.GetDeviceName().IsEmpty());
}

// What cannot be saved keeps the dialog open with a message: no file, a
// folder that is not there, a file the user does not want replaced.
TEST_F(PrintDialogTest, AFileThatCannotBeUsedKeepsTheDialogOpen) {
  const std::string existing = folder_.File("kept.pdf");
  std::ofstream(existing) << "earlier";
  orv::ScriptedPrompt prompt({IDOK, IDOK, IDNO, IDYES});
  std::vector<bool> openAfter;
  WhenShown(L"printer", [&](wxDialog* dialog) {
    dialogtest::Choose(Child<wxChoice>(dialog, L"printer"), orv::ToWx(orv::kPdfFilePrinterName));
    auto* file = Child<wxTextCtrl>(dialog, L"file");
    for (const std::string& path : {std::string(), folder_.File("missing/report.pdf"), existing, existing}) {
      file->ChangeValue(wxString::FromUTF8(path));
      orv::test::Focus(file);
      orv::test::PressKey(WXK_RETURN);
      openAfter.push_back(dialog->IsModal() && dialog->IsShown());
    }
  });
  CPrintDialog request(FALSE);
  EXPECT_EQ(request.DoModal(), IDOK);
  EXPECT_EQ(openAfter, (std::vector<bool>{true, true, true, false}));
  ASSERT_EQ(prompt.Texts().size(), 4u);
  EXPECT_EQ(prompt.Texts()[0], "Enter the name of the PDF file.");
  EXPECT_EQ(prompt.Texts()[1], CString("The folder " + folder_.File("missing") + " does not exist."));
  EXPECT_EQ(prompt.Texts()[2], CString(existing + " already exists.\nDo you want to replace it?"));
  ASSERT_NE(request.GetDevMode(), nullptr);
  EXPECT_EQ(request.GetDevMode()->outputFile, CString(existing));
  EXPECT_EQ(Read(existing), "earlier");  // nothing printed yet
}

// Pages to choose from: the range chosen goes back in the request; without
// pages (or for the set-up) no range is offered, nor copies for the set-up.
TEST_F(PrintDialogTest, PagesCopiesAndTheSetUp) {
  WhenShown(L"printer", [&](wxDialog* dialog) {
    orv::test::ClickAt(Child<wxRadioButton>(dialog, L"pageRange"), 5, 5);
    Child<wxSpinCtrl>(dialog, L"fromPage")->SetValue(2);
    Child<wxSpinCtrl>(dialog, L"toPage")->SetValue(3);
    orv::test::PressKey(WXK_RETURN);
  });
  CPrintDialog request(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES);
  request.m_nMinPage = 1;
  request.m_nMaxPage = 5;
  ASSERT_EQ(request.DoModal(), IDOK);
  EXPECT_TRUE(request.m_dwFlags & PD_PAGENUMS);
  EXPECT_EQ(request.m_nFromPage, 2u);
  EXPECT_EQ(request.m_nToPage, 3u);

  bool rangeOffered = true;
  WhenShown(L"printer", [&](wxDialog* dialog) {
    rangeOffered = dialog->FindWindow(L"pageRange") != nullptr;
    orv::test::PressKey(WXK_RETURN);
  });
  CPrintDialog noPages(FALSE);  // the default flags hold PD_NOPAGENUMS
  noPages.m_nMaxPage = 5;
  ASSERT_EQ(noPages.DoModal(), IDOK);
  EXPECT_FALSE(rangeOffered);

  std::string title;
  bool copiesOffered = true;
  WhenShown(L"printer", [&](wxDialog* dialog) {
    title = dialog->GetTitle().utf8_string();
    copiesOffered = dialog->FindWindow(L"copies") != nullptr;
    orv::test::PressKey(WXK_RETURN);
  });
  CPrintDialog setup(TRUE);
  ASSERT_EQ(setup.DoModal(), IDOK);
  EXPECT_EQ(title, "Print Setup");
  EXPECT_FALSE(copiesOffered);
  EXPECT_EQ(setup.GetPrinterDC(), nullptr);  // a set-up makes no context
}

// An earlier choice is where the dialog starts.
TEST_F(PrintDialogTest, TheDialogStartsFromTheEarlierChoice) {
  orv::PrinterInfo pdf;
  ASSERT_TRUE(orv::GetPrinterInfo(orv::kPdfFilePrinterName, pdf));
  DEVMODE earlier = pdf.defaults;
  earlier.dmPaperSize = DMPAPER_B5;
  earlier.dmOrientation = DMORIENT_LANDSCAPE;
  earlier.outputFile = folder_.File("earlier.pdf").c_str();
  std::string paper, file;
  bool landscape = false;
  WhenShown(L"printer", [&](wxDialog* dialog) {
    paper = Child<wxChoice>(dialog, L"paper")->GetStringSelection().utf8_string();
    file = Child<wxTextCtrl>(dialog, L"file")->GetValue().utf8_string();
    landscape = Child<wxRadioButton>(dialog, L"landscape")->GetValue();
    orv::test::PressKey(WXK_ESCAPE);
  });
  CPrintDialog request(FALSE);
  request.SetChoice(pdf, earlier);
  EXPECT_EQ(request.DoModal(), IDCANCEL);
  EXPECT_EQ(paper, "B5 (JIS) (182 x 257 mm)");
  EXPECT_EQ(file, folder_.File("earlier.pdf"));
  EXPECT_TRUE(landscape);
}

TEST_F(PrintDialogTest, JapaneseTexts) {
  orv::SetUILanguage(orv::UILanguage::Japanese);
  orv::SetACP(932);
  std::string title;
  WhenShown(L"printer", [&](wxDialog* dialog) {
    title = dialog->GetTitle().utf8_string();
    orv::test::Pump(200);
    orv::test::SaveScreenshot(orv::test::ScreenshotPath("print-dialog-ja"));
    orv::test::PressKey(WXK_ESCAPE);
  });
  CPrintDialog request(FALSE);
  EXPECT_EQ(request.DoModal(), IDCANCEL);
  EXPECT_EQ(title, "印刷");
}

}  // namespace
