// Pictures drawn by the suite's code (toolbar buttons, icons) as toolkit
// bitmaps: drawn on a white image, white turned transparent. Used by the
// layer's bar and frame code only.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

#include "FrameResources.h"

namespace orv::detail {

wxBitmap PictureBitmap(const PictureDrawer& draw, int size);
wxIcon PictureIcon(const PictureDrawer& draw, int size);

}  // namespace orv::detail
