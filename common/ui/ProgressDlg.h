// CProgressDlg: a modeless progress dialog with a bar, a status line and a
// Cancel button, driven step by step by a long loop of the user-interface
// thread. It keeps the program responsive by dispatching the waiting
// messages inside SetPos, OffsetPos, StepIt and CheckCancelButton, and
// disables its owner while it exists, standing over it all the while. Its
// template, caption and texts are the calling program's (the module in
// force at the call).
#pragma once

#include <memory>

#include <wx/window.h>
#include <wx/weakref.h>

#include "Controls.h"
#include "Dialog.h"

class CProgressDlg : public CDialog {
 public:
  // captionId 0: the caption is the string whose id is the template id.
  CProgressDlg(UINT templateId, UINT progressId, UINT statusId, UINT cancelPromptId, UINT captionId = 0);
  ~CProgressDlg() override;

  // parent may be null (the main window then owns the dialog).
  BOOL Create(CWnd* parent = nullptr);
  BOOL DestroyWindow() override;

  // Both ends are cut to 16 bits, as the bar takes them.
  void SetRange(int lower, int upper);
  int SetPos(int pos);
  int OffsetPos(int delta);
  int SetStep(int step);
  int StepIt();
  void SetStatus(UINT stringId);
  void SetStatus(const char* text);
  // TRUE hides the Cancel button; Esc and closing the window still ask.
  void DisableCancelButton(BOOL disable);
  // Whether the user confirmed cancelling since the last call; clears it.
  BOOL CheckCancelButton();

  CProgressCtrl m_ctlProgress;

 protected:
  void DoDataExchange(CDataExchange* dx) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  void ReEnableParent();
  void PumpMessages();

  UINT m_nCaptionID;
  UINT m_nTemplateID;
  UINT m_nProgressID;
  UINT m_nStatusID;
  UINT m_nCancelPromptID;
  int m_nLower = 0;
  int m_nUpper = 100;
  int m_nStep = 1;
  BOOL m_bCancel = FALSE;
  BOOL m_bParentDisabled = FALSE;

 private:
  class KeepOnTop;
  // The owner this dialog disabled, followed so that an owner destroyed
  // meanwhile is never touched.
  wxWeakRef<wxWindow> m_owner;
  // Brings the window back over its owner after every modal dialog (a
  // question may raise the owner over it, and Cancel would be out of reach).
  std::unique_ptr<KeepOnTop> m_keepOnTop;
};
