// The PT analysis program started inside the GUI test: its application
// object runs its start-up with the arguments given, and the test drives the
// real main window, its commands and dialogs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

#include "AnalysisTestSupport.h"
#include "CorlaRecalcPT.h"
#include "CorlaRecalcPTDoc.h"
#include "GuiTest.h"
#include "MainFrame.h"
#include "ProgramRun.h"
#include "WinApp.h"

namespace orv::test {

class ProgramTest : public AnalysisTest, protected ProgramRun<CCorlaRecalcPTApp> {
 protected:
  void TearDown() override {
    Stop();
    AnalysisTest::TearDown();
  }

  // InitInstance with the arguments; the main frame when it answers TRUE.
  CMainFrame* Start(std::vector<std::string> args) {
    return StartProgram("CorlaRecalcPT", "Titr", std::move(args)) ? Frame() : nullptr;
  }

  CMainFrame* Frame() const { return app_ ? dynamic_cast<CMainFrame*>(app_->m_pMainWnd) : nullptr; }
  CCorlaRecalcPTDoc* Document() const {
    return Frame() ? dynamic_cast<CCorlaRecalcPTDoc*>(Frame()->GetActiveDocument()) : nullptr;
  }

  // Runs script on the next modal dialog once it shows.
  static void WhenDialogShows(std::function<void(CWnd& dialog)> script) {
    WhenModalShows([script](wxWindow* dialog) { script(*CWnd::FromHandle(dialog)); });
  }
};

}  // namespace orv::test
