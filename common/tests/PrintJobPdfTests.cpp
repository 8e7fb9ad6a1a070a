// A sample report printed to the PDF-file printer the way the result lists
// print: printer chosen in the print dialog, one queue per block, the
// document takes the chosen context and prints. The PDF is turned into pages
// with pdftoppm and checked for page count, page size and where ink lands;
// the PNG pages stay in the test's binary folder for a person to look at.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DrawingCaches.h"
#include "OrvPrintJobDocumentData.h"
#include "PrintJobTestSupport.h"

namespace {

// Runs a program with its arguments (no shell); its exit status, -1 when it
// cannot be started. quiet: its output is dropped.
int RunProgram(const std::vector<std::string>& args, bool quiet = false) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid < 0) return -1;
  if (pid == 0) {
    if (quiet) {
      std::freopen("/dev/null", "w", stdout);
      std::freopen("/dev/null", "w", stderr);
    }
    execvp(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) < 0 || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// A binary PPM (P6) page: grey level of each pixel.
struct Page {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> grey;

  bool Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    if (!(in >> magic >> width >> height >> maxValue) || magic != "P6" || maxValue != 255)
      return false;
    in.get();
    std::vector<unsigned char> rgb(static_cast<size_t>(width) * height * 3);
    if (!in.read(reinterpret_cast<char*>(rgb.data()), static_cast<std::streamsize>(rgb.size())))
      return false;
    grey.resize(static_cast<size_t>(width) * height);
    for (size_t i = 0; i < grey.size(); ++i)
      grey[i] = static_cast<unsigned char>((rgb[3 * i] + rgb[3 * i + 1] + rgb[3 * i + 2]) / 3);
    return true;
  }
  // Dark pixels in a rectangle given in 0.1 mm of the paper, at 72 dpi.
  int Ink(int left, int top, int right, int bottom) const {
    int count = 0;
    for (int y = top * 72 / 254; y <= bottom * 72 / 254 && y < height; ++y)
      for (int x = left * 72 / 254; x <= right * 72 / 254 && x < width; ++x)
        if (grey[static_cast<size_t>(y) * width + x] < 128) ++count;
    return count;
  }
};

