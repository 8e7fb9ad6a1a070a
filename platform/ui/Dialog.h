// CDialog: a dialog made from a template of the module in force, modal or
// modeless, with data exchange. Enter gives the default button's command
// (IDOK without one), Esc and closing the window give IDCANCEL; OnOK takes
// the values (UpdateData) and ends the dialog only when they pass.
#pragma once

#include <functional>

#include "Wnd.h"

class wxDialog;

namespace orv {

// Shows the dialog modally and answers its result. The dialog is given the
// keyboard focus once shown: without a window manager (a bare X display) a
// new window gets none of its own, and typing would go elsewhere.
int ShowModalWithFocus(wxDialog& dialog);
// Enter anywhere in the dialog but on a button or in a multi-line edit
// clicks its OK button, as Enter does in the template dialogs.
void ClickOkOnEnter(wxDialog& dialog);

// The modal run of a dialog window (dialogs, property sheets): shown until
// End, answering End's result.
class ModalRun {
 public:
  // init runs before the window shows; an End during init ends the run
  // without showing it.
  int Run(CWnd& dialog, const std::function<void()>& init);
  // Ends the run with result; a window not run modally is hidden instead.
  void End(CWnd& dialog, int result);
  bool Active() const { return modal_; }

 private:
  bool modal_ = false;
  bool endRequested_ = false;
  int result_ = -1;
};

}  // namespace orv

class CDialog : public CWnd {
 public:
  CDialog() = default;
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);
  ~CDialog() override;

  // Modeless; shown at once when the template has WS_VISIBLE. FALSE when
  // the module in force has no such template or the dialog has a window.
  BOOL Create(UINT templateId, CWnd* parent = nullptr);
  // Answers the value given to EndDialog (IDOK, IDCANCEL ...); -1 when the
  // template is missing.
  virtual INT_PTR DoModal();
  // Ends a modal dialog; a modeless one is hidden.
  void EndDialog(int result);
  virtual BOOL OnInitDialog();
  // Focus to the control, an edit's text selected.
  void GotoDlgCtrl(CWnd* control);

  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  virtual void OnOK();
  virtual void OnCancel();
  void OnClose() override;

  UINT m_nIDTemplate = 0;
  CWnd* m_pParentWnd = nullptr;

 private:
  BOOL MakeWindow(UINT templateId, CWnd* parent, bool& visible);
  int DefaultButtonId() const;

  orv::ModalRun m_modalRun;
};
