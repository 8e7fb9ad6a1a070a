#include "PopupHelpDialog.h"

#include <wx/cshelp.h>
#include <wx/toplevel.h>
#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

#include "QFile.h"
#include "SystemSetting.h"

namespace {

bool IsInTree(const wxWindow* root, const wxWindow* window) {
  if (root == window) return true;
  for (const wxWindow* child : root->GetChildren())
    if (IsInTree(child, window)) return true;
  return false;
}

}  // namespace

// --- CPopupHelpDialog ------------------------------------------------------------

CPopupHelpDialog::CPopupHelpDialog() = default;

CPopupHelpDialog::CPopupHelpDialog(UINT templateId, CWnd* parent) : CDialog(templateId, parent) {}

CPopupHelpDialog::CPopupHelpDialog(const char* templateName, CWnd* parent)
    : CDialog(orv::TemplateIdFromName(templateName), parent) {}

CPopupHelpDialog::~CPopupHelpDialog() = default;

const DWORD* CPopupHelpDialog::GetHelpIDs() { return nullptr; }

const char* CPopupHelpDialog::GetHelpFilename() { return ""; }

void CPopupHelpDialog::DoDataExchange(CDataExchange* dx) { (void)dx; }

BOOL CPopupHelpDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  ModifyStyleEx(0, WS_EX_CONTEXTHELP);
  // The question-mark pointer's click reaches the clicked control first.
  wxWindow* window = GetWx();
  window->Bind(wxEVT_HELP, [window](wxHelpEvent& event) {
    auto* item = dynamic_cast<wxWindow*>(event.GetEventObject());
    CWnd* dialog = CWnd::FromHandlePermanent(window);
    if (item == nullptr || dialog == nullptr) {
      event.Skip();
      return;
    }
    HELPINFO info{};
    info.cbSize = sizeof info;
    info.iContextType = HELPINFO_WINDOW;
    info.iCtrlId = CWnd::FromHandle(item)->GetDlgCtrlID();
    info.hItemHandle = item;
    info.MousePos = {event.GetPosition().x, event.GetPosition().y};
    dialog->SendMessage(WM_HELP, 0, reinterpret_cast<LPARAM>(&info));
  });
  return TRUE;
}

BOOL CPopupHelpDialog::PreTranslateMessage(MSG* msg) {
  if (orv::SendHelpOnF1(*this, msg)) return TRUE;
  if (msg->message == WM_KEYDOWN && msg->wParam == VK_F1 && GetKeyState(VK_SHIFT) < 0 &&
      GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0) {
    wxContextHelp questionMark(GetWx());
    return TRUE;
  }
  return CDialog::PreTranslateMessage(msg);
}

LRESULT CPopupHelpDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HELP) return OnHelpInfo(reinterpret_cast<HELPINFO*>(lParam));
  return CDialog::WindowProc(message, wParam, lParam);
}

bool CPopupHelpDialog::IsOwnWindow(HWND window) const {
  return window != nullptr && GetWx() != nullptr && IsInTree(GetWx(), static_cast<const wxWindow*>(window));
}

BOOL CPopupHelpDialog::OnHelpInfo(HELPINFO* info) {
  const DWORD* table = GetHelpIDs();
  if (info == nullptr || !IsOwnWindow(info->hItemHandle) || table == nullptr || table[0] == 0)
    return static_cast<BOOL>(Default());
  const DWORD id = static_cast<DWORD>(info->iCtrlId);
  bool found = false;
  for (const DWORD* pair = table; pair[0] != 0; pair += 2) {
    if (pair[0] == id) {
      found = true;
      break;
    }
  }
  if (!found) return static_cast<BOOL>(Default());
  const auto data = reinterpret_cast<DWORD_PTR>(table);
  if (!m_strHelpFile.IsEmpty()) {
    HtmlHelpA(info->hItemHandle, m_strHelpFile, HH_TP_HELP_WM_HELP, data);
    return TRUE;
  }
  HtmlHelpA(info->hItemHandle, orv::GetAppHelpFilePath(), HH_TP_HELP_WM_HELP, data);
  return static_cast<BOOL>(Default());
}

// --- CPopupHelpPropertyPage --------------------------------------------------------

CPopupHelpPropertyPage::CPopupHelpPropertyPage() = default;

CPopupHelpPropertyPage::CPopupHelpPropertyPage(UINT templateId, UINT captionId)
    : CPropertyPage(templateId, captionId) {}

CPopupHelpPropertyPage::CPopupHelpPropertyPage(const char* templateName, UINT captionId)
    : CPropertyPage(templateName, captionId) {}

CPopupHelpPropertyPage::~CPopupHelpPropertyPage() = default;

const DWORD* CPopupHelpPropertyPage::GetHelpIDs() { return nullptr; }

const char* CPopupHelpPropertyPage::GetHelpFilename() { return ""; }

void CPopupHelpPropertyPage::DoDataExchange(CDataExchange* dx) { (void)dx; }

LRESULT CPopupHelpPropertyPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HELP) return OnHelp(wParam, lParam);
  return CPropertyPage::WindowProc(message, wParam, lParam);
}

LRESULT CPopupHelpPropertyPage::OnHelp(WPARAM wParam, LPARAM lParam) {
  (void)wParam;
  (void)lParam;
  const CString folder = CQFile::GetFolderFromPath(CSystemSetting::GetORVSystemIniPath());
  HtmlHelpA(nullptr, CQFile::BuildFilePath(folder, GetHelpFilename()), HH_DISPLAY_TOPIC, 0);
  return 0;
}

// --- CPopupHelpPropertySheet -------------------------------------------------------

CPopupHelpPropertySheet::CPopupHelpPropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
    : CPropertySheet(captionId, parent, selectPage) {}

CPopupHelpPropertySheet::CPopupHelpPropertySheet(const char* caption, CWnd* parent, UINT selectPage)
    : CPropertySheet(caption, parent, selectPage) {}

CPopupHelpPropertySheet::~CPopupHelpPropertySheet() = default;

BOOL CPopupHelpPropertySheet::PreCreateWindow(CREATESTRUCT& cs) {
  cs.dwExStyle |= WS_EX_CONTEXTHELP;
  return CPropertySheet::PreCreateWindow(cs);
}

BOOL CPopupHelpPropertySheet::OnInitDialog() {
  CPropertySheet::OnInitDialog();
  // No Close command: the caption's close box goes with it.
  if (auto* window = dynamic_cast<wxTopLevelWindow*>(GetWx())) {
    window->EnableCloseButton(false);
#ifdef __WXGTK__
    // The toolkit only hints the window manager; GTK's own flag is plainer.
    gtk_window_set_deletable(GTK_WINDOW(window->GetHandle()), FALSE);
#endif
  }
  ModifyStyleEx(0, WS_EX_CONTEXTHELP);
  return TRUE;
}

LRESULT CPopupHelpPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HELP) return OnHelp(wParam, lParam);
  return CPropertySheet::WindowProc(message, wParam, lParam);
}

LRESULT CPopupHelpPropertySheet::OnHelp(WPARAM wParam, LPARAM lParam) {
  CPropertyPage* page = GetActivePage();
  if (m_bForwarding || page == nullptr || !page->m_hWnd) return 0;
  m_bForwarding = true;
  page->SendMessage(WM_HELP, wParam, lParam);
  m_bForwarding = false;
  return 0;
}
