// Pictures of the suite's code as toolkit bitmaps: drawn ones (toolbar
// buttons, icons) on a white image, white turned transparent, and the
// pixels of image lists. Used by the layer's bar, frame and control code
// only.
#pragma once

#include <cstdint>
#include <vector>

#include <wx/bitmap.h>
#include <wx/icon.h>

#include "FrameResources.h"
#include "Point.h"

namespace orv::detail {

wxBitmap PictureBitmap(const PictureDrawer& draw, int size);
wxIcon PictureIcon(const PictureDrawer& draw, int size);
// Pixels row by row as 0xAARRGGBB (an image list's); an invalid bitmap
// when they do not make an image of that size.
wxBitmap PixelBitmap(const std::vector<std::uint32_t>& argb, const CSize& size);

}  // namespace orv::detail
