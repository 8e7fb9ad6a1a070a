// The application objects of the KF analysis programs: the shell's
// application with the program's registry key, document template (document,
// KF main frame, graph view) and About box.
#pragma once

#include "AnalysisApp.h"
#include "AnalysisAboutDlg.h"

namespace orv::kf {
struct KFProgram;
}

// The KF About box: the viewer's name with the program's kind.
class CKFAboutDlg : public CAnalysisAboutDlg {
 public:
  CKFAboutDlg(const orv::kf::KFProgram& program, CWnd* parent = nullptr);
};

class CCorlaRecalcHVApp : public CAnalysisApp {
 public:
  CCorlaRecalcHVApp();
};

class CCorlaRecalcHCApp : public CAnalysisApp {
 public:
  CCorlaRecalcHCApp();
};
