// Context help of the suite's dialogs over the toolkit's HTML help viewer.
// HtmlHelpA takes the place of the system's HTML Help function: it opens a
// help book that the viewer reads (.htb, .zip or .hhp; "book::topic" names
// a topic). When the file does not exist a request does nothing, as the
// system's requests do when its help viewer cannot be loaded.
#pragma once

#include <functional>

#include "OrvString.h"
#include "Point.h"
#include "UiTypes.h"

class CWnd;

// F1, and a click with the question-mark pointer: lParam points to the help
// info of the item asked about.
constexpr UINT WM_HELP = 0x0053;
constexpr int HELPINFO_WINDOW = 0x0001;
struct HELPINFO {
  UINT cbSize;
  int iContextType;
  int iCtrlId;
  HWND hItemHandle;
  DWORD_PTR dwContextId;
  POINT MousePos;
};
typedef HELPINFO* LPHELPINFO;

constexpr UINT HH_DISPLAY_TOPIC = 0x0000;
// The topic of the caller control, looked up by its id in the table that
// data points to: pairs of control id and help context id, ended by a pair
// whose control id is 0.
constexpr UINT HH_TP_HELP_WM_HELP = 0x0011;

// The viewer's window, or null when nothing was shown.
HWND HtmlHelpA(HWND caller, const char* file, UINT command, DWORD_PTR data);

namespace orv {

// Requests go to hook instead of the viewer (tests); an empty hook restores
// the viewer.
using HtmlHelpHook = std::function<HWND(HWND caller, const CString& file, UINT command, DWORD_PTR data)>;
void SetHtmlHelpHook(HtmlHelpHook hook);

// The program's own help book: its path with ".htb".
CString GetAppHelpFilePath();

// F1 without Ctrl, Alt or Shift: sends WM_HELP to target with the help info
// of the window that has the focus. TRUE when the key was taken.
BOOL SendHelpOnF1(CWnd& target, const MSG* msg);

}  // namespace orv
