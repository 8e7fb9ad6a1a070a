// The application object of a program or library module: its name and the
// instance start-up and shut-down that the module's loader calls.
#pragma once

#include "OrvString.h"

class CWnd;

class CWinApp {
 public:
  explicit CWinApp(const char* appName = nullptr);
  virtual ~CWinApp();
  CWinApp(const CWinApp&) = delete;
  CWinApp& operator=(const CWinApp&) = delete;

  virtual BOOL InitInstance();
  virtual int ExitInstance();

  // Empty when the module was built with no application name.
  CString m_strAppName;
  // The program's main window, set by the GUI layer; null without one.
  CWnd* m_pMainWnd = nullptr;
};

// The program's application object: the one its start-up registered, null
// in a process without one (tests, a library used alone).
CWinApp* AfxGetApp();

namespace orv {
void SetProgramApp(CWinApp* app);
}  // namespace orv
