// A print to a CUPS printer reaches it: a printer context hands its PDF over
// IPP to a printer started by the test.
#include <cups/cups.h>
#include <gtest/gtest.h>

#include <fstream>

#include "DC.h"
#include "DrawTestSupport.h"
#include "IppTestPrinter.h"
#include "Printer.h"

namespace {

class CupsPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    // Only the test's own printer may answer, never one of the machine.
    cupsSetServer((dir_.Path() + "/no-cups.sock").c_str());
    if (!printer_.Running()) GTEST_SKIP() << "no local IPP test printer could be started: " << printer_.Error();
    info_.name = "orv-ipp-test-printer";
    info_.driver = orv::kCupsPrinterDriver;
    info_.port = printer_.Uri().c_str();
    info_.defaults.dmPaperSize = DMPAPER_A4;
    info_.defaults.dmPrintQuality = 300;
  }
  void TearDown() override { cupsSetServer(nullptr); }

  int Print(const char* title, const orv::DevMode* settings = nullptr) {
    CDC dc;
    if (!dc.Attach(orv::CreatePrinterDC(info_, settings))) return SP_ERROR;
    if (dc.StartDoc(title) <= 0 || dc.StartPage() <= 0) return SP_ERROR;
    dc.FillSolidRect(100, 100, 500, 300, RGB(0, 0, 0));
    dc.TextOut(100, 500, "Sent to the printer");
    if (dc.EndPage() <= 0) return SP_ERROR;
    const int result = dc.EndDoc();
    error_ = orv::GetLastDocumentError(dc.m_hDC);
    return result;
  }

  drawtest::TempDir dir_;
  IppTestPrinter printer_;
  orv::PrinterInfo info_;
  CString error_;
};

TEST_F(CupsPrint, ThePdfReachesThePrinterWithTitleAndPaper) {
  ASSERT_GT(Print("ORV PTX Result List Print"), 0) << error_.GetString();
  const std::vector<IppTestPrinter::Job> jobs = printer_.Jobs();
  ASSERT_EQ(jobs.size(), 1u);
  EXPECT_EQ(jobs[0].name, "ORV PTX Result List Print");
  EXPECT_EQ(jobs[0].format, "application/pdf");
  EXPECT_EQ(jobs[0].media, "iso_a4_210x297mm");
  ASSERT_TRUE(jobs[0].complete);
  ASSERT_EQ(jobs[0].document.substr(0, 5), "%PDF-");

  if (!drawtest::HaveProgram("pdfinfo")) GTEST_SKIP() << "pdfinfo (poppler-utils) is needed to read the PDF back";
  const std::string pdf = dir_.File("received.pdf");
  std::ofstream(pdf, std::ios::binary) << jobs[0].document;
  std::string info;
  ASSERT_EQ(drawtest::Run({"pdfinfo", pdf}, &info), 0);
  EXPECT_NE(info.find("Pages:           1"), std::string::npos) << info;
  EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
}

TEST_F(CupsPrint, TheCopiesOfThePrintDialogReachThePrinter) {
  orv::DevMode settings = info_.defaults;
  settings.dmPaperSize = DMPAPER_A5;
  settings.dmCopies = 3;
  ASSERT_GT(Print("Three copies", &settings), 0) << error_.GetString();
  ASSERT_GT(Print("One copy"), 0) << error_.GetString();
  const std::vector<IppTestPrinter::Job> jobs = printer_.Jobs();
  ASSERT_EQ(jobs.size(), 2u);
  EXPECT_EQ(jobs[0].copies, 3);
  EXPECT_EQ(jobs[0].media, "iso_a5_148x210mm");
  EXPECT_EQ(jobs[1].copies, 1);
}

TEST_F(CupsPrint, APrinterThatRefusesTheJobMakesEndDocFail) {
  printer_.RefuseJobs(true);
  EXPECT_LT(Print("Refused"), 0);
  EXPECT_NE(std::string(error_).find("orv-ipp-test-printer"), std::string::npos) << error_.GetString();
  EXPECT_TRUE(printer_.Jobs().empty());
}

TEST_F(CupsPrint, APrinterThatIsGoneMakesEndDocFail) {
  info_.port = "ipp://127.0.0.1:1/ipp/print";
  EXPECT_LT(Print("Nowhere"), 0);
  EXPECT_FALSE(error_.IsEmpty());
}

}  // namespace
