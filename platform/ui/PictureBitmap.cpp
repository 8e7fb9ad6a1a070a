#include "PictureBitmap.h"

#include <wx/image.h>

#include "CairoBackend.h"

namespace orv::detail {

wxBitmap PictureBitmap(const PictureDrawer& draw, int size) {
  ImageDC dc(size, size);
  if (!dc.GetSafeHdc()) return wxBitmap();
  if (draw) draw(dc, size);
  ImageView view;
  if (!dc.Backend().ReadPixels(view)) return wxBitmap();
  wxImage image(view.width, view.height);
  unsigned char* rgb = image.GetData();
  for (int y = 0; y < view.height; ++y) {
    for (int x = 0; x < view.width; ++x) {
      const std::uint32_t pixel = view.pixels[static_cast<size_t>(y) * view.stride + x];
      unsigned char* p = rgb + 3 * (static_cast<size_t>(y) * view.width + x);
      p[0] = static_cast<unsigned char>(pixel >> 16);
      p[1] = static_cast<unsigned char>(pixel >> 8);
      p[2] = static_cast<unsigned char>(pixel);
    }
  }
  image.SetMaskColour(255, 255, 255);
  return wxBitmap(image);
}

wxIcon PictureIcon(const PictureDrawer& draw, int size) {
  wxIcon icon;
  icon.CopyFromBitmap(PictureBitmap(draw, size));
  return icon;
}

wxBitmap PixelBitmap(const std::vector<std::uint32_t>& argb, const CSize& size) {
  if (size.cx < 1 || size.cy < 1 || argb.size() != static_cast<size_t>(size.cx) * size.cy) return wxBitmap();
  wxImage image(size.cx, size.cy);
  image.InitAlpha();
  unsigned char* rgb = image.GetData();
  unsigned char* alpha = image.GetAlpha();
  for (size_t i = 0; i < argb.size(); ++i) {
    rgb[3 * i] = static_cast<unsigned char>(argb[i] >> 16);
    rgb[3 * i + 1] = static_cast<unsigned char>(argb[i] >> 8);
    rgb[3 * i + 2] = static_cast<unsigned char>(argb[i]);
    alpha[i] = static_cast<unsigned char>(argb[i] >> 24);
  }
  return wxBitmap(image);
}

}  // namespace orv::detail
