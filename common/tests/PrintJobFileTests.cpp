#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AtomicFile.h"
#include "CodePage.h"
#include "NumText.h"
#include "OrvPrintJobQueueData.h"
#include "PrintJobTestSupport.h"

namespace {

using orv_test::Commands;

// Each command's members as one line, for whole-block comparisons.
std::string Describe(const COrvPrintJobCommand& c) {
  return orv::FormatC("%d %d,%d %d,%d %d,%d %d,%d r%d w%d s%d f%d:%s c%u \"%s\"", c.Kind, c.X1,
                      c.Y1, c.X2, c.Y2, c.X3, c.Y3, c.X4, c.Y4, c.Radius, c.PenWidth, c.Style,
                      c.Font.lfHeight, c.Font.lfFaceName, c.Color, c.Text.GetString());
}

std::vector<std::string> Described(const COrvPrintJobQueueData& queue) {
  std::vector<std::string> out;
  for (const COrvPrintJobCommand& c : Commands(queue)) out.push_back(Describe(c));
  return out;
}

class PrintJobFile : public ::testing::Test {
 protected:
  void SetUp() override { orv::SetACP(1252); }
  void TearDown() override { orv::ResetLocaleSettings(); }
  std::string Write(const char* name, const std::string& bytes) {
    const std::string path = dir_.File(name);
    EXPECT_TRUE(orv::WriteFileAtomically(path, bytes));
    return path;
  }
  orv_test::TempFolder dir_;
};

TEST_F(PrintJobFile, WritesTheLayoutOfTheFormat) {
  COrvPrintJobQueueData queue;
  COrvPrintJobPageStyle& s = queue.GetPageStyle();
  s.SetStyleName("ORV Corla6KF Result Print");
  s.SetPrinterDriverName("CUPS");
  s.SetPrinterDevice("Lab & Office");
  s.SetPaperForm(9);
  s.SetPaperDirection(2);
  s.SetPrintBlock(CSize(1, 2));
  s.SetPrintDirection(1);
  s.SetDpi(600);
  s.SetTopMargin(200);
  s.SetBottomMargin(201);
  s.SetLeftMargin(202);
  s.SetRightMargin(203);
  // Fresh commands: members a kind does not use are not stored.
  auto add = [&](auto set) {
    COrvPrintJobCommand c;
    set(c);
    queue.AddCommand(c);
  };
  add([](auto& c) { c.SetUnit(2); });
  add([](auto& c) {
    c.SetText(10, 20, "Arial", 90, RGB(255, 0, 0), "pH < 7 & \"ok\"", 0x60, 300, -1);
  });
  add([](auto& c) { c.SetText(1, 2, "", 0, 0xFFFFFFFF, "bare", 1, -1, -1); });
  add([](auto& c) { c.SetText(1, 2, "Arial", 90, 0, "", 1, 5, 5); });  // empty text: not written
  add([](auto&) {});  // kind 0: not written
  add([](auto& c) { c.SetMoveTo(-3, 4); });
  add([](auto& c) { c.SetLineTo(5, 6); });
  add([](auto& c) { c.SetLine(1, 2, 3, 4); });
  add([](auto& c) { c.SetCircle(7, 8, 9); });
  add([](auto& c) { c.SetPen(1, 2, RGB(0, 0, 255)); });
  add([](auto& c) { c.SetRgn(0, 0, 0, 0); });
  add([](auto& c) { c.SetRectangle(10, 11, 12, 13); });
  add([](auto& c) { c.SetArc(1, 2, 3, 4, 5, 6, 7, 8); });

  const std::string path = dir_.File("job.xml");
  ASSERT_EQ(queue.SaveJobFile(path.c_str()), 1);
  std::string bytes;
  ASSERT_TRUE(orv::ReadWholeFile(path, bytes));
  EXPECT_EQ(bytes,
            "<?xml version=\"1.0\"?>"
            "<printjob clientversion=\"1.0.0.1\">"
            "<pagestyle><stylename>ORV Corla6KF Result Print</stylename>"
            "<printerdriver>CUPS</printerdriver><printerdevice>Lab &amp; Office</printerdevice>"
            "<printerport/><size>9</size><direction>2</direction>"
            "<printblock x=\"1\" y=\"2\" style=\"1\"/><unit>2</unit><dpi>600</dpi>"
            "<margin top=\"200\" bottom=\"201\" left=\"202\" right=\"203\"/></pagestyle>"
            "<commands><unit>2</unit>"
            "<text font=\"Arial\" size=\"90\" x=\"10\" y=\"20\" width=\"300\" height=\"-1\" "
            "color=\"255\" style=\"96\">pH &lt; 7 &amp; \"ok\"</text>"
            "<text x=\"1\" y=\"2\" width=\"-1\" height=\"-1\" color=\"-1\" style=\"1\">bare</text>"
            "<moveto x=\"-3\" y=\"4\"/><lineto x=\"5\" y=\"6\"/>"
            "<line x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\"/><circle x=\"7\" y=\"8\" r=\"9\"/>"
            "<setpen width=\"2\" style=\"1\" color=\"16711680\"/>"
            "<setrgn x1=\"0\" y1=\"0\" x2=\"0\" y2=\"0\"/>"
            "<rectangle x1=\"10\" y1=\"11\" x2=\"12\" y2=\"13\"/>"
            "<arc x1=\"1\" y1=\"2\" x2=\"3\" y2=\"4\" x3=\"5\" y3=\"6\" x4=\"7\" y4=\"8\"/>"
            "</commands></printjob>");

  // Read back into a fresh queue: the same page style and commands, less the
  // two that were not written; the paper size is not stored.
  COrvPrintJobQueueData back;
  ASSERT_EQ(back.LoadJobFile(path.c_str()), 1);
  EXPECT_TRUE(back.GetPageStyle() == s);
  std::vector<std::string> expected = Described(queue);
  expected.erase(expected.begin() + 3, expected.begin() + 5);
  EXPECT_EQ(Described(back), expected);
}

TEST_F(PrintJobFile, ReadsAHandWrittenFileWithTheFormatsDefaults) {
  const std::string path = Write("hand.xml",
                                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<job version=\"9\">\n"
                                 "  <pagestyle>\n"
                                 "    <stylename>Bericht \xC3\xBC</stylename>\n"
                                 "    <size>9</size>\n"
                                 "    <printblock y=\"2\"/>\n"
                                 "    <dpi> 12abc</dpi>\n"
                                 "    <margin top=\"200\"/>\n"
                                 "    <other>1</other>\n"
                                 "  </pagestyle>\n"
                                 "  <commands>\n"
                                 "    <text>no attributes</text>\n"
                                 "    <Text x=\"1\">capital T</Text>\n"
                                 "    <unit>none</unit>\n"
                                 "    <setpen/>\n"
                                 "    <line x1=\"+5\" y1=\"-6\"/>\n"
                                 "    <text> </text>\n"
                                 "    <text font=\"Arial\" size=\"120\" color=\"-16777216\">"
                                 "a<![CDATA[<b>]]></text>\n"
                                 "  </commands>\n"
                                 "</job>\n");
  COrvPrintJobQueueData queue;
  COrvPrintJobPageStyle& s = queue.GetPageStyle();
  s.SetPaperSize(CSize(2100, 2970));
  s.SetPrinterDevice("kept");
  s.SetUnit(3);
  s.SetBottomMargin(50);
  ASSERT_EQ(queue.LoadJobFile(path.c_str()), 1);
  EXPECT_STREQ(s.GetStyleName(), "Bericht \xFC");  // code page 1252
  EXPECT_EQ(s.GetPaperForm(), 9);
  EXPECT_EQ(s.GetPaperSize(), CSize(2100, 2970));
  EXPECT_EQ(s.GetPrintBlock(), CSize(0, 2));
  EXPECT_EQ(s.GetPrintDirection(), 0);
  EXPECT_EQ(s.GetDpi(), 12);
  EXPECT_EQ(s.GetTopMargin(), 200);
  EXPECT_EQ(s.GetBottomMargin(), 0);  // the margin element sets all four
  EXPECT_STREQ(s.GetPrinterDevice(), "kept");
  EXPECT_EQ(s.GetUnit(), 3);
  EXPECT_EQ(Described(queue),
            (std::vector<std::string>{
                "2 0,0 -1,-1 0,0 0,0 r0 w0 s1 f0: c0 \"no attributes\"",
                "1 0,0 0,0 0,0 0,0 r0 w0 s0 f0: c0 \"\"",
                "7 0,0 0,0 0,0 0,0 r0 w0 s0 f0: c0 \"\"",
                "5 5,-6 0,0 0,0 0,0 r0 w0 s0 f0: c0 \"\"",
                "2 0,0 -1,-1 0,0 0,0 r0 w0 s1 f0: c0 \" \"",
                "2 0,0 -1,-1 0,0 0,0 r0 w0 s1 f120:Arial c4278190080 \"a<b>\"",
            }));

  // Loading again appends the commands once more.
  ASSERT_EQ(queue.LoadJobFile(path.c_str()), 1);
  EXPECT_EQ(queue.GetBlock().GetCommandCount(), 12);
}

TEST_F(PrintJobFile, EmptyQueueAndDamagedFiles) {
  COrvPrintJobQueueData empty;
  const std::string path = dir_.File("empty.xml");
  ASSERT_EQ(empty.SaveJobFile(path.c_str()), 1);
  std::string bytes;
  ASSERT_TRUE(orv::ReadWholeFile(path, bytes));
  EXPECT_NE(bytes.find("<commands/>"), std::string::npos);
  COrvPrintJobQueueData back;
  ASSERT_EQ(back.LoadJobFile(path.c_str()), 1);
  EXPECT_EQ(back.GetBlock().GetCommandCount(), 0);

  // Unreadable or not well-formed: 0, and the queue as it was.
  COrvPrintJobQueueData queue;
  queue.GetPageStyle().SetDpi(300);
  queue.AddMillimetreCommandLine(0, 0, 1, 1);
  const std::string damaged[] = {
      "",
      "<printjob><pagestyle><dpi>600</dpi></pagestyle><commands><unit>1</unit>",
      "<printjob><pagestyle><dpi>600</dpi></pagestyle></printjob><printjob/>",
      "<printjob><commands><line x1=\"1\" x1=\"2\"/></commands></printjob>",
      "\x01\x02\x03 binary",
  };
  for (const std::string& text : damaged) {
    EXPECT_EQ(queue.LoadJobFile(Write("bad.xml", text).c_str()), 0) << text;
    EXPECT_EQ(queue.GetPageStyle().GetDpi(), 300);
    EXPECT_EQ(queue.GetBlock().GetCommandCount(), 1);
  }
  EXPECT_EQ(queue.LoadJobFile(dir_.File("missing.xml").c_str()), 0);
  EXPECT_EQ(queue.LoadJobFile(nullptr), 0);
}

TEST_F(PrintJobFile, TextsXmlCannotCarryFailTheSave) {
  COrvPrintJobQueueData queue;
  queue.AddMillimetreCommandText(0, 0, 10, 10, "line\x1b[1m", 1);
  const std::string path = Write("keep.xml", "<old/>");
  EXPECT_EQ(queue.SaveJobFile(path.c_str()), 0);
  std::string bytes;
  ASSERT_TRUE(orv::ReadWholeFile(path, bytes));
  EXPECT_EQ(bytes, "<old/>");
  EXPECT_EQ(queue.SaveJobFile(dir_.File("no/folder/job.xml").c_str()), 0);
}

TEST_F(PrintJobFile, CodePageTextsTravelAsUtf8) {
  orv::SetACP(932);
  const char* sjis = "\x8E\x8E\x97\xBF";  // "試料"
  COrvPrintJobQueueData queue;
  queue.GetPageStyle().SetStyleName(sjis);
  queue.SetDefaultFont("\x82\x6C\x82\x72 \x96\xBE\x92\xA9", 90, 0);  // "ＭＳ 明朝"
  queue.AddMillimetreCommandText(0, 0, 10, 10, sjis, 1);
  const std::string path = dir_.File("ja.xml");
  ASSERT_EQ(queue.SaveJobFile(path.c_str()), 1);
  std::string bytes;
  ASSERT_TRUE(orv::ReadWholeFile(path, bytes));
  EXPECT_NE(bytes.find("<stylename>\xE8\xA9\xA6\xE6\x96\x99</stylename>"), std::string::npos);
  COrvPrintJobQueueData back;
  ASSERT_EQ(back.LoadJobFile(path.c_str()), 1);
  EXPECT_STREQ(back.GetPageStyle().GetStyleName(), sjis);
  EXPECT_EQ(Described(back), Described(queue));
}

TEST(PrintJobFileQuote, MakesOneCdataSection) {
  struct QuoteProbe : COrvPrintJobQueueData {
    using COrvPrintJobQueueData::Quote;
  };
  EXPECT_STREQ(QuoteProbe::Quote("a]]>b"), "<![CDATA[a]]]]><![CDATA[>b]]>");
  EXPECT_STREQ(QuoteProbe::Quote(""), "<![CDATA[]]>");
}

}  // namespace
