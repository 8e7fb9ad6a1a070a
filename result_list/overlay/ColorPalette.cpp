#include "ColorPalette.h"

#include <algorithm>

namespace orv::overlay {

ColorPalette::ColorPalette()
    : m_entries{{{0x000000, 1},  {0x000080, 3},  {0x008000, 5},  {0x008080, 7},  {0x800000, 9},
                 {0x800080, 11}, {0x808000, 13}, {0xC0C0C0, 15}, {0xC0DCC0, 17}, {0xF0CAA6, 19},
                 {0xF0FBFF, 20}, {0xA4A0A0, 18}, {0x808080, 16}, {0x0000FF, 14}, {0x00FF00, 12},
                 {0x00FFFF, 10}, {0xFF0000, 8},  {0xFF00FF, 6},  {0xFFFF00, 4},  {0xFFFFFF, 2}}} {}

ColorPalette& ColorPalette::Shared() {
  static ColorPalette palette;
  return palette;
}

void ColorPalette::Choose(int k) {
  if (k < 0 || k >= kCount) return;
  const int age = m_entries[static_cast<size_t>(k)].age;
  for (Entry& entry : m_entries)
    if (entry.age < age) ++entry.age;
  m_entries[static_cast<size_t>(k)].age = 1;
}

int ColorPalette::ChooseCustom(COLORREF color) {
  int chosen = -1;
  for (int k = 0; k < kCount && chosen < 0; ++k)
    if (m_entries[static_cast<size_t>(k)].color == color) chosen = k;
  if (chosen < 0) {
    for (int k = 0; k < kCount && chosen < 0; ++k)
      if (m_entries[static_cast<size_t>(k)].age == kCount) chosen = k;
    if (chosen < 0) return -1;
    m_entries[static_cast<size_t>(chosen)].color = color;
  }
  Choose(chosen);
  return chosen;
}

CPoint PlacePopup(const CRect& button, CSize popupSize, const CRect& screen) {
  CPoint at(button.left, button.bottom);
  if (at.y + popupSize.cy > screen.bottom) at.y = button.top - popupSize.cy;
  if (at.x + popupSize.cx > screen.right) at.x = screen.right - popupSize.cx;
  // A button partly off the screen would take the popup with it.
  at.x = std::max<LONG>(at.x, screen.left);
  at.y = std::max<LONG>(at.y, screen.top);
  return at;
}

}  // namespace orv::overlay
