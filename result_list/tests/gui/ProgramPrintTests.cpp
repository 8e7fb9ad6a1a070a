// Printing from the result list of the build as a lab user prints: every
// layout through the print dialog to the PDF-file printer (its pages
// counted and its first page kept as a picture), the print question, a
// document deleted after the refresh, the preview of a list page, and the
// print layout dialog with its enabling, pictures and check in both
// languages.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <wx/app.h>
#include <wx/timer.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/stattext.h>

#include "DocumentFiles.h"
#include "ListPrintLogic.h"
#include "ListProgramTest.h"
#include "ModalDialogTest.h"
#include "PdfTestSupport.h"
#include "PrintInfo.h"
#include "PrintLayoutDlg.h"
#include "PrintPreview.h"
#include "Printer.h"
#include "ResultListIds.h"

namespace orv::test {
namespace {

const std::string kProgram = kKf ? "CorlaAnalyzeKF" : "CorlaAnalyzePT";

// Whether the PDF's text holds the page number "page / pages" (the text
// tool spaces the KF form its own way).
bool HasPageNumber(std::string text, int page, int pages) {
  text.erase(std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }), text.end());
  return text.find(std::to_string(page) + "/" + std::to_string(pages)) != std::string::npos;
}

// The pages of a PDF file and whether the first is landscape; -1 when it
// cannot be read.
int PdfPages(const std::string& path, bool* landscape = nullptr) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream read;
  read << in.rdbuf();
  const std::string bytes = read.str();
  if (bytes.rfind("%PDF", 0) != 0) return -1;
  int pages = 0;
  for (size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1))
    if (bytes.compare(at, 12, "/Type /Pages") != 0) ++pages;
  if (landscape) {
    const size_t box = bytes.find("/MediaBox [");
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    *landscape = box != std::string::npos &&
                 std::sscanf(bytes.c_str() + box, "/MediaBox [ %lf %lf %lf %lf", &x0, &y0, &x1, &y1) == 4 &&
                 x1 - x0 > y1 - y0;
  }
  return pages;
}

// Runs script on the print preview once it shows. The progress window of
// the print preparation dispatches the waiting events before the preview
// exists, so a timer looks for it until it is there.
class PreviewWatcher : public wxTimer {
 public:
  explicit PreviewWatcher(std::function<void(wxWindow*)> script) : script_(std::move(script)) { Start(100); }
  void Notify() override {
    for (wxWindow* window : wxTopLevelWindows)
      if (auto* dialog = dynamic_cast<wxDialog*>(window); dialog && dialog->IsModal() && dialog->IsShown() &&
                                                           dialog->GetName().utf8_string() == kPrintPreviewWindowName) {
        Stop();
        script_(dialog);
        return;
      }
  }

 private:
  std::function<void(wxWindow*)> script_;
};

class ListPrintProgramTest : public ListProgramTest {
 protected:
  // Five results of the build: the folder's own and copies.
  void WriteFiveResults() {
    namespace fs = std::filesystem;
    if (kKf) {
      fs::copy_file(data_ + "/f.tdv", data_ + "/f2.tdv");
      fs::copy_file(data_ + "/g.tdc", data_ + "/g2.tdc");
      fs::copy_file(data_ + "/f.tdv", data_ + "/f3.tdv");
    } else {
      fs::copy_file(data_ + "/a.tda", data_ + "/a2.tda");
    }
  }
  void SetLayout(int layout) {
    CPrivateProfile(ini_.c_str(), 0).Set("Print", "Layout", layout);
    View()->ApplyPrinterOrientation();
  }
  // Print through the print dialog, confirmed with the PDF-file printer
  // writing pdf with the settings the program gave the dialog. The page
  // count the dialog offered; 0 when it did not show.
  UINT PrintToPdf(const std::string& pdf, UINT command = ID_FILE_PRINT) {
    PrinterInfo printer;
    if (!GetPrinterInfo(kPdfFilePrinterName, printer)) return 0;
    UINT maxPage = 0;
    const PrintDialogHandler previous = SetPrintDialogHandler([&](CPrintDialog& dialog) {
      maxPage = dialog.m_nMaxPage;
      DEVMODE settings = dialog.GetDevMode() ? *dialog.GetDevMode() : printer.defaults;
      settings.dmPrintQuality = 72;
      settings.outputFile = pdf.c_str();
      dialog.SetChoice(printer, settings);
      return IDOK;
    });
    Frame()->RouteCommand(command);
    Pump();
    SetPrintDialogHandler(previous);
    return maxPage;
  }
  // The first page of a PDF as a picture kept beside the test program.
  static void KeepFirstPage(const std::string& pdf, const std::string& name, int dpi = 40) {
    if (!HavePopplerTools()) return;
    std::string prefix = Picture(kProgram + "-" + name);
    prefix.erase(prefix.size() - 4);  // pdftoppm adds "-<page>.png"
    EXPECT_GT(RenderPdfPages(pdf, prefix, dpi), 0) << pdf;
  }
};

