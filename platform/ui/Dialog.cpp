#include "Dialog.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "DialogTemplate.h"
#include "MessageBox.h"
#include "WindowRegistry.h"

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() {
  if (m_hWnd) CWnd::DestroyWindow();
}

BOOL CDialog::MakeWindow(UINT templateId, CWnd* parent, bool& visible) {
  if (m_hWnd) return FALSE;
  orv::DialogTemplate dialogTemplate;
  if (!orv::FindDialogTemplate(templateId, dialogTemplate)) return FALSE;
  m_nIDTemplate = templateId;
  wxWindow* dialog = nullptr;
  if (dialogTemplate.style & WS_CHILD) {
    // A child dialog lives inside its parent, which must exist.
    if (!parent || !parent->GetWx()) return FALSE;
    dialog = orv::BuildChildDialog(dialogTemplate, parent->GetWx());
  } else {
    CWnd* owner = parent ? parent : GetSafeOwner(nullptr);
    dialog = orv::BuildDialog(dialogTemplate, owner ? owner->GetWx() : nullptr);
  }
  if (!Attach(dialog)) {
    dialog->Destroy();
    return FALSE;
  }
  visible = (dialogTemplate.style & WS_VISIBLE) != 0;
  return TRUE;
}

namespace orv {

int ShowModalWithFocus(wxDialog& dialog) {
  // Runs inside the modal loop, once the window is shown; a dialog ended
  // before then takes the pending call with it.
  dialog.CallAfter([&dialog] {
    if (!dialog.IsShown()) return;
    dialog.Raise();
    // A control the toolkit focused on its own may be no window of ours (the
    // inner button of a drop-down list): then the default button takes it.
    wxWindow* focus = wxWindow::FindFocus();
    if (!focus || wxGetTopLevelParent(focus) != &dialog) {
      if (wxWindow* item = dialog.GetDefaultItem()) item->SetFocus();
    }
  });
  return dialog.ShowModal();
}

void ClickOkOnEnter(wxDialog& dialog) {
  dialog.Bind(wxEVT_CHAR_HOOK, [&dialog](wxKeyEvent& event) {
    const int key = event.GetKeyCode();
    wxWindow* focus = wxWindow::FindFocus();
    auto* text = dynamic_cast<wxTextCtrl*>(focus);
    auto* ok = dynamic_cast<wxButton*>(dialog.FindWindow(wxID_OK));
    if ((key != WXK_RETURN && key != WXK_NUMPAD_ENTER) || event.HasAnyModifiers() || !ok || !ok->IsEnabled() ||
        dynamic_cast<wxButton*>(focus) || (text && text->IsMultiLine())) {
      event.Skip();
      return;
    }
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    click.SetEventObject(ok);
    ok->ProcessWindowEvent(click);
  });
}

int ModalRun::Run(CWnd& dialog, const std::function<void()>& init) {
  modal_ = true;
  endRequested_ = false;
  result_ = -1;
  init();
  auto* window = dynamic_cast<wxDialog*>(dialog.GetWx());
  const int result = (endRequested_ || !window) ? result_ : ShowModalWithFocus(*window);
  modal_ = false;
  return result;
}

void ModalRun::End(CWnd& dialog, int result) {
  if (!dialog.m_hWnd) return;
  if (!modal_) {
    dialog.ShowWindow(SW_HIDE);
    return;
  }
  result_ = result;
  auto* window = dynamic_cast<wxDialog*>(dialog.GetWx());
  if (window && window->IsModal()) {
    window->EndModal(result);
  } else {
    endRequested_ = true;
  }
}

}  // namespace orv

BOOL CDialog::Create(UINT templateId, CWnd* parent) {
  bool visible = false;
  if (parent) m_pParentWnd = parent;
  if (!MakeWindow(templateId, parent, visible)) return FALSE;
  OnInitDialog();
  if (visible && m_hWnd) GetWx()->Show();
  return m_hWnd != nullptr;
}

INT_PTR CDialog::DoModal() {
  bool visible = false;
  if (!MakeWindow(m_nIDTemplate, GetSafeOwner(m_pParentWnd), visible)) return -1;
  const int result = m_modalRun.Run(*this, [this] { OnInitDialog(); });
  DestroyWindow();
  return result;
}

void CDialog::EndDialog(int result) { m_modalRun.End(*this, result); }

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::GotoDlgCtrl(CWnd* control) {
  if (!control || !control->GetWx()) return;
  control->SetFocus();
  if (auto* text = dynamic_cast<wxTextCtrl*>(control->GetWx())) text->SelectAll();
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::OnClose() { SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
  if (CWnd::OnCommand(wParam, lParam)) return TRUE;
  if (HIWORD(wParam) != BN_CLICKED) return FALSE;
  if (LOWORD(wParam) == IDOK) {
    OnOK();
    return TRUE;
  }
  if (LOWORD(wParam) == IDCANCEL) {
    OnCancel();
    return TRUE;
  }
  return FALSE;
}

int CDialog::DefaultButtonId() const {
  for (wxWindow* child : GetWx()->GetChildren()) {
    auto* button = dynamic_cast<wxButton*>(child);
    auto* entry = button ? orv::detail::FindEntry(button) : nullptr;
    if (entry && (entry->style & BS_TYPEMASK) == BS_DEFPUSHBUTTON) return entry->id;
  }
  return IDOK;
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  if (msg->message != WM_KEYDOWN || !m_hWnd) return FALSE;
  // Enter and Esc in a child dialog belong to the dialog around it.
  if (GetStyle() & WS_CHILD) return FALSE;
  if (GetKeyState(VK_CONTROL) < 0 || GetKeyState(VK_MENU) < 0) return FALSE;
  if (msg->wParam == VK_ESCAPE) {
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    return TRUE;
  }
  if (msg->wParam == VK_RETURN) {
    auto* focus = static_cast<wxWindow*>(msg->hwnd);
    // A focused button takes Enter itself; a multi-line edit keeps it.
    if (dynamic_cast<wxButton*>(focus)) return FALSE;
    if (auto* text = dynamic_cast<wxTextCtrl*>(focus); text && text->IsMultiLine()) return FALSE;
    const int id = DefaultButtonId();
    CWnd* button = GetDlgItem(id);
    if (button && !button->IsWindowEnabled()) {
      MessageBeep(MB_OK);
      return TRUE;
    }
    SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED),
                reinterpret_cast<LPARAM>(button ? button->m_hWnd : nullptr));
    return TRUE;
  }
  return FALSE;
}
