#include <gtest/gtest.h>

#include <vector>

#include "CodePage.h"
#include "ModuleState.h"
#include "OrvPrintJobQueueData.h"
#include "PrintJobTestSupport.h"

namespace {

using orv_test::Commands;

TEST(PrintJobQueue, MillimetreTextAndLineAt600DpiAndUnconverted) {
  COrvPrintJobQueueData queue;
  queue.GetPageStyle().SetDpi(600);
  queue.SetDefaultFont("Times New Roman", 90, RGB(0, 0, 255));
  queue.AddMillimetreCommandText(CRect(0, 80, 400, 120), "Result", 1);
  queue.AddMillimetreCommandText(350, 200, 1350, 240, "Second", 0x60);
  queue.AddMillimetreCommandLine(0, 0, 1000, 0);
  queue.GetPageStyle().SetDpi(0);
  queue.AddMillimetreCommandLine(CRect(0, 0, 1000, 0));

  const std::vector<COrvPrintJobCommand> c = Commands(queue);
  ASSERT_EQ(c.size(), 4u);
  EXPECT_EQ(c[0].Kind, orv::kPrintJobText);
  EXPECT_EQ(c[0].X1, 0);
  EXPECT_EQ(c[0].Y1, 188);
  EXPECT_EQ(c[0].X2, 944);
  EXPECT_EQ(c[0].Y2, 95);
  EXPECT_STREQ(c[0].Font.lfFaceName, "Times New Roman");
  EXPECT_EQ(c[0].Font.lfHeight, 90);
  EXPECT_EQ(c[0].Color, RGB(0, 0, 255));
  EXPECT_STREQ(c[0].Text, "Result");
  EXPECT_EQ(c[0].Style, 1);
  // 350, 200, 1350, 240 at 600 dpi: 826, 472, 3188, 566.
  EXPECT_EQ(c[1].X1, 826);
  EXPECT_EQ(c[1].Y1, 472);
  EXPECT_EQ(c[1].X2, 3188 - 826);
  EXPECT_EQ(c[1].Y2, 566 - 472);
  EXPECT_EQ(c[1].Style, 0x60);
  EXPECT_EQ(c[2].Kind, orv::kPrintJobLine);
  EXPECT_EQ(c[2].X2, 2362);
  EXPECT_EQ(c[3].Kind, orv::kPrintJobLine);
  EXPECT_EQ(c[3].X1, 0);
  EXPECT_EQ(c[3].Y1, 0);
  EXPECT_EQ(c[3].X2, 1000);
  EXPECT_EQ(c[3].Y2, 0);
}

TEST(PrintJobQueue, TextByIdComesFromTheModuleInForce) {
  static const orv::StringEntry table[] = {{8501, "ORV PTX Result List Print", "PTX list"},
                                           {8600, "Sample", "\xE8\xA9\xA6\xE6\x96\x99"}};
  orv::ModuleState program("printjob-test", table, 2);
  orv::ModuleStateGuard guard(program);
  COrvPrintJobQueueData queue;
  queue.GetPageStyle().SetStyleName(8501U);
  queue.AddMillimetreCommandText(CRect(0, 0, 100, 10), 8600U, 2);
  queue.AddMillimetreCommandText(0, 0, 100, 10, 9999U, 2);  // no such text: empty
  EXPECT_STREQ(queue.GetPageStyle().GetStyleName(), "ORV PTX Result List Print");
  const std::vector<COrvPrintJobCommand> c = Commands(queue);
  ASSERT_EQ(c.size(), 2u);
  EXPECT_STREQ(c[0].Text, "Sample");
  EXPECT_TRUE(c[1].Text.IsEmpty());
}

TEST(PrintJobQueue, InitializeDataKeepsThePageStyleAndCopiesStartWithoutFont) {
  COrvPrintJobQueueData queue;
  COrvPrintJobPageStyle& style = queue.GetPageStyle();
  style.SetTopMargin(200);
  style.SetLeftMargin(200);
  style.SetPrintBlock(CSize(1, 2));
  style.SetPrinterDevice("printer");
  style.SetDpi(600);
  queue.SetDefaultFont("Arial", 100, RGB(255, 0, 0));
  queue.AddMillimetreCommandLine(0, 0, 10, 10);

  COrvPrintJobQueueData copy(queue);
  EXPECT_TRUE(copy.GetPageStyle() == queue.GetPageStyle());
  EXPECT_EQ(copy.GetBlock().GetCommandCount(), 1);
  copy.AddMillimetreCommandText(0, 0, 10, 10, "x", 1);
  const std::vector<COrvPrintJobCommand> c = Commands(copy);
  EXPECT_EQ(c[1].Font.lfFaceName[0], '\0');
  EXPECT_EQ(c[1].Font.lfHeight, 0);
  EXPECT_EQ(c[1].Color, 0u);

  EXPECT_EQ(queue.InitializeData(), 1);
  EXPECT_EQ(queue.GetBlock().GetCommandCount(), 0);
  EXPECT_EQ(style.GetTopMargin(), 200);
  EXPECT_EQ(style.GetPrintBlock(), CSize(1, 2));
  EXPECT_STREQ(style.GetPrinterDevice(), "printer");
  queue.AddMillimetreCommandText(0, 0, 10, 10, "y", 1);
  EXPECT_EQ(Commands(queue)[0].Font.lfHeight, 0);

  EXPECT_EQ(queue.Initialize(), 1);
  EXPECT_EQ(style.GetTopMargin(), 0);
  EXPECT_EQ(style.GetDpi(), 0);
}

}  // namespace
