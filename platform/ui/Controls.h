// The standard controls over the toolkit's: static text, buttons, edits,
// combo boxes, report lists and progress bars. Positions and sizes are
// pixels in the parent's client area; texts are code-page text.
#pragma once

#include "Wnd.h"

// List view columns and items
constexpr int LVCFMT_LEFT = 0;
constexpr int LVCFMT_RIGHT = 1;
constexpr int LVCFMT_CENTER = 2;
constexpr int LVCFMT_JUSTIFYMASK = 3;
constexpr UINT LVCF_FMT = 0x0001;
constexpr UINT LVCF_WIDTH = 0x0002;
constexpr UINT LVCF_TEXT = 0x0004;
constexpr UINT LVCF_SUBITEM = 0x0008;
constexpr UINT LVIF_TEXT = 0x0001;
constexpr UINT LVIF_IMAGE = 0x0002;
constexpr UINT LVIF_PARAM = 0x0004;
constexpr UINT LVIF_STATE = 0x0008;
constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
// The check box image of a row of a list with LVS_EX_CHECKBOXES: 1 clear,
// 2 ticked.
constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT index) { return index << 12; }
constexpr int LVNI_ALL = 0x0000;
constexpr int LVNI_FOCUSED = 0x0001;
constexpr int LVNI_SELECTED = 0x0002;
// Up-down control styles
constexpr DWORD UDS_WRAP = 0x0001;
constexpr DWORD UDS_SETBUDDYINT = 0x0002;
constexpr DWORD UDS_ALIGNRIGHT = 0x0004;
constexpr DWORD UDS_AUTOBUDDY = 0x0010;
constexpr DWORD UDS_ARROWKEYS = 0x0020;
constexpr DWORD UDS_NOTHOUSANDS = 0x0080;
class CImageList;

// Extended list view styles
constexpr DWORD LVS_EX_GRIDLINES = 0x0001;
constexpr DWORD LVS_EX_CHECKBOXES = 0x0004;
constexpr DWORD LVS_EX_FULLROWSELECT = 0x0020;
constexpr DWORD LVS_EX_MULTIWORKAREAS = 0x2000;
// Button check states
constexpr int BST_UNCHECKED = 0;
constexpr int BST_CHECKED = 1;

struct LVCOLUMN {
  UINT mask;
  int fmt;
  int cx;
  LPSTR pszText;
  int cchTextMax;
  int iSubItem;
};

struct LVITEM {
  UINT mask;
  int iItem;
  int iSubItem;
  UINT state;
  UINT stateMask;
  LPSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
};

// The image list a report list shows its rows' pictures from.
constexpr int LVSIL_SMALL = 1;

// The comparison of SortItems: the two rows' item data and the caller's value;
// negative, zero or positive as the first row sorts before, with or after.
typedef int (*PFNLVCOMPARE)(LPARAM, LPARAM, LPARAM);

// Notifications (WM_NOTIFY) of a control and those of a report list.
struct NMHDR {
  HWND hwndFrom;
  UINT_PTR idFrom;
  int code;
};
constexpr int NM_DBLCLK = -3;
constexpr int LVN_GETDISPINFO = -150;
constexpr int LVN_COLUMNCLICK = -108;
// A row's selection or check box changed; to the list's parent (WM_NOTIFY,
// an NMLISTVIEW with uChanged LVIF_STATE and the old and new states).
constexpr int LVN_ITEMCHANGED = -101;
// SetItemCountEx: the rows shown are not repainted.
constexpr DWORD LVSICF_NOINVALIDATEALL = 0x0001;

// LVN_GETDISPINFO: the cell item.iItem, item.iSubItem is asked for; with
// LVIF_TEXT in item.mask its text goes into item.pszText (cchTextMax bytes),
// with LVIF_IMAGE its picture's index in the small image list into
// item.iImage (-1 when asked: no picture).
struct NMLVDISPINFO {
  NMHDR hdr;
  LVITEM item;
};

namespace orv {
// Added by the owner to item.mask of LVN_GETDISPINFO when the text it gives
// is a file-system name: it shows by the file-name rule (FileNameText.h).
constexpr UINT kListCellFileName = 0x10000000;
}  // namespace orv

// LVN_COLUMNCLICK: iSubItem is the header's column (its creation index).
struct NMLISTVIEW {
  NMHDR hdr;
  int iItem;
  int iSubItem;
  UINT uNewState;
  UINT uOldState;
  UINT uChanged;
  LPARAM lParam;
};

class CStatic : public CWnd {
 public:
  BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent,
              UINT id = static_cast<UINT>(IDC_STATIC));
};