TEST_F(ListPrintProgramTest, EveryLayoutPrintsThroughTheDialogToThePdfFilePrinter) {
  WriteFiveResults();
  {
    CPrivateProfile ini(ini_.c_str(), 0);
    ini.Set("Print-1Result", "Print1ResultDataListBlock", 1);
    ini.Set("Print-1Result", "Print1ResultDataListBlock2", 1);
  }
  ASSERT_NE(Start(), nullptr);
  ASSERT_EQ(List().GetItemCount(), 5);
  struct Case {
    int layout;
    int pages;  // 0: the builder's sum, more than one a result
    bool landscape;
  };
  std::vector<Case> cases = {{0, 1, true}, {1, 0, false}, {2, 3, false}, {3, 2, false}, {9, 1, true}};
  if (!kKf) cases.push_back({4, 0, false});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    SetLayout(c.layout);
    const std::string pdf = dir_.File("layout" + std::to_string(c.layout) + ".pdf");
    const UINT maxPage = PrintToPdf(pdf);
    bool landscape = false;
    const int pages = PdfPages(pdf, &landscape);
    EXPECT_EQ(pages, static_cast<int>(maxPage));
    if (c.pages) EXPECT_EQ(pages, c.pages);
    else EXPECT_GT(pages, 5);
    EXPECT_EQ(landscape, c.landscape);
    EXPECT_EQ(View()->ReportBuilder().Builder().GetBlockCount(), 0);  // dropped at the end
    KeepFirstPage(pdf, "print-layout" + std::to_string(c.layout));
    if (c.layout == 0 && HavePopplerTools()) {
      const std::string text = PdfText(pdf, dir_.File("layout0.txt"));
      EXPECT_NE(text.find("<< Titration results list >>"), std::string::npos) << text;
      EXPECT_TRUE(HasPageNumber(text, 1, 1)) << text;
    }
  }
}

TEST_F(ListPrintProgramTest, TheQuestionChoosesTheRowsAndCancelPrintsNothing) {
  ASSERT_NE(Start(), nullptr);
  SetLayout(2);
  const int all = List().GetItemCount();
  ASSERT_GE(all, 2);
  List().SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
  List().SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
  ScriptedPrompt prompt({IDCANCEL, IDYES, IDNO});
  const std::string cancelled = dir_.File("cancelled.pdf");
  EXPECT_EQ(PrintToPdf(cancelled), 0u);
  EXPECT_FALSE(std::filesystem::exists(cancelled));
  ASSERT_EQ(prompt.Texts().size(), 1u);
  EXPECT_EQ(prompt.Texts()[0].str(), "Do you want to print selected data only?\nIf No, all data are printed out.");
  // Yes: the two selected results on one sheet; No: every row.
  EXPECT_EQ(PrintToPdf(dir_.File("selected.pdf")), 1u);
  EXPECT_EQ(PdfPages(dir_.File("selected.pdf")), 1);
  EXPECT_EQ(PrintToPdf(dir_.File("all.pdf")), static_cast<UINT>((all + 1) / 2));
}

