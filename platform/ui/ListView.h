// CListView: a view that is a report list, after the framework's class: the
// view's own window is the list control, which paints itself. With
// LVS_OWNERDATA the list keeps no texts: it asks the view for each cell it
// shows (LVN_GETDISPINFO, reflected to the view as OCM_NOTIFY).
#pragma once

#include "Controls.h"
#include "FrameWnd.h"
#include "View.h"

class CListView : public CView {
 public:
  CListView();
  ~CListView() override;

  // The list window with the styles PreCreateWindow leaves.
  BOOL Create(CWnd* parent, UINT id, CCreateContext* context, const RECT& rect,
              DWORD style = WS_CHILD | WS_VISIBLE) override;
  // The list control: the view's own window.
  CListCtrl& GetListCtrl() const { return m_list; }

  // The list paints itself.
  void OnDraw(CDC* dc) override { (void)dc; }

 protected:
  // cs.style holds the window and list styles (LVS_...) of the window to be
  // made; a view adds its own.
  virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
  // A notification of the list; TRUE when handled, with its answer in
  // result.
  virtual BOOL OnNotifyReflect(NMHDR* header, LRESULT* result);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaint() override { Default(); }
  void OnDestroy() override;

 private:
  // The view's window seen as a list control, without owning it.
  mutable CListCtrl m_list;
};
