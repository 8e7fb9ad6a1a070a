// Printers: the paper table, the printer list, printer contexts and the
// PDF-file printer, checked against the PDF that comes out.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "CairoBackend.h"
#include "DC.h"
#include "DrawTestSupport.h"
#include "Printer.h"

namespace {

using drawtest::TempDir;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Points the process at a print server that does not exist, as on a machine
// without CUPS, for the length of a test.
class NoPrintServer {
 public:
  NoPrintServer() : dir_() { cupsSetServer((dir_.Path() + "/no-cups.sock").c_str()); }
  ~NoPrintServer() { cupsSetServer(nullptr); }

 private:
  TempDir dir_;
};

orv::DevMode Settings(short paper, short orientation, short dpi) {
  orv::DevMode settings;
  settings.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PRINTQUALITY;
  settings.dmPaperSize = paper;
  settings.dmOrientation = orientation;
  settings.dmPrintQuality = dpi;
  return settings;
}

TEST(PaperTable, GivesTheSizesOfThePaperCodesLetterIncluded) {
  struct Case {
    int code;
    int width;
    int height;
  };
  const Case known[] = {{1, 2159, 2794}, {2, 2150, 2783}, {5, 2150, 3542}, {8, 2970, 4200},
                        {9, 2100, 2970}, {13, 1820, 2570}, {35, 1760, 1250}, {41, 2150, 3289}};
  for (const Case& c : known) {
    CSize size;
    ASSERT_TRUE(orv::GetPaperSize(c.code, size)) << c.code;
    EXPECT_EQ(size, CSize(c.width, c.height)) << c.code;
  }
  for (int code : {0, -1, 42, 256}) {
    CSize size(7, 7);
    EXPECT_FALSE(orv::GetPaperSize(code, size)) << code;
    EXPECT_EQ(size, CSize(7, 7));
  }
  EXPECT_EQ(orv::FindPaperCode(CSize(2159, 2794)), 1);
  EXPECT_EQ(orv::FindPaperCode(CSize(2100, 2970)), 9);
  EXPECT_EQ(orv::FindPaperCode(CSize(1234, 1234)), 0);
  EXPECT_STREQ(orv::GetPaperMediaName(9), "iso_a4_210x297mm");
  EXPECT_STREQ(orv::GetPaperMediaName(1), "na_letter_8.5x11in");
  EXPECT_EQ(orv::GetPaperMediaName(99), nullptr);
}

TEST(PaperTable, SettingsGiveTheOrientedPageAndResolution) {
  EXPECT_EQ(orv::GetOrientedPaperSize(Settings(9, DMORIENT_PORTRAIT, 600)), CSize(2100, 2970));
  EXPECT_EQ(orv::GetOrientedPaperSize(Settings(9, DMORIENT_LANDSCAPE, 600)), CSize(2970, 2100));
  EXPECT_EQ(orv::GetOrientedPaperSize(Settings(1, DMORIENT_PORTRAIT, 600)), CSize(2159, 2794));
  EXPECT_EQ(orv::GetOrientedPaperSize(Settings(77, DMORIENT_PORTRAIT, 600)), CSize(2100, 2970));
  orv::DevMode custom = Settings(9, DMORIENT_LANDSCAPE, 600);
  custom.dmPaperWidth = 1000;
  custom.dmPaperLength = 1500;
  EXPECT_EQ(orv::GetOrientedPaperSize(custom), CSize(1500, 1000));
  // A code outside the table has no size of its own: the printer's paper
  // (turned as the settings say), else A4.
  CSize size(1, 1);
  EXPECT_FALSE(orv::GetSettingsPaperSize(Settings(70, DMORIENT_LANDSCAPE, 600), size));
  EXPECT_EQ(size, CSize(1, 1));
  EXPECT_EQ(orv::GetOrientedPaperSize(Settings(70, DMORIENT_LANDSCAPE, 600), nullptr), CSize(2970, 2100));
  const orv::DevMode letterPrinter = Settings(1, DMORIENT_PORTRAIT, 600);
  EXPECT_EQ(orv::GetOrientedPaperSize(Settings(70, DMORIENT_LANDSCAPE, 600), &letterPrinter), CSize(2794, 2159));
  EXPECT_EQ(orv::GetOrientedPaperSize(custom, &letterPrinter), CSize(1500, 1000));

  EXPECT_EQ(orv::GetSettingsDpi(Settings(9, 1, 300)), 300);
  orv::DevMode symbolic = Settings(9, 1, DMRES_HIGH);
  EXPECT_EQ(orv::GetSettingsDpi(symbolic), 600);
  symbolic.dmYResolution = 1200;
  EXPECT_EQ(orv::GetSettingsDpi(symbolic), 1200);

  orv::DevMode named;
  named.SetDeviceName("A printer with a name longer than thirty-one bytes");
  EXPECT_STREQ(named.dmDeviceName, "A printer with a name longer th");
}

TEST(Printers, WithoutAPrintServerTheListHoldsThePdfFilePrinterAlone) {
  NoPrintServer none;
  const std::vector<orv::PrinterInfo> printers = orv::EnumeratePrinters();
  ASSERT_EQ(printers.size(), 1u);
  EXPECT_EQ(printers[0].name, orv::kPdfFilePrinterName);
  EXPECT_TRUE(printers[0].isPdfFile);
  EXPECT_EQ(printers[0].defaults.dmPaperSize, DMPAPER_A4);
  EXPECT_TRUE(orv::GetDefaultPrinter().isPdfFile);

  CString full;
  EXPECT_TRUE(orv::FindPrinterByPrefix("PDF f", full));
  EXPECT_EQ(full, orv::kPdfFilePrinterName);
  EXPECT_FALSE(orv::FindPrinterByPrefix("pdf", full));  // case counts
  EXPECT_FALSE(orv::FindPrinterByPrefix("", full));
  orv::PrinterInfo info;
  EXPECT_FALSE(orv::GetPrinterInfo("No such printer", info));
  EXPECT_EQ(CreateDC(nullptr, "No such printer", nullptr, nullptr), nullptr);
}

TEST(Printers, APrinterContextHasThePageOfItsSettings) {
  struct Case {
    short paper;
    short orientation;
    short dpi;
    int width;
    int height;
  };
  const Case cases[] = {{9, DMORIENT_PORTRAIT, 600, 4960, 7015},
                        {9, DMORIENT_LANDSCAPE, 600, 7015, 4960},
                        {1, DMORIENT_PORTRAIT, 600, 5100, 6600},
                        {11, DMORIENT_PORTRAIT, 300, 1748, 2480}};
  for (const Case& c : cases) {
    const orv::DevMode settings = Settings(c.paper, c.orientation, c.dpi);
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(nullptr, orv::kPdfFilePrinterName, nullptr, &settings));
    EXPECT_TRUE(dc.IsPrinting());
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), c.dpi);
    EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSY), c.dpi);
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALWIDTH), c.width) << c.paper << "/" << c.orientation;
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALHEIGHT), c.height) << c.paper << "/" << c.orientation;
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), c.width);
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETX), 0);
    EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETY), 0);
  }
}

