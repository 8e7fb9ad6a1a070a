// CMainFrame: the main window of both result lists: the list view, one
// toolbar shown with the small or the standard buttons or hidden, the
// status bar, the window placement kept between runs, and the Manual.
#pragma once

#include "ControlBars.h"
#include "FrameWnd.h"

class CMainFrame : public CFrameWnd {
 public:
  CMainFrame();
  ~CMainFrame() override;

  int GetToolbarMode() const { return m_nToolbarMode; }
  void ApplyToolbarMode();
  CToolBar& ToolBar() { return m_wndToolBar; }
  CStatusBar& StatusBar() { return m_wndStatusBar; }

  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  void OnSetPreviewMode(BOOL preview, CPrintPreviewState* state) override;

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;
  void OnDestroy() override;

 private:
  void OnToolbarNone();
  void OnToolbarSmall();
  void OnToolbarStandard();
  void OnUpdateToolbarCommand(CCmdUI* cmdUI);
  void OnManual();

  int m_nToolbarMode = 1;
  CStatusBar m_wndStatusBar;
  CToolBar m_wndToolBar;
};
