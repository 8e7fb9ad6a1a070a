// CAnalysisFrame: the main window every analysis program shares: two
// toolbars (small and standard buttons, one shown at a time) in a rebar, the
// status bar, and the client area split into the titration curve (top
// left), the result information (top right) and the data list (below both).
// It owns the commands that arrange toolbars and panes, the Option dialog,
// the Manual, the graph-colour broadcast and the answer to the end of the
// session. What differs between the programs is data (FrameSettings).
#pragma once

#include <functional>

#include "ControlBars.h"
#include "FrameWnd.h"
#include "Splitter.h"

class CAnalysisDoc;
class CView;

struct FrameSettings {
  UINT smallToolbar = 0;
  UINT standardToolbar = 0;
  // Section of the module ini that keeps ToolbarDisp.
  const char* toolbarSection = "";
  UINT manualCommand = 0;
  // "... ( %s ) has failed ..." with the manual's path.
  UINT manualFailedString = 0;
  // The registered message of the Option dialog's colour broadcast.
  const char* graphColorMessage = "";
  // Width of the information pane.
  int informationWidth = 0;
  std::function<CView*()> graphView;
  std::function<CView*()> informationView;
  std::function<CView*()> dataListView;
};

class CAnalysisFrame : public CFrameWnd {
 public:
  // The update hint of the colour broadcast.
  static constexpr LPARAM kHintColor = 6;

  explicit CAnalysisFrame(FrameSettings settings);
  ~CAnalysisFrame() override;

  // Runs the command of the toolbar mode (0 None, 2 Standard, else Small).
  void ApplyToolbarMode();
  int GetToolbarMode() const { return m_nToolbarMode; }

  BOOL OnQueryEndSession() override;
  void OnSetPreviewMode(BOOL preview, CPrintPreviewState* state) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // Panes and bars, for the programs' tests.
  CSplitterWnd& OuterSplitter() { return m_wndSplitter; }
  CSplitterWnd& InnerSplitter() { return m_wndSplitter2; }
  CToolBar& SmallToolBar() { return m_wndToolBar; }
  CToolBar& StandardToolBar() { return m_wndToolBar2; }
  CStatusBar& StatusBar() { return m_wndStatusBar; }

  // The id of the program's colour-broadcast message.
  UINT GraphColorMessage() const;

 protected:
  int OnCreate(LPCREATESTRUCT cs) override;
  BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context) override;
  void OnDestroy() override;

 private:
  CAnalysisDoc* Document() const;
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

  FrameSettings m_Settings;
  CSplitterWnd m_wndSplitter;
  CSplitterWnd m_wndSplitter2;
  CStatusBar m_wndStatusBar;
  CToolBar m_wndToolBar;
  CToolBar m_wndToolBar2;
  CReBar m_wndReBar;
  int m_nToolbarMode = 1;
};
