// A control of a dialog that shows one of the module's registered icons
// (RegisterIcon), as an icon static of a dialog template shows a program's
// icon: the About boxes.
#pragma once

#include "UiTypes.h"

class CWnd;

namespace orv {

// From now on the control paints the icon of that id of the module in
// force, as large as its client area allows. False when there is no control.
bool ShowIconIn(CWnd* control, UINT iconId);

}  // namespace orv
