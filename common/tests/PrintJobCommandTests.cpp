#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "NumText.h"
#include "OrvPrintJobCommand.h"
#include "PrintJobTestSupport.h"
#include "RecordingBackend.h"

using orv_test::CallTexts;

namespace {

TEST(PrintJobCommand, SettersWriteTheirMembersAndLeaveTheRest) {
  COrvPrintJobCommand c;
  EXPECT_EQ(c.Kind, 0);
  c.SetArc(1, 2, 3, 4, 5, 6, 7, 8);
  c.SetPen(2, 3, RGB(1, 2, 3));
  // A pen command keeps the coordinates the arc left.
  EXPECT_EQ(c.Kind, orv::kPrintJobSetPen);
  EXPECT_EQ(c.Style, 2);
  EXPECT_EQ(c.PenWidth, 3);
  EXPECT_EQ(c.Color, RGB(1, 2, 3));
  EXPECT_EQ(c.X4, 7);
  EXPECT_EQ(c.Y4, 8);

  std::memset(c.Font.lfFaceName, 'x', sizeof(c.Font.lfFaceName));
  c.Font.lfWeight = 700;
  c.SetText(10, 20, "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 90, RGB(255, 0, 0), "T&S", 0x11, 300,
            40);
  EXPECT_EQ(c.Kind, orv::kPrintJobText);
  EXPECT_STREQ(c.Font.lfFaceName, "ABCDEFGHIJKLMNOPQRSTUVWXYZ01234");  // 31 characters
  EXPECT_EQ(c.Font.lfHeight, 90);
  EXPECT_EQ(c.Font.lfWeight, 0);  // the whole font is cleared first
  EXPECT_EQ(c.X2, 300);
  EXPECT_EQ(c.Y2, 40);
  EXPECT_EQ(c.Style, 0x11);

  COrvPrintJobCommand copy(c);
  EXPECT_STREQ(copy.Text, "T&S");
  EXPECT_EQ(c.Initialize(), 1);
  EXPECT_EQ(c.Kind, 0);
  EXPECT_EQ(c.X4, 0);
  EXPECT_TRUE(c.Text.IsEmpty());
  EXPECT_EQ(c.Font.lfFaceName[0], '\0');
}

TEST(PrintJobBlock, IteratesAndCopiesWithItsOwnOffsetAndCursor) {
  COrvPrintJobBlockData block;
  COrvPrintJobCommand out;
  out.SetUnit(7);
  EXPECT_EQ(block.GetNextCommand(out), 0);
  EXPECT_EQ(out.Style, 7);  // left unchanged

  COrvPrintJobCommand c;
  for (int i = 1; i <= 3; ++i) {
    c.SetMoveTo(i, 0);
    block.AddCommand(c);
  }
  EXPECT_EQ(block.GetCommandCount(), 3);
  EXPECT_EQ(block.GetNextCommand(out), 1);
  block.ResetGetCommand();
  std::vector<int> xs;
  while (block.GetNextCommand(out)) xs.push_back(out.X1);
  EXPECT_EQ(xs, (std::vector<int>{1, 2, 3}));

  // The copy draws at (0, 0); the assigned block keeps its own offset.
  block.SetOffset(50, 60);
  orv::RecordingDC dc;
  COrvPrintJobBlockData copy(block);
  copy.DrawCommand(&dc);
  COrvPrintJobBlockData assigned;
  assigned.SetOffset(5, 6);
  assigned = block;
  assigned.DrawCommand(&dc);
  EXPECT_EQ(CallTexts(dc.Recorder(), "MoveTo"),
            (std::vector<std::string>{"MoveTo(1,0)", "MoveTo(2,0)", "MoveTo(3,0)", "MoveTo(6,6)",
                                      "MoveTo(7,6)", "MoveTo(8,6)"}));
  EXPECT_EQ(assigned.GetNextCommand(out), 1);
  EXPECT_EQ(out.X1, 1);

  EXPECT_EQ(block.Initialize(), 1);
  EXPECT_EQ(block.GetCommandCount(), 0);
  EXPECT_EQ(block.GetNextCommand(out), 0);
}

TEST(PrintJobCommand, TextFormatsBecomeDrawTextFlags) {
  struct Case {
    int format;
    UINT flags;
  };
  const Case cases[] = {
      {1, DT_LEFT | DT_NOPREFIX},
      {2, DT_CENTER | DT_NOPREFIX},
      {4, DT_RIGHT | DT_NOPREFIX},
      {3, DT_LEFT | DT_NOPREFIX},
      {0, DT_LEFT | DT_NOPREFIX},
      {0x11, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX},
      {0x60, DT_LEFT | DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX},
      {0x14, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX},
  };
  for (const Case& c : cases) {
    COrvPrintJobCommand text;
    text.SetText(10, 20, "Arial", 100, RGB(0, 0, 255), "A&B", c.format, 300, 40);
    orv::RecordingDC dc;
    text.Draw(&dc, 5, 7, nullptr);
    ASSERT_EQ(dc.Recorder().Count("DrawText"), 1) << c.format;
    const orv::DcCall call = dc.Recorder().CallsNamed("DrawText")[0];
    EXPECT_EQ(call.args, (std::vector<long long>{15, 27, 315, 67, c.flags})) << c.format;
    EXPECT_EQ(call.text, "A&B");
  }
}

TEST(PrintJobCommand, TextWithoutBoxIsWrittenAtItsPositionInItsFontAndColour) {
  orv::RecordingDC dc(orv::RecordingBackend::PrinterPage(600, 2100, 2970));
  const COLORREF before = dc.GetTextColor();
  CFont* fontBefore = dc.GetCurrentFont();
  for (int box : {0, 1}) {
    COrvPrintJobCommand text;
    text.SetText(10, 20, "Times New Roman", 120, RGB(255, 0, 0), "A&B", 0x11,
                 box ? -1 : 100, box ? 30 : -1);
    text.Draw(&dc, 1, 2, nullptr);
  }
  const orv::RecordingBackend& rec = dc.Recorder();
  EXPECT_EQ(rec.Count("DrawText"), 0);
  EXPECT_EQ(CallTexts(rec, "TextOut"),
            (std::vector<std::string>{"TextOut(11,22,\"A&B\")", "TextOut(11,22,\"A&B\")"}));
  // 12 points at 600 dpi: -(120 x 600 / 720) = -100.
  const orv::DcCall font = rec.CallsNamed("SelectFont")[0];
  EXPECT_EQ(font.args[0], -100);
  EXPECT_EQ(font.text, "Times New Roman");
  EXPECT_EQ(rec.CallsNamed("SetTextColor")[0].args[0], RGB(255, 0, 0));
  // Colour and font of the context are as before.
  EXPECT_EQ(dc.GetTextColor(), before);
  EXPECT_EQ(dc.GetCurrentFont(), fontBefore);
}

TEST(PrintJobBlock, SecondPenIsDeletedOnlyAfterThePreviousPenIsBack) {
  orv::RecordingDC dc;
  LOGPEN original{};
  dc.GetCurrentPen()->GetLogPen(&original);
  const orv::GdiCounters start = orv::GetGdiCounters();
  {
    COrvPrintJobBlockData block;
    COrvPrintJobCommand c;
    c.SetPen(PS_SOLID, 3, RGB(255, 0, 0));
    block.AddCommand(c);
    c.SetLineTo(10, 10);
    block.AddCommand(c);
    c.SetPen(PS_DASH, 1, RGB(0, 0, 255));
    block.AddCommand(c);
    c.SetLineTo(20, 20);
    block.AddCommand(c);
    block.DrawCommand(&dc);
  }
  const std::string originalPen = orv::FormatC("SelectPen(%u,%d,%u)", original.lopnStyle,
                                               original.lopnWidth.x, original.lopnColor);
  std::vector<std::string> calls;
  for (const orv::DcCall& call : dc.Recorder().Calls()) calls.push_back(call.ToString());
  EXPECT_EQ(calls, (std::vector<std::string>{"SelectPen(0,3,255)", "LineTo(10,10)", originalPen,
                                              "SelectPen(1,1,16711680)", "LineTo(20,20)",
                                              originalPen}));
  LOGPEN after{};
  dc.GetCurrentPen()->GetLogPen(&after);
  EXPECT_EQ(after.lopnColor, original.lopnColor);
  EXPECT_EQ(after.lopnWidth.x, original.lopnWidth.x);
  const orv::GdiCounters end = orv::GetGdiCounters();
  EXPECT_EQ(end.refusedDeletes, start.refusedDeletes);
  EXPECT_EQ(end.liveObjects, start.liveObjects);
}

TEST(PrintJobCommand, RegionClipsInDeviceUnitsAndAllEqualCornersSwitchClippingOff) {
  orv::RecordingDC dc;
  dc.SetViewportOrg(4, 3);
  COrvPrintJobBlockData block;
  COrvPrintJobCommand c;
  c.SetRgn(10, 20, 110, 70);
  block.AddCommand(c);
  c.SetRgn(0, 0, 0, 0);
  block.AddCommand(c);
  c.SetRgn(5, 5, 5, 5);  // all four equal: off, also with an offset
  block.AddCommand(c);
  block.SetOffset(350, 120);
  block.DrawCommand(&dc);
  EXPECT_EQ(CallTexts(dc.Recorder(), "SelectClipRgn"),
            (std::vector<std::string>{"SelectClipRgn(364,143,464,193)", "SelectClipRgn()",
                                      "SelectClipRgn()", "SelectClipRgn()"}));
  RECT box{};
  dc.GetClipBox(&box);
  EXPECT_EQ(box.right - box.left, 800);  // the whole device: nothing clipped
}

TEST(PrintJobCommand, ShapesUseTheOffsetAndUnitDrawsNothing) {
  orv::RecordingDC dc;
  COrvPrintJobBlockData block;
  COrvPrintJobCommand c;
  c.SetUnit(2);
  block.AddCommand(c);
  COrvPrintJobCommand none;
  block.AddCommand(none);
  c.SetLine(1, 2, 3, 4);
  block.AddCommand(c);
  c.SetRectangle(1, 2, 30, 40);
  block.AddCommand(c);
  c.SetArc(0, 0, 10, 10, 1, 2, 3, 4);
  block.AddCommand(c);
  c.SetCircle(50, 50, 5);
  block.AddCommand(c);
  block.SetOffset(100, 200);
  block.DrawCommand(&dc);
  std::vector<std::string> calls;
  for (const orv::DcCall& call : dc.Recorder().Calls()) calls.push_back(call.ToString());
  EXPECT_EQ(calls, (std::vector<std::string>{"MoveTo(101,202)", "LineTo(103,204)",
                                              "Rectangle(101,202,130,240)",
                                              "Arc(100,200,110,210,101,202,103,204)",
                                              "Arc(145,245,155,255,150,245,150,245)"}));
}

}  // namespace
