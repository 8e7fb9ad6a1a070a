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
#include "WinApp.h"

namespace orv::test {

class ProgramTest : public AnalysisTest {
 protected:
  void TearDown() override {
    Stop();
    AnalysisTest::TearDown();
  }

  // InitInstance with the arguments; the main frame when it answers TRUE.
  CMainFrame* Start(std::vector<std::string> args) {
    args_ = std::move(args);
    args_.insert(args_.begin(), "CorlaRecalcPT");
    argv_.clear();
    for (std::string& a : args_) argv_.push_back(a.data());
    argv_.push_back(nullptr);
    app_ = std::make_unique<CCorlaRecalcPTApp>();
    app_->m_strAppName = "Titr";
    app_->m_argc = static_cast<int>(args_.size());
    app_->m_argv = argv_.data();
    SetProgramApp(app_.get());
    started_ = app_->InitInstance() != FALSE;
    Pump(50);
    return started_ ? dynamic_cast<CMainFrame*>(app_->m_pMainWnd) : nullptr;
  }

  // Ends the program the way its exit does, without questions.
  void Stop() {
    if (!app_) return;
    if (app_->m_pMainWnd) {
      if (CDocument* document = Frame() ? Frame()->GetActiveDocument() : nullptr) document->SetModifiedFlag(FALSE);
      app_->m_pMainWnd->DestroyWindow();
    }
    app_->ExitInstance();
    Pump();
    SetProgramApp(nullptr);
    app_.reset();
  }

  CMainFrame* Frame() const { return app_ ? dynamic_cast<CMainFrame*>(app_->m_pMainWnd) : nullptr; }
  CCorlaRecalcPTDoc* Document() const {
    return Frame() ? dynamic_cast<CCorlaRecalcPTDoc*>(Frame()->GetActiveDocument()) : nullptr;
  }

  // Runs script on the next modal dialog once it shows.
  static void WhenDialogShows(std::function<void(CWnd& dialog)> script) {
    WhenModalShows([script](wxWindow* dialog) { script(*CWnd::FromHandle(dialog)); });
  }

  std::unique_ptr<CCorlaRecalcPTApp> app_;
  bool started_ = false;

 private:
  std::vector<std::string> args_;
  std::vector<char*> argv_;
};

}  // namespace orv::test
