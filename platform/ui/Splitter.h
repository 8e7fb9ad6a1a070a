// CSplitterWnd: a static splitter of two panes side by side (1 row x 2
// columns) or one above the other (2 rows x 1 column), after the framework's
// class. The first pane takes its ideal size, the second the rest; the bar
// between them can be dragged, and a pane may be closed to width or height 0
// (a static splitter never unsplits). A pane is a view made by CreateView or
// a nested splitter made with this splitter as its parent.
#pragma once

#include <functional>
#include <vector>

#include "View.h"
#include "Wnd.h"

class CSplitterWnd : public CWnd {
 public:
  CSplitterWnd();
  ~CSplitterWnd() override;

  // rows x cols: 1 x 2 or 2 x 1. id: AFX_IDW_PANE_FIRST in a frame, or
  // IdFromRowCol of the parent splitter's pane it fills.
  BOOL CreateStatic(CWnd* parent, int rows, int cols, DWORD style = WS_CHILD | WS_VISIBLE,
                    UINT id = 0xE900);
  // A view of the context's document in pane (row, col); sizeInit gives the
  // pane's ideal width (its column) and height (its row).
  BOOL CreateView(int row, int col, std::function<CView*()> viewClass, SIZE sizeInit, CCreateContext* context);

  int GetRowCount() const { return m_rows; }
  int GetColumnCount() const { return m_cols; }
  UINT IdFromRowCol(int row, int col) const;
  CWnd* GetPane(int row, int col) const;

  void SetColumnInfo(int col, int idealWidth, int minWidth);
  void GetColumnInfo(int col, int& currentWidth, int& minWidth) const;
  void SetRowInfo(int row, int idealHeight, int minHeight);
  void GetRowInfo(int row, int& currentHeight, int& minHeight) const;
  // Places the panes by the ideal sizes.
  virtual void RecalcLayout();

  // The framework's next and previous pane: the view after (or before) the
  // one holding the focus (else the frame's active view) becomes the active
  // view and takes the focus. Nested splitters count as one: every view of
  // the outermost splitter takes its turn, pane by pane, the last followed
  // by the first.
  void ActivateNext(BOOL prev = FALSE);
  // FALSE while there is no other view to go to.
  BOOL CanActivateNext(BOOL prev = FALSE);

  // The bar's thickness in pixels.
  static constexpr int kBarSize = 6;

 protected:
  void OnDestroy() override;

 private:
  friend class SplitterBridge;
  // The views of the outermost splitter around this one, in pane order.
  std::vector<CView*> ViewsInTurn() const;
  // Index of the pane at (row, col); -1 outside.
  int PaneIndex(int row, int col) const;
  // Width (side by side) or height of the first pane in a window of total.
  int FirstPaneSize(int total) const;
  void AdoptPane(int index, HWND pane);

  int m_rows = 0;
  int m_cols = 0;
  HWND m_panes[2] = {nullptr, nullptr};
  int m_ideal[2] = {0, 0};  // per row (2 x 1) or column (1 x 2)
  int m_min[2] = {0, 0};
};
