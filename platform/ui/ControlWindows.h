// The toolkit windows the layer makes for the suite's controls, and the one
// factory the controls' Create and the dialog templates share.
#pragma once

#include <wx/gauge.h>
#include <wx/window.h>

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

// A window that the suite paints itself (CWnd::Create).
class PlainWindow : public wxWindow {
 public:
  PlainWindow(wxWindow* parent, const wxRect& rect, long wxStyle);
};

}  // namespace orv::detail
