#include "App.h"

#include <memory>
#include <vector>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/strconv.h>

#include "DC.h"
#include "DesktopServices.h"
#include "DocWinApp.h"
#include "FolderBrowser.h"
#include "FrameworkIds.h"
#include "MessageDialog.h"
#include "PrintDialog.h"
#include "UiModule.h"
#include "Wnd.h"
#include "WxText.h"

namespace orv {
namespace {

void PrepareToolkit() {
  wxInitAllImageHandlers();
  SetScreenDpi(wxGetDisplayPPI().y > 0 ? wxGetDisplayPPI().y : 96);
}

class WinAppBridge : public wxApp {
 public:
  WinAppBridge(CWinApp& app, int& exitCode) : app_(app), exitCode_(exitCode) {}

  bool OnInit() override {
    PrepareToolkit();
    InstallMessageDialogPrompt();
    // Without a name of its own the program is called by its string
    // table's application title.
    if (app_.m_strAppName.IsEmpty()) app_.m_strAppName = LoadProgramString(AFX_IDS_APP_TITLE);
    InstallPrintDialog();
    InstallFolderBrowser();
    if (!app_.m_strAppName.IsEmpty()) SetAppName(ToWx(app_.m_strAppName));
    Bind(wxEVT_QUERY_END_SESSION, [this](wxCloseEvent& event) {
      CWnd* main = app_.m_pMainWnd;
      if (main && main->SendMessage(WM_QUERYENDSESSION) == 0 && event.CanVeto()) {
        event.Veto();
        return;
      }
      event.Skip();
    });
    if (!app_.InitInstance()) {
      // The program ends at once: a start that failed says so in its exit
      // status.
      exitCode_ = ProgramExitStatus(app_, false, app_.ExitInstance());
      return false;
    }
    // A program whose start already closed its main window (it printed and
    // ended) leaves the loop at once.
    if (!app_.m_pMainWnd) CallAfter([this] { ExitMainLoop(); });
    return true;
  }

  int OnExit() override {
    const int code = app_.ExitInstance();
    SetPrompt(nullptr);
    SetPrintDialogHandler(nullptr);
    SetFolderBrowser(nullptr);
    return code;
  }

 private:
  CWinApp& app_;
  int& exitCode_;
};

// The toolkit turns the arguments into its own strings and drops, with a
// warning box, any it cannot convert (a file name that is not in the
// locale's encoding). The program reads its arguments' bytes itself, so the
// toolkit is handed only those it can take (it needs just its own switches).
std::vector<char*> ToolkitArguments(int argc, char** argv) {
  std::vector<char*> kept;
  for (int i = 0; i < argc; ++i)
    if (i == 0 || wxConvLocal.cMB2WX(argv[i])) kept.push_back(argv[i]);
  kept.push_back(nullptr);
  return kept;
}

}  // namespace

int RunWinApp(CWinApp& app, int argc, char** argv) {
  SetProgramApp(&app);
  if (auto* docApp = dynamic_cast<CDocWinApp*>(&app)) {
    docApp->m_argc = argc;
    docApp->m_argv = argv;
  }
  int initExitCode = -1;
  wxApp::SetInstance(new WinAppBridge(app, initExitCode));
  std::vector<char*> toolkitArgs = ToolkitArguments(argc, argv);
  int toolkitArgc = static_cast<int>(toolkitArgs.size()) - 1;
  const int code = wxEntry(toolkitArgc, toolkitArgs.data());
  SetProgramApp(nullptr);
  return initExitCode != -1 ? initExitCode : ProgramExitStatus(app, true, code);
}

bool StartToolkit(int& argc, char** argv) {
  if (!wxTheApp) wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) return false;
  if (!wxTheApp->CallOnInit()) {
    wxEntryCleanup();
    return false;
  }
  PrepareToolkit();
  return true;
}

void EndToolkit() { wxEntryCleanup(); }

void PumpPendingMessages() {
  if (!wxTheApp) return;
  wxEventLoopBase* loop = wxEventLoopBase::GetActive();
  if (loop) {
    loop->YieldFor(wxEVT_CATEGORY_ALL);
    return;
  }
  // Before the program's loop runs (its start-up) a loop is lent for the
  // moment.
  wxGUIEventLoop temporary;
  wxEventLoopActivator activate(&temporary);
  temporary.YieldFor(wxEVT_CATEGORY_ALL);
}

}  // namespace orv
