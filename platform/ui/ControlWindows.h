// The toolkit windows the layer makes for the suite's controls, and the one
// factory the controls' Create and the dialog templates share.
#pragma once

#include <wx/gauge.h>
#include <wx/window.h>

#include <vector>

#include "DialogTemplate.h"
#include "Rect.h"
#include "UiTypes.h"

class CWnd;

namespace orv::detail {

using orv::ControlKind;

// Makes the window (shown for WS_VISIBLE, disabled for WS_DISABLED) and
// registers its control id and styles.
wxWindow* CreateControlWindow(ControlKind kind, wxWindow* parent, int id, const wxString& text,
                              const wxRect& rect, DWORD style, DWORD exStyle);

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

// A window that the suite paints itself (CWnd::Create).
class PlainWindow : public wxWindow {
 public:
  PlainWindow(wxWindow* parent, const wxRect& rect, long wxStyle);
};

}  // namespace orv::detail