class CButton : public CWnd {
 public:
  BOOL Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCheck() const;
  void SetCheck(int check);
};

class CEdit : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // Limits the text to maxChars characters (the toolkit counts characters,
  // not code-page bytes); 0 lifts the limit.
  void LimitText(int maxChars = 0);
  void SetLimitText(UINT maxChars) { LimitText(static_cast<int>(maxChars)); }
  UINT GetLimitText() const;
  // Positions in bytes of code-page text; (0, -1) selects everything.
  void SetSel(int start, int end, BOOL noScroll = FALSE);
  void GetSel(int& start, int& end) const;
  void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
  BOOL SetReadOnly(BOOL readOnly = TRUE);
  void Cut();
  void Copy();
  // As the user's paste: the clipboard text goes through the control's paste
  // handling (WM_PASTE).
  void Paste();
  void Clear();
};

class CComboBox : public CWnd {
 public:
  // The low two bits of style choose the kind (CBS_DROPDOWN, CBS_DROPDOWNLIST).
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCount() const;
  int GetCurSel() const;
  // CB_ERR for an index outside the list; -1 clears the selection.
  int SetCurSel(int index);
  // Answers the index of the new item (its sorted place in a sorted box).
  int AddString(LPCTSTR text);
  int InsertString(int index, LPCTSTR text);
  int DeleteString(UINT index);
  void ResetContent();
  void GetLBText(int index, CString& text) const;
  int GetLBTextLen(int index) const;
  // Item data is 32 bits wide, as the suite stores it; CB_ERR outside the list.
  DWORD_PTR GetItemData(int index) const;
  int SetItemData(int index, DWORD_PTR data);
  // Not case-sensitive; the search starts after index start (-1: from the
  // first item) and wraps around. CB_ERR when nothing matches.
  int FindString(int start, LPCTSTR prefix) const;
  int FindStringExact(int start, LPCTSTR text) const;
  // FindString, then selects the item; the selection stays when none matches.
  int SelectString(int start, LPCTSTR prefix);
  BOOL LimitText(int maxBytes);
};

// An extended combo box item; mask tells which members count.
constexpr UINT CBEIF_TEXT = 0x0001;
constexpr UINT CBEIF_IMAGE = 0x0002;
constexpr UINT CBEIF_SELECTEDIMAGE = 0x0004;
constexpr UINT CBEIF_OVERLAY = 0x0008;
constexpr UINT CBEIF_INDENT = 0x0010;
constexpr UINT CBEIF_LPARAM = 0x0020;
struct COMBOBOXEXITEM {
  UINT mask = 0;
  INT_PTR iItem = 0;  // -1 appends (InsertItem)
  LPTSTR pszText = nullptr;
  int cchTextMax = 0;  // GetItem: the buffer's size, its terminating zero included
  int iImage = 0;
  int iSelectedImage = 0;
  int iOverlay = 0;
  int iIndent = 0;
  LPARAM lParam = 0;
};

// A drop-down combo box whose items carry pictures of an image list,
// drawn beside the text in the list and in the closed box. The toolkit
// draws an item's image alone: its selected image, overlay and indent are
// kept and read back, not drawn. The combo box's own calls (search,
// selection, texts, item data) work on it as well; it never sorts.
class CComboBoxEx : public CComboBox {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // Answers the new item's index, -1 for an index beyond the end.
  int InsertItem(const COMBOBOXEXITEM* item);
  // An item whose text carries the bytes of file-system names (a drive's
  // folder): they show by the file-name rule (FileNameText.h). The item's
  // text comes back (GetLBText, GetItem) as it was given.
  int InsertItem(const COMBOBOXEXITEM* item, const std::vector<CString>& fileNames);
  // Answers the count left; CB_ERR outside the list.
  int DeleteItem(int index);
  // Fills the members that item->mask names of item item->iItem; the text is
  // cut to fit cchTextMax. FALSE outside the list.
  BOOL GetItem(COMBOBOXEXITEM* item) const;
  // The control shows copies of the list's pictures, made now (null: none);
  // answers the list set before.
  CImageList* SetImageList(CImageList* images);
  CImageList* GetImageList() const;
};

// A single-selection list box; LBS_SORT keeps its texts in order.
class CListBox : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  int GetCount() const;
  // LB_ERR when nothing is selected.
  int GetCurSel() const;
  // -1 clears the selection; LB_ERR for an index outside the list.
  int SetCurSel(int index);
  int AddString(LPCTSTR text);
  // index -1 appends.
  int InsertString(int index, LPCTSTR text);
  // Answers the count left; LB_ERR outside the list.
  int DeleteString(UINT index);
  void ResetContent();
  void GetText(int index, CString& text) const;
  // Item data is 32 bits wide, as the suite stores it; LB_ERR outside the list.
  DWORD_PTR GetItemData(int index) const;
  int SetItemData(int index, DWORD_PTR data);
};

class CListCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

  int InsertColumn(int col, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1,
                   int subItem = -1);
  BOOL DeleteColumn(int col);
  BOOL GetColumn(int col, LVCOLUMN* column) const;
  int GetColumnWidth(int col) const;
  BOOL SetColumnWidth(int col, int width);
  int GetColumnCount() const;
  // The display position of every column (by creation index) from the
  // left; an owner-data list only. Set answers FALSE for an order that is
  // not a permutation of the columns.
  BOOL GetColumnOrderArray(int* order, int count) const;
  BOOL SetColumnOrderArray(int count, const int* order);

  int GetItemCount() const;
  // The rows first to last are drawn again (an owner-data list asks for
  // their cells anew).
  BOOL RedrawItems(int first, int last);
  // A list with LVS_OWNERDATA shows the pictures of images (LVSIL_SMALL)
  // beside its rows' items (sub-item 0): copies of its images made now
  // (null: none), each row's picture asked for as its item's text is. Answers the list set
  // before; null and nothing done for another list or type.
  CImageList* SetImageList(CImageList* images, int type);
  CImageList* GetImageList(int type) const;
  // The rows of a list with LVS_OWNERDATA; their texts are asked for as
  // they are shown.
  BOOL SetItemCountEx(int count, DWORD flags = LVSICF_NOINVALIDATEALL);
  int InsertItem(int item, LPCTSTR text);
  // A row whose first cell is a file-system name (FileNameText.h).
  int InsertFileNameItem(int item, const CString& name);
  BOOL DeleteItem(int item);
  BOOL DeleteAllItems();
  BOOL SetItemText(int item, int subItem, LPCTSTR text);
  CString GetItemText(int item, int subItem) const;
  BOOL SetItemData(int item, DWORD_PTR data);
  DWORD_PTR GetItemData(int item) const;
  BOOL GetItem(LVITEM* item) const;
  BOOL SetItem(const LVITEM* item);
  BOOL SetItemState(int item, UINT state, UINT mask);
  UINT GetItemState(int item, UINT mask) const;
  int GetNextItem(int start, int flags) const;
  // Colours of the texts, behind the texts, and of the empty area; the
  // toolkit's list has one background for both.
  BOOL SetTextColor(COLORREF color);
  BOOL SetTextBkColor(COLORREF color);
  BOOL SetBkColor(COLORREF color);
  // A stable sort by compare over the rows' item data; it ends for any
  // compare, also one that does not order consistently.
  BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR data);
  // Grid lines show with LVS_EX_GRIDLINES and check boxes with
  // LVS_EX_CHECKBOXES; the toolkit's report list always selects whole rows,
  // and the other bits have no effect here. Answers the previous styles.
  DWORD SetExtendedStyle(DWORD exStyle);
  DWORD GetExtendedStyle() const;
  // The check box of a row (LVS_EX_CHECKBOXES).
  BOOL GetCheck(int item) const;
  BOOL SetCheck(int item, BOOL check = TRUE);
};

class CProgressCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // Both ends are 16-bit values, as the bar's messages carry them.
  void SetRange(WORD lower, WORD upper);
  void GetRange(int& lower, int& upper) const;
  // Each answers the previous value; positions stay inside the range.
  int SetPos(int pos);
  int GetPos() const;
  int OffsetPos(int delta);
  int SetStep(int step);
  // Past the upper end the bar starts again from the lower end.
  int StepIt();
};

// The up-down control (spin button) beside an edit.
class CSpinButtonCtrl : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  // Either end may be the larger; the position stays between them.
  void SetRange(int lower, int upper);
  void SetRange32(int lower, int upper) { SetRange(lower, upper); }
  void GetRange(int& lower, int& upper) const;
  void GetRange32(int& lower, int& upper) const { GetRange(lower, upper); }
  // Answers the position before.
  int SetPos(int pos);
  int GetPos() const;
  // Answers the buddy before.
  CWnd* SetBuddy(CWnd* buddy);
  CWnd* GetBuddy() const;
};

namespace orv {
// Asks the input method of an edit to offer numbers (the system cannot be
// made to keep the input method closed); false puts the default back.
void SetNumericInputHint(wxWindow* edit, bool numeric);
}  // namespace orv
