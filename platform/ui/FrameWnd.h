// CFrameWnd: the main window of a document program, after the framework's
// class: the menu of its resource id, its icon and title, control bars laid
// out around the client area (the pane AFX_IDW_PANE_FIRST: a view or a
// splitter), the routing of menu and toolbar commands (active view, its
// document, the frame, the application) with their update handlers, the
// close and end-of-session questions, the keys of its accelerator table, and
// the switch into print preview.
// Frames are made on the heap and delete themselves with their window.
#pragma once

#include <vector>

#include "CmdTarget.h"
#include "FrameworkIds.h"
#include "View.h"
#include "Wnd.h"

class CControlBar;
class CStatusBar;
class CDocument;
class wxFrame;

// What the frame keeps of the print preview while it is shown.
struct CPrintPreviewState {
  bool toolbarsShown[8] = {};
};

class CFrameWnd : public CWnd, public CCmdTarget {
 public:
  CFrameWnd();
  ~CFrameWnd() override;

  // The window with the menu, icon and title of resourceId; the context's
  // view (or the program's OnCreateClient) fills the client area. FALSE when
  // OnCreate or OnCreateClient fails (the window is gone then).
  virtual BOOL LoadFrame(UINT resourceId, DWORD style = WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, CWnd* parent = nullptr,
                         CCreateContext* context = nullptr);
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

  CView* GetActiveView() const;
  void SetActiveView(CView* view, BOOL notify = TRUE);
  CDocument* GetActiveDocument() const;
  // Lays the bars and the client pane out.
  virtual void RecalcLayout(BOOL notify = TRUE);
  void ShowControlBar(CControlBar* bar, BOOL show, BOOL delay);
  CControlBar* GetControlBar(UINT id) const;
  // Shows the frame and brings it to the front (-1: SW_SHOW).
  virtual void ActivateFrame(int cmdShow = -1);
  // OnInitialUpdate of the views, then the frame shown when makeVisible.
  void InitialUpdateFrame(CDocument* document, BOOL makeVisible);
  virtual void OnUpdateFrameTitle(BOOL addToTitle);
  // The framework's preview switch: bars hidden while preview is on,
  // shown again after it.
  virtual void OnSetPreviewMode(BOOL preview, CPrintPreviewState* state);
  // The keys of accelerator table resourceId of the module in force
  // (LoadFrame loads the frame's own). A key runs its command as the menu
  // item would, and only while the command's update handler leaves it
  // enabled; it goes to the frame from any window of it, never from a
  // dialog's. FALSE when the module has no such table.
  BOOL LoadAccelTable(UINT resourceId);
  // Text of the status bar's message pane.
  void SetMessageText(LPCTSTR text);

  // Active view (which passes to its document), the frame's own map, then
  // the application.
  BOOL OnCmdMsg(UINT id, int code, CCmdUI* cmdUI) override;
  // The system ends the session: TRUE lets it end. By default the
  // application asks to save every modified document.
  virtual BOOL OnQueryEndSession();
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  // Registers a bar made on this frame (the bars do it themselves).
  void AddControlBar(CControlBar* bar);
  void RemoveControlBar(CControlBar* bar);

  wxFrame* GetFrameWx() const;

 protected:
  // 0 to go on, -1 to fail the creation.
  virtual int OnCreate(LPCREATESTRUCT cs);
  // By default one view of the context's class in pane AFX_IDW_PANE_FIRST.
  virtual BOOL OnCreateClient(LPCREATESTRUCT cs, CCreateContext* context);
  void OnClose() override;
  void OnDestroy() override;
  void PostNcDestroy() override;

  // The framework's handlers of the bar commands.
  BOOL OnBarCheck(UINT id);
  void OnUpdateControlBarMenu(CCmdUI* cmdUI);

  UINT m_nIDHelp = 0;

 private:
  friend class FrameBridge;
  CView* CreateView(CCreateContext* context, UINT id);
  void UpdateIdleMessage();

  HWND m_activeView = nullptr;
  CCreateContext* m_pCreateContext = nullptr;  // during LoadFrame
  std::vector<CControlBar*> m_bars;
  BOOL m_bInPreview = FALSE;
};

// The frame of the application's main window; null without one.
CFrameWnd* AfxGetMainFrame();
