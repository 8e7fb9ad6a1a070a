// CMainFrame: the main window of the PT analysis program: two toolbars
// (small and standard buttons, one shown at a time) in a rebar, the status
// bar, and the client area split into the titration curve (top left), the
// result information (top right) and the data list (below both). It owns the
// commands that arrange toolbars and panes, the Option dialog, the Manual
// and the answer to the end of the session.
#pragma once

#include "ControlBars.h"
#include "FrameWnd.h"
#include "Splitter.h"

class CCorlaRecalcPTDoc;

class CMainFrame : public CFrameWnd {
 public:
  CMainFrame();
  ~CMainFrame() override;

  // Runs the command of the toolbar mode (0 None, 2 Standard, else Small).
  void ApplyToolbarMode();
  int GetToolbarMode() const { return m_nToolbarMode; }

  BOOL OnQueryEndSession() override;
  void OnSetPreviewMode(BOOL preview, CPrintPreviewState* state) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // Panes and bars, for the program's tests.
  CSplitterWnd& OuterSplitter() { return m_wndSplitter; }
  CSplitterWnd& InnerSplitter() { return m_wndSplitter2; }
  CToolBar& SmallToolBar() { return m_wndToolBar; }
  CToolBar& StandardToolBar() { return m_wndToolBar2; }
  CStatusBar& StatusBar() { return m_wndStatusBar; }

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;
  BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
  void OnDestroy() override;

 private:
  CCorlaRecalcPTDoc* Document() const;
  void OnToolbarNone();
  void OnToolbarSmall();
  void OnToolbarStandard();
  void OnUpdateToolbarCommand(CCmdUI* cmdUI);
  void OnCloseGraph();
  void OnCloseInformation();
  void OnCloseDataList();
  void OnViewAll();
  void OnOption();
  void OnManual();
  LRESULT OnGraphColor(WPARAM wParam, LPARAM lParam);

  CSplitterWnd m_wndSplitter;
  CSplitterWnd m_wndSplitter2;
  CStatusBar m_wndStatusBar;
  CToolBar m_wndToolBar;
  CToolBar m_wndToolBar2;
  CReBar m_wndReBar;
  int m_nToolbarMode = 1;
};

namespace orv::pt {
// The id of the message "ORV::PTX::GraphColor".
UINT GraphColorMessage();
}  // namespace orv::pt
