// The list box of the dialog templates (ControlKind::ListBox): texts with
// 32-bit item data and one selected item. A user's change of the selection
// reaches the parent as WM_COMMAND with LBN_SELCHANGE.
#pragma once

#include "Wnd.h"

constexpr WORD LBN_SELCHANGE = 1;

class CListBox : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCount() const;
  // LB_ERR when nothing is selected.
  int GetCurSel() const;
  // -1 clears the selection; LB_ERR for an index outside the list (the
  // selection is then cleared too).
  int SetCurSel(int index);
  // Answers the index of the new item; InsertString with -1 appends.
  int AddString(LPCTSTR text);
  int InsertString(int index, LPCTSTR text);
  // Answers the number of items left, LB_ERR outside the list.
  int DeleteString(UINT index);
  void ResetContent();
  void GetText(int index, CString& text) const;
  DWORD_PTR GetItemData(int index) const;
  int SetItemData(int index, DWORD_PTR data);
};
