#include "ImageList.h"

#include "CairoBackend.h"
#include "FrameResources.h"

BOOL CImageList::Create(UINT bitmapId, int cx, int /*grow*/, COLORREF mask) {
  orv::BitmapTemplate bitmap;
  if (!images_.empty() || cx < 1 || !orv::FindBitmap(bitmapId, bitmap)) return FALSE;
  if (bitmap.width < cx || bitmap.height < 1) return FALSE;
  orv::ImageDC dc(bitmap.width, bitmap.height);
  if (!dc.GetSafeHdc()) return FALSE;
  if (bitmap.draw) bitmap.draw(dc);
  orv::ImageView view;
  if (!dc.Backend().ReadPixels(view)) return FALSE;
  const std::uint32_t transparent = (static_cast<std::uint32_t>(GetRValue(mask)) << 16) |
                                    (static_cast<std::uint32_t>(GetGValue(mask)) << 8) | GetBValue(mask);
  cx_ = cx;
  cy_ = view.height;
  for (int left = 0; left + cx <= view.width; left += cx) {
    std::vector<std::uint32_t> image;
    image.reserve(static_cast<std::size_t>(cx) * static_cast<std::size_t>(cy_));
    for (int y = 0; y < cy_; ++y) {
      const std::uint32_t* row = view.pixels + static_cast<std::size_t>(y) * view.stride + left;
      for (int x = 0; x < cx; ++x) {
        const std::uint32_t rgb = row[x] & 0xFFFFFFu;
        image.push_back(rgb == transparent ? 0u : (0xFF000000u | rgb));
      }
    }
    images_.push_back(std::move(image));
  }
  return TRUE;
}

std::vector<std::uint32_t> CImageList::ImagePixels(int image) const {
  if (image < 0 || image >= GetImageCount()) return {};
  return images_[static_cast<std::size_t>(image)];
}
