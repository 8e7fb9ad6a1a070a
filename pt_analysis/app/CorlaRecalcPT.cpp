#include "CorlaRecalcPT.h"

#include <unistd.h>

#include <climits>

#include "AboutDlg.h"
#include "AnalysisLogic.h"
#include "CorlaRecalcPTDoc.h"
#include "DocTemplate.h"
#include "MainFrame.h"
#include "MainFrameIds.h"
#include "PrivateProfile.h"
#include "ProgramResources.h"
#include "QFile.h"
#include "TitrViewGraph.h"

CCorlaRecalcPTApp::CCorlaRecalcPTApp()
    : CAnalysisApp(AppSettings{"Orvane\\CorlaRecalcPT", IDR_MAINFRAME,
                               [] { orv::pt::RegisterProgramResources(orv::pt::ProgramModuleState()); },
                               orv::DocumentClass<CCorlaRecalcPTDoc>(), orv::FrameClass<CMainFrame>(),
                               orv::ViewClass<CTitrViewGraph>(), [](CWnd* parent) {
                                 CAboutDlg about(parent);
                                 about.DoModal();
                               }}) {
  OnCommandId(ID_FILE_OPEN, [this] { OnFileOpenInFolder(); });
}

void CCorlaRecalcPTApp::OnFileOpenInFolder() {
  char current[PATH_MAX] = {};
  const bool haveCurrent = ::getcwd(current, sizeof current) != nullptr;
  CPrivateProfile ini(orv::pt::ProgramIniPath(), 0);
  const CString folder = ini.Get("File", "Folder", haveCurrent ? current : "");
  // A folder that no longer exists leaves the dialog where it is.
  if (!folder.IsEmpty() && ::chdir(folder) != 0) {
  }
  OnFileOpen();
  if (haveCurrent && ::chdir(current) != 0) {
  }
}