// A result deleted after the refresh is still a row of the list: it is left
// out of the count and of the pages, and the pages keep "n / m" right.
TEST_F(ListPrintProgramTest, ADocumentDeletedAfterTheRefreshKeepsThePagesRight) {
  WriteFiveResults();
  ASSERT_NE(Start(), nullptr);
  ASSERT_EQ(List().GetItemCount(), 5);
  std::filesystem::remove(data_ + (kKf ? "/f.tdv" : "/a.tda"));
  SetLayout(2);
  EXPECT_EQ(PrintToPdf(dir_.File("two.pdf")), 2u);
  EXPECT_EQ(PdfPages(dir_.File("two.pdf")), 2);
  SetLayout(0);
  EXPECT_EQ(PrintToPdf(dir_.File("list.pdf")), 1u);
  EXPECT_EQ(PdfPages(dir_.File("list.pdf")), 1);
  if (HavePopplerTools()) {
    const std::string text = PdfText(dir_.File("list.pdf"), dir_.File("list.txt"));
    EXPECT_TRUE(HasPageNumber(text, 1, 1)) << text;
  }
}

// An empty list has no page to print: neither the print nor the preview
// puts out a sheet.
TEST_F(ListPrintProgramTest, AnEmptyListPrintsNothing) {
  std::filesystem::remove_all(data_);
  std::filesystem::create_directories(data_);
  ASSERT_NE(Start(), nullptr);
  ASSERT_EQ(List().GetItemCount(), 0);
  for (int layout : {0, 2}) {
    SCOPED_TRACE(layout);
    SetLayout(layout);
    const std::string pdf = dir_.File("empty" + std::to_string(layout) + ".pdf");
    PrintToPdf(pdf);
    EXPECT_FALSE(std::filesystem::exists(pdf));
  }
  bool previewed = false;
  PreviewWatcher watcher([&](wxWindow* dialog) {
    previewed = true;
    dialog->Close();
  });
  Frame()->RouteCommand(ID_FILE_PRINT_PREVIEW);
  Pump(300);
  EXPECT_FALSE(previewed);
}

TEST_F(ListPrintProgramTest, PreviewShowsAListPage) {
  ASSERT_NE(Start(), nullptr);
  SetLayout(0);
  std::string label;
  std::string name;
  PreviewWatcher watcher([&](wxWindow* dialog) {
    name = dialog->GetName().utf8_string();
    for (wxWindow* child : dialog->GetChildren())
      if (auto* text = dynamic_cast<wxStaticText*>(child)) label = text->GetLabel().utf8_string();
    Pump(200);
    SaveScreenshot(Picture(kProgram + "-print-preview"));
    dialog->Close();
  });
  Frame()->RouteCommand(ID_FILE_PRINT_PREVIEW);
  Pump();
  EXPECT_EQ(name, kPrintPreviewWindowName);
  EXPECT_EQ(label, "Page 1");
  EXPECT_EQ(View()->ReportBuilder().Builder().GetBlockCount(), 0);
  if (kKf) {
    CString title;
    Frame()->GetWindowText(title);
    EXPECT_EQ(title, "Results list (HV/HC)");
  }
}

class ListPrintLayoutDialogTest : public ListPrintProgramTest, public ::testing::WithParamInterface<UILanguage> {};

