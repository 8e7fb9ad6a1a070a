// Program start over the toolkit: a CWinApp runs as the toolkit's
// application (InitInstance at start, ExitInstance at the end), with the real
// message boxes, print dialog (PrintDialog.h) and folder browser
// (FolderBrowser.h) installed and the screen resolution handed to the
// drawing layer.
#pragma once

#include "WinApp.h"

namespace orv {

// Runs the program until its last top-level window is closed; answers the
// exit code. app stays the program's application (AfxGetApp) meanwhile.
int RunWinApp(CWinApp& app, int argc, char** argv);

// Starts the toolkit without running its loop (tests, tools); false when no
// display can be opened. EndToolkit undoes it.
bool StartToolkit(int& argc, char** argv);
void EndToolkit();

// Dispatches every message waiting for the calling (user-interface) thread,
// then returns: long loops of that thread stay responsive with it.
void PumpPendingMessages();

}  // namespace orv
