// CCorlaRecalcPTApp: the application object of the PT analysis program.
// It sets up the framework's profile, registers the single-document
// template (document, main frame, curve view), opens the document named on
// the command line (or an empty one) and shows the main window; it owns the
// About box and the Open command that starts in the last data folder.
#pragma once

#include "DocWinApp.h"

class CCorlaRecalcPTApp : public CDocWinApp {
 public:
  CCorlaRecalcPTApp();

  BOOL InitInstance() override;
  int ExitInstance() override;

  void OnAppAbout();
  void OnFileOpenInFolder();
};
