#include "ProgressDlg.h"

#include <wx/modalhook.h>
#include <wx/toplevel.h>

#include "App.h"
#include "DataExchange.h"
#include "MessageBox.h"

class CProgressDlg::KeepOnTop : public wxModalDialogHook {
 public:
  explicit KeepOnTop(CProgressDlg& dialog) : m_dialog(dialog) { Register(); }
  ~KeepOnTop() override { Unregister(); }

 protected:
  int Enter(wxDialog*) override {
    ++m_open;
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {
    // Not over a question that is still open (one dialog asking another).
    if (m_open > 0 && --m_open > 0) return;
    auto* window = dynamic_cast<wxTopLevelWindow*>(m_dialog.GetWx());
    if (window && window->IsShown()) window->Raise();
  }

 private:
  CProgressDlg& m_dialog;
  int m_open = 0;  // modal dialogs opened since the window was made
};

CProgressDlg::CProgressDlg(UINT templateId, UINT progressId, UINT statusId, UINT cancelPromptId, UINT captionId)
    : m_nCaptionID(captionId != 0 ? captionId : templateId),
      m_nTemplateID(templateId),
      m_nProgressID(progressId),
      m_nStatusID(statusId),
      m_nCancelPromptID(cancelPromptId) {}

CProgressDlg::~CProgressDlg() {
  if (m_hWnd) DestroyWindow();
  ReEnableParent();
}

BOOL CProgressDlg::Create(CWnd* parent) {
  CWnd* owner = GetSafeOwner(parent);
  m_pParentWnd = owner;
  if (owner && owner->IsWindowEnabled()) {
    owner->EnableWindow(FALSE);
    m_bParentDisabled = TRUE;
    m_owner = owner->GetWx();
  }
  if (!CDialog::Create(LOWORD(m_nTemplateID), parent)) {
    ReEnableParent();
    return FALSE;
  }
  m_keepOnTop = std::make_unique<KeepOnTop>(*this);
  return TRUE;
}

BOOL CProgressDlg::DestroyWindow() {
  m_keepOnTop.reset();
  ReEnableParent();
  return CDialog::DestroyWindow();
}

void CProgressDlg::ReEnableParent() {
  if (m_bParentDisabled && m_owner) m_owner->Enable(true);
  m_bParentDisabled = FALSE;
  m_owner = nullptr;
}

void CProgressDlg::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_Control(dx, static_cast<int>(m_nProgressID), m_ctlProgress);
}

BOOL CProgressDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  m_ctlProgress.SetRange(LOWORD(m_nLower), LOWORD(m_nUpper));
  m_ctlProgress.SetStep(m_nStep);
  m_ctlProgress.SetPos(m_nLower);
  CString caption;
  caption.LoadString(m_nCaptionID);
  SetWindowText(caption);
  return TRUE;
}

void CProgressDlg::OnOK() {}

void CProgressDlg::OnCancel() {
  if (AfxMessageBox(m_nCancelPromptID, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES) m_bCancel = TRUE;
}

void CProgressDlg::PumpMessages() { orv::PumpPendingMessages(); }

void CProgressDlg::SetRange(int lower, int upper) {
  m_nLower = lower;
  m_nUpper = upper;
  m_ctlProgress.SetRange(LOWORD(lower), LOWORD(upper));
}

int CProgressDlg::SetPos(int pos) {
  PumpMessages();
  return m_ctlProgress.SetPos(pos);
}

int CProgressDlg::OffsetPos(int delta) {
  PumpMessages();
  return m_ctlProgress.OffsetPos(delta);
}

int CProgressDlg::SetStep(int step) {
  m_nStep = step;
  return m_ctlProgress.SetStep(step);
}

int CProgressDlg::StepIt() {
  PumpMessages();
  return m_ctlProgress.StepIt();
}

void CProgressDlg::SetStatus(UINT stringId) {
  CString text;
  text.LoadString(stringId);
  SetStatus(text.GetString());
}

void CProgressDlg::SetStatus(const char* text) {
  if (CWnd* status = GetDlgItem(static_cast<int>(m_nStatusID))) status->SetWindowText(text);
}

void CProgressDlg::DisableCancelButton(BOOL disable) {
  if (CWnd* button = GetDlgItem(IDCANCEL)) button->ShowWindow(disable ? SW_HIDE : SW_SHOW);
}

BOOL CProgressDlg::CheckCancelButton() {
  PumpMessages();
  const BOOL cancel = m_bCancel;
  m_bCancel = FALSE;
  return cancel;
}
