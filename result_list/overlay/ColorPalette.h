// The colour picker's palette: 20 colours shared by every colour button of
// the program, each with an age from 1 (used last) to 20 (used longest
// ago), and where its popup goes on the screen. Kept for the program's run
// only.
#pragma once

#include <array>

#include "Point.h"
#include "Rect.h"
#include "UiTypes.h"

namespace orv::overlay {

class ColorPalette {
 public:
  static constexpr int kCount = 20;
  struct Entry {
    COLORREF color;
    int age;
  };

  ColorPalette();
  // The one palette of the program.
  static ColorPalette& Shared();

  const Entry& At(int k) const { return m_entries[static_cast<size_t>(k)]; }
  // Entry k becomes the one used last; the younger ones age by one.
  void Choose(int k);
  // A colour of the colour dialog: the first entry holding it, else the
  // entry used longest ago takes it; that entry is chosen. Answers it.
  int ChooseCustom(COLORREF color);

 private:
  std::array<Entry, kCount> m_entries;
};

// Where the popup of size popupSize goes below a button (screen
// coordinates), so that all of it is on the screen: under the button, or
// above it when it would reach past the bottom, and moved in from the
// right edge; never left of or above the screen.
CPoint PlacePopup(const CRect& button, CSize popupSize, const CRect& screen);

}  // namespace orv::overlay
