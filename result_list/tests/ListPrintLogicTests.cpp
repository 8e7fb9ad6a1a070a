// The print decisions without a printer: layouts and page counts, printed
// column widths and the cut at the page width, the record a path opens, the
// settings in the module ini, and the print layout dialog's enabling,
// picture and check.
#include <gtest/gtest.h>

#include "ListPrintLogic.h"
#include "PrivateProfile.h"
#include "TestSupport.h"

namespace orv::list {
namespace {

TEST(ListPrintLogic, LayoutsAndPageCounts) {
  struct Case {
    int stored;
    bool kf;
    int printable;
    int layout1Sum;
    int layout;
    int pages;
  };
  const Case cases[] = {
      {2, false, 5, 0, kLayoutTwo, 3},      {3, false, 5, 0, kLayoutFour, 2},   {2, true, 4, 0, kLayoutTwo, 2},
      {3, true, 8, 0, kLayoutFour, 2},      {3, true, 9, 0, kLayoutFour, 3},    {0, false, 70, 0, kLayoutList, 2},
      {0, true, 71, 0, kLayoutList, 3},     {0, false, 35, 0, kLayoutList, 1},  {0, false, 36, 0, kLayoutList, 2},
      {0, false, 0, 0, kLayoutList, 0},     {9, false, 71, 0, kLayoutList, 3},  {-1, true, 1, 0, kLayoutList, 1},
      {1, false, 3, 7, kLayoutOne, 7},      {4, false, 3, 5, kLayoutOneType2, 5},
      // The KF build has no type 2: its layout 4 prints the list.
      {4, true, 3, 5, kLayoutList, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stored " << c.stored << (c.kf ? " KF" : " PT") << ", " << c.printable);
    const int layout = EffectiveLayout(c.stored, c.kf);
    EXPECT_EQ(layout, c.layout);
    EXPECT_EQ(PrintPageCount(layout, c.printable, c.layout1Sum), c.pages);
    EXPECT_EQ(PrintsPortrait(c.stored, c.kf), layout != kLayoutList);
  }
}

TEST(ListPrintLogic, PrintedColumnWidthIsPixelsTimes26RoundedPlus20) {
  // (pixels, 0.1 mm): 1 x 2.6 = 2.6 rounds to 3, 4 x 2.6 = 10.4 to 10.
  const std::pair<int, int> cases[] = {{0, 20}, {1, 23}, {4, 30}, {20, 72}, {50, 150}, {100, 280}, {123, 340}};
  for (const auto& [pixels, width] : cases) EXPECT_EQ(PrintedColumnWidth(pixels), width) << pixels;
}

TEST(ListPrintLogic, ColumnsFollowTheDisplayOrderUntilOnePassesThePageWidth) {
  // Columns 3, 1, 2 on screen in that order.
  const std::vector<PrintedColumn> ordered = PrintedColumns({{1, 1, 50}, {2, 2, 0}, {3, 0, 100}});
  ASSERT_EQ(ordered.size(), 3u);
  EXPECT_EQ(ordered[0].column, 3);
  EXPECT_EQ(ordered[0].x, 100);
  EXPECT_EQ(ordered[0].width, 280);
  EXPECT_EQ(ordered[1].column, 1);
  EXPECT_EQ(ordered[1].x, 380);
  EXPECT_EQ(ordered[1].width, 150);
  // A column of no pixels still takes 2 mm.
  EXPECT_EQ(ordered[2].column, 2);
  EXPECT_EQ(ordered[2].x, 530);
  EXPECT_EQ(ordered[2].width, 20);

  // Eight columns of 280 end at 100 + 8 x 280 = 2340; the ninth would end at
  // 2620: it and the narrow one after it are left out.
  std::vector<ScreenColumn> wide;
  for (int i = 0; i < 9; ++i) wide.push_back({i, i, 100});
  wide.push_back({9, 9, 0});
  const std::vector<PrintedColumn> cut = PrintedColumns(wide);
  ASSERT_EQ(cut.size(), 8u);
  EXPECT_EQ(cut.back().x + cut.back().width, 2340);

  // Fifteen columns of 150 and one of 4 pixels (30) end exactly at 2380:
  // all print.
  std::vector<ScreenColumn> full;
  for (int i = 0; i < 15; ++i) full.push_back({i, i, 50});
  full.push_back({15, 15, 4});
  const std::vector<PrintedColumn> exact = PrintedColumns(full);
  ASSERT_EQ(exact.size(), 16u);
  EXPECT_EQ(exact.back().x + exact.back().width, 2380);
}

TEST(ListPrintLogic, RecordOfADocumentPath) {
  struct Case {
    const char* path;
    bool kf;
    RecordKind kind;
  };
  const Case cases[] = {
      {"/d/a.tda7", false, RecordKind::PT95}, {"/d/a.TDA7", false, RecordKind::PT83},
      {"/d/a.tda", false, RecordKind::PT83},  {"/d/a.txt", false, RecordKind::PT83},
      {"/d/g.tdc", true, RecordKind::HC83},   {"/d/g.TDC", true, RecordKind::HC83},
      {"/d/f.Tdv", true, RecordKind::HV83},   {"/d/a.tda", true, RecordKind::None},
      {"/d.x/noext", true, RecordKind::None}, {"/d/f.tdv.bak", true, RecordKind::None},
  };
  for (const Case& c : cases) EXPECT_EQ(RecordKindOfPath(c.path, c.kf), c.kind) << c.path;
}

TEST(ListPrintLogic, SettingsDefaultsAndWhatEachBuildWrites) {
  orv::test::TempFolder dir("orv-list-print-logic");
  const std::string ini = dir.File("list.ini");
  const PrintSettings pt = ReadPrintSettings(ini.c_str(), false);
  EXPECT_EQ(pt.layout, 0);
  EXPECT_EQ(pt.result1, 1);
  EXPECT_EQ(pt.dataList1, 0);
  EXPECT_EQ(pt.result2, 1);
  EXPECT_EQ(ReadPrintSettings(ini.c_str(), true).dataList1, 1);

  PrintSettings kf;
  kf.layout = 3;
  kf.result1 = 0;
  kf.dataList1 = 1;
  kf.epInfo2 = 1;
  WritePrintSettings(ini.c_str(), kf, true);
  CPrivateProfile profile(ini.c_str(), 0);
  EXPECT_EQ(profile.Get("Print", "Layout", -1), 3);
  EXPECT_EQ(profile.Get("Print-1Result", "Print1ResultResultBlock", -1), 0);
  EXPECT_EQ(profile.Get("Print-1Result", "Print1ResultDataListBlock", -1), 1);
  EXPECT_EQ(profile.Get("Print-1Result", "Print1ResultEPInfoBlock2", -1), -1);
}

TEST(ListPrintLogic, LayoutDialogEnablingPictureAndCheck) {
  struct Case {
    int layout;
    bool kf;
    bool type1;
    bool type2;
    UINT picture;
  };
  const Case cases[] = {
      {0, false, false, false, IDB_LAYOUT_LIST}, {1, false, true, false, IDB_LAYOUT_ONE},
      {2, false, false, false, IDB_LAYOUT_TWO},  {3, false, false, false, IDB_LAYOUT_FOUR},
      {4, false, false, true, IDB_LAYOUT_ONE_TYPE2}, {9, false, false, false, 0},
      {-1, true, false, false, 0},               {1, true, true, false, IDB_LAYOUT_ONE},
      {4, true, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layout);
    EXPECT_EQ(Type1BlocksEnabled(c.layout), c.type1);
    EXPECT_EQ(Type2BlocksEnabled(c.layout), c.type2);
    EXPECT_EQ(LayoutPicture(c.layout, c.kf), c.picture);
  }

  // OK needs a block of the chosen one-result layout; the other layouts
  // pass with every switch cleared.
  struct Check {
    PrintSettings s;
    bool kf;
    bool ok;
  };
  const PrintSettings none{1, 0, 0, 0, 0, 0, 0, 0};
  auto with = [&](int layout, auto change) {
    PrintSettings s = none;
    s.layout = layout;
    change(s);
    return s;
  };
  const Check checks[] = {
      {with(1, [](PrintSettings&) {}), false, false},
      {with(1, [](PrintSettings&) {}), true, false},
      {with(1, [](PrintSettings& s) { s.epInfo1 = 1; }), false, true},
      {with(1, [](PrintSettings& s) { s.calc1 = 1; }), false, true},
      // The KF build has no formula block.
      {with(1, [](PrintSettings& s) { s.calc1 = 1; }), true, false},
      {with(1, [](PrintSettings& s) { s.dataList1 = 1; }), true, true},
      {with(1, [](PrintSettings& s) { s.result2 = 1; }), false, false},
      {with(4, [](PrintSettings&) {}), false, false},
      {with(4, [](PrintSettings& s) { s.epInfo2 = 1; }), false, true},
      {with(4, [](PrintSettings& s) { s.result1 = 1; }), false, false},
      {with(2, [](PrintSettings&) {}), false, true},
      {with(0, [](PrintSettings&) {}), true, true},
      {with(3, [](PrintSettings&) {}), true, true},
  };
  for (const Check& c : checks) {
    SCOPED_TRACE(testing::Message() << "layout " << c.s.layout << (c.kf ? " KF" : " PT"));
    EXPECT_EQ(LayoutHasBlock(c.s, c.kf), c.ok);
  }
}

}  // namespace
}  // namespace orv::list
