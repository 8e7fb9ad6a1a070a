// Job files from outside with every coordinate, size and radius at the int
// limits: they load with their values held to a sane range and print
// something bounded on every kind of context, never reaching an overflow
// (the sanitizer build stops at the first one).
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include "CairoBackend.h"
#include "OrvPrintJobDocumentData.h"
#include "OrvPrintJobQueueData.h"
#include "PrintJobTestSupport.h"

namespace {

using orv_test::Commands;

const char* const kDamagedFiles[] = {"circle-radius-at-limit.xml", "moveto-at-limit-with-margin.xml",
                                     "arc-and-rectangle-at-limit.xml", "text-box-at-limit.xml"};

std::string Fixture(const char* name) { return std::string(ORV_TESTDATA_DIR) + "/printjob/" + name; }

constexpr int kLimit = COrvPrintJobQueueData::kJobFileCoordinateLimit;

TEST(PrintJobDamagedFile, ValuesAreHeldToASaneRangeOnLoad) {
  COrvPrintJobQueueData circles;
  ASSERT_EQ(circles.LoadJobFile(Fixture("circle-radius-at-limit.xml").c_str()), 1);
  const std::vector<COrvPrintJobCommand> c = Commands(circles);
  ASSERT_EQ(c.size(), 3u);
  EXPECT_EQ(c[1].Radius, -kLimit);
  EXPECT_EQ(c[1].X1, 100);  // sane values stay as written
  EXPECT_EQ(c[2].X1, kLimit);
  EXPECT_EQ(c[2].Y1, -kLimit);
  EXPECT_EQ(c[2].Radius, kLimit);

  COrvPrintJobQueueData moves;
  ASSERT_EQ(moves.LoadJobFile(Fixture("moveto-at-limit-with-margin.xml").c_str()), 1);
  EXPECT_EQ(moves.GetPageStyle().GetLeftMargin(), kLimit);
  EXPECT_EQ(moves.GetPageStyle().GetRightMargin(), -kLimit);
  EXPECT_EQ(moves.GetPageStyle().GetTopMargin(), 200);
  EXPECT_EQ(Commands(moves)[0].X1, kLimit);

  COrvPrintJobQueueData texts;
  ASSERT_EQ(texts.LoadJobFile(Fixture("text-box-at-limit.xml").c_str()), 1);
  const std::vector<COrvPrintJobCommand> t = Commands(texts);
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].Font.lfHeight, COrvPrintJobQueueData::kJobFileTextSizeLimit);
  EXPECT_EQ(t[0].X2, kLimit);
  EXPECT_EQ(t[1].Font.lfHeight, -COrvPrintJobQueueData::kJobFileTextSizeLimit);
  EXPECT_EQ(t[1].X2, -kLimit);
  EXPECT_EQ(t[2].Y2, -1);  // still a text without a box
  EXPECT_EQ(t[1].Style, 17);
}

// Every coordinate a drawing call received, in device range.
void ExpectBounded(const orv::RecordingBackend& recorder, const char* file) {
  int drawn = 0;
  for (const char* name : {"MoveTo", "LineTo", "Rectangle", "Arc", "TextOut", "DrawText", "SelectClipRgn"}) {
    for (const orv::DcCall& call : recorder.CallsNamed(name)) {
      ++drawn;
      const size_t coordinates = std::string(name) == "DrawText" ? 4 : call.args.size();
      for (size_t i = 0; i < coordinates && i < call.args.size(); ++i)
        EXPECT_LE(std::llabs(call.args[i]), orv::kMaxDeviceCoordinate) << file << ": " << call.ToString();
    }
  }
  EXPECT_GT(drawn, 0) << file;
}

