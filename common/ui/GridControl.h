// CGridControl: a table window of our own for entering and showing texts in
// rows and columns: a header row of column names, an optional fixed
// row-header column (column 0 with Control 0), scroll bars, and an in-place
// editor per cell (edit box, drop-down combo box or drop-down list, chosen
// per column) that Tab and Enter move from cell to cell. A program derives
// its grid and exchanges the cell values through the virtual hooks.
//
// Cell texts are indexed by row number; row 0 is the header row. Columns are
// addressed through the display list (display position -> column index),
// the identity by default.
#pragma once

#include "Collections.h"
#include "Controls.h"
#include "GdiObjects.h"

class CGridControl;

// The shared in-place edit box. Tab and Enter go to the grid; losing the
// focus tells the grid. With the input method disabled it asks the input
// method for numbers (it cannot be kept closed on every system).
class CEditOnGrid : public CEdit {
 public:
  void EnableIME(BOOL enable);
  BOOL PreTranslateMessage(MSG* msg) override;

  BOOL m_bIME = TRUE;

 protected:
  void OnSetFocus(CWnd* oldWnd) override;
  void OnKillFocus(CWnd* newWnd) override;
};

class CComboOnGrid : public CComboBox {
 public:
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void OnKillFocus(CWnd* newWnd) override;
};

// One column of the grid.
class CGridStyle {
 public:
  CGridStyle() = default;
  ~CGridStyle();
  CGridStyle(const CGridStyle&) = delete;
  CGridStyle& operator=(const CGridStyle&) = delete;

  CString Name;
  int Width = 50;
  // Low four bits: 1 centred, 2 right, anything else left.
  DWORD DispStyle = 0;
  // 0 none (read-only), 1 edit box, 2 drop-down combo box, 3 drop-down list,
  // 4 edit box without the input method; other values are Tab stops without
  // an editor.
  int Control = 0;
  // Given to the editor; 0 means no limit.
  int MaxLength = 0;
  CStringArray Data;
  CComboOnGrid* Combo = nullptr;  // owned
  int Left = 0;                   // set at every paint
};

class CGridControl : public CWnd {
 public:
  static constexpr UINT kMaxColumns = 254;
  static constexpr UINT kMaxRows = 32768;
  // The message the editors send on Tab (wParam 1 with Shift) and Enter.
  static constexpr UINT WM_GRID_TAB = WM_USER + 1;

  CGridControl();
  ~CGridControl() override;

  // 0 when parent is null or the window class is missing.
  virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  virtual void OnInitialize();
  // save 0: the owner may put the cell's value into text and answer nonzero;
  // save nonzero: the owner answers nonzero to take text. cell.x is the
  // column index, cell.y the row.
  virtual BOOL OnDataExchange(int save, POINT cell, int reserved, CString& text);
  // The editor leaves row (column) from for to; the owner may change to, or
  // set it to -1 to keep the editor from opening.
  virtual void OnChangeRow(long from, long& to);
  virtual void OnChangeColumn(long from, long& to);
  virtual void OnChangeSelectedLine(int line);

  // --- Set-up (1, or 0 for what is refused) ----------------------------------
  BOOL SetGridSize(UINT cols, UINT rows);
  BOOL SetWidth(UINT col, int width);
  BOOL SetName(UINT col, const char* name);
  BOOL SetDispStyle(UINT col, DWORD style);
  BOOL SetMaxLength(UINT col, int maxLength);
  BOOL SetControl(UINT col, int control, DWORD style = 0);
  BOOL SetEnableRow(UINT rows);
  BOOL SetDefaultFont(CFont* font);
  void SetCursolMode(int mode);
  void ResetDispColumn();
  void RemoveAllDispColumn();
  int AddDispColumn(UINT col);

  // --- Queries -----------------------------------------------------------------
  UINT GetColSize() const { return m_nColSize; }
  UINT GetEnableRowSize() const { return m_nEnableRow; }
  int GetSelectedLine() const { return m_nSelectedLine; }
  int GetDispColumnCount() const { return static_cast<int>(m_DispColumn.GetSize()); }
  int GetDispColumn(int pos) const;
  CComboBox* GetComboCtrl(UINT col);
  CString GetData(UINT col, UINT row) const;
  BOOL SetData(UINT col, UINT row, const char* text);
  // The cell under a point of the client area (display position, row): 0 for
  // a data cell, -1 for the header row, a row beyond the data or no column.
  int GetCellParameter(CPoint point, CPoint& cell) const;
  // The cell whose editor is open: (display position, row); (-1, -1) none.
  CPoint GetActiveCell() const { return m_ptActive; }
  int GetTopRow() const { return m_nTopRow; }
  int GetFirstVisibleColumn() const { return m_nFirstCol; }
  int GetRowHeight() const { return m_nRowHeight; }

  // --- Editing -------------------------------------------------------------------
  void SetActive();
  BOOL ShowControl(CPoint cell);
  BOOL HideControl();
  BOOL MoveControl(CPoint cell, BOOL redraw);
  // One row (row >= 0) or all data rows with the owner; 0 at the first cell
  // the owner refuses.
  BOOL UpdateData(BOOL save, int row);

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnPaint() override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnSetFocus(CWnd* oldWnd) override;
  void OnKillFocus(CWnd* newWnd) override;
  void OnHScroll(UINT code, UINT pos, CWnd* scrollBar) override;
  void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;
  void OnDestroy() override;
  // Tab (backward: Shift+Tab) and Enter from an editor.
  void OnGridTab(BOOL backward);

 private:
  bool HasRowHeader() const { return m_Style[0].Control == 0; }
  bool IsEditable(int pos) const;
  int DataLeft() const { return HasRowHeader() ? m_Style[0].Width : 0; }
  void CreateEditors();
  BOOL CreateCombo(CComboOnGrid& combo, DWORD type, UINT id);
  CWnd* EditorOf(const CGridStyle& style);
  void ResizeColumnData();
  void DrawCellOutline(CPoint cell);
  void UpdateScrollBars();
  // Closes an open editor without asking the owner (the grid is reset).
  void DropEditor();
  void DrawGrid(CDC& dc, const CRect& client);
  void DrawOutlines(CDC& dc);
  CRect OutlineRect(CPoint cell) const;

  CString m_strClassName;
  int m_nRowHeight = 20;
  BOOL m_bHBar = FALSE;
  BOOL m_bVBar = FALSE;
  BOOL m_bHiding = FALSE;
  CFont m_Font;
  BOOL m_bFocus = FALSE;
  CWnd* m_pParent = nullptr;
  CRect m_rcCreate;
  int m_nVisibleRows = 0;
  CUIntArray m_DispColumn;
  int m_nCursolMode = 0;
  CComboOnGrid m_OwnCombo;
  CComboBox* m_pCurCombo;
  CEditOnGrid m_Edit;
  int m_nEditTextHeight = 5;
  CGridStyle m_Style[kMaxColumns + 1];
  UINT m_nColSize = 0;
  UINT m_nRowSize = 0;
  UINT m_nEnableRow = 0;
  CPoint m_ptActive{-1, -1};
  int m_nFirstCol = 0;
  int m_nTopRow = 0;
  int m_nSelectedLine = -1;
  CPoint m_ptOutline{0, 0};
  CPoint m_ptPrevOutline{0, 0};
  CPoint m_ptStart{-1, -1};
};
