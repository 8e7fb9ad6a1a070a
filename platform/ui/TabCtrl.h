// CTabCtrl: a row of tabs over a display area, after the system's tab
// control. The control draws the tabs and keeps the selection; the windows
// shown in its display area belong to its owner, which makes them as the
// control's children, places them and shows the one of the selected tab.
// A click on a tab (or an arrow key while the control has the focus)
// selects it and tells the parent with the notification TCN_SELCHANGE; the
// layer delivers control notifications as WM_COMMAND, so the parent takes it
// with a command handler of the control's id and that code.
#pragma once

#include "Wnd.h"

constexpr UINT TCIF_TEXT = 0x0001;
constexpr UINT TCIF_IMAGE = 0x0002;
constexpr UINT TCIF_PARAM = 0x0008;
// The low word of the system's code -551.
constexpr WORD TCN_SELCHANGE = 0xFDD9;

struct TCITEM {
  UINT mask;
  DWORD dwState;
  DWORD dwStateMask;
  LPSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
};

class CTabCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  int GetItemCount() const;
  // The new item's index (at the end for an index past it); -1 on failure.
  LONG InsertItem(int item, LPCTSTR text);
  LONG InsertItem(UINT mask, int item, LPCTSTR text, int image, LPARAM lParam);
  LONG InsertItem(int item, TCITEM* tabItem);
  // The fields the mask names; a text is cut to cchTextMax bytes.
  BOOL GetItem(int item, TCITEM* tabItem) const;
  BOOL SetItem(int item, TCITEM* tabItem);
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();

  // -1 without a selection.
  int GetCurSel() const;
  // Answers the previous selection, -1 for an index outside the items.
  // Sends no notification, as the system's control does.
  int SetCurSel(int item);

  // The tab's rectangle in the control's client coordinates.
  BOOL GetItemRect(int item, LPRECT rect) const;
  // larger FALSE: the display area of a window rectangle; TRUE: the window
  // rectangle of a display area.
  void AdjustRect(BOOL larger, LPRECT rect) const;
};
