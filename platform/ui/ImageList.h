// A list of pictures of one size that controls show beside their items:
// cut from a bitmap of the program's resources, or made empty and filled
// with icons of the program's resources. It holds pixels only: the
// controls make the toolkit's bitmaps from them.
#pragma once

#include <cstdint>
#include <vector>

#include "Point.h"
#include "UiTypes.h"

// Colour depth of an empty list; every depth keeps full colour here.
constexpr UINT ILC_MASK = 0x0001;
constexpr UINT ILC_COLOR4 = 0x0004;

class CImageList {
 public:
  // The images of bitmap bitmapId of the module in force, cx pixels wide
  // and as high as the bitmap, side by side from its left edge (a rest
  // narrower than cx is left out); pixels of the colour mask are
  // transparent. grow, the room the system's list grows by, changes nothing
  // here. FALSE without such a bitmap, for a cx below 1, or when the list
  // was made already.
  BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
  // An empty list of cx x cy images; flags, initial and grow change nothing
  // here. FALSE for a size below 1 or when the list was made already.
  BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
  // Adds icon iconId of the module in force, drawn at the list's size on
  // white, the white transparent; answers its index, -1 without such an
  // icon or before the list was made.
  int AddIcon(UINT iconId);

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
