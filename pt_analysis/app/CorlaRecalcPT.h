// CCorlaRecalcPTApp: the application object of the PT analysis program: the
// shell's application with the PT document template, and the Open command
// that starts in the last data folder.
#pragma once

#include "AnalysisApp.h"

class CCorlaRecalcPTApp : public CAnalysisApp {
 public:
  CCorlaRecalcPTApp();

  void OnFileOpenInFolder();
};
