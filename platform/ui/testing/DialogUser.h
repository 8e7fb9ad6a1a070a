// A user in a modal dialog of a GUI test (found by its caption through
// ModalDialogTest.h): its controls read, typed into, clicked, toggled and
// chosen from.
#pragma once

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <functional>
#include <string>

#include "Controls.h"
#include "GuiTest.h"
#include "ModalDialogTest.h"
#include "Wnd.h"

namespace orv::test {

inline CString TextOf(CWnd& dialog, int id) {
  CString text;
  dialog.GetDlgItem(id)->GetWindowText(text);
  return text;
}
inline void Type(CWnd& dialog, int id, const char* text) { dialog.GetDlgItem(id)->SetWindowText(text); }
// A click on a button: its command goes to the dialog.
inline void Click(CWnd& dialog, int id) {
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                     reinterpret_cast<LPARAM>(dialog.GetDlgItem(id)->m_hWnd));
}
// A click on a check box: it changes, then tells the dialog.
inline void Toggle(CWnd& dialog, int id) {
  auto* box = dynamic_cast<CButton*>(dialog.GetDlgItem(id));
  box->SetCheck(box->GetCheck() ? 0 : 1);
  Click(dialog, id);
}
// An item chosen in a combo box.
inline void Choose(CWnd& dialog, int id, int index) {
  auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
  combo->SetCurSel(index);
  dialog.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(combo->m_hWnd));
}
inline int Selection(CWnd& dialog, int id) { return dynamic_cast<CComboBox*>(dialog.GetDlgItem(id))->GetCurSel(); }
inline CString SelectedText(CWnd& dialog, int id) {
  auto* combo = dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
  CString text;
  if (combo->GetCurSel() >= 0) combo->GetLBText(combo->GetCurSel(), text);
  return text;
}
inline bool Enabled(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
inline bool Shown(CWnd& dialog, int id) { return dialog.GetDlgItem(id)->GetWx()->IsShown(); }
inline bool IsOpen(CWnd& dialog) { return dialog.GetWx()->IsShown(); }

// What a user does to an up-down control and its edit, through the X
// server: a click on the upper (direction 1) or lower arrow; the focused
// edit's text deleted with Backspace from its end and text typed instead.
inline void ClickArrow(CWnd& dialog, int spinId, int direction) {
  wxWindow* spin = dialog.GetDlgItem(spinId)->GetWx();
  const wxSize size = spin->GetClientSize();
  ClickAt(spin, size.x / 2, direction > 0 ? size.y / 4 : size.y * 3 / 4);
}
inline void RetypeFocused(const char* text) {
  PressKey(WXK_END);
  auto* edit = dynamic_cast<wxTextCtrl*>(wxWindow::FindFocus());
  for (long n = edit ? edit->GetLastPosition() : 0; n > 0; --n) PressKey(WXK_BACK);
  TypeText(text);
}
// Clicks into the edit, deletes its text and types text, as a user does.
inline void TypeInto(CWnd& dialog, int id, const char* text) {
  Focus(dialog.GetDlgItem(id)->GetWx());
  Pump(10);
  RetypeFocused(text);
  Pump(10);
}
inline bool HasFocus(CWnd& dialog, int id) { return wxWindow::FindFocus() == dialog.GetDlgItem(id)->GetWx(); }

}  // namespace orv::test
