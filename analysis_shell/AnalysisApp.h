// CAnalysisApp: the application object every analysis program shares. It
// sets up the framework's profile, registers the single-document template
// (document, main frame, curve view), opens the document named on the
// command line (or an empty one), ends when that fails, shows the main
// window, and runs the About box. New and Printer setup are the framework's
// commands. What differs between the programs is data (AppSettings).
#pragma once

#include <functional>

#include "DocWinApp.h"

class CDocument;
class CFrameWnd;
class CView;
class CWnd;

struct AppSettings {
  // Key of the framework's profile settings ("Orvane\\<program>").
  const char* registryKey = "";
  // Menu, icon and document template.
  UINT templateId = 0;
  // Puts the program's resources into its module.
  std::function<void()> registerResources;
  std::function<CDocument*()> document;
  std::function<CFrameWnd*()> frame;
  std::function<CView*()> view;
  // Runs the program's About box modally.
  std::function<void(CWnd* parent)> about;
};

class CAnalysisApp : public CDocWinApp {
 public:
  explicit CAnalysisApp(AppSettings settings);

  BOOL InitInstance() override;
  int ExitInstance() override;

  void OnAppAbout();

 private:
  AppSettings m_Settings;
};
