#include "App.h"

#include <memory>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/image.h>
#include <wx/init.h>

#include "DC.h"
#include "DesktopServices.h"
#include "FolderBrowser.h"
#include "MessageDialog.h"
#include "PrintDialog.h"
#include "WxText.h"

namespace orv {
namespace {

void PrepareToolkit() {
  wxInitAllImageHandlers();
  SetScreenDpi(wxGetDisplayPPI().y > 0 ? wxGetDisplayPPI().y : 96);
}

class WinAppBridge : public wxApp {
 public:
  explicit WinAppBridge(CWinApp& app) : app_(app) {}

  bool OnInit() override {
    PrepareToolkit();
    InstallMessageDialogPrompt();
    InstallPrintDialog();
    InstallFolderBrowser();
    if (!app_.m_strAppName.IsEmpty()) SetAppName(ToWx(app_.m_strAppName));
    if (!app_.InitInstance()) {
      app_.ExitInstance();
      return false;
    }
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
};

}  // namespace

int RunWinApp(CWinApp& app, int argc, char** argv) {
  SetProgramApp(&app);
  wxApp::SetInstance(new WinAppBridge(app));
  const int code = wxEntry(argc, argv);
  SetProgramApp(nullptr);
  return code;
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
