// Helpers of the tests that render into a cairo image: colour matches with
// the tolerance of anti-aliased edges, and counts of matching pixels.
#pragma once

#include <cstdlib>

#include "CairoBackend.h"

namespace graphtest {

inline bool Near(COLORREF pixel, COLORREF color) {
  return std::abs(GetRValue(pixel) - GetRValue(color)) < 60 &&
         std::abs(GetGValue(pixel) - GetGValue(color)) < 60 &&
         std::abs(GetBValue(pixel) - GetBValue(color)) < 60;
}

inline bool IsInk(COLORREF pixel) {
  return GetRValue(pixel) < 160 || GetGValue(pixel) < 160 || GetBValue(pixel) < 160;
}

// Pixels of a colour in a box about (x, y).
inline int CountAbout(orv::ImageDC& image, CPoint at, int reach, COLORREF color) {
  int count = 0;
  for (int y = at.y - reach; y <= at.y + reach; ++y)
    for (int x = at.x - reach; x <= at.x + reach; ++x)
      if (Near(image.GetPixel(x, y), color)) ++count;
  return count;
}

}  // namespace graphtest
