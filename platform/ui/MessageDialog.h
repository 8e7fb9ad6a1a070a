// The prompt that shows real message boxes (toolkit message dialogs) for
// AfxMessageBox and orv::ShowMessageBox. Programs install it at start-up.
#pragma once

#include "MessageBox.h"

namespace orv {

// The toolkit's style flags for a message box type (buttons, icon, default
// button).
long MessageDialogStyle(UINT type);
// The answer (IDOK, IDYES ...) of the toolkit's answer to a box of that type.
int AnswerFromDialog(UINT type, int wxAnswer);
// Shows the box over the active window (else the main window) and answers
// the button chosen; an empty caption shows the program's name.
int ShowMessageDialog(const MessageBoxRequest& request);
// Installs ShowMessageDialog as the prompt.
void InstallMessageDialogPrompt();

}  // namespace orv
