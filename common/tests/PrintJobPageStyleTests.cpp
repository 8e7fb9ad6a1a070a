#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "OrvPrintJobPageStyle.h"
#include "PrintJobTestSupport.h"

using orv_test::MakeSettings;
using orv_test::RecordingPrinter;
using orv_test::ScriptedPrintDialog;

namespace {

TEST(PrintJobPageStyle, DefaultsAndInitializeKeepThePrinterNameAndPort) {
  COrvPrintJobPageStyle s;
  EXPECT_EQ(s.GetUnit(), 2);
  EXPECT_EQ(s.GetDpi(), 0);
  EXPECT_EQ(s.GetPaperSize(), CSize(0, 0));
  EXPECT_EQ(s.GetPaperForm(), 9);
  EXPECT_EQ(s.GetPaperDirection(), 1);
  EXPECT_EQ(s.GetPrintBlock(), CSize(1, 1));
  EXPECT_EQ(s.GetPrintDirection(), 1);
  EXPECT_EQ(s.GetPageBlocks(), 1);
  EXPECT_EQ(s.GetSelectedPrinterDC(), nullptr);

  s.SetPrinterDriverName("drv");
  s.SetPrinterDevice("dev");
  s.SetPrinterPort("port");
  s.SetUnit(3);
  s.SetDpi(600);
  s.SetPaperSize(CSize(2100, 2970));
  s.SetPaperForm(8);
  s.SetPaperDirection(2);
  s.SetTopMargin(1);
  s.SetBottomMargin(2);
  s.SetLeftMargin(3);
  s.SetRightMargin(4);
  s.SetStyleName("name");
  s.SetPrintBlock(CSize(2, 3));
  s.SetPrintDirection(2);
  s.SetPrnTopMargin(11);
  s.SetPrnLeftMargin(12);
  EXPECT_EQ(s.GetPageBlocks(), 6);
  EXPECT_EQ(s.Initialize(), 1);
  EXPECT_TRUE(s.GetPrinterDriverName().IsEmpty());
  EXPECT_STREQ(s.GetPrinterDevice(), "dev");
  EXPECT_STREQ(s.GetPrinterPort(), "port");
  EXPECT_EQ(s.GetPrnTopMargin(), 11);
  EXPECT_EQ(s.GetPrnLeftMargin(), 12);
  COrvPrintJobPageStyle fresh;
  fresh.SetPrinterDevice("dev");
  fresh.SetPrinterPort("port");
  EXPECT_TRUE(s == fresh);
}

TEST(PrintJobPageStyle, EqualityLooksAtEverySettingButPrnMarginsAndContext) {
  using Change = std::function<void(COrvPrintJobPageStyle&)>;
  const Change different[] = {
      [](auto& s) { s.SetPrinterDriverName("d"); },
      [](auto& s) { s.SetPrinterDevice("d"); },
      [](auto& s) { s.SetPrinterPort("p"); },
      [](auto& s) { s.SetUnit(3); },
      [](auto& s) { s.SetDpi(300); },
      [](auto& s) { s.SetPaperSize(CSize(2100, 0)); },
      [](auto& s) { s.SetPaperSize(CSize(0, 2970)); },
      [](auto& s) { s.SetPaperForm(8); },
      [](auto& s) { s.SetPaperDirection(2); },
      [](auto& s) { s.SetTopMargin(1); },
      [](auto& s) { s.SetBottomMargin(1); },
      [](auto& s) { s.SetLeftMargin(1); },
      [](auto& s) { s.SetRightMargin(1); },
      [](auto& s) { s.SetStyleName("Report"); },
      [](auto& s) { s.SetPrintBlock(CSize(2, 1)); },
      [](auto& s) { s.SetPrintBlock(CSize(1, 2)); },
      [](auto& s) { s.SetPrintDirection(2); },
  };
  for (size_t i = 0; i < std::size(different); ++i) {
    COrvPrintJobPageStyle a, b;
    a.SetStyleName("report");
    b.SetStyleName("report");
    different[i](b);
    EXPECT_FALSE(a == b) << i;
  }
  COrvPrintJobPageStyle b;
  RecordingPrinter printer(600, 2100, 2970);
  const DEVMODE settings = MakeSettings(9, DMORIENT_PORTRAIT, 600);
  ScriptedPrintDialog dialog(true, &settings, printer.hdc);
  ASSERT_EQ(b.SelectPrinter(), 1);
  b.SetPrnTopMargin(1);
  b.SetPrnBottomMargin(2);
  b.SetPrnLeftMargin(3);
  b.SetPrnRightMargin(4);
  const COrvPrintJobPageStyle a(b);  // no context, Prn margins 0
  ASSERT_NE(b.GetSelectedPrinterDC(), nullptr);
  EXPECT_EQ(a.GetPrnRightMargin(), 0);
  EXPECT_TRUE(a == b);
}

TEST(PrintJobPageStyle, MillimetresBecomePixelsTruncatedTowardZero) {
  COrvPrintJobPageStyle s;
  CRect rect(0, 0, 2100, 2970);
  EXPECT_EQ(s.ConvertMillimetreToPixel(rect), 0);  // Dpi 0
  EXPECT_EQ(rect, CRect(0, 0, 2100, 2970));
  s.SetDpi(600);
  EXPECT_EQ(s.ConvertMillimetreToPixel(rect), 1);
  EXPECT_EQ(rect, CRect(0, 0, 4960, 7015));
  CPoint point(200, -1);
  EXPECT_EQ(s.ConvertMillimetreToPixel(point), 1);
  EXPECT_EQ(point, CPoint(472, -2));
  // A value from a damaged job file stays in range instead of overflowing.
  CPoint huge(2000000000, -2000000000);
  s.ConvertMillimetreToPixel(huge);
  EXPECT_EQ(huge, CPoint(INT_MAX, INT_MIN));
}

TEST(PrintJobPageStyle, PaperTableHoldsLetterAndTheSystemCodes) {
  // Portrait sizes in 0.1 mm by paper code 1 to 41.
  const int sizes[][2] = {
      {2159, 2794}, {2150, 2783}, {2783, 4301}, {4301, 2783}, {2150, 3542},  {1391, 2150},
      {1834, 2656}, {2970, 4200}, {2100, 2970}, {2100, 2970}, {1480, 2100},  {2500, 3540},
      {1820, 2570}, {2150, 3289}, {2150, 2750}, {2530, 3542}, {2783, 4301},  {2150, 2783},
      {980, 2245},  {1043, 2403}, {1138, 2624}, {1201, 2783}, {1265, 2909},  {4301, 5566},
      {5566, 8602}, {8602, 11132}, {1100, 2200}, {1620, 2290}, {3240, 4580}, {2290, 3240},
      {1140, 1620}, {1140, 2290}, {2500, 3530}, {1760, 2500}, {1760, 1250},  {1100, 2300},
      {980, 1897},  {917, 1644},  {3763, 2783}, {2150, 3036}, {2150, 3289}};
  for (int code = 1; code <= 41; ++code) {
    CSize size;
    ASSERT_TRUE(orv::GetPaperSize(code, size)) << code;
    EXPECT_EQ(size, CSize(sizes[code - 1][0], sizes[code - 1][1])) << code;
  }
  CSize size;
  EXPECT_FALSE(orv::GetPaperSize(0, size));
  EXPECT_FALSE(orv::GetPaperSize(42, size));
}

// GetPrinterFromDC takes the print loop's dialog settings, the way every
// report builder reads its page.
int TakeSettings(COrvPrintJobPageStyle& style, const DEVMODE& settings, CDC* dc) {
  CPrintInfo info;
  info.m_pPD->m_devMode = settings;
  info.m_pPD->m_bHasDevMode = TRUE;
  return style.GetPrinterFromDC(dc, &info);
}

TEST(PrintJobPageStyle, SettingsGivePaperOrientationAndResolution) {
  struct Case {
    short paper, orientation, width, length;
    CSize before, after;
  };
  const Case cases[] = {
      {9, DMORIENT_PORTRAIT, 0, 0, CSize(1, 1), CSize(2100, 2970)},
      {9, DMORIENT_LANDSCAPE, 0, 0, CSize(1, 1), CSize(2970, 2100)},
      // Letter: in the table now.
      {1, DMORIENT_PORTRAIT, 0, 0, CSize(1, 2), CSize(2159, 2794)},
      {1, DMORIENT_LANDSCAPE, 0, 0, CSize(1, 2), CSize(2794, 2159)},
      // An explicit size is portrait, like the table's, and is turned the
      // same way for landscape.
      {9, DMORIENT_PORTRAIT, 1000, 1500, CSize(1, 1), CSize(1000, 1500)},
      {9, DMORIENT_LANDSCAPE, 1000, 1500, CSize(1, 1), CSize(1500, 1000)},
      {9, DMORIENT_LANDSCAPE, 1000, 0, CSize(1, 1), CSize(2970, 2100)},
      // An unknown code keeps the size held, in either orientation.
      {0, DMORIENT_PORTRAIT, 0, 0, CSize(2100, 2970), CSize(2100, 2970)},
      {300, DMORIENT_LANDSCAPE, 0, 0, CSize(2970, 2100), CSize(2970, 2100)},
  };
  for (const Case& c : cases) {
    COrvPrintJobPageStyle s;
    s.SetPaperSize(c.before);
    s.SetUnit(3);
    DEVMODE settings = MakeSettings(c.paper, c.orientation, 600);
    settings.dmPaperWidth = c.width;
    settings.dmPaperLength = c.length;
    ASSERT_EQ(TakeSettings(s, settings, nullptr), 1);
    EXPECT_EQ(s.GetPaperSize(), c.after) << c.paper << "/" << c.orientation << "/" << c.width;
    EXPECT_EQ(s.GetPaperForm(), c.paper);
    EXPECT_EQ(s.GetPaperDirection(), c.orientation);
    EXPECT_EQ(s.GetDpi(), 600);
    EXPECT_EQ(s.GetUnit(), 2);
    EXPECT_STREQ(s.GetPrinterDevice(), orv_test::kRecorderName);
  }

  // A print loop asks for the settings on every page: the size must not turn.
  COrvPrintJobPageStyle s;
  s.SetPaperSize(CSize(2100, 2970));
  const DEVMODE unknown = MakeSettings(0, DMORIENT_LANDSCAPE, 600);
  TakeSettings(s, unknown, nullptr);
  TakeSettings(s, unknown, nullptr);
  TakeSettings(s, unknown, nullptr);
  EXPECT_EQ(s.GetPaperSize(), CSize(2100, 2970));

  // A code outside the table takes the size of the context's page, which
  // is already oriented.
  for (auto [width, height] : {std::pair{2100, 2970}, {2970, 2100}, {1000, 1500}}) {
    RecordingPrinter page(600, width, height);
    CDC pageDc;
    pageDc.Attach(page.hdc);
    COrvPrintJobPageStyle unusual;
    for (short orientation : {DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE}) {
      TakeSettings(unusual, MakeSettings(70, orientation, 600), &pageDc);
      EXPECT_EQ(unusual.GetPaperSize(), CSize(width, height)) << width << "/" << orientation;
      EXPECT_EQ(unusual.GetPaperForm(), 70);
    }
    pageDc.DeleteDC();
  }

  // A symbolic print quality: the context's vertical resolution, else 0.
  RecordingPrinter printer(360, 2100, 2970);
  CDC dc;
  dc.Attach(printer.hdc);
  const DEVMODE draft = MakeSettings(9, DMORIENT_PORTRAIT, DMRES_DRAFT);
  TakeSettings(s, draft, &dc);
  EXPECT_EQ(s.GetDpi(), 360);
  TakeSettings(s, draft, nullptr);
  EXPECT_EQ(s.GetDpi(), 0);

  // Without settings nothing changes.
  CPrintInfo info;
  s.SetUnit(3);
  EXPECT_EQ(s.GetPrinterFromDC(&dc, &info), 0);
  EXPECT_EQ(s.GetPrinterFromDC(&dc, nullptr), 0);
  EXPECT_EQ(s.GetUnit(), 3);
}

TEST(PrintJobPageStyle, SelectPrinterTakesTheDialogsChoiceAndContext) {
  COrvPrintJobPageStyle s;
  s.SetUnit(3);
  {
    ScriptedPrintDialog cancel(false, nullptr, nullptr);
    EXPECT_EQ(s.SelectPrinter(), 0);
    EXPECT_EQ(ScriptedPrintDialog::flags,
              PD_NOSELECTION | PD_NOPAGENUMS | PD_USEDEVMODECOPIESANDCOLLATE | PD_HIDEPRINTTOFILE);
  }
  EXPECT_TRUE(s.GetPrinterDevice().IsEmpty());
  EXPECT_EQ(s.GetUnit(), 3);
  // No dialog installed (a program without a display): cancelled.
  EXPECT_EQ(s.SelectPrinter(), 0);

  RecordingPrinter printer(300, 2100, 2970);
  const DEVMODE settings = MakeSettings(11, DMORIENT_LANDSCAPE, 300);
  {
    ScriptedPrintDialog confirm(true, &settings, printer.hdc);
    EXPECT_EQ(s.SelectPrinter(), 1);
  }
  EXPECT_EQ(s.GetSelectedPrinterDC(), printer.hdc);
  EXPECT_STREQ(s.GetPrinterDevice(), orv_test::kRecorderName);
  EXPECT_STREQ(s.GetPrinterDriverName(), "RecDriver");
  EXPECT_STREQ(s.GetPrinterPort(), "rec:");
  EXPECT_EQ(s.GetPaperSize(), CSize(2100, 1480));  // A5 landscape
  EXPECT_EQ(s.GetDpi(), 300);
  EXPECT_EQ(s.GetUnit(), 2);

  // The context moves; a page style without one gives nothing.
  COrvPrintJobPageStyle other;
  EXPECT_EQ(s.MovePrinterDC(other), 0);
  EXPECT_EQ(s.GetSelectedPrinterDC(), printer.hdc);
  EXPECT_EQ(other.MovePrinterDC(s), 1);
  EXPECT_EQ(other.GetSelectedPrinterDC(), printer.hdc);
  EXPECT_EQ(s.GetSelectedPrinterDC(), nullptr);

  // Copies never share the context; assignment gives up the target's.
  COrvPrintJobPageStyle copy(other);
  EXPECT_EQ(copy.GetSelectedPrinterDC(), nullptr);
  EXPECT_TRUE(copy == other);
  other.SetPrnTopMargin(5);
  COrvPrintJobPageStyle copy2(other);
  EXPECT_EQ(copy2.GetPrnTopMargin(), 0);
  other = COrvPrintJobPageStyle();
  EXPECT_EQ(other.GetSelectedPrinterDC(), nullptr);
  EXPECT_EQ(other.GetPrnTopMargin(), 5);
}

TEST(PrintJobPageStyle, PrinterContextFromStoredSettings) {
  COrvPrintJobPageStyle s;
  s.SetPrinterDevice("no printer of this name");
  EXPECT_EQ(s.GetPrinterDC(), nullptr);

  s.SetPrinterDevice(orv::kPdfFilePrinterName);
  s.SetPaperForm(DMPAPER_A4);
  s.SetPaperDirection(DMORIENT_LANDSCAPE);
  s.SetUnit(3);
  HDC hdc = s.GetPrinterDC();
  ASSERT_NE(hdc, nullptr);
  EXPECT_EQ(s.GetSelectedPrinterDC(), nullptr);
  EXPECT_EQ(s.GetUnit(), 2);
  EXPECT_EQ(s.GetPaperSize(), CSize(2970, 2100));
  EXPECT_GT(s.GetDpi(), 0);
  EXPECT_EQ(::GetDeviceCaps(hdc, LOGPIXELSY), s.GetDpi());
  // The context's page is the landscape paper.
  EXPECT_GT(::GetDeviceCaps(hdc, PHYSICALWIDTH), ::GetDeviceCaps(hdc, PHYSICALHEIGHT));
  ::DeleteDC(hdc);

  // A code outside the table: the context gets the printer's own paper
  // (A4 for the PDF-file printer), and the page style that context's size.
  for (short orientation : {DMORIENT_PORTRAIT, DMORIENT_LANDSCAPE}) {
    COrvPrintJobPageStyle unusual;
    unusual.SetPrinterDevice(orv::kPdfFilePrinterName);
    unusual.SetPaperForm(70);
    unusual.SetPaperDirection(orientation);
    HDC context = unusual.GetPrinterDC();
    ASSERT_NE(context, nullptr);
    const CSize a4 = orientation == DMORIENT_LANDSCAPE ? CSize(2970, 2100) : CSize(2100, 2970);
    EXPECT_EQ(unusual.GetPaperSize(), a4) << orientation;
    const int dpi = unusual.GetDpi();
    EXPECT_EQ(::GetDeviceCaps(context, PHYSICALWIDTH), a4.cx * dpi / 254);
    EXPECT_EQ(::GetDeviceCaps(context, PHYSICALHEIGHT), a4.cy * dpi / 254);
    ::DeleteDC(context);
  }
}

}  // namespace
