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
#include "ProgramRun.h"
#include "WinApp.h"

namespace orv::test {

template <class App, class Record>
class KFProgramTest : public KFTest, protected ProgramRun<App> {
 protected:
  using Frame = CKFMainFrame<Record>;
  using Doc = CKFAnalysisDoc<Record>;
  using ProgramRun<App>::app_;
  using ProgramRun<App>::started_;
  using ProgramRun<App>::Stop;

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
    return this->StartProgram(kf::ProgramOf<Record>().name, ProgramText(57344), std::move(args)) ? MainFrame()
                                                                                                  : nullptr;
  }

  Frame* MainFrame() const { return app_ ? dynamic_cast<Frame*>(app_->m_pMainWnd) : nullptr; }
  Doc* Document() const { return MainFrame() ? dynamic_cast<Doc*>(MainFrame()->GetActiveDocument()) : nullptr; }
  template <class View>
  View* Pane(CSplitterWnd& splitter, int row, int column) const {
    return dynamic_cast<View*>(splitter.GetPane(row, column));
  }

};

}  // namespace orv::test
