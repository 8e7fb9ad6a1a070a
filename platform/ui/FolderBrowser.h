// The folder browser of the suite's programs: a tree of the file system's
// folders (folders only) with the caller's title above it, the folder the
// caller names chosen at the start, and the chosen folder's path in an edit
// field ("folder") that can also be typed into. Once installed it is what
// CQFile::SelectFolderDialog shows.
#pragma once

#include "OrvString.h"

class CWnd;

namespace orv {

// Shows the browser over owner (the active window when null); true with
// the chosen folder in folder, false (folder unchanged) when cancelled.
bool ShowFolderBrowser(CString& folder, const CString& title, CWnd* owner);

// Makes ShowFolderBrowser the desktop's folder browser. RunWinApp does this
// at program start; a program that starts the toolkit otherwise calls it
// (with InstallPrintDialog) once the toolkit runs.
void InstallFolderBrowser();

}  // namespace orv
