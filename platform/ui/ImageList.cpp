#include "ImageList.h"

#include <algorithm>

#include "CairoBackend.h"
#include "FrameResources.h"

namespace {

std::uint32_t Rgb(COLORREF color) {
  return (static_cast<std::uint32_t>(GetRValue(color)) << 16) | (static_cast<std::uint32_t>(GetGValue(color)) << 8) |
         GetBValue(color);
}

// The cx x cy pixels of the drawn image from column left on; the colour
// transparent becomes clear.
std::vector<std::uint32_t> Cut(const orv::ImageView& view, int left, int cx, int cy, std::uint32_t transparent) {
  std::vector<std::uint32_t> image;
  image.reserve(static_cast<std::size_t>(cx) * static_cast<std::size_t>(cy));
  for (int y = 0; y < cy; ++y) {
    const std::uint32_t* row = view.pixels + static_cast<std::size_t>(y) * view.stride + left;
    for (int x = 0; x < cx; ++x) {
      const std::uint32_t rgb = row[x] & 0xFFFFFFu;
      image.push_back(rgb == transparent ? 0u : (0xFF000000u | rgb));
    }
  }
  return image;
}

}  // namespace

BOOL CImageList::Create(UINT bitmapId, int cx, int /*grow*/, COLORREF mask) {
  orv::BitmapTemplate bitmap;
  if (cx_ > 0 || cx < 1 || !orv::FindBitmap(bitmapId, bitmap)) return FALSE;
  if (bitmap.width < cx || bitmap.height < 1) return FALSE;
  orv::ImageDC dc(bitmap.width, bitmap.height);
  if (!dc.GetSafeHdc()) return FALSE;
  if (bitmap.draw) bitmap.draw(dc);
  orv::ImageView view;
  if (!dc.Backend().ReadPixels(view)) return FALSE;
  cx_ = cx;
  cy_ = view.height;
  for (int left = 0; left + cx <= view.width; left += cx) images_.push_back(Cut(view, left, cx, cy_, Rgb(mask)));
  return TRUE;
}

BOOL CImageList::Create(int cx, int cy, UINT /*flags*/, int /*initial*/, int /*grow*/) {
  if (cx_ > 0 || cx < 1 || cy < 1) return FALSE;
  cx_ = cx;
  cy_ = cy;
  return TRUE;
}

int CImageList::AddIcon(UINT iconId) {
  orv::PictureDrawer draw;
  if (cx_ < 1 || !orv::FindIcon(iconId, draw)) return -1;
  orv::ImageDC dc(cx_, cy_);
  if (!dc.GetSafeHdc()) return -1;
  if (draw) draw(dc, std::min(cx_, cy_));
  orv::ImageView view;
  if (!dc.Backend().ReadPixels(view)) return -1;
  images_.push_back(Cut(view, 0, cx_, cy_, Rgb(RGB(255, 255, 255))));
  return GetImageCount() - 1;
}

std::vector<std::uint32_t> CImageList::ImagePixels(int image) const {
  if (image < 0 || image >= GetImageCount()) return {};
  return images_[static_cast<std::size_t>(image)];
}
