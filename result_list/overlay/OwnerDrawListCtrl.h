// The curve list of the superimpose window: a report list whose rows the
// program draws itself, each row five text lines high so that it shows up
// to five end points, with several selection, grid lines and whole-row
// selection. The toolkit's report list cannot hold rows of several lines,
// so the control paints its header and rows and keeps its items.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Controls.h"
#include "GdiObjects.h"
#include "Wnd.h"

class COwnerDrawListCtrl : public CWnd {
 public:
  // Lines of text a row has room for.
  static constexpr int kRowLines = 5;

  int InsertColumn(int col, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1);
  BOOL DeleteColumn(int col);
  int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
  int GetColumnWidth(int col) const;

  int GetItemCount() const { return static_cast<int>(m_items.size()); }
  int InsertItem(int item, LPCTSTR text);
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();
  BOOL SetItemText(int item, int subItem, LPCTSTR text);
  CString GetItemText(int item, int subItem) const;
  BOOL SetItemData(int item, DWORD_PTR data);
  DWORD_PTR GetItemData(int item) const;
  UINT GetItemState(int item, UINT mask) const;
  // item -1: every row.
  BOOL SetItemState(int item, UINT state, UINT mask);
  int GetNextItem(int start, int flags) const;
  DWORD SetExtendedStyle(DWORD exStyle);
  DWORD GetExtendedStyle() const { return m_exStyle; }

  // The font of the rows; the row height is measured again from it.
  void SetFont(CFont* font, BOOL redraw = TRUE);
  int GetRowHeight() const { return m_rowHeight; }
  int GetHeaderHeight() const { return m_headerHeight; }
  // The row at a point of the client area; -1 on the header or below the rows.
  int HitTest(CPoint point) const;

  // Called after the selection changed (the item-changed notice).
  std::function<void()> onItemChanged;

 protected:
  void OnPaint() override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;

 private:
  struct Column {
    CString heading;
    int format;
    int width;
  };
  struct Item {
    std::vector<CString> texts;
    DWORD_PTR data = 0;
    UINT state = 0;
  };

  void Measure();
  void UpdateScroll();
  void SelectByUser(int item, bool toggle, bool range);
  void DrawItem(CDC& dc, int item, const CRect& rect);

  std::vector<Column> m_columns;
  std::vector<Item> m_items;
  DWORD m_exStyle = 0;
  CFont m_font;
  int m_rowHeight = 0;
  int m_headerHeight = 0;
  int m_top = 0;     // first row shown
  int m_anchor = -1;  // where a range selection starts
};
