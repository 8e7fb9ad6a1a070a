// CScrollView: a view whose content is larger than its window, after the
// framework's class. The program sets the content's total size and the
// steps of a page and a line (device units, text mapping); the scroll bars
// follow the window's size, and a drawing is moved by the scroll position
// in OnPrepareDC. A view that places its content itself overrides
// OnPrepareDC and the scroll handlers.
#pragma once

#include "View.h"

class CScrollView : public CView {
 public:
  // sizeDefault for the page and the line: a tenth and a hundredth of the
  // total size.
  static const SIZE sizeDefault;

  // Adds both scroll bars to the style.
  BOOL Create(CWnd* parent, UINT id, CCreateContext* context, const RECT& rect,
              DWORD style = WS_CHILD | WS_VISIBLE) override;

  // Only MM_TEXT is kept.
  void SetScrollSizes(int mapMode, SIZE total, const SIZE& page = sizeDefault, const SIZE& line = sizeDefault);
  // 0 until SetScrollSizes was called.
  int GetMapMode() const { return m_nMapMode; }
  CSize GetTotalSize() const { return m_totalDev; }
  CSize GetPageSize() const { return m_pageDev; }
  CSize GetLineSize() const { return m_lineDev; }
  CPoint GetScrollPosition() const;
  // Moves to the position (kept inside the content) and repaints.
  void ScrollToPosition(POINT position);

  // The scroll position moves the drawing.
  void OnPrepareDC(CDC* dc, CPrintInfo* info = nullptr) override;

 protected:
  // By line, page, thumb, start and end, within the content.
  void OnHScroll(UINT code, UINT pos, CWnd* scrollBar) override;
  void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;
  // The scroll bars after a change of the window's size or the content's.
  void UpdateBars();

 private:
  void Scroll(int bar, UINT code, UINT pos);

  int m_nMapMode = 0;
  CSize m_totalDev;
  CSize m_pageDev;
  CSize m_lineDev;
};
