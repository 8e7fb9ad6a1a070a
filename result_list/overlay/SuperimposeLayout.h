// How the superimposed-curves window lays out its controls when resized:
// measured once from the template's layout, then applied to every new size.
// The graph and the tab frame grow with the window, the list grows in
// height at the right edge, the buttons keep their place at the bottom.
#pragma once

#include <map>

#include "Point.h"
#include "Rect.h"

namespace orv::overlay {

class SuperimposeLayout {
 public:
  // window: the outer size; client: the client area's size; controls: the
  // control rectangles (client coordinates) by control id.
  void Record(CSize window, CSize client, const std::map<int, CRect>& controls);
  // The rectangles of the recorded controls for a new size.
  std::map<int, CRect> Arrange(CSize window, CSize client) const;
  bool Recorded() const { return !m_start.empty(); }

 private:
  std::map<int, CRect> m_start;
  std::map<int, CSize> m_measure;  // what each control keeps, by its rule
};

}  // namespace orv::overlay
