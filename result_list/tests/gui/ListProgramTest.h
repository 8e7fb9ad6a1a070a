// The result list of the build started inside the GUI test on a fresh
// profile: its own registry, module ini and data folder of all five kinds.
// The test drives the real main window, its list and its commands.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BuildClasses.h"
#include "CacheDocumentFolder.h"
#include "CacheTestSupport.h"
#include "CodePage.h"
#include "GuiTest.h"
#include "ListBuild.h"
#include "MainFrame.h"
#include "MessageBox.h"
#include "PrivateProfile.h"
#include "ProcessTestSupport.h"
#include "WinApp.h"

namespace orv::test {

// The build under test, and its name in screenshot and file names.
inline const bool kKf = list::ThisBuild().kf;
inline const char* const kBuild = kKf ? "KF" : "PT";

class ListProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    env_.Set("ORV_REGISTRY_DIR", dir_.File("registry"));
    SetProgramModuleState(&list::ProgramModuleState());
    UseLanguage(UILanguage::English);
    list::SetProgramIniPath(ini_.c_str());
    folder::WriteFiveKinds(data_);
    CPrivateProfile(ini_.c_str(), 0).Set("Option", "MeasDataFolder", data_.c_str());
  }
  void TearDown() override {
    Stop();
    list::SetProgramIniPath(nullptr);
    SetProgramModuleState(nullptr);
    ResetLocaleSettings();
  }

  static void UseLanguage(UILanguage language) {
    SetUILanguage(language);
    SetACP(language == UILanguage::Japanese ? 932 : 1252);
  }

  // InitInstance of the build; the main frame when it answers TRUE.
  CMainFrame* Start() {
    app_ = list::MakeApp();
    app_->m_strAppName.LoadString(57344);
    SetProgramApp(app_.get());
    started_ = app_->InitInstance() != FALSE;
    Pump(50);
    return started_ ? Frame() : nullptr;
  }
  // Ends the program the way its exit does.
  void Stop() {
    if (!app_) return;
    if (app_->m_pMainWnd) app_->m_pMainWnd->DestroyWindow();
    app_->ExitInstance();
    Pump();
    SetProgramApp(nullptr);
    app_.reset();
  }

  CMainFrame* Frame() const { return app_ ? dynamic_cast<CMainFrame*>(app_->m_pMainWnd) : nullptr; }
  list::ResultListView* View() const {
    return Frame() ? dynamic_cast<list::ResultListView*>(Frame()->GetActiveView()) : nullptr;
  }
  list::ResultListDoc* Document() const { return View() ? View()->Document() : nullptr; }
  CListCtrl& List() const { return View()->GetListCtrl(); }
  // The texts of one column, top to bottom.
  std::vector<std::string> Column(int field) const {
    std::vector<std::string> texts;
    for (int row = 0; row < List().GetItemCount(); ++row) texts.push_back(List().GetItemText(row, field).str());
    return texts;
  }
  // The test binary's folder keeps the pictures the tests look at.
  static std::string Picture(const std::string& name) { return ScreenshotPath(name); }

  TempFolder dir_{"orv-list-program"};
  std::string ini_ = dir_.File(kKf ? "CorlaAnalyzeKF.ini" : "CorlaAnalyzePT.ini");
  std::string data_ = dir_.File("MeasData");
  ScopedRuntimeDir runtime_;
  ScopedEnv env_;
  std::unique_ptr<CDocWinApp> app_;
  bool started_ = false;
};

}  // namespace orv::test
