// The font and glyph caches of fontconfig, cairo and pango live as long as the
// process. A test program (or a program that checks itself for leaks) releases
// them once at its end, after the last drawing.
#pragma once

namespace orv {

void ReleaseDrawingCaches();

}  // namespace orv
