// The application object of a program or library module: its name and the
// instance start-up and shut-down that the module's loader calls.
#pragma once

#include "OrvString.h"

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
};
