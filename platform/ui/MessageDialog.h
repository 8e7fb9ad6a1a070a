// The prompt that shows real message boxes for AfxMessageBox and
// orv::ShowMessageBox. Programs install it at start-up. The box is drawn by
// the toolkit's generic dialog rather than the desktop's, so that it shows
// the icon asked for and labels its buttons in the program's language
// (which may differ from the desktop's).
#pragma once

#include "MessageBox.h"

namespace orv {

// The toolkit's style flags for a message box type (buttons, icon, default
// button).
long MessageDialogStyle(UINT type);
// The answer (IDOK, IDYES ...) of the toolkit's answer to a box of that type.
int AnswerFromDialog(UINT type, int wxAnswer);

// The layer's string ids of the toolkit's four buttons of a box of that
// type: Abort, Retry and Ignore take the places of Yes, No and Cancel,
// Retry that of OK.
struct MessageButtonLabels {
  UINT ok, cancel, yes, no;
};
MessageButtonLabels MessageDialogLabels(UINT type);

// Shows the box over the active window (else the main window) and answers
// the button chosen; an empty caption shows the program's name.
int ShowMessageDialog(const MessageBoxRequest& request);
// Installs ShowMessageDialog as the prompt.
void InstallMessageDialogPrompt();

}  // namespace orv
