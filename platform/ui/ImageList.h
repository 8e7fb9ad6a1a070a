// A list of pictures of one size, cut from a bitmap of the program's
// resources, that controls show beside their items. It holds pixels only:
// the controls make the toolkit's bitmaps from them.
#pragma once

#include <cstdint>
#include <vector>

#include "Point.h"
#include "UiTypes.h"

class CImageList {
 public:
  // The images of bitmap bitmapId of the module in force, cx pixels wide
  // and as high as the bitmap, side by side from its left edge (a rest
  // narrower than cx is left out); pixels of the colour mask are
  // transparent. grow, the room the system's list grows by, changes nothing
  // here. FALSE without such a bitmap, for a cx below 1, or when the list
  // holds images already.
  BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);

  int GetImageCount() const { return static_cast<int>(images_.size()); }
  // 0 x 0 before Create.
  CSize GetImageSize() const { return CSize(cx_, cy_); }
  // The image's pixels row by row as 0xAARRGGBB, alpha 0 where transparent
  // and 0xFF elsewhere; empty for a number outside the list.
  std::vector<std::uint32_t> ImagePixels(int image) const;

 private:
  int cx_ = 0;
  int cy_ = 0;
  std::vector<std::vector<std::uint32_t>> images_;
};