TEST(PrintJobDamagedFile, PrintsBoundedOnTheRecordingContext) {
  for (const char* file : kDamagedFiles) {
    SCOPED_TRACE(file);
    COrvPrintJobDocumentData document;
    // Two blocks: the second lies one block height further down.
    ASSERT_EQ(document.CheckAndAddJobFile(Fixture(file).c_str()), 1);
    ASSERT_EQ(document.CheckAndAddJobFile(Fixture(file).c_str()), 1);
    orv::RecordingDC dc(orv::RecordingBackend::PrinterPage(600, 2100, 2970));
    EXPECT_EQ(document.PrintOutMain(&dc, -1, 0), 1);
    ExpectBounded(dc.Recorder(), file);
  }
}

TEST(PrintJobDamagedFile, PrintsBoundedIntoAPdfAndAPicture) {
  orv_test::TempFolder dir;
  orv::PrinterInfo pdfPrinter;
  ASSERT_TRUE(orv::GetPrinterInfo(orv::kPdfFilePrinterName, pdfPrinter));
  for (const char* file : kDamagedFiles) {
    SCOPED_TRACE(file);
    COrvPrintJobDocumentData document;
    ASSERT_EQ(document.CheckAndAddJobFile(Fixture(file).c_str()), 1);
    ASSERT_EQ(document.CheckAndAddJobFile(Fixture(file).c_str()), 1);
    const std::string pdf = dir.File(std::string(file) + ".pdf");
    CDC dc;
    ASSERT_TRUE(dc.Attach(orv::CreatePrinterDC(pdfPrinter, nullptr, pdf.c_str())));
    ASSERT_GE(dc.StartDoc("Damaged"), 0);
    ASSERT_GE(dc.StartPage(), 0);
    EXPECT_EQ(document.PrintOutMain(&dc, -1, 0), 1);
    EXPECT_GE(dc.EndPage(), 0);
    EXPECT_GE(dc.EndDoc(), 0);
    dc.DeleteDC();
    EXPECT_TRUE(std::filesystem::exists(pdf));

    // A block at the largest offsets, straight onto a picture.
    COrvPrintJobQueueData queue;
    ASSERT_EQ(queue.LoadJobFile(Fixture(file).c_str()), 1);
    COrvPrintJobBlockData block = queue.GetBlock();
    orv::ImageDC image(64, 64);
    for (int offset : {INT_MAX, INT_MIN, 0}) {
      block.SetOffset(offset, offset);
      EXPECT_EQ(block.DrawCommand(&image), 1);
    }
  }
}

// Commands made by a program (not read from a file) may hold any int: the
// offset sums are taken in 64 bits and held to the device range.
TEST(PrintJobDamagedFile, CommandsAtTheIntLimitsDrawBounded) {
  COrvPrintJobBlockData block;
  COrvPrintJobCommand c;
  c.SetCircle(INT_MAX, INT_MIN, INT_MIN);
  block.AddCommand(c);
  c.SetMoveTo(INT_MAX, INT_MAX);
  block.AddCommand(c);
  c.SetArc(INT_MIN, INT_MIN, INT_MAX, INT_MAX, INT_MAX, INT_MIN, INT_MIN, INT_MAX);
  block.AddCommand(c);
  c.SetText(INT_MAX, INT_MAX, "", 90, 0, "x", 96, INT_MAX, INT_MAX);
  block.AddCommand(c);
  c.SetRgn(INT_MIN, 0, INT_MAX, INT_MAX);
  block.AddCommand(c);
  block.SetOffset(INT_MAX, INT_MIN);
  orv::RecordingDC dc(orv::RecordingBackend::PrinterPage(600, 2100, 2970));
  EXPECT_EQ(block.DrawCommand(&dc), 1);
  ExpectBounded(dc.Recorder(), "commands");
  // INT_MAX + INT_MAX is held; INT_MAX + INT_MIN is -1.
  EXPECT_EQ(orv_test::CallTexts(dc.Recorder(), "MoveTo").front(),
            "MoveTo(" + std::to_string(orv::kMaxDeviceCoordinate) + ",-1)");
}

}  // namespace
