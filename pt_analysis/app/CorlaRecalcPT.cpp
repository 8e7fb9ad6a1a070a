#include "CorlaRecalcPT.h"

#include <unistd.h>

#include <climits>

#include "AboutDlg.h"
#include "AnalysisLogic.h"
#include "App.h"
#include "CorlaRecalcPTDoc.h"
#include "DocTemplate.h"
#include "MainFrame.h"
#include "MainFrameIds.h"
#include "PrivateProfile.h"
#include "ProgramResources.h"
#include "QFile.h"
#include "TitrViewGraph.h"

CCorlaRecalcPTApp::CCorlaRecalcPTApp() {
  OnCommandId(ID_APP_ABOUT, [this] { OnAppAbout(); });
  OnCommandId(ID_FILE_OPEN, [this] { OnFileOpenInFolder(); });
  OnCommandId(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
}

BOOL CCorlaRecalcPTApp::InitInstance() {
  orv::pt::RegisterProgramResources(orv::pt::ProgramModuleState());
  CCommandLineInfo commandLine;
  ParseCommandLine(commandLine);
  Enable3dControls();
  SetRegistryKey("Orvane\\CorlaRecalcPT");
  LoadStdProfileSettings(4);
  AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, orv::DocumentClass<CCorlaRecalcPTDoc>(),
                                        orv::FrameClass<CMainFrame>(), orv::ViewClass<CTitrViewGraph>()));
  if (!ProcessShellCommand(commandLine)) return FALSE;
  if (!m_pMainWnd) return FALSE;
  m_pMainWnd->ShowWindow(SW_SHOW);
  m_pMainWnd->UpdateWindow();
  return TRUE;
}

int CCorlaRecalcPTApp::ExitInstance() { return CDocWinApp::ExitInstance(); }

void CCorlaRecalcPTApp::OnAppAbout() {
  CAboutDlg about(m_pMainWnd);
  about.DoModal();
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
