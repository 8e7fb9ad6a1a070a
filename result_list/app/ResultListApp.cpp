#include "ResultListApp.h"

#include "AboutDlg.h"
#include "CacheLog.h"
#include "DocTemplate.h"
#include "ListBuild.h"
#include "Log.h"
#include "MainFrame.h"
#include "OperatorCtrl.h"
#include "PrivateProfile.h"
#include "ProgramResources.h"
#include "QFile.h"
#include "ResultListDoc.h"
#include "ResultListIds.h"
#include "TitrResultFileCache.h"

namespace orv::list {
namespace {

void LogPath(const char* format, const CString& path) {
  CString line;
  line.Format(format, path.GetString());
  CLog::LogOut(2, line);
}

}  // namespace

ResultListApp::ResultListApp() {
  OnCommandId(ID_APP_ABOUT, [this] { OnAppAbout(); });
  OnCommandId(ID_FILE_NEW, [this] { OnFileNew(); });
  OnCommandId(ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
}

ResultListApp::~ResultListApp() { ResultListDoc::SetDatabase(nullptr); }

void ResultListApp::ConfigureLog(const CString& ini) {
  CPrivateProfile profile(ini, 0);
  CLog::SetLogLevel(profile.Get("Log", "Level", 0));
  CLog::SetLogFile(profile.Get("Log", "File", ""));
}

bool ResultListApp::OpenDatabase(const CString& path) {
  try {
    m_database.Open(path);
    LogPath("Database Open [%s] successed.", path);
    return true;
  } catch (const CDaoException& e) {
    orv::cache::LogExceptionText(e);
    LogPath("Database Open [%s] failed.", path);
    e.ReportError();
  } catch (const std::bad_alloc& e) {
    orv::cache::LogExceptionText(e);
    LogPath("Database Open [%s] failed.", path);
    AfxMessageBox("Out of memory.", MB_OK | MB_ICONEXCLAMATION);
  }
  return false;
}

BOOL ResultListApp::InitInstance() {
  const ListBuild& build = ThisBuild();
  RegisterProgramResources(ProgramModuleState());
  // A second start ends at once; the first is not touched.
  if (m_guard.CheckRepeatExecute(build.mutexName)) return FALSE;
  Enable3dControls();
  SetRegistryKey("Orvane");
  LoadStdProfileSettings(4);

  const CString ini = ProgramIniPath();
  const CString path = CTitrResultFileCache::GetResultDatabasePath(ini);
  // The KF build makes its database before its log is set up, so the
  // creation's lines never reach its log.
  if (build.createsDatabaseBeforeLog && !CTitrResultFileCache::CreateResultDatabase(ini)) return FALSE;
  ConfigureLog(ini);
  if (!build.createsDatabaseBeforeLog && !CTitrResultFileCache::CreateResultDatabase(ini)) return FALSE;
  if (!OpenDatabase(path)) return FALSE;
  ResultListDoc::SetDatabase(&m_database);

  AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, build.documentClass, orv::FrameClass<CMainFrame>(),
                                        build.viewClass));
  CCommandLineInfo commandLine;
  ParseCommandLine(commandLine);
  if (!ProcessShellCommand(commandLine)) return FALSE;
  if (!m_pMainWnd) return FALSE;
  m_pMainWnd->ShowWindow(SW_SHOW);
  m_pMainWnd->UpdateWindow();
  CString title;
  title.LoadString(build.titleId);
  m_pMainWnd->SetWindowText(title);

  COperatorCtrl control;
  if (control.GetStartUpView()) control.SelectOperator(m_pMainWnd);
  return TRUE;
}

int ResultListApp::ExitInstance() {
  if (m_database.IsOpen()) {
    m_database.Close();
    CLog::LogOut(2, "Database Close.");
  }
  return CDocWinApp::ExitInstance();
}

void ResultListApp::OnAppAbout() {
  CAboutDlg about(m_pMainWnd);
  about.DoModal();
}

}  // namespace orv::list
