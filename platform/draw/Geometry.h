// Geometry of the drawing layer: CPoint, CSize and CRect. They live in the
// core layer because page sizes and margins are plain values there too.
#pragma once

#include "Point.h"
#include "Rect.h"