TEST(PrintJobPdf, SampleReportOnThePdfFilePrinter) {
  if (RunProgram({"pdftoppm", "-v"}, true) != 0) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
  orv_test::TempFolder dir;
  const std::string pdf = orv::test::OutputPath("printjob-sample.pdf");
  std::filesystem::remove(pdf);

  // The dialog chooses the PDF-file printer, A4 portrait at 300 dpi.
  orv::PrinterInfo printer;
  ASSERT_TRUE(orv::GetPrinterInfo(orv::kPdfFilePrinterName, printer));
  DEVMODE settings = printer.defaults;
  settings.dmPaperSize = DMPAPER_A4;
  settings.dmOrientation = DMORIENT_PORTRAIT;
  settings.dmPrintQuality = 300;
  settings.outputFile = pdf.c_str();
  const orv::PrintDialogHandler previous =
      orv::SetPrintDialogHandler([&](CPrintDialog& dialog) {
        dialog.SetChoice(printer, settings);
        return IDOK;
      });
  COrvPrintJobQueueData queue;
  const int chosen = queue.GetPageStyle().SelectPrinter();
  orv::SetPrintDialogHandler(previous);
  ASSERT_EQ(chosen, 1);
  ASSERT_NE(queue.GetPageStyle().GetSelectedPrinterDC(), nullptr);
  EXPECT_EQ(queue.GetPageStyle().GetDpi(), 300);

  // Five blocks, two to a page: block size 1700 x 1285 (0.1 mm).
  orv_test::SetReportLayout(queue.GetPageStyle(), CSize(1, 2), 1);
  COrvPrintJobDocumentData doc;
  for (int n = 1; n <= 5; ++n) {
    queue.InitializeData();
    queue.SetDefaultFont("Liberation Sans", 240, RGB(0, 0, 0));
    COrvPrintJobCommand pen;
    pen.SetPen(PS_SOLID, 12, RGB(0, 0, 0));
    queue.AddCommand(pen);
    queue.AddMillimetreCommandLine(50, 50, 1650, 50);
    queue.AddMillimetreCommandLine(1650, 50, 1650, 1235);
    queue.AddMillimetreCommandLine(1650, 1235, 50, 1235);
    queue.AddMillimetreCommandLine(50, 1235, 50, 50);
    const CString title = CString("Block ") + CString(std::to_string(n));
    queue.AddMillimetreCommandText(100, 100, 1600, 300, title, 2);
    ASSERT_EQ(doc.CheckAndAddJobFile(queue), 1);
  }
  ASSERT_EQ(doc.MovePrinterDC(queue.GetPageStyle()), 1);
  ASSERT_EQ(doc.PrintOut(), 1) << orv::GetLastDocumentError(doc.GetPageStyle().GetSelectedPrinterDC()).GetString();
  ASSERT_TRUE(std::filesystem::exists(pdf));

  const std::string prefix = dir.File("page");
  ASSERT_EQ(RunProgram({"pdftoppm", "-r", "72", pdf, prefix}), 0);
  EXPECT_FALSE(std::filesystem::exists(prefix + "-4.ppm"));
  for (int p = 1; p <= 3; ++p) {
    Page page;
    ASSERT_TRUE(page.Load(prefix + "-" + std::to_string(p) + ".ppm")) << p;
    // A4 at 72 dpi: 595.3 x 841.9 points.
    EXPECT_NEAR(page.width, 595.3, 1.0);
    EXPECT_NEAR(page.height, 841.9, 1.0);
    EXPECT_EQ(page.Ink(0, 0, 2100, 180), 0) << p;       // top margin
    EXPECT_EQ(page.Ink(0, 0, 180, 2970), 0) << p;       // left margin
    EXPECT_EQ(page.Ink(1920, 0, 2100, 2970), 0) << p;   // right margin
    for (int slot = 0; slot < 2; ++slot) {
      const int top = 200 + slot * 1285;
      const bool used = (p - 1) * 2 + slot < 5;
      // The block starts at (200, top): frame edges 50 in, the title box
      // 100 to 300 down, and nothing in the middle.
      EXPECT_EQ(page.Ink(230, top + 600, 270, top + 700) > 0, used) << p << "/" << slot;
      EXPECT_EQ(page.Ink(1830, top + 600, 1870, top + 700) > 0, used) << p << "/" << slot;
      EXPECT_EQ(page.Ink(400, top + 30, 1700, top + 70) > 0, used) << p << "/" << slot;
      EXPECT_EQ(page.Ink(700, top + 120, 1500, top + 290) > 0, used) << p << "/" << slot;
      EXPECT_EQ(page.Ink(400, top + 600, 1700, top + 1100), 0) << p << "/" << slot;
    }
  }
  // The pages as PNG beside the PDF, for a person to look at.
  EXPECT_EQ(RunProgram({"pdftoppm", "-r", "50", "-png", pdf, orv::test::OutputPath("printjob-sample")}), 0);
  EXPECT_TRUE(std::filesystem::exists(orv::test::OutputPath("printjob-sample-1.png")));
}

// PrintOut without a dialog on the PDF-file printer named in the page style:
// the printout is saved after its style name in the documents folder.
TEST(PrintJobPdf, PrintOutWithoutADialogSavesTheDefaultFile) {
  orv_test::TempFolder home;
  orv::test::ScopedEnv env;
  env.Set("HOME", home.Path()).Set("XDG_CONFIG_HOME", home.File("config"));
  std::filesystem::create_directories(home.File("Documents"));
  COrvPrintJobQueueData queue;
  COrvPrintJobPageStyle& style = queue.GetPageStyle();
  style.SetPrinterDevice(orv::kPdfFilePrinterName);
  orv_test::SetReportLayout(style, CSize(1, 1), 1);
  queue.AddMillimetreCommandLine(50, 50, 1650, 50);
  COrvPrintJobDocumentData doc;
  ASSERT_EQ(doc.CheckAndAddJobFile(queue), 1);
  ASSERT_EQ(doc.PrintOut(), 1);
  std::ifstream saved(home.File("Documents/ORV Test Report.pdf"));
  std::string head(5, '\0');
  saved.read(head.data(), 5);
  EXPECT_EQ(head, "%PDF-");
}

// The caches of the fonts the sample drew with end with the process.
class ReleaseCaches : public ::testing::Environment {
 public:
  void TearDown() override { orv::ReleaseDrawingCaches(); }
};
const auto* const kReleaseCaches = ::testing::AddGlobalTestEnvironment(new ReleaseCaches);

}  // namespace