// Two pages, each with a black block in another corner and a text.
int PrintTwoPages(CDC& dc, const char* output) {
  DOCINFO info{sizeof(DOCINFO), "ORV PTX Result List Print", output, nullptr, 0};
  if (dc.StartDoc(&info) <= 0) return -1;
  const int width = dc.GetDeviceCaps(PHYSICALWIDTH), height = dc.GetDeviceCaps(PHYSICALHEIGHT);
  CFont font;
  font.CreatePointFont(240, "Arial", &dc);
  CFont* old = dc.SelectObject(&font);
  dc.SetBkMode(TRANSPARENT);  // FillSolidRect leaves the background colour black
  for (int page = 0; page < 2; ++page) {
    if (dc.StartPage() <= 0) return -1;
    const int left = page == 0 ? 0 : width / 2;
    const int top = page == 0 ? 0 : height / 2;
    dc.FillSolidRect(left + width / 8, top + height / 8, width / 4, height / 4, RGB(0, 0, 0));
    dc.TextOut(width / 10, height - height / 10, page == 0 ? "Page 1" : "Page 2");
    if (dc.EndPage() <= 0) return -1;
  }
  dc.SelectObject(old);
  return dc.EndDoc();
}

TEST(Printers, ThePdfFilePrinterSavesEveryPageOfTheDocument) {
  if (!drawtest::HaveProgram("pdfinfo") || !drawtest::HaveProgram("pdftoppm"))
    GTEST_SKIP() << "pdfinfo and pdftoppm (poppler-utils) are needed to read the PDF back";
  TempDir dir;
  const std::string pdf = dir.File("report.pdf");
  const orv::DevMode settings = Settings(DMPAPER_A4, DMORIENT_PORTRAIT, 600);
  CDC dc;
  ASSERT_TRUE(dc.CreateDC(nullptr, orv::kPdfFilePrinterName, pdf.c_str(), &settings));
  ASSERT_GT(PrintTwoPages(dc, nullptr), 0) << orv::GetLastDocumentError(dc.m_hDC).GetString();

  std::string info;
  ASSERT_EQ(drawtest::Run({"pdfinfo", pdf}, &info), 0);
  EXPECT_NE(info.find("Pages:           2"), std::string::npos) << info;
  EXPECT_NE(info.find("595.276 x 841.89 pts (A4)"), std::string::npos) << info;
  EXPECT_NE(info.find("ORV PTX Result List Print"), std::string::npos) << info;

  // 30 dots per inch: an A4 page of 249 x 351 pixels.
  const std::string prefix = drawtest::ArtefactPath("pdf_file_printer_page");
  ASSERT_EQ(drawtest::Run({"pdftoppm", "-r", "30", "-png", pdf, prefix}), 0);
  for (int page = 1; page <= 2; ++page) {
    drawtest::Png png(prefix + "-" + std::to_string(page) + ".png");
    ASSERT_TRUE(png.Ok()) << page;
    EXPECT_EQ(png.Width(), 249);
    EXPECT_EQ(png.Height(), 351);
    const CRect topLeft(37, 50, 81, 122), bottomRight(161, 226, 205, 297);
    const CRect& inked = page == 1 ? topLeft : bottomRight;
    const CRect& blank = page == 1 ? bottomRight : topLeft;
    EXPECT_GT(png.Ink(inked), inked.Width() * inked.Height() * 9 / 10) << page;
    EXPECT_EQ(png.Ink(blank), 0) << page;
    EXPECT_GT(png.Ink(CRect(20, 300, 120, 340)), 20) << "the page's text, page " << page;
  }
}

