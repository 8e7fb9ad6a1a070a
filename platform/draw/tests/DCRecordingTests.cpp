// The device context's state and its calls, seen through the recording
// backend.
#include <gtest/gtest.h>

#include <climits>

#include "DC.h"
#include "RecordingBackend.h"

namespace {

using orv::RecordingBackend;
using orv::RecordingDC;

TEST(RecordingDC, KeepsEveryCallWithItsArgumentsInOrder) {
  RecordingDC dc;
  {
    CPen pen(PS_DASH, 3, RGB(255, 0, 0));
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(10, 20);
    dc.LineTo(30, 40);
    dc.Rectangle(1, 2, 3, 4);
    dc.Arc(0, 0, 10, 10, 0, 0, 0, 0);
    dc.TextOut(5, 6, "a&b");
    CRect box(0, 0, 100, 20);
    dc.DrawText("x", -1, &box, DT_CENTER | DT_NOPREFIX);
    CRgn clip;
    clip.CreateRectRgn(7, 8, 9, 10);
    dc.SelectClipRgn(&clip);
    dc.SelectClipRgn(nullptr);
    dc.SelectObject(old);
  }
  EXPECT_EQ(dc.Recorder().Log(),
            "SelectPen(1,3,255)\n"
            "MoveTo(10,20)\n"
            "LineTo(30,40)\n"
            "Rectangle(1,2,3,4)\n"
            "Arc(0,0,10,10,0,0,0,0)\n"
            "TextOut(5,6,\"a&b\")\n"
            "DrawText(0,0,100,20,2049,\"x\")\n"
            "SelectClipRgn(7,8,9,10)\n"
            "SelectClipRgn()\n"
            "SelectPen(0,1,0)\n");
  EXPECT_EQ(dc.Recorder().Count("LineTo"), 1);
  EXPECT_EQ(dc.Recorder().CallsNamed("MoveTo").at(0).args, (std::vector<long long>{10, 20}));
}

// PolylineTo is its LineTo calls made at once: the same trace, the same
// position after, under moved origins too.
TEST(RecordingDC, PolylineToIsItsLineToCalls) {
  const POINT points[] = {{30, 40}, {30, 40}, {-5, 7}, {INT_MAX, INT_MIN}, {12, 13}};
  RecordingDC one, all;
  for (RecordingDC* dc : {&one, &all}) {
    dc->SetWindowOrg(3, -4);
    dc->SetViewportOrg(100, 50);
    dc->MoveTo(10, 20);
  }
  for (const POINT& point : points) one.LineTo(point);
  EXPECT_TRUE(all.PolylineTo(points, 5));
  EXPECT_TRUE(all.PolylineTo(points, 0));
  EXPECT_EQ(all.Recorder().Log(), one.Recorder().Log());
  EXPECT_EQ(all.Recorder().Count("LineTo"), 5);
  EXPECT_EQ(all.GetCurrentPosition(), one.GetCurrentPosition());
  EXPECT_FALSE(all.PolylineTo(nullptr, 2));
}

TEST(RecordingDC, SelectObjectAnswersThePreviousObjectAndSaveRestoreBringsStateBack) {
  RecordingDC dc;
  CPen first(PS_SOLID, 1, RGB(1, 2, 3));
  CPen second(PS_DOT, 1, RGB(4, 5, 6));
  CPen* stock = dc.SelectObject(&first);
  ASSERT_NE(stock, nullptr);
  EXPECT_EQ(stock->m_hObject, GetStockObject(BLACK_PEN));
  EXPECT_EQ(dc.SelectObject(&second), &first);

  const int saved = dc.SaveDC();
  EXPECT_EQ(saved, 1);
  dc.SelectStockObject(NULL_PEN);
  dc.SetTextColor(RGB(9, 9, 9));
  dc.SetBkMode(TRANSPARENT);
  dc.SetWindowOrg(100, 50);
  CRgn clip;
  clip.CreateRectRgn(0, 0, 10, 10);
  dc.SelectClipRgn(&clip);
  dc.MoveTo(3, 4);

  ASSERT_TRUE(dc.RestoreDC(-1));
  EXPECT_EQ(dc.GetCurrentPen(), &second);
  EXPECT_EQ(dc.GetTextColor(), RGB(0, 0, 0));
  EXPECT_EQ(dc.GetBkMode(), OPAQUE);
  EXPECT_EQ(dc.GetWindowOrg(), CPoint(0, 0));
  EXPECT_EQ(dc.GetCurrentPosition(), CPoint(0, 0));
  CRect box;
  EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
  EXPECT_EQ(box, CRect(0, 0, 800, 600));  // clipping off again
  EXPECT_FALSE(dc.RestoreDC(-1));         // nothing saved any more
  EXPECT_FALSE(dc.RestoreDC(0));
  dc.SelectStockObject(BLACK_PEN);
}

TEST(RecordingDC, ObjectsAreNeitherFreedWhileSelectedNorLeaked) {
  const orv::GdiCounters before = orv::GetGdiCounters();
  {
    RecordingDC dc;
    CPen* previous = nullptr;
    {
      CPen pen(PS_SOLID, 2, RGB(0, 0, 255));
      previous = dc.SelectObject(&pen);
      // Deleting the selected pen is refused; drawing with it still works.
      EXPECT_FALSE(pen.DeleteObject());
      dc.LineTo(5, 5);
    }
    EXPECT_EQ(orv::GetGdiCounters().refusedDeletes, before.refusedDeletes + 1);
    const int saved = dc.SaveDC();
    dc.SelectObject(previous);
    EXPECT_EQ(orv::GetGdiCounters().liveObjects, before.liveObjects + 1);  // the saved state holds the pen
    dc.RestoreDC(saved);
    EXPECT_EQ(dc.SelectObject(previous), nullptr);  // its pen is freed as it is let go
    EXPECT_EQ(orv::GetGdiCounters().liveObjects, before.liveObjects);

    // The playback pattern of a block with two pen commands.
    CPen* original = nullptr;
    CPen* held = nullptr;
    for (int i = 0; i < 2; ++i) {
      if (held) {
        dc.SelectObject(original);
        delete held;
      }
      held = new CPen(PS_SOLID, i + 1, RGB(i, 0, 0));
      CPen* replaced = dc.SelectObject(held);
      if (!original) original = replaced;
    }
    dc.SelectObject(original);
    delete held;
    EXPECT_EQ(dc.GetCurrentPen()->m_hObject, GetStockObject(BLACK_PEN));
  }
  EXPECT_EQ(orv::GetGdiCounters().liveObjects, before.liveObjects);
  EXPECT_EQ(orv::GetGdiCounters().refusedDeletes, before.refusedDeletes + 1);
}

TEST(RecordingDC, PointFontsFollowTheHeightRuleOfTheTargetContext) {
  struct Case {
    int tenths;
    int dpi;
    LONG height;
  };
  const Case cases[] = {{90, 600, -75}, {100, 96, -13}, {95, 300, -39}, {0, 600, 0}, {120, 72, -12}};
  for (const Case& c : cases) {
    RecordingBackend::Options options;
    options.dpiX = options.dpiY = c.dpi;
    RecordingDC dc(options);
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(c.tenths, "Times New Roman", &dc));
    LOGFONT logFont{};
    font.GetLogFont(&logFont);
    EXPECT_EQ(logFont.lfHeight, c.height) << c.tenths << " tenths at " << c.dpi << " dpi";
    EXPECT_STREQ(logFont.lfFaceName, "Times New Roman");
  }
  EXPECT_EQ(orv::PointSizeToHeight(90, 600), -75);
}

