// Image lists cut from a bitmap of the module in force: how many images and
// of which size, their pixels with the mask colour transparent, and what
// Create refuses.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "FrameResources.h"
#include "ImageList.h"
#include "ModuleState.h"

namespace {

constexpr UINT kStrip = 150;
constexpr std::uint32_t kClear = 0;
constexpr std::uint32_t kBlue = 0xFF0000FF;
constexpr std::uint32_t kGreen = 0xFF00FF00;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;

// Three images of 4 x 2 pixels and a rest 3 pixels wide: blue, green and
// grey, each with its top left pixel left white; the rest black.
void DrawStrip(CDC& dc) {
  dc.FillSolidRect(0, 0, 4, 2, RGB(0, 0, 255));
  dc.FillSolidRect(4, 0, 4, 2, RGB(0, 255, 0));
  dc.FillSolidRect(8, 0, 4, 2, RGB(10, 20, 30));
  dc.FillSolidRect(12, 0, 3, 2, RGB(0, 0, 0));
  for (int x : {0, 4, 8}) dc.FillSolidRect(x, 0, 1, 1, RGB(255, 255, 255));
}

constexpr UINT kIcon = 138;

// A blue square of 2 x 2 at the picture's top left, on the white that
// stays clear.
void DrawIcon(CDC& dc, int size) {
  dc.FillSolidRect(0, 0, 2, 2, RGB(0, 0, 255));
  dc.FillSolidRect(size - 1, size - 1, 1, 1, RGB(0, 255, 0));
}

class ImageListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    orv::RegisterBitmap(program_, kStrip, {15, 2, DrawStrip});
    orv::RegisterIcon(program_, kIcon, DrawIcon);
  }
  orv::ModuleState program_{"image list test", nullptr, 0};
  orv::ModuleStateGuard inForce_{program_};
};

TEST_F(ImageListTest, TheBitmapIsCutIntoImagesWithTheMaskColourTransparent) {
  CImageList whiteMasked;
  ASSERT_TRUE(whiteMasked.Create(kStrip, 4, 8, RGB(255, 255, 255)));
  EXPECT_EQ(whiteMasked.GetImageCount(), 3);
  EXPECT_EQ(whiteMasked.GetImageSize(), CSize(4, 2));
  EXPECT_EQ(whiteMasked.ImagePixels(0),
            (std::vector<std::uint32_t>{kClear, kBlue, kBlue, kBlue, kBlue, kBlue, kBlue, kBlue}));
  EXPECT_EQ(whiteMasked.ImagePixels(2)[1], 0xFF0A141Eu);
  EXPECT_TRUE(whiteMasked.ImagePixels(3).empty());
  EXPECT_TRUE(whiteMasked.ImagePixels(-1).empty());

  // Another mask: green goes, white stays.
  CImageList greenMasked;
  ASSERT_TRUE(greenMasked.Create(kStrip, 4, 8, RGB(0, 255, 0)));
  EXPECT_EQ(greenMasked.ImagePixels(1),
            (std::vector<std::uint32_t>{kWhite, kClear, kClear, kClear, kClear, kClear, kClear, kClear}));
  EXPECT_EQ(greenMasked.ImagePixels(0)[0], kWhite);

  // Images as wide as the whole strip: one.
  CImageList wide;
  ASSERT_TRUE(wide.Create(kStrip, 15, 8, RGB(255, 255, 255)));
  EXPECT_EQ(wide.GetImageCount(), 1);
  EXPECT_EQ(wide.ImagePixels(0).size(), 30u);
}

TEST_F(ImageListTest, CreateRefusesWhatItCannotCut) {
  CImageList list;
  EXPECT_FALSE(list.Create(kStrip + 1, 4, 8, RGB(255, 255, 255)));  // no such bitmap
  EXPECT_FALSE(list.Create(kStrip, 0, 8, RGB(255, 255, 255)));
  EXPECT_FALSE(list.Create(kStrip, 16, 8, RGB(255, 255, 255)));  // wider than the bitmap
  EXPECT_EQ(list.GetImageCount(), 0);
  EXPECT_EQ(list.GetImageSize(), CSize(0, 0));
  ASSERT_TRUE(list.Create(kStrip, 4, 8, RGB(255, 255, 255)));
  EXPECT_FALSE(list.Create(kStrip, 2, 8, RGB(255, 255, 255)));  // holds images already
  EXPECT_EQ(list.GetImageCount(), 3);

  // Another module's bitmap of that number is not this one's.
  orv::ModuleState other("other module", nullptr, 0);
  orv::ModuleStateGuard otherInForce(other);
  CImageList elsewhere;
  EXPECT_FALSE(elsewhere.Create(kStrip, 4, 8, RGB(255, 255, 255)));
}

// An empty list filled with icons of the module in force, drawn at its
// size, white clear.
TEST_F(ImageListTest, IconsAreDrawnAtTheSizeOfTheList) {
  CImageList list;
  EXPECT_EQ(list.AddIcon(kIcon), -1);  // not made yet
  EXPECT_FALSE(list.Create(0, 4, ILC_COLOR4, 0, 1));
  ASSERT_TRUE(list.Create(3, 3, ILC_COLOR4, 0, 1));
  EXPECT_FALSE(list.Create(3, 3, ILC_COLOR4, 0, 1));
  EXPECT_EQ(list.GetImageCount(), 0);
  EXPECT_EQ(list.GetImageSize(), CSize(3, 3));
  EXPECT_EQ(list.AddIcon(kIcon), 0);
  EXPECT_EQ(list.AddIcon(kIcon + 1), -1);  // no such icon
  EXPECT_EQ(list.AddIcon(kIcon), 1);
  EXPECT_EQ(list.ImagePixels(1), (std::vector<std::uint32_t>{kBlue, kBlue, kClear, kBlue, kBlue, kClear, kClear,
                                                              kClear, kGreen}));
  // A list cut from a bitmap is made: no second making.
  CImageList cut;
  ASSERT_TRUE(cut.Create(kStrip, 4, 8, RGB(255, 255, 255)));
  EXPECT_FALSE(cut.Create(4, 2, ILC_COLOR4, 0, 1));
}

}  // namespace
