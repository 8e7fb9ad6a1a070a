// The colour picker's palette (ages and custom colours), where its popup
// goes at every screen edge, and how the superimpose window lays out its
// controls when resized.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "ColorPalette.h"
#include "OverlayIds.h"
#include "SuperimposeLayout.h"

namespace {

using orv::overlay::ColorPalette;

std::vector<int> Ages(const ColorPalette& palette) {
  std::vector<int> ages;
  for (int k = 0; k < ColorPalette::kCount; ++k) ages.push_back(palette.At(k).age);
  return ages;
}

bool IsPermutation(std::vector<int> ages) {
  std::sort(ages.begin(), ages.end());
  for (int k = 0; k < ColorPalette::kCount; ++k)
    if (ages[static_cast<size_t>(k)] != k + 1) return false;
  return true;
}

TEST(OverlayPalette, ChoosingACellMakesItTheYoungest) {
  ColorPalette palette;
  EXPECT_EQ(Ages(palette),
            (std::vector<int>{1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 20, 18, 16, 14, 12, 10, 8, 6, 4, 2}));
  palette.Choose(13);  // 0x0000FF, age 14: the 13 younger ones age
  EXPECT_EQ(Ages(palette),
            (std::vector<int>{2, 4, 6, 8, 10, 12, 14, 15, 17, 19, 20, 18, 16, 1, 13, 11, 9, 7, 5, 3}));
  palette.Choose(13);  // the youngest again: nothing else changes
  EXPECT_EQ(palette.At(13).age, 1);
  EXPECT_EQ(palette.At(0).age, 2);
  palette.Choose(10);  // the oldest: every other one ages
  EXPECT_EQ(palette.At(10).age, 1);
  EXPECT_EQ(palette.At(13).age, 2);
  EXPECT_TRUE(IsPermutation(Ages(palette)));
}

TEST(OverlayPalette, CustomColours) {
  ColorPalette palette;
  // A colour the palette holds: that entry is chosen, nothing is replaced.
  EXPECT_EQ(palette.ChooseCustom(0x808080), 12);
  EXPECT_EQ(palette.At(12).age, 1);
  EXPECT_EQ(palette.At(10).color, 0xF0FBFFu);
  // A new colour replaces the entry used longest ago (age 20: cell 10).
  EXPECT_EQ(palette.ChooseCustom(0x123456), 10);
  EXPECT_EQ(palette.At(10).color, 0x123456u);
  EXPECT_EQ(palette.At(10).age, 1);
  // Twenty new colours leave nothing of the first palette.
  const ColorPalette first;
  for (COLORREF c = 1; c <= 20; ++c) palette.ChooseCustom(0x010000 * c + 7);
  std::set<COLORREF> colours;
  for (int k = 0; k < ColorPalette::kCount; ++k) colours.insert(palette.At(k).color);
  for (int k = 0; k < ColorPalette::kCount; ++k) EXPECT_EQ(colours.count(first.At(k).color), 0u) << k;
  EXPECT_EQ(colours.size(), 20u);
  EXPECT_TRUE(IsPermutation(Ages(palette)));
}

// A popup of 100 x 150 below a button of 80 x 20 on a 1024 x 768 screen,
// the button at each edge and corner: the popup lies wholly on the screen
// and touches the button (below it, or above it when there is no room).
TEST(OverlayPalette, PopupStaysOnTheScreenAtEveryEdge) {
  const CRect screen(0, 0, 1024, 768);
  const CSize popup(100, 150);
  struct Case {
    CPoint button;  // top-left
    CPoint expected;
  };
  const Case cases[] = {
      {{400, 300}, {400, 320}},    // middle: below, left edges aligned
      {{400, 700}, {400, 550}},    // bottom edge: above the button
      {{980, 300}, {924, 320}},    // right edge: moved in
      {{980, 740}, {924, 590}},    // bottom-right corner
      {{0, 0}, {0, 20}},           // top-left corner
      {{-30, 300}, {0, 320}},      // partly off the left edge
      {{400, -10}, {400, 10}},     // partly off the top edge
      {{-30, 760}, {0, 610}},      // partly off at the bottom-left
      {{1010, -10}, {924, 10}},    // partly off at the top-right
  };
  for (const Case& c : cases) {
    const CRect button(c.button.x, c.button.y, c.button.x + 80, c.button.y + 20);
    const CPoint at = orv::overlay::PlacePopup(button, popup, screen);
    EXPECT_EQ(at.x, c.expected.x) << c.button.x << "," << c.button.y;
    EXPECT_EQ(at.y, c.expected.y) << c.button.x << "," << c.button.y;
    EXPECT_TRUE(at.x >= 0 && at.y >= 0 && at.x + popup.cx <= 1024 && at.y + popup.cy <= 768);
  }
}

// The template's layout at 600 x 450 (client 590 x 420), then the window
// 200 wider and 100 higher.
TEST(OverlayLayout, ControlsFollowTheWindowEdges) {
  using namespace orv::overlay;
  constexpr int kClose = 2;
  const std::map<int, CRect> start = {
      {IDC_GRAPH_TAB, CRect(6, 6, 580, 390)},      {IDC_GRAPH_AREA, CRect(11, 39, 308, 388)},
      {IDC_CURVE_LIST, CRect(316, 39, 572, 388)},  {IDC_PRINT, CRect(6, 406, 86, 438)},
      {IDC_GRAPH_SETUP, CRect(320, 406, 400, 438)}, {kClose, CRect(500, 406, 580, 438)},
  };
  SuperimposeLayout layout;
  layout.Record(CSize(600, 450), CSize(590, 420), start);
  // The same size places everything where it was.
  EXPECT_EQ(layout.Arrange(CSize(600, 450), CSize(590, 420)), start);
  const std::map<int, CRect> grown = layout.Arrange(CSize(800, 550), CSize(790, 520));
  const std::map<int, CRect> expected = {
      {IDC_GRAPH_TAB, CRect(6, 6, 780, 490)},      {IDC_GRAPH_AREA, CRect(11, 39, 508, 488)},
      {IDC_CURVE_LIST, CRect(516, 39, 772, 488)},  {IDC_PRINT, CRect(6, 506, 86, 538)},
      {IDC_GRAPH_SETUP, CRect(520, 506, 600, 538)}, {kClose, CRect(700, 506, 780, 538)},
  };
  EXPECT_EQ(grown, expected);
}

}  // namespace