TEST(RecordingDC, FontsWithoutFaceOrSizeAndOverlongFacesAreUsable) {
  RecordingDC dc;
  CFont empty;
  ASSERT_TRUE(empty.CreatePointFont(0, "", &dc));
  ASSERT_NE(dc.SelectObject(&empty), nullptr);
  EXPECT_GT(dc.GetTextExtent("abc").cx, 0);

  CFont longFace;
  ASSERT_TRUE(longFace.CreatePointFont(90, "A face name of far more than thirty-one bytes", &dc));
  LOGFONT logFont{};
  longFace.GetLogFont(&logFont);
  EXPECT_STREQ(logFont.lfFaceName, "A face name of far more than th");
  dc.SelectStockObject(SYSTEM_FONT);
}

TEST(RecordingDC, DrawTextHidesMnemonicMarksUnlessToldNotTo) {
  RecordingDC dc;  // each byte is 8 units wide in the stock font
  CRect box(0, 0, 0, 0);
  dc.DrawText("&&a&b", -1, &box, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(box.Width(), 3 * 8);  // "&ab"
  box.SetRect(0, 0, 0, 0);
  dc.DrawText("&&a&b", -1, &box, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_EQ(box.Width(), 5 * 8);
}

TEST(RecordingDC, LogicalCoordinatesFollowTheWindowAndViewportOrigins) {
  RecordingDC dc;
  dc.SetWindowOrg(100, 50);
  dc.SetViewportOrg(5, 5);
  CPoint point(110, 60);
  dc.LPtoDP(&point);
  EXPECT_EQ(point, CPoint(15, 15));
  dc.DPtoLP(&point);
  EXPECT_EQ(point, CPoint(110, 60));
  CRect rect(100, 50, 200, 150);
  dc.LPtoDP(&rect);
  EXPECT_EQ(rect, CRect(5, 5, 105, 105));
  EXPECT_EQ(dc.SetMapMode(2), 0);  // only the text mapping exists
  EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
}

TEST(RecordingDC, PrinterPagesAndDocumentCallsAreRecordedAndCanFail) {
  RecordingDC dc(RecordingBackend::PrinterPage(600, 2100, 2970));
  EXPECT_TRUE(dc.IsPrinting());
  EXPECT_EQ(dc.GetDeviceCaps(LOGPIXELSX), 600);
  EXPECT_EQ(dc.GetDeviceCaps(PHYSICALWIDTH), 4960);
  EXPECT_EQ(dc.GetDeviceCaps(PHYSICALHEIGHT), 7015);
  EXPECT_EQ(dc.GetDeviceCaps(PHYSICALOFFSETX), 0);
  EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);

  EXPECT_GT(dc.StartDoc("Report"), 0);
  EXPECT_GT(dc.StartPage(), 0);
  dc.Recorder().SetResult("EndPage", SP_ERROR);
  EXPECT_LT(dc.EndPage(), 0);
  EXPECT_GT(dc.AbortDoc(), 0);
  EXPECT_EQ(dc.Recorder().Names(), "StartDoc StartPage EndPage AbortDoc");
  EXPECT_EQ(dc.Recorder().CallsNamed("StartDoc").at(0).text, "Report");

  RecordingDC screen;
  EXPECT_FALSE(screen.IsPrinting());
  EXPECT_EQ(screen.StartDoc("Report"), SP_ERROR);
  EXPECT_EQ(screen.GetDeviceCaps(PHYSICALWIDTH), 0);
}

TEST(RecordingDC, AttachAndDetachHandOverTheContext) {
  RecordingDC owner;
  HDC hdc = owner.Detach();
  ASSERT_NE(hdc, nullptr);
  {
    CDC temporary;
    ASSERT_TRUE(temporary.Attach(hdc));
    EXPECT_FALSE(temporary.Attach(hdc));
    temporary.MoveTo(1, 1);
    EXPECT_EQ(temporary.Detach(), hdc);
  }
  EXPECT_EQ(GetDeviceCaps(hdc, LOGPIXELSY), 96);
  EXPECT_TRUE(DeleteDC(hdc));
}

TEST(Geometry, RectanglesIntersectUniteAndContainAsTheFrameworkDoes) {
  CRect a(0, 0, 10, 10), b(5, 5, 20, 20), out;
  EXPECT_TRUE(out.IntersectRect(a, b));
  EXPECT_EQ(out, CRect(5, 5, 10, 10));
  EXPECT_FALSE(out.IntersectRect(a, CRect(10, 0, 20, 10)));  // touching edges share nothing
  EXPECT_TRUE(out.IsRectNull());
  EXPECT_TRUE(out.UnionRect(a, b));
  EXPECT_EQ(out, CRect(0, 0, 20, 20));
  EXPECT_TRUE(a.PtInRect(CPoint(0, 0)));
  EXPECT_FALSE(a.PtInRect(CPoint(10, 5)));
  CRect reversed(10, 10, 0, 0);
  reversed.NormalizeRect();
  EXPECT_EQ(reversed, a);
  EXPECT_EQ(CRect(CPoint(1, 2), CSize(3, 4)), CRect(1, 2, 4, 6));
  EXPECT_EQ(CPoint(5, 5) - CPoint(2, 1), CSize(3, 4));
}

}  // namespace
