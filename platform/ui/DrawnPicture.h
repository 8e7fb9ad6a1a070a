// A control of a dialog painted by a drawing of ours over the dialog's face
// colour, as a picture static of a dialog template shows a bitmap or icon:
// the About boxes' icons, the print layout dialogs' sample pages.
#pragma once

#include <functional>

#include "UiTypes.h"

class CDC;
class CWnd;

namespace orv {

using PictureDraw = std::function<void(CDC& dc, const CRect& client)>;

// From now on the control is painted by draw; a control already shown this
// way takes the new drawing and repaints. False when there is no control.
bool ShowPictureIn(CWnd* control, PictureDraw draw);

// The module's registered icon of that id (RegisterIcon), as large as the
// control's client area allows.
bool ShowIconIn(CWnd* control, UINT iconId);

}  // namespace orv
