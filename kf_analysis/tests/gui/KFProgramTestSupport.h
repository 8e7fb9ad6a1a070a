// A KF analysis program started inside the GUI test: its application object
// runs its start-up with the arguments given, and the test drives the real
// main window, its commands and its panes.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "GuiTest.h"
#include "KFApp.h"
#include "KFMainFrame.h"
#include "KFTestSupport.h"
#include "KFViews.h"
#include "WinApp.h"

namespace orv::test {

template <class App, class Record>
class KFProgramTest : public KFTest {
 protected:
  using Frame = CKFMainFrame<Record>;
  using Doc = CKFAnalysisDoc<Record>;

  void SetUp() override {
    KFTest::SetUp();
    UseProgram(kf::ProgramOf<Record>());
  }
  void TearDown() override {
    Stop();
    KFTest::TearDown();
  }

  // InitInstance with the arguments; the main frame when it answers TRUE.
  Frame* Start(std::vector<std::string> args) {
    args_ = std::move(args);
    args_.insert(args_.begin(), kf::ProgramOf<Record>().name);
    argv_.clear();
    for (std::string& a : args_) argv_.push_back(a.data());
    argv_.push_back(nullptr);
    app_ = std::make_unique<App>();
    app_->m_strAppName = ProgramText(57344);
    app_->m_argc = static_cast<int>(args_.size());
    app_->m_argv = argv_.data();
    SetProgramApp(app_.get());
    started_ = app_->InitInstance() != FALSE;
    Pump(50);
    return started_ ? MainFrame() : nullptr;
  }

  // Ends the program the way its exit does, without questions.
  void Stop() {
    if (!app_) return;
    if (app_->m_pMainWnd) {
      if (Doc* document = Document()) document->SetModifiedFlag(FALSE);
      app_->m_pMainWnd->DestroyWindow();
    }
    app_->ExitInstance();
    Pump();
    SetProgramApp(nullptr);
    app_.reset();
  }

  Frame* MainFrame() const { return app_ ? dynamic_cast<Frame*>(app_->m_pMainWnd) : nullptr; }
  Doc* Document() const { return MainFrame() ? dynamic_cast<Doc*>(MainFrame()->GetActiveDocument()) : nullptr; }
  template <class View>
  View* Pane(CSplitterWnd& splitter, int row, int column) const {
    return dynamic_cast<View*>(splitter.GetPane(row, column));
  }

  std::unique_ptr<App> app_;
  bool started_ = false;

 private:
  std::vector<std::string> args_;
  std::vector<char*> argv_;
};

}  // namespace orv::test
