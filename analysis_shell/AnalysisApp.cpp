#include "AnalysisApp.h"

#include "DocTemplate.h"
#include "FrameWnd.h"
#include "FrameworkIds.h"

CAnalysisApp::CAnalysisApp(AppSettings settings) : m_Settings(std::move(settings)) {
  OnCommandId(ID_APP_ABOUT, [this] { OnAppAbout(); });
  OnCommandId(ID_FILE_NEW, [this] { OnFileNew(); });
  OnCommandId(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
}

BOOL CAnalysisApp::InitInstance() {
  if (m_Settings.registerResources) m_Settings.registerResources();
  // Switches ("-" or "/") are the framework's; "COM:" was once compared
  // with them and changed nothing.
  CCommandLineInfo commandLine;
  ParseCommandLine(commandLine);
  Enable3dControls();
  SetRegistryKey(m_Settings.registryKey);
  LoadStdProfileSettings(4);
  AddDocTemplate(
      new CSingleDocTemplate(m_Settings.templateId, m_Settings.document, m_Settings.frame, m_Settings.view));
  if (!ProcessShellCommand(commandLine)) return FALSE;
  if (!m_pMainWnd) return FALSE;
  m_pMainWnd->ShowWindow(SW_SHOW);
  m_pMainWnd->UpdateWindow();
  return TRUE;
}

int CAnalysisApp::ExitInstance() { return CDocWinApp::ExitInstance(); }

void CAnalysisApp::OnAppAbout() {
  if (m_Settings.about) m_Settings.about(m_pMainWnd);
}
