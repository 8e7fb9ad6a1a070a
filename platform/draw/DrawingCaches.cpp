#include "DrawingCaches.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

namespace orv {

void ReleaseDrawingCaches() {
  // Fontconfig's own caches stay: finishing it while a font still holds them
  // aborts the process.
  pango_cairo_font_map_set_default(nullptr);
}

}  // namespace orv
