// An analysis program started inside a GUI test: its application object
// runs its start-up with the arguments given, and Stop ends it the way its
// exit does, without questions. The programs' test fixtures derive from it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Document.h"
#include "FrameWnd.h"
#include "GuiTest.h"
#include "WinApp.h"

namespace orv::test {

template <class App>
class ProgramRun {
 protected:
  // InitInstance with the program's name and the arguments; its answer.
  bool StartProgram(const char* program, const CString& title, std::vector<std::string> args) {
    args_ = std::move(args);
    args_.insert(args_.begin(), program);
    argv_.clear();
    for (std::string& a : args_) argv_.push_back(a.data());
    argv_.push_back(nullptr);
    app_ = std::make_unique<App>();
    app_->m_strAppName = title;
    app_->m_argc = static_cast<int>(args_.size());
    app_->m_argv = argv_.data();
    SetProgramApp(app_.get());
    started_ = app_->InitInstance() != FALSE;
    Pump(50);
    return started_;
  }

  void Stop() {
    if (!app_) return;
    if (CWnd* main = app_->m_pMainWnd) {
      auto* frame = dynamic_cast<CFrameWnd*>(main);
      if (CDocument* document = frame ? frame->GetActiveDocument() : nullptr) document->SetModifiedFlag(FALSE);
      main->DestroyWindow();
    }
    app_->ExitInstance();
    Pump();
    SetProgramApp(nullptr);
    app_.reset();
  }

  std::unique_ptr<App> app_;
  bool started_ = false;

 private:
  std::vector<std::string> args_;
  std::vector<char*> argv_;
};

}  // namespace orv::test