bool Enabled(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
bool Checked(CWnd& dialog, int id) { return dynamic_cast<CButton*>(dialog.GetDlgItem(id))->GetCheck() != 0; }

TEST_P(ListPrintLayoutDialogTest, EnablingPicturesAndTheCheckOfTheBlocks) {
  UseLanguage(GetParam());
  const bool ja = GetParam() == UILanguage::Japanese;
  {
    // A layout outside the group, and the type-1 blocks of the build set.
    CPrivateProfile ini(ini_.c_str(), 0);
    ini.Set("Print", "Layout", 7);
    ini.Set("Print-1Result", "Print1ResultDataListBlock", 1);
  }
  ASSERT_NE(Start(), nullptr);
  using D = CPrintLayoutDlg;
  const std::vector<int> type1 = kKf ? std::vector<int>{D::kResult1Check, D::kDataList1Check}
                                     : std::vector<int>{D::kResult1Check, D::kCalc1Check, D::kDataList1Check,
                                                        D::kEPInfo1Check};
  const std::vector<int> type2 = kKf ? std::vector<int>{} : std::vector<int>{D::kResult2Check, D::kDataList2Check,
                                                                             D::kEPInfo2Check};
  ScriptedPrompt prompt;
  bool ran = false;
  WhenModalDialogShows([&](CWnd& dialog) {
    ran = true;
    auto* dlg = dynamic_cast<CPrintLayoutDlg*>(&dialog);
    ASSERT_NE(dlg, nullptr);
    EXPECT_EQ(ToUtf8(Caption(dialog).GetString()), ja ? "印刷の設定" : "Print Layout");
    // No radio of the group: the template's picture, every block disabled.
    for (int radio : {D::kListRadio, D::kOneRadio, D::kTwoRadio, D::kFourRadio})
      EXPECT_FALSE(Checked(dialog, radio)) << radio;
    EXPECT_EQ(dlg->GetPictureShown(), list::IDB_LAYOUT_ONE);
    for (int id : type1) EXPECT_FALSE(Enabled(dialog, id)) << id;

    struct Step {
      int radio;
      bool type1On;
      bool type2On;
      UINT picture;
    };
    std::vector<Step> steps = {{D::kOneRadio, true, false, list::IDB_LAYOUT_ONE},
                               {D::kTwoRadio, false, false, list::IDB_LAYOUT_TWO},
                               {D::kFourRadio, false, false, list::IDB_LAYOUT_FOUR},
                               {D::kListRadio, false, false, list::IDB_LAYOUT_LIST}};
    if (!kKf) steps.push_back({D::kOneType2Radio, false, true, list::IDB_LAYOUT_ONE_TYPE2});
    steps.push_back({D::kOneRadio, true, false, list::IDB_LAYOUT_ONE});
    for (const Step& step : steps) {
      SCOPED_TRACE(step.radio);
      ClickControl(dialog, step.radio);
      Pump(50);
      EXPECT_TRUE(Checked(dialog, step.radio));
      for (int id : type1) EXPECT_EQ(Enabled(dialog, id), step.type1On) << id;
      for (int id : type2) EXPECT_EQ(Enabled(dialog, id), step.type2On) << id;
      EXPECT_EQ(dlg->GetPictureShown(), step.picture);
      // The ticks stay while disabled.
      EXPECT_TRUE(Checked(dialog, D::kResult1Check));
      EXPECT_TRUE(Checked(dialog, D::kDataList1Check));
    }
    Pump(100);
    SaveScreenshot(Picture(kProgram + std::string("-print-layout-dialog-") + (ja ? "ja" : "en")));

    // Layout 1 with every block cleared by the user cannot be confirmed.
    ClickControl(dialog, D::kResult1Check);
    ClickControl(dialog, D::kDataList1Check);
    Pump(50);
    PressButton(dialog, IDOK);
    Pump(50);
    ASSERT_EQ(prompt.Texts().size(), 1u);
    EXPECT_EQ(ToUtf8(prompt.Texts()[0].GetString()),
              ja ? "最低1つ以上の項目を出力する必要があります。" : "More than one item must be output.");
    EXPECT_TRUE(dialog.IsWindowVisible());
    // Layout 2 with the same switches can.
    ClickControl(dialog, D::kTwoRadio);
    Pump(50);
    PressButton(dialog, IDOK);
  });
  Frame()->RouteCommand(ID_FILE_PRINT_LAYOUT);
  Pump();
  EXPECT_TRUE(ran);
  const list::PrintSettings stored = list::ReadPrintSettings(ini_.c_str(), kKf);
  EXPECT_EQ(stored.layout, 2);
  EXPECT_EQ(stored.result1, 0);
  EXPECT_EQ(stored.dataList1, 0);
  // Portrait for the results now.
  PrinterInfo printer;
  DEVMODE settings;
  app_->GetPrinterDeviceDefaults(printer, settings);
  EXPECT_EQ(settings.dmOrientation, DMORIENT_PORTRAIT);
}

// Cancel leaves the stored layout, its blocks and the printer's orientation
// as they were, whatever the user changed in the dialog.
TEST_F(ListPrintProgramTest, CancelOfTheLayoutDialogChangesNothing) {
  {
    CPrivateProfile ini(ini_.c_str(), 0);
    ini.Set("Print", "Layout", 0);
    ini.Set("Print-1Result", "Print1ResultResultBlock", 1);
    ini.Set("Print-1Result", "Print1ResultDataListBlock", 0);
  }
  ASSERT_NE(Start(), nullptr);
  const std::vector<std::uint8_t> before = ReadFileBytes(ini_);
  bool ran = false;
  WhenModalDialogShows([&](CWnd& dialog) {
    ran = true;
    ClickControl(dialog, CPrintLayoutDlg::kOneRadio);
    ClickControl(dialog, CPrintLayoutDlg::kDataList1Check);
    Pump(50);
    EXPECT_TRUE(Checked(dialog, CPrintLayoutDlg::kDataList1Check));
    PressButton(dialog, IDCANCEL);
  });
  Frame()->RouteCommand(ID_FILE_PRINT_LAYOUT);
  Pump();
  EXPECT_TRUE(ran);
  EXPECT_EQ(ReadFileBytes(ini_), before);
  PrinterInfo printer;
  DEVMODE settings;
  app_->GetPrinterDeviceDefaults(printer, settings);
  EXPECT_EQ(settings.dmOrientation, DMORIENT_LANDSCAPE);
}

INSTANTIATE_TEST_SUITE_P(Languages, ListPrintLayoutDialogTest,
                         ::testing::Values(UILanguage::English, UILanguage::Japanese),
                         [](const auto& info) { return info.param == UILanguage::English ? "English" : "Japanese"; });

// The list pages print each document's file name as the file system writes
// it: a UTF-8 name in both languages, and in Japanese one written through
// code page 932. The first pages are kept as pictures.
TEST_F(ListPrintProgramTest, ListPagesPrintFileNamesAsTheFileSystemWritesThem) {
  if (!HavePopplerTools()) GTEST_SKIP() << "no PDF text tool";
  const std::string utf8Sample = "\xE8\xA9\xA6\xE6\x96\x99";  // 試料
  std::filesystem::rename(data_ + (kKf ? "/f.tdv" : "/a.tda"), data_ + "/" + utf8Sample + (kKf ? "_UTF8.tdv" : "_UTF8.tda"));
  std::filesystem::rename(data_ + (kKf ? "/g.tdc" : "/b.TDA"),
                          data_ + "/\x8E\x8E\x97\xBF" + (kKf ? "_CP932.tdc" : "_CP932.tda"));
  for (UILanguage language : {UILanguage::English, UILanguage::Japanese}) {
    const std::string name = language == UILanguage::Japanese ? "ja" : "en";
    SCOPED_TRACE(name);
    UseLanguage(language);
    ASSERT_NE(Start(), nullptr);
    SetLayout(0);
    const std::string pdf = dir_.File("names-" + name + ".pdf");
    EXPECT_EQ(PrintToPdf(pdf), 1u);
    const std::string text = PdfText(pdf, dir_.File("names-" + name + ".txt"));
    EXPECT_NE(text.find(utf8Sample + "_UTF8"), std::string::npos) << text;
    if (language == UILanguage::Japanese) {
      EXPECT_NE(text.find(utf8Sample + "_CP932"), std::string::npos) << text;
    }
    KeepFirstPage(pdf, "print-file-names-" + name, 110);  // large enough to read the names
    Stop();
  }
}

}  // namespace
}  // namespace orv::test
