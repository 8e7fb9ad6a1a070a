// Services of the desktop that toolkit-free code asks for and the toolkit
// layer supplies: the folder browser and the screen geometry. Without a
// toolkit installed (tests, tools) the folder browser cancels and no screen
// is known.
#pragma once

#include <functional>
#include <string>

#include "OrvString.h"
#include "Rect.h"

class CWnd;

namespace orv {

// Shows a folder browser with the title, starting at folder (file-system
// folders only); true with the chosen folder in folder, false when cancelled.
using FolderBrowser = std::function<bool(CString& folder, const CString& title, CWnd* owner)>;
// Installs the browser and answers the one it replaced; an empty one removes it.
FolderBrowser SetFolderBrowser(FolderBrowser browser);
bool BrowseForFolder(CString& folder, const CString& title, CWnd* owner);

// Opens a document with the desktop's program for its type (xdg-open), as
// the shell's open verb does. Answers above 32 on success; 2 when the file
// does not exist, 31 when no program could open it.
int ShellOpenDocument(const std::string& path);

struct ScreenGeometry {
  RECT virtualScreen{0, 0, 0, 0};  // bounds of all monitors together
  int primaryWidth = 0;
  int primaryHeight = 0;
};
// Fills the geometry; false when no screen is known.
using ScreenQuery = std::function<bool(ScreenGeometry& geometry)>;
ScreenQuery SetScreenQuery(ScreenQuery query);
bool QueryScreen(ScreenGeometry& geometry);

}  // namespace orv