TEST(Printers, ThePdfFileIsReplacedOnlyByAFinishedDocument) {
  TempDir dir;
  const std::string pdf = dir.File("kept.pdf");
  { std::ofstream(pdf) << "the earlier printout"; }
  const orv::DevMode settings = Settings(DMPAPER_A4, DMORIENT_PORTRAIT, 300);
  {
    CDC dc;
    ASSERT_TRUE(dc.CreateDC(nullptr, orv::kPdfFilePrinterName, nullptr, &settings));
    DOCINFO info{sizeof(DOCINFO), "Aborted", pdf.c_str(), nullptr, 0};
    ASSERT_GT(dc.StartDoc(&info), 0);
    dc.StartPage();
    dc.FillSolidRect(0, 0, 100, 100, RGB(0, 0, 0));
    dc.EndPage();
    EXPECT_GT(dc.AbortDoc(), 0);
  }
  {
    CDC dc;  // dropped in the middle of a page, as when a program fails
    ASSERT_TRUE(dc.CreateDC(nullptr, orv::kPdfFilePrinterName, pdf.c_str(), &settings));
    ASSERT_GT(dc.StartDoc("Dropped"), 0);
    dc.StartPage();
  }
  EXPECT_EQ(ReadFile(pdf), "the earlier printout");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"kept.pdf"});

  CDC dc;
  ASSERT_TRUE(dc.CreateDC(nullptr, orv::kPdfFilePrinterName, pdf.c_str(), &settings));
  ASSERT_GT(PrintTwoPages(dc, nullptr), 0);
  EXPECT_EQ(ReadFile(pdf).substr(0, 5), "%PDF-");
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"kept.pdf"});
}

// Printed without the dialog, the PDF-file printer names the file itself:
// after the document, in the documents folder, else in the home folder,
// never over an earlier file.
TEST(Printers, APdfFileNobodyNamedGoesToTheDocumentsFolder) {
  TempDir home;
  orv::test::ScopedEnv env;
  env.Set("HOME", home.Path()).Set("XDG_CONFIG_HOME", home.File("config"));
  const orv::DevMode settings = Settings(DMPAPER_A4, DMORIENT_PORTRAIT, 300);
  const auto print = [&](const char* name) {
    CDC dc;
    EXPECT_TRUE(dc.CreateDC(nullptr, orv::kPdfFilePrinterName, nullptr, &settings));
    EXPECT_GT(dc.StartDoc(name), 0);
    EXPECT_GT(dc.StartPage(), 0);
    dc.FillSolidRect(0, 0, 100, 100, RGB(0, 0, 0));
    EXPECT_GT(dc.EndPage(), 0);
    EXPECT_GT(dc.EndDoc(), 0);
  };
  print("Result/List");
  print("Result/List");
  EXPECT_EQ(ReadFile(home.File("Result_List.pdf")).substr(0, 5), "%PDF-");
  EXPECT_EQ(ReadFile(home.File("Result_List (2).pdf")).substr(0, 5), "%PDF-");

  std::filesystem::create_directories(home.File("Documents"));
  print("");
  print(" .. ");
  EXPECT_EQ(ReadFile(home.File("Documents/Printout.pdf")).substr(0, 5), "%PDF-");
  EXPECT_EQ(ReadFile(home.File("Documents/Printout (2).pdf")).substr(0, 5), "%PDF-");
  EXPECT_EQ(orv::DefaultPdfOutputPath("Report"), CString(home.File("Documents/Report.pdf")));
}

TEST(Printers, APdfFileThatCannotBeWrittenFailsWithTheReason) {
  TempDir dir;
  const orv::DevMode settings = Settings(DMPAPER_A4, DMORIENT_PORTRAIT, 300);
  const std::string missing = dir.File("no-such-folder/report.pdf");
  CDC dc;
  ASSERT_TRUE(dc.CreateDC(nullptr, orv::kPdfFilePrinterName, missing.c_str(), &settings));
  EXPECT_EQ(dc.StartDoc("Report"), SP_ERROR);
  EXPECT_NE(std::string(orv::GetLastDocumentError(dc.m_hDC)).find(missing), std::string::npos);

  orv::DevMode absurd = Settings(DMPAPER_A4, DMORIENT_PORTRAIT, 30000);
  EXPECT_EQ(CreateDC(nullptr, orv::kPdfFilePrinterName, missing.c_str(), &absurd), nullptr);
}

}  // namespace
