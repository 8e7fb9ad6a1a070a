// The toolkit windows the layer makes for the suite's controls, and the one
// factory the controls' Create and the dialog templates share.
#pragma once

#include <wx/bmpcbox.h>
#include <wx/gauge.h>
#include <wx/weakref.h>
#include <wx/window.h>

#include <optional>
#include <vector>

#include "DialogTemplate.h"
#include "OrvString.h"
#include "Rect.h"
#include "UiTypes.h"

class CImageList;
class CWnd;

namespace orv::detail {

using orv::ControlKind;

// Makes the window (shown for WS_VISIBLE, disabled for WS_DISABLED) and
// registers its control id and styles.
wxWindow* CreateControlWindow(ControlKind kind, wxWindow* parent, int id, const wxString& text,
                              const wxRect& rect, DWORD style, DWORD exStyle);

// Puts an item into a combo box as CComboBox::InsertString does (index -1,
// or any index in a sorted box, appends); the item's index, CB_ERR beyond
// the end.
int InsertComboItem(wxComboBox* combo, int index, const wxString& text);
// The text of an item as the suite gave it.
CString ComboItemText(const wxComboBox* combo, unsigned index);

// The window (an edit, a label) holds a file-system name: its window text shows by
// the file-name rule (FileNameText.h); GetWindowText hands a name left as it
// was back with its own bytes and a typed one in UTF-8.
void MarkFileNameWindow(wxWindow* window);

// Makes the control's window under parent and attaches wnd to it; FALSE when
// wnd already has a window or parent has none.
BOOL CreateAs(CWnd& wnd, ControlKind kind, LPCTSTR text, DWORD style, DWORD exStyle, const RECT& rect,
              CWnd* parent, UINT id);

// A static text that paints itself, so its colours, font and frame follow
// CtlColor and the window styles as the suite changes them.
class StaticWindow : public wxWindow {
 public:
  StaticWindow(wxWindow* parent, const wxString& text, const wxRect& rect);
  bool AcceptsFocus() const override { return false; }

 private:
  void OnPaintEvent(wxPaintEvent& event);
  wxSize DoGetBestSize() const override;
};

// A progress bar with the range, position and step of the system's bar.
class ProgressWindow : public wxGauge {
 public:
  ProgressWindow(wxWindow* parent, const wxRect& rect);
  void SetRange16(WORD lower, WORD upper);
  int Lower() const { return lower_; }
  int Upper() const { return upper_; }
  int Pos() const { return pos_; }
  int SetPos16(int pos);
  int SetStep16(int step);
  int StepIt16();

 private:
  void Show16();
  int lower_ = 0;
  int upper_ = 100;
  int pos_ = 0;
  int step_ = 10;
};

// An up-down control with the system's range, position and buddy: each
// step reads the buddy's number, moves within the range (round it with
// UDS_WRAP) and, with UDS_SETBUDDYINT, writes the new position into the
// buddy. UDS_AUTOBUDDY takes the control made just before it; with
// UDS_ARROWKEYS the up and down keys in the buddy step too. It paints its
// two arrows itself: the toolkit's spin button carries a text entry of its
// own that would take the typed keys from the buddy and cannot be made as
// narrow as a dialog's up-down control. Like the system's control it never
// takes the focus; a click on an arrow hands it to the buddy.
class SpinWindow : public wxWindow {
 public:
  SpinWindow(wxWindow* parent, const wxRect& rect, DWORD style);
  bool AcceptsFocus() const override { return false; }
  bool AcceptsFocusFromKeyboard() const override { return false; }
  void SetRange32(int lower, int upper);
  int Lower() const { return lower_; }
  int Upper() const { return upper_; }
  // The position; with a buddy int the buddy's number when it reads as one.
  int Pos32() const;
  int SetPos32(int pos);
  wxWindow* Buddy() const { return buddy_.get(); }
  wxWindow* SetBuddy(wxWindow* buddy);
  // One step up (positive) or down, as a click on an arrow gives it.
  void Step(int direction);

  // Which arrow a point of the window is on: 1 the upper, -1 the lower.
  int ArrowAt(int y) const { return y < GetClientSize().y / 2 ? 1 : -1; }

 private:
  void ShowInBuddy();
  void OnPaintEvent(wxPaintEvent& event);
  DWORD style_;
  int lower_ = 100;  // the system's range before SetRange: 100 down to 0
  int upper_ = 0;
  int pos_ = 0;
  wxWeakRef<wxWindow> buddy_;
};

// The tabs of a tab control (CTabCtrl): texts and item data, the
// selection, the tab rectangles; the owner's windows in the display area are
// its children.
class TabWindow : public wxWindow {
 public:
  struct Item {
    wxString text;
    LPARAM param = 0;
  };
  TabWindow(wxWindow* parent, const wxRect& rect);
  bool AcceptsFocus() const override { return true; }

  std::vector<Item>& Items() { return items_; }
  const std::vector<Item>& Items() const { return items_; }
  int Selection() const { return selection_; }
  void SetSelection(int index);
  // In client coordinates; empty outside the items.
  wxRect ItemRect(int index) const;
  // Height of the row of tabs, the display area's border below it.
  int RowHeight() const;

 private:
  void OnPaintEvent(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);
  void OnKey(wxKeyEvent& event);
  // Selects the tab as the user does: the parent hears TCN_SELCHANGE.
  void SelectByUser(int index);

  std::vector<Item> items_;
  int selection_ = -1;
};

// A combo box whose items carry pictures of an image list (CComboBoxEx):
// each item's image is drawn beside its text in the list and in the closed
// box. The image numbers of the items stay in step with the items however
// they are inserted or deleted. Items without an image (or with a number
// outside the list) show a transparent picture, so all texts line up.
class ImageComboWindow : public wxBitmapComboBox {
 public:
  struct Look {
    int image = -1;
    int selectedImage = -1;
    int overlay = 0;
    int indent = 0;
    // The item's text as the suite gave it (InsertItem), handed back as it
    // was: the text shown may have been converted from it.
    std::optional<CString> text;
  };
  ImageComboWindow(wxWindow* parent, const wxRect& rect, long wxStyle);

  // The pictures are copied from images (null: none); answers the list set
  // before. The list itself is not kept beyond its address.
  CImageList* SetImages(CImageList* images);
  CImageList* Images() const { return images_; }
  // Null outside the items.
  const Look* LookOf(unsigned n) const { return n < looks_.size() ? &looks_[n] : nullptr; }
  void SetLook(unsigned n, const Look& look);

 protected:
  int DoInsertItems(const wxArrayStringsAdapter& items, unsigned int pos, void** clientData,
                    wxClientDataType type) override;
  void DoClear() override;
  void DoDeleteOneItem(unsigned int n) override;

 private:
  void ShowImage(unsigned n);
  CImageList* images_ = nullptr;
  std::vector<wxBitmap> pictures_;
  wxBitmap none_;
  std::vector<Look> looks_;
};

// A window that the suite paints itself (CWnd::Create).
class PlainWindow : public wxWindow {
 public:
  PlainWindow(wxWindow* parent, const wxRect& rect, long wxStyle);
};

}  // namespace orv::detail
