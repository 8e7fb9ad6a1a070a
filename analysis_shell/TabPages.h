// The pages of a dialog's tab control: child dialogs laid over its display
// area, the one of the selected tab shown.
#pragma once

#include <initializer_list>

#include "TabCtrl.h"

namespace orv::shell {

// Each page (null ones left out) over the tab control's client area, 1
// pixel in, from 1 pixel below the row of tabs.
void PlaceTabPages(CTabCtrl& tab, std::initializer_list<CWnd*> pages);
// Shows the page that is the selected tab item's data, hides the others.
void ShowSelectedTabPage(CTabCtrl& tab, std::initializer_list<CWnd*> pages);

}  // namespace orv::shell
